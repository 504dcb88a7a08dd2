// The two graphs of the Thompson filter in the graph program: each series
// with its filtered version, and the filter's response curve.
#pragma once

#include "FiltroThompson.h"

class TGrapher;

namespace corvane::convert {

// Plots "valorFiltrado.txt" (`arquivo`): per value column the filtered and
// the measured series against the time column of `eixo`, a legend "Séries".
void DesenhaSerieFiltrada(TGrapher& app, const QString& arquivo, const QStringList& titulos, EixoTempo eixo);
// Plots "RL.txt" (`arquivo`): L and R against the frequency.
void DesenhaResposta(TGrapher& app, const QString& arquivo);

} // namespace corvane::convert
