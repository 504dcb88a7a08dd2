// The graph document as callers drive it: worksheets, plots, axes, legends,
// page set-up and units, the recorded calls, the document file, creation.
#include "GraphDocumentFile.h"
#include "GraphRenderer.h"
#include "GraphTestSupport.h"
#include "GraphText.h"
#include "GraphWorksheet.h"

#include <QApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace corvane;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct GraphDocumentTest : ::testing::Test {
    QTemporaryDir dir;
    std::shared_ptr<GraphApplication> app = std::make_shared<GraphApplication>();
    GraphDocument& doc = app->Documents().add(0);
    QString series = test::writeTideSeries(dir);
};

bool logged(const GraphApplication& app, const QString& text)
{
    return app.callTexts().contains(text);
}

} // namespace

TEST(GraphWorksheet, ReadsTheLayoutsCallersWrite)
{
    struct Case {
        const char* what;
        QString text;
        int titles, rows, columns;
        double cell; // row 1, column 2
    } cases[] = {
        {"comma separated with a title line", "t,Elev\n0,1.5\n3600,2.5\n", 2, 2, 2, 1.5},
        {"no title line (tide series)", "45000.000000,1.250000\r\n45000.041667,1.100000\r\n", 0, 2, 2, 1.25},
        {"tabs, decimal comma of regional settings", "Dir-X\tIntensidade\n-10\t2,5\n10\t3\n", 2, 2, 2, 2.5},
        {"tabs with a trailing tab and right-aligned numbers", "Dir-X\tIntensidade\t\n     90.000000\t      1.500000\n",
         3, 1, 3, 1.5},
        {"blank separated", "  1.0   7.0\n  2.0   8.0\n", 0, 2, 2, 7.0},
    };
    for (const auto& c : cases) {
        GraphWorksheet ws = GraphWorksheet::parse(c.text);
        EXPECT_EQ(ws.titles.size(), c.titles) << c.what;
        EXPECT_EQ(int(ws.rows.size()), c.rows) << c.what;
        EXPECT_EQ(ws.columnCount(), c.columns) << c.what;
        EXPECT_DOUBLE_EQ(ws.column(2).front(), c.cell) << c.what;
    }
    // A blank cell is no point: the plot leaves it out.
    GraphWorksheet ws = GraphWorksheet::parse("a\tb\n1\t2\n2\t\n3\t4\n");
    EXPECT_TRUE(std::isnan(ws.column(2)[1]));
    EXPECT_THROW(GraphWorksheet::load("/nonexistent/x.txt"), GraphError);
    // A title line in Windows-1252 from an older tool.
    QTemporaryDir dir;
    QString path = dir.filePath("w.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Eleva\xe7\xe3o,Dire\xe7\xe3o\r\n1,2\r\n");
    f.close();
    GraphWorksheet w = GraphWorksheet::load(path);
    EXPECT_EQ(w.titles.front(), QString::fromUtf8("Elevação"));
    EXPECT_EQ(w.rows.size(), 1u);
}

