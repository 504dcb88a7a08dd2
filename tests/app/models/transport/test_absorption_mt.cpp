// The absorbing node groups of a transport model: constant groups take their
// concentrations from the group row (the eleven columns the tables hold; a
// twelfth substance gets nothing), series groups are interpolated and keep
// up with a model step longer than their interval.
#include "ModelTestSupport.h"
#include "ProjectFixture.h"
#include "TAbsorcaoMT.h"

#include <gtest/gtest.h>

namespace {

class AbsorptionMT : public modeltest::ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // Group 1 constant (nodes 4 and 5), group 2 a series of salinity
        // k at step k, one every 600 s (node 9).
        exec(
            QStringLiteral("INSERT INTO GRUPOABSORCAOMT (GRAID, MT2ID, GRATIPOABSORCAO, GRATITULO, GRASALINIDADE, "
                           "GRATEMPERATURA, GRADBO, GRACLOROFILA) VALUES (1, 5, 0, 'C', 35, 20, 7, 3), "
                           "(2, 5, 1, 'S', 0, 0, 0, 0)"));
        exec(
            QStringLiteral("INSERT INTO NOSGRUPOABSORCAOMT (GRAID, NGQNO, MALID, NGQCOEFICIENTE, MT2ID) VALUES "
                           "(1, 4, 1, 0.5, 5), (1, 5, 1, NULL, 5), (2, 9, 1, 0.2, 5)"));
        QStringList serie;
        for (int k = 1; k <= 12; ++k)
            serie << QStringLiteral("(2, %1, %1, %1, 20)").arg(k);
        exec(QStringLiteral("INSERT INTO CONCVARGRUPOABSMT (GRAID, CVGID, CVGPASSOTEMPO, CVGCONCSALINIDADE, "
                            "CVGCONCTEMPERATURA) VALUES ") +
             serie.join(QLatin1Char(',')));
        open();
    }
    static double conc(const TAbsorcaoMT& a, int substancia, int posicao)
    {
        return a.CONCABS[static_cast<size_t>(substancia * a.fNumNos + posicao)];
    }
};

TEST_F(AbsorptionMT, ConstantGroupsTakeTheElevenColumnsOnly)
{
    const TAbsorcaoMT a(5, 12, 600);
    ASSERT_EQ(a.fNumNos, 3);
    ASSERT_EQ(a.fNumGrupos, 2);
    EXPECT_EQ(a.LISTA, std::vector<int32_t>({4, 5, 9}));
    EXPECT_EQ(a.COEFABSOR, std::vector<double>({0.5, -1, 0.2}));
    EXPECT_EQ(a.fNumMaxInf, 12);
    for (int p : {0, 1}) {
        EXPECT_EQ(conc(a, 0, p), 35);
        EXPECT_EQ(conc(a, 1, p), 20);
        EXPECT_EQ(conc(a, 8, p), 7) << "BOD";
        EXPECT_EQ(conc(a, 10, p), 3) << "chlorophyll";
        EXPECT_EQ(conc(a, 11, p), 0) << "the twelfth substance has no column";
    }
}

TEST_F(AbsorptionMT, SeriesKeepUpWithLongSteps)
{
    TAbsorcaoMT a(5, 2, 600);
    modeltest::FakeModel m;
    m.DefineTempos(0.0, 7200.0, 60.0, 0, std::nullopt, std::nullopt);
    m.fTempo = 0;
    a.Recupera(m, 0);
    EXPECT_DOUBLE_EQ(conc(a, 0, 2), 1) << "step 1 at the start";
    EXPECT_DOUBLE_EQ(conc(a, 1, 2), 20);
    a.Recupera(m, 3000); // five intervals in one call
    EXPECT_DOUBLE_EQ(conc(a, 0, 2), 1 + 3000.0 / 600);
    a.Recupera(m, 3300);
    EXPECT_DOUBLE_EQ(conc(a, 0, 2), 1 + 3300.0 / 600);
    EXPECT_EQ(conc(a, 0, 0), 35) << "the constant group keeps its own";
}

} // namespace
