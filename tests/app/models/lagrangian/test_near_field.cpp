// The near-field model: times, engine arguments, result file and sources,
// on the recording engine, and one run of the real plume model.
#include "ClientDataSet.h"
#include "OutfallFixture.h"
#include "ResultFileFixture.h"
#include "TFonteLagrangeano.h"
#include "TModCampoProximo.h"

#include <QProcess>

#include <cmath>

using namespace particletest;

namespace {

// Adds to the outfall fixture a stored current and one call that runs the whole near field. Tests
// insert outfalls, call open(), then executa(), and read the results from the file, from the
// source list and from the calls recorded by the fake engine.
class CampoProximo : public OutfallFixture {
protected:
    // A stored run with a uniform current (0.5, 0.1) m/s and level 0.2 m
    // every hour from 0 to `fim`.
    void escreveCorrente(double fim)
    {
        TLinhaFonte l;
        l.estadoExecucao = QStringLiteral("OK");
        l.diretorioBase = base();
        l.diretorioModelo = QStringLiteral("hidro");
        l.tempoFinal = fim;
        l.intResultEspacial = 3600;
        // One value per mesh node: the 4 × 4 squares of 6-node triangles have (2 × 4 + 1)² = 81
        // nodes, and each result file below has as many rows.
        l.numNos = 81;
        l.numColunas = 9;
        fonte.linha = l;
        // The small tolerance keeps the file at `fim` itself, so 7200 gives the three files 0,
        // 3600 and 7200.
        for (double t = 0; t <= fim + 1e-9; t += 3600)
            modeltest::writeResultFile(base() + QStringLiteral("Resultados/hidro"), QStringLiteral("M"), t,
                                       modeltest::doubleColumns({"ELEVACAO", "U", "V"}),
                                       std::vector<std::vector<double>>(81, {0.2, 0.5, 0.1}));
    }
    // Valid settings with a start at noon on 1 February, which is day 32.5 of the year.
    TParamCampoProximo parametros(double intervalo)
    {
        TParamCampoProximo p;
        p.mtlid = 1;
        p.dtInic = QDateTime(QDate(2020, 2, 1), QTime(12, 0));
        p.intTempo = intervalo;
        p.tpo = 18.0;
        p.CobNeb = 40.0;
        return p;
    }
    // Runs the near field over TI..TF with a step `dt`.
    bool executa(double TF, double intervalo, double dt = 600, TParamCampoProximo* p = nullptr)
    {
        // At least one hour of current is stored, so even a shorter run has a file at both ends of
        // an interval.
        escreveCorrente(std::max(TF, 3600.0));
        ml = modelo(0, TF, dt);
        // The source is copied into the model, so it must be complete before this line.
        ml->fonteCorrente = fonte;
        ml->fDiretorioResultados = base() + QStringLiteral("Resultados/ML1");
        if (!m)
            m = malha();
        cp = std::make_unique<TModCampoProximo>(p ? *p : parametros(intervalo), *m);
        return cp->Executa(*ml, fontes);
    }
    QString arquivo() const { return base() + QStringLiteral("Resultados/ML1/CAMPOPROXIMO.CDS"); }

