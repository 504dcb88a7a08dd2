// The boundary series written to text, one column per node: the open-boundary
// elevations and the land values, in the layout the land import reads.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The nodes of an export, in column order, with their values in step order.
struct TSerieNo {
    int no = 0;
    std::vector<double> valores;
};

// The open-boundary series: the first open node alone in single-series mode,
// else every open row with a boundary row, by open-boundary order.
std::vector<TSerieNo> SeriesAbertas(int mdhid, int malid, bool serieUnica, int primeiroNo);
// The land series: the land rows with at least one value, by contour order.
std::vector<TSerieNo> SeriesTerra(int mdhid);

// The file's bytes: "n" and the node numbers, then "k" and the k-th value of
// every node, TAB-separated, "%g" with a decimal point, CR LF line ends.
// Lines run to the longest series; a shorter one leaves its cells empty.
QByteArray TextoExportacao(const std::vector<TSerieNo>& series);

// Writes the bytes to the file (an existing one is replaced); raises on failure.
void GravaExportacao(const QString& arquivo, const QByteArray& texto);
