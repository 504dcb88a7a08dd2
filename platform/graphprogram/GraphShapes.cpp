/*
 * Holds the shapes of a graph page (graphs with their two axes, plots and legends) and works out
 * the values a script has not put. A plot reads two worksheet columns into memory; from these come
 * the points or the wind shares, from those the axis limits, and from the plots the legend's
 * entries and size. Values are kept in a property table under lower-case names: stored() converts
 * what is put, shown() what is read, computed() answers for the rest. Rectangles are in page
 * centimetres with y() at the lower edge. A plot has no data until reload() or restoreData() has
 * run.
 */
#include "GraphShapes.h"

#include "GraphDocument.h"
#include "GraphProgram.h"
#include "GraphWorksheet.h"

#include "DateTimeDays.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace corvane {

namespace {

// Stands for "no data yet" in a range; comparisons with it are false, which dataRange() relies on.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Layout of a new graph on the page (cm, lower left origin).
const double kAxesLeft = 3.5, kAxesBottom = 12.0, kAxesWidth = 15.0, kAxesHeight = 10.0;
const double kRoseLeft = 2.5, kRoseBottom = 10.5, kRoseSize = 12.0;
// Room between the axes rectangle and the graph's frame: above, left and below, none on the right.
// A new line graph has axes of 15 x 10 at (3.5, 12), so its frame is 17 x 13.7 at (1.5, 9.5).
// axesRectCm() and frameCm() must use the same bands.
const double kTitleBand = 1.2, kLabelBandLeft = 2.0, kLabelBandBottom = 2.5;

// The match is exact and case-sensitive, so names must arrive in lower case.
bool inSet(const QString& root, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (root == QLatin1String(n))
            return true;
    return false;
}

// "entryfont(3)" -> "entryfont"
QString indexedRoot(const QString& root)
{
    int p = root.indexOf('(');
    return p < 0 ? root : root.left(p);
}

// Aims at about six steps over the span, rounded up to 1, 2, 2.5, 5 or 10 times a power of ten. A
// span of 44 gives raw 7.33 and a step of 10; a span of 10 gives 1.67 and a step of 2.
double niceStep(double span)
{
    // Written as a negation so that NaN also ends here, before the logarithm.
    if (!(span > 0))
        return 1.0;
    double raw = span / 6.0;
    double mag = std::pow(10.0, std::floor(std::log10(raw)));
    double f = raw / mag;
    double nice = f <= 1.0 ? 1.0 : f <= 2.0 ? 2.0 : f <= 2.5 ? 2.5 : f <= 5.0 ? 5.0 : 10.0;
    return nice * mag;
}

// Rounded limits around a data range.
std::pair<double, double> niceRange(double lo, double hi)
{
    // Without data the limits are NaN; the axis then runs from 0 to 1.
    if (!std::isfinite(lo) || !std::isfinite(hi))
        return {0.0, 1.0};
    // A single value gets a band of 10 % on both sides (1 around zero), so that the axis has a
    // length: 5 becomes 4.5 to 5.5 and is then rounded to 4.4 to 5.6.
    if (hi - lo <= 0) {
        double pad = lo == 0 ? 1.0 : std::fabs(lo) * 0.1;
        lo -= pad;
        hi += pad;
    }
    double s = niceStep(hi - lo);
    // The 1e-9 absorbs rounding errors: 0.6 / 0.2 comes out just under 3, and without it floor()
    // would move the lower limit a whole step down.
    return {std::floor(lo / s + 1e-9) * s, std::ceil(hi / s - 1e-9) * s};
}

// Font size in centimetres, at 72 points to the inch: 12 points are 0.423 cm.
double emCm(double points)
{
    return points * 2.54 / 72.0;
}

// Positions ("top", "left") are kept in centimetres, whatever the page units
// when put.
bool isPosition(const QString& member)
{
    return member == "top" || member == "left";
}

// Multiplies by the centimetres in one page unit, so a position keeps its place if the units
// change later. Must stay the exact inverse of positionShown(); with inches, 2 is kept as 5.08.
QVariant positionStored(const GraphObject& object, const QString& member, const QVariant& value)
{
    return isPosition(member) ? QVariant(value.toDouble() * object.document()->unitCm()) : value;
}

QVariant positionShown(const GraphObject& object, const QString& member, const QVariant& value)
{
    return isPosition(member) ? QVariant(value.toDouble() / object.document()->unitCm()) : value;
}

} // namespace

