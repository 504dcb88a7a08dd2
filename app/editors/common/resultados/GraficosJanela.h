// What the graph buttons of the result pages share through the window: the
// one graph dialog, kept with its choices between calls, and the model's
// part of a graph request (wave flag, times, scratch files, coordinates,
// station records).
#pragma once

#include "GeraGraficoGrapher.h"
#include "SeriesContexto.h"

class QWidget;
class TJanelaModelo;

// The graph dialog of the window `janela` (made at the first call, freed with it).
TDialogoGrapherPerfil& DialogoGrapherPerfil(QWidget* janela);

// The model's values of a graph: MDHINCLUIEFEITOONDAS = 1, the start time
// and date, the scratch "ESTACOES.TXT" and "NONODAL.TXT", the metric
// coordinates of the mesh's nodes and of the model's stations. The caller
// adds its page's state (rgrTempo, the node typed, the station rows, the
// profile time) and the writer.
TContextoGrafico ContextoGraficoModelo(TJanelaModelo& janela, bool Is2DH, bool Nodes);

// The station records of the listed names (ESTACAO rows of the model), in
// list order, with metric coordinates; a name without a row is skipped.
TEstacaoArray EstacoesGrafico(TJanelaModelo& janela, const QStringList& nomes);