TEST_F(GraphDocumentTest, TimeSeriesCallsBuildPlotsAndAreRecorded)
{
    GraphGraph& g = doc.Shapes().AddLinePlotGraph(series, 2, 5);
    GraphPlot& p1 = g.plot(1);
    p1.Line().set("ForeColor", 255);
    p1.Line().set("width", 0.05);
    p1.SymbolSetProperties(35, "GSI Default Symbols", 0.16, 255, 255, false);
    p1.set("symbolFreq", 10);
    p1.set("Name", "Elev.: Porto");
    GraphPlot& p2 = g.AddLinePlot(series, 2, 6);
    p2.set("Name", "U : Porto");
    // Columns set after the plot was added (the sediment graphs do so).
    p2.set("XCol", 1);
    p2.set("YCol", 5);
    p1.clipping().set("xminMode", 1);

    EXPECT_EQ(g.plotCount(), 2);
    EXPECT_EQ(doc.Shapes().Count(), 1);
    EXPECT_EQ(&doc.Shapes().item("Graph 1"), &g);
    ASSERT_EQ(p1.points().size(), 49u);
    EXPECT_DOUBLE_EQ(p1.points()[24].x(), 24.0);
    EXPECT_NEAR(p2.points()[3].x(), 3 * 3600.0, 1e-9); // seconds after XCol := 1
    EXPECT_EQ(g.axis(1).integer("AxisType"), 1);
    EXPECT_EQ(g.axis(2).integer("axistype"), 2);
    EXPECT_EQ(g.axis(1).text("Name"), "X Axis 1");
    // Member names are not case-sensitive.
    EXPECT_EQ(p1.integer("LINE.FORECOLOR"), 255);
    EXPECT_DOUBLE_EQ(p1.number("symbol.size"), 0.16);
    EXPECT_TRUE(logged(*app, "Plot Document 1:Shapes.AddLinePlotGraph(" + series + ", 2, 5)"));
    EXPECT_TRUE(logged(*app, "Graph 1:Plot 1.Line.ForeColor = 255"));
    EXPECT_TRUE(logged(*app, "Graph 1:Plot 1.Symbol.SetProperties(35, GSI Default Symbols, 0.16, 255, 255, false)"));
    EXPECT_TRUE(logged(*app, "Graph 1:Plot 1.clipping.xminMode = 1"));
    EXPECT_EQ(app->callsOn("Graph 1:Plot 2", "Name").size(), 1u);
}

TEST_F(GraphDocumentTest, FailingMembersRaiseAndLeaveNothingBehind)
{
    // An unknown member, a column the worksheet lacks, a missing worksheet,
    // an item out of range, an axis the graph lacks: each a GraphError.
    GraphGraph& g = doc.Shapes().AddLinePlotGraph(series, 1, 2);
    EXPECT_THROW(g.plot(1).set("Line.Colour", 255), GraphError);
    EXPECT_THROW(g.plot(1).set("AutoBin", true), GraphError); // a wind chart's member
    EXPECT_THROW(doc.Shapes().AddLinePlotGraph(series, 1, 7), GraphError);
    EXPECT_THROW(doc.Shapes().AddLinePlotGraph(dir.filePath("none.txt"), 1, 2), GraphError);
    EXPECT_EQ(doc.Shapes().Count(), 1); // the failed graphs are not left in the document
    EXPECT_THROW(g.plot(2), GraphError);
    EXPECT_THROW(g.axis(3), GraphError);
    EXPECT_THROW(doc.EditAxis("Graph 2:X Axis 1"), GraphError);
    EXPECT_THROW(g.axis(2).PositionAxis(3, "Z Axis 1", 0.0, 1), GraphError);
    EXPECT_THROW(doc.windows(2), GraphError);
    EXPECT_THROW(app->Documents().item(2), GraphError);
    // The failing put is still recorded: the log shows what the caller tried.
    EXPECT_TRUE(logged(*app, "Graph 1:Plot 1.Line.Colour = 255"));
}