// ---------------------------------------------------------------- axis

GraphAxis::GraphAxis(GraphGraph* graph, int axisType)
    : GraphObject(graph->application(), graph->document(), "Axis", axisType == 1 ? "X Axis 1" : "Y Axis 1"),
      graph_(graph),
      axisType_(axisType)
{
}

// axisByName() accepts this form too, since it looks only at what follows the last colon.
QString GraphAxis::path() const
{
    return graph_->name() + ':' + name();
}

bool GraphAxis::knowsMember(const QString& member) const
{
    return inSet(rootOf(member), {"title", "ticklabels", "tickmarks", "grid", "link", "automax", "automin", "max",
                                  "min", "name", "axistype", "position", "length", "visible", "line"});
}

void GraphAxis::PositionAxis(int mode, const QString& otherAxis, double value, int side)
{
    recordMethod("PositionAxis", {mode, otherAxis, value, side});
    // The other axis must belong to the same graph. The test comes before the first write, so a
    // wrong name leaves the earlier position whole.
    if (!graph_->axisByName(otherAxis))
        throw GraphError(QString("O gráfico %1 não tem o eixo %2.").arg(graph_->name(), otherAxis));
    restoreProperty("position.mode", mode);
    restoreProperty("position.axis", otherAxis);
    restoreProperty("position.value", value);
    restoreProperty("position.side", side);
}

// Raw limits of the data, not rounded; both are NaN when no plot has a valid point.
std::pair<double, double> GraphAxis::dataRange() const
{
    double lo = kNaN, hi = kNaN;
    if (graph_->type() == GraphGraph::Type::Wind) {
        if (axisType_ == 1)
            return {0.0, 360.0};
        // On a wind chart the second axis measures the share of observations: its upper end is the
        // longest petal, the sum of all speed bins in one sector.
        lo = 0.0;
        hi = 0.0;
        for (const auto& p : graph_->plots())
            for (const auto& sector : p->windFrequencies()) {
                double total = 0;
                for (double f : sector)
                    total += f;
                hi = std::max(hi, total);
            }
        return {lo, hi};
    }
    for (const auto& p : graph_->plots())
        for (const QPointF& pt : p->points()) {
            double v = axisType_ == 1 ? pt.x() : pt.y();
            // The negated comparison is also true while lo is still NaN, so the first point sets
            // both limits.
            if (!(v >= lo))
                lo = std::isnan(lo) ? v : std::min(lo, v);
            if (!(v <= hi))
                hi = std::isnan(hi) ? v : std::max(hi, v);
        }
    return {lo, hi};
}

bool GraphAxis::usesDateTime() const
{
    return flag("ticklabels.usedatetimeformat");
}

// computed() answers "min" with this method, so number("min") may be read only after isSet() has
// found a put value.
double GraphAxis::effectiveMin() const
{
    if (isSet("min"))
        return number("min");
    auto [lo, hi] = dataRange();
    if (graph_->type() == GraphGraph::Type::Wind)
        return 0.0;
    // Date axes begin exactly at the first date, without rounding to a decimal step.
    if (usesDateTime() && std::isfinite(lo))
        return lo;
    return niceRange(lo, hi).first;
}

double GraphAxis::effectiveMax() const
{
    if (isSet("max"))
        return number("max");
    auto [lo, hi] = dataRange();
    if (graph_->type() == GraphGraph::Type::Wind) {
        if (axisType_ == 1)
            return 360.0;
        // Only a put spacing may be read here: the computed one comes from majorSpacing(), which
        // calls effectiveMax() again.
        double s = isSet("tickmarks.majorspacing") ? number("tickmarks.majorspacing") : niceStep(hi);
        // Rounds up to a whole number of steps and keeps at least one, so a rose without data
        // still has a radius. A longest petal of 0.23 gives a step of 0.05 and a limit of 0.25.
        return s > 0 ? std::max(s, std::ceil(hi / s - 1e-9) * s) : hi;
    }
    // Data on a single date gets an axis one day long instead of one without length.
    if (usesDateTime() && std::isfinite(hi))
        return hi > lo ? hi : hi + 1.0;
    return niceRange(lo, hi).second;
}

