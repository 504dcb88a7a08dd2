// Gridding methods on analytic fields and on degenerate data.
#include <cmath>
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "GridOperations.h"
#include "Gridding.h"

using namespace corvane;

namespace {

// The count n includes the four corners, so fewer than 4 still gives 4 points. The seed fixes the
// sequence of the generator, but the standard leaves the distribution's algorithm to the library,
// so points can differ between standard libraries and tolerances need some room.
std::vector<DataPoint> scattered(int n, const std::function<double(double, double)>& f, unsigned seed = 7)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0, 100);
    std::vector<DataPoint> pts;
    // The corners first, so that the hull covers the whole grid.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {0.0, 100.0}, {100.0, 100.0}})
        pts.push_back({x, y, f(x, y)});
    for (int k = 4; k < n; ++k) {
        const double x = u(rng), y = u(rng);
        pts.push_back({x, y, f(x, y)});
    }
    return pts;
}

// The default 41 nodes over 0 to 100 lie 2.5 apart, so node (20, 20) is the point (50, 50). With
// 21 nodes the step is 5, with 11 it is 10; the tests rely on these to place data exactly on
// nodes.
GridSettings settingsFor(GridAlgorithm a, int nx = 41, int ny = 41)
{
    GridSettings s;
    s.algorithm = a;
    s.nx = nx;
    s.ny = ny;
    s.xMin = 0;
    s.xMax = 100;
    s.yMin = 0;
    s.yMax = 100;
    s.threads = 4;
    return s;
}

// The settings the program's own gridding routine chooses for each method.
GridSettings programSettings(GridAlgorithm a, size_t nPoints)
{
    GridSettings s = settingsFor(a);
    s.rad1 = s.rad2 = 25;
    // Up to 200 points every method uses all the data; above that the search within the radii is
    // on, except where a case below turns it off.
    s.searchEnable = nPoints > 200;
    switch (a) {
    case GridAlgorithm::Kriging:
        // Four sectors of at most 16 points each give the 64 of maxData, so neither limit cuts the
        // other short.
        s.numSectors = 4, s.dataPerSect = 16, s.minData = 6, s.maxEmpty = 4, s.maxData = 64;
        s.dupMethod = DuplicateMethod::KeepFirst;
        break;
    case GridAlgorithm::InverseDistance:
        s.numSectors = 4, s.dataPerSect = 16, s.minData = 8, s.maxEmpty = 3, s.maxData = 64;
        break;
    case GridAlgorithm::MovingAverage:
        s.rad1 = s.rad2 = 2 * 100.0 / 40;
        s.searchEnable = false;
        s.minData = 8;
        s.rad1 = s.rad2 = 10;
        break;
    case GridAlgorithm::NearestNeighbor:
        // One point from a single sector is all this method needs, so a node is blank only when
        // the radius holds no data.
        s.numSectors = 1, s.dataPerSect = 1, s.minData = 1, s.maxEmpty = 1;
        break;
    default:
        break;
    }
    return s;
}

// Stays within -10 to 10 and reaches both signs inside the square, which lets the spike of 42 and
// the Z limits in later tests stand out.
double smooth(double x, double y)
{
    return 10 * std::sin(x / 20) * std::cos(y / 25);
}
double plane(double x, double y)
{
    return 2 * x - 3 * y + 5;
}

// Errors over the nodes that have a value, with the blank nodes counted apart. An entirely blank
// grid gives zero errors, so the count has to be read together with them.
struct FitStats {
    double rms = 0, maxErr = 0;
    size_t blank = 0;
};

