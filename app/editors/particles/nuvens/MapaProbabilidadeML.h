// The probability map: the isolines of a statistics file over the base map,
// on the fixed scale of 0 to 100 per cent, within the map limits chosen.
#pragma once

#include "OpcoesFramesMapa.h"

#include <QString>

class QWidget;

struct TOpcoesMapaProbabilidade {
    TOpcoesFrameIsolinha iso;
    bool mapaBase = true;
    QString arquivoMapaBase; // the mesh's base map; empty: none
    bool defineLimites = false;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    double extensaoX = 0, extensaoY = 0; // the mesh box
    QString pastaRascunho;
};

// The points of a statistics file: its lines less the header.
int PontosArquivoEstatistica(const QString& arquivo);

// The map of `arquivo` (gridded into the same name with ".GRD") in the map
// program, layer "Isolinhas"; whatever happens the map program is shown with
// screen updating, the plot maximised and the program released.
void MapaProbabilidade(QWidget* janela, const TOpcoesMapaProbabilidade& o, const QString& arquivo);