// Limits may arrive as dates: they are kept as day numbers from 1899-12-30.
QVariant GraphAxis::stored(const QString& member, const QVariant& value) const
{
    bool limit =
        member == "min" || member == "max" || member == "tickmarks.firsttickvalue" || member == "tickmarks.startat";
    if (limit && value.typeId() == QMetaType::QDateTime)
        return daysFromDateTime(value.toDateTime());
    // A plain date counts from midnight UTC, so the machine's time zone does not enter into it.
    if (limit && value.typeId() == QMetaType::QDate)
        return daysFromDateTime(QDateTime(value.toDate(), QTime(0, 0), Qt::UTC));
    return value;
}

double GraphAxis::majorSpacing() const
{
    // computed() reports majorspacingauto as true when nothing was put. Hence the isSet() test:
    // without it that default would override a spacing the script has put.
    if (isSet("tickmarks.majorspacing") && !(isSet("tickmarks.majorspacingauto") && flag("tickmarks.majorspacingauto")))
        return number("tickmarks.majorspacing");
    return niceStep(effectiveMax() - effectiveMin());
}

// Answers for members that have not been put. The limits and the spacing are worked out from the
// data on each call, so they follow a change in the plots.
QVariant GraphAxis::computed(const QString& member) const
{
    if (member == "axistype")
        return axisType_;
    if (member == "name")
        return name();
    if (member == "max")
        return effectiveMax();
    if (member == "min")
        return effectiveMin();
    if (member == "tickmarks.majorspacing")
        return majorSpacing();
    if (member == "automax" || member == "automin" || member == "tickmarks.majorspacingauto")
        return true;
    if (member == "title.text")
        return QString();
    return {};
}

// ---------------------------------------------------------------- plot

bool WindSpeedBin::contains(double s) const
{
    if (s > min && s < max)
        return true;
    // The ends belong to the bin only if their flags say so. With bins 0-2 and 2-4 that include
    // just their upper end, a speed of 2 falls in the first and a speed of 0 in neither.
    return (s == min && includeMin) || (s == max && includeMax);
}

// Only notes where the data comes from. The columns are read by reload(), or handed over by
// restoreData().
GraphPlot::GraphPlot(GraphGraph* graph, Type type, int index, const QString& file, int xCol, int yCol)
    : GraphObject(graph->application(), graph->document(), "Plot", QString("Plot %1").arg(index)),
      graph_(graph),
      type_(type),
      index_(index),
      file_(file),
      xCol_(xCol),
      yCol_(yCol)
{
}

QString GraphPlot::path() const
{
    return graph_->name() + ':' + name();
}

bool GraphPlot::knowsMember(const QString& member) const
{
    static const std::set<QString> line{"line.forecolor",
                                        "line.width",
                                        "line.style",
                                        "symbol.linecolor",
                                        "symbol.color",
                                        "symbol.fillcolor",
                                        "symbol.size",
                                        "symbol.index",
                                        "symbol.set",
                                        "symbol.flag",
                                        "symbolfreq",
                                        "name",
                                        "clipping.xminmode",
                                        "clipping.xmaxmode",
                                        "clipping.yminmode",
                                        "clipping.ymaxmode",
                                        "smoothline",
                                        "xcol",
                                        "ycol",
                                        "visible"};
    static const std::set<QString> wind{"autobin", "binsize", "arcsizeauto", "startat", "zorder"};
    if (line.count(member))
        return true;
    if (type_ != Type::Wind)
        return false;
    if (wind.count(member))
        return true;
    // The bin number between the brackets is not checked here; SpeedBinFill() does that for
    // scripts that go through it.
    return member.startsWith("speedbinfill(") && member.endsWith(").forecolor");
}

// Columns put after the plot was made are read from the worksheet at once.
void GraphPlot::afterSet(const QString& member)
{
    if (member == "xcol" || member == "ycol")
        reload();
}

// The defaults for binsize and startat are repeated in windFrequencies(); the two places must
// agree, or a script would read another sector layout than the one counted.
QVariant GraphPlot::computed(const QString& member) const
{
    if (member == "name")
        return name();
    if (member == "xcol")
        return xCol_;
    if (member == "ycol")
        return yCol_;
    if (member == "symbolfreq")
        return 1;
    if (member == "line.forecolor")
        return 0;
    if (member == "line.width")
        return 0.02;
    if (member == "binsize")
        return 22.5;
    if (member == "startat")
        return 348.75;
    return {};
}

