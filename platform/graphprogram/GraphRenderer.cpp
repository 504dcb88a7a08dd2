/*
 * Draws the page of a document with a QPainter, and from that makes images and PNG files. paint
 * fits the page into the target and sets up the PageTransform with which the later steps turn
 * centimetres and points into pixels; it then draws each visible graph followed by its legends.
 * For a line graph, ticksOf settles range, ticks and labels, makeAxis hands them to Qt Charts, and
 * titles and axes placed inside the graph are painted over the finished chart from the same ticks.
 * Wind graphs go to paintWindRose.
 */
#include "GraphRenderer.h"

#include "GraphDocument.h"
#include "GraphProgram.h"
#include "GraphSymbols.h"
#include "GraphText.h"

#include "DateTimeDays.h"

#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QSplineSeries>

#include <QDateTime>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>

namespace corvane {

QRectF PageTransform::rectPx(const QRectF& cm) const
{
    // Page y runs upwards and cm.y() is the lower edge, while the pixel rectangle starts at its
    // top: y 2 and height 5 put the top at 7 cm.
    QPointF topLeft = toPx(cm.x(), cm.y() + cm.height());
    return QRectF(topLeft, QSizeF(cm.width() * scale, cm.height() * scale));
}

QString graphDateTimeText(double dayNumber, int format)
{
    const QDateTime dt = dateTimeFromDays(dayNumber);
    switch (format) {
    case 0:
        return dt.toString("dd/MM/yyyy");
    case 1:
        return dt.toString("dd/MM/yy");
    case 2:
        return dt.toString("dd/MM");
    case 3:
        return dt.toString("MM/yyyy");
    case 10:
        return dt.toString("hh:mm:ss");
    case 11:
        return dt.toString("hh:mm");
    case 25:
        return dt.toString("dd/MM/yyyy hh:mm");
    // A format number without a case of its own gets date and time, as 25 does.
    default:
        return dt.toString("dd/MM/yyyy hh:mm");
    }
}

QString graphNumberText(double value, int numericFormat, int digits)
{
    // Rounding residue at a zero tick, such as -1e-17, would otherwise show as "-0.0" or in
    // exponent form.
    if (std::fabs(value) < 1e-12)
        value = 0.0;
    digits = std::clamp(digits, 0, 15);
    switch (numericFormat) {
    case 0:
        // Here digits counts significant digits, so at least one is needed: 12345 with 3 gives
        // "1.23e+04". In the other formats it counts decimals and may be 0.
        return QString::number(value, 'g', std::max(1, digits));
    case 2:
        return QString::number(value, 'e', digits);
    default:
        return QString::number(value, 'f', digits);
    }
}

namespace {

// Tick step of a date axis, in days: whole hours, days or weeks.
double dateStep(double spanDays)
{
    static const double steps[] = {1.0 / 24, 2.0 / 24, 3.0 / 24, 6.0 / 24, 12.0 / 24, 1,   2,  5,
                                   7,        14,       30,       60,       91,        182, 365};
    // Takes the smallest step that divides the span into at most ten parts: 30 days are 15 steps
    // of 2 but 6 of 5, so 5.
    for (double s : steps)
        if (spanDays / s <= 10)
            return s;
    // Past 3650 days the step is a whole multiple of 365: 8000 days give 2.19, rounded up to 3, so
    // 1095 days.
    return std::ceil(spanDays / 10 / 365) * 365;
}

// Decimals that show every multiple of the step exactly (0.25 needs two).
int decimalsOf(double step)
{
    for (int d = 0; d < 7; ++d) {
        // The comparison allows a small relative error, since most decimal steps have no exact
        // binary form. Seven decimals is the ceiling for steps that never come out whole.
        double scaled = step * std::pow(10.0, d);
        if (std::fabs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
            return d;
    }
    return 7;
}

// The range and ticks an axis is drawn with. values and labels run in parallel, one label for each
// value.
struct AxisTicks {
    double min = 0, max = 1;
    std::vector<double> values;
    QStringList labels;
};

// Leaves max above min and both a finite distance apart, which the callers rely on when they
// divide by the range.
AxisTicks ticksOf(const GraphAxis& axis)
{
    AxisTicks t;
    t.min = axis.effectiveMin();
    t.max = axis.effectiveMax();
    // Written as a negation so that a NaN limit, which fails every comparison, is caught as well.
    // Equal limits of 5 give the range 5 to 6.
    if (!(t.max > t.min))
        t.max = t.min + 1;
    // A range that no step of a double walks (limits of 1e308, or beyond any
    // double apart) shows as the unit range.
    if (!(t.max > t.min) || !std::isfinite(t.max - t.min)) {
        t.min = 0;
        t.max = 1;
    }
    bool dates = axis.usesDateTime();
    // A date axis picks its own step unless a spacing was put on it.
    double step = dates && !axis.isSet("tickmarks.majorspacing") ? dateStep(t.max - t.min) : axis.majorSpacing();
    // A step that is zero, negative or not finite, or that cuts the range into more than 200
    // parts, gives way to a fifth of the range: 0 to 1000 by 1 becomes steps of 200.
    if (!(step > 0) || !std::isfinite(step) || (t.max - t.min) / step > 200)
        step = (t.max - t.min) / 5;
    // Without a put value, the first multiple of the step inside the range: from 0.3 by 0.5 that
    // is 0.5. The 1e-9 keeps a minimum that is itself a multiple, where rounding gives
    // 3.0000000000000004 and ceil would skip to 4.
    double first = axis.isSet("tickmarks.firsttickvalue") ? axis.number("tickmarks.firsttickvalue")
                                                          : std::ceil(t.min / step - 1e-9) * step;
    // The divisor changes the label texts, not the tick positions. The decimals follow the divided
    // step: a step of 500 with divisor 1000 is 0.5, so 1500 reads "1.5".
    double divisor = axis.number("ticklabels.labeldivisor", 1.0);
    if (divisor == 0)
        divisor = 1;
    int format = axis.integer("ticklabels.majorformat.numericformat", 1);
    int digits = axis.isSet("ticklabels.majorformat.numdigits") ? axis.integer("ticklabels.majorformat.numdigits")
                                                                : decimalsOf(step / divisor);
    int dateFormat = axis.integer("ticklabels.majorformat.datetimeformat", 25);
    // The ticks are counted before any is made (a first tick far below the
    // range, or a step its values cannot add, would never end) and held to
    // kMaxTicks; each is first + k step.
    constexpr int kMaxTicks = 1000;
    // The small addition saves a last tick that rounding puts just past the maximum. From 0 to 10
    // by 2.5 the quotient is 4.000001, so 5 ticks.
    const double count = std::floor((t.max + step * 1e-6 - first) / step) + 1;
    // A first tick beyond the maximum leaves none, and a NaN count fails the test and gives none
    // either. The cap is applied while the count is still a double, as a huge one would not fit an
    // int.
    const int ticks = count >= 0 ? static_cast<int>(std::min<double>(count, kMaxTicks)) : 0;
    QHash<QString, int> seen;
    for (int k = 0; k < ticks; ++k) {
        const double v = first + k * step;
        QString label = dates ? graphDateTimeText(v, dateFormat) : graphNumberText(v / divisor, format, digits);
        // Category labels must differ.
        const int same = seen[label]++;
        // QCategoryAxis ignores a label it already has, and the tick would be lost. The second
        // "12:00" gets one zero-width space and the third two, which cannot be seen.
        if (same > 0)
            label += QString(same, QChar(0x200B));
        t.values.push_back(v);
        t.labels << label;
    }
    return t;
}

QFont fontPx(double px)
{
    QFont f("DejaVu Sans");
    // Qt takes only pixel sizes above zero, so a very small page still gets 1.
    f.setPixelSize(std::max(1, int(std::lround(px))));
    return f;
}

// The caller has to add the axis to a chart, which then owns it.
QCategoryAxis* makeAxis(const GraphAxis& axis, const AxisTicks& ticks, const PageTransform& t)
{
    auto* a = new QCategoryAxis;
    a->setRange(ticks.min, ticks.max);
    a->setStartValue(ticks.min);
    for (int i = 0; i < int(ticks.values.size()); ++i)
        a->append(ticks.labels[i], ticks.values[size_t(i)]);
    // Each tick is the end value of a category; this puts its label at the tick and not in the
    // middle of the category.
    a->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    a->setLabelsFont(fontPx(t.pointsPx(axis.number("ticklabels.majorfont.size", 10))));
    a->setLabelsVisible(axis.flag("ticklabels.majoron", true));
    int angle = axis.integer("ticklabels.majorangle", 0);
    // Qt turns clockwise for positive angles, so the sign is flipped: 90 reads from bottom to top.
    if (angle != 0)
        a->setLabelsAngle(-angle);
    a->setGridLineVisible(axis.flag("grid.atmajorticks", false));
    a->setGridLinePen(QPen(colourFromBgr(axis.integer("grid.majorline.forecolor", 0xC0C0C0)), 1));
    a->setLinePen(QPen(Qt::black, std::max(1.0, t.px(0.03))));
    // An axis placed at a value of the other axis is drawn over the chart.
    a->setLineVisible(axis.integer("position.mode", 0) != 3);
    return a;
}

// Extent in pixels of an axis's tick labels away from the axis line.
double labelExtent(QCategoryAxis* a, bool horizontal)
{
    QFontMetricsF fm(a->labelsFont());
    double widest = 0;
    for (const QString& l : a->categoriesLabels())
        widest = std::max(widest, fm.horizontalAdvance(l));
    // Any angle other than 0 reserves the full width of the widest label below a horizontal axis,
    // as if it stood upright.
    bool rotated = a->labelsAngle() != 0;
    if (horizontal)
        return (rotated ? widest : fm.height()) + fm.height() * 0.5;
    return widest + fm.height() * 0.5;
}

} // namespace

// Gives the labels as they read, without the zero-width spaces, so the same text may occur more
// than once.
QStringList graphTickLabels(const GraphAxis& axis)
{
    QStringList out;
    for (const QString& l : ticksOf(axis).labels)
        out << QString(l).remove(QChar(0x200B));
    return out;
}

void GraphRenderer::paintLineGraph(const GraphGraph& graph, QPainter& p, const PageTransform& t)
{
    QRectF axesPx = t.rectPx(graph.axesRectCm());
    const GraphAxis& xAxis = graph.axis(1);
    const GraphAxis& yAxis = graph.axis(2);
    AxisTicks xt = ticksOf(xAxis), yt = ticksOf(yAxis);

    // The chart fills the page so that its plot area is the graph's axes.
    QGraphicsScene scene;
    auto* chart = new QChart;
    // From here the scene owns the chart, and the chart owns the axes and series added to it; all
    // of them go when the function returns.
    scene.addItem(chart);
    chart->legend()->hide();
    chart->setBackgroundVisible(false);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setAnimationOptions(QChart::NoAnimation);
    // Spans the whole device and not just the page, so that scene coordinates equal the painter's
    // pixel coordinates.
    QRectF sceneRect(0, 0, p.device()->width(), p.device()->height());
    chart->setGeometry(sceneRect);
    QCategoryAxis* ax = makeAxis(xAxis, xt, t);
    QCategoryAxis* ay = makeAxis(yAxis, yt, t);
    chart->addAxis(ax, Qt::AlignBottom);
    chart->addAxis(ay, Qt::AlignLeft);

    for (const auto& plot : graph.plots()) {
        std::vector<QPointF> pts = plot->points();
        QColor colour = colourFromBgr(plot->integer("line.forecolor"));
        QXYSeries* line = plot->flag("smoothline") ? static_cast<QXYSeries*>(new QSplineSeries)
                                                   : static_cast<QXYSeries*>(new QLineSeries);
        QPen pen(colour, std::max(1.0, t.px(plot->number("line.width", 0.02))));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        line->setPen(pen);
        QList<QPointF> list(pts.begin(), pts.end());
        line->append(list);
        // A series must be in the chart before it can be attached to the chart's axes, and only
        // when attached does it follow their ranges.
        chart->addSeries(line);
        line->attachAxis(ax);
        line->attachAxis(ay);
        // Symbols every symbolFreq-th point; a frequency of 0 draws the line alone.
        int freq = plot->integer("symbolfreq", 1);
        // Symbols need a put symbol.index. The fill and edge colours fall back to the line's
        // colour.
        if (plot->isSet("symbol.index") && freq > 0) {
            double size = std::max(2.0, t.px(plot->number("symbol.size", 0.16)));
            QColor fill = colourFromBgr(plot->integer("symbol.fillcolor", plot->integer("line.forecolor")));
            QColor edge = colourFromBgr(plot->integer("symbol.linecolor", plot->integer("line.forecolor")));
            auto* marks = new QScatterSeries;
            QImage marker = graphSymbolImage(plot->integer("symbol.index"), size, fill, edge);
            marks->setLightMarker(marker);
            marks->setMarkerSize(marker.width());
            // With a frequency of 3, ten points get symbols at indexes 0, 3, 6 and 9.
            for (size_t i = 0; i < pts.size(); i += size_t(freq))
                marks->append(pts[i]);
            chart->addSeries(marks);
            marks->attachAxis(ax);
            marks->attachAxis(ay);
        }
    }
    chart->setPlotArea(axesPx);
    scene.setSceneRect(sceneRect);
    // No event loop runs before the render, so the layout is carried out by hand; the chart could
    // otherwise be drawn before the plot area takes effect.
    chart->layout()->activate();
    // Source and target are the same rectangle, so nothing is scaled and the plot area lands
    // exactly on axesPx, where the painting below expects it.
    scene.render(&p, sceneRect, sceneRect);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    // Axes placed at a value of the other axis (crossing at zero).
    auto mapX = [&](double v) { return axesPx.left() + (v - xt.min) / (xt.max - xt.min) * axesPx.width(); };
    // Pixels grow downwards, so values count up from the bottom edge: in a range of 0 to 10, 2.5
    // lies a quarter of the height above it.
    auto mapY = [&](double v) { return axesPx.bottom() - (v - yt.min) / (yt.max - yt.min) * axesPx.height(); };
    double tick = t.px(0.2);
    if (xAxis.integer("position.mode", 0) == 3) {
        // The position is a value of the y axis. One outside its range puts the line on the
        // nearest edge: 0 in a range of 5 to 20 gives the bottom.
        double y = std::clamp(mapY(xAxis.number("position.value")), axesPx.top(), axesPx.bottom());
        p.setPen(QPen(Qt::black, std::max(1.0, t.px(0.03))));
        p.drawLine(QPointF(axesPx.left(), y), QPointF(axesPx.right(), y));
        for (double v : xt.values)
            p.drawLine(QPointF(mapX(v), y - tick / 2), QPointF(mapX(v), y + tick / 2));
    }
    if (yAxis.integer("position.mode", 0) == 3) {
        double x = std::clamp(mapX(yAxis.number("position.value")), axesPx.left(), axesPx.right());
        p.setPen(QPen(Qt::black, std::max(1.0, t.px(0.03))));
        p.drawLine(QPointF(x, axesPx.top()), QPointF(x, axesPx.bottom()));
        for (double v : yt.values)
            p.drawLine(QPointF(x - tick / 2, mapY(v)), QPointF(x + tick / 2, mapY(v)));
    }

    // Axis titles: outside the tick labels, or beside an axis placed inside
    // the graph; their offsets (cm, y up) move them from there.
    p.setPen(Qt::black);
    QString xTitle = xAxis.text("title.text");
    if (!xTitle.trimmed().isEmpty()) {
        QFont f = fontPx(t.pointsPx(xAxis.number("title.font.size", 12)));
        double h = QFontMetricsF(f).height();
        // The two bases differ, but the limit applied further down wins: the y offset can move the
        // title further from the graph, never closer than just outside the tick labels.
        double base = xAxis.integer("position.mode", 0) == 3
                          ? std::clamp(mapY(xAxis.number("position.value")), axesPx.top(), axesPx.bottom()) + h * 0.7
                          : axesPx.bottom() + labelExtent(ax, true) + h * 0.7;
        QPointF c(axesPx.center().x() + t.px(xAxis.number("title.xoffset")),
                  base - t.px(xAxis.number("title.yoffset")));
        // Never over the curves: at least outside the tick labels.
        c.setY(std::max(c.y(), axesPx.bottom() + labelExtent(ax, true) + h * 0.7));
        drawGraphText(p, xTitle, f, c);
    }
    QString yTitle = yAxis.text("title.text");
    if (!yTitle.trimmed().isEmpty()) {
        QFont f = fontPx(t.pointsPx(yAxis.number("title.font.size", 12)));
        double h = QFontMetricsF(f).height();
        double base = yAxis.integer("position.mode", 0) == 3
                          ? std::clamp(mapX(yAxis.number("position.value")), axesPx.left(), axesPx.right()) - h * 0.7
                          : axesPx.left() - labelExtent(ay, false) - h * 0.7;
        QPointF c(base + t.px(yAxis.number("title.xoffset")),
                  axesPx.center().y() - t.px(yAxis.number("title.yoffset")));
        // The same limit to the left: the x offset can only push the title outwards, while the y
        // offset moves it freely along the axis.
        c.setX(std::min(c.x(), axesPx.left() - labelExtent(ay, false) - h * 0.7));
        drawGraphText(p, yTitle, f, c, 90);
    }
    QString title = graph.text("title.text");
    if (!title.trimmed().isEmpty()) {
        QFont f = fontPx(t.pointsPx(graph.number("title.font.size", 14)));
        // The pair \r\n comes first in the pattern, so that it counts as one line break and not as
        // two.
        QStringList lines = title.split(QRegularExpression("\r\n|\r|\n"));
        double h = QFontMetricsF(f).height();
        // Starts high enough for the last line to end up at the same distance above the axes
        // whatever the number of lines. With two lines of 20 pixels the first is placed 30 above
        // the gap and the second 10.
        double y = axesPx.top() - h * (lines.size() - 0.5) - t.px(0.2);
        for (const QString& l : lines) {
            drawGraphText(p, l, f, QPointF(axesPx.center().x(), y));
            y += h;
        }
    }
    p.restore();
}

void GraphRenderer::paintLegend(const GraphLegend& legend, QPainter& p, const PageTransform& t)
{
    if (!legend.flag("visible", true))
        return;
    auto entries = legend.entries();
    // The frame is taken as frameCm gives it and is not stretched to fit, so changes to the
    // margins or row heights below have to agree with it.
    QRectF frame = t.rectPx(legend.frameCm());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::white);
    // An invisible frame loses only its outline; the white box is still painted and covers what
    // lies beneath the legend.
    p.setPen(legend.frameVisible() ? QPen(Qt::black, std::max(1.0, t.px(0.02))) : QPen(Qt::NoPen));
    p.drawRect(frame);
    const double margem = legend.marginCm();
    double y = frame.top() + t.px(margem);
    QString title = legend.titleText();
    if (!title.trimmed().isEmpty()) {
        QFont f = fontPx(t.pointsPx(12));
        // One line of 12 points at 1.6 spacing in centimetres, about 0.68; the entries start below
        // it.
        double h = t.px(1.6 * 12 * 2.54 / 72);
        p.setPen(Qt::black);
        drawGraphText(p, title, f, QPointF(frame.center().x(), y + h / 2));
        y += h;
    }
    int columns = std::max(1, legend.integer("columncount", 1));
    // Rounded up, and the entries fill one column before the next: 5 entries in 2 columns make 3
    // rows, so the fourth entry heads the second column.
    int rows = (int(entries.size()) + columns - 1) / columns;
    double colW = (frame.width() - t.px(2 * margem)) / columns;
    for (int i = 0; i < int(entries.size()); ++i) {
        const auto& e = entries[size_t(i)];
        // Without entries rows would be 0; the max keeps the divisor at 1 or more.
        int col = i / std::max(1, rows), row = i % std::max(1, rows);
        double fontPt = legend.fontSizeOf(i + 1);
        double rowH = t.pointsPx(fontPt * 1.5);
        double x0 = frame.left() + t.px(margem) + col * colW;
        double cy = y + row * rowH + rowH / 2;
        QColor c = colourFromBgr(e.colour);
        if (e.filled) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(c);
            p.drawRect(QRectF(x0, cy - rowH * 0.3, t.px(0.9), rowH * 0.6));
        } else {
            p.setPen(QPen(c, std::max(1.0, t.px(0.04))));
            p.drawLine(QPointF(x0, cy), QPointF(x0 + t.px(0.9), cy));
            // A negative symbol means a plain line. The symbol sits at 0.45 cm, the middle of the
            // 0.9 cm sample, and the name starts at 1.2 cm.
            if (e.symbol >= 0)
                drawGraphSymbol(p, e.symbol, QPointF(x0 + t.px(0.45), cy), std::max(2.0, t.px(e.symbolSize)), c, c);
        }
        QFont f = fontPx(t.pointsPx(fontPt));
        p.setFont(f);
        p.setPen(Qt::black);
        QFontMetricsF fm(f);
        // drawText wants the baseline. With an ascent of 12 and a descent of 4 it lies 4 below the
        // row's centre, and the text reaches 8 to either side.
        p.drawText(QPointF(x0 + t.px(1.2), cy + fm.ascent() / 2 - fm.descent() / 2), plainGraphText(e.name));
    }
    p.restore();
}

