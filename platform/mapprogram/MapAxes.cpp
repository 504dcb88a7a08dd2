/*
 * Draws the axes of a map frame in two passes: first the grid lines of the visible axes, then
 * their lines, ticks, labels and titles, so that no grid line crosses the text of another axis. A
 * small view object turns axis values into pixels and gives the outward direction, which lets most
 * of the drawing ignore the side. Distances add up outwards from the axis line: the tick, then the
 * reach of the labels, then a gap and the title.
 */
#include "MapAxes.h"

#include <algorithm>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QString>

namespace corvane {

namespace {

// One axis in pixels: where a value of it lies, and which way is out of the frame.
struct AxisView {
    // Held by reference, so a view must not outlive the FrameView it was made from.
    const FrameView& fv;
    AxisSide side;
    double position; // the axis's y (bottom, top) or x (left, right) in map units
    bool along() const { return side == AxisBottom || side == AxisTop; }
    QPointF at(double v) const { return along() ? fv.map(v, position) : fv.map(position, v); }
    QPointF outward() const
    {
        // Pixel y grows downwards, so outward from the bottom axis is +1 and from the top axis -1.
        switch (side) {
        case AxisBottom:
            return {0, 1};
        case AxisTop:
            return {0, -1};
        case AxisLeft:
            return {-1, 0};
        case AxisRight:
            break;
        }
        return {1, 0};
    }
    // The frame's range along the axis.
    double lo() const { return along() ? fv.f.xMin : fv.f.yMin; }
    double hi() const { return along() ? fv.f.xMax : fv.f.yMax; }
};

struct AxisFonts {
    QFont labels, title;
    double tick; // tick length, px
};

// Grid lines at the major ticks, across the whole frame.
void drawGrid(QPainter& pt, const AxisProps& a, const AxisView& v)
{
    const MapFrame& f = v.fv.f;
    // Save and restore keep the clip and the grid pen from affecting the axes drawn later.
    pt.save();
    pt.setClipRect(v.fv.rect());
    pt.setPen(QPen(qcolorBgr(a.MajorGridColor), 1.0));
    for (double t : a.majorTicks(v.lo(), v.hi())) {
        if (v.along())
            pt.drawLine(v.fv.map(t, f.yMin), v.fv.map(t, f.yMax));
        else
            pt.drawLine(v.fv.map(f.xMin, t), v.fv.map(f.xMax, t));
    }
    pt.restore();
}

// Draws the labels and returns how far they reach out from the ticks (px).
double drawLabels(QPainter& pt, const std::vector<double>& ticks, const AxisView& v, const AxisFonts& fonts)
{
    pt.setFont(fonts.labels);
    const QFontMetricsF fm(fonts.labels);
    double reach = 0;
    for (double t : ticks) {
        // Ten significant digits hide rounding noise, so 0.30000000000000004 shows as 0.3; from
        // 1e10 upwards the labels switch to exponent form.
        const QString s = QString::number(t, 'g', 10);
        const double w = fm.horizontalAdvance(s);
        const QPointF p = v.at(t) + v.outward() * fonts.tick;
        switch (v.side) {
        case AxisBottom:
            // drawText() places the baseline, so the ascent is added to keep the text clear of the
            // tick: with a tick of 5 and an ascent of 9 the baseline lies 14 px below the axis.
            pt.drawText(QPointF(p.x() - w / 2, p.y() + fm.ascent()), s);
            break;
        case AxisTop:
            pt.drawText(QPointF(p.x() - w / 2, p.y() - fm.descent()), s);
            break;
        case AxisLeft:
            pt.drawText(QPointF(p.x() - 2 - w, p.y() + fm.ascent() / 2), s);
            break;
        case AxisRight:
            pt.drawText(QPointF(p.x() + 2, p.y() + fm.ascent() / 2), s);
            break;
        }
        // Measured from the tick's end, without the tick length, which drawTitle() adds itself.
        // Side labels count their 2 px gap; without ticks the reach is 0.
        reach = std::max(reach, v.along() ? fm.height() : w + 2);
    }
    return reach;
}

// The title centred on the axis line, beyond the labels; the side titles
// turned to run along their axis.
void drawTitle(QPainter& pt, const AxisProps& a, const AxisView& v, const AxisFonts& fonts, double from, double to,
               double labelReach)
{
    pt.setFont(fonts.title);
    const QFontMetricsF fm(fonts.title);
    const QString s = QString::fromStdString(a.Title);
    const double w = fm.horizontalAdvance(s), gap = fm.height() * 0.3;
    const QPointF middle = (v.at(from) + v.at(to)) / 2;
    // For a tick of 5, a label reach of 20 and a title height of 10, the title starts 5 + 20 + 3 =
    // 28 px out.
    const double out = fonts.tick + labelReach + gap;
    pt.save();
    switch (v.side) {
    case AxisBottom:
        pt.translate(middle.x(), middle.y() + out + fm.ascent());
        break;
    case AxisTop:
        pt.translate(middle.x(), middle.y() - out - fm.descent());
        break;
    case AxisLeft:
        // Both side titles are turned so that their descenders face the axis, hence the descent is
        // added on either side. The move must come before the turn, or it would follow the rotated
        // directions.
        pt.translate(middle.x() - out - fm.descent(), middle.y());
        pt.rotate(-90);
        break;
    case AxisRight:
        pt.translate(middle.x() + out + fm.descent(), middle.y());
        pt.rotate(90);
        break;
    }
    pt.drawText(QPointF(-w / 2, 0), s);
    pt.restore();
}

void drawAxis(QPainter& pt, const AxisProps& a, const AxisView& v, const AxisFonts& fonts, const QPen& pen)
{
    double from, to;
    a.span(v.lo(), v.hi(), from, to);
    // This pen also colours the labels and the title, since text is drawn with the current pen.
    pt.setPen(pen);
    pt.drawLine(v.at(from), v.at(to));
    // Uses the same range as drawGrid(), so ticks and grid lines meet.
    const std::vector<double> ticks = a.majorTicks(v.lo(), v.hi());
    for (double t : ticks)
        pt.drawLine(v.at(t), v.at(t) + v.outward() * fonts.tick);
    // With labels off the reach is 0 and the title moves in towards the ticks.
    const double reach = a.ShowLabels ? drawLabels(pt, ticks, v, fonts) : 0;
    if (!a.Title.empty())
        drawTitle(pt, a, v, fonts, from, to, reach);
}

} // namespace

// Expects f and fv.f to be the same frame: positions come from f, ranges from fv.f. The painter's
// pen, brush and font are left changed.
void drawAxes(QPainter& pt, const MapFrame& f, const FrameView& fv, const PageView& page)
{
    static constexpr AxisSide kSides[] = {AxisBottom, AxisLeft, AxisRight, AxisTop};
    pt.setBrush(Qt::NoBrush);
    for (AxisSide s : kSides)
        if (f.Axes.at(s).Visible && f.Axes.at(s).MajorGridVisible)
            drawGrid(pt, f.Axes.at(s), AxisView{fv, s, f.axisPosition(s)});
    AxisFonts fonts{QFont("Arial"), QFont("Arial"), page.len(0.15)};
    // The floor of 6 px keeps text legible in small pictures and the size above zero, which QFont
    // requires.
    fonts.labels.setPixelSize(std::max(6, int(page.len(0.3))));
    fonts.title.setPixelSize(std::max(6, int(page.len(0.35))));
    const QPen pen(Qt::black, std::max(1.0, page.len(0.02)));
    for (AxisSide s : kSides)
        if (f.Axes.at(s).Visible)
            drawAxis(pt, f.Axes.at(s), AxisView{fv, s, f.axisPosition(s)}, fonts, pen);
}

} // namespace corvane
