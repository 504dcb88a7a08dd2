// The network loader on small meshes: the order of the sections along the
// connections, stencils, junction links and the distance replaced at
// junctions, profiles, searches, and the meshes the chains cannot place.
#include "OnedFixture.h"
#include "TMalha1D.h"

#include <gtest/gtest.h>

#include <array>

using namespace onedtest;

namespace {

using Ids = std::vector<int32_t>;

Ids idsOf(const TSecoes& s)
{
    Ids v;
    for (const TSecID& i : s.fid)
        v.push_back(i.id);
    return v;
}

// Stencils as (J1, J2, J3) triples, 1-based.
std::vector<std::array<int32_t, 3>> stencils(const TSecoes& s)
{
    std::vector<std::array<int32_t, 3>> v;
    for (int i = 0; i < s.NumSecoes(); ++i)
        v.push_back({s.fJ1[i], s.fJ2[i], s.fJ3[i]});
    return v;
}

// Three chains of three sections, one after another: each section shares
// the stencil of its chain.
std::vector<std::array<int32_t, 3>> tresCadeiasDeTres()
{
    std::vector<std::array<int32_t, 3>> v;
    for (int32_t c = 0; c < 3; ++c)
        v.insert(v.end(), 3, {3 * c + 1, 3 * c + 2, 3 * c + 3});
    return v;
}

class NetworkLoader : public OnedFixture {
protected:
    void SetUp() override
    {
        OnedFixture::SetUp();
        estudo(scratch.path());
        malha();
    }
    // A section typed `tipo` at distance 100·id with a flat profile.
    void plain(int id, int tipo) { secao(id, QStringLiteral("S%1").arg(id), tipo, 100.0 * id, retangulo(-2.0)); }
    std::unique_ptr<TMalha1D> load()
    {
        openBase();
        return std::make_unique<TMalha1D>(10);
    }
};

} // namespace

