/*
 * Paints the marks of plots and legend entries, either through a painter the caller supplies or
 * onto a small image of its own, which goes through the same drawing code so that both look alike.
 */
#include "GraphSymbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace corvane {

void drawGraphSymbol(QPainter& p, int index, QPointF c, double size, const QColor& fill, const QColor& line)
{
    // Indexes below 32 draw as 32, and indexes past the sixteen marks wrap round. Index 42 gives n
    // = 10, shape 2 and filled, a solid triangle; index 48 gives n = 16, the outlined circle
    // again.
    int n = index - 32;
    if (n < 0)
        n = 0;
    int shape = n % 8;
    bool filled = (n / 8) % 2 == 1;
    double r = size / 2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(line, std::max(1.0, size / 8)));
    p.setBrush(filled ? QBrush(fill) : Qt::NoBrush);
    switch (shape) {
    case 0:
        p.drawEllipse(c, r, r);
        break;
    case 1:
        p.drawRect(QRectF(c.x() - r, c.y() - r, size, size));
        break;
    case 2:
        p.drawPolygon(QPolygonF({c + QPointF(0, -r), c + QPointF(r, r), c + QPointF(-r, r)}));
        break;
    case 3:
        p.drawPolygon(QPolygonF({c + QPointF(0, -r), c + QPointF(r, 0), c + QPointF(0, r), c + QPointF(-r, 0)}));
        break;
    case 4:
        p.drawPolygon(QPolygonF({c + QPointF(0, r), c + QPointF(r, -r), c + QPointF(-r, -r)}));
        break;
    case 5:
        p.drawLine(c + QPointF(-r, 0), c + QPointF(r, 0));
        p.drawLine(c + QPointF(0, -r), c + QPointF(0, r));
        break;
    case 6:
        p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
        p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
        break;
    default: {
        QPolygonF star;
        // Ten corners 36 degrees apart, starting straight up because y grows downwards, alternate
        // between the full radius and 0.45 of it.
        for (int k = 0; k < 10; ++k) {
            double a = -M_PI / 2 + k * M_PI / 5;
            double rr = k % 2 == 0 ? r : r * 0.45;
            star << c + QPointF(rr * std::cos(a), rr * std::sin(a));
        }
        p.drawPolygon(star);
    }
    }
    p.restore();
}

QImage graphSymbolImage(int index, double sizePx, const QColor& fill, const QColor& line)
{
    // Leaves room for the pen, which straddles the outline: size 16 has a pen of 2 and gets a side
    // of 22.
    int side = std::max(3, int(std::ceil(sizePx + sizePx / 4 + 2)));
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    drawGraphSymbol(p, index, QPointF(side / 2.0, side / 2.0), sizePx, fill, line);
    return img;
}

} // namespace corvane