QVariant GraphPlot::stored(const QString& member, const QVariant& value) const
{
    if (member == "line.width" || member == "symbol.size")
        return pageLength(value.toDouble(), 5.0);
    return value;
}

void GraphPlot::reload()
{
    GraphWorksheet ws = GraphWorksheet::load(file_);
    int n = ws.columnCount();
    // Both columns are checked before x_ and y_ are touched, so a failure leaves the earlier data
    // in place. Columns count from 1; a worksheet without rows accepts any column from 1 up.
    for (int col : {xColumn(), yColumn()})
        if (col < 1 || (!ws.rows.empty() && col > n))
            throw GraphError(QString("A planilha %1 não tem a coluna %2.").arg(file_).arg(col));
    x_ = ws.column(xColumn());
    y_ = ws.column(yColumn());
}

void GraphPlot::restoreData(std::vector<double> x, std::vector<double> y)
{
    x_ = std::move(x);
    y_ = std::move(y);
}

// Pairs the columns row by row up to the shorter one. A row with a missing or infinite value in
// either column is dropped whole, so x and y never slip against each other.
std::vector<QPointF> GraphPlot::points() const
{
    std::vector<QPointF> out;
    size_t n = std::min(x_.size(), y_.size());
    out.reserve(n);
    for (size_t i = 0; i < n; ++i)
        if (std::isfinite(x_[i]) && std::isfinite(y_[i]))
            out.emplace_back(x_[i], y_[i]);
    return out;
}

void GraphPlot::SymbolSetProperties(int index, const QString& set, double size, int fillColour, int lineColour,
                                    bool flag)
{
    recordMethod("Symbol.SetProperties", {index, set, size, fillColour, lineColour, flag});
    restoreProperty("symbol.index", index);
    restoreProperty("symbol.set", set);
    // restoreProperty() is given the converted length, the same conversion stored() makes for a
    // put symbol.size.
    restoreProperty("symbol.size", pageLength(size, 5.0));
    restoreProperty("symbol.fillcolor", fillColour);
    restoreProperty("symbol.linecolor", lineColour);
    restoreProperty("symbol.flag", flag);
}

void GraphPlot::SetZOrder(int order)
{
    recordMethod("SetZOrder", {order});
    restoreProperty("zorder", order);
}

void GraphPlot::DeleteAllSpeedBins()
{
    recordMethod("DeleteAllSpeedBins", {});
    if (type_ != Type::Wind)
        throw GraphError(QString("O objeto %1 não tem o membro DeleteAllSpeedBins.").arg(path()));
    // Only the bins go. Colours put under speedbinfill(i) stay in the property table and apply to
    // the next bin with that number.
    bins_.clear();
}

void GraphPlot::AddSpeedBin(double min, double max, std::optional<bool> includeMin, std::optional<bool> includeMax)
{
    QVariantList args{min, max};
    if (includeMin)
        args << *includeMin;
    if (includeMax)
        args << *includeMax;
    recordMethod("AddSpeedBin", args);
    if (type_ != Type::Wind)
        throw GraphError(QString("O objeto %1 não tem o membro AddSpeedBin.").arg(path()));
    // The negation rejects NaN limits as well as empty and reversed bins.
    if (!(max > min))
        throw GraphError(QString("Classe de velocidade inválida: %1 a %2.").arg(min).arg(max));
    // By default a bin leaves out its lower end and takes its upper one, so adjoining bins do not
    // count a speed twice.
    bins_.push_back({min, max, includeMin.value_or(false), includeMax.value_or(true)});
}

GraphMember GraphPlot::SpeedBinFill(int i)
{
    if (i < 1 || i > int(bins_.size()))
        throw GraphError(QString("O objeto %1 não tem a classe de velocidade %2.").arg(path()).arg(i));
    return {this, QString("SpeedBinFill(%1)").arg(i)};
}

