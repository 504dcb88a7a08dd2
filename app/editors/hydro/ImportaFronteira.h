// The open and land boundary inputs of the hydrodynamic window without its
// widgets: the node dialogs' updates over the rows a grid shows, the imports
// of the per-node conditions and of the value series (each in one
// transaction, values bound), the land kind's texts and the TV column; and
// the boundary series written back to text.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <QByteArray>
#include <functional>
#include <optional>
#include <vector>

// What an import leaves for the window to show: an error (nothing changed)
// or a warning (a last line that could not be read was dropped).
struct TResultadoImportacao {
    QString erro, aviso;
    int passos = 0; // steps (series) or lines (conditions) stored
    bool ok() const { return erro.isEmpty(); }
};

// The per-node open conditions (node, type, phase, angle, level, radiation).
// A type of 100 or more is reduced by 100; a type outside 0-2 then fails its line.
TResultadoImportacao ImportaCondicoesAbertas(int mdhid, const QStringList& linhas);
// The per-node land conditions (node, type, angle, slope, value, flood
// level). A type of 10 or more is reduced by 10; outside 0-9 fails its line.
TResultadoImportacao ImportaCondicoesTerra(int mdhid, const QStringList& linhas);
// The clipboard's text as lines; raises "A área de transferência não contém
// texto." when it holds none.
QStringList LinhasAreaTransferenciaTexto();

// The nodes whose elevations an open-boundary series file holds, in column
// order: the first open node alone in single-series mode, else the model's
// open rows by contour and open-boundary order.
std::vector<int> NosElevacaoAberta(int mdhid, bool serieUnica, int primeiroNo);
// Replaces the model's open-boundary series by the file's (one line per step:
// an index, then one elevation per node); stops at a blank line.
TResultadoImportacao ImportaElevacoesAbertas(int mdhid, int malid, const std::vector<int>& nos,
                                             const QStringList& linhas, const std::function<void()>& passo = {});
// Replaces the model's land series: a header "N n1 ... nN", then an index and
// N values per line.
TResultadoImportacao ImportaSeriesTerra(int mdhid, int malid, const QStringList& linhas);

// The open node dialog: each given value is written; `tipoItem` 1-3 sets
// the type k - 1 (0 leaves it). Rows: the model's open rows of contour
// `conid` (0 all), only `nosVisiveis` when the grid has a filter. False when
// nothing was given.
struct TEdicaoNoAberto {
    std::optional<double> difFase, nivel, angulo, radiacao;
    int tipoItem = 0;
};
bool AplicaNoAberto(int mdhid, int conid, const TEdicaoNoAberto& e, const std::optional<std::vector<int>>& nosVisiveis);

// The land node dialog; `cotaDoFundo` sets each node's flood level to minus
// its own depth.
struct TEdicaoNoTerra {
    std::optional<double> vazao, cota, declividade, angulo;
    bool cotaDoFundo = false;
    int tipoItem = 0;
};
bool AplicaNoTerra(int mdhid, int conid, const TEdicaoNoTerra& e, const std::optional<std::vector<int>>& nosVisiveis);

// The TV column of a land node.
QString TextoTV(int numval, const QString& tipoFronteiraTerra, const QString& tipoNo, double vazao);

// The land kind's texts: the ten type items, the value caption and its
// display format, always from the stored wording ("1" discharge, else velocity).
struct TTextosValoresTerra {
    QStringList tipos;
    QString legenda, formato;
};
TTextosValoresTerra AjustaTipoValoresTerra(const QString& codigo);

// The step of a value appended to a series of `linhas` values, and its model time.
inline int PassoNovo(int linhas)
{
    return linhas + 1;
}
inline double TempoDoPasso(int passo, double intervalo, double inicio)
{
    return (passo - 1) * intervalo + inicio;
}
// The node whose series gets a new open-boundary value: the shown one.
inline int NoDaNovaElevacao(bool serieUnica, int primeiroNo, int noSelecionado)
{
    return serieUnica ? primeiroNo : noSelecionado;
}
// Removes step k of one series (table, step column, the series' keys) and
// closes the gap, in one transaction.
void RemovePassoSerie(const QString& tabela, const QString& colunaPasso,
                      const std::vector<std::pair<QString, QVariant>>& chaves, int passo);

// The boundary series written to text, one column per node: the open-boundary
// elevations and the land values, in the layout the land import reads.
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
