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
class QWidget;

namespace driftan {
// The concentrations of one stored time: the box of its points at or above
// the threshold (widened by a tenth on each side) and its range.
struct TLimites {
    double xmax = 0, ymax = 0, xmin = 1e100, ymin = 1e100;
    double minconc = 1e100, maxConc = 0;
    bool recalcula = true;
};
} // namespace driftan

// The range of CONCENTRACAO of time t into `l`.
void FaixaConcentracao(const QString& pasta, double tempo, driftan::TLimites& l);
// The box of the points of time t at or above `limiar` into `l` (when it
// must be recomputed); false when no point reaches the threshold.
bool LimitesConcentracao(const QString& pasta, double tempo, double limiar, driftan::TLimites& l);
// The isoline grid of a set of boxes: their union (the mesh box when it has
// no width or height) widened by 5 % and kept in the mesh box.
void LimitesGradeConcentracao(const std::vector<driftan::TLimites>& limites, double minXMalha, double maxXMalha,
                              double minYMalha, double maxYMalha, double& x0, double& x1, double& y0, double& y1);
// The stored times the concentration dialog works on (the focused one for a
// map, every one for an animation): their ranges, read once, and their boxes
// at the threshold, recomputed after the threshold changed.
class TEscopoConcentracao {
public:
    // Reads the range of each of `tempos` (s) from `pasta`.
    void prepara(const QString& pasta, std::vector<double> tempos);
    // The boxes at `limiar`: every box again when it differs from the last.
    void calculaLimites(double limiar);
    // The largest concentration over the times.
    double maxConc() const;
    // The first time with no point at or above the threshold; -1 when none.
    int primeiroSem() const { return primeiroSem_; }
    // The isoline grid of the times inicio..fim (`LimitesGradeConcentracao`).
    void limitesGrade(int inicio, int fim, double minXMalha, double maxXMalha, double minYMalha, double maxYMalha,
                      double& x0, double& x1, double& y0, double& y1) const;
    int tamanho() const { return int(tempos_.size()); }

private:
    QString pasta_;
    std::vector<double> tempos_;
    std::vector<driftan::TLimites> limites_;
    double limiar_ = 0;
    bool calculado_ = false;
    int primeiroSem_ = -1;
};

// The map data file of time t ("Posição_X", "Posição_Y", "Concentração";
// X, Y "0.0000000000E+00", the concentration "0.00000000E+00", TAB, a
// decimal point), all points or those of source id `fonte` (> 0); returns
// the points and widens the box and range.
int GravaArquivoConcentracao(const QString& pasta, double tempo, const QString& arquivo, int fonte,
                             driftan::TLimites& caixa);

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
