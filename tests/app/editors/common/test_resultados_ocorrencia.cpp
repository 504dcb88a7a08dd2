// Occurrence percentages over synthetic spatial result files of a 15-node mesh.
#include "ClientDataSet.h"
#include "OcorrenciaResultados.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int numNos = 15;

struct ValoresNo {
    double E = 0, U = 0, V = 0, HS = 0;
};

class Ocorrencia : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    ContextoOcorrencia contexto;
    std::vector<double> h = std::vector<double>(numNos, 5.0);
    std::vector<double> rugosidade = std::vector<double>(numNos, 0.05);

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        contexto.pastaResultados = pasta.path();
    }

    // The spatial result of time t, node k (0-based) given by f.
    void gravaM(double t, const std::function<ValoresNo(int k)>& f)
    {
        corvane::ClientDataSet ds(QDir(pasta.path()).filePath(NomeArquivoResultado("M", t)));
        CriaArquivoResultado(ds, CamposHidro(contexto.comOndas));
        ds.appendRows(numNos);
        for (int k = 0; k < numNos; ++k) {
            const ValoresNo v = f(k);
            ds.setFloatAt(k, ds.fieldIndex("ELEVACAO"), v.E);
            ds.setFloatAt(k, ds.fieldIndex("U"), v.U);
            ds.setFloatAt(k, ds.fieldIndex("V"), v.V);
            if (contexto.comOndas)
                ds.setFloatAt(k, ds.fieldIndex("HS"), v.HS);
        }
        ds.close();
        contexto.tempos.push_back(t);
    }

    std::vector<double> percentagens(const std::vector<ClausulaOcorrencia>& filtros)
    {
        ResultadoOcorrencia r;
        CalculaProbabilidadeOcorrencia(filtros, h, rugosidade, contexto, r);
        EXPECT_EQ(r.P.size(), std::size_t(numNos));
        return r.P;
    }
};

// Four times; node k has elevation k - j at time j, U = k - 7 and V = (j + k) % 3 - 1.
void gravaQuatroTempos(const std::function<void(double, std::function<ValoresNo(int)>)>& grava)
{
    for (int j = 0; j < 4; ++j)
        grava(600.0 * (j + 1), [j](int k) { return ValoresNo{double(k - j), double(k - 7), double((j + k) % 3 - 1)}; });
}

TEST_F(Ocorrencia, OneClauseCountsTheTimesItHolds)
{
    gravaQuatroTempos([this](double t, auto f) { gravaM(t, f); });
    const auto P = percentagens({{"Elev.", ">", 0, ""}});
    // Node 2 (k = 1) is above 0 only at j = 0; node 3 (k = 2) at j = 0 and 1.
    EXPECT_DOUBLE_EQ(P[0], 0);
    EXPECT_DOUBLE_EQ(P[1], 25);
    EXPECT_DOUBLE_EQ(P[2], 50);
    EXPECT_DOUBLE_EQ(P[14], 100);
    // Operators at the threshold itself: node 3 has elevation 0 at j = 2.
    EXPECT_DOUBLE_EQ(percentagens({{"Elev.", ">=", 0, ""}})[2], 75);
    EXPECT_DOUBLE_EQ(percentagens({{"Elev.", "=", 0, ""}})[2], 25);
    EXPECT_DOUBLE_EQ(percentagens({{"Elev.", "<=", 0, ""}})[2], 50);
    EXPECT_DOUBLE_EQ(percentagens({{"Elev.", "<", 0, ""}})[2], 25);
    EXPECT_EQ(percentagens({}), std::vector<double>(numNos, 0.0));
}

TEST_F(Ocorrencia, ClausesJoinLeftToRight)
{
    gravaQuatroTempos([this](double t, auto f) { gravaM(t, f); });
    const auto e = percentagens({{"U", ">", 0, TextoE()}, {"V", ">", 0, ""}});
    const auto ou = percentagens({{"U", ">", 0, TextoOu()}, {"V", ">", 0, ""}});
    bool algumMaior = false;
    for (int k = 0; k < numNos; ++k) {
        EXPECT_LE(e[k], ou[k]) << k;
        algumMaior = algumMaior || ou[k] > e[k];
    }
    EXPECT_TRUE(algumMaior);
    // Node 15: U = 7 > 0 always (A), V > 5 never (B), elevation < 0 never (C).
    // (A OR B) AND C is false; A OR (B AND C) would be true.
    const auto P = percentagens({{"U", ">", 0, TextoOu()}, {"V", ">", 5, TextoE()}, {"Elev.", "<", 0, ""}});
    EXPECT_DOUBLE_EQ(P[14], 0);
    EXPECT_THROW(percentagens({{"W", ">", 0, ""}}), std::invalid_argument);
    EXPECT_THROW(percentagens({{"U", "!=", 0, ""}}), std::invalid_argument);
}

