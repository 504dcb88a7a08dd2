// The drawing shared by weirs and pipes: each item is a colour, two level
// nodes and its node pairs.
#pragma once

#include "DesenhoMapa.h"

#include <QColor>
#include <QPainter>

#include <cstdint>
#include <vector>

namespace desenho_ligacoes {

// Node pairs of item i: entries from the previous item's end up to IFNO[i].
struct ItemLigacao {
    int32_t noNivelA = 0;
    int32_t noNivelB = 0;
    int32_t inicio = 0; // first entry in the pair list
    int32_t fim = 0;    // one past the last entry
};

// Colour index of the next item: above the palette it starts again at 0.
int ProximoIndiceCor(int indice);

// Pixel of node `no` (1-based); a node outside the list draws at the origin.
QPoint PixelNo(const TImageMapDesenho& mapa, const TNosDesenho& nos, int32_t no);

// Level nodes as dots, then every pair with its lines to the level nodes.
void DesenhaItem(QPainter& p, const TImageMapDesenho& mapa, const TNosDesenho& nos, const QColor& cor,
                 const ItemLigacao& item, const std::vector<int32_t>& pares);

} // namespace desenho_ligacoes
