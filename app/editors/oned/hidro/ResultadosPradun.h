// The readers and writers of the 1D hydrodynamic results behind the result
// page: one time of the spatial results into the section arrays, the
// section profile as a data packet or as the map output's comma-separated
// table, and the station series as a data packet or a worksheet; with the
// derived quantities (bottom stress from the section's own roughness,
// arrow angle). Numbers always with a decimal point, text in UTF-8.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

class TSecoes;

// The five values of every section, in network order.
struct TSecoesResultado {
    std::vector<double> E, U, Q, A, RH;
};

// The spatial result of time `tempo` in folder `pasta`; rows whose section
// the network lacks are left out and named in `fora`.
TSecoesResultado LeResultadoEspacial(const QString& pasta, double tempo, const TSecoes& s, QStringList* fora = nullptr);

// The width-weighted roughness height of section k (0-based) at level
// `nivel`: each wet segment weighs the mean of its two points' heights (at
// least 1 mm each) by its wet width; the mean of the profile's heights when
// nothing is wet.
double RugosidadeSecao(const TSecoes& s, int k, double nivel);

// Bottom stress rho g U|U| / C^2 with C = 18 log10(6 RH / eps): 0 when RH is
// 0; `comSinal` keeps the sign of the flow, otherwise rho g U^2 / C^2.
double TensaoFundo1D(double rho, double g, double U, double RH, double eps, bool comSinal);

// The arrow of a section in degrees: across the line from the right bank
// (xD, yD) to the left bank (xE, yE), turned a quarter turn by the flow's sign.
double AnguloSeta1D(double xD, double yD, double xE, double yE, double U);

// The ranges of E, U, Q, A, RH and TF over the sections.
struct TFaixas1D {
    std::array<double, 6> minimo, maximo;
};
TFaixas1D FaixasIniciais1D();

// The profile of one time: the data packet (one ROW per section) or the
// table of three lines per section (centre, right bank, left bank). Raises
// "O arquivo %s esta sendo usado." when the file cannot be created.
TFaixas1D GravaResultadoSecoes(const QString& arquivo, bool csv, const TSecoes& s, double rho, double g,
                               const TSecoesResultado& r);

// One station as the series writers take it.
struct TEstacaoSerie1D {
    QString nome;
    int numero = 0;
    int secao = 0;
};

// The series of the stations from their "E1D" files in `pasta`: the data
// packet of one station, or the worksheet (times, then six columns per
// station, rows aligned by time). Stations without a section in the network
// are left out and named in `fora`. Returns 1 + the rows of the last file.
// Raises "O arquivo com os resultados da estação não foi encontrado." when a
// file is missing (a worksheet keeps what was gathered).
int GravaSerieEstacoes(const QString& arquivo, const std::vector<TEstacaoSerie1D>& estacoes, bool csv,
                       const QString& pasta, const TSecoes& s, double rho, double g, double dataInicialDias,
                       QStringList* fora = nullptr);

// The block of result-list rows a section series covers: from the first
// selected row as many rows as are selected, or every row when one or none is.
std::pair<int, int> FaixaTempos1D(std::vector<int> selecionadas, int total);

// The series of the named sections at `tempos` (seconds, in list order) from
// the spatial results in `pasta`: a client dataset of the first section
// (csv false) or the worksheet of them all. Sections the network lacks are
// left out and named in `fora`. Returns the number of times less one.
int GravaSerieSecoes(const QString& arquivo, bool csv, const QStringList& secoes, const std::vector<double>& tempos,
                     const QString& pasta, const TSecoes& s, double rho, double g, double dataInicialDias,
                     QStringList* fora = nullptr);
