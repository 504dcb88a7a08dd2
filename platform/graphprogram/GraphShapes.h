// The shapes of a graph document: graphs with their axes, plots and legends.
// A line graph plots worksheet columns against each other; a wind chart
// counts the rows of a direction and a speed column in direction sectors and
// speed bins (a wind rose). Page positions are kept in centimetres on a page
// whose origin is its lower left corner, y upwards, and shown in the
// document's page units.
#pragma once

#include "GraphObject.h"

#include <QPointF>
#include <QRectF>

#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class GraphGraph;

class GraphAxis : public GraphObject {
public:
    // axisType 1 is the graph's X (or angular) axis, 2 its Y (or radial) axis.
    GraphAxis(GraphGraph* graph, int axisType);
    QString path() const override;
    int axisType() const { return axisType_; }
    GraphGraph* graph() const { return graph_; }

    GraphMember Title() { return {this, "Title"}; }
    GraphMember TickLabels() { return {this, "TickLabels"}; }
    GraphMember TickMarks() { return {this, "TickMarks"}; }
    GraphMember Grid() { return {this, "Grid"}; }
    GraphMember Link() { return {this, "Link"}; }
    // Places the axis where the other axis (by name) has `value`; mode 3 is
    // "at a value of another axis", side 1 or 2 the side of its tick labels.
    void PositionAxis(int mode, const QString& otherAxis, double value, int side);

    // Limits in use: the put Max/Min, else rounded limits of the data.
    double effectiveMin() const;
    double effectiveMax() const;
    // Spacing of the major ticks in use.
    double majorSpacing() const;
    // Data range of the plots on this axis (NaN, NaN without data).
    std::pair<double, double> dataRange() const;
    bool usesDateTime() const;

protected:
    bool knowsMember(const QString& member) const override;
    QVariant computed(const QString& member) const override;
    QVariant stored(const QString& member, const QVariant& value) const override;

private:
    GraphGraph* graph_;
    int axisType_;
};

// One speed class of a wind chart; a speed s falls in it when
// min < s <= max, or s == min with includeMin.
struct WindSpeedBin {
    double min = 0, max = 0;
    bool includeMin = false, includeMax = true;
    bool contains(double s) const;
};

class GraphPlot : public GraphObject {
public:
    enum class Type { Line, Wind };
    GraphPlot(GraphGraph* graph, Type type, int index, const QString& file, int xCol, int yCol);
    QString path() const override;
    Type type() const { return type_; }
    GraphGraph* graph() const { return graph_; }
    int index() const { return index_; }

    QString worksheetFile() const { return file_; }
    int xColumn() const { return integer("xcol", xCol_); }
    int yColumn() const { return integer("ycol", yCol_); }
    // Rereads the worksheet; throws GraphError when it cannot be read.
    void reload();
    // The plotted points in worksheet order (rows with a blank cell are left out).
    std::vector<QPointF> points() const;
    // The worksheet rows as read (for the document file).
    const std::vector<double>& xData() const { return x_; }
    const std::vector<double>& yData() const { return y_; }
    void restoreData(std::vector<double> x, std::vector<double> y);

    GraphMember Line() { return {this, "Line"}; }
    GraphMember clipping() { return {this, "clipping"}; }
    // Symbol.SetProperties(index, set, size, fill colour, line colour, outline flag).
    void SymbolSetProperties(int index, const QString& set, double size, int fillColour, int lineColour, bool flag);
    GraphMember Symbol() { return {this, "Symbol"}; }
    void SetZOrder(int order);

    // Wind chart members.
    void DeleteAllSpeedBins();
    void AddSpeedBin(double min, double max, std::optional<bool> includeMin = {}, std::optional<bool> includeMax = {});
    GraphMember SpeedBinFill(int i);
    const std::vector<WindSpeedBin>& speedBins() const { return bins_; }
    void restoreSpeedBins(std::vector<WindSpeedBin> bins) { bins_ = std::move(bins); }
    // Share of all rows in each direction sector and speed bin:
    // result[sector][bin], sectors from StartAt in steps of BinSize.
    std::vector<std::vector<double>> windFrequencies() const;

