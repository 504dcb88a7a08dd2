// The Thompson low-pass filter of measured series: the column choice and
// import of a series file, the periods to remove, the checks and the filter
// call per column, the scratch datasets, and the text files behind the
// series and response graphs.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace corvane::convert {

// One column offered by a series file: its caption and whether its first
// data field reads as a number.
struct ColunaSerie {
    QString texto;
    bool habilitada = true;
};
// The columns of the first line (fields separated by tabs, blanks or
// commas): titles, or "Valor_1", "Valor_2", ...; empty when the file is missing.
std::vector<ColunaSerie> ColunasDoArquivo(const QString& arquivo, bool titulos);
// The entry ticked at first: the second when there are two or more.
int ColunaInicial(std::size_t colunas);

// The imported series: one caption and one value column per chosen column.
struct SerieThompson {
    QStringList titulos;
    std::vector<std::vector<double>> valores; // [column][row]
    std::size_t linhas() const { return valores.empty() ? 0 : valores.front().size(); }
};
// Reads the chosen columns (0-based positions, tab-separated fields) of every
// line not empty and not beginning with "#"; a field that is not a number
// raises the number reader's error.
SerieThompson ImportaSerie(const QString& arquivo, bool titulos, const std::vector<int>& colunas,
                           const QStringList& nomes);
// The first tab-separated field of every line not empty and not beginning with "#".
std::vector<double> ImportaPeriodos(const QString& arquivo);

struct ParametrosThompson {
    double numPesos = 120;                // m before rounding
    double dt = 0;                        // acquisition interval, s
    double menor = 90000, maior = 259200; // cut-off periods, s
    std::vector<double> periodos;         // to remove completely, s
};
// The checks of a run, in order (raises the first that fails).
void VerificaFiltro(const ParametrosThompson& p, std::size_t linhas);

using FuncaoFilthompson = void (*)(int32_t, int32_t, int32_t, int32_t, double, double, double, const double*,
                                   const double*, double*, double*, double*, double*);

struct ResultadoThompson {
    int m = 0;
    std::vector<std::vector<double>> filtrada; // [column][j], sample j + m
    std::vector<double> tempos;                // (j + m) dt
    QStringList temposTexto;                   // "#0.00", program format
    std::vector<double> x, r, l;               // response: Hz, weights, analytical
    std::size_t linhas() const { return tempos.size(); }
};
constexpr int kPontosResposta = 1000;
// Filters every column; with n <= 2m no filter is called and the filtered
// series and the response stay empty.
ResultadoThompson ExecutaFiltro(const SerieThompson& serie, const ParametrosThompson& p, FuncaoFilthompson filtro);

// The scratch datasets "SERIEFINAL.cds", "SERIEFILTRADA.cds" and "PERIODOSAZERAR.cds".
void GravaSerie(const QString& arquivo, const SerieThompson& serie);
void GravaSerieFiltrada(const QString& arquivo, const SerieThompson& serie, const ResultadoThompson& r);
void GravaPeriodos(const QString& arquivo, const std::vector<double>& periodos);

// The time axis of the graph and of the time columns.
enum class EixoTempo { Segundos = 0, Horas = 1, Dias = 2, DataHora = 3 };

// The text of "valorFiltrado.txt": `inicio` and `fim` are positions in the
// time lists (-1 for none); `dataInicial` the start date in days from
// 1899-12-30 when one is set.
QString TextoSerieFiltrada(const SerieThompson& serie, const ResultadoThompson& r, double dt, EixoTempo eixo,
                           std::optional<double> dataInicial, int inicio, int fim);
// The text of "RL.txt".
QString TextoResposta(const ResultadoThompson& r);

} // namespace corvane::convert
