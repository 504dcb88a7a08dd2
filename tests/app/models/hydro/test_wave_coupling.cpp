// The wind-wave generation model coupled to the hydrodynamic run, with a
// recording wave model behind the coupling interface and the fake engine:
// how many wave steps each step thread computes for a wave step of one and
// of three hydrodynamic steps, the sea level it is given, the generated
// fields folded into the wave arrays at the coupled nodes, and the wave
// model finished after its last thread.
#include "FakeChannelRun.h"
#include "FakeWaveGeneration.h"
#include "GeracaoOndasAcoplada.h"
#include "ModelViews.h"
#include "TVento.h"

#include <gtest/gtest.h>

#include <QDir>

#include <atomic>
#include <cmath>
#include <optional>
#include <utility>

namespace hidrotest {
namespace {

// The channel (4 x 1 elements, steps of 60 s up to 1200 s, base level 0.3
// at the mouth) coupled to wave model 3 at nodes 1 and 2.
class WaveCoupling : public FakeChannelRun {
protected:
    void SetUp() override
    {
        FakeChannelRun::SetUp();
        canalComOndas(QStringLiteral("MGOID=3"));
        exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRELEVACAOBASE=0.3 WHERE CFRTIPOFRONTEIRA<>'TE'"));
        exec(
            QStringLiteral("INSERT INTO NOSMODELOONDAACOPLADOS (MALID, NONUMERO, MDHID, NOATIPO) VALUES (1,1,1,2), "
                           "(1,2,1,2), (1,3,1,1)"));
        DefineFabricaCoupledWaveGenerationModel(
            [this](QObject* janela, THidro&, int32_t, bool, double inicio, double fim) {
                auto m = std::make_unique<FakeWave>(janela, scratch.path(QStringLiteral("estudo")),
                                                    temposOnda ? temposOnda->first : inicio,
                                                    temposOnda ? temposOnda->second : fim, passoOndas);
                m->numNos = static_cast<size_t>(numNos());
                onda = m.get();
                return m;
            });
        fake.aoPassomh = [this](const KelvraPassomhArgs& a) {
            sxx.push_back({a.SXX[0], a.SXX[1], a.SXX[2]});
            ubm.push_back(a.UBM[0]);
        };
    }
    void TearDown() override
    {
        DefineFabricaCoupledWaveGenerationModel({});
        FakeChannelRun::TearDown();
    }
    std::unique_ptr<HidroAberto> executa() { return executaNoFake(); }

    double passoOndas = 60;
    // The wave model's own stored times, when they are not the run's.
    std::optional<std::pair<double, double>> temposOnda;
    FakeWave* onda = nullptr;
    std::vector<std::vector<double>> sxx;
    std::vector<double> ubm;
};

// The wave model takes the run's start and end when its own differ (in
// start or end), and is left alone when they are the run's.
TEST_F(WaveCoupling, WaveModelTakesTheRunsTimes)
{
    using Tempos = std::vector<std::pair<double, double>>;
    struct Caso {
        std::optional<std::pair<double, double>> proprios;
        Tempos esperado;
    };
    for (const Caso& c : {Caso{std::pair{0.0, 3600.0}, Tempos{{0.0, 1200.0}}},
                          Caso{std::pair{60.0, 1200.0}, Tempos{{0.0, 1200.0}}}, Caso{std::nullopt, Tempos{}}}) {
        temposOnda = c.proprios;
        window.received.clear();
        const auto h = executa();
        ASSERT_NE(onda, nullptr);
        EXPECT_EQ(onda->alteracoes, c.esperado) << (c.proprios ? c.proprios->second : -1);
        EXPECT_EQ(window.numbers().back(), 1025);
    }
}

// Wave step = dt: the set-up computes start, +dt, +2dt; the first two step
// threads compute nothing, then one each.
TEST_F(WaveCoupling, WaveStepOfOneHydrodynamicStep)
{
    const auto h = executa();
    std::vector<int32_t> esperado{3, 0, 0};
    esperado.resize(21, 1);
    EXPECT_EQ(h->PassosThreadsOndas(), esperado);
    ASSERT_EQ(onda->tempos.size(), 3u + 18u);
    for (size_t k = 0; k < onda->tempos.size(); ++k)
        EXPECT_EQ(onda->tempos[k], 60.0 * static_cast<double>(k));
    EXPECT_EQ(onda->finalizado, onda->tempos.size()) << "finished after its last thread";
    EXPECT_EQ(onda->ventos, 1);
    EXPECT_EQ(onda->nosCalculo, std::vector<int32_t>({1, 2}));
    // The middle open node's base level, at every wave time.
    for (double n : onda->niveis)
        EXPECT_DOUBLE_EQ(n, 0.3);
    EXPECT_EQ(onda->profundidade, profundidade);
    EXPECT_EQ(window.numbers().back(), 1025);
}

// Wave step = 3 dt: six empty threads, then one in three computes a step.
TEST_F(WaveCoupling, WaveStepOfThreeHydrodynamicSteps)
{
    passoOndas = 180;
    const auto h = executa();
    std::vector<int32_t> esperado{3, 0, 0, 0, 0, 0, 0};
    for (int k = 7; k <= 20; ++k)
        esperado.push_back((k - 7) % 3 == 0 ? 1 : 0);
    EXPECT_EQ(h->PassosThreadsOndas(), esperado);
}

// Generation alone: the coupled nodes' radiation stresses are the generated
// ones at every step (reset before the sum); other nodes keep theirs (0).
// The fake writes no result files, so the fields start at rest and are the
// generated ones once three hand-overs are held (after the fifth step).
TEST_F(WaveCoupling, GeneratedFieldsReachTheCoupledNodes)
{
    const auto h = executa();
    ASSERT_EQ(sxx.size(), 20u);
    for (size_t k = 5; k < sxx.size(); ++k) {
        EXPECT_DOUBLE_EQ(sxx[k][0], 2.0) << "step " << k;
        EXPECT_DOUBLE_EQ(sxx[k][1], 2.0) << "step " << k;
        EXPECT_DOUBLE_EQ(sxx[k][2], 0.0) << "node 3 is not coupled";
    }
    const std::vector<int> n = window.numbers();
    EXPECT_NE(std::find(n.begin(), n.end(), 1070), n.end()) << "progress of the wave model";
}

} // namespace
} // namespace hidrotest