TEST_F(GraphDocumentTest, PageSetUpTakesPageUnitsAndScaledLengths)
{
    // Property form with page units in centimetres.
    doc.windows(1).set("PageUnits", 1);
    doc.PageSetup().set("Orientation", 1);
    doc.PageSetup().set("pageSize", 9);
    doc.PageSetup().set("BottomMargin", 2.5);
    EXPECT_DOUBLE_EQ(doc.PageSetup().number("BottomMargin"), 2.5);
    // The same margin as a scaled currency value.
    doc.PageSetup().set("TopMargin", 25000);
    EXPECT_DOUBLE_EQ(doc.PageSetup().number("TopMargin"), 2.5);
    EXPECT_EQ(doc.pageSizeCm(), QSizeF(21.0, 29.7));
    // Method form of older versions: a page of given size.
    doc.PageSetup(1, 9, 2.5, 2.5, 2.5, 2.5, true);
    doc.PageSetup(1, -1, 2.5, 2.5, 2.5, 2.5, true, 21, 29.7);
    EXPECT_EQ(doc.pageSizeCm(), QSizeF(21.0, 29.7));
    EXPECT_THROW(doc.PageSetup(1, -1, 2.5, 2.5, 2.5, 2.5, true), GraphError);
    EXPECT_TRUE(logged(*app, "Plot Document 1.PageSetup(1, -1, 2.5, 2.5, 2.5, 2.5, true, 21, 29.7)"));
    // Line widths and symbol sizes arrive either way too.
    GraphGraph& g = doc.Shapes().AddLinePlotGraph(series, 1, 5);
    g.plot(1).Line().set("width", 500);
    EXPECT_DOUBLE_EQ(g.plot(1).number("Line.width"), 0.05);
    g.plot(1).SymbolSetProperties(44, "GSI Default Symbols", 2000, 16711680, 16711680, false);
    EXPECT_DOUBLE_EQ(g.plot(1).number("symbol.size"), 0.2);
}

TEST_F(GraphDocumentTest, LegendListsPlotsAndPlacesByPageUnits)
{
    doc.windows(1).set("PageUnits", 1);
    GraphGraph& g = doc.Shapes().AddLinePlotGraph(series, 2, 5);
    g.plot(1).set("Name", "Elev.: A");
    for (int col : {6, 5, 6})
        g.AddLinePlot(series, 2, col).set("Name", QString("curva %1").arg(col));
    GraphLegend& l = doc.Shapes().addLegend(true, "GRAPH");
    EXPECT_EQ(l.EntryCount(), 4);
    EXPECT_EQ(l.integer("EntryCount"), 4);
    l.EntryName(2, "V : A");
    EXPECT_EQ(l.entries()[1].name, "V : A");
    EXPECT_EQ(l.entries()[0].name, "Elev.: A");
    EXPECT_THROW(l.EntryName(5, "x"), GraphError);
    l.EntryFont(1).set("size", 10);
    l.EntrySymbolSize(1, 0.16);
    l.EntrySymbolMode(1, 2);
    // More columns make it wider and lower.
    double w1 = l.number("width"), h1 = l.number("height");
    l.set("ColumnCount", 2);
    EXPECT_GT(l.number("width"), w1);
    EXPECT_LT(l.number("height"), h1);
    // Centred over the graph as the time-series graphs place it.
    l.set("top", g.number("top") + l.number("height"));
    l.set("Left", (21.1 - l.number("width")) * 0.5);
    QRectF f = l.frameCm();
    EXPECT_NEAR(f.x() + f.width() / 2, 10.55, 1e-9);
    EXPECT_NEAR(f.y(), g.number("top"), 1e-9); // its lower edge on the graph's top
    // Positions put while the page units are inches stay where they were put.
    doc.windows(1).set("PageUnits", 0);
    l.set("Left", 3.92);
    l.set("top", 10.24);
    doc.windows(1).set("PageUnits", 1);
    EXPECT_NEAR(l.number("Left"), 3.92 * 2.54, 1e-9);
    EXPECT_NEAR(l.number("top"), 10.24 * 2.54, 1e-9);
    // A legend named by the caller is found by that name.
    GraphLegend& named = doc.Shapes().addLegend(true, "L1");
    EXPECT_EQ(g.legendByName("l1"), &named);

    // Its name, margin (page units) and frame line, as the near-field graph sets them.
    const double largura = l.frameCm().width(), altura = l.frameCm().height();
    EXPECT_TRUE(l.frameVisible());
    l.set("Name", "Emissário E1");
    l.set("Margin", 0.3);
    l.set("Line.Style", "Invisible");
    EXPECT_EQ(l.text("name"), "Emissário E1");
    EXPECT_NEAR(l.frameCm().width() - largura, 0.2, 1e-9);
    EXPECT_NEAR(l.frameCm().height() - altura, 0.2, 1e-9);
    EXPECT_FALSE(l.frameVisible());
    l.set("Line.Style", "Solid");
    EXPECT_TRUE(l.frameVisible());
    EXPECT_THROW(l.set("Wobble", 1), GraphError) << "members it does not know are still refused";
}

