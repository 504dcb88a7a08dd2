// One step through the library: boundaries, minimum depth, filters and the
// refusal of arguments that would reach outside the caller's arrays.
#include "network_case.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace oned_test;

namespace {

// A three-section reach, open boundary first, upstream boundary last.
Network threeSections(double zb, double h, double roughness = 0.05)
{
    Network net;
    net.addReach({0.0, 100.0, 250.0}, 1, 6, {rectangle(10.0, zb, roughness)});
    net.openBoundary(1, h);
    net.rest(h);
    return net;
}

} // namespace

TEST(PradunStep, OpenBoundaryEndsAtItsImposedLevel)
{
    for (int32_t levelFilter : {0, 1, -2}) {
        Network net = threeSections(0.0, 2.0);
        net.elev[0] = 2.1;
        net.filtroElev = levelFilter;
        for (int i = 0; i < 3; ++i) {
            net.step();
            EXPECT_EQ(net.EF[0], 2.1) << "filter " << levelFilter << ", step " << i + 1;
        }
    }
}

TEST(PradunStep, UpstreamBoundaryVelocityFollowsItsDischarge)
{
    struct Case {
        double tmf;
        int32_t filter;
    };
    for (const Case c : {Case{0.0, 0}, Case{0.5, 0}, Case{0.5, 1}}) {
        Network net = threeSections(0.0, 2.0);
        // Entry levels two, one and zero steps old.
        net.EA[2] = 2.0;
        net.E1[2] = 2.02;
        net.EF[2] = 2.05;
        const double predicted = 1.25 * 2.05 + 0.5 * 2.02 - 0.75 * 2.0;
        net.qf[2] = -7.0;
        net.tmf[2] = c.tmf;
        net.filtroElev = c.filter;
        net.step();
        const double eta = net.EF[2], area = 10.0 * eta;
        EXPECT_NEAR(net.AHF[2], area, 1e-12);
        const double depth = 0.5 * (eta + 2.05); // deepest depth 0, start level 2.05
        double expected = (-7.0 + c.tmf * depth * (10.0 * predicted - area) / net.dt) / area;
        if (c.filter != 0)
            expected = -7.0 / area; // a filtered step keeps the imposed discharge
        EXPECT_NEAR(net.UF[2], expected, 1e-12) << "tmf " << c.tmf << ", filter " << c.filter;
        if (c.tmf == 0.0) {
            EXPECT_NEAR(net.VAZFIL[2], -7.0, 1e-12);
        }
    }
}

TEST(PradunStep, ShallowSectionsEndAtTheMinimumDepthAtRest)
{
    struct Case {
        double roughness, depthAfter;
    };
    // min(roughness, 0.05) at the deepest point.
    for (const Case c : {Case{0.02, 0.02}, Case{0.3, 0.05}}) {
        Network net = threeSections(-1.0, -1.0 + 0.005, c.roughness);
        net.rest(-1.0 + 0.005, 0.1);
        net.step();
        for (int32_t k = 1; k <= 3; ++k) {
            EXPECT_DOUBLE_EQ(net.EF[k - 1], c.depthAfter - 1.0) << "section " << k;
            EXPECT_EQ(net.UF[k - 1], 0.0) << "section " << k;
            EXPECT_EQ(net.VAZFIL[k - 1], 0.0) << "section " << k;
        }
    }
}

TEST(PradunStep, ZeroFilterWeightKeepsLevelsAboveTheFloor)
{
    // With weight 0 a level pass only lifts the deepest point to 3 cm and
    // copies junction values: a Y network in motion matches the unfiltered
    // step, and a 1 cm reach is lifted to 3 cm.
    YNetwork plain = makeY(false, 0.0, 2.0), zero = makeY(false, 0.0, 2.0);
    for (YNetwork* y : {&plain, &zero}) {
        y->net.qf[y->upstreamA - 1] = -3.0;
        y->net.qf[y->upstreamB - 1] = -2.0;
    }
    zero.net.filtroElev = 1;
    zero.net.forcaElev = 0.0;
    for (int i = 0; i < 5; ++i) {
        plain.net.step();
        zero.net.step();
    }
    for (int32_t k = 1; k <= plain.net.n; ++k)
        EXPECT_NEAR(zero.net.EF[k - 1], plain.net.EF[k - 1], 1e-9) << "section " << k;
    EXPECT_EQ(zero.net.EF[zero.branchA - 1], zero.net.EF[zero.junction - 1]);
    EXPECT_EQ(zero.net.EF[zero.branchB - 1], zero.net.EF[zero.junction - 1]);

    Network shallow = threeSections(0.0, 0.01, 0.01);
    shallow.filtroElev = 1;
    shallow.forcaElev = 0.0;
    shallow.step();
    for (int32_t k = 1; k <= 3; ++k)
        EXPECT_DOUBLE_EQ(shallow.EF[k - 1], 0.03) << "section " << k;
}

TEST(PradunStep, RefusedArgumentsLeaveEveryArrayUnchanged)
{
    struct Case {
        std::string what;
        std::function<void(Network&, PradunPradunmcArgs&)> spoil;
    };
    const Case cases[] = {
        {"no section", [](Network&, PradunPradunmcArgs& a) { a.NumSecoes = 0; }},
        {"negative open-boundary count", [](Network&, PradunPradunmcArgs& a) { a.ns1 = -1; }},
        {"stencil number 0", [](Network& n, PradunPradunmcArgs&) { n.J1[3] = 0; }},
        {"stencil number n + 1", [](Network& n, PradunPradunmcArgs&) { n.J3[8] = n.n + 1; }},
        {"junction partner 0", [](Network& n, PradunPradunmcArgs&) { n.Con2[4] = 0; }},
        {"open boundary outside", [](Network& n, PradunPradunmcArgs&) { n.is1[0] = 16; }},
        {"point run beyond the points", [](Network& n, PradunPradunmcArgs&) { n.Perfil[14] = 4; }},
        {"point run before the first point", [](Network& n, PradunPradunmcArgs&) { n.PerfilInic[0] = 0; }},
        {"later step of another size", [](Network&, PradunPradunmcArgs& a) { a.NumSecoes = 14; }},
    };
    for (const Case& c : cases) {
        YNetwork y = makeY(false, 0.0, 2.0);
        Network& net = y.net;
        net.qf[y.upstreamA - 1] = -3.0;
        net.step(); // a first step of this network
        ASSERT_EQ(PRADUNSTATUS(), PRADUN_OK);
        const Network before = net;
        PradunPradunmcArgs a = net.args(false);
        c.spoil(net, a); // the arrays stay where a points
        a.callWith(PRADUNMC);
        EXPECT_EQ(PRADUNSTATUS(), PRADUN_REFUSED) << c.what;
        for (auto member : {&Network::EA, &Network::E1, &Network::EF, &Network::UA, &Network::u, &Network::UF,
                            &Network::VAZFIL, &Network::AHF, &Network::RH})
            EXPECT_EQ(net.*member, before.*member) << c.what;
    }
}

TEST(PradunStep, ADryNetworkFailsItsFactorisationAndKeepsThePrediction)
{
    Network net = threeSections(0.0, -0.5);
    net.step();
    EXPECT_EQ(PRADUNSTATUS(), PRADUN_FACTOR_FAILED);
    // The prediction (the rest level) then meets the minimum depth.
    for (int32_t k = 1; k <= 3; ++k)
        EXPECT_DOUBLE_EQ(net.EF[k - 1], 0.05) << "section " << k;
}
