// Whole call sequences of the system's graphs, member by member as the
// editors send them: every member must be accepted, and the page must show
// the curves in their colours.
#include "GraphRenderer.h"
#include "GraphTestSupport.h"

#include <QDateTime>
#include <QImage>

#include <gtest/gtest.h>

using namespace corvane;

namespace {

// Each channel must differ by less than 40 for a pixel to count. For pure blue (0, 0, 255), a
// pixel of (39, 39, 216) counts and one of (40, 0, 255) does not, so edge pixels blended strongly
// with the page drop out.
int countNear(const QImage& img, QColor c)
{
    int n = 0;
    QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            QColor p = QColor::fromRgb(rgb.pixel(x, y));
            if (std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40 &&
                std::abs(p.blue() - c.blue()) < 40)
                ++n;
        }
    return n;
}

// Page set-up as the editors send it, with the document window in centimetres.
void pageSetUp(GraphDocument& doc)
{
    // The unit comes first, so that the 2.5 of each margin below is put as centimetres rather than
    // inches.
    doc.windows(1).set("PageUnits", 1);
    doc.PageSetup().set("Orientation", 1);
    doc.PageSetup().set("pageSize", 9);
    for (const char* m : {"BottomMargin", "LeftMargin", "RightMargin", "TopMargin"})
        doc.PageSetup().set(m, 2.5);
}

// Axis 1 when it is the X axis, else axis 2.
GraphAxis& xAxisOf(GraphGraph& g)
{
    return g.axis(1).integer("AxisType") == 1 ? g.axis(1) : g.axis(2);
}
// The mirror of xAxisOf, with the same test on axis 1, so for one graph the two functions return
// different axes. Neither looks at the type of axis 2.
GraphAxis& yAxisOf(GraphGraph& g)
{
    return g.axis(1).integer("AxisType") == 1 ? g.axis(2) : g.axis(1);
}

// Each test gets a fresh application, made by its program identifier as callers do. Members are
// destroyed in reverse order, so this reference to the application goes before the folder with its
// worksheets.
struct SequenceTest : ::testing::Test {
    QTemporaryDir dir;
    std::shared_ptr<GraphApplication> app = GraphProgram::CreateObject("Grapher.Application");
};

} // namespace

TEST_F(SequenceTest, TideCurveOfTheMeshWindowWithScaledSizes)
{
    // Series of a date and a level, no title line; margins and widths as scaled currency values.
    QString text;
    // Hourly rows from day number 45000 (15/03/2023). With no title line, the first row is data
    // already.
    for (int i = 0; i < 96; ++i)
        text += QString("%1,%2\n").arg(45000.0 + i / 24.0, 0, 'f', 6).arg(std::sin(i / 4.0), 0, 'f', 6);
    QString file = test::writeFile(dir, "NIVEISDEMARE.TXT", text);
    // -1 is the automation value for true; the other sequences put a plain true.
    app->set("visible", -1);
    GraphDocument& doc = app->Documents().add(0);
    // A scaled currency value carries four decimals: 25000 / 10000 = 2.5, which the check on
    // TopMargin reads back.
    for (const char* m : {"BottomMargin", "LeftMargin", "RightMargin", "TopMargin"})
        doc.PageSetup().set(m, 25000);
    GraphGraph& graph = doc.Shapes().AddLinePlotGraph(file, 1, 2);
    doc.EditAxis("Graph 1:X Axis 1");
    doc.EditAxis("Graph 1:Y Axis 1");
    GraphAxis& x = graph.axis(1);
    GraphAxis& y = graph.axis(2);
    x.TickLabels().set("MajorFormat.DateTimeFormat", 25);
    x.TickLabels().set("MinorFormat.DateTimeFormat", 11);
    // Only the first element names std::pair; the braces after it take its type, a const char* and
    // an int.
    for (auto [m, v] : {std::pair{"MajorFreq", 1}, {"MinorFreq", 1}, {"MajorAngle", 90}})
        x.TickLabels().set(m, v);
    x.TickLabels().set("MajorOn", true);
    x.TickLabels().set("MinorOn", false);
    x.TickLabels().set("UseDateTimeFormat", true);
    // The date becomes day number 45000, the X value of the first row, so the curve starts at the
    // axis's lower end.
    x.set("MIN", QDateTime(QDate(2023, 3, 15), QTime(0, 0)));
    // Odd capitals such as MOde and MIN must be accepted, since member names match in any case.
    y.Title().set("MOde", 1);
    x.Title().set("MOde", 1);
    x.Title().set("Text", "Data");
    y.Title().set("Text", "Elevação (m)");
    GraphPlot& plot = graph.plot(1);
    // Colours hold blue in the high byte: 16711680 is 0xFF0000, the QColor(0, 0, 255) counted
    // below.
    plot.Line().set("ForeColor", 16711680);
    plot.Line().set("width", 500);
    for (const char* m : {"yminMode", "xminMode", "yMaxMode", "xMaxMode"})
        plot.clipping().set(m, 1);
    graph.title().set("Text", "Curva de Maré ");
    graph.title().set("Line.Style", "Invisible");
    doc.Minimize();
    doc.Maximize();
    app->set("WindowState", 1);
    doc.ViewFitToWindow();
    EXPECT_DOUBLE_EQ(doc.PageSetup().number("TopMargin"), 2.5);
    EXPECT_DOUBLE_EQ(plot.number("Line.width"), 0.05);
    EXPECT_GT(countNear(doc.render(600), QColor(0, 0, 255)), 150);
    app->viewer()->close();
}

