// Internal conditions on a project base: the empty table of disabled
// conditions, permanent, variable, weir and duct coefficients, the land
// boundary codes of a recirculation node, a series that runs out, and the
// checks with their codes.
#include "DatabaseError.h"
#include "ModelTestSupport.h"
#include "ProjectFixture.h"
#include "TCondicaoInterna.h"

#include <gtest/gtest.h>

using namespace modeltest;

namespace {

// One hour in seconds, used as the spacing of the samples: sample k of a series stands at (k - 1)
// * H, so three samples reach from 0 to 7200 s.
constexpr double H = 3600;

// Writes condition rows through small helpers, builds a condition object against model, and runs
// its checks through verify. Building and checking use separate FakeModel objects, and the one
// inside verify is the one connected to window.
class InternalConditions : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        model.DefineTempos(0, 2 * H, H, 0, {}, {});
    }
    // The conditioned node always takes its values from nodes 10 and 11. Type 0 uses A, B and C as
    // written, while type 1 reads them from the samples of mhSample, spaced by interval.
    void mh(int node, int tipo, double interval, double A, double B, double C = 0)
    {
        exec(QStringLiteral("INSERT INTO CONDICAOINTERNAMH (MDHID, CIHNONUMERO, CIHTIPOVALOR, CIHNOA, CIHNOB, "
                            "CIHTIPO, CIHCOEFA, CIHCOEFB, CIHCOEFC, CIHINTVARIACAO) VALUES (1, %1, 0, 10, 11, %2, %3, "
                            "%4, %5, %6)")
                 .arg(node)
                 .arg(tipo)
                 .arg(A)
                 .arg(B)
                 .arg(C)
                 .arg(interval));
    }
    void mhSample(int node, int k, double A, double B = 0)
    {
        exec(QStringLiteral("INSERT INTO CONDINTERNAMHVARTEMPO (MDHID, CIHNONUMERO, CIHTIPOVALOR, CIHPASSOTEMPO, "
                            "CVHCOEFA, CVHCOEFB, CVHCOEFC) VALUES (1, %1, 0, %2, %3, %4, 0)")
                 .arg(node)
                 .arg(k)
                 .arg(A)
                 .arg(B));
    }
    void hydroTimes(double duration)
    {
        exec(QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, MDHTEMPOINICIALSIMULACAO, "
                            "MDHTEMPOFINALSIMULACAO) VALUES (1, 0, %1)")
                 .arg(duration));
    }
    // A new model per call keeps a code from an earlier check out of the result. The abort is
    // swallowed because the reason for the stop is already held in codErro().
    int verify(const TCondicaoInternaMH& c, bool answerYes = false)
    {
        window.answerYes = answerYes;
        FakeModel m(&window);
        m.DefineTempos(0, 2 * H, H, 0, {}, {});
        try {
            c.Verifica(m);
        } catch (const corvane::EAbort&) {
        }
        return m.codErro();
    }

    FakeModel model;
    RecordingWindow window;
};

TEST_F(InternalConditions, DisabledConditionsHandTheEngineOneEmptyCondition)
{
    open();
    TCondicaoInternaMH c(model, 1, 0, false);
    // The arrays keep room for one condition filled with zeros (three node numbers and three
    // coefficients), so they are not empty even when conditions are switched off.
    EXPECT_EQ(c.fNumNosCond, 1);
    EXPECT_EQ(c.fNCI, std::vector<int32_t>(3, 0));
    EXPECT_EQ(c.fPNCI, std::vector<double>(3, 0.0));
    EXPECT_EQ(verify(c), 0);
    EXPECT_TRUE(window.received.empty());
}

TEST_F(InternalConditions, DisabledConditionsWithSeriesRowsAsk)
{
    mhSample(5, 1, 0.5);
    open();
    TCondicaoInternaMH c(model, 1, 0, false);
    // Series rows left in the base while conditions are disabled raise a question: refusing it
    // stops with 10000, accepting it goes on with code 0.
    EXPECT_EQ(verify(c, false), 10000);
    ASSERT_FALSE(window.received.empty());
    EXPECT_EQ(window.received.back().number, ModelMessage::Pergunta);
    EXPECT_EQ(verify(c, true), 0);
}

