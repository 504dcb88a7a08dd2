// Point sources of a transport model: the table handed to the engine by
// kind, the variable series and the organic-carbon fractions.
#include "ModelBuilder.h"
#include "TFonteCarbonoOrganico.h"
#include "TFonteEuleriano.h"

using namespace transporttest;

namespace {

// Fixture for the source tables. Every test writes its rows before open() and then reads the table
// from the built model's fonte[0] or from a source built directly.
class Sources : public ModelFixture {
protected:
    // Two source nodes, 30 and 70, with every value column set.
    void fontes(const char* tipo, double intervalo = 3600, double taxaPorDia = 1)
    {
        // QString::arg replaces every occurrence of a marker, so the kind, interval and rate each
        // fill two columns, the general one and its DBO counterpart. The rate is given per day.
        exec(QStringLiteral("INSERT INTO PARAMFONTEMODTRANSP (MT2ID,PFTTIPODAFONTE,PFTINTTEMPOFONTE,"
                            "PFTRAZAOSUBSTCARBOXSAL,PFTTAXASOLUBCARBONOSAL,PFTTIPODAFONTEDBO,PFTINTTEMPOFONTEDBO,"
                            "PFTTAXASOLUBCARBONODBO) VALUES (1,'%1',%2,0.5,%3,'%1',%2,%3)")
                 .arg(QLatin1String(tipo))
                 .arg(intervalo)
                 .arg(taxaPorDia));
        // The same two nodes are written for both concentration types, with ids 1 and 2 for E and
        // 3 and 4 for R to keep them distinct. Node 70 goes in before node 30, so the tests also
        // show that the table is ordered by node and not by insertion.
        for (const char* letra : {"E", "R"})
            exec(QStringLiteral("INSERT INTO FONTEBRISOL (FOEID,MT2ID,MALID,NONUMERO,FOETIPOCONC,FOECONCENTRACAO,"
                                "FOEFATORDILUICAO,FOEHORAINICIAL,FOEHORAFINAL,FOECONCMAX,FOECONCMIN,"
                                "FOECOLUNAAGUAMINIMA,FOETEMPOINICIAL,FOEFRACAOFITOOXIDACAO,FOEFRACAOFITOLIXIVIACAO,"
                                "FOEFRACAOFITOMINERALIZACAO,FOETAXAOXIDACAO) VALUES "
                                "(%2,1,1,70,'%1',7,0.7,6,18,9,1,0.2,NULL,0.1,0.2,0.3,0.01),"
                                "(%3,1,1,30,'%1',3,0.3,6,18,9,1,0.2,120,0.1,0.2,0.3,0.02)")
                     .arg(QLatin1String(letra))
                     .arg(letra[0] == 'E' ? 1 : 3)
                     .arg(letra[0] == 'E' ? 2 : 4));
    }
    // Reads one column for both nodes, node 30 first. It expects a table of at least two nodes, so
    // tests check numNos before relying on it.
    std::vector<double> coluna(const TFonteEuleriano& f, int c) const { return {f.valor(c, 0), f.valor(c, 1)}; }
};

TEST_F(Sources, PermanentKindHandsEveryColumn)
{
    escreveTudo(0);
    fontes("P");
    open();
    auto m = constroi(false);
    const TFonteEuleriano& f = *m->fonte[0];
    EXPECT_EQ(f.fTipo, 0);
    ASSERT_EQ(f.numNos, 2);
    EXPECT_EQ(coluna(f, 0), (std::vector<double>{30, 70}));
    EXPECT_EQ(coluna(f, 1), (std::vector<double>{3, 7}));
    EXPECT_EQ(coluna(f, 2), (std::vector<double>{0.3, 0.7}));
    EXPECT_EQ(coluna(f, 3), (std::vector<double>{6, 6}));
    EXPECT_EQ(coluna(f, 7), (std::vector<double>{0.2, 0.2}));
    // The rate of 1 per day is held per second, hence the division by 86400.
    EXPECT_DOUBLE_EQ(f.fTaxaSolubCarbono, 1.0 / 86400);
    EXPECT_DOUBLE_EQ(f.fRazaoSubstCarbono, 0.5);
}

// The daily kinds carry their nodes and columns as the permanent kind does.
TEST_F(Sources, DailyKindsCarryTheirNodes)
{
    for (const char* tipo : {"T", "C"}) {
        SCOPED_TRACE(tipo);
        escreveTudo(0);
        fontes(tipo);
        open();
        auto m = constroi(false);
        const TFonteEuleriano& f = *m->fonte[0];
        ASSERT_EQ(f.numNos, 2);
        // Columns 4, 5 and 6 hold the final hour, the maximum and the minimum concentration, which
        // the permanent kind's test does not read.
        EXPECT_EQ(coluna(f, 4), (std::vector<double>{18, 18}));
        EXPECT_EQ(coluna(f, 5), (std::vector<double>{9, 9}));
        EXPECT_EQ(coluna(f, 6), (std::vector<double>{1, 1}));
        module.reset();
        // fontes writes the same ids for every kind, so the second kind needs a newly built
        // fixture.
        TearDown();
        SetUp();
    }
}

TEST_F(Sources, StockKindStartsUnstartedOrAtItsTime)
{
    escreveTudo(0);
    fontes("S");
    open();
    auto m = constroi(false);
    const TFonteEuleriano& f = *m->fonte[0];
    EXPECT_EQ(f.fTipo, 4);
    EXPECT_EQ(coluna(f, 1), (std::vector<double>{3, 7}));
    // For this kind column 2 holds the initial time instead of the dilution. Node 30 has 120; node
    // 70 has NULL, which becomes -1, the mark of a source not yet started.
    EXPECT_EQ(coluna(f, 2), (std::vector<double>{120, -1}));
    EXPECT_EQ(coluna(f, 3), (std::vector<double>{0, 0}));
    EXPECT_EQ(coluna(f, 7), (std::vector<double>{0.2, 0.2}));
}

TEST_F(Sources, MissingParametersMeanNoSource)
{
    escreveTudo(0);
    open();
    auto m = constroi(false);
    // Without a parameter row the source object still exists, with kind 6 and no nodes, so callers
    // can read it without a null check.
    EXPECT_EQ(m->fonte[0]->fTipo, 6);
    EXPECT_EQ(m->fonte[0]->numNos, 0);
}

TEST_F(Sources, VariableSourceStartsWithItsFirstStep)
{
    escreveTudo(0);
    fontes("V", 600);
    QStringList l;
    // Row ids are 2k and 2k + 1, so the two series never collide. At step k source 1 has the value
    // k and source 2 has 2k, which makes the expected results easy to derive.
    for (int k = 1; k <= 40; ++k)
        l << QStringLiteral("(%1,1,1,%2,%3,%4)").arg(2 * k).arg(k).arg(k * 1.0).arg(k * 0.1)
          << QStringLiteral("(%1,2,1,%2,%3,%4)").arg(2 * k + 1).arg(k).arg(k * 2.0).arg(k * 0.2);
    exec(QStringLiteral("INSERT INTO VALORCONCFONTE (VCFID,FOEID,MT2ID,VCFPASSOTEMPO,VCFVALOR,VCFDILUICAO) VALUES ") +
         l.join(QLatin1Char(',')));
    open();
    auto m = constroi(false);
    TFonteEuleriano& f = *m->fonte[0];
    f.Recupera(*m, 0);
    // Node 30 is source 2 of FOEID 2, node 70 source 1 of FOEID 1.
    EXPECT_DOUBLE_EQ(f.valor(1, 0), 2.0);
    EXPECT_DOUBLE_EQ(f.valor(1, 1), 1.0);
    EXPECT_DOUBLE_EQ(f.valor(2, 1), 0.1);
    f.Recupera(*m, 900);
    // 900 s is one and a half intervals of 600 s, halfway between the second value, 2, and the
    // third, 3. Linear interpolation gives 2.5.
    EXPECT_DOUBLE_EQ(f.valor(1, 1), 2.5);
}

// The organic-carbon source of a water-quality model scales its fractions by
// the stock, which its stock column keeps.
TEST_F(Sources, OrganicCarbonFractionsScaleWithTheStock)
{
    // The override alone makes this a water-quality model. The type is local, so the model is
    // constructed directly rather than through constroi.
    struct Qualidade : Modelo {
        using Modelo::Modelo;
        bool ehQualidade() const override { return true; }
    };
    escreveTudo(0);
    fontes("S");
    open();
    Qualidade q(&window, nullptr, 1, false, false, 0, 0, std::nullopt, std::nullopt, 0);
    TFonteCarbonoOrganico f(q, TTipoSubstancia::CarbonoOrganico);
    ASSERT_EQ(f.numNos, 2);
    EXPECT_EQ(coluna(f, 2), (std::vector<double>{3, 7}));
    // Fractions are stored one after another, two nodes each: index 0 is the first fraction at
    // node 30, 0.1 * 3 = 0.3, and index 2 + 1 the second at node 70, 0.2 * 7 = 1.4.
    EXPECT_DOUBLE_EQ(f.fCOPF[0], 0.1 * 3);
    EXPECT_DOUBLE_EQ(f.fCOPF[2 + 1], 0.2 * 7);
    // The oxidation rate is not scaled by the stock: node 70 keeps 0.01, not 0.07.
    EXPECT_DOUBLE_EQ(f.fKOXF[1], 0.01);
}

} // namespace
