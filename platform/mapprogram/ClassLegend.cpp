/*
 * Computes the size and contents of a class legend in centimetres without drawing it. Each class's
 * limits are put into the template to give symbol and text runs, which are measured and placed
 * from left to right. The widest line or the title sets the width, and the number of classes sets
 * the height. The layer's size methods build the whole layout on each call, so code that needs
 * both sizes can lay it out once. Measuring fonts needs a running Qt GUI application.
 */
#include "ClassLegend.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include "ClassedPostLayer.h"
#include "MapFrame.h"

namespace corvane {

namespace {

// Fonts are measured at this resolution and the sizes brought back to cm.
constexpr double kPixelsPerCm = 100;
// Converts the legend's margins and symbol size: 2000 becomes 0.2 cm.
constexpr double kTenThousandthsOfCm = 1e-4;

// Points become inches, centimetres and then measuring pixels: 10 pt is about 0.353 cm, hence 35
// px.
QFont pageFont(const FontProps& f)
{
    QFont q(QString::fromStdString(f.Face));
    q.setPixelSize(std::max(1, int(std::lround(f.Size / 72.0 * 2.54 * kPixelsPerCm))));
    q.setBold(f.Bold);
    return q;
}

// A limit that is not known leaves a gap in the text instead of a printed NaN.
std::string limitText(double v)
{
    return std::isnan(v) ? std::string() : LabelFormatProps{}.format(v);
}

// The template's runs for one class: "\sym", "\lower" and "\upper" replaced.
std::vector<ClassLegendRun> entryRuns(const std::string& templ, const std::pair<double, double>& range)
{
    std::vector<ClassLegendRun> runs;
    std::string text;
    const auto flush = [&] {
        // Text gathers until a symbol interrupts it, so limits and literal text share a run: the
        // default template with limits 1 and 2 gives a symbol and then " 1 - 2".
        if (!text.empty())
            runs.push_back({false, text, 0});
        text.clear();
    };
    for (size_t i = 0; i < templ.size();) {
        const auto at = [&](const char* key) {
            return templ.compare(i, std::char_traits<char>::length(key), key) == 0;
        };
        if (at("\\sym")) {
            flush();
            runs.push_back({true, {}, 0});
            i += 4;
        } else if (at("\\lower")) {
            text += limitText(range.first);
            i += 6;
        } else if (at("\\upper")) {
            text += limitText(range.second);
            i += 6;
        } else
            text += templ[i++];
    }
    // Text after the last symbol is still pending here and would be lost.
    flush();
    return runs;
}

} // namespace

ClassLegendLayout layoutClassLegend(const ClassedPostLayer& layer)
{
    const ClassLegendProps& g = layer.Legend;
    ClassLegendLayout out;
    out.margin = std::max(0.0, g.margins) * kTenThousandthsOfCm;
    out.symbolSize = std::max(0.0, g.SymbolSize) * kTenThousandthsOfCm;
    const QFontMetricsF title(pageFont(g.Titlefont)), label(pageFont(g.LabelFont));
    double contents = 0;
    // Without a title its height stays zero and the lines start at the top margin.
    if (!g.Title.empty()) {
        out.titleHeight = title.height() / kPixelsPerCm;
        contents = title.horizontalAdvance(QString::fromStdString(g.Title)) / kPixelsPerCm;
    }
    // The factor leaves a gap between the symbols of neighbouring lines when they are taller than
    // the text.
    out.lineHeight = std::max(label.height() / kPixelsPerCm, out.symbolSize * 1.2);
    for (const auto& range : layer.binRanges()) {
        auto runs = entryRuns(g.Template, range);
        double x = 0;
        for (auto& r : runs) {
            // Each run starts where the one before it ended; symbols take their fixed size and
            // texts their measured width.
            r.x = x;
            x += r.symbol ? out.symbolSize : label.horizontalAdvance(QString::fromStdString(r.text)) / kPixelsPerCm;
        }
        contents = std::max(contents, x);
        out.lines.push_back(std::move(runs));
    }
    out.width = contents + 2 * out.margin;
    out.height = out.titleHeight + double(out.lines.size()) * out.lineHeight + 2 * out.margin;
    return out;
}

void classLegendCorner(const ClassedPostLayer& layer, const MapFrame& frame, const ClassLegendLayout& box, double& left,
                       double& top)
{
    // Unset, the box's right edge meets the frame's: a frame at 2 cm, 10 wide, puts a 3 cm box at
    // 9.
    left = layer.Legend.Left.value_or(frame.Left + frame.Width - box.width);
    top = layer.Legend.top.value_or(frame.Top);
}

double ClassedPostLayer::legendWidth() const
{
    return layoutClassLegend(*this).width;
}

double ClassedPostLayer::legendHeight() const
{
    return layoutClassLegend(*this).height;
}

} // namespace corvane
