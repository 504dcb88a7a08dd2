// The water-quality model coupled for the density effect, with a recording
// model behind the coupling interface and the fake hydrodynamic engine: the
// density handed to the engine (the real CALCRO of salinity 35 and
// temperature 20, and a linear history placed on the right time axis), the
// quality steps when the clocks agree, a failing step repeated a bounded
// number of times, an exception in it, and a model that cannot be built.
#include "FakeChannelRun.h"
#include "QualidadeAcoplada.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace hidrotest {
namespace {

class FakeQuality : public TModelo, public CoupledQualityModel {
public:
    FakeQuality(QObject* janela, double inicio, double fim, double passo, int codigo) : fPasso(passo)
    {
        setWindow(janela);
        DefineTempos(inicio, fim, passo, 0, std::nullopt, std::nullopt);
        DefineResultados(1);
        fIntResultEspacial[0] = 600;
        if (codigo != 0) {
            fmsgErro = QStringLiteral("MQA inválido");
            setCodErro(codigo);
        }
    }
    QString TipoModelo() const override { return QStringLiteral("MQA"); }
    void Executa() override {}

    TModelo& modelo() override { return *this; }
    double IntResultEspacial() const override { return fIntResultEspacial[0]; }
    void Verifica(bool) override {}
    void ConfiguraExecucao(bool, double, double, int32_t, int32_t, int32_t) override { ++configuracoes; }
    void AbsorveDados(const THidroVista&, const std::vector<double>& H) override { numNos = H.size(); }
    void Inicializa() override
    {
        fTempo = TempoInicialModelo() + fPasso;
        fpassoTempoExec = fPasso;
        Setexecutando(true);
        concentracoes(TempoInicialModelo());
    }
    void ExecutaUmPassoTempo(const std::vector<double>&) override
    {
        passos.push_back(fTempo);
        if (lanca)
            throw std::runtime_error("falha no passo de qualidade");
        if (falhaSempre) {
            setCodErro(4);
            return;
        }
        setCodErro(0);
        concentracoes(fTempo);
        fTempo = std::nearbyint((fTempo + fPasso) * 1000) / 1000;
    }
    void Finaliza() override { ++finalizacoes; }
    void AlteraTempoInicialeFinal(double, double) override {}
    const std::vector<double>& C1() const override { return c1; }
    int32_t fBaroclinico() const override { return 0; }
    const std::vector<double>& fRHO3D() const override { return rho3d; }

    // Salinity and temperature at `tempo` in every node.
    void concentracoes(double tempo)
    {
        c1.assign(2 * numNos, 0.0);
        std::fill(c1.begin(), c1.begin() + static_cast<std::ptrdiff_t>(numNos), salinidade(tempo));
        std::fill(c1.begin() + static_cast<std::ptrdiff_t>(numNos), c1.end(), 20.0);
    }
    std::function<double(double)> salinidade = [](double) { return 35.0; };
    double fPasso;
    size_t numNos = 0;
    bool lanca = false, falhaSempre = false;
    int configuracoes = 0, finalizacoes = 0;
    std::vector<double> passos; // quality clock at each step
    std::vector<double> c1, rho3d;
};

// The channel (4 x 1 elements, steps of 60 s up to 1200 s) coupled to
// water-quality model 5 for the density effect.
class QualityCoupling : public FakeChannelRun {
protected:
    void SetUp() override
    {
        FakeChannelRun::SetUp();
        fake.tables.kelvra.CALCRO = engines.kelvra.CALCRO;
        canal();
        exec(
            QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTEMPOFINALSIMULACAO=1200, MDHINTTEMPORESULTESP=600, "
                           "MDHINTTEMPORESULTTEMP=300, MDHMQAACOPLADO='1', MT2ID=5"));
        DefineFabricaCoupledQualityModel(
            [this](QObject* janela, THidro&, int32_t, bool, bool, double inicio, double fim, double) {
                auto m = std::make_unique<FakeQuality>(janela, inicio, fim, passoQualidade, codigoConstrucao);
                qualidade = m.get();
                if (prepara)
                    prepara(*m);
                return m;
            });
        fake.aoPassomh = [this](const KelvraPassomhArgs& a) {
            densidades.push_back(std::vector<double>(a.RO, a.RO + a.NN));
            densidades3D.push_back(std::vector<double>(a.RO3D, a.RO3D + a.NN));
        };
    }
    void TearDown() override
    {
        DefineFabricaCoupledQualityModel({});
        FakeChannelRun::TearDown();
    }
    std::unique_ptr<HidroAberto> executa() { return executaNoFake(); }
    std::vector<int> ultimas(size_t n) const
    {
        const std::vector<int> v = window.numbers();
        return std::vector<int>(v.end() - static_cast<std::ptrdiff_t>(std::min(n, v.size())), v.end());
    }

