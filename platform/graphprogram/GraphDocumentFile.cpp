/*
 * Turns a document into a tree of JSON objects and back, and does the disk side of saving and
 * opening. Saving walks from the document to its graphs and on to their axes, plots and legends,
 * writing the put properties of each beside the state that is not a property. Loading walks the
 * same tree and rebuilds the objects through addGraph, restorePlot and restoreLegend. Properties
 * go back through restoreProperty and not through set, so they are neither logged as puts nor
 * converted a second time.
 */
#include "GraphDocumentFile.h"

#include "GraphDocument.h"
#include "GraphProgram.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <cmath>
#include <limits>

namespace corvane {

namespace {

const char* kFormat = "corvane-graph";
const int kFormatVersion = 1;

// Holds the values in their stored form, under lower-case keys. A member that was never put is
// left out, so after a load its value is computed again and not frozen at what it was when saved.
QJsonObject propertiesToJson(const GraphObject& o)
{
    QJsonObject props;
    for (const auto& [k, v] : o.properties())
        props.insert(k, QJsonValue::fromVariant(v));
    return props;
}

// A missing or non-object value reads as an empty object and restores nothing. Since set is
// bypassed, a key the object does not know is kept without an error and afterSet does not run.
void propertiesFromJson(GraphObject& o, const QJsonValue& v)
{
    const QJsonObject props = v.toObject();
    for (auto it = props.begin(); it != props.end(); ++it)
        o.restoreProperty(it.key(), it.value().toVariant());
}

// NaN (a blank cell) is written as null.
QJsonArray numbersToJson(const std::vector<double>& values)
{
    QJsonArray a;
    // JSON has no infinity either, so an infinite value also becomes null and comes back as NaN.
    for (double d : values)
        a.append(std::isfinite(d) ? QJsonValue(d) : QJsonValue());
    return a;
}

// An element that is not a number still takes its place as NaN, so the x and y values of a row
// keep the same index.
std::vector<double> numbersFromJson(const QJsonValue& v)
{
    std::vector<double> out;
    for (const QJsonValue& e : v.toArray())
        out.push_back(e.isDouble() ? e.toDouble() : std::numeric_limits<double>::quiet_NaN());
    return out;
}

} // namespace

QJsonObject graphToJson(const GraphGraph& graph)
{
    QJsonObject g;
    g.insert("type", graph.type() == GraphGraph::Type::Wind ? "wind" : "line");
    g.insert("name", graph.name());
    g.insert("properties", propertiesToJson(graph));
    // The position is written even when left and top were never put, as the properties alone would
    // then not tell where the graph stood.
    QRectF a = graph.axesRectCm();
    g.insert("origin", QJsonArray{a.x(), a.y()});
    QJsonArray axes;
    for (int i = 1; i <= 2; ++i)
        axes.append(propertiesToJson(graph.axis(i)));
    g.insert("axes", axes);
    QJsonArray plots;
    for (const auto& p : graph.plots()) {
        QJsonObject po;
        po.insert("file", p->worksheetFile());
        po.insert("xcol", p->xColumn());
        po.insert("ycol", p->yColumn());
        po.insert("x", numbersToJson(p->xData()));
        po.insert("y", numbersToJson(p->yData()));
        po.insert("properties", propertiesToJson(*p));
        QJsonArray bins;
        for (const WindSpeedBin& b : p->speedBins())
            bins.append(QJsonArray{b.min, b.max, b.includeMin, b.includeMax});
        if (!bins.isEmpty())
            po.insert("speedBins", bins);
        plots.append(po);
    }
    g.insert("plots", plots);
    QJsonArray legends;
    for (const auto& l : graph.legends()) {
        QJsonObject lo;
        lo.insert("name", l->name());
        lo.insert("plot", l->plotIndex());
        lo.insert("properties", propertiesToJson(*l));
        legends.append(lo);
    }
    g.insert("legends", legends);
    return g;
}

GraphGraph& graphFromJson(GraphDocument& document, const QJsonObject& json)
{
    GraphGraph& g =
        document.addGraph(json.value("type").toString() == "wind" ? GraphGraph::Type::Wind : GraphGraph::Type::Line);
    propertiesFromJson(g, json.value("properties"));
    // The restored properties may carry the name the graph had when saved; a get would return that
    // one, so it is overwritten with the name addGraph has just given.
    g.restoreProperty("name", g.name());
    QJsonArray origin = json.value("origin").toArray();
    // Needs the properties restored first: a put left or top already places the graph and the
    // origin is then ignored. Otherwise the graph moves by the difference, so a saved x of 5 and a
    // present x of 3 give a move of 2.
    if (origin.size() == 2 && !g.isSet("left") && !g.isSet("top")) {
        QRectF a = g.axesRectCm();
        g.moveBy(origin[0].toDouble() - a.x(), origin[1].toDouble() - a.y());
    }
    QJsonArray axes = json.value("axes").toArray();
    // Axes count from 1 and the array from 0; a file with fewer than two axes leaves the others as
    // addGraph made them.
    for (int i = 1; i <= 2 && i <= axes.size(); ++i)
        propertiesFromJson(g.axis(i), axes[i - 1]);
    for (const QJsonValue& pv : json.value("plots").toArray()) {
        QJsonObject po = pv.toObject();
        GraphPlot& p = g.restorePlot(g.type() == GraphGraph::Type::Wind ? GraphPlot::Type::Wind : GraphPlot::Type::Line,
                                     po.value("file").toString(), po.value("xcol").toInt(1), po.value("ycol").toInt(2));
        // The values come from the file, so the worksheet named above need not exist.
        p.restoreData(numbersFromJson(po.value("x")), numbersFromJson(po.value("y")));
        propertiesFromJson(p, po.value("properties"));
        std::vector<WindSpeedBin> bins;
        for (const QJsonValue& bv : po.value("speedBins").toArray()) {
            QJsonArray b = bv.toArray();
            bins.push_back({b[0].toDouble(), b[1].toDouble(), b[2].toBool(), b[3].toBool(true)});
        }
        p.restoreSpeedBins(std::move(bins));
    }
    for (const QJsonValue& lv : json.value("legends").toArray()) {
        QJsonObject lo = lv.toObject();
        GraphLegend& l = g.restoreLegend(lo.value("name").toString(), lo.value("plot").toInt());
        propertiesFromJson(l, lo.value("properties"));
    }
    return g;
}

QJsonObject documentToJson(const GraphDocument& document)
{
    QJsonObject d;
    d.insert("format", kFormat);
    d.insert("version", kFormatVersion);
    // windows and PageSetup have no const form; the cast only reaches them, and their properties
    // are just read.
    auto& doc = const_cast<GraphDocument&>(document);
    d.insert("window", propertiesToJson(doc.windows(1)));
    d.insert("pageSetup", propertiesToJson(doc.PageSetup()));
    QJsonArray graphs;
    for (const auto& g : document.graphs())
        graphs.append(graphToJson(*g));
    d.insert("graphs", graphs);
    return d;
}

void documentFromJson(GraphDocument& document, const QJsonObject& json)
{
    // Both checks come before the first change, so a refused file leaves the document as it was. A
    // missing version reads as 0 and passes; with kFormatVersion at 1, a file of version 2 is
    // refused.
    if (json.value("format").toString() != kFormat)
        throw GraphError("O arquivo não é um documento de gráficos.");
    if (json.value("version").toInt() > kFormatVersion)
        throw GraphError("O documento de gráficos foi gravado por uma versão mais nova do programa.");
    propertiesFromJson(document.windows(1), json.value("window"));
    propertiesFromJson(document.PageSetup(), json.value("pageSetup"));
    for (const QJsonValue& gv : json.value("graphs").toArray())
        graphFromJson(document, gv.toObject());
}

void GraphDocument::save(const QString& file) const
{
    application()->record({GraphCall::Method, path(), "SaveAs", {file}});
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed save
    // keeps the earlier file. An error during write makes commit fail too, which is why only
    // commit is checked.
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        throw GraphError(QString("Não foi possível gravar o arquivo %1.").arg(file));
    f.write(QJsonDocument(documentToJson(*this)).toJson(QJsonDocument::Indented));
    if (!f.commit())
        throw GraphError(QString("Não foi possível gravar o arquivo %1.").arg(file));
    const_cast<GraphDocument*>(this)->fileName = file;
}

GraphDocument& GraphApplication::openDocument(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw GraphError(QString("Não foi possível ler o arquivo %1.").arg(file));
    QJsonParseError err{};
    QJsonDocument json = QJsonDocument::fromJson(f.readAll(), &err);
    if (err.error != QJsonParseError::NoError || !json.isObject())
        throw GraphError(QString("O arquivo %1 não é um documento de gráficos.").arg(file));
    // Added only once the text has parsed, so an unreadable file never shows up as an empty
    // document.
    GraphDocument& doc = addDocument();
    try {
        documentFromJson(doc, json.object());
    } catch (...) {
        // The document is already in the application's list, so a failure halfway has to take it
        // out again.
        closeDocument(&doc);
        throw;
    }
    doc.fileName = file;
    // addDocument has already announced the document while it was empty; this second call
    // announces its contents.
    changed();
    return doc;
}

} // namespace corvane
