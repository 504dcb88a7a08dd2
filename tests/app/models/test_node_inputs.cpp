// Station-or-node inputs on a small project base: the fixed kinds, the
// series window with its clamped parabola, coverage, catching up, a short
// series, kind-23 samples matched to their stations by key, wind directions
// across north, and the station checks.
#include "DatabaseError.h"
#include "LeitoresTransporte.h"
#include "ModelTestSupport.h"
#include "ProjectFixture.h"
#include "TInfEmNos.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Seconds in an hour, the sampling interval of the series in these tests.
constexpr double H = 3600;

// Fixture that replaces the project's own inputs with small tables. A test fills them with sql or
// series, takes a parameter set whose queries read them, and builds a TInfEmNos on a three-node
// mesh held in memory.
class NodeInputs : public modeltest::ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // The project is opened first because the tables are created through its connection.
        open();
        sql("CREATE TABLE T_SERIE (PASSO INTEGER, VALOR REAL, ANG REAL)");
        sql("CREATE TABLE T_EST (CHAVE TEXT, X REAL, Y REAL, VALOR REAL, ANG REAL)");
        sql("CREATE TABLE T_EST_SERIE (CHAVE TEXT, PASSO INTEGER, VALOR REAL, ANG REAL, ORDEM INTEGER)");
        sql("CREATE TABLE T_NOS (NO INTEGER, VALOR REAL, ANG REAL)");
        sql("CREATE TABLE T_NOS_SERIE (NO INTEGER, PASSO INTEGER, VALOR REAL, ANG REAL)");
        // Three nodes on a line: the middle one is half-way between the stations.
        X = {0, 50, 100};
        Y = {0, 0, 0};
        malha.numNos = 3;
        // The mesh refers to the fixture's vectors, so they must live as long as it does.
        malha.X = &X;
        malha.Y = &Y;
        // The limits are set by hand and are wider than the nodes in y. The test of distant
        // stations depends on them.
        malha.xMin = 0;
        malha.xMax = 100;
        malha.yMin = 0;
        malha.yMax = 100;
    }
    void sql(const char* s) { ProjectConnection().ExecuteNative(QString::fromUtf8(s)); }
    void series(const std::vector<double>& values, const std::vector<double>& angles = {})
    {
        // Steps count from 1, so values[0] is the sample at time 0 and values[k] the one at k
        // intervals. Without angles, the column is filled with 0.
        for (std::size_t k = 0; k < values.size(); ++k)
            ProjectConnection().ExecuteNative(QStringLiteral("INSERT INTO T_SERIE VALUES (%1, %2, %3)")
                                                  .arg(k + 1)
                                                  .arg(values[k])
                                                  .arg(angles.empty() ? 0.0 : angles[k]));
    }
    TParamInfEmNos uniformSeries() const
    {
        TParamInfEmNos p;
        p.tipo = TipoDistribuicao::VariavelUniforme;
        p.intervalo = H;
        // The query returns one sample, value then angle, for the step bound to :PASSOTEMPO.
        p.sqlVariavelUniforme = QStringLiteral("SELECT VALOR, ANG FROM T_SERIE WHERE PASSO = :PASSOTEMPO");
        // The third column carries the number of samples, from which the coverage of the run is
        // judged.
        p.sqlTestVariavelUniforme = QStringLiteral("SELECT 1, 1, COUNT(*) FROM T_SERIE");
        return p;
    }
    TParamInfEmNos stationSeries() const
    {
        TParamInfEmNos p;
        p.tipo = TipoDistribuicao::VariavelEstacoes;
        p.intervalo = H;
        p.potencia = 2;
        // Lists the stations with their key in the last column; the series query returns the same
        // columns, so a sample can be matched to its station.
        p.sqlPermanente = QStringLiteral("SELECT X, Y, VALOR, 0, ANG, CHAVE FROM T_EST ORDER BY CHAVE");
        // Sorting by ORDEM lets a test return the samples in another order than the stations.
        p.sqlVariavelVariado = QStringLiteral(
            "SELECT E.X, E.Y, S.VALOR, 0, S.ANG, S.CHAVE FROM T_EST E, T_EST_SERIE S WHERE E.CHAVE = S.CHAVE AND "
            "S.PASSO = :PASSOTEMPO ORDER BY S.ORDEM");
        // Samples are counted per station, since one station may have fewer than another.
        p.sqlTestVariavelVariado = QStringLiteral("SELECT CHAVE, '', COUNT(*) FROM T_EST_SERIE GROUP BY CHAVE");
        return p;
    }
    double at(TInfEmNos& in, double t, int node = 0)
    {
        // Retrieves with the same time in both time arguments and no adjustment, then reads one
        // node, the first by default.
        in.Recupera(malha, t, t, 0, -1);
        return in.Valor()[node];
    }

    std::vector<double> X, Y;
    TNosMalha malha;
};