TEST_F(GraphDocumentTest, AxesReadBackTheirAutomaticLimitsAndCrossAtZero)
{
    // The ellipse graphs read Max and Min after the worksheets are reloaded,
    // switch the automatic limits off and make the axes symmetric.
    GraphGraph& g = doc.Shapes().AddLinePlotGraph(series, 6, 5); // U against elevation
    doc.Reloadworksheets();
    GraphAxis& x = g.axis(1);
    GraphAxis& y = g.axis(2);
    EXPECT_GE(x.number("Max"), 0.8);
    EXPECT_LE(x.number("Min"), -0.8);
    EXPECT_LT(x.number("Max"), 1.01); // rounded, not far beyond the data
    EXPECT_GE(y.number("Max"), 1.2);
    x.set("AutoMax", false);
    x.TickMarks().set("MajorSpacingAuto", false);
    double m = std::max({std::fabs(x.number("Max")), std::fabs(x.number("Min")), std::fabs(y.number("Max")),
                         std::fabs(y.number("Min"))});
    for (GraphAxis* a : {&x, &y}) {
        a->TickMarks().set("MajorSpacing", m / 4);
        a->set("Max", m);
        a->set("Min", -m);
    }
    EXPECT_DOUBLE_EQ(x.effectiveMax(), m);
    EXPECT_DOUBLE_EQ(y.effectiveMin(), -m);
    EXPECT_DOUBLE_EQ(x.majorSpacing(), m / 4);
    x.Link().set("ToAxis", "None");
    y.PositionAxis(3, x.text("Name"), 0.0, 1);
    x.PositionAxis(3, y.text("Name"), 0.0, 2);
    EXPECT_EQ(x.integer("position.mode"), 3);
    EXPECT_TRUE(logged(*app, "Graph 1:Y Axis 1.PositionAxis(3, X Axis 1, 0, 1)"));
    // A date axis spans the data's day numbers.
    GraphGraph& d = doc.Shapes().AddLinePlotGraph(series, 4, 5);
    d.axis(1).TickLabels().set("UseDateTimeFormat", true);
    EXPECT_DOUBLE_EQ(d.axis(1).effectiveMin(), 45000.0);
    EXPECT_DOUBLE_EQ(d.axis(1).effectiveMax(), 45002.0);
    // A minimum given as a date is that day's number.
    d.axis(1).set("MIN", QDateTime(QDate(2023, 3, 15), QTime(6, 0)));
    EXPECT_DOUBLE_EQ(d.axis(1).effectiveMin(), 45000.25);
}

TEST_F(GraphDocumentTest, DocumentMembersOfTheEndOfAGraph)
{
    GraphGraph& g = doc.Shapes().AddLinePlotGraph(series, 1, 5);
    doc.EditAxis("Graph 1:Y Axis 1");
    QVariantList args(12);
    args[10] = 3600.0; // twelfth argument position
    args[11] = 79200;  // thirteenth
    doc.EditAxis("Graph 1:X Axis 1", args);
    EXPECT_TRUE(logged(*app, "Plot Document 1.EditAxis(Graph 1:X Axis 1, , , , , , , , , , , 3600, 79200)"));
    // The copy and paste of versions 4 to 8 leaves the graph as it was.
    g.plot(1).set("Name", "kept");
    doc.Shapes().item(1).select();
    doc.Selection().copy();
    doc.Shapes().paste(2, 10, 10);
    EXPECT_EQ(doc.Shapes().Count(), 2);
    doc.Selection().Delete();
    ASSERT_EQ(doc.Shapes().Count(), 1);
    EXPECT_EQ(doc.Shapes().item(1).plot(1).text("Name"), "kept");
    doc.Minimize();
    EXPECT_EQ(doc.windowState(), 2);
    doc.Maximize();
    doc.ViewFitToWindow();
    EXPECT_EQ(doc.windowState(), 3);
    EXPECT_EQ(app->Version(), "16.2.317");
    // Callers take the first two characters without "." as the version number.
    EXPECT_GT(app->Version().left(2).remove('.').toInt(), 14);
}

