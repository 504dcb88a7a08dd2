// The ocean-model datasets the extraction offers: where each one lives on the
// data server, whether it is published year by year, its sub-datasets and the
// period it accepts.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace corvane::netcdf {

struct EntradaHycom {
    QString texto;           // the list text
    QString caminho;         // path below "/thredds/dodsC/", before {sub} and {year}
    bool porAno;             // "/" + year appended (after the sub-dataset)
    QStringList subDatasets; // the sub-datasets ("" none)
    bool subOpcional;        // "/" + sub left out when no sub-dataset is named
    QDate inicio;            // first day accepted
    QDate fim;               // last day accepted; invalid: the last time of the axis
};

constexpr int kEntradasHycom = 12;
// The year whose datasets describe entries 0 to 2 (their accepted period
// ends at the last time of that year's axis).
constexpr int kAnoDescricaoHycom = 2025;
const EntradaHycom& entradaHycom(int entry);

// The server's base address: setting "EnderecoServidor" under
// "\Software\Corvane\Hycom", an https address or a local folder.
QString enderecoBaseHycom();
void defineEnderecoBaseHycom(const QString& base);

// base + "/thredds/dodsC/" + the entry's path for the year and sub-dataset.
QString enderecoHycom(int entry, int year, const QString& sub);

// The sub-dataset that holds a variable, by its list description.
QString subDatasetHycom(int entry, const QString& description);

} // namespace corvane::netcdf
