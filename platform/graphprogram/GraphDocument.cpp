/*
 * Holds the graphs, page settings and selection of one plot document and carries out the
 * operations on them. An operation typically records its call with the application first, then
 * checks its input, changes the state and announces the change. The shapes and selection objects
 * reach the graphs, the selected graph and the clipboard through the document, which owns the
 * graphs.
 */
#include "GraphDocument.h"

#include "GraphDocumentFile.h"
#include "GraphProgram.h"

#include <QJsonDocument>

#include <algorithm>

namespace corvane {

// ---------------------------------------------------------------- plain objects

GraphPlainObject::GraphPlainObject(GraphDocument* document, QString kind, QString name, std::vector<QString> members)
    : GraphObject(document->application(), document, std::move(kind), std::move(name)), members_(std::move(members))
{
}

// The comparison is case-sensitive, so a member must be spelled as in the list given to the
// constructor.
bool GraphPlainObject::knowsMember(const QString& member) const
{
    return std::find(members_.begin(), members_.end(), member) != members_.end();
}

// The fixed values agree with the defaults that unitCm() and pageSizeCm() fall back to: units 0,
// orientation 1, page size 9. A margin is 2.5 cm in the current unit, so about 0.98 at 2.54 cm per
// unit and 2.5 when pageunits is 1.
QVariant GraphPlainObject::computed(const QString& member) const
{
    if (member == "pageunits")
        return 0;
    if (member == "orientation")
        return 1;
    if (member == "pagesize")
        return 9;
    if (member.endsWith("margin"))
        return 2.5 / document()->unitCm();
    return {};
}

// Margins are kept in centimetres.
QVariant GraphPlainObject::stored(const QString& member, const QVariant& value) const
{
    if (member.endsWith("margin"))
        return pageLength(value.toDouble(), 50.0) * document()->unitCm();
    return value;
}

QVariant GraphPlainObject::shown(const QString& member, const QVariant& value) const
{
    // The kept centimetres are divided by the unit in force now: a margin kept as 5.08 shows as 2
    // at 2.54 cm per unit and as 5.08 once pageunits is 1. Changing the unit therefore does not
    // change the margin itself.
    if (member.endsWith("margin"))
        return value.toDouble() / document()->unitCm();
    return value;
}

// ---------------------------------------------------------------- shapes

GraphGraph& GraphShapes::AddLinePlotGraph(const QString& file, int xCol, int yCol)
{
    // Recorded before anything is tried, so a call that then throws is in the record too.
    document_->application()->record(
        {GraphCall::Method, document_->path() + ":Shapes", "AddLinePlotGraph", {file, xCol, yCol}});
    GraphGraph& g = document_->addGraph(GraphGraph::Type::Line);
    // The graph must exist before a plot can be attached and loaded, so a failure takes the new
    // graph out again and passes the error on. The number it was given is not handed back, since
    // removeGraph() leaves graphCount_ alone.
    try {
        g.restorePlot(GraphPlot::Type::Line, file, xCol, yCol).reload();
    } catch (...) {
        document_->removeGraph(&g);
        throw;
    }
    document_->application()->changed();
    return g;
}

GraphGraph& GraphShapes::AddWindChartGraph(const QString& file, int dirCol, int speedCol, int kind)
{
    document_->application()->record(
        {GraphCall::Method, document_->path() + ":Shapes", "AddWindChartGraph", {file, dirCol, speedCol, kind}});
    GraphGraph& g = document_->addGraph(GraphGraph::Type::Wind);
    try {
        g.restorePlot(GraphPlot::Type::Wind, file, dirCol, speedCol).reload();
    } catch (...) {
        document_->removeGraph(&g);
        throw;
    }
    // Comes after the load, so a file that fails to load leaves no legend behind and asks for no
    // legend number.
    g.restoreLegend(QString("Legend %1").arg(document_->nextLegendNumber()), 1);
    document_->application()->changed();
    return g;
}

GraphLegend& GraphShapes::addLegend(bool show, const QString& name)
{
    document_->application()->record({GraphCall::Method, document_->path() + ":Shapes", "addLegend", {show, name}});
    GraphGraph* g = document_->lastGraph();
    if (!g)
        throw GraphError("Não há gráfico para a legenda.");
    // An empty name, or "GRAPH" in any letter case, stands for an automatic name such as "Legend
    // 3"; other names are kept as given.
    QString n = name.isEmpty() || name.compare("GRAPH", Qt::CaseInsensitive) == 0
                    ? QString("Legend %1").arg(document_->nextLegendNumber())
                    : name;
    GraphLegend& l = g->restoreLegend(n, 0);
    // A hidden legend is still created and returned, with only its visible property turned off.
    if (!show)
        l.restoreProperty("visible", false);
    document_->application()->changed();
    return l;
}

int GraphShapes::Count() const
{
    return int(document_->graphs().size());
}

GraphGraph& GraphShapes::item(int i) const
{
    // Positions count from 1: item(1) is graphs()[0] and item(Count()) is the last one. Zero and
    // negative positions throw, which also keeps the cast to size_t below from wrapping.
    if (i < 1 || i > Count())
        throw GraphError(QString("O documento %1 não tem o objeto %2.").arg(document_->name()).arg(i));
    return *document_->graphs()[size_t(i - 1)];
}

// The lookup goes through findGraph(), so letter case does not matter; where that returns null,
// this throws.
GraphGraph& GraphShapes::item(const QString& name) const
{
    GraphGraph* g = document_->findGraph(name);
    if (!g)
        throw GraphError(QString("O documento %1 não tem o objeto %2.").arg(document_->name(), name));
    return *g;
}

GraphGraph& GraphShapes::paste(int format, double x, double y)
{
    document_->application()->record({GraphCall::Method, document_->path() + ":Shapes", "paste", {format, x, y}});
    if (document_->clipboard().isEmpty())
        throw GraphError("Não há objeto copiado.");
    GraphGraph& g = graphFromJson(*document_, QJsonDocument::fromJson(document_->clipboard()).object());
    // The pasted graph is shifted from the position it was copied with. The offsets are divided by
    // ten and y changes sign, so x = 50 and y = 20 move it by 5.0 and -2.0.
    g.moveBy(x / 10.0, -y / 10.0);
    // The pasted graph becomes the selection, so a copy() or Delete() that follows acts on it and
    // not on the one selected before.
    document_->setSelected(&g);
    document_->application()->changed();
    return g;
}

void GraphSelection::copy()
{
    document_->application()->record({GraphCall::Method, document_->path() + ":Selection", "copy", {}});
    if (!document_->selected())
        throw GraphError("Não há objeto selecionado.");
    // The clipboard holds the graph as JSON text, not a pointer to it, so changing or deleting the
    // graph afterwards leaves the copied content as it was.
    document_->clipboard() = QJsonDocument(graphToJson(*document_->selected())).toJson(QJsonDocument::Compact);
}

void GraphSelection::Delete()
{
    document_->application()->record({GraphCall::Method, document_->path() + ":Selection", "delete", {}});
    if (!document_->selected())
        throw GraphError("Não há objeto selecionado.");
    // removeGraph() also clears the selection, so a second Delete() with nothing newly selected
    // throws.
    document_->removeGraph(document_->selected());
    document_->application()->changed();
}

// ---------------------------------------------------------------- document

GraphDocument::GraphDocument(GraphApplication* application, int index)
    : GraphObject(application, this, "Document", QString("Plot Document %1").arg(index)),
      window_(this, "Window", QString("Plot Document %1:Window 1").arg(index), {"pageunits", "zoom"}),
      pageSetup_(
          this, "PageSetup", QString("Plot Document %1:PageSetup").arg(index),
          {"orientation", "pagesize", "bottommargin", "leftmargin", "rightmargin", "topmargin", "width", "height"}),
      shapes_(this),
      selection_(this),
      number_(index)
{
}

GraphDocument::~GraphDocument() = default;

bool GraphDocument::knowsMember(const QString& member) const
{
    return member == "name" || member == "fullname" || member == "saved";
}

GraphObject& GraphDocument::windows(int i)
{
    // A document has one window, counted from 1.
    if (i != 1)
        throw GraphError(QString("O documento %1 não tem a janela %2.").arg(name()).arg(i));
    return window_;
}

GraphObject& GraphDocument::PageSetup()
{
    return pageSetup_;
}

void GraphDocument::PageSetup(int orientation, int pageSize, double bottom, double left, double right, double top,
                              bool flag, std::optional<double> width, std::optional<double> height)
{
    // Optional values are recorded only when given, so a call without width and height records
    // seven arguments.
    QVariantList args{orientation, pageSize, bottom, left, right, top, flag};
    if (width)
        args << *width;
    if (height)
        args << *height;
    recordMethod("PageSetup", args);
    // Page size -1 takes its dimensions from the caller, so both must be given and positive. The
    // check comes before the first property is stored, so a size refused here leaves the page
    // setup unchanged.
    if (pageSize == -1 && (!width || !height || *width <= 0 || *height <= 0))
        throw GraphError("Tamanho de página inválido.");
    // The unit is read once and the margins are turned into centimetres here, in the same way as
    // stored() does for a single margin.
    double unit = unitCm();
    pageSetup_.restoreProperty("orientation", orientation);
    pageSetup_.restoreProperty("pagesize", pageSize);
    pageSetup_.restoreProperty("bottommargin", pageLength(bottom, 50.0) * unit);
    pageSetup_.restoreProperty("leftmargin", pageLength(left, 50.0) * unit);
    pageSetup_.restoreProperty("rightmargin", pageLength(right, 50.0) * unit);
    pageSetup_.restoreProperty("topmargin", pageLength(top, 50.0) * unit);
    if (width && height) {
        pageSetup_.restoreProperty("width", pageLength(*width, 100.0) * unit);
        pageSetup_.restoreProperty("height", pageLength(*height, 100.0) * unit);
    }
}

void GraphDocument::PageSetupG2(const QVariantList& args)
{
    recordMethod("PageSetupG2", args);
}

void GraphDocument::EditAxis(const QString& axisName, const QVariantList& args)
{
    QVariantList all{axisName};
    all << args;
    recordMethod("EditAxis", all);
    // The graph name is what stands before the first colon, so "Graph 1:X" looks for "Graph 1".
    // The axis lookup gets the whole name. An unknown graph and an unknown axis give the same
    // error, after the call has been recorded.
    GraphGraph* g = findGraph(axisName.section(':', 0, 0).trimmed());
    if (!g || !g->axisByName(axisName))
        throw GraphError(QString("O documento %1 não tem o eixo %2.").arg(name(), axisName));
}

void GraphDocument::AddLegendEntry(const QVariantList& args)
{
    recordMethod("AddLegendEntry", args);
}

void GraphDocument::Reloadworksheets()
{
    recordMethod("Reloadworksheets", {});
    // An exception from reload() ends the pass and reaches the caller before changed() is called.
    for (const auto& g : graphs_)
        for (const auto& p : g->plots())
            p->reload();
    application()->changed();
}

void GraphDocument::Minimize()
{
    recordMethod("Minimize", {});
    windowState_ = 2;
    application()->changed();
}

void GraphDocument::Maximize()
{
    recordMethod("Maximize", {});
    windowState_ = 3;
    application()->changed();
}

void GraphDocument::ViewFitToWindow()
{
    recordMethod("ViewFitToWindow", {});
    application()->changed();
}

QSizeF GraphDocument::pageSizeCm() const
{
    // This size serves code 9 and also the codes that no branch below handles.
    QSizeF size(21.0, 29.7);
    int code = pageSetup_.integer("pagesize", 9);
    if (code == 1)
        size = {21.59, 27.94};
    else if (code == -1 && pageSetup_.isSet("width") && pageSetup_.isSet("height"))
        size = {pageSetup_.number("width") * unitCm(), pageSetup_.number("height") * unitCm()};
    // Sizes are set upright first, so orientation 2 swaps the sides: 21.0 by 29.7 becomes 29.7 by
    // 21.0.
    if (pageSetup_.integer("orientation", 1) == 2)
        size.transpose();
    return size;
}

// Centimetres per unit of length: 1.0 when pageunits is 1, and 2.54 (an inch) for other values or
// when it is not set. Multiply to get centimetres, divide to get back.
double GraphDocument::unitCm() const
{
    return window_.integer("pageunits", 0) == 1 ? 1.0 : 2.54;
}

GraphGraph& GraphDocument::addGraph(GraphGraph::Type type)
{
    // The counter goes up with each graph and removal does not lower it: after graphs 1 and 2 are
    // added and 2 is removed, the next one is 3. Each graph is held by its own pointer, so
    // references handed out earlier stay valid when the vector grows.
    graphs_.push_back(std::make_unique<GraphGraph>(this, type, ++graphCount_));
    return *graphs_.back();
}

// Returns the first graph whose name matches in any letter case, or null; callers must check for
// null.
GraphGraph* GraphDocument::findGraph(const QString& graphName) const
{
    for (const auto& g : graphs_)
        if (g->name().compare(graphName, Qt::CaseInsensitive) == 0)
            return g.get();
    return nullptr;
}

void GraphDocument::removeGraph(const GraphGraph* graph)
{
    // The erase below destroys the graph, so a selection pointing at it has to be dropped or it
    // would dangle. References to that graph obtained earlier from item() or the add methods end
    // here too. A pointer that is not in the list removes nothing.
    if (selected_ == graph)
        selected_ = nullptr;
    graphs_.erase(std::remove_if(graphs_.begin(), graphs_.end(), [&](const auto& g) { return g.get() == graph; }),
                  graphs_.end());
}

} // namespace corvane