// The margin leaves out that many rows and columns on each side, where estimates have data on one
// side only. With 2, a 41 by 41 grid is judged on 37 by 37 nodes; with 0, on all of them.
FitStats compare(const SurferGrid& g, const std::function<double(double, double)>& f, int margin = 2)
{
    FitStats st;
    size_t n = 0;
    for (int j = margin; j < g.ny - margin; ++j)
        for (int i = margin; i < g.nx - margin; ++i) {
            if (g.blank(i, j)) {
                ++st.blank;
                continue;
            }
            const double e = g.at(i, j) - f(g.x(i), g.y(j));
            // Holds the sum of squares until the loop ends; the root of the mean replaces it
            // afterwards.
            st.rms += e * e;
            st.maxErr = std::max(st.maxErr, std::abs(e));
            ++n;
        }
    st.rms = n ? std::sqrt(st.rms / double(n)) : 0;
    return st;
}

} // namespace

TEST(Gridding, SmoothFieldWithinToleranceForEveryMethod)
{
    struct Case {
        GridAlgorithm algorithm;
        double rmsTol;
    };
    const auto pts = scattered(1500, smooth);
    // The field has an amplitude of 10, so 0.05 is half a percent of it. Methods that average
    // their neighbours or copy the nearest one get wider limits, as they flatten or step the
    // surface.
    for (const Case c : {Case{GridAlgorithm::Kriging, 0.05}, Case{GridAlgorithm::InverseDistance, 0.4},
                         Case{GridAlgorithm::MinCurvature, 0.05}, Case{GridAlgorithm::NearestNeighbor, 0.8},
                         Case{GridAlgorithm::NaturalNeighbor, 0.05}, Case{GridAlgorithm::Triangulation, 0.08},
                         Case{GridAlgorithm::MovingAverage, 0.8}}) {
        const auto s = programSettings(c.algorithm, pts.size());
        const SurferGrid g = gridData(pts, s);
        const FitStats st = compare(g, smooth);
        // The error skips blank nodes, so without this check a method could pass by leaving the
        // difficult ones empty.
        EXPECT_EQ(st.blank, 0u) << int(c.algorithm);
        EXPECT_LT(st.rms, c.rmsTol) << "method " << int(c.algorithm);
    }
}

TEST(Gridding, PlaneComesBackExactFromTriangulationAndNaturalNeighbour)
{
    const auto pts = scattered(300, plane);
    // Linear interpolation in a triangle and natural neighbour weights both reproduce a linear
    // field, whatever the arrangement of points. The corners in the data let the comparison run to
    // the edge with margin 0.
    for (auto a : {GridAlgorithm::Triangulation, GridAlgorithm::NaturalNeighbor}) {
        const SurferGrid g = gridData(pts, settingsFor(a));
        const FitStats st = compare(g, plane, 0);
        EXPECT_EQ(st.blank, 0u);
        EXPECT_LT(st.maxErr, 1e-9) << int(a);
    }
    // Minimum curvature converges to the plane (zero curvature everywhere)
    // within a small multiple of the residual asked for.
    GridSettings mcs = settingsFor(GridAlgorithm::MinCurvature);
    // The limit checked below, 0.01, is a hundred times this residual, since the iteration stops
    // near the solution and not on it.
    mcs.mcMaxResidual = 1e-4;
    EXPECT_LT(compare(gridData(pts, mcs), plane, 0).maxErr, 0.01);
}

TEST(Gridding, NodesOutsideTheHullAreBlankedByTriangulation)
{
    std::vector<DataPoint> pts{{20, 20, 1}, {80, 20, 2}, {50, 80, 3}};
    // Nodes are 10 apart: (0, 0) lies outside the triangle and (5, 4), the point (50, 40), inside.
    // Node (2, 2) is a vertex, so it must count as inside despite lying on the hull.
    const SurferGrid g = gridData(pts, settingsFor(GridAlgorithm::Triangulation, 11, 11));
    EXPECT_TRUE(g.blank(0, 0));
    EXPECT_FALSE(g.blank(5, 4));
    EXPECT_NEAR(g.at(2, 2), 1.0, 1e-12); // (20, 20) is a data point
}