TEST_F(NodeInputs, FixedKindsGiveTheirValuesAtEveryNode)
{
    TParamInfEmNos none;
    // The fixed kinds have their values ready after construction, with no retrieval.
    EXPECT_EQ(TInfEmNos(malha, none).Valor(), std::vector<double>(3, 0.0));
    TParamInfEmNos uniform;
    uniform.tipo = TipoDistribuicao::PermanenteUniforme;
    EXPECT_EQ(TInfEmNos(malha, uniform).Valor(), std::vector<double>(3, 0.0)) << "a null value is 0";
    uniform.valorUniforme = 2;
    // The factor applies to the value: 2 * 0.5 = 1.
    uniform.conv = 0.5;
    EXPECT_EQ(TInfEmNos(malha, uniform).Valor(), std::vector<double>(3, 1.0));
    sql("INSERT INTO T_NOS VALUES (3, 7, 0)");
    TParamInfEmNos nodes;
    nodes.tipo = TipoDistribuicao::PermanenteNos;
    nodes.sqlPermanente = QStringLiteral("SELECT 0, 0, VALOR, NO, ANG FROM T_NOS");
    // Node numbers count from 1, so node 3 fills index 2; nodes without a row get 0.
    EXPECT_EQ(TInfEmNos(malha, nodes).Valor(), (std::vector<double>{0, 0, 7}));
}

TEST_F(NodeInputs, UniformSeriesFollowsTheClampedParabola)
{
    struct Case {
        std::vector<double> samples;
        double t, expected;
    };
    // Halfway through the first interval the weights are 0.375, 0.75 and -0.125, so 10, 20 and 40
    // give 3.75 + 15 - 5 = 13.75. For 0, 0 and 10 the parabola dips to -1.25 and is held at 0.
    const Case cases[] = {{{10, 20, 40}, 1800, 13.75}, {{10, 20, 40}, 3600, 20}, {{0, 0, 10}, 1800, 0}};
    for (const Case& cs : cases) {
        sql("DELETE FROM T_SERIE");
        series(cs.samples);
        TInfEmNos in(malha, uniformSeries());
        EXPECT_NEAR(at(in, cs.t), cs.expected, 1e-12) << cs.t;
        EXPECT_EQ(in.Valor()[2], in.Valor()[0]);
    }
}

TEST_F(NodeInputs, SeriesOfNSamplesCoversNMinusOneIntervals)
{
    series(std::vector<double>(25, 1.0));
    TInfEmNos in(malha, uniformSeries());
    EXPECT_EQ(in.NumMaxInf(), 25);
    // Twenty-five hourly samples span 24 intervals, exactly 86400 s; one second more is not
    // covered.
    EXPECT_FALSE(in.DadosInsuficientesCobrirSimulacao(86400));
    EXPECT_TRUE(in.DadosInsuficientesCobrirSimulacao(86401));
}

TEST_F(NodeInputs, SparseRetrievalsCatchUpWithTheSeries)
{
    series({0, 10, 20, 30, 40, 50, 60, 70, 80, 90});
    TInfEmNos in(malha, uniformSeries());
    // The jumps of three hours pass several samples at once, so the window has to advance more
    // than one step in a retrieval. The series rises evenly by 10 an hour, which makes 65 the
    // exact value at 6.5 hours.
    for (double t : {0.0, 3 * H, 6 * H, 6.5 * H})
        EXPECT_NEAR(at(in, t), t / H * 10, 1e-9) << t;
}

TEST_F(NodeInputs, ShortSeriesStartsAtTheFirstSample)
{
    series({4, 8});
    TInfEmNos in(malha, uniformSeries());
    EXPECT_NEAR(at(in, 0), 4, 1e-12);
    // With no third sample for a parabola, halfway between 4 and 8 is their mean, 6.
    EXPECT_NEAR(at(in, H / 2), 6, 1e-12);
    // A single sample is read, not skipped from a position before the series;
    // between retrievals the sample query holds no lock on the project file.
    sql("DELETE FROM T_SERIE");
    series({7});
    TInfEmNos one(malha, uniformSeries());
    EXPECT_NEAR(at(one, 0), 7, 1e-12);
}

