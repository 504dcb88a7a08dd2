// The derived fields of the result maps on a 15-node field: the trapezoid
// time mean and the occurrence counts of filter clauses, time by time.
#include "MediaOcorrenciaMapa.h"

#include <gtest/gtest.h>

namespace {

constexpr std::size_t numNos = 15;

// Fields of node k at time t: f(k, t) for every field, offset per field.
LeCamposTempo campoLinear(double a, double b, int* leituras = nullptr)
{
    return [=](double t, CamposTempo& c) {
        if (leituras)
            ++*leituras;
        int deslocamento = 0;
        for (auto* v : {&c.U, &c.V, &c.E, &c.ondas.UBM, &c.ondas.DPO, &c.ondas.TP, &c.ondas.HS}) {
            v->assign(numNos, 0.0);
            for (std::size_t k = 0; k < numNos; ++k)
                (*v)[k] = a * double(k + deslocamento) + b * t;
            ++deslocamento;
        }
    };
}

TEST(MediaTemporal, TrapezoidOverEquallySpacedTimes)
{
    CamposTempo media, trabalho;
    // Linear in time: the mean is the value at mid-interval, for every field.
    const std::vector<double> tempos{0, 3600, 7200, 10800, 14400};
    int leituras = 0;
    MediaTemporal(tempos, numNos, campoLinear(0.5, 1e-4, &leituras), media, trabalho);
    EXPECT_EQ(leituras, 5);
    for (std::size_t k = 0; k < numNos; ++k) {
        EXPECT_NEAR(media.U[k], 0.5 * k + 1e-4 * 7200, 1e-12) << k;
        EXPECT_NEAR(media.ondas.HS[k], 0.5 * (k + 6) + 1e-4 * 7200, 1e-12) << k;
    }
    // Steady: its own value (a divisor N gave (N - 1) / N of it).
    MediaTemporal(tempos, numNos, campoLinear(1, 0), media, trabalho);
    EXPECT_DOUBLE_EQ(media.E[4], 6.0);
    // Two times: the plain mean of the two.
    MediaTemporal(std::vector<double>{100, 200}, numNos, campoLinear(0, 1), media, trabalho);
    EXPECT_DOUBLE_EQ(media.V[0], 150);
    // One time: its own field.
    MediaTemporal(std::vector<double>{300}, numNos, campoLinear(2, 1), media, trabalho);
    EXPECT_DOUBLE_EQ(media.U[3], 306);
    EXPECT_DOUBLE_EQ(media.ondas.DPO[0], 2 * 4 + 300);
    // No time: zeros of the mesh size.
    MediaTemporal({}, numNos, campoLinear(1, 1), media, trabalho);
    EXPECT_EQ(media.ondas.TP, std::vector<double>(numNos, 0.0));
}

TEST(MediaTemporal, ReaderFailureReachesTheCaller)
{
    CamposTempo media, trabalho;
    const LeCamposTempo falha = [](double, CamposTempo&) { throw std::runtime_error("M00000100m000.CDS"); };
    EXPECT_THROW(MediaTemporal(std::vector<double>{100, 200}, numNos, falha, media, trabalho), std::runtime_error);
}

// A field of 15 nodes at one time: U, V and E per node, the rest constant.
CamposTempo campo(double U, double V, double E)
{
    CamposTempo c;
    c.U.assign(numNos, U);
    c.V.assign(numNos, V);
    c.E.assign(numNos, E);
    for (auto* v : {&c.ondas.UBM, &c.ondas.DPO, &c.ondas.TP, &c.ondas.HS})
        v->assign(numNos, 0.0);
    return c;
}

class ContagemOcorrencia : public ::testing::Test {
protected:
    std::vector<double> profundidade = std::vector<double>(numNos, 4.0);
    std::vector<double> rugosidade = std::vector<double>(numNos, 0.05);
    std::vector<double> contagem = std::vector<double>(numNos, 0.0);
    ParametrosOcorrenciaMapa p;