void GraphRenderer::paint(const GraphDocument& doc, QPainter& p, const QRectF& target)
{
    QSizeF page = doc.pageSizeCm();
    // The smaller ratio lets the whole page fit, and the rest is shared equally between both
    // sides. A page of 21 by 29.7 cm in 1000 by 1000 pixels gets a scale of 33.67, is 707 wide and
    // starts about 146 from the left.
    double s = std::min(target.width() / page.width(), target.height() / page.height());
    PageTransform t;
    t.scale = s;
    t.pageHeight = page.height();
    t.origin = QPointF(target.left() + (target.width() - page.width() * s) / 2,
                       target.top() + (target.height() - page.height() * s) / 2);
    p.save();
    p.fillRect(QRectF(t.origin, page * s), Qt::white);
    for (const auto& g : doc.graphs()) {
        // A hidden graph takes its legends with it, whatever their own visible says.
        if (!g->flag("visible", true))
            continue;
        if (g->type() == GraphGraph::Type::Wind)
            paintWindRose(*g, p, t);
        else
            paintLineGraph(*g, p, t);
        for (const auto& l : g->legends())
            paintLegend(*l, p, t);
    }
    p.restore();
}

QImage GraphRenderer::image(const GraphDocument& doc, int widthPx)
{
    QSizeF page = doc.pageSizeCm();
    // The height follows the page's proportions: 1600 pixels for a page of 21 by 29.7 cm give
    // 2263.
    int heightPx = int(std::lround(widthPx * page.height() / page.width()));
    QImage img(widthPx, heightPx, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    paint(doc, p, QRectF(0, 0, widthPx, heightPx));
    // Ends the painting before the image is handed out, so that no painter is still active on it.
    p.end();
    return img;
}

QImage GraphDocument::render(int widthPx) const
{
    return GraphRenderer::image(*this, widthPx);
}

void GraphDocument::exportImage(const QString& file, int widthPx) const
{
    // Logged before rendering, so an export that fails is in the log too.
    application()->record({GraphCall::Method, path(), "Export", {file, widthPx}});
    // The format is fixed, so the file holds PNG data whatever its name ends in.
    if (!render(widthPx).save(file, "PNG"))
        throw GraphError(QString("Não foi possível gravar a imagem %1.").arg(file));
}

} // namespace corvane
