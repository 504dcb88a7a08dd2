// Inner angles of elements, protruding boundary nodes and the geographic
// coordinate range, on hand-made elements and loops.
#include "DatabaseError.h"
#include "MeshVerification.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// An 11-column connectivity from element rows of up to 9 slots.
TIntArray connectivity(const std::vector<TIntArray>& els)
{
    const int n = int(els.size());
    TIntArray nod(size_t(11) * n, 0);
    for (int e = 0; e < n; ++e)
        for (size_t k = 0; k < els[e].size(); ++k)
            nod[e + size_t(n) * k] = els[e][k];
    return nod;
}

struct Points {
    TRealArray x, y;
    int add(double px, double py)
    {
        x.push_back(px);
        y.push_back(py);
        return int(x.size());
    }
};

// A 9-node quadrilateral over four corners (mid-side and centre nodes at
// the corners' means; only the corners enter the angles).
TIntArray quad(Points& p, double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    TIntArray e{p.add(x1, y1), p.add(x2, y2), p.add(x3, y3), p.add(x4, y4)};
    for (int k = 0; k < 4; ++k)
        e.push_back(
            p.add((p.x[e[k] - 1] + p.x[e[(k + 1) % 4] - 1]) / 2, (p.y[e[k] - 1] + p.y[e[(k + 1) % 4] - 1]) / 2));
    e.push_back(p.add((x1 + x3) / 2, (y1 + y3) / 2));
    return e;
}

// A 6-node triangle with one corner angle `graus` at the first corner and
// two unit sides around it.
TIntArray triangle(Points& p, double graus, double dx = 0)
{
    const double a = graus * M_PI / 180;
    TIntArray e{p.add(dx, 0), p.add(dx + 1, 0), p.add(dx + std::cos(a), std::sin(a))};
    for (int k = 0; k < 3; ++k)
        e.push_back(
            p.add((p.x[e[k] - 1] + p.x[e[(k + 1) % 3] - 1]) / 2, (p.y[e[k] - 1] + p.y[e[(k + 1) % 3] - 1]) / 2));
    return e;
}

// A quadrilateral whose corner 4 sees the diagonal 1-3 under `graus`.
TIntArray kite(Points& p, double graus)
{
    const double h = std::sqrt(2.0) / std::tan(graus * M_PI / 360) / std::sqrt(2.0);
    return quad(p, 0, 0, 2, 0, 2, 2, 1 - h, 1 + h);
}

QString angles(const std::vector<TIntArray>& els, const Points& p)
{
    return ElementosComAngulosRuins(int(els.size()), connectivity(els), p.x, p.y);
}

} // namespace

TEST(MeshVerification, InnerAngles)
{
    const struct {
        const char* name;
        std::function<TIntArray(Points&)> element;
        bool fails;
    } cases[] = {
        {"square", [](Points& p) { return quad(p, 0, 0, 1, 0, 1, 1, 0, 1); }, false},
        {"165° at a corner", [](Points& p) { return kite(p, 165); }, true},
        {"150° at a corner", [](Points& p) { return kite(p, 150); }, false},
        {"equilateral", [](Points& p) { return triangle(p, 60); }, false},
        {"10° at a corner", [](Points& p) { return triangle(p, 10); }, true},
    };
    for (const auto& c : cases) {
        Points p;
        const std::vector<TIntArray> els{c.element(p)};
        EXPECT_EQ(angles(els, p), c.fails ? "1" : "") << c.name;
    }
    Points p;
    std::vector<TIntArray> els;
    for (int e = 1; e <= 8; ++e)
        els.push_back(triangle(p, e == 3 || e == 7 ? 10 : 60, 2 * e));
    EXPECT_EQ(angles(els, p), "3, 7");
    try {
        VerificaGeometriaMalha(int(els.size()), connectivity(els), p.x, p.y);
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "O(s) elemento(s) 3, 7 possui(em) ângulo(s) interno(s) > 160° ou <200°.");
    }
}

TEST(MeshVerification, ProtrudingBoundaryNodes)
{
    // One triangle a, b, n and its loop a -> b -> n -> a.
    const struct {
        const char* name;
        double nx, ny;
        const char* expected;
    } cases[] = {
        {"clockwise fold", 0.02, -0.05, "2"},
        {"counter-clockwise fold", 0.02, 0.05, ""},
        {"straight run", 2, 0, ""},
    };
    for (const auto& c : cases) {
        const TRealArray x{0, 1, c.nx}, y{0, 0, c.ny};
        const TIntArray loops{0, 1, 4, 1, 2, 3, 1};
        EXPECT_EQ(NosProtuberantes(1, connectivity({{1, 2, 3}}), loops, x, y), c.expected) << c.name;
    }
    // A mid-side node is not examined.
    const TRealArray x{0, 1, 0.02, 1}, y{0, 0, -0.05, 1};
    EXPECT_EQ(NosProtuberantes(1, connectivity({{1, 4, 3, 2, 0, 0}}), {0, 1, 4, 1, 2, 3, 1}, x, y), "");
}

TEST(MeshVerification, GeographicRange)
{
    EXPECT_FALSE(CoordenadasGeograficasValidas({320000, 500000}, {7450000, 7460000}));
    EXPECT_FALSE(CoordenadasGeograficasValidas({-43.2, -43.1}, {-91, -22.9}));
    EXPECT_TRUE(CoordenadasGeograficasValidas({-43.2, -43.1}, {-22.9, -22.8}));
    EXPECT_TRUE(CoordenadasGeograficasValidas({}, {}));
}