TEST_F(NodeInputs, StationSamplesAreMatchedByKey)
{
    // The stations sit on the first and last nodes, so the middle node weighs them equally: (1 +
    // 3) / 2 = 2.
    sql("INSERT INTO T_EST VALUES ('A', 0, 0, 1, 0), ('B', 100, 0, 3, 0)");
    // Step 1 comes in the stations' order, step 2 reversed, step 3 in order.
    sql("INSERT INTO T_EST_SERIE VALUES ('A', 1, 10, 0, 1), ('B', 1, 30, 0, 2), ('B', 2, 50, 0, 1), "
        "('A', 2, 20, 0, 2), ('A', 3, 30, 0, 1), ('B', 3, 70, 0, 2)");
    TInfEmNos in(malha, stationSeries());
    EXPECT_NEAR(in.Valor()[1], 2, 1e-9) << "spread once at construction";
    EXPECT_NEAR(at(in, H, 1), 35, 1e-9); // (20 + 50) / 2: step 2 read by key
    // Three samples per station cover two intervals.
    EXPECT_FALSE(in.DadosInsuficientesCobrirSimulacao(2 * H));
}

TEST_F(NodeInputs, MissingStationSampleNamesStationAndStep)
{
    sql("INSERT INTO T_EST VALUES ('A', 0, 0, 1, 0), ('B', 100, 0, 3, 0)");
    // Station B has samples for steps 1 and 3 but none for step 2, the one in force at one hour.
    sql("INSERT INTO T_EST_SERIE VALUES ('A', 1, 10, 0, 1), ('B', 1, 30, 0, 2), ('A', 2, 20, 0, 1), "
        "('A', 3, 30, 0, 1), ('B', 3, 70, 0, 2)");
    // Construction stays outside the try block, so the error has to come from the retrieval.
    TInfEmNos in(malha, stationSeries());
    try {
        at(in, H);
        FAIL() << "a station without its sample";
    } catch (const corvane::ComponentError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("estação B"))) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("passo de tempo 2"))) << e.what();
    }
}

TEST_F(NodeInputs, WindDirectionTurnsThroughNorthOfTheAxis)
{
    series({5, 5, 5}, {350, 10, 30});
    // The third argument is set here, unlike in the other tests, and the angles are then read back
    // through Angulo.
    TInfEmNos in(malha, uniformSeries(), true);
    in.Recupera(malha, H / 2, H / 2, 0, -1);
    const double deg = in.Angulo()[2] * 180 / M_PI;
    // Seen through north, 350, 10 and 30 are -10, 10 and 30, which gives 0 halfway to the second
    // sample. Blending the raw numbers would give 135. The bound also rules out an answer near
    // 360.
    EXPECT_LT(std::fabs(deg), 5) << deg;
    EXPECT_NEAR(in.Valor()[0], 5, 1e-12);
}

TEST_F(NodeInputs, StationsFarFromTheMeshAndSingleStations)
{
    struct Case {
        double x;
        bool invalid;
    };
    // The mesh is 100 wide, and a station may lie up to one width outside it, limit included: 200
    // and -100 are accepted, 200.1 and -100.5 are not.
    for (const Case& cs : {Case{200, false}, Case{200.1, true}, Case{-100, false}, Case{-100.5, true}}) {
        // Emptying the table leaves one station per case, which the last expectation relies on.
        sql("DELETE FROM T_EST");
        ProjectConnection().ExecuteNative(QStringLiteral("INSERT INTO T_EST VALUES ('A', %1, 50, 1, 0)").arg(cs.x));
        TParamInfEmNos p;
        p.tipo = TipoDistribuicao::PermanenteEstacoes;
        p.sqlPermanente = QStringLiteral("SELECT X, Y, VALOR, 0, ANG FROM T_EST");
        TInfEmNos in(malha, p);
        EXPECT_EQ(in.ExisteEstacoesInvalidas(malha), cs.invalid) << cs.x;
        EXPECT_TRUE(in.ExisteApenas1Estacao());
    }
}

TEST_F(NodeInputs, TransportStartPlacesTheWindowOnTheHydrodynamicClock)
{
    series({0, 10, 20, 30, 40});
    TInfEmNos in(malha, uniformSeries());
    // A transport run from 0 with a 600 s step on currents stored from 0.
    modeltest::FakeModel transporte;
    transporte.DefineTempos(0, 4 * H, 600, 0, {}, {});
    TLinhaFonte l;
    l.intResultEspacial = H;
    l.tempoFinal = 4 * H;
    TSalinidade cv(l, 3, false, 0, 0);
    // Starting the input already places it at the end of the first 600 s step: a sixth of an hour
    // at 10 an hour, about 1.67.
    in.Inicializa(transporte, cv, malha, 600);
    EXPECT_NEAR(in.Valor()[0], 600.0 / H * 10, 1e-9);
    // The adjustment comes from the input itself, so this retrieval must follow Inicializa. At 2.5
    // hours the even rise gives 25.
    in.Recupera(malha, 2.5 * H, 2.5 * H, in.Ajuste(), -1);
    EXPECT_NEAR(in.Valor()[1], 25, 1e-9);
}

} // namespace
