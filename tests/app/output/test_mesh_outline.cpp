// Mesh outline files: outline polylines per element kind, sides shared by
// quadratic quadrilaterals written once, internal lines, the reduction
// toward the element centre and the label files' number format.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "BlnFile.h"
#include "ContornoMalha.h"
#include "DelphiFormat.h"

namespace fs = std::filesystem;
using corvane::BlnPolyline;

namespace {

// A small mesh: nodes and column-major connectivity built element by element.
struct Mesh {
    // Parallel arrays indexed by node number minus one. h is 10 plus x, so a depth expected in a
    // file can be worked out from the node's x alone.
    std::vector<double> x, y, h, rh;
    // Nine 1-based node numbers per element: corners, then mid-sides, then the centre of a
    // quadrilateral. A 0 marks a slot the element does not use.
    std::vector<std::array<int, 9>> elems;
    int node(double px, double py)
    {
        // Returns the existing number when the point is already there, so neighbouring elements
        // share nodes. The comparison is exact, which works because a shared midpoint comes from
        // the same sum whichever element computes it.
        for (size_t k = 0; k < x.size(); ++k)
            if (x[k] == px && y[k] == py)
                return int(k) + 1;
        x.push_back(px);
        y.push_back(py);
        h.push_back(10 + px);
        rh.push_back(0.025);
        return int(x.size());
    }
    // A quadratic quadrilateral (9 nodes) or, with `centre` false, 8 nodes.
    void quad(double x0, double y0, double w, bool centre = true)
    {
        const double xs[] = {x0, x0 + w, x0 + w, x0}, ys[] = {y0, y0, y0 + w, y0 + w};
        std::array<int, 9> e{};
        for (int c = 0; c < 4; ++c) {
            e[size_t(c)] = node(xs[c], ys[c]);
            // Slot 4 + c lies between corner c and the next one. The modulo closes the ring, so
            // slot 7 is the middle of the side from corner 4 back to corner 1.
            e[size_t(4 + c)] = node((xs[c] + xs[(c + 1) % 4]) / 2, (ys[c] + ys[(c + 1) % 4]) / 2);
        }
        if (centre)
            e[8] = node(x0 + w / 2, y0 + w / 2);
        elems.push_back(e);
    }
    void tri6(double ax, double ay, double bx, double by, double cx, double cy)
    {
        // Slots 6 to 8 keep the 0 of the initialiser, which leaves six nodes: three corners, then
        // the middles of sides 1-2, 2-3 and 3-1.
        std::array<int, 9> e{};
        e[0] = node(ax, ay);
        e[1] = node(bx, by);
        e[2] = node(cx, cy);
        e[3] = node((ax + bx) / 2, (ay + by) / 2);
        e[4] = node((bx + cx) / 2, (by + cy) / 2);
        e[5] = node((cx + ax) / 2, (cy + ay) / 2);
        elems.push_back(e);
    }
    std::vector<int32_t> connectivity() const
    {
        std::vector<int32_t> c(9 * elems.size());
        // Column-major order puts the first node of every element first, then every second node.
        // With two elements, node 2 of element 1 lands at index 1 * 2 + 0 = 2.
        for (size_t e = 0; e < elems.size(); ++e)
            for (size_t k = 0; k < 9; ++k)
                c[k * elems.size() + e] = elems[e][k];
        return c;
    }
};

class MeshOutline : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("corvane-bln-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // The settings are shared by the whole process, so they are saved before the comma goes in
        // and put back in TearDown.
        saved = FormatSettings();
        FormatSettings().DecimalSeparator = ',';
        FormatSettings().ThousandSeparator = '.';
    }
    void TearDown() override
    {
        FormatSettings() = saved;
        fs::remove_all(dir);
    }
    void write(const Mesh& m, int internal, double factor = 1.0, bool labels = false)
    {
        const auto c = m.connectivity();
        // One flag switches both label files. The fixed 1.5 shows up in the third column of
        // prop.dat.
        EscreveBLNMalhaEm(dir.string(), int32_t(m.elems.size()), c, m.x, m.y, m.h, m.rh, at("num.dat"), at("prop.dat"),
                          labels, labels, factor, 1.5, internal);
    }
    std::string at(const char* n) const { return (dir / n).string(); }
    std::string text(const char* n) const
    {
        // Binary mode keeps the CR LF pairs, which the expected texts spell out.
        std::ifstream in(at(n), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::vector<BlnPolyline> bln(const char* n) const { return corvane::readBlnFile(at(n)); }
    fs::path dir;
    TFormatSettings saved;
};

// Vertices per polyline in file order, which is enough to tell sides, closed outlines and internal
// lines apart.
std::vector<size_t> sizes(const std::vector<BlnPolyline>& lines)
{
    std::vector<size_t> out;
    for (const auto& l : lines)
        out.push_back(l.points.size());
    return out;
}

} // namespace

TEST_F(MeshOutline, TrianglesGiveSevenVertexOutlinesAndNoInternalLines)
{
    Mesh m;
    m.tri6(0, 0, 10, 0, 0, 10);
    m.tri6(10, 0, 10, 10, 0, 10);
    write(m, liNao);
    const auto out = bln("MALHA.BLN");
    // Six nodes plus the first one repeated to close the outline. Both triangles write the side
    // they share.
    EXPECT_EQ(sizes(out), (std::vector<size_t>{7, 7}));
    EXPECT_TRUE(out[0].closed());
    EXPECT_DOUBLE_EQ(out[0].points[1].x, 5); // corner 1, mid-side 4, corner 2, ...
    EXPECT_EQ(text("LININTMALHA.BLN"), "");
    EXPECT_EQ(text("MALHA.BLN").substr(0, 10), "7\t1\r\n0\t0\r\n");
    EXPECT_FALSE(fs::exists(at("num.dat")));
    // The same two triangles, which gave no internal line under liNao, now give one of four
    // vertices each.
    write(m, liQuadrilateros);
    EXPECT_EQ(sizes(bln("LININTMALHA.BLN")), (std::vector<size_t>{4, 4}));
}

TEST_F(MeshOutline, SharedSidesOfQuadraticQuadrilateralsAreWrittenOnce)
{
    Mesh m;
    m.quad(0, 0, 10);
    m.quad(10, 0, 10);
    write(m, liNao);
    // Two quadrilaterals have eight sides and share one, which leaves seven lines of corner,
    // mid-side, corner.
    EXPECT_EQ(sizes(bln("MALHA.BLN")), (std::vector<size_t>(7, 3)));
    // A triangle beside a quadrilateral writes its whole outline, shared side included.
    Mesh t;
    t.quad(0, 0, 10);
    t.tri6(10, 0, 10, 10, 0, 0);
    t.tri6(10, 0, 20, 0, 10, 10);
    write(t, liNao);
    // The quadrilateral gives its four sides as separate lines, and each triangle one closed line
    // of seven vertices.
    EXPECT_EQ(sizes(bln("MALHA.BLN")), (std::vector<size_t>{3, 3, 3, 3, 7, 7}));
}

TEST_F(MeshOutline, InternalLinesByChoice)
{
    Mesh m;
    m.quad(0, 0, 10);  // element 1: cut parallel to 2-4
    m.quad(10, 0, 10); // a24 (135 degrees) > a13 (45): the same cut
    // Without a centre node the element gives a single five-vertex line in both modes, where its
    // neighbours give several lines each.
    m.quad(0, 10, 10, false);
    write(m, liQuadrilateros);
    EXPECT_EQ(sizes(bln("LININTMALHA.BLN")), (std::vector<size_t>{3, 3, 3, 3, 5}));
    write(m, liTriangularizaTodos);
    const auto all = bln("LININTMALHA.BLN");
    // Five lines for each nine-node element (3, 3, 2, 2, 3), then the one of the eight-node
    // element. Index 4 is therefore the last line of element 1.
    EXPECT_EQ(sizes(all), (std::vector<size_t>{3, 3, 2, 2, 3, 3, 3, 2, 2, 3, 5}));
    // Pattern P: the three-vertex line through the centre joins corners 2 and 4.
    EXPECT_DOUBLE_EQ(all[4].points[0].x, 10);
    EXPECT_DOUBLE_EQ(all[4].points[0].y, 0);
    EXPECT_DOUBLE_EQ(all[4].points[2].x, 0);
    EXPECT_DOUBLE_EQ(all[4].points[2].y, 10);

    // A quadrilateral whose 1-3 diagonal points further round takes the other cut.
    Mesh r;
    r.quad(0, 0, 10);
    // The corners start at the lower right, so diagonal 1-3 runs from (40, 0) to (30, 10), at 135
    // degrees, where it was 45 in the elements above.
    r.elems.push_back({r.node(40, 0), r.node(40, 10), r.node(30, 10), r.node(30, 0), r.node(40, 5), r.node(35, 10),
                       r.node(30, 5), r.node(35, 0), r.node(35, 5)});
    write(r, liTriangularizaTodos);
    const auto q = bln("LININTMALHA.BLN");
    // Five lines per element, so index 9 is the last line of the second one. The ASSERT guards the
    // indexing that follows.
    ASSERT_EQ(q.size(), 10u);
    EXPECT_DOUBLE_EQ(q[9].points[0].x, 40); // corner 1 ...
    EXPECT_DOUBLE_EQ(q[9].points[2].x, 30); // ... to corner 3
    EXPECT_DOUBLE_EQ(q[9].points[2].y, 10);

    // A 4-node quadrilateral is cut along its diagonal 1-3.
    Mesh l;
    // Zeros in all five slots after the corners make this a linear element.
    l.elems.push_back({l.node(0, 0), l.node(10, 0), l.node(10, 10), l.node(0, 10), 0, 0, 0, 0, 0});
    write(l, liTriangularizaTodos);
    const auto d = bln("LININTMALHA.BLN");
    ASSERT_EQ(sizes(d), (std::vector<size_t>{2}));
    EXPECT_DOUBLE_EQ(d[0].points[1].x, 10);
    EXPECT_DOUBLE_EQ(d[0].points[1].y, 10);
    // The outline is one closed line, four corners and the first again, not a line per side as for
    // the quadratic elements.
    EXPECT_EQ(sizes(bln("MALHA.BLN")), (std::vector<size_t>{5}));
}

TEST_F(MeshOutline, ReductionPullsTowardTheCentre)
{
    Mesh m;
    m.elems.push_back({m.node(0, 0), m.node(30, 0), m.node(0, 30), 0, 0, 0, 0, 0, 0});
    write(m, liNao, 0.9);
    const auto out = bln("MALHA.BLN");
    ASSERT_EQ(sizes(out), (std::vector<size_t>{4}));
    // Centre (10, 10): every vertex moves a tenth of the way to it.
    EXPECT_DOUBLE_EQ(out[0].points[0].x, 1);
    EXPECT_DOUBLE_EQ(out[0].points[0].y, 1);
    // Corner 2 starts at x = 30, so it moves to 10 + 0.9 * (30 - 10) = 28, and its y goes from 0
    // to 10 + 0.9 * (0 - 10) = 1.
    EXPECT_DOUBLE_EQ(out[0].points[1].x, 28);
    EXPECT_DOUBLE_EQ(out[0].points[1].y, 1);
    write(m, liNao, 1.0);
    EXPECT_DOUBLE_EQ(bln("MALHA.BLN")[0].points[1].x, 30);
}

TEST_F(MeshOutline, LabelFilesUseTheDecimalPointUnderABrazilianLocale)
{
    Mesh m;
    m.elems.push_back({m.node(0.5, 0), m.node(10, 0), m.node(0, 10.25), 0, 0, 0, 0, 0, 0});
    m.quad(20, 0, 3);
    write(m, liNao, 1.0, true);
    // Each line is the element's centre and its number: (0.5 + 10 + 0) / 3 = 3.5 and 10.25 / 3 for
    // the triangle. A comma from the locale would also be read as a field separator here.
    EXPECT_EQ(text("num.dat"), "3.5,3.41666666666667,1\r\n21.5,1.5,2\r\n");
    const std::string prop = text("prop.dat");
    // Node 1 has x = 0.5, so h = 10.5, and the third column is 10.5 - 1.5 = 9. The fifth is its
    // negative and the last is the node number.
    EXPECT_EQ(prop.substr(0, prop.find("\r\n")),
              "5.0000000000E-01\t0.0000000000E+00\t9.000000E+00\t2.500000E-02\t-9.000000E+00\t1");
    size_t lines = 0;
    // Counts line ends, so the last line must be terminated too for the total to match the 12
    // nodes.
    for (size_t k = prop.find("\r\n"); k != std::string::npos; k = prop.find("\r\n", k + 2))
        ++lines;
    EXPECT_EQ(lines, m.x.size());
}

TEST_F(MeshOutline, NodeOutsideTheArraysIsRefusedByElement)
{
    Mesh m;
    // Corner 3 names node 7 while the arrays hold two nodes.
    m.elems.push_back({m.node(0, 0), m.node(1, 0), 7, 0, 0, 0, 0, 0, 0});
    try {
        write(m, liNao);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("elemento 1"), std::string::npos) << e.what();
    }
}