TEST_F(Ocorrencia, DryNodeHasNoCurrentNorStress)
{
    // Node 1 lies 1.5 m below a 1 m depth, with a stored current of 5 m/s.
    h[0] = 1.0;
    gravaM(600, [](int k) { return k == 0 ? ValoresNo{-1.5, 5, 5} : ValoresNo{0, 1, 0}; });
    const auto P = percentagens({{"Mod-Vel", "<", 0.01, ""}});
    EXPECT_DOUBLE_EQ(P[0], 100);
    EXPECT_DOUBLE_EQ(P[1], 0);
    EXPECT_DOUBLE_EQ(percentagens({{"T.Fundo", "=", 0, ""}})[0], 100);
    EXPECT_DOUBLE_EQ(percentagens({{"T.Fundo", ">", 0.1, ""}})[1], 100);
}

TEST_F(Ocorrencia, DryNodeKeepsThePreviousWaves)
{
    contexto.comOndas = true;
    h[0] = 1.0;
    gravaM(600, [](int) { return ValoresNo{0, 0.1, 0, 2.0}; });
    gravaM(1200, [](int k) { return k == 0 ? ValoresNo{-2, 0, 0, 0} : ValoresNo{0, 0.1, 0, 0}; });
    const auto P = percentagens({{"Onda-Hs", ">", 1, ""}});
    EXPECT_DOUBLE_EQ(P[0], 100);
    EXPECT_DOUBLE_EQ(P[1], 50);
}

TEST_F(Ocorrencia, BedChangeCancelAndMissingFile)
{
    gravaM(600, [](int) { return ValoresNo{-5.5, 1, 0}; });
    // A bed lowered by 1 m keeps every node wet.
    contexto.variacaoFundo = [](double, std::vector<double>& b) { std::fill(b.begin(), b.end(), 1.0); };
    EXPECT_EQ(percentagens({{"Mod-Vel", ">", 0.5, ""}}), std::vector<double>(numNos, 100.0));
    // Cancelled after the third node: the rest count nothing.
    int nos = 0;
    contexto.cancelado = [&nos] { return ++nos == 3; };
    const auto P = percentagens({{"Mod-Vel", ">", 0.5, ""}});
    EXPECT_DOUBLE_EQ(P[2], 100);
    EXPECT_DOUBLE_EQ(P[3], 0);
    contexto.cancelado = nullptr;
    contexto.tempos.push_back(1800);
    EXPECT_ANY_THROW(percentagens({{"U", ">", 0, ""}}));
}

TEST_F(Ocorrencia, ThreeDimensionalCurrentsAtTheChosenLevel)
{
    // Depth-averaged U = 1 everywhere; at the surface level node k has U = k (0-based).
    gravaM(600, [](int) { return ValoresNo{0, 1, 0}; });
    EscolhaVertical3D vertical;
    vertical.pastaResultados = pasta.path();
    vertical.numPontosVertical = 3;
    vertical.niveis = {0};
    vertical.textoNivel = QStringLiteral("0");
    corvane::ClientDataSet n(QDir(pasta.path()).filePath(NomeArquivoResultado("N", 600)));
    CriaArquivoNiveis(n, CamposNiveis3D(), numNos, vertical.niveis);
    for (int k = 0; k < numNos; ++k)
        n.setFloatAt(k, 1, k);
    n.close();
    contexto.vertical = &vertical;
    const auto P = percentagens({{"U", ">", 7.5, ""}});
    EXPECT_DOUBLE_EQ(P[7], 0);
    EXPECT_DOUBLE_EQ(P[8], 100);
}

TEST(LinhasEscolhidas, ExactlyTheSelectedRows)
{
    const std::vector<int> todas{0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(LinhasEscolhidas(8, {}), todas);
    EXPECT_EQ(LinhasEscolhidas(8, {5}), todas);
    EXPECT_EQ(LinhasEscolhidas(8, {7, 3, 4}), (std::vector<int>{3, 4, 7}));
    EXPECT_EQ(LinhasEscolhidas(8, {2, 3}), (std::vector<int>{2, 3}));
    EXPECT_EQ(LinhasEscolhidas(0, {}), std::vector<int>{});
}

} // namespace