TEST_F(SequenceTest, LevelVolumeCurveWithDividedLabelsAndRaisedUnits)
{
    QString file = test::writeFile(dir, "COTAAREAVOLUME.TXT",
                                   "Area\tVolume\tCota\n0\t0\t-6\n2.5e6\t1e6\t-3\n7.5e6\t9e6\t0\n9e6\t2.4e7\t2\n");
    app->set("visible", true);
    GraphDocument& doc = app->Documents().add(0);
    // Volume, column 2, goes on X and Cota, column 3, on Y; the first column is not plotted.
    GraphGraph& graph = doc.Shapes().AddLinePlotGraph(file, 2, 3);
    GraphPlot& plot = graph.plot(1);
    GraphAxis& x = graph.axis(1);
    GraphAxis& y = graph.axis(2);
    y.Title().set("MOde", 1);
    x.Title().set("MOde", 1);
    x.TickLabels().set("LabelDivisor", 1000000);
    x.Title().set("Text", "Volume (10\\up30 \\fs60 6\\dn50 \\fs166.67 m³)");
    y.Title().set("Text", "Cota (m)");
    for (GraphAxis* a : {&x, &y}) {
        a->Title().set("Font.Size", 14);
        a->Title().set("Font.HAlign", 2);
    }
    plot.Line().set("ForeColor", 16711680);
    plot.Line().set("width", 500);
    plot.set("symbolFreq", 1);
    plot.SymbolSetProperties(44, "GSI Default Symbols", 2000, 16711680, 16711680, false);
    plot.Symbol().set("Color", 16711680);
    graph.title().set("Text", "Curva Hipsométrica de Cotas x Volumes");
    // Needs the title put just before, because the name is a copy of the title's text at this
    // moment.
    plot.set("name", graph.text("title.text"));
    graph.title().set("Line.Style", "Invisible");
    graph.title().set("Font.Size", 16);
    // The largest volume, 2.4e7, divided by 1000000 is 24; the automatic limit rounds outwards, so
    // the last label is 25.
    EXPECT_EQ(graphTickLabels(x).back(), "25");
    // Line and symbols share this blue, so the count covers both together.
    EXPECT_GT(countNear(doc.render(600), QColor(0, 0, 255)), 150);
    app->viewer()->close();
}

TEST_F(SequenceTest, FilterGraphWithScaledSizesAndBlankFilteredCells)
{
    // Tab-separated, a title line, a blank filtered cell where the filter gives none.
    QString text = "Segundos\tHoras\tDias\tData/Hora\th1\th1_Filtrado\n";
    // Odd rows of h1 carry an extra 0.2 that the filtered column lacks. Rows 0 to 2 end in a tab
    // with nothing after it, which must still read as a blank sixth cell.
    for (int i = 0; i < 40; ++i)
        text += QString("%1\t%2\t%3\t%4\t%5\t%6\n")
                    .arg(i * 600.0, 0, 'f', 2)
                    .arg(i / 6.0, 0, 'f', 4)
                    .arg(i / 144.0, 0, 'f', 6)
                    .arg(i / 144.0, 0, 'f', 9)
                    .arg(std::sin(i / 3.0) + (i % 2) * 0.2)
                    .arg(i < 3 ? QString() : QString::number(std::sin(i / 3.0)));
    QString file = test::writeFile(dir, "valorFiltrado.txt", text);
    GraphDocument& doc = app->Documents().add(0);
    pageSetUp(doc);
    GraphGraph& graph = doc.Shapes().AddLinePlotGraph(file, 1, 6);
    GraphPlot& filtered = graph.plot(1);
    filtered.Line().set("ForeColor", 255);
    filtered.Line().set("width", 600);
    filtered.SymbolSetProperties(34, "GSI Default Symbols", 1600, 6723891, 6723891, false);
    filtered.set("symbolFreq", 0);
    filtered.set("Name", "Série Filtrada h1");
    GraphPlot& raw = graph.AddLinePlot(file, 1, 5);
    raw.Line().set("ForeColor", 16711680);
    raw.Line().set("width", 200);
    raw.SymbolSetProperties(35, "GSI Default Symbols", 1600, 16750950, 16750950, false);
    raw.set("Name", "Sériesh1");
    GraphLegend& legend = doc.Shapes().addLegend(true, "GRAPH");
    legend.set("titleText", "Séries");
    // Entry members count from 1, while the entries() list checked below counts from 0. The size
    // 1600 is scaled too, giving 0.16.
    for (int i = 1; i <= legend.EntryCount(); ++i) {
        legend.EntryFont(i).set("size", 10);
        legend.EntrySymbolSize(i, 1600);
        legend.EntrySymbolMode(i, 2);
    }
    legend.set("top", graph.number("top") + legend.number("height") * 2.54);
    legend.set("Left", (21.1 - legend.number("width") * 2.54) * 0.5);
    // The lookup by name gives the same graph as the reference above, so these puts reach the
    // plots already set up.
    GraphGraph& g1 = doc.Shapes().item("Graph 1");
    g1.title().set("text", "  ");
    for (GraphAxis* a : {&xAxisOf(g1), &yAxisOf(g1)}) {
        a->Title().set("Font.Size", 14);
        // The alignment is put on the title itself here, and through Font.HAlign in the volume
        // sequence; both paths must be accepted.
        a->Title().set("HAlign", 2);
        a->Title().set("MOde", 1);
    }
    xAxisOf(g1).Title().set("Text", "Tempo (s)");
    for (int i = 1; i <= g1.plotCount(); ++i) {
        g1.plot(i).clipping().set("xminMode", 1);
        g1.plot(i).clipping().set("xMaxMode", 1);
    }
    EXPECT_EQ(filtered.points().size(), 37u); // the rows without a filtered value are left out
    EXPECT_DOUBLE_EQ(legend.entries()[0].symbolSize, 0.16);
    QImage img = doc.render(600);
    EXPECT_GT(countNear(img, QColor(255, 0, 0)), 100);
    // The raw curve's symbols are 16750950, or (102, 153, 255), too far from pure blue to count,
    // so these pixels come from its line.
    EXPECT_GT(countNear(img, QColor(0, 0, 255)), 50);
    // Symbol frequency 0: the lines alone, none of the green symbols.
    EXPECT_LT(countNear(img, colourFromBgr(6723891)), 5);
}

