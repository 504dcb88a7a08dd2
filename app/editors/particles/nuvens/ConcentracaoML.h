// The stored concentrations of a run: the points of one time as the result
// window's table, and the time series of the mean concentration in a
// square around a point, as a table, a text file or a graph.
#pragma once

#include "NuvemML.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class TGrapher;

// "result.cds" at `arquivo` from the CON file of `tempo` in `pasta`:
// POSICAO_X, POSICAO_Y, CONCENTRACAO and, per source, FONTE (the source's
// number, or the stored id when it is no source of the list). Returns the rows.
int EscreveTabelaConcentracao(const QString& pasta, double tempo, bool porFonte, const TListaFontes& fontes,
                              const QString& arquivo);

// The checks of the series' point and radius against the mesh box; raises
// the first that fails.
void ValidaPontoSerieTemporal(double x, double y, double raio, double minX, double maxX, double minY, double maxY);

// The mean CONCENTRACAO of each time's CON file over the points with
// |X - x| <= raio and |Y - y| <= raio (0 without any); (time x `fatorTempo`,
// mean). `cancelado` is asked after each file: true ends with no series.
std::vector<std::pair<double, double>> SerieTemporalConcentracao(const QString& pasta,
                                                                 const std::vector<double>& tempos, double x, double y,
                                                                 double raio, double fatorTempo,
                                                                 const std::function<bool()>& cancelado = {});

// The series as "result.cds" (TEMPO, CS) or as the graph program's text
// file ("TEMPO CONCENTRACAO", then the time "#0.00" and the mean
// "0.0000E+00" with a decimal point, one blank between).
void EscreveSerieTabela(const std::vector<std::pair<double, double>>& serie, const QString& arquivo);
void EscreveSerieTexto(const std::vector<std::pair<double, double>>& serie, const QString& arquivo);

// The line graph of the text file; `unidade` 0 seconds, 1 hours, 2 days.
void GraficoSerieConcentracao(TGrapher& app, const QString& arquivo, int unidade);
