/*
 * Draws figures given in world coordinates after converting them to pixels through the map.
 * Finished figures go into the map's picture, while the drag marker and the elastic line go on the
 * overlay, which is wiped on each call so that the former mark disappears.
 */
#include "FigureDrawing.h"

#include <QPainter>

namespace meshview {

void DesenhaFigura(TImageMap& map, const std::vector<TPosicao>& pts, const QColor& cor, int raioPrimeiro, bool fechada)
{
    // The first and last points are read below, so an empty figure must stop here.
    if (pts.empty())
        return;
    std::vector<QPoint> px(pts.size());
    for (size_t i = 0; i < pts.size(); ++i)
        map.RealToWindow(pts[i].x, pts[i].y, px[i].rx(), px[i].ry());
    QPainter p(&map.Picture());
    p.setPen(QPen(cor, 2));
    p.drawEllipse(px[0], raioPrimeiro, raioPrimeiro);
    for (size_t i = 0; i < px.size(); ++i) {
        if (i > 0)
            p.drawLine(px[i - 1], px[i]);
        p.drawEllipse(px[i], 2, 2);
    }
    if (fechada)
        p.drawLine(px.back(), px.front());
    map.update();
}

void MarcaArrasto(TImageMap& map, int x, int y)
{
    QImage& ov = map.Overlay();
    ov.fill(Qt::transparent);
    QPainter p(&ov);
    p.setPen(Qt::green);
    p.setBrush(Qt::green);
    p.drawEllipse(QPoint(x, y), 2, 2);
    map.update();
}

void LinhaElastica(TImageMap& map, const TPosicao* ultimo, int x, int y)
{
    QImage& ov = map.Overlay();
    ov.fill(Qt::transparent);
    // Without a last point, or with y at 0 or less, the overlay is just left cleared.
    if (ultimo && y > 0) {
        QPainter p(&ov);
        p.setPen(QPen(Qt::green, 2));
        int px = 0, py = 0;
        map.RealToWindow(ultimo->x, ultimo->y, px, py);
        p.drawLine(px, py, x, y);
    }
    map.update();
}

} // namespace meshview