TEST(Gridding, ExactInterpolatorsHonourDataOnNodes)
{
    auto pts = scattered(120, smooth);
    // The rest of the data stays within 10 of zero, so a value of 42 on the node can come only
    // from this point and not from an average.
    pts.push_back({50, 50, 42}); // a spike on the node (20, 20)
    for (auto a : {GridAlgorithm::Kriging, GridAlgorithm::InverseDistance, GridAlgorithm::Triangulation,
                   GridAlgorithm::NaturalNeighbor, GridAlgorithm::NearestNeighbor, GridAlgorithm::MinCurvature}) {
        const SurferGrid g = gridData(pts, settingsFor(a));
        EXPECT_NEAR(g.at(20, 20), 42, 1e-6) << int(a);
    }
}

TEST(Gridding, InverseDistanceSmoothingAndPower)
{
    auto pts = scattered(120, smooth);
    pts.push_back({50, 50, 42});
    GridSettings s = settingsFor(GridAlgorithm::InverseDistance);
    // Smoothing keeps the distance to a coincident point from being zero, so the spike no longer
    // takes all the weight.
    s.idSmoothing = 5;
    const SurferGrid smoothed = gridData(pts, s);
    EXPECT_LT(smoothed.at(20, 20), 30); // no longer exact at the spike
    EXPECT_GT(smoothed.at(20, 20), 0);
    // Cleared first, so that the refusal comes from the power and the comparisons below are free
    // of smoothing.
    s.idSmoothing = 0;
    s.idPower = 0;
    EXPECT_THROW(gridData(pts, s), GridError);
    // A higher power keeps the estimate closer to the nearest data.
    s.idPower = 1;
    // This node is at (52.5, 50), 2.5 from the spike. As the power grows the spike's share of the
    // weight grows, pulling the estimate towards 42.
    const double near1 = gridData(pts, s).at(21, 20);
    s.idPower = 4;
    const double near4 = gridData(pts, s).at(21, 20);
    EXPECT_GT(near4, near1);
}

TEST(Gridding, GlobalKrigingMatchesSearchKrigingWhenTheSearchHoldsEveryPoint)
{
    const auto pts = scattered(60, smooth);
    GridSettings global = settingsFor(GridAlgorithm::Kriging, 21, 21);
    GridSettings local = global;
    // Only the search fields differ from the global settings, so a difference could come only from
    // the choice of neighbours. The radius of 1000 far exceeds the square's diagonal of about 141,
    // and one sector avoids limits by direction.
    local.searchEnable = true;
    local.rad1 = local.rad2 = 1000;
    local.numSectors = 1;
    const SurferGrid a = gridData(pts, global), b = gridData(pts, local);
    for (size_t k = 0; k < a.z.size(); ++k)
        ASSERT_NEAR(a.z[k], b.z[k], 1e-8);
}

TEST(Gridding, SearchBlanksNodesWithTooFewNeighbours)
{
    // Data only in the lower-left quarter; the radius reaches 20 units.
    std::vector<DataPoint> pts;
    // A 20 by 20 block with points 2 apart, reaching (38, 38). Its 400 points are above the
    // threshold of 200 at which the program's settings turn the search on.
    for (int k = 0; k < 400; ++k)
        pts.push_back({double(k % 20) * 2, double(k / 20) * 2, double(k % 7)});
    for (auto a : {GridAlgorithm::Kriging, GridAlgorithm::InverseDistance, GridAlgorithm::NearestNeighbor}) {
        GridSettings s = programSettings(a, pts.size());
        s.rad1 = s.rad2 = 20;
        const SurferGrid g = gridData(pts, s);
        // Node (4, 4) is (10, 10), amid the data; node (40, 40) is (100, 100), about 88 from the
        // nearest point and far beyond the radius of 20.
        EXPECT_FALSE(g.blank(4, 4)) << int(a);
        EXPECT_TRUE(g.blank(40, 40)) << int(a);
    }
}

