// Rendering: a line graph with two series on a date axis against a stored
// image, a wind rose, and the viewer that keeps graphs on screen.
#include "GraphRenderer.h"
#include "GraphTestSupport.h"
#include "GraphViewer.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace corvane;

namespace {

// The build must define CORVANE_GRAPH_GOLDEN_DIR as a string literal. The reference image is read
// from that directory, and also written there when it is regenerated.
const char* kGoldenDir = CORVANE_GRAPH_GOLDEN_DIR;

// The two-series date graph as the time-series graphs build it.
void buildTideGraph(GraphDocument& doc, const QString& file)
{
    doc.windows(1).set("PageUnits", 1);
    doc.PageSetup().set("Orientation", 1);
    doc.PageSetup().set("pageSize", 9);
    // Columns count from 1: 4 is the day number and 5 the level in the sheet writeTideSeries
    // produces. The second curve below shares column 4 and takes column 6.
    GraphGraph& g = doc.Shapes().AddLinePlotGraph(file, 4, 5);
    g.title().set("text", " ");
    GraphPlot& elev = g.plot(1);
    elev.set("symbolFreq", 4);
    elev.Line().set("width", 0.05);
    // Colours are packed with red in the low byte and blue in the high one, so 255 is pure red and
    // 16711680 (255 * 65536) pure blue.
    elev.Line().set("ForeColor", 255);
    elev.SymbolSetProperties(3 + 32, "GSI Default Symbols", 0.16, 255, 255, false);
    elev.set("Name", "Elev.: Porto");
    GraphPlot& u = g.AddLinePlot(file, 4, 6);
    u.Line().set("ForeColor", 16711680);
    u.Line().set("width", 0.05);
    u.SymbolSetProperties(8 + 32, "GSI Default Symbols", 0.16, 16711680, 16711680, false);
    u.set("symbolFreq", 4);
    u.set("Name", "U : Porto");
    GraphLegend& legend = doc.Shapes().addLegend(true, "GRAPH");
    legend.set("titleText", "Séries Temporais");
    legend.set("top", g.number("top") + legend.number("height"));
    // Equal margins on a width of 21.1: a legend 5.1 wide would start at 8.0 and leave 8.0 on its
    // right.
    legend.set("Left", (21.1 - legend.number("width")) * 0.5);
    GraphAxis& x = g.axis(1);
    GraphAxis& y = g.axis(2);
    x.Title().set("Text", "Data");
    y.Title().set("Text", "Elevação (m) & Velocidade (m/s)");
    x.TickLabels().set("MajorFormat.DateTimeFormat", 25);
    x.TickLabels().set("MajorAngle", 90);
    x.TickLabels().set("UseDateTimeFormat", true);
}

// Share of pixels that differ by more than `threshold` in any channel.
double differingShare(const QImage& a, const QImage& b, int threshold)
{
    // Images of different size count as wholly different. This also keeps the loop, which is
    // bounded by the first image, from reading past the rows of the second.
    if (a.size() != b.size())
        return 1.0;
    // Format_RGB32 stores one QRgb per pixel, which the scan line casts below depend on whatever
    // format the images arrive in.
    QImage ca = a.convertToFormat(QImage::Format_RGB32), cb = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int y = 0; y < ca.height(); ++y) {
        auto* ra = reinterpret_cast<const QRgb*>(ca.constScanLine(y));
        auto* rb = reinterpret_cast<const QRgb*>(cb.constScanLine(y));
        for (int x = 0; x < ca.width(); ++x) {
            // The largest channel difference decides, not the sum: differences of 10, 70 and 0
            // give 70, which a threshold of 64 counts as one pixel. Exactly 64 is not counted.
            int d = std::max({std::abs(qRed(ra[x]) - qRed(rb[x])), std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                              std::abs(qBlue(ra[x]) - qBlue(rb[x]))});
            if (d > threshold)
                ++differing;
        }
    }
    // Two empty images would divide zero by zero, so the caller first asserts that the stored
    // image has loaded.
    return double(differing) / (double(ca.width()) * ca.height());
}

// Counts pixels whose three channels each lie within the tolerance, ends included. For pure red
// and the default 10 that means red 245 to 255 with green and blue up to 10, so strongly blended
// edge pixels are left out.
int countColour(const QImage& img, QColor c, int tolerance = 10)
{
    int n = 0;
    QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            QColor p = QColor::fromRgb(rgb.pixel(x, y));
            if (std::abs(p.red() - c.red()) <= tolerance && std::abs(p.green() - c.green()) <= tolerance &&
                std::abs(p.blue() - c.blue()) <= tolerance)
                ++n;
        }
    return n;
}

} // namespace