TEST_F(NetworkLoader, AChainFollowsItsConnectionsWithStencilsShiftedAtItsEnds)
{
    // Keys out of link order; the profile of 103 stored out of lateral order.
    secao(105, "A", 1, 0.0, retangulo(-1.0));
    secao(103, "B", 2, 150.0, {{10.0, 2.0, 0.03}, {0.0, 2.5, 0.01}, {4.0, 3.0, 0.02}});
    secao(101, "C", 2, 400.0, retangulo(-3.0));
    secao(104, "D", 2, 700.0, retangulo(-4.0));
    secao(102, "E", 6, 1000.0, retangulo(-5.0));
    cadeia({105, 103, 101, 104, 102});
    const auto m = load();
    const TSecoes& s = m->secao();

    EXPECT_EQ(s.fcodErro, TSecoes::SemErro);
    EXPECT_EQ(idsOf(s), (Ids{105, 103, 101, 104, 102}));
    for (int i = 0; i < s.NumSecoes(); ++i)
        EXPECT_EQ(s.fid[i].pos, i);
    const std::vector<std::array<int32_t, 3>> expected{{1, 2, 3}, {1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {3, 4, 5}};
    EXPECT_EQ(stencils(s), expected);
    EXPECT_EQ(s.fCon1, std::vector<int32_t>(5, 0));
    EXPECT_EQ(s.fCon2, std::vector<int32_t>(5, 0));
    EXPECT_EQ(s.fTipo, (std::vector<int32_t>{1, 2, 2, 2, 6}));
    EXPECT_EQ(s.X(), (std::vector<double>{0, 150, 400, 700, 1000}));

    // Profiles: sorted by lateral position, depths negated into bed levels.
    EXPECT_EQ(s.fPerfil, (std::vector<int32_t>{3, 3, 3, 3, 3}));
    EXPECT_EQ(s.fPerfilInic, (std::vector<int32_t>{1, 4, 7, 10, 13}));
    EXPECT_EQ(s.numPontos(), 15);
    EXPECT_EQ(std::vector<double>(s.fDistancia.begin() + 3, s.fDistancia.begin() + 6), (std::vector<double>{0, 4, 10}));
    EXPECT_EQ(std::vector<double>(s.fProfundidade.begin() + 3, s.fProfundidade.begin() + 6),
              (std::vector<double>{-2.5, -3.0, -2.0}));
    EXPECT_EQ(std::vector<double>(s.fRugosidade.begin() + 3, s.fRugosidade.begin() + 6),
              (std::vector<double>{0.01, 0.02, 0.03}));
    EXPECT_EQ(s.fProfundidade[0], -1.0);

    // Searches: -1 when absent; a repeated name (the base keeps names unique
    // per mesh, an edited copy need not) gives the first in network order:
    // 103 before 101, though 101 is the smaller key.
    EXPECT_EQ(s.BuscaPosicao(int32_t{104}), 3);
    EXPECT_EQ(s.BuscaPosicao(int32_t{999}), -1);
    EXPECT_EQ(s.BuscaPosicao(QStringLiteral("C")), 2);
    EXPECT_EQ(s.BuscaPosicao(QStringLiteral("c")), -1);
    TSecoes copia = s;
    copia.fNome[2] = QStringLiteral("B");
    EXPECT_EQ(copia.BuscaPosicao(QStringLiteral("B")), 1);
    EXPECT_EQ(s.BuscaPosicao(700.0), 3);
    EXPECT_EQ(s.BuscaPosicao(700.5), -1);
    EXPECT_EQ(s.GetID(2), 101);

    // The stencil of an interior section spans its two neighbours.
    EXPECT_DOUBLE_EQ(m->GetDx(2), 700.0 - 150.0);
    EXPECT_DOUBLE_EQ(s.GetXC(1), 150.0);
    EXPECT_DOUBLE_EQ(s.GetYC(1), 5.0);

    EXPECT_DOUBLE_EQ(m->Local().CteGravidade(), 9.81);
    EXPECT_DOUBLE_EQ(m->Local().Latitude(), -23.0);
    EXPECT_DOUBLE_EQ(m->massaEspAgua(), 1025.0);
}

TEST_F(NetworkLoader, AConfluenceLinksItsThreeSectionsAndSharesTheDownstreamDistance)
{
    // A1 -> A2 -> A3 -> J and B1 -> B2 -> B3 -> J; J -> C1 -> C2.
    plain(1, 1), plain(2, 2), plain(3, 4);
    plain(4, 1), plain(5, 2), plain(6, 4);
    plain(7, 5), plain(8, 2), plain(9, 6);
    cadeia({1, 2, 3, 7, 8, 9});
    cadeia({4, 5, 6, 7});
    const auto m = load();
    const TSecoes& s = m->secao();

    ASSERT_EQ(s.fcodErro, TSecoes::SemErro);
    EXPECT_EQ(idsOf(s), (Ids{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(stencils(s), tresCadeiasDeTres());
    EXPECT_EQ(s.fCon1, (std::vector<int32_t>{0, 0, 6, 0, 0, 3, 3, 0, 0}));
    EXPECT_EQ(s.fCon2, (std::vector<int32_t>{0, 0, 7, 0, 0, 7, 6, 0, 0}));
    EXPECT_DOUBLE_EQ(s.fX[2], 700.0);
    EXPECT_DOUBLE_EQ(s.fX[5], 700.0);
    EXPECT_DOUBLE_EQ(s.fX[1], 200.0);
}

TEST_F(NetworkLoader, ABifurcationEndsItsChainAndLinksBothBranches)
{
    // S1 -> S2 -> J; J -> A1 -> A2 -> A3 and J -> B1 -> B2 -> B3.
    plain(1, 1), plain(2, 2), plain(3, 3);
    plain(4, 7), plain(5, 2), plain(6, 6);
    plain(7, 7), plain(8, 2), plain(9, 6);
    cadeia({1, 2, 3, 4, 5, 6});
    cadeia({3, 7, 8, 9});
    const auto m = load();
    const TSecoes& s = m->secao();

    ASSERT_EQ(s.fcodErro, TSecoes::SemErro);
    EXPECT_EQ(idsOf(s), (Ids{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(stencils(s), tresCadeiasDeTres());
    EXPECT_EQ(s.fCon1, (std::vector<int32_t>{0, 0, 4, 3, 0, 0, 3, 0, 0}));
    EXPECT_EQ(s.fCon2, (std::vector<int32_t>{0, 0, 7, 7, 0, 0, 4, 0, 0}));
    EXPECT_DOUBLE_EQ(s.fX[3], 300.0);
    EXPECT_DOUBLE_EQ(s.fX[6], 300.0);
}

TEST_F(NetworkLoader, ASectionWithoutProfilePointsIsPlacedAndFlagged)
{
    plain(1, 1);
    secao(2, "VAZIA", 2, 200.0, {});
    plain(3, 6);
    cadeia({1, 2, 3});
    const auto m = load();
    const TSecoes& s = m->secao();
    EXPECT_EQ(s.fcodErro, TSecoes::SecaoSemPerfil);
    EXPECT_EQ(idsOf(s), (Ids{1, 2, 3}));
    EXPECT_EQ(s.fPerfil, (std::vector<int32_t>{3, 0, 3}));
    EXPECT_EQ(s.fPerfilInic, (std::vector<int32_t>{1, 4, 4}));
}

// Meshes whose connections the chains cannot place: each is reported, and
// every stored reference stays a position of the network or 0.
struct Broken {
    const char* name;
    std::vector<std::pair<int, int>> sections; // key, kind
    std::vector<std::vector<int>> chains;
};

class BrokenNetworks : public NetworkLoader, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenNetworks, AreRejectedWithoutLeavingTheArrays)
{
    for (auto [id, tipo] : GetParam().sections)
        plain(id, tipo);
    for (const auto& c : GetParam().chains)
        cadeia(c);
    const auto m = load();
    const TSecoes& s = m->secao();
    EXPECT_EQ(s.fcodErro, TSecoes::RedeInvalida);
    const int n = s.NumSecoes();
    for (const auto* v : {&s.fJ1, &s.fJ2, &s.fJ3, &s.fCon1, &s.fCon2}) {
        ASSERT_EQ(static_cast<int>(v->size()), n);
        for (int32_t r : *v) {
            EXPECT_GE(r, 0);
            EXPECT_LE(r, n);
        }
    }
    for (int i = 0; i < n; ++i)
        EXPECT_GE(m->GetDx(i), 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Loader, BrokenNetworks,
    ::testing::Values(
        Broken{"SecondSectionWithoutOutgoingLink", {{1, 1}, {2, 6}}, {{1, 2}}},
        Broken{"ConfluenceWithOneInflow", {{1, 1}, {2, 2}, {3, 4}, {7, 5}, {8, 2}, {9, 6}}, {{1, 2, 3, 7, 8, 9}}},
        Broken{"BifurcationWithOneBranch", {{1, 1}, {2, 2}, {3, 3}, {4, 7}, {5, 2}, {6, 6}}, {{1, 2, 3, 4, 5, 6}}},
        Broken{"UnreachedSection", {{1, 1}, {2, 2}, {3, 6}, {4, 2}}, {{1, 2, 3}}},
        Broken{"UnplacedJunctionPartner",
               {{1, 1}, {2, 2}, {3, 4}, {5, 2}, {6, 4}, {7, 5}, {8, 2}, {9, 6}},
               {{1, 2, 3, 7, 8, 9}, {5, 6, 7}}},
        Broken{"DirectedCycleAfterAStart", {{1, 1}, {2, 2}, {3, 2}, {4, 2}}, {{1, 2, 3, 4, 2}}},
        Broken{"DirectedCycleWithoutStart", {{1, 2}, {2, 2}, {3, 2}}, {{1, 2, 3, 1}}},
        Broken{"UnclassifiedSections", {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{1, 2, 3, 4}}},
        Broken{"ShortLastChain",
               {{1, 1}, {2, 2}, {3, 4}, {4, 1}, {5, 4}, {7, 5}, {8, 2}, {9, 6}},
               {{1, 2, 3, 7, 8, 9}, {4, 5, 7}}}),
    [](const auto& info) { return std::string(info.param.name); });
