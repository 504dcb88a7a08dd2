// The open boundary of the stored channel: the level of every kind at the
// five mouth nodes (permanent, undated harmonic with its meteorological
// tide, series per node, dated), the differential and variable mean levels,
// series windows that must keep up with long steps, its checks and the
// normal angles written back.
#include "ChannelFixture.h"

#include "ModelMessages.h"
#include "SharedRoutines.h"
#include "TFronteiraAbertaMH.h"
#include "TFronteiraTerraMH.h"
#include "TMalha.h"

#include <numbers>

using namespace hidrotest;

namespace {

// Drives the open boundary of the channel model through Recupera and compares the level at the
// five mouth nodes with closed formulas, then covers its checks and the angles written back. A
// test first changes the stored rows, then calls constroi(), and only then asks for levels,
// because the boundary is built from those rows. Levels are sums: the base level 0.1 j plus
// whichever tide, series or mean level the test turns on. Storage runs against the grid row, from
// j = 4 down to 0, so values are looked up by node.
constexpr double kPeriodoM2 = 44714.164313;

class OpenBoundary : public ChannelFixture {
protected:
    void SetUp() override
    {
        ChannelFixture::SetUp();
        canal();
    }
    // There is no WHERE, so every model row is changed. Call it before constroi(), as the tests
    // here do.
    void modelo(const QString& atribuicao) { exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET ") + atribuicao); }
    // Base level of every open node: 0.1 times its position along the mouth.
    void niveisBase()
    {
        for (int j = 0; j <= 2 * ny; ++j)
            exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRELEVACAOBASE=%1 WHERE NONUMERO=%2")
                     .arg(0.1 * j)
                     .arg(no(0, j)));
    }
    // Elevation series of open node n: `passos` steps of value f(k), k 1-based.
    void serie(int n, int passos, const std::function<double(int)>& f, int pular = 0)
    {
        // The rows go in as one INSERT, so at least one step must remain after skipping. The
        // default pular = 0 skips nothing because k starts at 1. QString::arg writes a double with
        // six significant digits, so f should return values that short if a test compares them
        // tightly.
        QStringList v;
        for (int k = 1; k <= passos; ++k)
            if (k != pular)
                v << QStringLiteral("(1,1,%1,%2,%3)").arg(n).arg(k).arg(f(k));
        exec(QStringLiteral(
                 "INSERT INTO ELEVACAOFRONTEIRAABERTA (MDHID,MALID,NONUMERO,EFRPASSOTEMPO,EFRELEVACAO) VALUES ") +
             v.join(QLatin1Char(',')));
    }
    // BV1 of the mouth node at grid row j.
    double bv1(const HidroAberto& h, int j) const
    {
        // j has to be a mouth row, 0 to 2 * ny: the position found is used as an index without a
        // check.
        return h.fFA->BV1[static_cast<size_t>(h.fFA->BuscaPosicaoNo(no(0, j)))];
    }
};

TEST_F(OpenBoundary, PermanentLevelsAreTheBaseLevels)
{
    niveisBase();
    const auto h = constroi();
    ASSERT_EQ(h->fFA->NN1, 5);
    EXPECT_EQ(h->fFA->NBV1, (std::vector<int32_t>{no(0, 4), no(0, 3), no(0, 2), no(0, 1), no(0, 0)}))
        << "ordered by their open positions";
    for (double t : {0.0, 600.0, 1e6}) {
        h->fFA->Recupera(t, 60);
        EXPECT_EQ(h->fFA->BV1, h->fFA->cbv1) << t;
    }
    // The mean of the base levels 0, 0.1, 0.2, 0.3 and 0.4.
    EXPECT_DOUBLE_EQ(h->NivelMedioFA(), 0.2);
}

TEST_F(OpenBoundary, UndatedHarmonicTideAtTheMouth)
{
    niveisBase();
    estacaoMare(0, 500, 42, kPeriodoM2, 0.5, 0);
    modelo(QStringLiteral("MDHTIPOFRONTEIRAABERTA='2'"));
    const auto h = constroi();
    for (double t : {0.0, 3600.0, 10000.0}) {
        h->fFA->Recupera(t, 60);
        for (int j = 0; j <= 2 * ny; ++j)
            EXPECT_NEAR(bv1(*h, j), 0.1 * j + 0.5 * std::cos(2 * std::numbers::pi * t / kPeriodoM2), 1e-6) << t << j;
    }
}

TEST_F(OpenBoundary, MeteorologicalTideWithEqualLagsIsItsValueAtTheSmallestLag)
{
    exec(QStringLiteral("UPDATE MALHA SET MALAMPLITUDE=0.2, MALPERIODO=86400, MALFASE=0, MALFATORAMPLIFICACAO=1"));
    modelo(QStringLiteral("MDHTIPOFRONTEIRAABERTA='2'"));
    const auto h = constroi();
    for (double t : {0.0, 21600.0, 30000.0}) {
        h->fFA->Recupera(t, 60);
        for (int j = 0; j <= 2 * ny; ++j) {
            // Equal lags leave a lag range of zero, and a line drawn across it would divide 0 by
            // 0. Testing for a finite value first makes that cause visible. At 21600 s, a quarter
            // of the period, the expected level is 0.
            EXPECT_TRUE(std::isfinite(bv1(*h, j)));
            EXPECT_NEAR(bv1(*h, j), 0.2 * std::cos(2 * std::numbers::pi * t / 86400), 1e-9) << t << j;
        }
    }
}

TEST_F(OpenBoundary, SeriesAreCountedPerNodeAndMatchedByNode)
{
    niveisBase();
    // Node values 0.01 j + 0.1 k at step k (time (k - 1) 600 s): linear in time.
    for (int j = 0; j <= 2 * ny; ++j)
        serie(
            no(0, j), 8, [j](int k) { return 0.01 * j + 0.1 * k; }, j == 2 ? 7 : 0);
    modelo(QStringLiteral("MDHTIPOFRONTEIRAABERTA='3', MDHPASSOTEMPOELEVFRONTABERTA=600"));
    const auto h = constroi();
    EXPECT_EQ(h->fFA->NumMaxInf, 8) << "steps per node, not rows of the model";
    // 900 s is step 2.5, so row j = 3 expects 0.3 + 0.03 + 0.25 = 0.58: base level, node part and
    // time part.
    h->fFA->Recupera(900, 60);
    for (int j = 0; j <= 2 * ny; ++j)
        EXPECT_NEAR(bv1(*h, j), 0.1 * j + 0.01 * j + 0.1 * (1 + 900.0 / 600), 1e-9) << j;
    // One call 2100 s later (a step far longer than the interval), on a
    // connection of the caller's thread: the window catches up instead of
    // lagging behind.
    h->fFA->LiberaConsultas();
    h->fFA->Recupera(3000, 2100);
    for (int j = 0; j <= 2 * ny; ++j)
        EXPECT_NEAR(bv1(*h, j), 0.1 * j + 0.01 * j + 0.1 * (1 + 3000.0 / 600), 1e-9) << j;
    // Node j = 2 lacks step 7 and keeps step 6's value there (0.62, 0.62,
    // 0.82 at 3000, 3600, 4200 s; the parabola clamped to 0.62 at 3300 s),
    // while the others take their own rows.
    h->fFA->Recupera(3300, 300);
    for (int j : {0, 1, 3, 4})
        EXPECT_NEAR(bv1(*h, j), 0.1 * j + 0.01 * j + 0.1 * (1 + 3300.0 / 600), 1e-9) << j;
    // Unclamped, the parabola through 0.62, 0.62 and 0.82 would dip at the middle of its first
    // interval to 0.62 - 0.2 / 8 = 0.595. The expected 0.62 shows that it stays within the
    // neighbouring samples; 0.2 is the base level.
    EXPECT_NEAR(bv1(*h, 2), 0.2 + 0.62, 1e-9);
}

TEST_F(OpenBoundary, HomogeneousSeriesGiveEveryNodeTheFirstRow)
{
    serie(no(0, 4), 4, [](int k) { return 0.5 * k; });
    serie(no(0, 0), 4, [](int) { return 9.0; });
    modelo(
        QStringLiteral("MDHTIPOFRONTEIRAABERTA='3', MDHPASSOTEMPOELEVFRONTABERTA=600, "
                       "MDHFRONTEIRAABERTAHOMOGENIA=1"));
    const auto h = constroi();
    // 600 s is step 2, which gives 0.5 * 2 = 1.0. The constant 9.0 stored for the last open
    // position would show up at once if a node read its own series.
    h->fFA->Recupera(600, 60);
    for (int j = 0; j <= 2 * ny; ++j)
        EXPECT_NEAR(bv1(*h, j), 1.0, 1e-9) << "the first open position's row, at every node";
}

TEST_F(OpenBoundary, DifferentialMeanLevelFollowsTheDistanceFromTheAxis)
{
    niveisBase();
    // The segment runs from row 3 to row 0, in the storage order of the open nodes, and leaves row
    // 4 outside. Its axis passes through the node of row 0 at angle 0, and the calibration factor
    // 2 is the 2 in the expected level below.
    exec(QStringLiteral("INSERT INTO SEGMENTOFRONTABERTA (SFAID,SFANOME,MDHID,SFANOEIXOPIVOT,SFAANGULOEIXOPIVOT,"
                        "SFANOINICIAL,SFANOFINAL,MALID,SFAFATORCALIBRACAOGNMD) VALUES (7,'Boca',1,%1,0,%2,%3,1,2)")
             .arg(no(0, 0))
             .arg(no(0, 3))
             .arg(no(0, 0)));
    for (int k = 1; k <= 6; ++k)
        exec(QStringLiteral("INSERT INTO SERIEGERADORNMD (SFAID,SGNPASSOTEMPO,SGNNIVEL) VALUES (7,%1,%2)")
                 .arg(k)
                 .arg(0.001 * k));
    modelo(QStringLiteral("MDHUTILIZAGNMD=1, MDHINTTEMPOSERIEGMND=600"));
    const auto h = constroi();
    EXPECT_EQ(h->fFA->NumMaxInfSGNMD, 6);
    h->fFA->Recupera(0, 60);
    // The call at time 0 comes first so that this one has to move an existing window. At 1800 s
    // the generator is at step 4, so v is 0.004.
    h->fFA->Recupera(1800, 1800); // three series steps in one call: the window keeps up
    const double v = 0.001 * (1 + 1800.0 / 600);
    for (int j = 0; j <= 3; ++j)
        EXPECT_NEAR(bv1(*h, j), -2 * y(no(0, j)) * v + 0.1 * j, 1e-9) << j;
    EXPECT_DOUBLE_EQ(bv1(*h, 4), 0.4) << "a node outside every segment gets no differential level";
}

TEST_F(OpenBoundary, VariableMeanLevelFromItsStation)
{
    exec(
        QStringLiteral("INSERT INTO ESTACAONIVELVARIAVEL (ENVID,ENVCOORDENADAX,ENVCOORDENADAY,MDHID,ENVNOME) VALUES "
                       "(1,0,0,1,'A')"));
    for (int k = 1; k <= 5; ++k)
        exec(QStringLiteral("INSERT INTO VALORNIVELVARIAVEL (ENVID,VNVPASSOTEMPO,VNVNIVEL) VALUES (1,%1,%2)")
                 .arg(k)
                 .arg(0.2 * k));
    modelo(QStringLiteral("MDHUTILIZANIVELMEDIOFA=1, MDHINTERVALOTEMPONIVELVARIAVEL=3600"));
    const auto h = constroi();
    // 5400 s is step 2.5 of the hourly series, so the level is 0.5. niveisBase() is left out
    // because nonzero base levels together with a variable mean level raise a question in
    // Verifica.
    h->fFA->Recupera(5400, 60);
    for (int j = 0; j <= 2 * ny; ++j)
        EXPECT_NEAR(bv1(*h, j), 0.2 * (1 + 5400.0 / 3600), 1e-9) << j;
}

TEST_F(OpenBoundary, DatedTideStaysWithinItsAmplitude)
{
    estacaoMare(0, 500, 42, kPeriodoM2, 0.5, 0);
    modelo(QStringLiteral("MDHTIPOFRONTEIRAABERTA='4', MDHDATAINICIALMODELO='2020-01-01 00:00:00'"));
    const auto h = constroi();
    ASSERT_EQ(h->fFA->fprevisao.size(), 1u);
    double maior = 0;
    // The scan covers a little more than one period (44760 s against about 44714 s), so it meets
    // the peak whatever phase the start date gives. The limits below therefore only bracket the
    // amplitude 0.5.
    for (double t = 60; t <= 44760; t += 60) {
        h->fFA->Recupera(t, 60);
        for (int j = 0; j <= 2 * ny; ++j)
            maior = std::max(maior, std::abs(bv1(*h, j)));
        EXPECT_DOUBLE_EQ(bv1(*h, 0), bv1(*h, 4)) << "one station: the same tide at every node";
    }
    EXPECT_GT(maior, 0.4);
    EXPECT_LT(maior, 0.55);
}

struct Checagem {
    const char* oque;
    const char* sql;
    int codigo;
    const char* texto;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has.
class OpenBoundaryCheck : public OpenBoundary, public ::testing::WithParamInterface<Checagem> {};

TEST_P(OpenBoundaryCheck, ReportsItsCode)
{
    const Checagem& c = GetParam();
    // Statements are cut at every semicolon, so a case must not use one inside a string literal.
    for (const QString& s : QString::fromUtf8(c.sql).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        exec(s);
    const auto h = constroi();
    // A clean start is required, and the messages of the construction are dropped next, so the
    // code and text checked below come from Verifica alone.
    ASSERT_EQ(h->codErro(), 0);
    window.received.clear();
    try {
        h->fFA->Verifica();
    } catch (const corvane::EAbort&) {
    }
    EXPECT_EQ(h->codErro(), c.codigo);
    ASSERT_FALSE(window.received.empty());
    EXPECT_TRUE(window.received.back().status.msg.startsWith(QString::fromUtf8(c.texto)))
        << window.received.back().status.msg.toStdString();
}

// Codes 300 and 10000 each occur in two cases, so the start of the message is what tells those
// apart. Tests are named by index because the descriptions contain spaces and commas, which test
// names do not allow.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenBoundaryCheck,
    ::testing::Values(
        Checagem{"generator without segments", "UPDATE MODELOHIDRODINAMICO SET MDHUTILIZAGNMD=1", 300,
                 "Para utilizar o nível médio diferencial"},
        Checagem{"short generator series",
                 "UPDATE MODELOHIDRODINAMICO SET MDHUTILIZAGNMD=1, MDHINTTEMPOSERIEGMND=600;"
                 "INSERT INTO SEGMENTOFRONTABERTA (SFAID,SFANOME,MDHID,SFANOEIXOPIVOT,SFAANGULOEIXOPIVOT,SFANOINICIAL,"
                 "SFANOFINAL,MALID,SFAFATORCALIBRACAOGNMD) VALUES (7,'Boca',1,1,0,1,3,1,1);"
                 "INSERT INTO SERIEGERADORNMD (SFAID,SGNPASSOTEMPO,SGNNIVEL) VALUES (7,1,0),(7,2,0),(7,3,0)",
                 301, "O segmento de fronteira Boca não possui valores suficientes"},
        Checagem{"meteorological tide without lag factor",
                 "UPDATE MALHA SET MALAMPLITUDE=0.2, MALPERIODO=86400, MALFATORAMPLIFICACAO=0;"
                 "UPDATE MODELOHIDRODINAMICO SET MDHTIPOFRONTEIRAABERTA='2'",
                 300, "O mult. de defasem da maré metereológica"},
        Checagem{"base levels under a variable mean level, refused",
                 "UPDATE MODELOHIDRODINAMICO SET MDHUTILIZANIVELMEDIOFA=1;"
                 "UPDATE CONDICOESFRONTEIRA SET CFRELEVACAOBASE=0.3 WHERE CFRTIPOFRONTEIRA<>'TE'",
                 10000, "Há valores diferentes de zero na coluna de Nível Médio"},
        Checagem{"tide station far from the mouth, refused",
                 "INSERT INTO ESTACOESDEMARE (EDMID,MALID,EDMNOME,EDMCOORDENADAX,EDMCOORDENADAY) VALUES "
                 "(1,1,'Longe',90000,90000)",
                 10000, "Ao menos uma Estação de Maré está muito distante"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(OpenBoundary, NormalAnglesWrittenBackByNodeUserKindsKeepTheirs)
{
    exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRTIPONO='1', CFRANGNORMALX=33 WHERE NONUMERO=%1")
             .arg(no(0, 2)));
    const auto h = constroi();
    for (size_t i = 0; i < h->fFA->anx1.size(); ++i)
        h->fFA->anx1[i] = 170 + static_cast<double>(i);
    h->fFA->GravaAngulosNormais();
    for (int j = 0; j <= 2 * ny; ++j) {
        const int n = no(0, j);
        // Positions run against j: row 4 expects 170 and row 0 expects 174. The middle row has
        // kind '1' and keeps its 33, though its calculated column is still written.
        const double esperado = 170 + h->fFA->BuscaPosicaoNo(n);
        const auto valor = [&](const char* coluna) {
            return ConsultaValor(QStringLiteral("SELECT %1 FROM CONDICOESFRONTEIRA WHERE NONUMERO=%2")
                                     .arg(QString::fromLatin1(coluna))
                                     .arg(n))
                .toDouble();
        };
        EXPECT_DOUBLE_EQ(valor("CFRANGNORMALXCALCABERTA"), esperado) << j;
        EXPECT_DOUBLE_EQ(valor("CFRANGNORMALX"), j == 2 ? 33 : esperado) << j;
    }
}

// Both boundaries' angles and slopes go in as one unit: a row that fails
// near the end leaves every row as it was, and a second attempt writes all.
TEST_F(OpenBoundary, BoundaryAnglesOfBothBoundariesAreWrittenAllOrNothing)
{
    const auto h = constroi();
    ASSERT_FALSE(h->fFA->anx1.empty());
    ASSERT_FALSE(h->fFT->anx2.empty());
    for (size_t i = 0; i < h->fFA->anx1.size(); ++i)
        h->fFA->anx1[i] = 10 + static_cast<double>(i);
    for (size_t i = 0; i < h->fFT->anx2.size(); ++i)
        h->fFT->anx2[i] = 50 + static_cast<double>(i);
    // Taken by NN2 and not from the end of the array, which can be longer than the number of land
    // nodes.
    const int ultimo = h->fFT->NBV2[static_cast<size_t>(h->fFT->NN2 - 1)];
    // One string for the whole table makes before and after comparable at once. The ifnull calls
    // matter because joining a NULL gives NULL in SQLite, and group_concat would then drop the
    // row. The inner ORDER BY lists the rows by node and kind.
    const auto linhas = [] {
        return ConsultaValor(QStringLiteral(
            "SELECT group_concat(NONUMERO||':'||ifnull(CFRANGNORMALXCALCABERTA,'-')||':'||"
            "ifnull(CFRANGNORMALXCALCTERRA,'-')||':'||ifnull(CFRANGNORMALX,'-')||':'||ifnull(CFRDECLIVIDADE,'-'),' ') "
            "FROM (SELECT * FROM CONDICOESFRONTEIRA ORDER BY NONUMERO, CFRTIPOFRONTEIRA)"));
    };
    const QString antes = linhas();
    // The trigger fails on the slope of the last stored land node, when other rows may already
    // have been changed. ABORT undoes only the failing statement in SQLite, so the earlier updates
    // disappear only if the caller rolls back its transaction.
    exec(QStringLiteral("CREATE TRIGGER falha BEFORE UPDATE OF CFRDECLIVIDADE ON CONDICOESFRONTEIRA "
                        "WHEN NEW.NONUMERO=%1 BEGIN SELECT RAISE(ABORT,'falha'); END")
             .arg(ultimo));
    EXPECT_ANY_THROW(h->GravaAngulosFronteiras());
    EXPECT_EQ(linhas(), antes);
    exec(QStringLiteral("DROP TRIGGER falha"));
    // The same object is used again: the failed attempt must leave neither an open transaction nor
    // altered angles behind.
    h->GravaAngulosFronteiras();
    EXPECT_NE(linhas(), antes);
    const auto valor = [](const char* coluna, int n) {
        return ConsultaValor(QStringLiteral("SELECT %1 FROM CONDICOESFRONTEIRA WHERE NONUMERO=%2")
                                 .arg(QString::fromLatin1(coluna))
                                 .arg(n))
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(valor("CFRANGNORMALXCALCABERTA", no(0, 0)), 10 + h->fFA->BuscaPosicaoNo(no(0, 0)));
    EXPECT_DOUBLE_EQ(valor("CFRANGNORMALXCALCTERRA", ultimo), 50 + static_cast<double>(h->fFT->NN2 - 1));
}

} // namespace
