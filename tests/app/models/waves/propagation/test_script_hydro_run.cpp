// A hydrodynamic run (fake hydrodynamic engine) that takes its waves from a
// two-row propagation script run by the real wave propagation library: the
// builder registered by the propagation side, the rows' models run at the
// start, the fields blended with the cosine ramp reaching every engine step
// at the coupled nodes only, and the stresses and orbital velocity growing
// with the amplitude as linear waves do.
#include "Swelkin.h"

#include "PropagationFixture.h"
#include "RoteiroMPOHidro.h"
#include "hydro/FakeChannelRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The channel (4 x 1 elements of 500 m, depth 10 m, steps of 60 s up to
// 1200 s) and propagation model 1 over (100, 100) - (1100, 600); the
// script's rows at 0 s (amplitude 0.05 m) and 600 s (0.1 m), period 8 s,
// at nodes 5, 8 and 11 (x 250, 500, 750 on the middle line).
class ScriptHydroRun : public hidrotest::FakeChannelRun {
protected:
    void SetUp() override
    {
        FakeChannelRun::SetUp();
        canal();
        exec(
            QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTEMPOFINALSIMULACAO=1200, MDHINTTEMPORESULTESP=600, "
                           "MDHINTTEMPORESULTTEMP=300, MDHINCLUIEFEITOONDAS=1, MDHTIPOTRANSFVALORES=1, "
                           "MDHVALORLIMITEBATIMETRIA=0.1, MDHCOMFILTROMPO=0"));
        wavetest::Colunas c = wavetest::colunasPadrao();
        c["RDFKAP"] = "0.78";
        QStringList nomes, valores;
        for (const auto& [k, v] : c) {
            nomes << k;
            valores << v;
        }
        exec(QStringLiteral("INSERT INTO REFDIF (%1) VALUES (%2)").arg(nomes.join(','), valores.join(',')));
        exec(
            QStringLiteral("INSERT INTO REFDIFBATIMETRIA (RDFID,RDBCOORDX,RDBCOORDY,RDBPROFUNDIDADE) VALUES "
                           "(1,0,0,10),(1,1200,0,12),(1,1200,700,15),(1,0,700,13),(1,600,350,14)"));
        exec(
            QStringLiteral("INSERT INTO PROPAGONDAACOPLADOMH (MDHID,RDFID,POHTEMPOFINAL,POHAMPLITUDE,POHPERIODO,"
                           "POHNIVELMARE,POHAZIMUTE) VALUES (1,1,0,0.05,8,0,180),(1,1,600,0.1,8,0,180)"));
        exec(
            QStringLiteral("INSERT INTO NOSMODELOONDAACOPLADOS (MALID,NONUMERO,MDHID,NOATIPO) VALUES "
                           "(1,5,1,1),(1,8,1,1),(1,11,1,1)"));
        QDir().mkpath(scratch.path(QStringLiteral("estudo/Rascunho")));
        RegistraRoteiroMPO();
#define LIGA(nome) fake.tables.swelkin.nome = &::nome;
        SWELKIN_EXPORTS(LIGA)
#undef LIGA
        fake.aoPassomh = [this](const KelvraPassomhArgs& a) {
            sxx.push_back({a.SXX[4], a.SXX[7], a.SXX[10], a.SXX[13]});
            ubm.push_back(a.UBM[7]);
        };
    }
    void TearDown() override
    {
        DefineFabricaCoupledWaveScript({});
        FakeChannelRun::TearDown();
    }

    std::vector<std::vector<double>> sxx; // nodes 5, 8, 11 and 14 (not coupled), per step
    std::vector<double> ubm;              // node 8
};

TEST_F(ScriptHydroRun, RowsRampIntoEveryStep)
{
    const auto h = executaNoFake();
    const std::vector<int> n = window.numbers();
    EXPECT_EQ(std::count(n.begin(), n.end(), 1027), 0) << h->msgErro().toStdString();
    EXPECT_EQ(n.back(), 1025);
    ASSERT_EQ(sxx.size(), 20u);
    // Step k computes t = 60 (k + 1); row 1 is reached at 600 s (k = 9).
    const double s1 = sxx[9][1], s05 = sxx[4][1];
    EXPECT_GT(std::abs(s1), 0);
    for (size_t k = 9; k < sxx.size(); ++k)
        EXPECT_EQ(sxx[k][1], s1) << "after the last row, step " << k;
    // Half-way (300 s) the weight is 1/2: row 0's stress is 2·S(300) − S(600).
    const double s0 = 2 * s05 - s1;
    // Stresses go with the square of the amplitude, the orbital velocity
    // with the amplitude (twice the amplitude from row 0 to row 1).
    EXPECT_NEAR(s1 / s0, 4, 0.2);
    const double u0 = 2 * ubm[4] - ubm[9];
    EXPECT_NEAR(ubm[9] / u0, 2, 0.1);
    // 120 s: w = (1 − cos(π/5)) / 2.
    const double w = (1 - std::cos(std::numbers::pi * 120 / 600)) / 2;
    EXPECT_NEAR(sxx[1][1], s0 + w * (s1 - s0), 1e-9 * std::abs(s1));
    for (const auto& s : sxx) {
        EXPECT_NE(s[0], 0);
        EXPECT_NE(s[2], 0);
        EXPECT_EQ(s[3], 0) << "node 14 is not coupled";
    }
}

} // namespace
