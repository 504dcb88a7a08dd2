// The wind chart of a graph: sectors of direction (azimuth, clockwise from
// north) whose radial length is the share of all observations, stacked by
// speed bin from the calmest outwards.
#include "GraphRenderer.h"

#include "GraphDocument.h"
#include "GraphText.h"
#include "GraphWorksheet.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace corvane {

namespace {

// Qt rejects a pixel size of zero or less, so a very small page still gets a 1 px font.
QFont fontPx(double px)
{
    QFont f("DejaVu Sans");
    f.setPixelSize(std::max(1, int(std::lround(px))));
    return f;
}

// Azimuth 0 points up and 90 to the right: the sine drives x, and the cosine is subtracted because
// picture y grows downwards.
QPointF polar(QPointF c, double r, double azimuth)
{
    double a = azimuth * M_PI / 180.0;
    return {c.x() + r * std::sin(a), c.y() - r * std::cos(a)};
}

// Annular sector between radii r0 < r1 over azimuths a0 .. a1 (clockwise).
QPainterPath sectorPath(QPointF c, double r0, double r1, double a0, double a1)
{
    QPainterPath path;
    QRectF outer(c.x() - r1, c.y() - r1, 2 * r1, 2 * r1);
    QRectF inner(c.x() - r0, c.y() - r0, 2 * r0, 2 * r0);
    path.moveTo(polar(c, r1, a0));
    // Qt measures arc angles counter-clockwise from three o'clock, so azimuth a becomes 90 - a and
    // a clockwise sweep is negative. The inner arc runs back the other way to close the ring.
    path.arcTo(outer, 90 - a0, -(a1 - a0));
    path.lineTo(polar(c, r0, a1));
    // With r0 zero the line above already ends at the centre, and the sector is a plain wedge.
    if (r0 > 0)
        path.arcTo(inner, 90 - a1, a1 - a0);
    path.closeSubpath();
    return path;
}

} // namespace