TEST(GraphRender, LineGraphWithDateAxisMatchesStoredImage)
{
    // The folder is deleted with this object. Declared before the application, it is destroyed
    // after it, so the worksheet exists for as long as the graph may read it.
    QTemporaryDir dir;
    QString file = test::writeTideSeries(dir);
    auto app = std::make_shared<GraphApplication>();
    GraphDocument& doc = app->Documents().add(0);
    buildTideGraph(doc, file);
    QImage img = doc.render(800);
    QString golden = QString(kGoldenDir) + "/tide_two_series_date_axis.png";
    // With the variable set, the run replaces the reference and is reported as skipped, so an
    // image is never compared with itself and passed.
    if (qEnvironmentVariableIsSet("CORVANE_WRITE_GOLDEN")) {
        ASSERT_TRUE(img.save(golden));
        GTEST_SKIP() << "stored " << golden.toStdString();
    }
    QImage expected(golden);
    // Without this check a missing reference would show up as a share of 1.0, looking like a
    // drawing error.
    ASSERT_FALSE(expected.isNull()) << golden.toStdString();
    // Fonts may render slightly differently: a few pixels may differ a lot.
    EXPECT_LT(differingShare(img, expected, 64), 0.005);
    // Both curves are there in their colours (red 255, blue 16711680).
    EXPECT_GT(countColour(img, QColor(255, 0, 0)), 300);
    // A thin curve covers few pixels, so losing one could stay under the share limit above; the
    // colour counts guard against that.
    EXPECT_GT(countColour(img, QColor(0, 0, 255)), 300);
}

namespace {

// The rose as the wind inputs draw it: the label sheet of the sixteen
// points, seven speed bins with their colours, 22.5 degree sectors on north.
GraphGraph& buildWindRose(GraphDocument& doc, const QString& series, const QString& labels)
{
    GraphGraph& g = doc.Shapes().AddWindChartGraph(series, 1, 2, 5);
    GraphPlot& plot = g.plot(1);
    plot.SetZOrder(2);
    g.set("name", "Vento");
    g.title().set("text", "Vento");
    plot.set("Name", "Rosa dos Ventos");
    // Bins already present would shift the numbering, and the fills below address the seven new
    // bins as 1 to 7.
    plot.DeleteAllSpeedBins();
    plot.AddSpeedBin(0, 0.5, true);
    plot.AddSpeedBin(0.5, 1.5);
    plot.AddSpeedBin(1.5, 3);
    plot.AddSpeedBin(3, 5);
    plot.AddSpeedBin(5, 8);
    plot.AddSpeedBin(8, 11);
    plot.AddSpeedBin(11, 13, false, true);
    // One fill per bin in the order added; bins count from 1 and the array from 0. For instance,
    // bin 6 (8 to 11) gets 6724095, which is red 255, green 153, blue 102.
    const int fills[] = {13421772, 16763904, 10092441, 6736947, 65535, 6724095, 255};
    for (int i = 1; i <= 7; ++i)
        plot.SpeedBinFill(i).set("foreColor", fills[i - 1]);
    plot.set("AutoBin", false);
    plot.set("BinSize", 22.5);
    plot.set("ArcSizeAuto", true);
    plot.set("AutoBin", true);
    // Half a sector before north: 360 - 22.5 / 2 = 348.75, so the first sector runs to 11.25 with
    // north in its middle.
    plot.set("StartAt", 348.75);
    GraphLegend& legend = g.legend(1);
    legend.Title().set("text", "Velocidade (m/s)");
    legend.set("Left", legend.number("Left") + 0.4);
    GraphAxis& radial = g.axis(2);
    radial.Grid().set("AtMajorTicks", true);
    radial.Grid().set("AtMinorTicks", true);
    radial.Grid().set("MinorLine.foreColor", 13421772);
    radial.Grid().set("MajorLine.foreColor", 5066061);
    radial.TickLabels().set("BetweenTicks", false);
    radial.TickLabels().set("MajorOffset", 0);
    radial.TickLabels().set("MajorFont.Size", 16);
    radial.TickMarks().set("MinorDivision", 5);
    radial.TickMarks().set("MajorSpacingAuto", false);
    radial.TickMarks().set("MajorSpacing", 0.05);
    GraphAxis& angular = g.axis(1);
    // The label sheet pairs an angle in column 1 with its name in column 2, as cardinalSheet
    // writes them.
    angular.TickLabels().set("Worksheet", labels);
    angular.TickLabels().set("WorksheetDataCol", 1);
    angular.TickLabels().set("WorksheetLabelCol", 2);
    angular.TickLabels().set("Mode", 2);
    angular.Grid().set("AtMinorTicks", true);
    return g;
}

QString cardinalSheet(const QTemporaryDir& dir)
{
    // Clockwise from north in Portuguese, where O is west. The position gives the angle, so the
    // order matters: index 10 is 225 degrees, SO.
    const char* names[] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                           "S", "SSO", "SO", "OSO", "O", "ONO", "NO", "NNO"};
    QString text = "Ângulo_Azimute\tNome\tÂngulo_Azimute\tNome\n";
    for (int i = 0; i < 16; ++i)
        text += QString("%1\t%2\n").arg(i * 22.5).arg(names[i]);
    return test::writeFile(dir, "Cardinais.txt", text);
}

