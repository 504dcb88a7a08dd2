// A plot document of the graph program: its page set-up, its window (page
// units), its shapes (graphs with their legends), the selection and the
// document-level members callers use (EditAxis, Reloadworksheets, view).
#pragma once

#include "GraphShapes.h"

#include <QImage>

#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class GraphDocument;

// The document's shapes collection.
class GraphShapes {
public:
    explicit GraphShapes(GraphDocument* document) : document_(document) {}
    // A new line graph with one line plot of the worksheet's columns.
    GraphGraph& AddLinePlotGraph(const QString& file, int xCol = 1, int yCol = 2);
    // A new wind chart of a direction and a speed column.
    GraphGraph& AddWindChartGraph(const QString& file, int dirCol, int speedCol, int kind);
    // A legend of the last graph made; `name` names it ("L1"), "GRAPH" or
    // empty gives the next "Legend n".
    GraphLegend& addLegend(bool show, const QString& name = {});
    int Count() const;
    GraphGraph& item(int i) const;               // 1-based
    GraphGraph& item(const QString& name) const; // "Graph 1"
    // Pastes the copied graph; `format` is recorded, (x, y) offsets the copy in millimetres.
    GraphGraph& paste(int format, double x, double y);

private:
    GraphDocument* document_;
};

// The selection of a document.
class GraphSelection {
public:
    explicit GraphSelection(GraphDocument* document) : document_(document) {}
    void copy();
    void Delete();

private:
    GraphDocument* document_;
};

// A page set-up object or the document window: plain properties.
class GraphPlainObject : public GraphObject {
public:
    GraphPlainObject(GraphDocument* document, QString kind, QString name, std::vector<QString> members);

protected:
    bool knowsMember(const QString& member) const override;
    QVariant computed(const QString& member) const override;
    QVariant stored(const QString& member, const QVariant& value) const override;
    QVariant shown(const QString& member, const QVariant& value) const override;

private:
    std::vector<QString> members_;
};

class GraphDocument : public GraphObject {
public:
    GraphDocument(GraphApplication* application, int index);
    ~GraphDocument() override;

    // windows.item(1): the document window with PageUnits (0 inches, 1 cm).
    GraphObject& windows(int i);
    // PageSetup as an object (Orientation, pageSize, margins).
    GraphObject& PageSetup();
    // PageSetup as a method: orientation, page size (9 A4, -1 given width
    // and height), bottom, left, right and top margins, a flag, and for page
    // size -1 the page width and height.
    void PageSetup(int orientation, int pageSize, double bottom, double left, double right, double top, bool flag,
                   std::optional<double> width = {}, std::optional<double> height = {});
    // The older form of the page set-up; its arguments are recorded.
    void PageSetupG2(const QVariantList& args);
    GraphShapes& Shapes() { return shapes_; }
    GraphSelection& Selection() { return selection_; }
    // Opens the axis dialog of "Graph n:X Axis 1"; arguments after the name
    // are positional, an invalid QVariant for an omitted one. Unattended, the
    // dialog is accepted as it opens.
    void EditAxis(const QString& axisName, const QVariantList& args = {});
    void AddLegendEntry(const QVariantList& args);
    void Reloadworksheets();
    void Minimize();
    void Maximize();
    void ViewFitToWindow();

    // Page size in centimetres (portrait or landscape by Orientation).
    QSizeF pageSizeCm() const;
    // Centimetres per page unit in use (2.54 for inches, 1 for centimetres).
    double unitCm() const;
    // 1 normal, 2 minimised, 3 maximised.
    int windowState() const { return windowState_; }
    // The document's number among those the application made (from 1).
    int number() const { return number_; }

    // Shapes: the graphs in their order.
    const std::vector<std::unique_ptr<GraphGraph>>& graphs() const { return graphs_; }
    GraphGraph& addGraph(GraphGraph::Type type);
    GraphGraph* lastGraph() const { return graphs_.empty() ? nullptr : graphs_.back().get(); }
    GraphGraph* findGraph(const QString& name) const;
    void removeGraph(const GraphGraph* graph);
    GraphGraph* selected() const { return selected_; }
    void setSelected(GraphGraph* g) { selected_ = g; }
    QByteArray& clipboard() { return clipboard_; }
    int nextLegendNumber() { return ++legendCount_; }

    // Our own document file (JSON): written, and read back by the viewer.
    void save(const QString& fileName) const;
    // Renders the page to a PNG image `widthPx` wide.
    void exportImage(const QString& fileName, int widthPx = 1600) const;
    QImage render(int widthPx) const;
    // Where the document was last saved or opened from.
    QString fileName;

protected:
    bool knowsMember(const QString& member) const override;

private:
    GraphPlainObject window_;
    GraphPlainObject pageSetup_;
    GraphShapes shapes_;
    GraphSelection selection_;
    std::vector<std::unique_ptr<GraphGraph>> graphs_;
    GraphGraph* selected_ = nullptr;
    QByteArray clipboard_;
    int windowState_ = 1;
    int number_;
    int graphCount_ = 0;
    int legendCount_ = 0;
};

} // namespace corvane
