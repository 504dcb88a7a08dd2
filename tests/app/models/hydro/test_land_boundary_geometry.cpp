// Storage order of a contour's land nodes and the corner check of its plain
// nodes on small contours with known angles.
#include "LandBoundaryGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

TEST(LandNodeOrder, StartsWhereALandStretchBegins)
{
    struct Case {
        const char* what;
        std::vector<const char*> tipos;
        bool abertos;
        std::vector<int> ordem;
    } const cases[] = {
        {"closed contour", {"TE", "TE", "TE"}, false, {0, 1, 2}},
        {"closed contour ignores transitions", {"TE", "TA", "TE"}, false, {0, 1, 2}},
        {"one stretch between transitions", {"TA", "TE", "TE", "TA"}, true, {0, 1, 2, 3}},
        {"first transition ends a stretch", {"TE", "TE", "TA", "TA", "TE", "TE"}, true, {3, 4, 5, 0, 1, 2}},
        {"transition on the last row", {"TE", "TA"}, true, {1, 0}},
    };
    for (const Case& c : cases) {
        std::vector<QString> tipos;
        for (const char* t : c.tipos)
            tipos.push_back(QString::fromLatin1(t));
        EXPECT_EQ(OrdemNosContorno(tipos, c.abertos), c.ordem) << c.what;
    }
}

// Contours over the nodes of a table; node n at coordinates pos[n].
struct Contours {
    std::map<int32_t, std::pair<double, double>> pos;
    std::vector<int32_t> nos, tipos, nn2c, nn1c;
    std::vector<int32_t> abertos; // open-boundary nodes of every contour

    void add(const std::vector<std::pair<double, double>>& pts, int32_t primeiro, int32_t numAbertos = 0,
             bool usuario = false)
    {
        for (size_t k = 0; k < pts.size(); ++k) {
            pos[primeiro + int32_t(k)] = pts[k];
            nos.push_back(primeiro + int32_t(k));
            tipos.push_back(0);
        }
        nn2c.push_back(usuario ? -int32_t(pts.size()) : int32_t(pts.size()));
        nn1c.push_back(numAbertos);
    }
    std::vector<int32_t> cantos(bool protuberante, double limite) const
    {
        const NosTerra t{&nos, &tipos, &nn2c, &nn1c};
        return VerificaCantos(
            t, [this](int32_t n, double& x, double& y) { std::tie(x, y) = pos.at(n); },
            [this](size_t, int32_t n) { return std::find(abertos.begin(), abertos.end(), n) != abertos.end(); },
            protuberante, limite);
    }
};

const std::vector<std::pair<double, double>> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const std::vector<std::pair<double, double>> squareReversed{{0, 1}, {1, 1}, {1, 0}, {0, 0}};

TEST(LandCorners, ClosedContourTestsEveryNodeInOrder)
{
    Contours c;
    c.add(square, 1);
    EXPECT_EQ(c.cantos(false, 120), (std::vector<int32_t>{2, 3, 4, 1}));
    EXPECT_TRUE(c.cantos(true, 269).empty());
    Contours r;
    r.add(squareReversed, 1);
    EXPECT_EQ(r.cantos(true, 269), (std::vector<int32_t>{2, 3, 4, 1}));
    EXPECT_TRUE(r.cantos(false, 120).empty());
}

TEST(LandCorners, TypesUserContoursAndOpenNodes)
{
    Contours c;
    c.add(square, 1);
    c.tipos[1] = 5;             // node 2 marked as a stagnant corner
    c.add(square, 11, 0, true); // a user contour is left out
    c.add({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}}, 21, 2);
    c.abertos = {23};
    // Open contour: ends untested; node 22 is next to open node 23 so it is
    // not listed and 23 is skipped; 24 is a corner.
    EXPECT_EQ(c.cantos(false, 120), (std::vector<int32_t>{3, 4, 1}));
    c.abertos.clear();
    EXPECT_EQ(c.cantos(false, 120), (std::vector<int32_t>{3, 4, 1, 22, 23}));
    Contours straight;
    straight.add({{0, 0}, {1, 0}, {2, 0}}, 1, 1);
    EXPECT_TRUE(straight.cantos(false, 120).empty()) << "a straight run has no corner at its middle node";
}

} // namespace