    TFonteCampoVelocidade fonte;
    std::unique_ptr<ModeloTeste> ml;
    std::unique_ptr<TModCampoProximo> cp;
    TFonteLagrangeano fontes;
};

TEST_F(CampoProximo, OneRowPerOutfallAndTimeInTheSixteenFields)
{
    emissario(1, QStringLiteral("A"));
    emissario(2, QStringLiteral("B"));
    open();
    ASSERT_TRUE(executa(3600, 900));
    // Both ends count: 3600 / 900 = 4 intervals make 5 times, and two outfalls make 10 engine
    // calls and 10 rows.
    EXPECT_EQ(TModCampoProximo::numTempos(0, 3600, 900), 5);
    EXPECT_EQ(fake.campoProx.size(), 10u);
    corvane::ClientDataSet cds;
    cds.loadFromFile(arquivo());
    ASSERT_EQ(cds.fieldCount(), 16);
    const char* nomes[] = {"EMIID", "TEMPO", "QTOTAL", "VX",  "VY",     "ZE",      "PSUB", "HE",
                           "HF",    "XI",    "DM",     "T90", "RADSUP", "RADTOPO", "TEMP", "SAL"};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(cds.field(i).fieldName(), QLatin1String(nomes[i]));
    EXPECT_EQ(cds.field(0).dataType(), corvane::FieldType::Integer);
    ASSERT_EQ(cds.rowCount(), 10u);
    // Times in order, outfalls in order within a time; TEMPO in ms.
    EXPECT_EQ(cds.integerAt(4, 0), 1);
    EXPECT_EQ(cds.integerAt(5, 0), 2);
    // Two rows per time put row 4 at the third time, 2 × 900 s = 1800 s.
    EXPECT_EQ(cds.floatAt(4, 1), 1800000);
    EXPECT_DOUBLE_EQ(cds.floatAt(4, 3), 0.5);
    EXPECT_DOUBLE_EQ(cds.floatAt(4, 4), 0.1);
    EXPECT_EQ(cds.floatAt(4, 10), 50); // DM of the recording engine

    // Reads the header with the external ncdump tool, which must be on the path, so the field
    // count and the row dimension are checked without the program's own reader.
    QProcess ncdump;
    ncdump.start(QStringLiteral("ncdump"), {QStringLiteral("-h"), arquivo()});
    ASSERT_TRUE(ncdump.waitForFinished(10000));
    const QString cabecalho = QString::fromUtf8(ncdump.readAllStandardOutput());
    EXPECT_EQ(cabecalho.count(QStringLiteral(":cds_name")), 16);
    EXPECT_TRUE(cabecalho.contains(QStringLiteral("row = UNLIMITED ; // (10 currently)")));
}

TEST_F(CampoProximo, EngineReceivesTheOutfallTheCurrentAndTheWeather)
{
    emissario(1, QStringLiteral("A"), 3);
    exec(QStringLiteral("UPDATE EMISSARIO SET EMIVALORT90=7200"));
    open();
    ASSERT_TRUE(executa(3600, 3600));
    ASSERT_EQ(fake.campoProx.size(), 2u);
    // The fake answers T90 with 2 on each call, so finding 7200 on entry to the second call shows
    // that the value is set anew and not carried over.
    for (const auto& c : fake.campoProx) {
        EXPECT_EQ(c.T90Entrada, 7200) << "the outfall's own T90 in seconds, never the last call's hours";
        EXPECT_EQ(c.args.CalcRadiacaoSolar, 1);
        // 1 February is day 32 of the year and noon adds a half.
        EXPECT_DOUBLE_EQ(c.args.diaInicial, 32.5);
        EXPECT_EQ(c.args.qtdDifusores, 10);
        EXPECT_EQ(c.args.contaminante, 3);
        EXPECT_DOUBLE_EQ(c.args.vx, 0.5);
        EXPECT_DOUBLE_EQ(c.args.elevacao, 0.2);
        EXPECT_EQ(c.args.tempPtoOrvalho, 18);
        EXPECT_EQ(c.args.cobNebulosa, 40);
        EXPECT_EQ(c.args.gravidade, 9.81);
        EXPECT_EQ(c.prof, (std::vector<double>{0, 10, 20}));
        EXPECT_EQ(c.temp, (std::vector<double>{20, 19, 18}));
    }
    EXPECT_EQ(fake.campoProx[1].args.tempo, 3600);
    EXPECT_EQ(fake.campoProx[1].args.indiceFonte, 2);
    // The 20 is the fake's scripted RADSUP from the first call.
    EXPECT_EQ(fake.campoProx[1].RADSUPEntrada, 20) << "the computed radiation is carried to the next call";
}

TEST_F(CampoProximo, GivenRadiationIsPassedInCaloriesPerSquareCentimetreHour)
{
    emissario(1);
    // The two hourly values are divided by 11.626 on the way to the engine: 116.26 becomes 10 and
    // 232.52 becomes 20.
    exec(QStringLiteral("INSERT INTO EMISSARIORADSOLAR VALUES (1,0,116.26),(1,1,232.52)"));
    open();
    TParamCampoProximo p = parametros(3600);
    // With 0 the radiation is an input, and the fake leaves RADSUP as it was passed.
    p.CalcRadiacaoSolar = 0;
    p.intTempoRadSolar = 3600;
    ASSERT_TRUE(executa(3600, 3600, 600, &p));
    ASSERT_EQ(fake.campoProx.size(), 2u);
    EXPECT_EQ(fake.campoProx[0].args.CalcRadiacaoSolar, 0);
    EXPECT_DOUBLE_EQ(fake.campoProx[0].RADSUPEntrada, 10);
    EXPECT_DOUBLE_EQ(fake.campoProx[1].RADSUPEntrada, 20);
}

TEST_F(CampoProximo, SourcesInTimeThenOutfallOrder)
{
    emissario(1, QStringLiteral("name"));
    emissario(2, QStringLiteral("outro"));
    open();
    ASSERT_TRUE(executa(7200, 3600));
    // Three times (0, 3600 and 7200) by two outfalls. Source i belongs to time i / 2 and outfall i
    // % 2, which the names show by ending in the time index.
    ASSERT_EQ(fontes.numFontes(), 6);
    EXPECT_EQ(fontes.nome[0], QStringLiteral("name0"));
    EXPECT_EQ(fontes.nome[2], QStringLiteral("name1"));
    EXPECT_EQ(fontes.nome[4], QStringLiteral("name2"));
    EXPECT_EQ(fontes.nome[5], QStringLiteral("outro2"));
    EXPECT_EQ(fontes.pluma, (std::vector<int16_t>{1, 2, 1, 2, 1, 2}));
    // The number is 100000 times the outfall plus the 1-based position in the list: entry 3 is the
    // fourth source and belongs to outfall 2. The five digits left for the position explain the
    // limit of 99999 sources tested below.
    EXPECT_EQ(fontes.NumFonte[0], 100001);
    EXPECT_EQ(fontes.NumFonte[3], 200004);
    // Ten diffusers 2 m apart leave nine gaps, so the source is 18 m long, centred at x = (100 +
    // 300) / 2 = 200 and not turned, as the line runs along x.
    EXPECT_DOUBLE_EQ(fontes.xf[0], 18);
    EXPECT_DOUBLE_EQ(fontes.xcf[0], 200);
    EXPECT_DOUBLE_EQ(fontes.ang[0], 0);
    // yf = Q DM dt / xf / HE with the recording engine's DM 50, HE 4.
    EXPECT_DOUBLE_EQ(fontes.yf[0], 1.5 * 50 * 600 / 18 / 4);
    // The scripted PSUB of 10 plus half of the scripted HF of 2.
    EXPECT_DOUBLE_EQ(fontes.Prof[0], 10 + 2.0 / 2);
    // Each source lasts one near-field interval, so the pair of the second time is active from
    // 3600 to 7200.
    EXPECT_EQ(fontes.til[2], 3600);
    EXPECT_EQ(fontes.tfl[2], 7200);
    EXPECT_EQ(fontes.iti90[0], 1);
    // The decay rate per second for the engine's T90 of 2 hours: after 7200 s, exp(-xk * 7200) is
    // 0.1.
    EXPECT_DOUBLE_EQ(fontes.xk[0], std::log(10.0) / (3600 * 2));
    EXPECT_GT(fontes.elemento[0], 0);
    EXPECT_GT(fontes.npm, 0);
}

TEST_F(CampoProximo, ZeroDischargeWritesTheRowAndFormsNoSource)
{
    emissario(1);
    exec(QStringLiteral("UPDATE EMISSARIO SET EMIVAZAO=0"));
    open();
    ASSERT_TRUE(executa(3600, 3600));
    EXPECT_EQ(fontes.numFontes(), 0);
    EXPECT_EQ(fontes.npm, 0);
    corvane::ClientDataSet cds;
    cds.loadFromFile(arquivo());
    ASSERT_EQ(cds.rowCount(), 2u);
    // The engine still runs for a zero discharge and its T90 is kept. Dilution and current are
    // written as 0 although the fake answers 50 and the stored current is 0.5.
    EXPECT_EQ(cds.floatAt(0, 11), 2); // the engine's T90
    EXPECT_EQ(cds.floatAt(0, 10), 0);
    EXPECT_EQ(cds.floatAt(0, 3), 0);
}

TEST_F(CampoProximo, SeriesT90GivesACurveByAge)
{
    emissario(1, QStringLiteral("E"), 3);
    exec(QStringLiteral("UPDATE EMISSARIO SET EMITIPOT90='2', EMIINTTEMPOCONTAM=3600"));
    // Hourly T90 values of 1, 2 and 2 hours, in seconds.
    exec(
        QStringLiteral("INSERT INTO EMISSARIOCONTAMINANTEEFLU (EMIID,ECTPASSOTEMPO,ECTT90) VALUES (1,0,3600),"
                       "(1,1,7200),(1,2,7200)"));
    open();
    ASSERT_TRUE(executa(3600, 3600));
    ASSERT_EQ(fontes.numFontes(), 2);
    EXPECT_EQ(fontes.iti90[0], 2);
    EXPECT_EQ(fontes.npc[0], 3);
    // Each source holds its own curve of 3 points, so two sources fill 6 entries.
    EXPECT_EQ(fontes.numDecai(), 6);
    EXPECT_EQ(fontes.t[0], 0);
    EXPECT_EQ(fontes.t[2], 7200);
    // The curve multiplies the decay of the steps: one hour at T90 = 1 h leaves 0.1, and the next
    // hour at T90 = 2 h multiplies it by 10^(-3600 / 7200) = 10^-0.5.
    EXPECT_DOUBLE_EQ(fontes.decai[0], 1);
    EXPECT_DOUBLE_EQ(fontes.decai[1], 0.1);
    EXPECT_DOUBLE_EQ(fontes.decai[2], 0.1 * std::pow(10.0, -0.5));
}

TEST_F(CampoProximo, ParticleBudgetOverTheReleaseSteps)
{
    emissario(1);
    open();
    ASSERT_TRUE(executa(7200, 3600));
    // The peak comes from 8 + 6 = 14 releases of 5 particles. Shared among the 3 sources, 70 / 3 +
    // 0.5 = 23.83 rounds to 24.
    ASSERT_EQ(fontes.numFontes(), 3);
    // T90 2 h: lifetime capped at 3 near-field times (10800 s); releases of
    // 5 particles at steps 0-7 and 6-11 meet at step 11 with 70 particles.
    EXPECT_EQ(fontes.npm, 24); // 70 / 3 + 0.5, rounded
}

TEST_F(CampoProximo, LifetimeKeepsTheEnginesConstant)
{
    // Neither bound is reached here, as 100 × 3600 = 360000 and 1e6 both exceed 10800. A first
    // argument of 0 yields the last argument, 5000, and in the third case 4 × 3600 = 14400 cuts
    // the lifetime.
    EXPECT_EQ(TModCampoProximo::TempoDeVida(1, nullptr, 3600, 100, 1e6), 10800);
    EXPECT_EQ(TModCampoProximo::TempoDeVida(0, nullptr, 3600, 100, 5000), 5000);
    EXPECT_EQ(TModCampoProximo::TempoDeVida(1000, nullptr, 3600, 4, 1e6), 4 * 3600);
}

// One refused run: a statement applied to the valid outfall, the near-field interval, and the
// error code and last message expected. A statement of SELECT 1 changes nothing, so the interval
// alone causes the refusal.
struct Recusa {
    const char* sql;
    double intervalo;
    int codigo;
    const char* texto;
};

class CampoProximoRecusa : public CampoProximo, public ::testing::WithParamInterface<Recusa> {};

TEST_P(CampoProximoRecusa, StopsBeforeWritingTheFile)
{
    const Recusa r = GetParam();
    emissario(1);
    exec(QString::fromUtf8(r.sql));
    open();
    EXPECT_FALSE(executa(3600, r.intervalo));
    EXPECT_EQ(ml->codErro(), r.codigo);
    ASSERT_FALSE(window.received.empty());
    EXPECT_EQ(window.received.back().status.msg, QString::fromUtf8(r.texto));
    // No file may exist, which shows that the refusal comes before any output.
    EXPECT_FALSE(QFile::exists(arquivo()));
}

// The third case moves the middle of the line to x = -200, left of a mesh that starts at 0. In the
// last one 3600 / 0.01 + 1 = 360001 times with one outfall exceed the 99999 sources.
INSTANTIATE_TEST_SUITE_P(
    Casos, CampoProximoRecusa,
    ::testing::Values(
        Recusa{"UPDATE EMISSARIO SET EMIPROFSECCHIMAR=0", 3600, 101, "O valor de Secchi do mar não pode ser 0."},
        Recusa{"UPDATE EMISSARIO SET EMIPROFSECCHIPLUMA=0, EMIVALORT90=0", 3600, 101,
               "O valor de Secchi da pluma não pode ser 0."},
        Recusa{"UPDATE EMISSARIO SET EMICOORDXINICIAL=-300, EMICOORDXFINAL=-100", 3600, 305,
               "O ponto médio da tubulação difusora E esta fora da malha."},
        Recusa{"SELECT 1", 0, 101, "A intervalo de tempo do campo próximo é de preenchimento obrigatório."},
        Recusa{"SELECT 1", 0.01, 101,
               "O campo próximo formaria 360001 fontes, mais que as 99999 possíveis. Aumente o intervalo de tempo do "
               "campo próximo."}));

TEST_F(CampoProximo, ChecksOfTheDateIntervalAndWeather)
{
    open();
    m = malha();
    auto semEmissario = modelo();
    // The interval of 0 would be refused with an outfall present; without one the check reports no
    // error.
    TModCampoProximo vazio(parametros(0), *m);
    runChecks([&] { vazio.Verifica(*semEmissario); });
    EXPECT_EQ(semEmissario->codErro(), 0);
    emissario(1);
    struct Caso {
        std::function<void(TParamCampoProximo&)> muda;
        int ctrl, codigo;
    };
    const QDateTime inicio(QDate(2020, 2, 1), QTime(12, 0));
    // The start date as days from 30 December 1899, at 86400000 ms per day. Given to each model
    // below, it agrees with the default settings, so only a case that moves the date fails on it.
    const double diasHidro = QDateTime(QDate(1899, 12, 30), QTime(0, 0)).msecsTo(inicio) / 86400000.0;
    // Each case spoils one setting of a valid set and names the control number sent as lParam and
    // the error code. The type 2 cases find no series rows in the base, and the last case changes
    // nothing and must pass.
    const Caso casos[] = {
        {[](TParamCampoProximo& p) { p.dtInic = QDateTime(QDate(1899, 12, 30), QTime(0, 0)); }, 38, 100},
        {[](TParamCampoProximo& p) { p.dtInic = p.dtInic.addDays(1); }, 38, 10000},
        {[](TParamCampoProximo& p) { p.intTempo = 0; }, 39, 101},
        {[](TParamCampoProximo& p) { p.tpo = QVariant(); }, 47, 100},
        {[](TParamCampoProximo& p) { p.tipoDistTPO = 2; }, 54, 321},
        {[](TParamCampoProximo& p) { p.tipoDistCobNEb = 2, p.intTempoCobNeb = 3600; }, 50, 322},
        {[](TParamCampoProximo& p) { p.CobNeb = QVariant(); }, 48, 100},
        {[](TParamCampoProximo&) {}, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        TParamCampoProximo p = parametros(900);
        c.muda(p);
        TModCampoProximo cp(p, *m);
        // A new model and an emptied message list keep the code and the last message of one case
        // out of the next.
        auto ml = modelo();
        ml->dataHidro = diasHidro;
        window.received.clear();
        runChecks([&] { cp.Verifica(*ml); });
        EXPECT_EQ(ml->codErro(), c.codigo);
        if (c.codigo != 0) {
            ASSERT_FALSE(window.received.empty());
            EXPECT_EQ(window.received.back().lParam, c.ctrl);
        }
    }
}

TEST_F(CampoProximo, NoOutfallWritesNothing)
{
    open();
    // Having no outfall counts as success: the run returns true without calling the engine or
    // creating the file.
    EXPECT_TRUE(executa(3600, 900));
    EXPECT_FALSE(QFile::exists(arquivo()));
    EXPECT_EQ(fontes.numFontes(), 0);
    EXPECT_TRUE(fake.campoProx.empty());
}

TEST_F(CampoProximo, RealPlumeModelGivesAFiniteDilutedPlume)
{
    emissario(1);
    open();
    // Must come before the run, because it replaces the recording functions in the table; the fake
    // logs no near-field call afterwards.
    usaMotorReal();
    ASSERT_TRUE(executa(7200, 3600));
    corvane::ClientDataSet cds;
    cds.loadFromFile(arquivo());
    ASSERT_EQ(cds.rowCount(), 3u);
    for (std::size_t r = 0; r < cds.rowCount(); ++r) {
        for (int c = 0; c < 16; ++c)
            EXPECT_TRUE(std::isfinite(cds.floatAt(r, c))) << r << " " << c;
        EXPECT_GT(cds.floatAt(r, 10), 1) << "dilution";
        EXPECT_GT(cds.floatAt(r, 7), 0) << "plume thickness";
    }
    ASSERT_EQ(fontes.numFontes(), 3);
    EXPECT_GT(fontes.yf[0], 0);
    EXPECT_GT(fontes.npm, 0);
}

} // namespace
