/*
 * Draws a plot document into an image with Qt and exports it to a file. Page positions are
 * centimetres with y upwards; a PageView turns them into pixels, and a FrameView turns map
 * coordinates into pixels through its frame. exportPlot takes the scale from the options and
 * renderPlot walks the shapes in document order, so later ones paint over earlier ones. Inside a
 * frame the layers are drawn clipped, then the axes and class legends unclipped. contourLabels
 * repeats the same page set-up and label layout without drawing.
 */
#include "MapRenderer.h"

#include "ClassLegend.h"
#include "ClassedPostLayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <fmt/format.h>

#include "ContourLabels.h"
#include "ContourLines.h"
#include "DataTable.h"
#include "GifImage.h"
#include "MapAxes.h"
#include "PlotDocument.h"

namespace corvane {

namespace {

Qt::PenStyle penStyle(const std::string& s)
{
    // Styles are matched by exact name. "Invisible" is the one callers test for through Qt::NoPen,
    // and an unknown name gives a solid line.
    if (s == "Invisible")
        return Qt::NoPen;
    if (s == "Dash")
        return Qt::DashLine;
    if (s == "Dot")
        return Qt::DotLine;
    if (s == "Dash Dot")
        return Qt::DashDotLine;
    if (s == "Dash Dot Dot")
        return Qt::DashDotDotLine;
    return Qt::SolidLine;
}

QPen linePen(const LineProps& l, const PageView& page)
{
    QPen pen(qcolor(l.ForeColor));
    pen.setStyle(penStyle(l.Style));
    pen.setWidthF(std::max(1.0, page.len(l.width)));
    pen.setCosmetic(false);
    return pen;
}

double sampleLayer(const ContourLayer& l, double x, double y)
{
    return l.valueAt(x, y);
}

// Fill of a band: the density of "N Percent" patterns, 1 for "Solid", 0 for "None".
double patternDensity(const std::string& p)
{
    if (p == "Solid")
        return 1;
    if (p == "None")
        return 0;
    double v;
    // "25 Percent" gives 0.25; text without a leading number counts as solid, and values beyond 0
    // to 100 are clamped.
    const auto sp = p.find(' ');
    if (sp != std::string::npos && parseDataNumber(p.substr(0, sp), v))
        return std::clamp(v / 100.0, 0.0, 1.0);
    return 1;
}

void drawContourFill(QPainter& pt, const QImage& target, const ContourLayer& l, const FrameView& fv)
{
    if (!l.FillContours || l.Levels.empty())
        return;
    const QRect r = fv.rect().toAlignedRect().intersected(target.rect());
    if (r.isEmpty())
        return;
    // Starts transparent, so blank grid areas and bands with no fill let what was drawn before
    // show through.
    QImage bands(r.size(), QImage::Format_ARGB32);
    bands.fill(Qt::transparent);
    for (int Y = r.top(); Y <= r.bottom(); ++Y) {
        auto* line = reinterpret_cast<QRgb*>(bands.scanLine(Y - r.top()));
        for (int X = r.left(); X <= r.right(); ++X) {
            double x, y;
            fv.unmap(X + 0.5, Y + 0.5, x, y);
            const double v = sampleLayer(l, x, y);
            if (SurferGrid::isBlank(v))
                continue;
            // Levels must be in ascending order of Value. The search finds the first level above
            // v, and the band belongs to the one before it: with levels 10, 20 and 30, both 20 and
            // 25 take the fill of 20. A value under the first level, such as 5, takes the first
            // level's fill.
            auto it = std::upper_bound(l.Levels.begin(), l.Levels.end(), v,
                                       [](double val, const ContourLevel& lv) { return val < lv.Value; });
            const ContourLevel& lv = it == l.Levels.begin() ? *it : *(it - 1);
            const double d = patternDensity(lv.Fill.Pattern);
            if (d <= 0)
                continue;
            bool fore = true;
            if (d < 1) {
                // A partial pattern is a lattice of single dots. At 25 percent, sqrt(4) * 2 gives
                // a period of 4, so the fore colour falls on every fourth pixel of every fourth
                // row. X and Y count from the image's corner, so the lattices of overlapping
                // frames line up.
                const int period = std::max(2, int(std::lround(std::sqrt(1.0 / d) * 2)));
                fore = (X % period == 0) && (Y % period == 0);
            }
            const MapColor c = fore ? lv.Fill.ForeColor : lv.Fill.BackColor;
            line[X - r.left()] = qRgb(c.r, c.g, c.b);
        }
    }
    pt.drawImage(r.topLeft(), bands);
}

// Contour lines by marching squares on the (refined) grid.
void drawContourLines(QPainter& pt, const ContourLayer& l, const FrameView& fv, const PageView& page)
{
    // Built once per layer, as every level is traced over the same surface.
    const ContourSurface surface = contourSurface(l);
    for (const auto& lv : l.Levels) {
        if (penStyle(lv.Line.Style) == Qt::NoPen)
            continue;
        pt.setPen(linePen(lv.Line, page));
        forEachContourPiece(surface, lv.Value,
                            [&](const ContourPiece& p) { pt.drawLine(fv.map(p.a.x, p.a.y), fv.map(p.b.x, p.b.y)); });
    }
}

void drawBase(QPainter& pt, const BaseLayer& l, const FrameView& fv, const PageView& page)
{
    const bool fill = l.Fill.Pattern != "None";
    for (const auto& pl : l.polylines) {
        QPolygonF poly;
        for (const auto& p : pl.points)
            poly << fv.map(p.x, p.y);
        if (poly.size() < 2)
            continue;
        pt.setPen(linePen(l.Line, page));
        if (fill && pl.closed()) {
            pt.setBrush(qcolor(l.Fill.ForeColor));
            pt.drawPolygon(poly);
        } else {
            pt.setBrush(Qt::NoBrush);
            pt.drawPolyline(poly);
        }
    }
}

void drawArrow(QPainter& pt, QPointF at, double length, double angleDeg, bool centred, const QColor& c)
{
    const double a = angleDeg * M_PI / 180.0;
    // Screen y grows downwards, so the sine is negated to keep angles counter-clockwise: 90
    // degrees gives (0, -1), straight up.
    const QPointF dir(std::cos(a), -std::sin(a));
    // A centred arrow has its middle on the point, the other kind its tail.
    const QPointF start = centred ? at - dir * (length / 2) : at;
    const QPointF tip = start + dir * length;
    const QPointF side(-dir.y(), dir.x());
    const double head = length * 0.3;
    pt.setPen(QPen(c, std::max(1.0, length * 0.06)));
    pt.drawLine(start, tip);
    pt.drawLine(tip, tip - dir * head + side * head * 0.5);
    pt.drawLine(tip, tip - dir * head - side * head * 0.5);
}

// One symbol of height `hpx` pixels at `at`; arrows point along `angle`
// (degrees counter-clockwise from east).
void drawSymbol(QPainter& pt, const SymbolProps& Symbol, QPointF at, double hpx, double angle)
{
    const QColor color = qcolorBgr(Symbol.Color);
    // In this set two indexes are arrows, 60 centred on the point and 57 starting there; any other
    // is a filled circle.
    if (Symbol.Set == "GS CENTERED") {
        if (Symbol.Index == 60 || Symbol.Index == 57)
            drawArrow(pt, at, hpx, angle, Symbol.Index == 60, color);
        else if (hpx > 0) {
            pt.setPen(Qt::NoPen);
            pt.setBrush(color);
            pt.drawEllipse(at, hpx / 2, hpx / 2);
        }
    } else if (Symbol.Set == "GSI Default Symbols") {
        // Index 0 a filled square, any other a filled circle.
        if (hpx > 0) {
            pt.setPen(Qt::NoPen);
            pt.setBrush(color);
            if (Symbol.Index == 0)
                pt.drawRect(QRectF(at.x() - hpx / 2, at.y() - hpx / 2, hpx, hpx));
            else
                pt.drawEllipse(at, hpx / 2, hpx / 2);
        }
    } else if (Symbol.Index > 32) {
        // Other set names are taken as a font and the index as a character code; codes up to 32
        // draw nothing.
        QFont f(QString::fromStdString(Symbol.Set));
        f.setPixelSize(std::max(1, int(hpx)));
        pt.setFont(f);
        pt.setPen(color);
        pt.drawText(QRectF(at.x() - hpx, at.y() - hpx, 2 * hpx, 2 * hpx), Qt::AlignCenter,
                    QString(QChar(Symbol.Index)));
    }
}

// `simbolos`: the symbol of each point (a classed layer; null: no class,
// not drawn); without it every point takes the layer's symbol.
void drawPost(QPainter& pt, const PostLayer& l, const FrameView& fv, const PageView& page,
              const std::vector<const SymbolProps*>* simbolos = nullptr)
{
    const QRectF clip = fv.rect();
    // simbolos runs in step with this list, so both must come from the same points in the same
    // order.
    const std::vector<PostLayer::Point> pontos = l.points();
    for (size_t k = 0; k < pontos.size(); ++k) {
        const auto& p = pontos[k];
        const SymbolProps* simbolo = simbolos ? (k < simbolos->size() ? (*simbolos)[k] : nullptr) : &l.Symbol;
        const QPointF at = fv.map(p.x, p.y);
        // The frame grows by one pixel on each side for this test, so a point lying on its border
        // isn't lost to rounding.
        if (!simbolo || !clip.adjusted(-1, -1, 1, 1).contains(at))
            continue;
        const SymbolProps& Symbol = *simbolo;
        double height = Symbol.Size;
        double v;
        const auto& sc = l.scaling;
        // Scaling applies only when the cell holds a number; otherwise the symbol's own size
        // stays.
        if (sc.method > 1 && sc.column > 0 && parseDataNumber(l.table.text(p.row, sc.column), v)) {
            // With values 0 to 100 and heights 0.1 to 0.5, a value of 25 gives t = 0.25 and a
            // height of 0.2; method 3 takes the root, t = 0.5, and gives 0.3. An empty value range
            // gives the full height and avoids a division by zero.
            double t = sc.maxValue > sc.minValue ? (v - sc.minValue) / (sc.maxValue - sc.minValue) : 1;
            t = std::clamp(t, 0.0, 1.0);
            if (sc.method == 3)
                t = std::sqrt(t);
            height = sc.minHeight + t * (sc.maxHeight - sc.minHeight);
        }
        double angle = 0;
        if (l.angleCol > 0)
            parseDataNumber(l.table.text(p.row, l.angleCol), angle);
        const double hpx = page.len(height);
        drawSymbol(pt, Symbol, at, hpx, angle);
        if (l.labelCol > 0) {
            const std::string& raw = l.table.text(p.row, l.labelCol);
            std::string text = raw;
            if (l.LabelFormat && parseDataNumber(raw, v))
                text = l.LabelFormat->format(v);
            QFont f(QString::fromStdString(l.LabelFont.Face));
            // Font sizes are points, 72 to an inch of 2.54 cm: 10 points are about 0.353 cm, or 13
            // pixels at 37.8 pixels per cm.
            f.setPixelSize(std::max(1, int(std::lround(page.len(l.LabelFont.Size / 72.0 * 2.54)))));
            f.setBold(l.LabelFont.Bold);
            pt.setFont(f);
            pt.setPen(qcolorBgr(l.LabelFont.Color));
            const QString s = QString::fromStdString(text);
            const QFontMetricsF fm(f);
            const double w = fm.horizontalAdvance(s), h = fm.height(), gap = std::max(2.0, hpx / 2);
            // drawText takes the left end of the baseline, so half the ascent less half the
            // descent centres the text on the point. The cases then move it right, left, above or
            // below; another code keeps it centred.
            QPointF o(at.x() - w / 2, at.y() + fm.ascent() / 2 - fm.descent() / 2);
            switch (l.LabelPos) {
            case 1:
                o.setX(at.x() + gap);
                break;
            case 2:
                o.setX(at.x() - gap - w);
                break;
            case 3:
                o.setY(at.y() - gap);
                break;
            case 4:
                o.setY(at.y() + gap + h * 0.7);
                break;
            default:
                break;
            }
            pt.drawText(o, s);
        }
    }
}

// The legends of the frame's classed post layers that show one.
void drawClassLegends(QPainter& pt, const MapFrame& f, const PageView& page)
{
    for (const auto& l : f.Overlays) {
        const auto* c = dynamic_cast<const ClassedPostLayer*>(l.get());
        if (!c || !c->ShowLegend)
            continue;
        const ClassLegendLayout box = layoutClassLegend(*c);
        double left, top;
        classLegendCorner(*c, f, box, left, top);
        const QRectF r(page.map(left, top), page.map(left + box.width, top - box.height));
        pt.setPen(penStyle(c->Legend.FrameLine.Style) != Qt::NoPen ? linePen(c->Legend.FrameLine, page)
                                                                   : QPen(Qt::NoPen));
        pt.setBrush(Qt::white);
        pt.drawRect(r);
        const auto font = [&](const FontProps& p) {
            QFont q(QString::fromStdString(p.Face));
            q.setPixelSize(std::max(1, int(std::lround(page.len(p.Size / 72.0 * 2.54)))));
            q.setBold(p.Bold);
            return q;
        };
        const double x0 = left + box.margin;
        double y = top - box.margin; // top of the next line, cm
        if (box.titleHeight > 0) {
            const QFont tf = font(c->Legend.Titlefont);
            pt.setFont(tf);
            pt.setPen(qcolorBgr(c->Legend.Titlefont.Color));
            pt.drawText(page.map(x0, y) + QPointF(0, QFontMetricsF(tf).ascent()),
                        QString::fromStdString(c->Legend.Title));
            y -= box.titleHeight;
        }
        const QFont lf = font(c->Legend.LabelFont);
        const QFontMetricsF fm(lf);
        for (size_t k = 0; k < box.lines.size(); ++k, y -= box.lineHeight) {
            const double middle = y - box.lineHeight / 2;
            for (const auto& run : box.lines[k]) {
                if (run.symbol) {
                    drawSymbol(pt, c->BinSymbol(int(k) + 1), page.map(x0 + run.x + box.symbolSize / 2, middle),
                               page.len(box.symbolSize), 0);
                    continue;
                }
                pt.setFont(lf);
                pt.setPen(qcolorBgr(c->Legend.LabelFont.Color));
                // middle is the centre of the line; the offset lowers the baseline so that text
                // and symbol share that centre.
                pt.drawText(page.map(x0 + run.x, middle) + QPointF(0, (fm.ascent() - fm.descent()) / 2),
                            QString::fromStdString(run.text));
            }
        }
    }
}

void drawColorScale(QPainter& pt, const ColorScaleShape& cs, const PageView& page)
{
    // The scale doesn't own its layer, so once the layer is gone nothing is drawn.
    const auto layer = cs.layer.lock();
    if (!layer || layer->Levels.empty())
        return;
    const auto& props = layer->ColorScale;
    // A value set in the layer's scale properties wins over the shape's own place and size.
    const double left = props.Left.value_or(cs.Left), top = props.top.value_or(cs.Top);
    const double width = props.width.value_or(cs.Width), height = props.height.value_or(cs.Height);
    const auto& lv = layer->Levels;
    const size_t n = lv.size();
    const double box = height / double(n);
    QFont font("Arial");
    font.setPixelSize(std::max(6, int(page.len(0.3))));
    pt.setFont(font);
    const QFontMetricsF fm(font);
    // Labels closer than 1.2 text heights would crowd each other, so some are skipped: a 14 pixel
    // text over 5 pixel boxes gives ceil(16.8 / 5) = 4, a label on every fourth box. The 1e-9
    // floor keeps a zero box height from dividing by zero.
    const size_t every = std::max<size_t>(1, size_t(std::ceil(fm.height() * 1.2 / std::max(1e-9, page.len(box)))));
    for (size_t k = 0; k < n; ++k) {
        // Boxes stack from the bottom up, the first level lowest: with top 10, height 5 and 5
        // levels, box 0 runs from 5 to 6.
        const double y0 = top - height + box * double(k);
        const QRectF r(page.map(left, y0 + box), page.map(left + width, y0));
        pt.setPen(Qt::NoPen);
        pt.setBrush(qcolor(lv[k].Fill.ForeColor));
        pt.drawRect(r);
        if (k % every == 0) {
            pt.setPen(Qt::black);
            const QString s = QString::fromStdString(props.LabelFormat.format(lv[k].Value));
            const QPointF p = page.map(left + width, y0);
            pt.drawText(QPointF(p.x() + page.len(0.15), p.y() + fm.ascent() / 2), s);
        }
    }
    if (penStyle(props.FrameLine.Style) != Qt::NoPen) {
        pt.setPen(linePen(props.FrameLine, page));
        pt.setBrush(Qt::NoBrush);
        pt.drawRect(QRectF(page.map(left, top), page.map(left + width, top - height)));
    }
}

} // namespace

std::vector<ContourLabel> contourLabels(const PlotDocument& doc, double ppcm, bool selectionOnly)
{
    std::vector<ContourLabel> out;
    double left, bottom, right, top;
    if (!doc.drawingExtent(left, bottom, right, top))
        return out;
    // Must stay the same page and layout call as in renderPlot, so that positions match an image
    // made at the same ppcm.
    const PageView page{left, top, ppcm};
    for (const auto& s : doc.Shapes) {
        if ((selectionOnly && !s->Selected) || s->Type() != ShapeType::MapFrame)
            continue;
        const auto& f = static_cast<const MapFrame&>(*s);
        // The negated test also drops frames whose scale is NaN; without a positive scale, map
        // points can't be turned into page positions.
        if (!(f.xMapPerPU() > 0) || !(f.yMapPerPU() > 0))
            continue;
        const FrameView fv{f, page};
        for (const auto& l : f.Overlays)
            if (l->layerType() == LayerType::Contour) {
                const auto labels = layoutContourLabels(static_cast<const ContourLayer&>(*l), fv, page);
                out.insert(out.end(), labels.begin(), labels.end());
            }
    }
    return out;
}

QImage renderPlot(const PlotDocument& doc, double ppcm, bool selectionOnly)
{
    double left, bottom, right, top;
    if (!doc.drawingExtent(left, bottom, right, top)) {
        // A document with no extent still gives a valid small white image, so callers need no null
        // check.
        QImage empty(16, 16, QImage::Format_RGB32);
        empty.fill(Qt::white);
        return empty;
    }
    const int w = std::max(1, int(std::lround((right - left) * ppcm)));
    const int h = std::max(1, int(std::lround((top - bottom) * ppcm)));
    // Checked in double before the image is made, as the product of two ints can overflow: 50000 x
    // 50000 is 2.5e9.
    if (double(w) * h > 1e8)
        throw std::runtime_error(fmt::format("Imagem grande demais: {} x {} pixels.", w, h));
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    const PageView page{left, top, ppcm};
    QPainter pt(&img);
    pt.setRenderHint(QPainter::Antialiasing);
    for (const auto& s : doc.Shapes) {
        // The selection only leaves shapes out. The page extent is found without regard to it, so
        // the shapes that remain keep their place.
        if (selectionOnly && !s->Selected)
            continue;
        switch (s->Type()) {
        case ShapeType::MapFrame: {
            const auto& f = static_cast<const MapFrame&>(*s);
            if (!(f.xMapPerPU() > 0) || !(f.yMapPerPU() > 0))
                break;
            const FrameView fv{f, page};
            pt.save();
            pt.setClipRect(fv.rect());
            for (const auto& l : f.Overlays) {
                switch (l->layerType()) {
                case LayerType::Contour: {
                    const auto& contour = static_cast<const ContourLayer&>(*l);
                    // Fill first, then lines, then labels, so that none of them hides the one
                    // after it.
                    drawContourFill(pt, img, contour, fv);
                    drawContourLines(pt, contour, fv, page);
                    drawContourLabels(pt, layoutContourLabels(contour, fv, page), page);
                    break;
                }
                case LayerType::Base:
                    drawBase(pt, static_cast<const BaseLayer&>(*l), fv, page);
                    break;
                case LayerType::Post:
                    // A classed layer comes under the same layer type as a plain post layer, so
                    // only the cast tells them apart.
                    if (const auto* classed = dynamic_cast<const ClassedPostLayer*>(l.get())) {
                        std::vector<const SymbolProps*> simbolos;
                        // A point without a positive class gets a null entry, which makes drawPost
                        // skip it while the later entries stay in step with their points.
                        for (int c : classed->classes())
                            simbolos.push_back(c > 0 ? &classed->BinSymbol(c) : nullptr);
                        drawPost(pt, *classed, fv, page, &simbolos);
                    } else
                        drawPost(pt, static_cast<const PostLayer&>(*l), fv, page);
                    break;
                }
            }
            // Axes and legends may lie outside the frame's rectangle, so clipping ends before
            // them.
            pt.setClipping(false);
            drawAxes(pt, f, fv, page);
            drawClassLegends(pt, f, page);
            pt.restore();
            break;
        }
        case ShapeType::Text: {
            const auto& t = static_cast<const TextShape&>(*s);
            QFont f(QString::fromStdString(t.Font.Face));
            f.setPixelSize(std::max(1, int(std::lround(page.len(t.Font.Size / 72.0 * 2.54)))));
            f.setBold(t.Font.Bold);
            pt.setFont(f);
            pt.setPen(qcolorBgr(t.Font.Color));
            pt.drawText(page.map(t.x, t.y), QString::fromStdString(t.Text));
            break;
        }
        case ShapeType::ColorScale:
            drawColorScale(pt, static_cast<const ColorScaleShape&>(*s), page);
            break;
        }
    }
    return img;
}

ExportOptions parseExportOptions(const std::string& options)
{
    ExportOptions o;
    size_t start = 0;
    // An empty text leaves the defaults, and a trailing comma is accepted because the loop ends
    // there. "Height=600,,Width=800" fails, as the empty item has no equals sign.
    while (start < options.size()) {
        size_t end = options.find(',', start);
        if (end == std::string::npos)
            end = options.size();
        const std::string item = options.substr(start, end - start);
        const auto eq = item.find('=');
        if (eq == std::string::npos)
            throw std::runtime_error(fmt::format("Opção de exportação inválida: \"{}\".", item));
        const std::string key = item.substr(0, eq);
        double v;
        if (!parseDataNumber(item.substr(eq + 1), v))
            throw std::runtime_error(fmt::format("Opção de exportação inválida: \"{}\".", item));
        if (key == "Height")
            o.height = int(v);
        else if (key == "Width")
            o.width = int(v);
        else if (key == "ColorDepth")
            o.colorDepth = int(v);
        else if (key == "KeepAspect")
            o.keepAspect = v != 0;
        else
            throw std::runtime_error(fmt::format("Opção de exportação desconhecida: \"{}\".", key));
        start = end + 1;
    }
    if (o.height < 0 || o.width < 0 || o.height > 20000 || o.width > 20000)
        throw std::runtime_error("Tamanho de exportação inválido.");
    return o;
}

void exportPlot(const PlotDocument& doc, const std::string& fileName, bool selectionOnly, const std::string& options)
{
    const ExportOptions o = parseExportOptions(options);
    double left, bottom, right, top;
    // The default is 96 pixels per inch, about 37.8 per cm. Height goes before width: a 20 cm high
    // drawing with Height=600 is drawn at 30 pixels per cm.
    double ppcm = 96 / 2.54;
    if (doc.drawingExtent(left, bottom, right, top)) {
        if (o.height > 0)
            ppcm = o.height / (top - bottom);
        else if (o.width > 0)
            ppcm = o.width / (right - left);
    }
    QImage img = renderPlot(doc, ppcm, selectionOnly);
    if (o.height > 0 && img.height() != o.height && !o.keepAspect)
        img = img.scaled(o.width > 0 ? o.width : img.width(), o.height);
    const QString name = QString::fromStdString(fileName);
    // GIF has its own writer and returns here, before the colour depth is applied.
    if (name.endsWith(".gif", Qt::CaseInsensitive)) {
        GifImage gif;
        gif.addFrame(img);
        gif.save(fileName);
        return;
    }
    if (o.colorDepth == 8)
        img = img.convertToFormat(QImage::Format_Indexed8);
    // QImage picks the format from the file name's extension and returns false on failure, which
    // becomes an exception here.
    if (!img.save(name))
        throw std::runtime_error(fmt::format("Não foi possível exportar a imagem {}.", fileName));
}

} // namespace corvane