// Gives freq[sector][bin] as shares of all valid observations. With the defaults there are 16
// sectors of 22.5 degrees, and sector 0 runs from 348.75 to 11.25, centred on north.
std::vector<std::vector<double>> GraphPlot::windFrequencies() const
{
    double binSize = number("binsize", 22.5);
    if (!(binSize > 0))
        binSize = 22.5;
    int sectors = std::max(1, int(std::lround(360.0 / binSize)));
    double startAt = number("startat", 348.75);
    std::vector<std::vector<double>> freq(size_t(sectors), std::vector<double>(bins_.size(), 0.0));
    double total = 0;
    size_t n = std::min(x_.size(), y_.size());
    for (size_t i = 0; i < n; ++i) {
        double dir = x_[i], speed = y_[i];
        if (!std::isfinite(dir) || !std::isfinite(speed))
            continue;
        // Counted before the bins are searched: speeds outside every bin still enlarge the total,
        // so the shares may add up to less than 1.
        total += 1;
        // Angle from the start of sector 0, brought into 0 to 360 because fmod() keeps the sign.
        // Direction 90 gives -258.75, then 101.25, and so sector 4.
        double d = std::fmod(dir - startAt, 360.0);
        if (d < 0)
            d += 360.0;
        // The cap matters when the bin size does not divide 360: 50 degrees makes 7 sectors, and
        // an angle of 355 would otherwise index an eighth.
        int sector = std::min(sectors - 1, int(d / binSize));
        for (size_t b = 0; b < bins_.size(); ++b)
            if (bins_[b].contains(speed)) {
                freq[size_t(sector)][b] += 1;
                // Where bins overlap, the first one added takes the observation.
                break;
            }
    }
    if (total > 0)
        for (auto& s : freq)
            for (double& f : s)
                f /= total;
    return freq;
}

QString GraphPlot::displayName() const
{
    return text("name", name());
}

// ---------------------------------------------------------------- legend

GraphLegend::GraphLegend(GraphGraph* graph, const QString& name, int plotIndex)
    : GraphObject(graph->application(), graph->document(), "Legend", name), graph_(graph), plotIndex_(plotIndex)
{
}

bool GraphLegend::knowsMember(const QString& member) const
{
    return inSet(indexedRoot(rootOf(member)), {"titletext", "title", "columncount", "width", "height", "top", "left",
                                               "framestyle", "visible", "entryfont", "entrysymbolsize",
                                               "entrysymbolmode", "entryname", "entrycount", "name", "margin", "line"});
}

// A legend with a valid plot number lists the speed bins of that plot; with 0 it lists the plots
// of the graph. The list is built anew on each call, so it follows the bins, names and colours as
// they are now.
std::vector<GraphLegend::Entry> GraphLegend::entries() const
{
    std::vector<Entry> out;
    if (plotIndex_ > 0 && plotIndex_ <= graph_->plotCount()) {
        const GraphPlot& p = graph_->plot(plotIndex_);
        const auto& bins = p.speedBins();
        for (size_t b = 0; b < bins.size(); ++b) {
            Entry e;
            e.name = QString("%1 - %2").arg(bins[b].min).arg(bins[b].max);
            e.colour = p.integer(QString("speedbinfill(%1).forecolor").arg(b + 1), 0xCCCCCC);
            e.filled = true;
            out.push_back(e);
        }
    } else {
        for (const auto& p : graph_->plots()) {
            Entry e;
            e.name = p->displayName();
            e.colour = p->integer("line.forecolor");
            // -1 marks a plot for which no symbol was put.
            e.symbol = p->isSet("symbol.index") ? p->integer("symbol.index") : -1;
            e.symbolSize = p->number("symbol.size", 0.16);
            out.push_back(e);
        }
    }
    // Names and symbol sizes put on the legend override those of the plots. Keys count from 1, the
    // vector from 0.
    for (size_t i = 0; i < out.size(); ++i) {
        QString key = QString("entryname(%1)").arg(i + 1);
        if (isSet(key))
            out[i].name = text(key);
        key = QString("entrysymbolsize(%1)").arg(i + 1);
        if (isSet(key))
            out[i].symbolSize = number(key);
    }
    return out;
}

GraphMember GraphLegend::EntryFont(int i)
{
    if (i < 1 || i > EntryCount())
        throw GraphError(QString("A legenda %1 não tem a entrada %2.").arg(name()).arg(i));
    return {this, QString("EntryFont(%1)").arg(i)};
}