// Paints in layers, each over the one before: grid circles, spokes and rim, sectors, then the
// texts, so that bars hide the grid and no bar covers a label. Axis 1 supplies the direction
// labels, axis 2 the radial scale.
void GraphRenderer::paintWindRose(const GraphGraph& graph, QPainter& p, const PageTransform& t)
{
    QRectF box = t.rectPx(graph.axesRectCm());
    QPointF c = box.center();
    // Half the shorter side, so the circle fits a box that is not square.
    double R = std::min(box.width(), box.height()) / 2;
    const GraphAxis& angular = graph.axis(1);
    const GraphAxis& radial = graph.axis(2);
    // Written as a negated comparison so that NaN is replaced as well as zero; the radius function
    // divides by this value.
    double rMax = radial.effectiveMax();
    if (!(rMax > 0))
        rMax = 1;
    // A missing spacing, or one that would give more than 50 circles, becomes a quarter of the
    // range: a maximum of 30 with spacing 0.5 would need 60, so 7.5 is used.
    double spacing = radial.majorSpacing();
    if (!(spacing > 0) || rMax / spacing > 50)
        spacing = rMax / 4;
    auto radius = [&](double v) { return v / rMax * R; };

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);

    // Circles of the radial axis.
    int minorDiv = std::max(1, radial.integer("tickmarks.minordivision", 1));
    if (radial.flag("grid.atminorticks") && minorDiv > 1) {
        p.setPen(QPen(colourFromBgr(radial.integer("grid.minorline.forecolor", 0xCCCCCC)), 1));
        // The small tolerance keeps the circle at the maximum itself when repeated addition lands
        // slightly above it.
        for (double v = spacing / minorDiv; v < rMax + 1e-12; v += spacing / minorDiv)
            p.drawEllipse(c, radius(v), radius(v));
    }
    if (radial.flag("grid.atmajorticks", true)) {
        p.setPen(QPen(colourFromBgr(radial.integer("grid.majorline.forecolor", 0x4D4D4D)), 1));
        for (double v = spacing; v < rMax + 1e-12; v += spacing)
            p.drawEllipse(c, radius(v), radius(v));
    }

    // Angular labels: from the label worksheet (angle and name columns), or the eight points.
    std::vector<std::pair<double, QString>> labels;
    // Both columns hold one entry per data line, so index i pairs an angle with its name. Lines
    // whose angle is not a number are skipped; if none is left, the eight points are used.
    QString labelFile = angular.text("ticklabels.worksheet");
    if (!labelFile.isEmpty()) {
        try {
            GraphWorksheet ws = GraphWorksheet::load(labelFile);
            std::vector<double> angles = ws.column(angular.integer("ticklabels.worksheetdatacol", 1));
            QStringList names = ws.textColumn(angular.integer("ticklabels.worksheetlabelcol", 2));
            for (size_t i = 0; i < angles.size(); ++i)
                if (std::isfinite(angles[i]))
                    labels.emplace_back(angles[i], names[int(i)]);
        } catch (const GraphError&) {
            labels.clear(); // a missing label sheet leaves the default labels
        }
    }
    if (labels.empty()) {
        const char* names[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
        for (int i = 0; i < 8; ++i)
            labels.emplace_back(45.0 * i, names[i]);
    }
    p.setPen(QPen(QColor(0xCC, 0xCC, 0xCC), 1));
    for (const auto& [a, name] : labels)
        p.drawLine(c, polar(c, R, a));
    p.setPen(QPen(Qt::black, std::max(1.0, t.px(0.03))));
    p.drawEllipse(c, R, R);

    // Sectors of each wind plot, bins stacked outwards.
    for (const auto& plot : graph.plots()) {
        // By default the first sector is centred on north: 348.75 + 22.5 / 2 = 360. Angles may
        // pass 360, since only their sine, cosine and difference matter.
        double binSize = plot->number("binsize", 22.5);
        double startAt = plot->number("startat", 348.75);
        auto freq = plot->windFrequencies();
        // Taken off both sides of a sector: a 22.5 degree bin loses 1.35 at each edge and is drawn
        // 19.8 wide.
        double gap = binSize * 0.06;
        for (size_t s = 0; s < freq.size(); ++s) {
            double a0 = startAt + binSize * double(s) + gap, a1 = startAt + binSize * double(s + 1) - gap;
            double cum = 0;
            for (size_t b = 0; b < freq[s].size(); ++b) {
                double f = freq[s][b];
                if (f <= 0)
                    continue;
                // The property index is the bin's own number from 1, so skipping an empty bin does
                // not shift the colours of the others.
                QColor fill = colourFromBgr(plot->integer(QString("speedbinfill(%1).forecolor").arg(b + 1), 0xCCCCCC));
                p.setPen(QPen(Qt::black, 0.8));
                p.setBrush(fill);
                p.drawPath(sectorPath(c, radius(cum), radius(std::min(cum + f, rMax)), a0, a1));
                // The running sum is the inner radius of the next bin: shares of 5 and 3 are drawn
                // from 0 to 5 and from 5 to 8.
                cum += f;
            }
        }
    }

    // Labels.
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
    QFont af = fontPx(t.pointsPx(angular.number("ticklabels.majorfont.size", 11)));
    QFontMetricsF afm(af);
    for (const auto& [a, name] : labels) {
        double off = afm.height() * 0.9;
        drawGraphText(p, name, af, polar(c, R + off, a));
    }
    QFont rf = fontPx(t.pointsPx(std::min(12.0, radial.number("ticklabels.majorfont.size", 10))));
    // Decimals follow the first significant digit of the spacing: 0.5 gives 1, 20 gives 0. The
    // 1e-9 stops a power of ten whose logarithm comes out slightly low from gaining a digit.
    int digits = std::max(0, int(-std::floor(std::log10(spacing) + 1e-9)));
    for (double v = spacing; v < rMax + 1e-12; v += spacing) {
        // Azimuth 11.25 falls in the gap between the first two sectors of the default layout,
        // which keeps the scale numbers off the bars.
        QPointF at = polar(c, radius(v), 22.5 / 2) + QPointF(afm.height() * 0.2, 0);
        drawGraphText(p, graphNumberText(v, 1, digits), rf, at);
    }
    QString title = graph.text("title.text");
    if (!title.trimmed().isEmpty()) {
        QFont f = fontPx(t.pointsPx(graph.number("title.font.size", 14)));
        // The direction labels stand just outside the circle, so the title is raised two of their
        // line heights and a little more.
        drawGraphText(p, title, f, QPointF(c.x(), box.top() - afm.height() * 2 - t.px(0.3)));
    }
    p.restore();
}

} // namespace corvane
