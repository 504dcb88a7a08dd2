// Weirs and pipes in the time loop on the fake engine: DUTOSOL before every
// step when the model has a weir (even without pipes), never without either,
// with the weir's arrays in their places.
#include "ChannelFixture.h"
#include "FakeKelvra.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>

namespace hidrotest {
namespace {

// The model is built with the fixture's own engines and then run on FakeKelvra, whose recorded
// calls the tests inspect.
class WeirsInTheLoop : public ChannelFixture {
protected:
    void SetUp() override
    {
        // The weir's nodes depend on this size: soleira() uses columns 0 and 8 and rows 0 and 2.
        nx = 4;
        ny = 1;
        ChannelFixture::SetUp();
        QDir().mkpath(scratch.path(QStringLiteral("estudo/Resultados")));
        // The fake table borrows these entries from engines, so they do the same work during the
        // run as during construction.
        fake.tables.marquel = engines.marquel;
        fake.tables.kelvra.MONTACHD = engines.kelvra.MONTACHD;
        canal(0.0);
        // The loop takes steps of 60 s, so a final time of 1200 s gives the 20 steps the tests
        // count.
        exec(
            QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTEMPOFINALSIMULACAO=1200, MDHINTTEMPORESULTESP=600, "
                           "MDHINTTEMPORESULTTEMP=300"));
    }
    void soleira()
    {
        exec(QStringLiteral("INSERT INTO SOLEIRAMH (MDHID, SOLID, SOLNOME, SOLCOTACRISTA, SOLCOEFFLUXO, SOLNIVELNOA, "
                            "SOLNIVELNOB, SOLPORTABASCULANTE, SOLALTURACOMPORTA, SOLTEMPOTRANSICAO) VALUES "
                            "(1, 50, 'S', -2, 0.4, %1, %2, 'S', 0, 600)")
                 .arg(no(0, 0))
                 .arg(no(8, 0)));
        exec(QStringLiteral("INSERT INTO NOSSOLEIRAMH (SOLID, NSLNOA, NSLNOB, MALID) VALUES (50, %1, %2, 1)")
                 .arg(no(0, 2))
                 .arg(no(8, 2)));
    }
    // A failed ASSERT leaves only this helper, not the calling test. codigo then keeps its -1, and
    // the caller's check for 0 fails as well.
    void executa()
    {
        auto h = constroi(true, false);
        ASSERT_EQ(h->codErro(), 0) << h->msgErro().toStdString();
        TParamExecucaoMH p;
        p.TolConvergenciaMH = 1e-6;
        p.TolPermanenciaMH = 1e-9;
        p.ISOLVER = 1;
        p.ntermosMH = 12;
        p.NTMinimo = 4;
        h->ConfiguraExecucao(false, p);
        // Swapped in only after constroi(), which needs the other engines. The catch below lets
        // control reach the line that puts them back even when Executa throws.
        setModelEngines(&fake.tables);
        try {
            h->Executa();
        } catch (...) {
            // Turns the messages received before the exception into test failures, so the log
            // shows why the run stopped.
            for (const auto& r : window.received)
                ADD_FAILURE() << r.number << " " << r.status.msg.toStdString();
        }
        setModelEngines(&engines);
        codigo = h->codErro();
    }
    FakeKelvra fake;
    int codigo = -1;
};

TEST_F(WeirsInTheLoop, AWeirWithoutPipesCallsDutosolEveryStep)
{
    soleira();
    executa();
    EXPECT_EQ(codigo, 0);
    ASSERT_EQ(fake.passomh.size(), 20u);
    ASSERT_EQ(fake.dutosol.size(), 20u);
    // Each DUTOSOL comes right before its step.
    for (size_t k = 0; k + 1 < fake.chamadas.size(); ++k)
        if (fake.chamadas[k] == "DUTOSOL") {
            // The loop bound stops one short of the end, so k + 1 is a valid index. A DUTOSOL as
            // the very last call would be caught by the equal counts of 20 above.
            EXPECT_EQ(fake.chamadas[k + 1], "PASSOMH") << k;
        }
    const KelvraDutosolArgs& a = fake.dutosol[0];
    EXPECT_EQ(a.nSoleira, 1);
    EXPECT_EQ(a.ndimnosol, 2);
    // With no pipes the call is still made, with zero pipe counts beside the weir's single pair of
    // two nodes.
    EXPECT_EQ(a.nDuto, 0);
    EXPECT_EQ(a.ndimNo, 0);
    EXPECT_DOUBLE_EQ(fake.dutosol[1].Tempo - a.Tempo, 60.0) << "one call per step";
}

TEST_F(WeirsInTheLoop, NeitherWeirNorPipeNeverCallsDutosol)
{
    executa();
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(fake.passomh.size(), 20u);
    EXPECT_TRUE(fake.dutosol.empty());
    EXPECT_EQ(std::count(fake.chamadas.begin(), fake.chamadas.end(), "DUTOSOL"), 0);
}

} // namespace
} // namespace hidrotest