void GraphLegend::EntrySymbolSize(int i, double size)
{
    recordMethod("EntrySymbolSize", {i, size});
    if (i < 1 || i > EntryCount())
        throw GraphError(QString("A legenda %1 não tem a entrada %2.").arg(name()).arg(i));
    // Kept under a numbered key that entries() reads back; the number is the place in the list,
    // not a fixed plot or bin.
    restoreProperty(QString("entrysymbolsize(%1)").arg(i), pageLength(size, 5.0));
}

void GraphLegend::EntrySymbolMode(int i, int mode)
{
    recordMethod("EntrySymbolMode", {i, mode});
    if (i < 1 || i > EntryCount())
        throw GraphError(QString("A legenda %1 não tem a entrada %2.").arg(name()).arg(i));
    restoreProperty(QString("entrysymbolmode(%1)").arg(i), mode);
}

void GraphLegend::EntryName(int i, const QString& entryName)
{
    recordMethod("EntryName", {i, entryName});
    if (i < 1 || i > EntryCount())
        throw GraphError(QString("A legenda %1 não tem a entrada %2.").arg(name()).arg(i));
    restoreProperty(QString("entryname(%1)").arg(i), entryName);
}

QString GraphLegend::titleText() const
{
    // titletext wins over title.text. Both are tested with isSet() first, because computed()
    // answers either name with this method.
    if (isSet("titletext"))
        return text("titletext");
    return isSet("title.text") ? text("title.text") : QString();
}

double GraphLegend::fontSizeOf(int entry) const
{
    return number(QString("entryfont(%1).size").arg(entry), 10.0);
}

double GraphLegend::marginCm() const
{
    // Unlike top and left, the margin is kept as put and converted on each use, so it follows the
    // page units. Negative margins count as 0; the default is 0.2 cm.
    return isSet("margin") ? std::max(0.0, number("margin")) * document()->unitCm() : 0.2;
}

bool GraphLegend::frameVisible() const
{
    if (integer("framestyle", 1) == 0)
        return false;
    return !isSet("line.style") || text("line.style").compare(QLatin1String("Invisible"), Qt::CaseInsensitive) != 0;
}

int GraphLegend::columns() const
{
    return std::max(1, integer("columncount", 1));
}

// Widths from the character counts: the legend's size must not depend on
// the fonts a machine happens to have, since callers centre it on the page.
double GraphLegend::widthCm() const
{
    auto es = entries();
    double widest = 0;
    // Each character counts as 0.55 of the entry's font size. At 10 points "0 - 2" takes 1.2 + 5 x
    // 0.194 = 2.17 cm, and a legend of one column with the default margin becomes 2.87 cm wide.
    for (size_t i = 0; i < es.size(); ++i)
        widest = std::max(widest, 1.2 + 0.55 * emCm(fontSizeOf(int(i) + 1)) * es[i].name.size());
    double w = columns() * (widest + 0.3) + 2 * marginCm();
    // A long title widens the frame beyond what the entries need.
    return std::max(w, 0.6 * emCm(12) * titleText().size() + 0.6);
}

double GraphLegend::heightCm() const
{
    auto es = entries();
    // Rounds up to whole rows: 5 entries in 2 columns take 3.
    int rows = (int(es.size()) + columns() - 1) / columns();
    // The first entry's font sets the height of all rows.
    double rowH = 1.5 * emCm(es.empty() ? 10.0 : fontSizeOf(1));
    double title = titleText().trimmed().isEmpty() ? 0.0 : 1.6 * emCm(12);
    return rows * rowH + title + 2 * marginCm();
}

QRectF GraphLegend::frameCm() const
{
    double w = widthCm(), h = heightCm();
    QRectF axes = graph_->axesRectCm();
    // By default right of the graph, kept on the page.
    double left = isSet("left") ? number("left") * document()->unitCm()
                                : std::min(axes.right() + 0.5, document()->pageSizeCm().width() - w - 0.3);
    // The top property is the upper edge, by default level with the top of the axes; the height is
    // taken off below to reach the lower edge.
    double top = isSet("top") ? number("top") * document()->unitCm() : axes.y() + axes.height();
    return QRectF(left, top - h, w, h); // y() is the lower edge
}

