// Drawing and picking shared by the figures drawn on the map image (contours,
// structure outlines, densifiers).
#pragma once

#include "Contornos.h"
#include "ImageMap.h"

#include <QColor>
#include <cstdlib>
#include <vector>

namespace meshview {

// Lines through the points with a radius-2 circle at each and a circle of
// `raioPrimeiro` around the first; closed figures also join the last to the first.
void DesenhaFigura(TImageMap& map, const std::vector<TPosicao>& pts, const QColor& cor, int raioPrimeiro, bool fechada);
// The dragged point's marker at pixel (x, y), on the overlay.
void MarcaArrasto(TImageMap& map, int x, int y);
// The rubber-band line from `ultimo` to pixel (x, y) on the overlay, or none.
void LinhaElastica(TImageMap& map, const TPosicao* ultimo, int x, int y);

// The first point within 3 pixels of (x, y), figures scanned from the last,
// their points from the first: figure k and point i; false for none.
template <class PointsOf>
bool PontoSobMouse(const TImageMap& map, int count, PointsOf pointsOf, int x, int y, int& k, int& i)
{
    for (k = count - 1; k >= 0; --k) {
        const std::vector<TPosicao>& pts = pointsOf(k);
        for (i = 0; i < static_cast<int>(pts.size()); ++i) {
            int px = 0, py = 0;
            map.RealToWindow(pts[i].x, pts[i].y, px, py);
            if (std::abs(px - x) <= 3 && std::abs(py - y) <= 3)
                return true;
        }
    }
    return false;
}

} // namespace meshview
