// The worksheet writer of the result graphs over the series writers: the
// 2DH station writer, the 3D station writer (level, depth or profile) or the
// nodal-series writer, each in its worksheet form.
#pragma once

#include "GeraGraficoGrapher.h"
#include "Series3D.h"
#include "SeriesEstacoes.h"
#include "SeriesNodais.h"

#include <functional>

// What the writers read besides the dialog's choices. The context's arrays
// must outlive the writer.
struct TFontesPlanilha {
    ContextoSeries contexto;
    // The station records of the listed names, in list order.
    std::function<TEstacaoArray(const QStringList& nomes)> estacoes;
    // The times of the 2DH or 3D time list and its selected rows, and the 3D
    // level or depth (node series; the node numbers come from the dialog).
    SelecaoSeriesNodais tempos;
    // What the 3D page chose (3D stations).
    EscolhaSerie3D escolha3D;
    double diferencaRN = 0; // MALDIFERENCARN
};

// The writer GeraGraficoGrapher calls.
TEscritorPlanilha EscritorPlanilhas(TFontesPlanilha fontes);