QVariant GraphLegend::computed(const QString& member) const
{
    double unit = document()->unitCm();
    if (member == "entrycount")
        return EntryCount();
    if (member == "columncount")
        return 1;
    if (member == "width")
        return widthCm() / unit;
    if (member == "height")
        return heightCm() / unit;
    // Positions and sizes are worked out in centimetres and divided by the unit here, so the
    // script gets page units.
    if (member == "left")
        return frameCm().left() / unit;
    if (member == "top")
        return (frameCm().y() + frameCm().height()) / unit;
    if (member == "visible")
        return true;
    if (member == "titletext" || member == "title.text")
        return titleText();
    return {};
}

QVariant GraphLegend::stored(const QString& member, const QVariant& value) const
{
    return positionStored(*this, member, value);
}

QVariant GraphLegend::shown(const QString& member, const QVariant& value) const
{
    return positionShown(*this, member, value);
}

// ---------------------------------------------------------------- graph

GraphGraph::GraphGraph(GraphDocument* document, Type type, int index)
    : GraphObject(document->application(), document, "Graph", QString("Graph %1").arg(index)), type_(type)
{
    if (type == Type::Wind) {
        origin_ = {kRoseLeft, kRoseBottom};
        size_ = {kRoseSize, kRoseSize};
    } else {
        origin_ = {kAxesLeft, kAxesBottom};
        size_ = {kAxesWidth, kAxesHeight};
    }
    // Both axes exist from the start, X first, and axis(i) and axisByName() rely on that.
    axes_[0] = std::make_unique<GraphAxis>(this, 1);
    axes_[1] = std::make_unique<GraphAxis>(this, 2);
}

GraphGraph::~GraphGraph() = default;

bool GraphGraph::knowsMember(const QString& member) const
{
    return inSet(rootOf(member), {"title", "name", "top", "left", "width", "height", "visible"});
}

GraphPlot& GraphGraph::AddLinePlot(const QString& file, int xCol, int yCol)
{
    recordMethod("AddLinePlot", {file, xCol, yCol});
    if (type_ != Type::Line)
        throw GraphError(QString("O gráfico %1 não aceita uma curva.").arg(name()));
    auto p = std::make_unique<GraphPlot>(this, GraphPlot::Type::Line, plotCount() + 1, file, xCol, yCol);
    // Read before the plot joins the graph: if the worksheet or a column fails, the exception
    // leaves the graph without a half-made plot.
    p->reload();
    plots_.push_back(std::move(p));
    application()->changed();
    return *plots_.back();
}

GraphPlot& GraphGraph::AddWindChart(const QString& file, int dirCol, int speedCol, int kind)
{
    recordMethod("AddWindChart", {file, dirCol, speedCol, kind});
    if (type_ != Type::Wind)
        throw GraphError(QString("O gráfico %1 não aceita uma rosa dos ventos.").arg(name()));
    auto p = std::make_unique<GraphPlot>(this, GraphPlot::Type::Wind, plotCount() + 1, file, dirCol, speedCol);
    p->reload();
    plots_.push_back(std::move(p));
    // Each wind plot comes with the legend of its speed bins.
    legends_.push_back(
        std::make_unique<GraphLegend>(this, QString("Legend %1").arg(document()->nextLegendNumber()), plotCount()));
    application()->changed();
    return *plots_.back();
}

GraphLegend& GraphGraph::addLegend(bool show, const QString& legendName)
{
    recordMethod("addLegend", legendName.isEmpty() ? QVariantList{show} : QVariantList{show, legendName});
    // An empty name or "GRAPH" in any case takes the document's next legend number.
    QString n = legendName.isEmpty() || legendName.compare("GRAPH", Qt::CaseInsensitive) == 0
                    ? QString("Legend %1").arg(document()->nextLegendNumber())
                    : legendName;
    // Plot number 0 makes the legend list the plots of the graph rather than speed bins.
    legends_.push_back(std::make_unique<GraphLegend>(this, n, 0));
    if (!show)
        legends_.back()->restoreProperty("visible", false);
    application()->changed();
    return *legends_.back();
}

GraphPlot& GraphGraph::plot(int i) const
{
    if (i < 1 || i > plotCount())
        throw GraphError(QString("O gráfico %1 não tem a curva %2.").arg(name()).arg(i));
    return *plots_[size_t(i - 1)];
}

