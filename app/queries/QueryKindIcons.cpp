/*
 * Paints the icon of an output kind with QPainter instead of loading an image. queryKindIcon
 * prepares a transparent pixmap and calls one drawing function, chosen by the same bit numbers
 * that tipoConsulta uses. The functions share the colours, the axes and the sample series, and
 * each sets the pen and brush it needs.
 */
#include "QueryKindIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <cmath>

namespace {

// The drawing functions use fixed coordinates made for this size, so changing it alone does not
// scale the pictures.
constexpr int kSide = 24;

const QColor kInk(40, 40, 40);
const QColor kBlue(40, 90, 190);
const QColor kRed(200, 60, 50);
const QColor kGreen(40, 150, 70);
const QColor kAmber(220, 150, 30);

// The axes of a chart: left and bottom.
void axes(QPainter& p)
{
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(QPointF(3, 3), QPointF(3, 21));
    p.drawLine(QPointF(3, 21), QPointF(21, 21));
}

void table(QPainter& p)
{
    // The header band is filled first so that the frame and grid lines stay visible on top of it.
    p.setPen(QPen(kInk, 1));
    p.fillRect(QRectF(3, 4, 18, 4), QColor(170, 170, 170));
    p.drawRect(QRectF(3, 4, 18, 16));
    for (double y : {8.0, 12.0, 16.0})
        p.drawLine(QPointF(3, y), QPointF(21, y));
    for (double x : {9.0, 15.0})
        p.drawLine(QPointF(x, 4), QPointF(x, 20));
}

void bubbles(QPainter& p)
{
    // Pen and brush are set after this call because axes leaves its own pen on the painter.
    axes(p);
    p.setPen(QPen(kBlue, 1));
    p.setBrush(QColor(120, 160, 230));
    p.drawEllipse(QPointF(8, 15), 3, 3);
    p.drawEllipse(QPointF(15, 9), 5, 5);
    p.drawEllipse(QPointF(18, 17), 2, 2);
}

// Draws with the caller's pen and fills the head with the caller's brush. The two points must
// differ, as their distance is a divisor.
void arrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    // d is the unit direction and n its perpendicular. From (4, 18) to (12, 10), d is about (0.71,
    // -0.71) and n about (0.71, 0.71); the head is 4 long and 5 wide, with its tip on `to`.
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    p.drawPolygon(QPolygonF({to, to - 4 * d + 2.5 * n, to - 4 * d - 2.5 * n}));
}

void arrows(QPainter& p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kInk);
    arrow(p, QPointF(4, 18), QPointF(12, 10));
    arrow(p, QPointF(11, 20), QPointF(20, 15));
    arrow(p, QPointF(10, 8), QPointF(19, 4));
}

// Shared by line and area, so both icons show the same curve.
const QPolygonF kSeries({QPointF(4, 17), QPointF(9, 10), QPointF(13, 14), QPointF(20, 5)});

void line(QPainter& p)
{
    axes(p);
    p.setPen(QPen(kRed, 2));
    p.drawPolyline(kSeries);
}

void verticalBars(QPainter& p)
{
    axes(p);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRect(QRectF(5, 12, 4, 9));
    p.drawRect(QRectF(11, 6, 4, 15));
    p.drawRect(QRectF(17, 14, 3, 7));
}

void horizontalBars(QPainter& p)
{
    axes(p);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawRect(QRectF(3, 4, 10, 4));
    p.drawRect(QRectF(3, 10, 17, 4));
    p.drawRect(QRectF(3, 16, 7, 4));
}

void area(QPainter& p)
{
    QPolygonF filled = kSeries;
    // Two points on the baseline close the curve into a shape that can be filled. They lie below
    // the last and the first point of the series, in that order, so the outline does not cross
    // itself.
    filled << QPointF(20, 21) << QPointF(4, 21);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 170, 80));
    p.drawPolygon(filled);
    p.setPen(QPen(kAmber.darker(130), 1.2));
    p.drawPolyline(kSeries);
    // Drawn last so that the fill does not cover the bottom axis.
    axes(p);
}

void points(QPainter& p)
{
    axes(p);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    // Each point is the centre of its mark, hence the shift by half of the side of 3.
    for (const QPointF& c : {QPointF(7, 16), QPointF(10, 11), QPointF(14, 14), QPointF(17, 7), QPointF(19, 12)})
        p.drawRect(QRectF(c - QPointF(1.5, 1.5), QSizeF(3, 3)));
}

void pie(QPainter& p)
{
    const QRectF r(3, 3, 18, 18);
    p.setPen(QPen(kInk, 1));
    p.setBrush(kBlue);
    // Qt counts pie angles in sixteenths of a degree. The slices start at 90, 290 and 30 degrees
    // and span 200, 100 and 60, which adds up to 360 and leaves no gap.
    p.drawPie(r, 90 * 16, 200 * 16);
    p.setBrush(kAmber);
    p.drawPie(r, 290 * 16, 100 * 16);
    p.setBrush(kGreen);
    p.drawPie(r, 30 * 16, 60 * 16);
}

void logLin(QPainter& p)
{
    axes(p);
    p.setPen(QPen(kInk, 0.8));
    for (double y : {6.0, 9.0, 11.0})
        p.drawLine(QPointF(2, y), QPointF(4, y));
    QPainterPath curve(QPointF(4, 20));
    curve.cubicTo(QPointF(8, 8), QPointF(12, 5), QPointF(21, 4));
    p.setPen(QPen(kRed, 2));
    // drawPath fills with the current brush, so without this a brush set earlier would fill the
    // area under the curve.
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
}

void gantt(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(3, 3), QPointF(3, 21));
    p.setPen(Qt::NoPen);
    p.setBrush(kAmber);
    // The bars overlap sideways, each starting before the one above ends (9 before 11, 15 before
    // 17), like tasks on a time line.
    p.drawRect(QRectF(4, 5, 7, 3));
    p.setBrush(kBlue);
    p.drawRect(QRectF(9, 10, 8, 3));
    p.setBrush(kGreen);
    p.drawRect(QRectF(15, 15, 6, 3));
}

void report(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    // The outline leaves out the upper right corner, and the two lines after it draw the folded
    // edge there.
    p.drawPolygon(QPolygonF({QPointF(5, 2), QPointF(15, 2), QPointF(19, 6), QPointF(19, 22), QPointF(5, 22)}));
    p.drawLine(QPointF(15, 2), QPointF(15, 6));
    p.drawLine(QPointF(15, 6), QPointF(19, 6));
    p.setPen(QPen(kBlue, 1.2));
    // The last text line stops at 12 instead of 17, like the end of a paragraph.
    for (double y : {9.0, 12.0, 15.0, 18.0})
        p.drawLine(QPointF(7, y), QPointF(y == 18.0 ? 12 : 17, y));
}

} // namespace

QIcon queryKindIcon(int bit)
{
    QPixmap pix(kSide, kSide);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    switch (bit) {
    case 0:
        table(p);
        break;
    case 1:
        line(p);
        break;
    case 2:
        verticalBars(p);
        break;
    case 3:
        horizontalBars(p);
        break;
    case 4:
        area(p);
        break;
    case 5:
        points(p);
        break;
    case 6:
        pie(p);
        break;
    case 7:
        logLin(p);
        break;
    case 8:
        gantt(p);
        break;
    case 9:
        bubbles(p);
        break;
    case 10:
        arrows(p);
        break;
    case 11:
        report(p);
        break;
    // An unknown bit gives a fully transparent icon, not a null one.
    default:
        break;
    }
    // Painting has to be finished before the pixmap is handed to the icon.
    p.end();
    return QIcon(pix);
}
