// Readers of a wave-generation run on generated "OND" files: the stress
// kind, a run without a source, the direction across the ±180° cut, files
// without radiation stresses, and the record taken from a running wave model.
#include "DatabaseError.h"
#include "LeitoresOnda.h"
#include "ModelTestSupport.h"
#include "ResultFileFixture.h"
#include "ShellTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modeltest;

namespace {

// Checks wave readers against records of a single node whose numbers reveal their origin. WaveRun
// writes one file per record; TCampoOnda reads one stress kind for a consumer model, while
// TResultGeracaoOnda reads the record as a whole, either with the consumer's clock or with its
// own. Successive Recupera calls must follow each other in time, each starting where the last one
// ended. The last test skips the files and feeds records through Absorve.
constexpr double H = 3600;
constexpr double kGrau = M_PI / 180;

struct WaveRun {
    shelltest::ScratchDir scratch;
    TLinhaFonte linha;
    WaveRun()
    {
        linha.diretorioBase = scratch.path(QStringLiteral("estudo"));
        linha.diretorioModelo = QStringLiteral("mgo");
        linha.intResultEspacial = H;
        linha.tempoFinal = 2 * H;
        linha.numNos = 1;
    }
    QString dir() const { return linha.diretorioBase + QStringLiteral("/Resultados/mgo"); }
    // One node: TP, HSIG, the stresses, the direction in degrees; all columns or the first eight.
    void write(int k, double dirDeg, bool withStresses = true)
    {
        TCamposArquivo c = CamposOndas();
        // The period and the first radiation stress rise by one per record, so 7 can only be the
        // period of record 1. The direction is stored in radians.
        std::vector<double> row{0, 100, 1.2, 6.0 + k, 3.0, 4.0, dirDeg * kGrau, 0.3, 10.0 + k, 20, 30};
        if (!withStresses) {
            // Fields and values are cut together, so that the row still matches its columns; what
            // falls away is the three radiation stresses.
            c.resize(8);
            row.resize(8);
        }
        writeResultFile(dir(), QStringLiteral("OND"), k * H, c, {row});
    }
};

struct Consumer {
    FakeModel m;
    Consumer() { m.DefineTempos(0, 3 * H, H, 0, 0, 3 * H); }
};

TEST(WaveReaders, StressKindChoosesTheColumn)
{
    WaveRun run;
    run.write(0, 0);
    struct Case {
        std::optional<int> tipo;
        double expected;
    };
    // Both stresses lie in the same row, 3 for kind 0 and 4 for kind 1, so a mix-up of the columns
    // would show.
    for (const Case& cs : {Case{0, 3.0}, Case{1, 4.0}}) {
        TCampoOnda r(run.linha, cs.tipo, 1, false, 0, 0);
        Consumer c;
        QString msg;
        ASSERT_TRUE(r.Recupera(c.m, 0, H, msg)) << msg.toStdString();
        EXPECT_EQ(r.Valor(0)[0], cs.expected);
    }
}

// Reading works even though no stress kind was chosen, and gives zeros for the three nodes. Only
// Verifica reports the missing choice, with code 40 and control 102.
TEST(WaveReaders, NoSourceGivesZeroStressAndAnUnchosenKindIsReported)
{
    TCampoOnda r(std::nullopt, std::nullopt, 3, false, 0, 0);
    Consumer c;
    QString msg;
    EXPECT_TRUE(r.Recupera(c.m, 0, H / 2, msg));
    EXPECT_EQ(r.Valor(0), std::vector<double>(3, 0.0));
    RecordingWindow w;
    FakeModel m(&w);
    try {
        r.Verifica(m);
    } catch (const corvane::EAbort&) {
    }
    EXPECT_EQ(m.codErro(), 40);
    ASSERT_FALSE(w.received.empty());
    EXPECT_EQ(w.received.back().lParam, 102);
}

TEST(WaveReaders, DirectionTurnsAcrossTheCut)
{
    WaveRun run;
    run.write(0, 179);
    run.write(1, -179);
    run.write(2, -177);
    TResultGeracaoOnda r(1, 0, 2 * H, H, QString(), run.dir());
    Consumer c;
    QString msg;
    ASSERT_TRUE(r.Recupera(c.m, 0, H / 2, msg)) << msg.toStdString();
    ASSERT_TRUE(r.Recupera(c.m, H / 2, H / 2, msg));
    EXPECT_NEAR(std::fabs(r.direcao(0)), M_PI, 1e-3);
    // The run's own clock gives the same.
    TResultGeracaoOnda own(1, 0, 2 * H, H, QString(), run.dir());
    ASSERT_TRUE(own.Recupera(0, H / 2, msg)) << msg.toStdString();
    ASSERT_TRUE(own.Recupera(H / 2, H / 2, msg));
    EXPECT_NEAR(std::fabs(own.direcao(0)), M_PI, 1e-3);
    // Half-way between the periods 6 and 7 of the first two records.
    EXPECT_NEAR(own.tp(0), 6.5, 0.05);
}

TEST(WaveReaders, FileWithoutRadiationStressesLeavesThemAsTheyWere)
{
    WaveRun run;
    run.write(0, 0, true);
    run.write(1, 0, false);
    TResultGeracaoOnda r(1, 0, 2 * H, H, QString(), run.dir());
    QString msg;
    ASSERT_TRUE(r.Recupera(0, H, msg)) << msg.toStdString();
    EXPECT_EQ(r.SXX(0), 10.0);
    // Record 1 brings the new period 7 but no stresses, so SXX stays at the 10 of record 0; had it
    // been stored, it would be 11.
    ASSERT_TRUE(r.Recupera(H, H, msg)) << msg.toStdString();
    EXPECT_EQ(r.tp(0), 7.0);
    EXPECT_EQ(r.SXX(0), 10.0);
    EXPECT_EQ(r.SYY(0), 20.0);
}

class FakeWaves : public TModGeracaoOndaVista {
public:
    std::vector<double> tp{8}, ubm{0.4}, hs{1.1}, sxx{1}, syy{2}, sxy{3}, ang{M_PI / 2};
    const std::vector<double>& fTP() const override { return tp; }
    const std::vector<double>& fUBM() const override { return ubm; }
    const std::vector<double>& fHSIG() const override { return hs; }
    const std::vector<double>& fSXX() const override { return sxx; }
    const std::vector<double>& fSYY() const override { return syy; }
    const std::vector<double>& fSXY() const override { return sxy; }
    const std::vector<double>& fangMedia() const override { return ang; }
};

TEST(WaveReaders, RunningWaveModelGivesTheNewestRecord)
{
    TResultGeracaoOnda r(1, 0, 10 * H, H, QString(), QString());
    FakeWaves w;
    for (int k = 0; k < 3; ++k)
        r.Absorve(w);
    // Each absorbed record moves the reader's time on by one interval, from 0 to 3·H. The three
    // records are alike, so interpolating between them must give back the same values.
    EXPECT_EQ(r.Curt(), 3 * H);
    r.Interpola(2 * H, H, H);
    EXPECT_NEAR(r.tp(0), 8, 1e-12);
    EXPECT_NEAR(r.direcao(0), M_PI / 2, 1e-12);
    EXPECT_NEAR(r.SXY(0), 3, 1e-12);
}

} // namespace
