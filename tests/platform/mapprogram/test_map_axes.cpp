// Axes of map frames: tick values of fixed and automatic scales, every axis
// setting through the ".srf" file (old files included), and their drawing.
#include <cmath>
#include <filesystem>
#include <fstream>

#include <QImage>

#include <gtest/gtest.h>

#include "MapRenderer.h"
#include "PlotDocument.h"

using namespace corvane;
namespace fs = std::filesystem;

namespace {

// Gives a test its own scratch directory, made before the body runs and removed with its contents
// afterwards, and builds the one-frame plot that the save and drawing tests start from.
class MapAxesTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override
    {
        // The process id keeps test programs running at the same time apart, and the test name
        // separates the tests within one process.
        dir = fs::temp_directory_path() / ("corvane-mapaxes-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const std::string& n) const { return (dir / n).string(); }

    // A plot with one frame over 0..10 x 0..5 whose outline draws nothing.
    std::shared_ptr<MapFrame> frame(PlotDocument& doc)
    {
        // The first point is repeated at the end to close the rectangle.
        BlnPolyline box;
        box.points = {{0, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 0}};
        writeBlnFile(path("box.bln"), {box});
        auto f = doc.AddBaseMap(path("box.bln"));
        auto& base = static_cast<BaseLayer&>(*f->Overlays[0]);
        // The drawing test looks for dark pixels, so an outline on the frame's edges would be
        // taken for axis lines or ticks.
        base.Line.Style = "Invisible";
        base.Fill.Pattern = "None";
        return f;
    }
};

// Turns the automatic scale off and sets the six numbers of a fixed one; title, visibility, labels
// and grid keep their values. `cross` is a coordinate on the other direction: for a bottom axis it
// is a y value.
void fixedScale(AxisProps& a, double min, double max, double interval, double first, double last, double cross)
{
    a.AutoScale = false;
    a.Minimum = min;
    a.Maximum = max;
    a.MajorInterval = interval;
    a.FirstTick = first;
    a.LastTick = last;
    a.Cross = cross;
}

// Picture pixels of a map point of the frame.
struct Pixels {
    const MapFrame* f;
    double left, top, ppcm;
    // Map units become page units, then pixels from the picture's left edge. With Left 2, left 1,
    // xMin 0, one map unit per page unit and 20 pixels per cm, mx = 5 gives (2 + 5 - 1) * 20 =
    // 120.
    int x(double mx) const { return int(std::floor((f->Left + (mx - f->xMin) / f->xMapPerPU() - left) * ppcm)); }
    int y(double my) const
    {
        // Page y grows upwards and picture rows grow downwards, hence the subtraction from `top`;
        // Top - Height is the frame's lower edge. With Top 20, Height 5, top 21, yMin 0 and unit
        // scale, my = 1 gives (21 - 16) * 20 = 100.
        return int(std::floor((top - (f->Top - f->Height + (my - f->yMin) / f->yMapPerPU())) * ppcm));
    }
};

bool ink(QRgb p)
{
    // The threshold also takes in the mid-grey grid lines (128), not just black ink.
    return qGray(p) < 200;
}
// Some dark pixel in the rectangle (inclusive bounds, clipped to the picture).
bool inkIn(const QImage& img, int x0, int y0, int x1, int y1)
{
    for (int y = std::max(0, y0); y <= std::min(img.height() - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(img.width() - 1, x1); ++x)
            if (ink(img.pixel(x, y)))
                return true;
    return false;
}

} // namespace

TEST(MapAxisTicks, FixedAndAutomaticScales)
{
    // `min` to `last` describe the axis scale, `lo` and `hi` the frame's limits; a tick must lie
    // within the scale, its tick range and the frame.
    struct Case {
        const char* what;
        bool fixed;
        double min, max, interval, first, last;
        double lo, hi;
        std::vector<double> ticks;
    };
    // Steps count from the first tick, so 1 with interval 3 gives 1, 4, 7, 10 and not multiples of
    // 3. An interval of 1e-3 over 1e6 would ask for a billion ticks and falls back to a rounded
    // step of 2e5.
    const Case cases[] = {
        {"hours of the day", true, -0.5, 24, 6, 0, 24, -0.5, 24, {0, 6, 12, 18, 24}},
        {"days inside the scale", true, 0.5, 3.5, 1, 1, 3, 0.5, 3.5, {1, 2, 3}},
        {"tick range wider than the scale", true, 0, 2, 0.5, -10, 10, -5, 5, {0, 0.5, 1, 1.5, 2}},
        {"ticks cut to the frame", true, 0, 100, 10, 0, 100, 25, 55, {30, 40, 50}},
        {"first tick off the grid of steps", true, 0, 10, 3, 1, 10, 0, 10, {1, 4, 7, 10}},
        {"no interval: rounded steps", true, 0, 10, 0, 0, 10, 0, 10, {0, 2, 4, 6, 8, 10}},
        {"too many ticks: rounded steps", true, 0, 1e6, 1e-3, 0, 1e6, 0, 1e6, {0, 2e5, 4e5, 6e5, 8e5, 1e6}},
        {"automatic", false, 0, 0, 0, 0, 0, -3, 17, {0, 5, 10, 15}},
    };
    for (const Case& c : cases) {
        AxisProps a;
        if (c.fixed)
            fixedScale(a, c.min, c.max, c.interval, c.first, c.last, 0);
        const std::vector<double> t = a.majorTicks(c.lo, c.hi);
        // Stops the test on a length mismatch, since the loop below indexes both lists by the same
        // k.
        ASSERT_EQ(t.size(), c.ticks.size()) << c.what;
        for (size_t k = 0; k < t.size(); ++k)
            EXPECT_NEAR(t[k], c.ticks[k], 1e-9) << c.what << " tick " << k;
    }
}

TEST(MapAxisTicks, PositionsFollowTheCrossingOfBottomAndLeftOnly)
{
    MapFrame f;
    f.SetLimits(-0.5, 24, 0.5, 3.5);
    // With the automatic scale still on, the bottom axis lies on the frame's lower edge.
    EXPECT_DOUBLE_EQ(f.axisPosition(AxisBottom), 0.5);
    // The crossing of 2 lies within the y limits 0.5 to 3.5, so the bottom axis moves up to it.
    fixedScale(f.Axes[AxisBottom], -0.5, 24, 1, 0, 24, 2);
    fixedScale(f.Axes[AxisLeft], 0.5, 3.5, 1, 1, 3, 30); // past the frame: kept on its edge
    f.Axes[AxisRight] = f.Axes[AxisLeft];
    EXPECT_DOUBLE_EQ(f.axisPosition(AxisBottom), 2);
    EXPECT_DOUBLE_EQ(f.axisPosition(AxisLeft), 24);
    EXPECT_DOUBLE_EQ(f.axisPosition(AxisRight), 24);
    EXPECT_DOUBLE_EQ(f.axisPosition(AxisTop), 3.5);
    // New frames label their bottom and left axes only.
    const MapFrame plain;
    EXPECT_TRUE(plain.Axes[AxisBottom].ShowLabels && plain.Axes[AxisLeft].ShowLabels);
    EXPECT_FALSE(plain.Axes[AxisRight].ShowLabels || plain.Axes[AxisTop].ShowLabels);
}

TEST_F(MapAxesTest, EveryAxisSettingSurvivesTheSrfFile)
{
    PlotDocument doc;
    auto f = frame(doc);
    AxisProps& bottom = f->Axes[AxisBottom];
    bottom.Title = "Horas do Dia";
    fixedScale(bottom, -0.5, 24, 1, 0, 24, 0.5);
    AxisProps& left = f->Axes[AxisLeft];
    left.Title = "Dias (tempo inicial = 2,75)";
    fixedScale(left, 0.5, 3.5, 1, 1, 3, -0.5);
    left.MajorGridVisible = true;
    left.MajorGridColor = 8421504;
    // Copying the left axis carries its fixed scale and grid over; clearing the title and labels
    // then makes the two axes differ, so a mix-up between them on loading would show.
    f->Axes[AxisRight] = left;
    f->Axes[AxisRight].Title.clear();
    f->Axes[AxisRight].ShowLabels = false;
    f->Axes[AxisTop].Visible = false;
    doc.SaveAs(path("axes.srf"));
    const auto back = loadPlotDocument(path("axes.srf"));
    // Items are numbered from 1. The cast is unchecked and relies on the frame being the
    // document's first shape.
    const auto& g = static_cast<const MapFrame&>(*back->Item(1));
    for (size_t k = 0; k < 4; ++k) {
        const AxisProps &a = f->Axes[k], &b = g.Axes[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(b.Visible, a.Visible);
        EXPECT_EQ(b.ShowLabels, a.ShowLabels);
        EXPECT_EQ(b.Title, a.Title);
        EXPECT_EQ(b.AutoScale, a.AutoScale);
        // The numbers are compared exactly: the file must give back the same doubles, not rounded
        // ones.
        EXPECT_EQ(b.Minimum, a.Minimum);
        EXPECT_EQ(b.Maximum, a.Maximum);
        EXPECT_EQ(b.MajorInterval, a.MajorInterval);
        EXPECT_EQ(b.FirstTick, a.FirstTick);
        EXPECT_EQ(b.LastTick, a.LastTick);
        EXPECT_EQ(b.Cross, a.Cross);
        EXPECT_EQ(b.MajorGridVisible, a.MajorGridVisible);
        EXPECT_EQ(b.MajorGridColor, a.MajorGridColor);
    }
}

TEST_F(MapAxesTest, FirstVersionFilesReopenAsTheyWereShown)
{
    // Visibility and labels only; the right and top labels were never drawn.
    std::ofstream(path("old.srf")) << R"({"format":"corvane-map","version":1,"layers":[],"shapes":[)"
                                   << R"({"type":11,"name":"Map 1","left":2,"top":20,"width":10,"height":5,)"
                                   << R"("layers":[],"axes":[[true,false],[false,true],[true,true],[true,true]],)"
                                   << R"("limits":[0,10,0,5]}]})";
    // The temporary stream above is destroyed at the end of its statement, so the file is flushed
    // and closed before it is read here.
    const auto doc = loadPlotDocument(path("old.srf"));
    const auto& f = static_cast<const MapFrame&>(*doc->Item(1));
    EXPECT_TRUE(f.Axes[AxisBottom].Visible);
    EXPECT_FALSE(f.Axes[AxisBottom].ShowLabels);
    EXPECT_FALSE(f.Axes[AxisLeft].Visible);
    EXPECT_TRUE(f.Axes[AxisLeft].ShowLabels);
    // The file stores true for the right and top labels, yet they load as hidden, which keeps the
    // old look.
    EXPECT_FALSE(f.Axes[AxisRight].ShowLabels);
    EXPECT_FALSE(f.Axes[AxisTop].ShowLabels);
    // Settings the old file has no place for must come back as defaults.
    for (const AxisProps& a : f.Axes) {
        EXPECT_TRUE(a.AutoScale);
        EXPECT_TRUE(a.Title.empty());
        EXPECT_FALSE(a.MajorGridVisible);
    }
}

TEST_F(MapAxesTest, GridLinesTicksLabelsAndTitleInThePicture)
{
    PlotDocument doc;
    auto f = frame(doc);
    fixedScale(f->Axes[AxisBottom], 0, 10, 2.5, 0, 10, 0);
    fixedScale(f->Axes[AxisLeft], 0, 5, 1, 1, 4, 0);
    f->Axes[AxisLeft].MajorGridVisible = true;
    f->Axes[AxisLeft].MajorGridColor = 8421504; // grey, as BGR
    const double ppcm = 20;
    // Renders the plot and refreshes `px` with the current extent, because showing labels or a
    // title moves the picture's edges relative to the frame.
    auto render = [&](Pixels& px) {
        double l, b, r, t;
        // An ASSERT would not compile here, as it needs a function returning void.
        EXPECT_TRUE(doc.drawingExtent(l, b, r, t));
        px = Pixels{f.get(), l, t, ppcm};
        return renderPlot(doc, ppcm).convertToFormat(QImage::Format_RGB32);
    };
    Pixels px{f.get(), 0, 0, ppcm};
    const QImage plain = render(px);
    // 0.15 cm at 20 pixels per cm is 3 pixels.
    const int tick = int(0.15 * ppcm);

    // Grid lines at the left axis's ticks 1 to 4, grey, across the frame; none between.
    const int mid = px.x(5);
    for (double y : {1.0, 2.0, 3.0, 4.0}) {
        bool grey = false;
        // The line may fall a row off the computed one, so the neighbouring rows are tried too.
        for (int dy = -1; dy <= 1; ++dy) {
            const QRgb p = plain.pixel(mid, px.y(y) + dy);
            // Equal channels between 90 and 230 accept the 128 grey even when blended with white,
            // and reject both plain white and black.
            grey = grey || (qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) > 90 && qRed(p) < 230);
        }
        EXPECT_TRUE(grey) << "grid line at y = " << y;
    }
    EXPECT_FALSE(inkIn(plain, mid - 3, px.y(1.5) - 3, mid + 3, px.y(1.5) + 3));

    // Ticks of the fixed bottom scale every 2.5, none between them.
    const int below = px.y(0) + tick / 2 + 1;
    for (double x : {0.0, 2.5, 5.0, 7.5, 10.0})
        EXPECT_TRUE(inkIn(plain, px.x(x) - 1, below, px.x(x) + 1, below)) << "bottom tick at x = " << x;
    EXPECT_FALSE(inkIn(plain, px.x(1.25) - 2, below, px.x(1.25) + 2, below));
    // Left ticks 1 to 4 only (0 and 5 are off its tick range).
    const int leftOfFrame = px.x(0) - tick / 2 - 1;
    EXPECT_TRUE(inkIn(plain, leftOfFrame, px.y(2) - 1, leftOfFrame, px.y(2) + 1));
    EXPECT_FALSE(inkIn(plain, leftOfFrame, px.y(0.5) - 2, leftOfFrame, px.y(0.5) + 2));
    // Labels beside the left axis; the right axis has ticks but no labels.
    EXPECT_TRUE(inkIn(plain, 0, px.y(2) - 8, px.x(0) - tick - 2, px.y(2) + 8));
    EXPECT_TRUE(inkIn(plain, px.x(10) + 1, px.y(5) - 1, px.x(10) + tick, px.y(0) + 1));
    f->Axes[AxisRight].ShowLabels = true;
    const QImage rightLabels = render(px);
    // The labels widen the drawing extent, and with it the picture.
    EXPECT_GT(rightLabels.width(), plain.width());
    EXPECT_TRUE(inkIn(rightLabels, px.x(10) + tick + 2, px.y(5), rightLabels.width() - 1, px.y(0)));
    f->Axes[AxisRight].ShowLabels = false;

    // A title goes below the bottom labels, centred on the axis; hiding the
    // labels takes them out of the picture.
    f->Axes[AxisBottom].Title = "Horas do Dia";
    const QImage titled = render(px);
    EXPECT_GT(titled.height(), plain.height());
    // 3 pixels of tick and 9 of label height: from 12 rows below the axis on, just a title can
    // leave ink.
    const int labelsEnd = px.y(0) + tick + int(0.45 * ppcm);
    // `px` now belongs to the titled picture; it also fits `plain` because the title adds room at
    // the bottom, leaving the top edge where it was.
    EXPECT_FALSE(inkIn(plain, 0, labelsEnd, plain.width() - 1, plain.height() - 1));
    EXPECT_TRUE(inkIn(titled, px.x(4), labelsEnd, px.x(6), titled.height() - 1));
    // The title is centred on x = 5, so the stretch from 0 to 2 stays empty; a left-aligned title
    // would fail here.
    EXPECT_FALSE(inkIn(titled, px.x(0), labelsEnd, px.x(2), titled.height() - 1));
    f->Axes[AxisLeft].ShowLabels = false;
    const QImage unlabelled = render(px);
    // y = 4 comes first because it is the upper, smaller row.
    EXPECT_FALSE(inkIn(unlabelled, 0, px.y(4), px.x(0) - tick - 2, px.y(1))); // beyond the ticks' square caps
}