TEST_F(GraphDocumentTest, WindChartCountsSectorsAndSpeedBins)
{
    QString file = test::writeFile(dir, "vento.txt",
                                   "Dir-X\tIntensidade\t\n"
                                   "0\t0\n"     // calm, north: first bin includes its lower limit
                                   "350\t0.5\n" // north sector (348.75 .. 11.25), first bin's upper limit
                                   "-90\t13\n"  // a negative azimuth is west; 13 belongs to the last bin
                                   "90\t13.5\n" // above every bin: counted in the total, in no bin
                                   "45\t2\n");
    GraphGraph& g = doc.Shapes().AddWindChartGraph(file, 1, 2, 5);
    GraphPlot& p = g.plot(1);
    p.DeleteAllSpeedBins();
    p.AddSpeedBin(0, 0.5, true);
    p.AddSpeedBin(0.5, 1.5);
    p.AddSpeedBin(1.5, 3);
    p.AddSpeedBin(11, 13, false, true);
    p.set("BinSize", 22.5);
    p.set("StartAt", 348.75);
    auto f = p.windFrequencies();
    ASSERT_EQ(f.size(), 16u);
    EXPECT_DOUBLE_EQ(f[0][0], 2.0 / 5);  // north, calm
    EXPECT_DOUBLE_EQ(f[12][3], 1.0 / 5); // west, strongest
    EXPECT_DOUBLE_EQ(f[2][2], 1.0 / 5);  // north-east
    double all = 0;
    for (const auto& s : f)
        for (double v : s)
            all += v;
    EXPECT_DOUBLE_EQ(all, 4.0 / 5);
    // Each wind plot has its legend of speed bins, filled with the bins' colours.
    ASSERT_EQ(g.legendCount(), 1);
    p.SpeedBinFill(4).set("foreColor", 255);
    EXPECT_EQ(g.legend(1).EntryCount(), 4);
    EXPECT_EQ(g.legend(1).entries()[3].colour, 255);
    EXPECT_THROW(p.SpeedBinFill(5), GraphError);
    EXPECT_THROW(p.AddSpeedBin(3, 3), GraphError);
    g.legend(1).Title().set("text", "Velocidade (m/s)");
    EXPECT_EQ(g.legend(1).titleText(), "Velocidade (m/s)");
    // The radial axis reaches the longest sector in whole major steps.
    g.axis(2).TickMarks().set("MajorSpacing", 0.05);
    EXPECT_DOUBLE_EQ(g.axis(2).effectiveMax(), 0.4);
    // A line plot does not go into a wind chart.
    EXPECT_THROW(g.AddLinePlot(series, 1, 2), GraphError);
}