GraphAxis& GraphGraph::axis(int i) const
{
    if (i < 1 || i > 2)
        throw GraphError(QString("O gráfico %1 não tem o eixo %2.").arg(name()).arg(i));
    return *axes_[i - 1];
}

GraphAxis* GraphGraph::axisByName(const QString& axisName) const
{
    // Takes "Graph 1:X Axis 1" as well as "X Axis 1"; the name put by a script works beside the
    // built-in one.
    QString n = axisName.section(':', -1).trimmed();
    for (const auto& a : axes_)
        if (a->name().compare(n, Qt::CaseInsensitive) == 0 || a->text("name").compare(n, Qt::CaseInsensitive) == 0)
            return a.get();
    return nullptr;
}

GraphLegend& GraphGraph::legend(int i) const
{
    if (i < 1 || i > legendCount())
        throw GraphError(QString("O gráfico %1 não tem a legenda %2.").arg(name()).arg(i));
    return *legends_[size_t(i - 1)];
}

GraphLegend* GraphGraph::legendByName(const QString& legendName) const
{
    for (const auto& l : legends_)
        if (l->name().compare(legendName, Qt::CaseInsensitive) == 0)
            return l.get();
    return nullptr;
}

void GraphGraph::select()
{
    recordMethod("select", {});
    document()->setSelected(this);
}

// left and top describe the outer frame, so the bands are taken off to reach the axes: a left of
// 1.5 cm puts them at 3.5. A coordinate that was not put comes from origin_.
QRectF GraphGraph::axesRectCm() const
{
    double unit = document()->unitCm();
    QPointF o = origin_;
    if (isSet("left"))
        o.setX(number("left") * unit + kLabelBandLeft);
    if (isSet("top"))
        o.setY(number("top") * unit - kTitleBand - size_.height());
    return QRectF(o, size_); // y() is the lower edge
}

QRectF GraphGraph::frameCm() const
{
    QRectF a = axesRectCm();
    return QRectF(a.x() - kLabelBandLeft, a.y() - kLabelBandBottom, a.width() + kLabelBandLeft,
                  a.height() + kTitleBand + kLabelBandBottom);
}

// A put left or top hides origin_ in axesRectCm(), so both are shifted. number() gives page units
// while the table holds centimetres, hence the conversion before restoreProperty().
void GraphGraph::moveBy(double dxCm, double dyCm)
{
    double unit = document()->unitCm();
    origin_ += QPointF(dxCm, dyCm);
    if (isSet("left"))
        restoreProperty("left", number("left") * unit + dxCm);
    if (isSet("top"))
        restoreProperty("top", number("top") * unit + dyCm);
}

QVariant GraphGraph::computed(const QString& member) const
{
    double unit = document()->unitCm();
    // Can be worked out for any member without coming back here, since axesRectCm() reads left and
    // top only when they were put.
    QRectF f = frameCm();
    if (member == "top")
        return (f.y() + f.height()) / unit;
    if (member == "left")
        return f.x() / unit;
    if (member == "width")
        return f.width() / unit;
    if (member == "height")
        return f.height() / unit;
    if (member == "name")
        return name();
    if (member == "title.text")
        return QString();
    if (member == "visible")
        return true;
    return {};
}

QVariant GraphGraph::stored(const QString& member, const QVariant& value) const
{
    return positionStored(*this, member, value);
}

QVariant GraphGraph::shown(const QString& member, const QVariant& value) const
{
    return positionShown(*this, member, value);
}

// Rebuilds a plot without reading the worksheet, recording a call or adding the legend that
// AddWindChart() makes. The caller supplies the data through restoreData() and the legends through
// restoreLegend().
GraphPlot& GraphGraph::restorePlot(GraphPlot::Type type, const QString& file, int xCol, int yCol)
{
    plots_.push_back(std::make_unique<GraphPlot>(this, type, plotCount() + 1, file, xCol, yCol));
    return *plots_.back();
}

// The name is taken as given, without drawing a number from the document. A plotIndex above the
// current plot count makes entries() list plots instead of bins, so the plot has to be restored
// before the entries are read.
GraphLegend& GraphGraph::restoreLegend(const QString& legendName, int plotIndex)
{
    legends_.push_back(std::make_unique<GraphLegend>(this, legendName, plotIndex));
    return *legends_.back();
}

} // namespace corvane
