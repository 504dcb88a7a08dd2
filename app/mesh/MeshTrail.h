// The distance and angle trail of the mesh view without its drawing: the
// pressed points (snapped to the node under the cursor), the state of the
// measurement and the text block of points, segment lengths, total length
// and direction. Lengths and the direction are in metres on a geographic
// mesh; the listed coordinates stay as stored.
#pragma once

#include "Contornos.h"
#include "Coordinates.h"

#include <QStringList>

#include <vector>

namespace meshview {

enum TOpCalcDist { Desativado = 0, EmEsperaDePos = 1, EmEsperaAtePos = 2, TerminouSeg = 3 };

struct TTrilhaDistancia {
    TOpCalcDist EstadoCalcDist = Desativado;
    std::vector<TPosicao> SeqPosCalcDist;
    int doNo = 0, ateNo = 0; // 1-based nodes at the two points of a segment

    // Entering a measuring tool.
    void Inicia();
    // A press: `noSobCursor` 1-based (0 or less: none) at `posNo`, else the
    // press's world position. With `segmento` (the tool "Distância") the
    // second point ends the measurement. True when the old trail must be
    // erased (the map repainted) first.
    bool Pressiona(bool segmento, int noSobCursor, TPosicao posNo, TPosicao posPress);
    // A double click of the trail tool ends it.
    void DuploClique();
    // Whether a move updates the text (and, while waiting for a point, the
    // rubber band).
    bool Medindo() const { return EstadoCalcDist == EmEsperaAtePos || EstadoCalcDist == TerminouSeg; }
    // The text block with the cursor at `cursor` (world). Raises "Error
    // Message" for an empty trail.
    QStringList Texto(bool segmento, TPosicao cursor, const TOrigemGeografica* origem) const;
};

} // namespace meshview