TEST_F(GraphDocumentTest, DocumentFileKeepsEverythingAfterTheWorksheetIsGone)
{
    doc.windows(1).set("PageUnits", 1);
    GraphGraph& g = doc.Shapes().AddLinePlotGraph(series, 4, 5);
    g.title().set("text", "Curva de Maré ");
    g.plot(1).Line().set("ForeColor", 16711680);
    g.plot(1).SymbolSetProperties(40, "GSI Default Symbols", 0.16, 1, 2, false);
    g.axis(1).TickLabels().set("UseDateTimeFormat", true);
    g.axis(2).Title().set("Text", "%s (10\\up30 \\fs60 6\\dn50 \\fs166.67 m²)");
    GraphLegend& l = doc.Shapes().addLegend(true, "L1");
    l.set("top", 25.0);
    QString file = dir.filePath("mare.grf");
    doc.save(file);
    QFile::remove(series);

    auto other = std::make_shared<GraphApplication>();
    GraphDocument& back = other->openDocument(file);
    ASSERT_EQ(back.Shapes().Count(), 1);
    GraphGraph& bg = back.Shapes().item(1);
    EXPECT_EQ(bg.text("title.text"), "Curva de Maré ");
    EXPECT_EQ(bg.plot(1).integer("line.forecolor"), 16711680);
    EXPECT_EQ(bg.plot(1).integer("symbol.index"), 40);
    EXPECT_EQ(bg.plot(1).points(), g.plot(1).points());
    EXPECT_TRUE(bg.axis(1).usesDateTime());
    EXPECT_EQ(bg.axis(2).text("title.text"), g.axis(2).text("title.text"));
    EXPECT_EQ(bg.axesRectCm(), g.axesRectCm());
    ASSERT_EQ(bg.legendCount(), 1);
    EXPECT_EQ(bg.legend(1).name(), "L1");
    EXPECT_DOUBLE_EQ(bg.legend(1).number("top"), 25.0);
    EXPECT_EQ(back.unitCm(), 1.0);

    // Files that are not graph documents are refused and add no document.
    QString text = test::writeFile(dir, "x.grf", "not json");
    QString json = test::writeFile(dir, "y.grf", "{\"format\":\"other\"}");
    EXPECT_THROW(other->openDocument(text), GraphError);
    EXPECT_THROW(other->openDocument(json), GraphError);
    EXPECT_THROW(other->openDocument(dir.filePath("absent.grf")), GraphError);
    EXPECT_EQ(other->Documents().Count(), 1);
}