TEST_F(InternalConditions, VariableCoefficientsFollowTheClampedParabola)
{
    mh(5, 1, H, 0, 0);
    for (int k = 1; k <= 3; ++k)
        mhSample(5, k, std::vector<double>{0.2, 0.4, 0.8}[k - 1]);
    mh(6, 0, 0, 0.6, 0.4, 0.1);
    open();
    TCondicaoInternaMH c(model, 1, 0, true);
    ASSERT_EQ(c.fNumNosCond, 2);
    // Both arrays are stored in blocks of one entry per condition: first the conditioned nodes 5
    // and 6, then their A nodes, then their B nodes. In fPNCI the third block starts at 4, so
    // index 5 is coefficient C of node 6.
    EXPECT_EQ(c.fNCI, (std::vector<int32_t>{5, 6, 10, 10, 11, 11}));
    c.Recupera(model, 1800);
    // Halfway between the first two samples the parabola gives 0.375 * 0.2 + 0.75 * 0.4 - 0.125 *
    // 0.8 = 0.275; a straight line would give 0.3.
    EXPECT_NEAR(c.fPNCI[0], 0.275, 1e-12);
    EXPECT_NEAR(c.fPNCI[1], 0.6, 1e-12);
    EXPECT_NEAR(c.fPNCI[5], 0.1, 1e-12);
    c.Recupera(model, 3600);
    EXPECT_NEAR(c.fPNCI[0], 0.4, 1e-12);
    // Between steps the series query holds no lock on the project file.
    EXPECT_NO_THROW(ProjectConnection().ExecuteNative(QStringLiteral("DELETE FROM CONDINTERNAMHVARTEMPO")));
}

TEST_F(InternalConditions, AMissingSampleLeavesTheWindowInPlace)
{
    mh(5, 1, H, 0, 0);
    for (int k = 1; k <= 3; ++k)
        mhSample(5, k, 0.1 * k);
    open();
    TCondicaoInternaMH c(model, 1, 0, true);
    // Past the last sample the value stays at the last one, whatever the time.
    std::vector<double> seen;
    // The samples end at 2 * H, and the loop runs on to 8 * H in half intervals to cover many
    // steps without new data.
    for (double t = 0; t <= 8 * H; t += H / 2) {
        c.Recupera(model, t);
        seen.push_back(c.fPNCI[0]);
    }
    // The samples rise from 0.1 to 0.3, so a drop between two steps would mean that the
    // interpolation window had moved on without a new sample.
    for (std::size_t k = 1; k < seen.size(); ++k)
        EXPECT_GE(seen[k], seen[k - 1] - 1e-12) << "no sawtooth at step " << k;
    EXPECT_NEAR(seen.back(), 0.3, 1e-12);
}

TEST_F(InternalConditions, ZeroIntervalIsNotPlacedAndIsReported)
{
    mh(5, 1, 0, 0, 0);
    open();
    TCondicaoInternaMH c(model, 1, 0, true);
    // A variable condition with interval 0 has no position in time to interpolate at, so
    // retrieving must pass over it without throwing; the check is what reports it, with 65.
    EXPECT_NO_THROW(c.Recupera(model, 1800));
    EXPECT_EQ(verify(c), 65);
}

TEST_F(InternalConditions, ShortSeriesIsReportedWithItsNode)
{
    // 3 samples cover 2 intervals: enough for 7200 s, not for 7201 s.
    struct Case {
        double duration;
        int code;
    };
    for (const Case& cs : {Case{7200, 0}, Case{7201, 66}}) {
        TearDown();
        window.received.clear();
        SetUp();
        // The duration compared with the series comes from this hydrodynamic row: verify gives its
        // model the same times in both cases, yet the code changes from 0 to 66.
        hydroTimes(cs.duration);
        mh(5, 1, H, 0, 0);
        for (int k = 1; k <= 3; ++k)
            mhSample(5, k, 0.1);
        open();
        TCondicaoInternaMH c(model, 1, 0, true);
        EXPECT_EQ(verify(c), cs.code) << cs.duration;
        if (cs.code == 66) {
            EXPECT_TRUE(window.received.back().status.msg.endsWith(QStringLiteral("Verifique o nó número 5.")));
        }
    }
}