    // Curve name shown in the legend.
    QString displayName() const;

protected:
    bool knowsMember(const QString& member) const override;
    QVariant computed(const QString& member) const override;
    QVariant stored(const QString& member, const QVariant& value) const override;
    void afterSet(const QString& member) override;

private:
    GraphGraph* graph_;
    Type type_;
    int index_;
    QString file_;
    int xCol_, yCol_;
    std::vector<double> x_, y_;
    std::vector<WindSpeedBin> bins_;
};

class GraphLegend : public GraphObject {
public:
    GraphLegend(GraphGraph* graph, const QString& name, int plotIndex);
    GraphGraph* graph() const { return graph_; }
    // For a wind chart's legend: the plot whose speed bins it lists; 0 lists the plots.
    int plotIndex() const { return plotIndex_; }

    struct Entry {
        QString name;
        int colour = 0;      // line or fill colour
        bool filled = false; // a speed bin's filled box rather than a line sample
        int symbol = -1;     // symbol index, -1 none
        double symbolSize = 0.16;
    };
    std::vector<Entry> entries() const;
    int EntryCount() const { return int(entries().size()); }
    GraphMember EntryFont(int i);
    void EntrySymbolSize(int i, double size);
    void EntrySymbolMode(int i, int mode);
    void EntryName(int i, const QString& name);
    GraphMember Title() { return {this, "Title"}; }
    QString titleText() const;

    // Frame in centimetres (lower left origin).
    QRectF frameCm() const;
    double fontSizeOf(int entry) const;
    // The space between the frame and the entries, in centimetres ("margin"
    // in page units; 0.2 cm when none is set).
    double marginCm() const;
    // Whether the frame is drawn: not when "framestyle" is 0 or the frame's
    // "line.style" is "Invisible".
    bool frameVisible() const;

protected:
    bool knowsMember(const QString& member) const override;
    QVariant computed(const QString& member) const override;
    QVariant stored(const QString& member, const QVariant& value) const override;
    QVariant shown(const QString& member, const QVariant& value) const override;

private:
    int columns() const;
    double widthCm() const;
    double heightCm() const;
    GraphGraph* graph_;
    int plotIndex_;
};

class GraphGraph : public GraphObject {
public:
    enum class Type { Line, Wind };
    // A graph of the document; `index` numbers it ("Graph 1").
    GraphGraph(GraphDocument* document, Type type, int index);
    ~GraphGraph() override;
    Type type() const { return type_; }

    GraphPlot& AddLinePlot(const QString& file, int xCol = 1, int yCol = 2);
    GraphPlot& AddWindChart(const QString& file, int dirCol, int speedCol, int kind);
    GraphLegend& addLegend(bool show, const QString& name = {});

    int plotCount() const { return int(plots_.size()); }
    GraphPlot& plot(int i) const; // Plots.item(i), 1-based
    GraphAxis& axis(int i) const; // axes.item(i): 1 or 2
    GraphAxis* axisByName(const QString& name) const;
    int legendCount() const { return int(legends_.size()); }
    GraphLegend& legend(int i) const; // Legends.item(i), 1-based
    GraphLegend* legendByName(const QString& name) const;
    GraphMember title() { return {this, "title"}; }
    void select();

    // The axes' rectangle and the whole frame (title band included), in centimetres.
    QRectF axesRectCm() const;
    QRectF frameCm() const;
    void moveBy(double dxCm, double dyCm);

    const std::vector<std::unique_ptr<GraphPlot>>& plots() const { return plots_; }
    const std::vector<std::unique_ptr<GraphLegend>>& legends() const { return legends_; }
    // Used by the document file to rebuild a graph.
    GraphPlot& restorePlot(GraphPlot::Type type, const QString& file, int xCol, int yCol);
    GraphLegend& restoreLegend(const QString& name, int plotIndex);

protected:
    bool knowsMember(const QString& member) const override;
    QVariant computed(const QString& member) const override;
    QVariant stored(const QString& member, const QVariant& value) const override;
    QVariant shown(const QString& member, const QVariant& value) const override;

private:
    Type type_;
    QPointF origin_; // lower left corner of the axes, cm
    QSizeF size_;    // axes, cm
    std::vector<std::unique_ptr<GraphPlot>> plots_;
    std::unique_ptr<GraphAxis> axes_[2];
    std::vector<std::unique_ptr<GraphLegend>> legends_;
};

} // namespace corvane