TEST(Gridding, DegenerateInputGivesClearErrors)
{
    // Looks for a part of the message, because one exception type covers every failure and a type
    // check alone would accept the wrong reason.
    auto expectError = [](std::vector<DataPoint> pts, GridAlgorithm a, const std::string& part) {
        try {
            gridData(pts, settingsFor(a, 11, 11));
            ADD_FAILURE() << "no error for method " << int(a);
        } catch (const GridError& e) {
            EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
    };
    // The points are not in line; only their equal values make them degenerate.
    const std::vector<DataPoint> equal{{0, 0, 5}, {10, 0, 5}, {0, 10, 5}};
    for (auto a : {GridAlgorithm::Kriging, GridAlgorithm::MinCurvature, GridAlgorithm::Triangulation})
        expectError(equal, a, kHorizontalPlaneMessage);
    const std::vector<DataPoint> line{{0, 0, 1}, {10, 10, 2}, {20, 20, 3}, {30, 30, 4}};
    expectError(line, GridAlgorithm::Triangulation, "reta");
    expectError(line, GridAlgorithm::NaturalNeighbor, "reta");
    const std::vector<DataPoint> two{{0, 0, 1}, {10, 10, 2}};
    expectError(two, GridAlgorithm::Triangulation, "ao menos 3");
    // Two points are given, but they coincide and are merged before the count is checked, so the
    // message about at least 2 still appears.
    const std::vector<DataPoint> twoSame{{5, 5, 1}, {5, 5, 2}};
    expectError(twoSame, GridAlgorithm::Kriging, "ao menos 2");
    expectError({}, GridAlgorithm::InverseDistance, "Não há dados");
    expectError(scattered(10, smooth), GridAlgorithm::Shepards, "não disponível");
    // The plain settings give no search radius, which this method cannot do without.
    expectError(scattered(10, smooth), GridAlgorithm::MovingAverage, "raio");

    // A single column leaves no spacing between nodes: 100 / (nx - 1) would divide by zero.
    GridSettings bad = settingsFor(GridAlgorithm::Kriging, 1, 10);
    EXPECT_THROW(gridData(scattered(10, smooth), bad), GridError);
}

TEST(Gridding, CollinearDataStillGridWithKrigingAndInverseDistance)
{
    const std::vector<DataPoint> line{{0, 0, 1}, {10, 10, 2}, {20, 20, 3}, {30, 30, 4}};
    // The same points make triangulation fail, as they span no area. These methods need only
    // distances, so they fill every node, even far from the line.
    for (auto a : {GridAlgorithm::Kriging, GridAlgorithm::InverseDistance, GridAlgorithm::NearestNeighbor}) {
        const SurferGrid g = gridData(line, settingsFor(a, 11, 11));
        EXPECT_EQ(g.blankCount(), 0u);
        EXPECT_NEAR(g.at(1, 1), 2, 1e-9); // (10, 10)
    }
}

TEST(Gridding, DuplicatePointsFollowTheDuplicateMethod)
{
    // Three values on one spot, in rising order, tell the methods apart: the first and the minimum
    // are both 10, the last and the maximum both 30, the average 20.
    const std::vector<DataPoint> pts{{1, 1, 10}, {1, 1, 20}, {1, 1, 30}, {5, 5, 0}};
    struct Case {
        DuplicateMethod m;
        size_t count;
        double z;
    };
    for (const Case c : {Case{DuplicateMethod::KeepAll, 4, 10}, Case{DuplicateMethod::KeepFirst, 2, 10},
                         Case{DuplicateMethod::KeepLast, 2, 30}, Case{DuplicateMethod::Average, 2, 20},
                         Case{DuplicateMethod::KeepMin, 2, 10}, Case{DuplicateMethod::KeepMax, 2, 30}}) {
        const auto out = removeDuplicates(pts, c.m, 1e-9, 1e-9);
        ASSERT_EQ(out.size(), c.count) << int(c.m);
        // The merged point keeps the place of the first of its group, so it is still at the front.
        EXPECT_EQ(out[0].z, c.z) << int(c.m);
    }
    // Kriging merges coincident points even when asked to keep them all.
    GridSettings s = settingsFor(GridAlgorithm::Kriging, 11, 11);
    // Coincident points would give the kriging matrix two equal rows and make it singular. The
    // values 1 and 3 at the origin therefore become their mean, 2.
    const SurferGrid g = gridData({{0, 0, 1}, {0, 0, 3}, {100, 0, 5}, {0, 100, 7}, {100, 100, 9}}, s);
    EXPECT_EQ(g.blankCount(), 0u);
    EXPECT_NEAR(g.at(0, 0), 2, 1e-9);
}

TEST(Gridding, ZLimitsClampTheGrid)
{
    const auto pts = scattered(200, smooth);
    GridSettings s = settingsFor(GridAlgorithm::Kriging, 21, 21);
    s.zLimitMinMethod = ZLimitMethod::Custom;
    s.zLimitMin = -2;
    s.zLimitMaxMethod = ZLimitMethod::Custom;
    s.zLimitMax = 3;
    double lo, hi;
    // The field goes beyond both limits, so a range ending exactly on -2 and 3 shows values moved
    // to the limits at each end.
    gridData(pts, s).zRange(lo, hi);
    EXPECT_DOUBLE_EQ(lo, -2);
    EXPECT_DOUBLE_EQ(hi, 3);
}

TEST(Gridding, MinimumCurvatureWithFullTensionStaysWithinTheData)
{
    // Tension 1 solves Laplace's equation: no value beyond the data range
    // (data on nodes, so no gradient correction moves them).
    std::vector<DataPoint> pts;
    std::mt19937 rng(3);
    for (int k = 0; k < 80; ++k) {
        // Multiples of 2.5 fall on the nodes of the 41 by 41 grid. Points may repeat, but the
        // value depends on x alone, so repeats agree.
        const double x = double(rng() % 41) * 2.5, y = double(rng() % 41) * 2.5;
        pts.push_back({x, y, x > 50 ? 1.0 : 0.0});
    }
    GridSettings s = settingsFor(GridAlgorithm::MinCurvature, 41, 41);
    s.mcInternalTension = 1;
    s.mcBoundaryTension = 1;
    s.mcRelaxation = 1.5;
    double lo, hi;
    gridData(pts, s).zRange(lo, hi);
    // The small slack allows for an iteration that stops at a residual.
    EXPECT_GE(lo, -1e-3);
    EXPECT_LE(hi, 1 + 1e-3);
    // Over-relaxation converges only for factors between 0 and 2, so 2.5 is refused.
    s.mcRelaxation = 2.5;
    EXPECT_THROW(gridData(pts, s), GridError);
}

TEST(Gridding, CancelStopsTheWork)
{
    // Raised before the call, so the outcome does not depend on timing. The settings hold a
    // pointer, so the flag must outlive the gridding, and a cancelled run throws and returns no
    // partial grid.
    std::atomic<bool> cancel{true};
    GridSettings s = settingsFor(GridAlgorithm::InverseDistance, 200, 200);
    s.cancel = &cancel;
    EXPECT_THROW(gridData(scattered(300, smooth), s), GridError);
}

TEST(GridOperations, BlankingByPolygonsInsideAndOutside)
{
    // Nodes are 1 apart from 0, so indices equal coordinates: (4, 4) is inside the square from 2
    // to 6 and (8, 8) outside. blankGrid() changes its argument, hence a fresh copy for each flag.
    SurferGrid g(11, 11, 0, 10, 0, 10, 1.0);
    BlnPolyline square;
    square.points = {{2, 2}, {6, 2}, {6, 6}, {2, 6}, {2, 2}};
    square.flag = 1;
    SurferGrid a = g;
    blankGrid(a, {square});
    EXPECT_TRUE(a.blank(4, 4));
    EXPECT_FALSE(a.blank(8, 8));
    square.flag = 0;
    SurferGrid b = g;
    blankGrid(b, {square});
    EXPECT_FALSE(b.blank(4, 4));
    EXPECT_TRUE(b.blank(8, 8));
}

TEST(GridOperations, FiltersKeepPlanesAndSmoothSpikes)
{
    SurferGrid g(9, 9, 0, 8, 0, 8);
    for (int j = 0; j < 9; ++j)
        for (int i = 0; i < 9; ++i)
            g.at(i, j) = 3.0 * i + j;
    GridFilterSettings f;
    f.filter = GridFilterType::User;
    // The weights add up to 15, so the filter must divide by their sum for a plane to keep its
    // height. Opposite neighbours have equal weights and their slopes cancel; the outermost nodes
    // are not compared, as mirroring bends the plane there.
    f.userWeights = {{1, 2, 1}, {2, 3, 2}, {1, 2, 1}};
    f.edgeOp = FilterEdgeOp::Mirror;
    SurferGrid p = g;
    filterGrid(p, f);
    for (int j = 1; j < 8; ++j)
        for (int i = 1; i < 8; ++i)
            EXPECT_NEAR(p.at(i, j), g.at(i, j), 1e-12); // symmetric weights keep a plane

    SurferGrid spike(9, 9, 0, 8, 0, 8, 0.0);
    spike.at(4, 4) = 16;
    f.filter = GridFilterType::Gaussian;
    f.passes = 2;
    filterGrid(spike, f);
    // At 16 * 0.25 = 4, the bound requires the two passes to leave less than a quarter of the
    // spike.
    EXPECT_LT(spike.at(4, 4), 16 * 0.25 + 1e-9);
    double sum = 0;
    for (double v : spike.z)
        sum += v;
    EXPECT_NEAR(sum, 16, 1e-9); // low-pass keeps the volume away from the edges

    // Blank nodes: ignored (stay blank), or expanded to their neighbours.
    SurferGrid b(5, 5, 0, 4, 0, 4, 1.0);
    b.at(2, 2) = kBlankValue;
    // A single pass, so that blanks can spread by one application of the filter only.
    f.passes = 1;
    f.blankOp = FilterBlankOp::Ignore;
    SurferGrid bi = b;
    filterGrid(bi, f);
    EXPECT_TRUE(bi.blank(2, 2));
    // All the valid nodes are 1, so the result stays 1 only if the blank neighbour is left out and
    // the weights are scaled to those that remain.
    EXPECT_NEAR(bi.at(1, 1), 1.0, 1e-12);
    f.blankOp = FilterBlankOp::Expand;
    filterGrid(b, f);
    EXPECT_TRUE(b.blank(1, 1));
    EXPECT_FALSE(b.blank(0, 0) && b.blank(4, 4) && !b.blank(0, 4));

    f.filter = GridFilterType::User;
    // A 2 by 2 window has no centre node to assign the result to, so it is refused.
    f.userWeights = {{1, 2}, {3, 4}};
    EXPECT_THROW(filterGrid(g, f), GridError);
}

TEST(GridOperations, ResidualsAgainstTheGrid)
{
    SurferGrid g(3, 3, 0, 2, 0, 2);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            g.at(i, j) = i + j;
    // A residual is the data value minus the grid: at (0.5, 0.5) the grid interpolates to 1, and 2
    // - 1 = 1. The point (5, 5) is off the grid and gets the blank marker, so results stay in step
    // with the points.
    const auto r = gridResiduals(g, {{0.5, 0.5, 2}, {5, 5, 1}});
    EXPECT_NEAR(r[0], 1.0, 1e-12);
    EXPECT_TRUE(SurferGrid::isBlank(r[1]));
}
