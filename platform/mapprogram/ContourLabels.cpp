/*
 * Places level values along contour lines and paints them. The layout traces each labelled level,
 * turns its lines into picture pixels with running lengths, and spreads labels evenly by length.
 * Drawing uses only the stored pixel position, angle and text. Both steps derive the font from the
 * page view, so they must be given the same one for the measured widths to match the painted text.
 */
#include "ContourLabels.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QString>

#include "ContourLines.h"
#include "MapTextStyle.h"

namespace corvane {

namespace {

// Page length of line (cm) that each further label of a line takes.
constexpr double kLabelSpacingCm = 6.0;

// A polyline in picture pixels with its running length.
struct PixelLine {
    std::vector<QPointF> p;
    // Parallel to p and never decreasing, which the binary search in at() needs.
    std::vector<double> s; // length from the first point

    PixelLine(const std::vector<BlnPoint>& line, const FrameView& fv)
    {
        for (const BlnPoint& q : line) {
            const QPointF at = fv.map(q.x, q.y);
            // The length is added before the point, because p.back() must still be the previous
            // one.
            s.push_back(p.empty() ? 0.0 : s.back() + std::hypot(at.x() - p.back().x(), at.y() - p.back().y()));
            p.push_back(at);
        }
    }
    double length() const { return s.empty() ? 0.0 : s.back(); }
    // Finds the point at distance t along the line, clamped to its ends; the line needs at least
    // one point. With lengths 0, 10, 30 and t = 15 the second segment is found and the result lies
    // a quarter of the way along it.
    QPointF at(double t) const
    {
        t = std::clamp(t, 0.0, length());
        const size_t k = size_t(std::upper_bound(s.begin(), s.end(), t) - s.begin());
        if (k == 0)
            return p.front();
        if (k >= p.size())
            return p.back();
        const double span = s[k] - s[k - 1], f = span > 0 ? (t - s[k - 1]) / span : 0.0;
        return p[k - 1] + (p[k] - p[k - 1]) * f;
    }
};

// Direction of the text along the line, kept upright: degrees counter-
// clockwise on the page (picture y grows downwards), in (-90, 90].
double uprightAngle(QPointF from, QPointF to)
{
    // The y difference is negated because picture y grows downwards. Text that would read upside
    // down is turned by half a circle: 135 becomes -45, and -90 becomes 90.
    double a = std::atan2(-(to.y() - from.y()), to.x() - from.x()) * 180.0 / M_PI;
    if (a > 90.0)
        a -= 180.0;
    else if (a <= -90.0)
        a += 180.0;
    return a;
}

} // namespace

QFont contourLabelFont(const PageView& page)
{
    const FontProps props;
    QFont f(QString::fromStdString(props.Face));
    f.setPixelSize(std::max(1, int(std::lround(page.len(props.Size / 72.0 * 2.54)))));
    f.setBold(props.Bold);
    return f;
}

std::vector<ContourLabel> layoutContourLabels(const ContourLayer& l, const FrameView& fv, const PageView& page)
{
    std::vector<ContourLabel> out;
    const bool any = std::any_of(l.Levels.begin(), l.Levels.end(),
                                 [](const ContourLevel& lv) { return (lv.Flags & kLevelLabelled) != 0; });
    // Leaves before the surface is built when no level wants labels or the grid has no complete
    // cell.
    if (!any || l.grid.nx < 2 || l.grid.ny < 2)
        return out;
    const ContourSurface surface = contourSurface(l);
    const QFontMetricsF fm(contourLabelFont(page));
    const LabelFormatProps general{3, 15, "", ""}; // the level as a level file writes it
    const QRectF frame = fv.rect();
    const double spacing = page.len(kLabelSpacingCm);
    for (const ContourLevel& lv : l.Levels) {
        if ((lv.Flags & kLevelLabelled) == 0)
            continue;
        const std::string text = general.format(lv.Value);
        const double w = fm.horizontalAdvance(QString::fromStdString(text));
        for (const auto& line : contourPolylines(surface, lv.Value)) {
            const PixelLine pl(line, fv);
            const double L = pl.length();
            if (L < 1.5 * w)
                continue; // too short to carry its label
            // A line of 20 cm gets 3 labels unless the text is so wide that three times its width
            // exceeds the spacing. A shorter line that passed the test above still gets one.
            const int count = std::max(1, int(L / std::max(spacing, 3.0 * w)));
            for (int k = 0; k < count; ++k) {
                // Centres each label in its equal share of the line: 3 labels on 20 cm stand at
                // 3.33, 10 and 16.67.
                const double t = (k + 0.5) * L / count;
                const QPointF c = pl.at(t);
                // A label centred outside the frame is dropped, not moved, so the others keep
                // their places.
                if (!frame.contains(c))
                    continue;
                ContourLabel lab;
                lab.value = lv.Value;
                lab.text = text;
                lab.X = c.x();
                lab.Y = c.y();
                fv.unmap(c.x(), c.y(), lab.x, lab.y);
                // The angle follows the chord under the whole text rather than one short segment,
                // so small kinks do not tilt the label.
                lab.angle = uprightAngle(pl.at(t - w / 2), pl.at(t + w / 2));
                out.push_back(lab);
            }
        }
    }
    return out;
}

void drawContourLabels(QPainter& pt, const std::vector<ContourLabel>& labels, const PageView& page)
{
    if (labels.empty())
        return;
    const QFont font = contourLabelFont(page);
    const QFontMetricsF fm(font);
    pt.setFont(font);
    pt.setPen(qcolorBgr(FontProps{}.Color));
    for (const ContourLabel& lab : labels) {
        const QString s = QString::fromStdString(lab.text);
        pt.save();
        pt.translate(lab.X, lab.Y);
        // Negated because QPainter turns clockwise for positive angles, while the stored angle is
        // counter-clockwise.
        pt.rotate(-lab.angle);
        // Centres the text on the origin, given that drawText places the baseline: with ascent 12
        // and descent 4 the baseline lies 4 below, and the text spans -8 to 8.
        pt.drawText(QPointF(-fm.horizontalAdvance(s) / 2, (fm.ascent() - fm.descent()) / 2), s);
        pt.restore();
    }
}

} // namespace corvane
