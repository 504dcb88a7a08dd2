/*
 * Turns a query result into a chart in two stages. MontaGrafico reads the dataset once and stores
 * series, titles and axis choices in a QueryChartDoc; drawQueryChart then paints from that
 * document alone, so repainting needs no open query. The chart kind number steers both stages, and
 * its branches must agree on which vectors of a series are filled. The widget and the image
 * renderer share the same drawing routine.
 */
#include "QueryChart.h"

#include "DatabaseError.h"
#include "SqlDataset.h"
#include "TField.h"
#include "TMetaConsulta.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

bool isDateField(const TField& f)
{
    return f.DataType() == ftDate || f.DataType() == ftTime || f.DataType() == ftDateTime;
}

// A value of the column at a row as a number; dates as days from 1899-12-30.
double numberAt(corvane::SqlDataset& ds, int row, int col)
{
    const TField& f = ds.Fields(col);
    const QVariant v = ds.valueAt(row, col);
    // A null becomes 0 instead of being skipped, so every column keeps one value per row and the
    // vectors stay aligned.
    if (v.isNull())
        return 0.0;
    if (isDateField(f) || v.typeId() == QMetaType::QDateTime) {
        QDateTime t = v.toDateTime();
        // Dates may arrive as text, so the full date and time form is tried first and the plain
        // date, taken as midnight, second. If neither parses, the value falls through to the
        // number conversion below.
        if (!t.isValid())
            t = QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!t.isValid())
            t = QDateTime(QDate::fromString(v.toString(), QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
        if (t.isValid()) {
            const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
            // Milliseconds are divided by those of one day: 1900-01-01 12:00 is two and a half
            // days after the epoch, so 2.5.
            return epoch.msecsTo(QDateTime(t.date(), t.time())) / 86400000.0;
        }
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        throw corvane::ComponentError(
            QCoreApplication::translate("Corvane",
                                        "O valor '%1' da coluna %2 (linha %3) não é um número nem uma "
                                        "data: o gráfico não pode ser desenhado.")
                .arg(v.toString(), f.DisplayLabel())
                .arg(row + 1));
    return d;
}

// The kind's columns the result must have, c0 first.
void needColumns(corvane::SqlDataset& ds, int kind, int n)
{
    const int tem = ds.FieldCount();
    // Columns are counted from 1 in the message: with 2 columns where 4 are needed, it names
    // column 3 as missing.
    if (tem < n)
        throw corvane::ComponentError(
            QCoreApplication::translate("Corvane",
                                        "O gráfico \"%1\" precisa de %2 colunas na consulta, que tem "
                                        "%3: falta a coluna %4.")
                .arg(menuCaptionOfKind(kind))
                .arg(n)
                .arg(tem)
                .arg(tem + 1));
}

// The palette the series take in turn.
QColor paletteColor(int i)
{
    static const QColor colors[] = {QColor(0x4A, 0x7E, 0xBB), QColor(0xE0, 0x6C, 0x2B), QColor(0x3C, 0xA0, 0x4D),
                                    QColor(0xC4, 0x3A, 0x3A), QColor(0x8E, 0x5E, 0xB5), QColor(0x8C, 0x56, 0x4B),
                                    QColor(0xD8, 0x6E, 0xC2), QColor(0x7F, 0x7F, 0x7F), QColor(0xBC, 0xBD, 0x22),
                                    QColor(0x17, 0xBE, 0xCF)};
    // The index wraps after the ten colours, so series 10 gets the colour of series 0.
    return colors[static_cast<size_t>(i) % (sizeof(colors) / sizeof(colors[0]))];
}

// One label per row, in row order, so label i belongs to value i of the series.
QStringList labelsOf(corvane::SqlDataset& ds, int col)
{
    QStringList out;
    for (int r = 0; r < ds.RecordCount(); ++r)
        out.append(ds.valueAt(r, col).toString().trimmed());
    return out;
}

// One number per row at the same index. A value that is neither number nor date raises from
// numberAt and stops the whole chart.
std::vector<double> valuesOf(corvane::SqlDataset& ds, int col)
{
    std::vector<double> out(static_cast<size_t>(ds.RecordCount()));
    for (int r = 0; r < ds.RecordCount(); ++r)
        out[static_cast<size_t>(r)] = numberAt(ds, r, col);
    return out;
}

// The kinds whose first column holds labels and whose every further column is a series of its own.
// The drawing repeats this test as `categories`, so both must change together.
bool isCategoryKind(int kind)
{
    return (kind >= 1 && kind <= 4) || kind == 7;
}

} // namespace

// Label kinds get one series per value column; the others get a single series whose vectors are
// filled by role. Titles typed by the user are applied after the column captions so that they
// replace them, and the left range is computed last, from the finished series.
QueryChartDoc MontaGrafico(const QueryChartInput& in, corvane::SqlDataset& ds)
{
    QueryChartDoc doc;
    doc.kind = in.kind;
    doc.legendSide = ChartSide::Bottom;
    const int n = ds.FieldCount();
    auto label = [&ds](int c) { return ds.Fields(c).DisplayLabel(); };
    auto dateCol = [&ds](int c) { return isDateField(ds.Fields(c)); };

    if (isCategoryKind(in.kind)) {
        needColumns(ds, in.kind, 2);
        const QStringList cats = labelsOf(ds, 0);
        // Starts at 1 because column 0 holds the labels: a result of 4 columns gives three series,
        // coloured from palette entry 0.
        for (int c = 1; c < n; ++c) {
            QuerySeries s;
            s.title = label(c);
            s.color = paletteColor(c - 1);
            s.marksVisible = in.marks;
            s.dateValues = dateCol(c);
            s.y = valuesOf(ds, c);
            s.labels = cats;
            doc.series.push_back(std::move(s));
        }
        // With a single value column its caption goes on the value axis instead; with several, the
        // legend tells them apart and that axis title stays empty.
        doc.legendVisible = n > 2;
        // Kind 3 lies on its side: labels run up the left and values along the bottom, so the two
        // captions trade places.
        if (in.kind == 3) {
            doc.categoryAxis = ChartSide::Left;
            doc.leftTitle = label(0);
            doc.bottomTitle = n == 2 ? label(1) : QString();
        } else {
            doc.bottomTitle = label(0);
            doc.leftTitle = n == 2 ? label(1) : QString();
        }
        // In the 3D view the bars of a row overlap with a small shift instead of standing side by
        // side.
        doc.sideBySide = !in.view3D;
    } else {
        QuerySeries s;
        s.color = paletteColor(0);
        s.marksVisible = in.marks;
        switch (in.kind) {
        case 5: // points: x from c0, y from c1
            needColumns(ds, in.kind, 2);
            s.x = valuesOf(ds, 0);
            s.y = valuesOf(ds, 1);
            s.dateValues = dateCol(1);
            doc.bottomDates = dateCol(0);
            doc.bottomTitle = label(0);
            doc.leftTitle = label(1);
            break;
        case 6: // pie: labels from c0, values from c1
            needColumns(ds, in.kind, 2);
            s.labels = labelsOf(ds, 0);
            s.y = valuesOf(ds, 1);
            // One colour per row, matching labels and values by index; both the slices and the
            // legend read this list.
            for (int r = 0; r < ds.RecordCount(); ++r)
                s.sliceColors.push_back(paletteColor(r));
            doc.legendVisible = true;
            doc.legendSide = ChartSide::Right;
            break;
        case 8: // Gantt: labels c0, start c1, end c2, next task c3
            needColumns(ds, in.kind, 3);
            s.labels = labelsOf(ds, 0);
            s.x = valuesOf(ds, 1);
            s.x2 = valuesOf(ds, 2);
            doc.bottomDates = dateCol(1);
            // The fourth column is optional, so three columns are enough for this kind.
            if (n > 3) {
                const std::vector<double> next = valuesOf(ds, 3);
                for (double v : next)
                    s.next.push_back(static_cast<int>(v));
            }
            doc.leftTitle = label(0);
            doc.categoryAxis = ChartSide::Left;
            break;
        case 9: // bubbles: x c0, y c1, radius c2
            needColumns(ds, in.kind, 3);
            s.x = valuesOf(ds, 0);
            s.y = valuesOf(ds, 1);
            s.radius = valuesOf(ds, 2);
            doc.bottomDates = dateCol(0);
            doc.bottomTitle = label(0);
            doc.leftTitle = label(1);
            break;
        case 10: // arrows: start (c0, c1), end (c2, c3)
            needColumns(ds, in.kind, 4);
            s.x = valuesOf(ds, 0);
            s.y = valuesOf(ds, 1);
            s.x2 = valuesOf(ds, 2);
            s.y2 = valuesOf(ds, 3);
            doc.bottomDates = dateCol(0);
            break;
        // Reached by any number not handled above, such as 0 or 11; the chart is refused rather
        // than drawn empty.
        default:
            throw corvane::ComponentError(QStringLiteral("Tipo de gráfico desconhecido: %1").arg(in.kind));
        }
        doc.series.push_back(std::move(s));
    }
    if (isCategoryKind(in.kind) && !doc.series.empty())
        doc.bottomDates = false;

    // The query's own axis titles win (their places swap for horizontal bars).
    const QString tx = in.tituloEixoX.trimmed(), ty = in.tituloEixoY.trimmed();
    if (in.kind == 3) {
        if (!tx.isEmpty())
            doc.leftTitle = tx;
        if (!ty.isEmpty())
            doc.bottomTitle = ty;
    } else {
        if (!tx.isEmpty())
            doc.bottomTitle = tx;
        if (!ty.isEmpty())
            doc.leftTitle = ty;
    }
    doc.view3D = in.view3D;
    // Only the "Log / Lin" kind draws a logarithmic left axis; every other
    // drawing is linear, whatever was drawn before.
    doc.leftLogarithmic = in.kind == 7;
    doc.title.append(in.title);
    // The parameter lines are joined without a separator into one title line.
    if (in.onScreen && !in.paramLines.isEmpty())
        doc.title.append(in.paramLines.join(QString()));

    // The value range of the left axis and its step of a tenth.
    std::vector<double> left;
    for (const QuerySeries& s : doc.series) {
        // These kinds have no values on the left axis, so they add nothing and the left range
        // keeps its zeros when nothing is collected.
        if (doc.kind == 3 || doc.kind == 8 || doc.kind == 6)
            continue;
        left.insert(left.end(), s.y.begin(), s.y.end());
        left.insert(left.end(), s.y2.begin(), s.y2.end());
    }
    if (!left.empty()) {
        doc.leftMin = *std::min_element(left.begin(), left.end());
        doc.leftMax = *std::max_element(left.begin(), left.end());
        // Rounded down to a whole number: values from 0 to 95 give a step of 9.
        doc.leftStep = std::floor((doc.leftMax - doc.leftMin) / 10.0);
    }
    return doc;
}

namespace {

// An axis range that starts at 0 to 1 and only widens: fitting 3 and 8 gives 0 to 8, and fitting
// -5 and 15 gives -5 to 15.
struct Range {
    double lo = 0, hi = 1;
    void fit(const std::vector<double>& v)
    {
        // An empty vector has no minimum to dereference, so it leaves the range as it is.
        if (v.empty())
            return;
        lo = std::min(lo, *std::min_element(v.begin(), v.end()));
        hi = std::max(hi, *std::max_element(v.begin(), v.end()));
    }
    void pad()
    {
        // Keeps the width above zero, since the coordinate conversions divide by it.
        if (hi <= lo)
            hi = lo + 1;
    }
};

QString axisText(double v, bool dates)
{
    // The reverse of numberAt for dates: 2.5 gives 01/01/1900, the half day being dropped by the
    // format.
    if (dates)
        return QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(qint64(v * 86400000.0)).toString("dd/MM/yyyy");
    return QString::number(v, 'g', 6);
}

void drawLegend(QPainter& p, const QRect& box, const QueryChartDoc& doc)
{
    QStringList names;
    std::vector<QColor> colors;
    // A pie has one series, so its entries are the rows with their slice colours; other kinds list
    // one entry per series. Names and colours must have equal length, as the loop indexes both.
    if (doc.kind == 6 && !doc.series.empty()) {
        names = doc.series[0].labels;
        colors = doc.series[0].sliceColors;
    } else {
        for (const QuerySeries& s : doc.series) {
            names.append(s.title);
            colors.push_back(s.color);
        }
    }
    p.fillRect(box, QColor(0xC0, 0xC0, 0xC0));
    const int lh = p.fontMetrics().height();
    int x = box.left() + 4, y = box.top() + 2;
    for (int i = 0; i < names.size(); ++i) {
        p.fillRect(QRect(x, y + lh / 4, lh / 2, lh / 2), colors[static_cast<size_t>(i)]);
        p.setPen(Qt::black);
        p.drawText(QPoint(x + lh, y + p.fontMetrics().ascent()), names[i]);
        // A legend on the right stacks its entries downwards; one at the bottom sets them in a
        // row, each advancing by the width of its text.
        if (doc.legendSide == ChartSide::Right)
            y += lh;
        else
            x += lh + p.fontMetrics().horizontalAdvance(names[i]) + 12;
    }
}

} // namespace

// Works inwards: titles and legend each cut their share off `r`, and what remains holds the pie or
// the plot. The painter state is saved at the start, so every early return must restore it.
void drawQueryChart(QPainter& p, const QRect& area, const QueryChartDoc& doc)
{
    p.save();
    p.fillRect(area, doc.background);
    p.setRenderHint(QPainter::Antialiasing);
    QRect r = area.adjusted(8, 4, -8, -8);

    QFont titleFont = p.font();
    titleFont.setBold(true);
    titleFont.setPixelSize(16);
    p.setFont(titleFont);
    p.setPen(QColor(0x80, 0, 0));
    for (const QString& line : doc.title) {
        const int h = p.fontMetrics().height();
        p.drawText(QRect(r.left(), r.top(), r.width(), h), Qt::AlignHCenter | Qt::AlignVCenter, line);
        // Each title line lowers the top edge, so the next one and the chart start beneath it.
        r.setTop(r.top() + h);
    }
    QFont plain = p.font();
    plain.setBold(false);
    plain.setPixelSize(11);
    p.setFont(plain);
    const int lh = p.fontMetrics().height();
    if (doc.legendVisible) {
        if (doc.legendSide == ChartSide::Right) {
            // The height allows one line per label of the first series, matching the stacked
            // entries. The chart then gives up 128 pixels: the 120 of the box and a gap of 8.
            const QRect box(r.right() - 120, r.top() + 10, 120,
                            lh * (doc.series.empty() ? 1 : int(doc.series[0].labels.size())) + 4);
            drawLegend(p, box, doc);
            r.setRight(r.right() - 128);
        } else {
            const QRect box(r.left(), r.bottom() - lh - 4, r.width(), lh + 4);
            drawLegend(p, box, doc);
            r.setBottom(r.bottom() - lh - 8);
        }
    }

    if (doc.kind == 6) {
        if (!doc.series.empty()) {
            const QuerySeries& s = doc.series[0];
            double total = 0;
            // Absolute values are summed, so a negative value takes a slice of its size.
            for (double v : s.y)
                total += std::fabs(v);
            const int d = std::min(r.width(), r.height()) - 10;
            const QRect pie(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
            // Qt measures pie angles in sixteenths of a degree from three o'clock, so this is
            // twelve o'clock; the negative span below runs clockwise.
            int start = 90 * 16;
            for (size_t i = 0; i < s.y.size() && total > 0; ++i) {
                // A full circle is 5760 units: values 1 and 3 give spans of 1440 and 4320. When
                // the values sum to zero the loop does not run, which avoids dividing by zero.
                const int span = int(std::lround(std::fabs(s.y[i]) / total * 360.0 * 16));
                p.setBrush(s.sliceColors[i]);
                p.setPen(Qt::black);
                p.drawPie(pie, start, -span);
                start -= span;
            }
        }
        p.restore();
        return;
    }

    // Axis titles and the plot rectangle.
    p.setPen(Qt::black);
    // The left margin holds the value or category labels and the turned title; the bottom one
    // holds a line of labels and the title under it.
    const int leftPad = 60, bottomPad = 2 * lh + 8;
    QRect plot(r.left() + leftPad, r.top() + 6, r.width() - leftPad - 6, r.height() - bottomPad - 6);
    if (plot.width() < 10 || plot.height() < 10) {
        p.restore();
        return;
    }
    p.drawText(QRect(plot.left(), plot.bottom() + lh + 4, plot.width(), lh), Qt::AlignHCenter, doc.bottomTitle);
    p.save();
    // The origin moves to the middle of the left edge before the turn, so the title reads upwards
    // and is centred on the plot. The inner save and restore keep the rotation from reaching later
    // drawing.
    p.translate(r.left() + lh / 2, plot.center().y());
    p.rotate(-90);
    p.drawText(QRect(-plot.height() / 2, -lh / 2, plot.height(), lh), Qt::AlignHCenter, doc.leftTitle);
    p.restore();
    // The 3D look is a second frame set 8 pixels right and up, drawn first so the front frame lies
    // over it.
    if (doc.view3D)
        p.drawRect(plot.translated(8, -8));
    p.drawRect(plot);

    const bool horizontal = doc.kind == 3 || doc.kind == 8;
    const bool categories = (doc.kind >= 1 && doc.kind <= 4) || doc.kind == 7;
    Range vr;
    Range xr;
    for (const QuerySeries& s : doc.series) {
        // A Gantt chart measures only along the bottom, and its range must cover both starts and
        // ends.
        if (doc.kind == 8) {
            xr.fit(s.x);
            xr.fit(s.x2);
        } else if (categories) {
            vr.fit(s.y);
        } else {
            xr.fit(s.x);
            xr.fit(s.x2);
            vr.fit(s.y);
            vr.fit(s.y2);
        }
    }
    if (categories || doc.kind == 8)
        vr.lo = std::min(vr.lo, 0.0);
    vr.pad();
    xr.pad();
    const bool log = doc.leftLogarithmic && vr.hi > 0;
    // A logarithm needs a positive lower end, so with a low end of zero the axis starts at a
    // thousandth of the top: a top of 1000 gives exponents 0 to 3. The tiny floor keeps log10
    // defined.
    const double logLo = log ? std::log10(std::max(vr.lo > 0 ? vr.lo : vr.hi / 1000.0, 1e-300)) : 0;
    const double logHi = log ? std::log10(vr.hi) : 1;
    // Pixel rows grow downwards, so heights are subtracted from the bottom. On a range of 0 to 10
    // and 200 pixels, 2.5 lies 50 above it; on a log axis from 1 to 1000, 10 lies a third of the
    // way up.
    auto vy = [&](double v) {
        if (log) {
            const double l = std::log10(std::max(v, 1e-300));
            return plot.bottom() - (l - logLo) / (logHi - logLo == 0 ? 1 : logHi - logLo) * plot.height();
        }
        return plot.bottom() - (v - vr.lo) / (vr.hi - vr.lo) * plot.height();
    };
    auto vx = [&](double v) { return plot.left() + (v - xr.lo) / (xr.hi - xr.lo) * plot.width(); };

    // The longer of y and x is taken because a Gantt series fills x but not y.
    const size_t count = doc.series.empty() ? 0 : std::max(doc.series[0].y.size(), doc.series[0].x.size());
    // Category labels along their axis.
    if ((categories || doc.kind == 8) && !doc.series.empty()) {
        const QStringList& cats = doc.series[0].labels;
        for (int i = 0; i < cats.size(); ++i) {
            if (horizontal) {
                // Each label sits in the middle of its slot: four labels on 200 pixels fall at 25,
                // 75, 125 and 175. Bars use the same formula, which keeps them level with their
                // labels.
                const double y = plot.top() + (i + 0.5) * plot.height() / std::max<qsizetype>(1, cats.size());
                p.drawText(QRect(r.left() + lh, int(y) - lh / 2, leftPad - lh - 2, lh), Qt::AlignRight, cats[i]);
            } else {
                const double x = plot.left() + (i + 0.5) * plot.width() / std::max<qsizetype>(1, cats.size());
                p.drawText(QRect(int(x) - 40, plot.bottom() + 2, 80, lh), Qt::AlignHCenter, cats[i]);
            }
        }
    }
    const int ns = int(doc.series.size());
    for (int si = 0; si < ns; ++si) {
        const QuerySeries& s = doc.series[static_cast<size_t>(si)];
        p.setPen(QPen(s.color, 2));
        p.setBrush(s.color);
        const size_t m = s.y.size();
        // The divisor is at least 1, so an empty series cannot divide by zero.
        auto slotX = [&](size_t i) { return plot.left() + (i + 0.5) * plot.width() / double(std::max<size_t>(1, m)); };
        switch (doc.kind) {
        // These three kinds share one path; kind 7 differs only through the logarithmic `vy`, and
        // kind 4 adds the fill.
        case 1:
        case 7:
        case 4: {
            QPainterPath path;
            for (size_t i = 0; i < m; ++i) {
                const QPointF pt(slotX(i), vy(s.y[i]));
                if (i == 0)
                    path.moveTo(pt);
                else
                    path.lineTo(pt);
            }
            if (doc.kind == 4 && m > 0) {
                QPainterPath area = path;
                // The outline is extended down to the base line and back under the first point
                // before filling. The partial opacity lets overlapping series show through.
                area.lineTo(slotX(m - 1), vy(std::max(vr.lo, 0.0)));
                area.lineTo(slotX(0), vy(std::max(vr.lo, 0.0)));
                area.closeSubpath();
                QColor fill = s.color;
                fill.setAlpha(120);
                p.fillPath(area, fill);
            }
            // Without this the series colour set as brush would fill the open line as if it were a
            // shape.
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            break;
        }
        case 2:
            for (size_t i = 0; i < m; ++i) {
                // Offsets are centred on the slot: three series with bars 6 wide sit at -6, 0 and
                // 6. Overlapping ones are shifted by 0, 3 and 6 instead.
                const double x = slotX(i) + (doc.sideBySide ? (si - (ns - 1) / 2.0) * doc.barWidth : si * 3.0);
                const double y0 = vy(std::max(vr.lo, 0.0)), y1 = vy(s.y[i]);
                // Taking the smaller edge and the absolute height keeps the rectangle valid for
                // negative values, which hang below the base line.
                p.drawRect(QRectF(x - doc.barWidth / 2.0, std::min(y0, y1), doc.barWidth, std::fabs(y1 - y0)));
            }
            break;
        case 3: {
            // Values run across here, so this kind scales them to the plot width with its own
            // range. It covers all series, so their bars share one scale.
            Range hr;
            for (const QuerySeries& t : doc.series)
                hr.fit(t.y);
            hr.lo = std::min(hr.lo, 0.0);
            hr.pad();
            for (size_t i = 0; i < m; ++i) {
                const double y = plot.top() + (i + 0.5) * plot.height() / double(std::max<size_t>(1, m)) +
                                 (doc.sideBySide ? (si - (ns - 1) / 2.0) * doc.barWidth : si * 3.0);
                // Bars start at zero, not at the plot edge: with a range of -5 to 15 that is a
                // quarter of the way across.
                const double x0 = plot.left() + (0 - hr.lo) / (hr.hi - hr.lo) * plot.width();
                const double x1 = plot.left() + (s.y[i] - hr.lo) / (hr.hi - hr.lo) * plot.width();
                p.drawRect(QRectF(std::min(x0, x1), y - doc.barWidth / 2.0, std::fabs(x1 - x0), doc.barWidth));
            }
            break;
        }
        case 5:
            for (size_t i = 0; i < s.x.size(); ++i)
                p.fillRect(QRectF(vx(s.x[i]), vy(s.y[i]), 1, 1), s.color);
            break;
        case 8:
            for (size_t i = 0; i < s.x.size(); ++i) {
                const double y = plot.top() + (i + 0.5) * plot.height() / double(std::max<size_t>(1, s.x.size()));
                // The bar is 8 pixels high, centred on its row, and runs from the start to the end
                // value.
                p.drawRect(QRectF(vx(s.x[i]), y - 4, vx(s.x2[i]) - vx(s.x[i]), 8));
            }
            break;
        case 9:
            for (size_t i = 0; i < s.x.size(); ++i) {
                // The radius is read in units of the bottom axis: 2 on a range of 50 drawn over
                // 500 pixels gives 20. The same pixel radius both ways keeps the bubble round.
                const double rad = std::fabs(s.radius[i]) / (xr.hi - xr.lo) * plot.width();
                p.drawEllipse(QPointF(vx(s.x[i]), vy(s.y[i])), rad, rad);
            }
            break;
        case 10:
            for (size_t i = 0; i < s.x.size(); ++i) {
                const QPointF a(vx(s.x[i]), vy(s.y[i])), b(vx(s.x2[i]), vy(s.y2[i]));
                p.drawLine(a, b);
                // The head is two strokes of 8 pixels running back from the tip, each 0.4 radians
                // off the shaft. The angle comes from pixel positions, so the head fits the drawn
                // line whatever the axis scales.
                const double ang = std::atan2(b.y() - a.y(), b.x() - a.x());
                p.drawLine(b, b - QPointF(8 * std::cos(ang - 0.4), 8 * std::sin(ang - 0.4)));
                p.drawLine(b, b - QPointF(8 * std::cos(ang + 0.4), 8 * std::sin(ang + 0.4)));
            }
            break;
        default:
            break;
        }
        if (s.marksVisible && (categories)) {
            p.setPen(Qt::black);
            for (size_t i = 0; i < m; ++i)
                p.drawText(QPointF(slotX(i), vy(s.y[i]) - 3), QString::number(s.y[i], 'g', 6));
        }
    }
    // Value labels of the left axis (or of the bottom axis for x-y kinds).
    p.setPen(Qt::black);
    // Five labels, evenly spaced on screen. On a log axis the exponent is what steps evenly, so 1
    // to 1000 reads about 1, 5.6, 32, 178 and 1000. Horizontal kinds keep this side for their row
    // labels.
    if (!horizontal) {
        for (int k = 0; k <= 4; ++k) {
            const double v =
                log ? std::pow(10.0, logLo + (logHi - logLo) * k / 4.0) : vr.lo + (vr.hi - vr.lo) * k / 4.0;
            p.drawText(QRect(plot.left() - leftPad + lh, int(vy(v)) - lh / 2, leftPad - lh - 4, lh), Qt::AlignRight,
                       axisText(v, false));
        }
    }
    // The other kinds measure along the bottom, with values written as dates when the source
    // column held dates. A first series without rows gets no labels.
    if (!categories && count > 0 && doc.kind != 6)
        for (int k = 0; k <= 4; ++k) {
            const double v = xr.lo + (xr.hi - xr.lo) * k / 4.0;
            p.drawText(QRect(int(vx(v)) - 40, plot.bottom() + 2, 80, lh), Qt::AlignHCenter,
                       axisText(v, doc.bottomDates));
        }
    p.restore();
}

QImage renderQueryChart(const QueryChartDoc& doc, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // The background is changed on a copy, so the caller's document keeps its own.
    QueryChartDoc white = doc;
    white.background = Qt::white;
    drawQueryChart(p, QRect(QPoint(0, 0), size), white);
    return image;
}

QueryChartView::QueryChartView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(200, 150);
}

void QueryChartView::setDocument(const QueryChartDoc& doc)
{
    // The view keeps its own copy, so the caller may change or drop the document; update() only
    // schedules the repaint.
    doc_ = doc;
    update();
}

void QueryChartView::paintEvent(QPaintEvent*)
{
    // Everything is laid out again from the stored document on each paint, so a resize needs no
    // extra handling.
    QPainter p(this);
    drawQueryChart(p, rect(), doc_);
}