    double passoQualidade = 120;
    int codigoConstrucao = 0;
    std::function<void(FakeQuality&)> prepara;
    FakeQuality* qualidade = nullptr;
    std::vector<std::vector<double>> densidades, densidades3D;
};

TEST_F(QualityCoupling, SeawaterDensityReachesTheEngineAtEveryNode)
{
    const auto h = executa();
    ASSERT_EQ(densidades.size(), 20u);
    for (size_t k = 0; k < densidades.size(); ++k)
        for (size_t i = 0; i < densidades[k].size(); ++i) {
            ASSERT_NEAR(densidades[k][i], 1024.827, 5e-4) << "step " << k << " node " << i + 1;
            ASSERT_EQ(densidades3D[k][i], densidades[k][i]);
        }
    ASSERT_NE(qualidade, nullptr);
    EXPECT_EQ(qualidade->configuracoes, 1);
    EXPECT_EQ(qualidade->finalizacoes, 1);
    EXPECT_EQ(qualidade->numNos, static_cast<size_t>(numNos()));
    EXPECT_EQ(window.numbers().back(), 1025);
}

// A quality step of two hydrodynamic steps steps every second step, at its
// own clock.
TEST_F(QualityCoupling, QualityModelStepsWhenTheClocksAgree)
{
    const auto h = executa();
    std::vector<double> esperados;
    for (double t = 120; t <= 1200; t += 120)
        esperados.push_back(t);
    EXPECT_EQ(qualidade->passos, esperados);
}

// A density growing linearly in time comes out exact at the middle of every
// step once three quality levels are stored (from 240 s on).
TEST_F(QualityCoupling, LinearDensityHistoryIsExactAtMidStep)
{
    // CALCRO here returns the salinity itself.
    fake.tables.kelvra.CALCRO = [](int32_t n, double* ro, const double* c1, const double*) {
        std::copy(c1, c1 + n, ro);
    };
    prepara = [](FakeQuality& q) { q.salinidade = [](double t) { return 30 + 0.001 * t; }; };
    const auto h = executa();
    ASSERT_EQ(densidades.size(), 20u);
    for (size_t k = 4; k < densidades.size(); ++k) {
        const double meio = 60.0 * static_cast<double>(k + 1) - 30;
        EXPECT_NEAR(densidades[k][0], 30 + 0.001 * meio, 1e-12) << "step to " << 60 * (k + 1) << " s";
    }
}

TEST_F(QualityCoupling, ExceptionInTheQualityStepEndsTheRun)
{
    prepara = [](FakeQuality& q) { q.lanca = true; };
    const auto h = executa();
    EXPECT_EQ(fake.passomh.size(), 2u) << "the first quality step comes after the second hydrodynamic step";
    EXPECT_EQ(ultimas(2), std::vector<int>({1027, 1025}));
    EXPECT_EQ(qualidade->finalizacoes, 1);
}

// A quality step that keeps failing is tried a bounded number of times; the
// run then ends with its error.
TEST_F(QualityCoupling, FailingQualityStepIsRetriedABoundedNumberOfTimes)
{
    prepara = [](FakeQuality& q) { q.falhaSempre = true; };
    const auto h = executa();
    EXPECT_EQ(qualidade->passos.size(), 20u);
    EXPECT_EQ(ultimas(3), std::vector<int>({1026, 1027, 1025}));
    EXPECT_EQ(h->codErro(), 4);
}

// Its step must be a multiple of the hydrodynamic step (60 s).
TEST_F(QualityCoupling, QualityStepIsCheckedAgainstTheHydrodynamicStep)
{
    const std::pair<double, int> casos[] = {{120, 0}, {90, 44}};
    for (const auto& [passo, codigo] : casos) {
        passoQualidade = passo;
        module.reset();
        window.received.clear();
        const auto h = constroi(false, true);
        EXPECT_EQ(h->codErro(), codigo) << passo;
        if (codigo == 44) {
            const auto e = recebidas(1026);
            ASSERT_FALSE(e.empty());
            EXPECT_EQ(e.back().status.msg, QStringLiteral("O passo de tempo do Modelo de Qualidade de Água deve ser  "
                                                          "múltiplo do passo de tempo do Modelo Hidrodinâmico."));
        }
    }
}

TEST_F(QualityCoupling, ModelThatCannotBeBuiltStopsTheBuildingWith4000AndItsCode)
{
    codigoConstrucao = 7;
    const auto h = constroi(true, false);
    EXPECT_EQ(h->codErro(), 4007);
    const std::vector<int> n = window.numbers();
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(n.back(), 1034);
}

} // namespace
} // namespace hidrotest