// A sea breeze: mostly from the north-east, some calm, a few strong southerlies.
QString windSeries(const QTemporaryDir& dir)
{
    QString text = "Dir-X\tIntensidade\t\n";
    // Directions 45 to 61 fall in the NE and ENE sectors, and speeds 2 to 8 spread over the middle
    // bins.
    for (int i = 0; i < 60; ++i)
        text += QString("%1\t%2\n").arg(45.0 + (i % 5) * 4.0, 14, 'f', 6).arg(2.0 + (i % 7), 14, 'f', 6);
    // Directions 175 to 184 all fall in the south sector; speeds 9 to 12 reach the two highest
    // bins.
    for (int i = 0; i < 20; ++i)
        text += QString("%1\t%2\n").arg(180.0 - 5 + i % 10, 14, 'f', 6).arg(9.0 + i % 4, 14, 'f', 6);
    // Speed 0.2 belongs to the first bin. No row of the series falls between 0.5 and 1.5, so the
    // second bin stays empty.
    for (int i = 0; i < 10; ++i)
        text += QString("%1\t%2\n").arg(270.0, 14, 'f', 6).arg(0.2, 14, 'f', 6);
    return test::writeFile(dir, "vento.txt", text);
}

} // namespace

TEST(GraphRender, WindRoseDrawsItsSpeedBinsInTheirColours)
{
    QTemporaryDir dir;
    auto app = std::make_shared<GraphApplication>();
    GraphDocument& doc = app->Documents().add(0);
    doc.windows(1).set("PageUnits", 1);
    buildWindRose(doc, windSeries(dir), cardinalSheet(dir));
    QImage img = doc.render(800);
    // No stored image is compared here: the variable only leaves a preview in the temporary
    // folder, and the colour checks still run.
    if (qEnvironmentVariableIsSet("CORVANE_WRITE_GOLDEN"))
        img.save(QDir::temp().filePath("wind_rose_preview.png"));
    // Bins 3 to 6 (light green 10092441, yellow 65535, orange 6724095) and the red last bin.
    EXPECT_GT(countColour(img, colourFromBgr(10092441)), 200);
    EXPECT_GT(countColour(img, colourFromBgr(65535)), 200);
    // Speeds 9 and 10 from the south, five rows each, supply this bin.
    EXPECT_GT(countColour(img, colourFromBgr(6724095)), 50);
}

TEST(GraphViewerWindow, KeepsTheGraphsOpenAfterTheCallerLetsGoAndReopensDocuments)
{
    QTemporaryDir dir;
    QString file = test::writeTideSeries(dir);
    // Both pointers only observe: the weak one does not keep the program alive, and the QPointer
    // turns null when the window is destroyed, so each can be tested after the owners are gone.
    std::weak_ptr<GraphApplication> weak;
    QPointer<QWidget> viewer;
    QString saved = dir.filePath("mare.grf");
    {
        auto app = GraphProgram::CreateObject("Grapher.Application");
        weak = app;
        app->setVisible(false);
        GraphDocument& doc = app->Documents().add(0);
        buildTideGraph(doc, file);
        EXPECT_EQ(app->viewer(), nullptr); // drawn hidden
        doc.Maximize();
        app->setVisible(true);
        app->setWindowState(1);
        doc.ViewFitToWindow();
        viewer = app->viewer();
        ASSERT_TRUE(viewer);
        EXPECT_TRUE(viewer->isVisible());
        doc.save(saved);
    }
    EXPECT_FALSE(weak.expired()); // the window holds the program
    auto* v = static_cast<GraphViewer*>(viewer.data());
    ASSERT_EQ(v->pages()->count(), 1);
    // A page is named for the user, not by the automation's object name.
    EXPECT_EQ(v->pages()->tabText(0), "Gráfico 1");
    v->openDocument(saved);
    ASSERT_EQ(v->pages()->count(), 2);
    EXPECT_EQ(v->pages()->tabText(1), "mare.grf");
    QWidget* page = v->pages()->widget(1);
    // The explicit size fixes the area grabbed, whatever layout the window gave this page. The
    // wider tolerance of 40 then accepts the softened reds of a small drawing.
    page->resize(400, 560);
    QImage shot = page->grab().toImage();
    EXPECT_GT(countColour(shot, QColor(255, 0, 0), 40), 50); // the red curve, from the reopened file
    v->exportCurrent(dir.filePath("mare.png"));
    EXPECT_FALSE(QImage(dir.filePath("mare.png")).isNull());
    viewer->close();
    // No event loop runs in this test, so a deletion deferred by closing the window would stay
    // pending; this delivers such deletions for all objects before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewer.isNull());
    EXPECT_TRUE(weak.expired());
}