    void conta(const std::vector<ClausulaOcorrencia>& linhas, const CamposTempo& c)
    {
        ContaOcorrencia(CompilaClausulas(linhas, true), p, c, profundidade, rugosidade, contagem);
    }
};

TEST_F(ContagemOcorrencia, TwoClausesWithETenTimesMetAtThree)
{
    const std::vector<ClausulaOcorrencia> linhas{{"U", ">", 0.5, "E"}, {"V", "<", 0, ""}};
    for (int j = 0; j < 10; ++j)
        conta(linhas, j < 3 ? campo(0.8, -0.1, 0) : j < 6 ? campo(0.8, 0.1, 0) : campo(0.2, -0.1, 0));
    PercentualOcorrencia(contagem, 10);
    EXPECT_DOUBLE_EQ(contagem[7], 30);
}

TEST_F(ContagemOcorrencia, ConnectivesLeftToRight)
{
    // A " e " B then "OU" C is (A and B) or C.
    struct Caso {
        double U, V, E;
        double esperado;
    };
    const std::vector<ClausulaOcorrencia> linhas{{"U", ">", 0, " e "}, {"V", ">", 0, "OU"}, {"Elev.", ">", 0, ""}};
    for (const Caso& c :
         {Caso{1, -1, 1, 1}, Caso{1, 1, -1, 1}, Caso{1, -1, -1, 0}, Caso{-1, 1, 1, 1}, Caso{-1, 1, -1, 0}}) {
        std::fill(contagem.begin(), contagem.end(), 0.0);
        conta(linhas, campo(c.U, c.V, c.E));
        EXPECT_EQ(contagem[0], c.esperado) << c.U << ' ' << c.V << ' ' << c.E;
    }
}

TEST_F(ContagemOcorrencia, BottomStressDischargeAndIncompleteRows)
{
    // "T.Fundo" where U = V = 0 is 0, whatever the waves.
    CamposTempo parado = campo(0, 0, 0);
    parado.ondas.UBM.assign(numNos, 2.0);
    p.comOndas = true;
    conta({{"T.Fundo", "=", 0, ""}}, parado);
    EXPECT_EQ(contagem[0], 1);
    conta({{"T.Fundo", ">", 0.1, ""}}, campo(1, 0, 0));
    EXPECT_EQ(contagem[0], 2);
    // Discharge per unit width: 0.5 m/s over 4 + 1 m is 2.5 m²/s (2DH), per layer in 3D.
    p.vazao = true;
    conta({{"U", ">", 2.4, ""}}, campo(0.5, 0, 1));
    EXPECT_EQ(contagem[0], 3);
    p.numVert = 3;
    conta({{"Mod-Vel", ">", 1.3, ""}}, campo(0.5, 0, 1));
    EXPECT_EQ(contagem[0], 3);
    // No clause counts nothing; an incomplete row is left out.
    conta({}, campo(1, 1, 1));
    conta({{"U", "", 0, ""}, {"", ">", 0, ""}}, campo(1, 1, 1));
    EXPECT_EQ(contagem[0], 3);
    conta({{"U", "", 0, "E"}, {"V", ">", 0, ""}}, campo(-1, 1, 1));
    EXPECT_EQ(contagem[0], 4) << "the row without operator is skipped, V > 0 alone holds";
    EXPECT_THROW(CompilaClausulas({{"U", "!=", 0, ""}}, false), std::invalid_argument);
}

TEST(PercentualOcorrencia, DividesByTheTimesCounted)
{
    std::vector<double> c{3, 1, 0};
    PercentualOcorrencia(c, 3);
    EXPECT_DOUBLE_EQ(c[0], 100);
    EXPECT_NEAR(c[1], 100.0 / 3, 1e-12);
    PercentualOcorrencia(c, 0); // nothing counted: left alone
    EXPECT_DOUBLE_EQ(c[0], 100);
}

} // namespace