TEST_F(InternalConditions, CoefficientSumsAboveOneAreListed)
{
    // Node 5 sums to 1.01 and is listed, while node 6 sums to exactly 1 and is not. Node 7 has
    // zeros in its own row, so its 0.7 + 0.5 = 1.2 must be found in its sample.
    mh(5, 0, 0, 0.6, 0.41);
    mh(6, 0, 0, 0.6, 0.4);
    mh(7, 1, H, 0, 0);
    mhSample(7, 1, 0.7, 0.5);
    // With a duration of 0 the single sample of node 7 is enough, so the check for short series
    // does not stop first.
    hydroTimes(0);
    open();
    TCondicaoInternaMH c(model, 1, 0, true);
    EXPECT_EQ(verify(c, false), 10000);
    EXPECT_EQ(window.received.back().status.msg,
              QStringLiteral("A soma dos coeficientes dos nós condicionados 5, 7 é maior que 1. Continua?"));
}

// Stands in for the land boundary with six nodes. nbv is stored by columns of n entries: column 0
// holds the node numbers and columns 1 to 10 the codes. NBV2 hands out the vector's own memory, so
// the test sees what the condition writes there.
class LandBoundary : public TFronteiraTerraVista {
public:
    int32_t n = 6;
    std::vector<int32_t> nbv = std::vector<int32_t>(6 * 11, 0);
    LandBoundary()
    {
        for (int r = 0; r < n; ++r)
            nbv[r] = 20 + r; // node numbers 20 .. 25
    }
    int32_t NN2() const override { return n; }
    int32_t* NBV2() override { return nbv.data(); }
};

TEST_F(InternalConditions, TransportWeirsDuctsAndTheLandBoundary)
{
    // The third row belongs to substance 'T' and must be left out when the conditions for Sal are
    // read, which leaves two.
    const char* rows[] = {"(1, 24, 'S', 1, 2, '2', 0, 0.5, 0.3, 0.2)", "(1, 30, 'S', 1, 2, '3', 0, 0.5, 0.3, 0.2)",
                          "(1, 31, 'T', 1, 2, '0', 0, 0.5, 0.3, 0.2)"};
    for (const char* r : rows)
        exec(QStringLiteral("INSERT INTO NOSRECIRCULACAO (MT2ID, NRENORESULT, NRETIPOSUBSTANCIA, NRENO_A, NRENO_B, "
                            "NRETIPORECIRCULACAO, NREINTVARIACAO, NREA, NREB, NREC) VALUES ") +
             QString::fromLatin1(r));
    open();
    LandBoundary land;
    TCondicaoInternaMT c(model, 1, TTipoSubstancia::Sal, true, &land);
    ASSERT_EQ(c.fNumNosCond, 2);
    // Here the weir code is 100 plus the first coefficient, 100 + 0.5, whereas the duct gets a
    // plain 200 although its first coefficient is also 0.5. Index 2 opens the block of second
    // coefficients.
    EXPECT_NEAR(c.fPNCI[0], 100.5, 1e-12); // weir
    EXPECT_EQ(c.fPNCI[1], 200.0);          // duct
    EXPECT_NEAR(c.fPNCI[2], 0.3, 1e-12);
    // Node 24 is the fifth land-boundary node: its ten codes become 3.
    for (int col = 1; col <= 10; ++col) {
        EXPECT_EQ(land.nbv[4 + col * land.n], 3) << col;
        // The neighbouring node 23 must keep its zeros; a wrong stride between columns would write
        // into other rows.
        EXPECT_EQ(land.nbv[3 + col * land.n], 0) << col;
    }
}

} // namespace