TEST_F(SequenceTest, SedimentSeriesWithColumnsPutAfterwardsAndCopyPaste)
{
    QString file = test::writeTideSeries(dir, "NONODAL.TXT");
    GraphDocument& doc = app->Documents().add(0);
    pageSetUp(doc);
    // Two characters without the point give the major version: "16.2.317" gives 16, and "8.1"
    // gives "8." and then 8.
    int V = app->Version().left(2).remove('.').toInt();
    GraphGraph& graph = doc.Shapes().AddLinePlotGraph(file);
    graph.title().set("text", "  ");
    GraphPlot& plot = graph.plot(1);
    plot.Line().set("ForeColor", 32768);
    plot.Line().set("width", 0.05);
    plot.SymbolSetProperties(3 + 32, "GSI Default Symbols", 0.16, 32768, 32768, false);
    plot.set("symbolFreq", 2);
    // The graph was made without columns, so the points must follow these later puts: hours on X,
    // elevation on Y.
    plot.set("XCol", 2);
    plot.set("YCol", 5);
    plot.set("Name", "Delta-h_ :Nó 12");
    GraphLegend& legend = doc.Shapes().addLegend(true, "GRAPH");
    legend.set("ColumnCount", 1);
    legend.set("titleText", "Séries Temporais");
    doc.EditAxis("Graph 1:Y Axis 1");
    // The list follows the axis name, so indexes 10 and 11 are the twelfth and thirteenth
    // arguments. The ten invalid variants before them stand for arguments left out.
    QVariantList args(12);
    args[10] = 0.0;
    args[11] = 79200;
    doc.EditAxis("Graph 1:X Axis 1", args);
    app->set("Visible", true);
    GraphAxis& t = xAxisOf(graph);
    t.set("max", 48.0);
    t.set("min", 0.0);
    t.TickMarks().set("FirstTickValue", 0.0);
    t.TickMarks().set("StartAt", 0.0);
    t.TickMarks().set("StartAtAuto", false);
    yAxisOf(graph).TickLabels().set("MajorFormat.NumericFormat", 1);
    yAxisOf(graph).TickLabels().set("MajorFormat.NumDigits", 2);
    // The plot and axis references taken earlier are used again after the reload, so it must keep
    // those objects alive.
    doc.Reloadworksheets();
    // For versions 4 to 8, paste adds a second graph and Delete takes one away, leaving a single
    // graph on the page.
    if (V > 3 && V <= 8) {
        doc.Shapes().item(1).select();
        doc.Selection().copy();
        doc.Shapes().paste(2, 10, 10);
        doc.Selection().Delete();
    }
    doc.Maximize();
    app->set("Visible", true);
    app->set("WindowState", 1);
    doc.ViewFitToWindow();
    // Hourly rows from 0 to 48 hours, both ends included, make 49 points.
    EXPECT_EQ(plot.points().size(), 49u);
    EXPECT_EQ(graphTickLabels(t).front(), "0");
    // 32768 is 0x008000, green 128 with no red or blue.
    EXPECT_GT(countNear(doc.render(600), QColor(0, 128, 0)), 100);
    app->viewer()->close();
}
