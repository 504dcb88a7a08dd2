// The sea level at the middle open-boundary node that a coupled wave model
// reads: for every kind of open boundary, with lags, generator, variable
// mean level and the meteorological tide, it follows the open boundary's
// own level of that node step by step; without open nodes it is 0.
#include "ChannelFixture.h"

#include "TFronteiraAbertaMH.h"
#include "TNivelMar.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

using namespace hidrotest;

namespace {

// In seconds, about 12.42 h; the tide stations of kinds 2, 4 and 5 are given this period.
constexpr double kPeriodoM2 = 44714.164313;

// The helpers only write rows to the database, so a test calls them before constroi() builds the
// model from it.
class SeaLevel : public ChannelFixture {
protected:
    void SetUp() override
    {
        ChannelFixture::SetUp();
        // The channel comes before the loop because an UPDATE changes only rows that already
        // exist. Node j then gets base level 0.1 * j and lag 120 * j, so the middle node, j = 2,
        // has 0.2 and 240, and reading a neighbour by mistake gives another level.
        canal();
        // Base levels and lags that differ from node to node.
        for (int j = 0; j <= 2 * ny; ++j)
            exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRELEVACAOBASE=%1, CFRDEFASAGEM=%2 WHERE NONUMERO=%3")
                     .arg(0.1 * j)
                     .arg(120 * j)
                     .arg(no(0, j)));
    }
    // There is no WHERE, so the assignment reaches every model row; successive calls add up as
    // long as they set different columns.
    void modelo(const QString& atribuicao) { exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET ") + atribuicao); }
    // f receives the step number, counted from 1, not a time. All steps go in one INSERT, so
    // passos must be at least 1 or the VALUES list is empty.
    void serie(int n, int passos, const std::function<double(int)>& f)
    {
        QStringList v;
        for (int k = 1; k <= passos; ++k)
            v << QStringLiteral("(1,1,%1,%2,%3)").arg(n).arg(k).arg(f(k));
        exec(QStringLiteral(
                 "INSERT INTO ELEVACAOFRONTEIRAABERTA (MDHID,MALID,NONUMERO,EFRPASSOTEMPO,EFRELEVACAO) VALUES ") +
             v.join(QLatin1Char(',')));
    }
    // The segment runs from node j = 3 down to j = 0, so it takes in the middle node j = 2. The
    // series grows with the square of the step, so its increments differ from one interval to the
    // next. Its 40 steps of 600 s end before the last time asked, 30000 s.
    void gerador()
    {
        exec(QStringLiteral("INSERT INTO SEGMENTOFRONTABERTA (SFAID,SFANOME,MDHID,SFANOEIXOPIVOT,SFAANGULOEIXOPIVOT,"
                            "SFANOINICIAL,SFANOFINAL,MALID,SFAFATORCALIBRACAOGNMD) VALUES (7,'Boca',1,%1,0,%2,%3,1,2)")
                 .arg(no(0, 0))
                 .arg(no(0, 3))
                 .arg(no(0, 0)));
        for (int k = 1; k <= 40; ++k)
            exec(QStringLiteral("INSERT INTO SERIEGERADORNMD (SFAID,SGNPASSOTEMPO,SGNNIVEL) VALUES (7,%1,%2)")
                     .arg(k)
                     .arg(0.001 * k * k));
        modelo(QStringLiteral("MDHUTILIZAGNMD=1, MDHINTTEMPOSERIEGMND=600"));
    }
    // One station rises linearly and the other quadratically: 0.4 against 0.2 at step 2, equal at
    // step 4, 2.4 against 7.2 at step 12. The weight given to each therefore shows in the level.
    void nivelVariavel()
    {
        exec(
            QStringLiteral("INSERT INTO ESTACAONIVELVARIAVEL (ENVID,ENVCOORDENADAX,ENVCOORDENADAY,MDHID,ENVNOME) "
                           "VALUES (1,0,0,1,'A'), (2,0,1000,1,'B')"));
        // The first arg() fills both places marked %1, so the two stations get the same step
        // number.
        for (int k = 1; k <= 12; ++k)
            exec(QStringLiteral("INSERT INTO VALORNIVELVARIAVEL (ENVID,VNVPASSOTEMPO,VNVNIVEL) VALUES (1,%1,%2), "
                                "(2,%1,%3)")
                     .arg(k)
                     .arg(0.2 * k)
                     .arg(0.05 * k * k));
        modelo(QStringLiteral("MDHUTILIZANIVELMEDIOFA=1, MDHINTERVALOTEMPONIVELVARIAVEL=3600"));
    }
};

// The times a wave model asks at (not the hydrodynamic steps): a start, a
// few short steps, then steps far longer than the series' intervals.
const double tempos[] = {0, 60, 120, 180, 1000, 1900, 3600, 9000, 15000, 30000};

// The position in this list is the test parameter and must match the case number in prepara(); a
// name without its own case would run as plain kind 1.
const char* const casos[] = {
    "kind 1", "kind 1 with generator and variable mean level", "kind 2 with the meteorological tide",
    "kind 5", "kind 3 with the variable mean level",           "kind 4",
};

class SeaLevelKinds : public SeaLevel, public ::testing::WithParamInterface<int> {
protected:
    void prepara(int caso)
    {
        switch (caso) {
        case 1:
            gerador();
            nivelVariavel();
            break;
        case 2:
            estacaoMare(0, 500, 42, kPeriodoM2, 0.5, 30);
            exec(QStringLiteral(
                "UPDATE MALHA SET MALAMPLITUDE=0.2, MALPERIODO=86400, MALFASE=0.3, MALFATORAMPLIFICACAO=1.5"));
            modelo(QStringLiteral("MDHTIPOFRONTEIRAABERTA='2'"));
            break;
        case 3:
            estacaoMare(0, 500, 42, kPeriodoM2, 0.5, 30);
            // Kind 5 is stored as type '2' plus this flag, not as a type of its own.
            modelo(QStringLiteral("MDHTIPOFRONTEIRAABERTA='2', MDHUSAFORMFRONTGENERICAANTIGA=1"));
            break;
        case 4:
            // The offset of 0.01 per node keeps neighbours far more than the 1e-12 tolerance
            // apart, and 60 steps of 600 s reach past the last time asked.
            for (int j = 0; j <= 2 * ny; ++j)
                serie(no(0, j), 60, [j](int k) { return 0.01 * j + 0.3 * std::sin(0.2 * k); });
            modelo(QStringLiteral("MDHTIPOFRONTEIRAABERTA='3', MDHPASSOTEMPOELEVFRONTABERTA=600"));
            nivelVariavel();
            break;
        case 5:
            estacaoMare(0, 500, 42, kPeriodoM2, 0.5, 30);
            estacaoMare(0, 1500, 42, kPeriodoM2, 0.7, 50);
            modelo(QStringLiteral("MDHTIPOFRONTEIRAABERTA='4', MDHDATAINICIALMODELO='2020-01-01 00:00:00'"));
            break;
        default:
            break;
        }
    }
};

TEST_P(SeaLevelKinds, FollowsTheOpenBoundaryAtTheMiddleNode)
{
    const char* what = casos[GetParam()];
    prepara(GetParam());
    const auto h = constroi();
    ASSERT_EQ(h->codErro(), 0) << what << ": " << h->msgErro().toStdString();
    const auto nivel = h->CriaNivelMar(60);
    nivel->PreparaPrevisoes(60);
    // A reference, so each fFA->Recupera below refreshes the BV1 that the sea level is compared
    // with.
    const auto& fa = *h->fFA;
    // With five open nodes the middle position is 5 div 2 = 2, the index used in the checks below.
    ASSERT_EQ(fa.NN1, 5);
    EXPECT_EQ(nivel->fnoFA, fa.NBV1[2]) << what << ": position NN1 div 2";
    double menor = 1e9, maior = -1e9;
    for (double t : tempos) {
        h->fFA->Recupera(t, 60);
        const double v = nivel->Recupera(t, 60);
        EXPECT_NEAR(v, fa.BV1[2], 1e-12) << what << " at " << t;
        menor = std::min(menor, v);
        maior = std::max(maior, v);
    }
    // Plain kind 1 is constant, so the lag of 240 has no effect and the base level 0.1 * 2 must
    // come back exactly.
    if (GetParam() == 0) {
        EXPECT_EQ(menor, 0.2) << "the node's base level";
        EXPECT_EQ(maior, 0.2);
    } else {
        // Without this, two levels that both stayed constant would agree and pass.
        EXPECT_GT(maior - menor, 0.05) << what << ": a level that moves";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SeaLevelKinds, ::testing::Range(0, static_cast<int>(std::size(casos))));

TEST_F(SeaLevel, WithoutOpenNodesItIsZero)
{
    // Every boundary row changes type, which leaves the open boundary empty.
    exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRTIPOFRONTEIRA='TE'"));
    const auto h = constroi();
    ASSERT_EQ(h->fFA->NN1, 0);
    const auto nivel = h->CriaNivelMar(60);
    nivel->PreparaPrevisoes(60);
    // Halving a count of 0 would give 0, which looks like a real position; -1 marks that there is
    // no node to read.
    EXPECT_EQ(nivel->fIndNoFA, -1);
    EXPECT_EQ(nivel->Recupera(600, 60), 0.0);
}

} // namespace