TEST(GraphText, FormattingCodesGiveRunsAndPlainText)
{
    auto runs = parseGraphText("Área (10\\up30 \\fs60 6\\dn50 \\fs166.67 m²)");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Área (10");
    EXPECT_EQ(runs[1].text, "6");
    EXPECT_DOUBLE_EQ(runs[1].scale, 0.6);
    EXPECT_DOUBLE_EQ(runs[1].rise, 0.3);
    EXPECT_EQ(runs[2].text, "m²)"); // the blank ends the code
    EXPECT_NEAR(runs[2].scale, 1.0, 1e-4);
    EXPECT_NEAR(runs[2].rise, 0.0, 1e-12);
    EXPECT_EQ(plainGraphText("Cota (m)"), "Cota (m)");
    EXPECT_EQ(plainGraphText("a\\b"), "a\\b"); // not a code
}

TEST(GraphText, TickLabelsOfDayNumbersAndNumbers)
{
    EXPECT_EQ(graphDateTimeText(45000.5, 25), "15/03/2023 12:00");
    EXPECT_EQ(graphDateTimeText(45000.75, 11), "18:00");
    EXPECT_EQ(graphDateTimeText(2.0, 0), "01/01/1900");
    EXPECT_EQ(graphNumberText(0.125, 1, 2), "0.13");
    EXPECT_EQ(graphNumberText(1234.5, 2, 2), "1.23e+03");
    EXPECT_EQ(graphNumberText(1234.5, 0, 3), "1.23e+03");
    EXPECT_EQ(graphNumberText(-1e-15, 1, 1), "0.0");
}

TEST_F(GraphDocumentTest, TickLabelsFollowFormatDigitsDivisorAndDates)
{
    // Areas in thousands of square metres, as the level-area curves label them.
    QString file = test::writeFile(dir, "cota.txt", "A\tV\tZ\n0\t0\t-5\n40000\t1e5\t-2\n100000\t4e5\t1\n");
    GraphGraph& g = doc.Shapes().AddLinePlotGraph(file, 1, 3);
    GraphAxis& x = g.axis(1);
    x.TickLabels().set("LabelDivisor", 1000);
    EXPECT_EQ(graphTickLabels(x), QStringList({"0", "20", "40", "60", "80", "100"}));
    GraphAxis& y = g.axis(2);
    y.TickLabels().set("MajorFormat.NumericFormat", 1);
    y.TickLabels().set("MajorFormat.NumDigits", 2);
    EXPECT_EQ(graphTickLabels(y).front(), "-5.00");
    // A date axis of two days: a label every six hours in date-time format 25.
    GraphGraph& d = doc.Shapes().AddLinePlotGraph(series, 4, 5);
    d.axis(1).TickLabels().set("UseDateTimeFormat", true);
    d.axis(1).TickLabels().set("MajorFormat.DateTimeFormat", 25);
    QStringList labels = graphTickLabels(d.axis(1));
    ASSERT_EQ(labels.size(), 9);
    EXPECT_EQ(labels[1], "15/03/2023 06:00");
    EXPECT_EQ(labels.back(), "17/03/2023 00:00");
}

// Limits and ticks a document may hold: a range no step of a double walks
// shows as the unit range, and a first tick far below the range or a step
// its values cannot add makes at most 1000 ticks (the loop never ended, and
// its labels grew until the allocation failed).
TEST_F(GraphDocumentTest, TicksOfLimitsNoStepWalksAreBounded)
{
    const struct {
        double min, max, first, spacing;
        int most; // ticks
    } casos[] = {
        {1e308, -1e308, kNaN, kNaN, 6}, // reversed at the largest doubles
        {-1e308, 1e308, kNaN, kNaN, 6}, // a span beyond any double
        {1e20, 1e20, kNaN, 1, 1000},    // a step the values cannot add
        {0, 10, -1e12, 2, 1000},        // a first tick far below
        {0, 10, kNaN, 2, 6},            // as before
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.min) + " " + std::to_string(c.max) + " " + std::to_string(c.first));
        GraphAxis& x = doc.Shapes().AddLinePlotGraph(series, 1, 2).axis(1);
        x.set("AutoMin", false);
        x.set("AutoMax", false);
        x.set("Min", c.min);
        x.set("Max", c.max);
        if (!std::isnan(c.first))
            x.TickMarks().set("FirstTickValue", c.first);
        if (!std::isnan(c.spacing)) {
            x.TickMarks().set("MajorSpacingAuto", false);
            x.TickMarks().set("MajorSpacing", c.spacing);
        }
        const QStringList labels = graphTickLabels(x);
        EXPECT_GE(labels.size(), 1);
        EXPECT_LE(labels.size(), c.most);
        EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size()) << "labels differ";
        (void)GraphRenderer::image(doc, 200);
    }
}

TEST(GraphProgramCreation, ByProgramIdentifierAndWhenItCannotBeReached)
{
    auto app = GraphProgram::CreateObject("Grapher.Application");
    ASSERT_TRUE(app);
    EXPECT_TRUE(app->QueryInterface("{3955e3df-0a02-4128-ac44-86aa7112631a}"));
    EXPECT_FALSE(app->QueryInterface("{00000000-0000-0000-0000-000000000000}"));
    EXPECT_THROW(GraphProgram::CreateObject("Outro.Application"), GraphError);
    GraphProgram::setFactory([] { return std::shared_ptr<GraphApplication>(); });
    EXPECT_THROW(GraphProgram::CreateObject("Grapher.Application"), GraphError);
    GraphProgram::setFactory([]() -> std::shared_ptr<GraphApplication> { throw GraphError("sem servidor"); });
    EXPECT_THROW(GraphProgram::CreateObject("Grapher.Application"), GraphError);
    GraphProgram::setFactory({});
    EXPECT_TRUE(GraphProgram::CreateObject("grapher.application"));
    // Not from a worker thread: the program's windows live in the window thread.
    bool refused = false;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            GraphProgram::CreateObject("Grapher.Application");
        } catch (const GraphError&) {
            refused = true;
        }
    }));
    worker->start();
    worker->wait();
    EXPECT_TRUE(refused);
}
