// The particle model built from its row on the 9-node channel: the release
// step and output steps, the readers it builds, the refusals of a build that
// cannot run, and the checks of a run (each plain check of the table made to
// fail by one change to a valid model).
#include "CanalFixture.h"

#include "Coordinates.h"
#include "LeitoresOnda.h"
#include "TBarreiraContencao.h"
#include "TCampoVelocidade.h"
#include "TExecML.h"
#include "TFonteLagrangeano.h"
#include "TMalha.h"
#include "TRegiaoLagrangeano.h"

#include <functional>

using namespace particletest;

namespace {

// The empty subclass only gives these tests a suite name of their own; the database, the mesh
// rows, the message window janela and the recording engine fake all come from CanalML.
class ModeloML : public CanalML {};

// Finds a row of the check table by the number it carries, not by its position, so reordering the
// table does not change what the tests expect. An unknown number throws, which the test framework
// reports as a failure. The reference returned points into what verificacoes() yields.
const TDriftan::Verificacao& linha(int numero)
{
    for (const TDriftan::Verificacao& v : TDriftan::verificacoes())
        if (v.numero == numero)
            return v;
    throw std::runtime_error("no such check");
}

// The baseline the other tests depart from. The row has a step of 600 s and output intervals of
// 1200 s, so fITN and fITC, which count steps between outputs, are both 1200 / 600 = 2.
TEST_F(ModeloML, ValidModelBuildsWithItsStepsAndFolder)
{
    prepara();
    auto m = constroi();
    EXPECT_TRUE(m->isOK());
    EXPECT_EQ(m->codErro(), 0);
    EXPECT_EQ(m->passoTempoModelo(), 600);
    EXPECT_EQ(m->fITN, 2);
    EXPECT_EQ(m->fITC, 2);
    EXPECT_EQ(m->fTranspCondicionado, 0);
    EXPECT_EQ(m->DiretorioResultados(), resultados(QStringLiteral("part")));
    EXPECT_EQ(m->PrefixoArq(), (std::vector<QString>{"NUV", "CON", "SED"}));
    EXPECT_EQ(m->fonte->numFontes(), 1);
    EXPECT_NE(m->malhaHidro().elemento(1, 7), 0); // 9-node quadrilaterals
    // The window gets its first message while the model is still being built, so a caller can show
    // that data are being read before the constructor returns.
    EXPECT_EQ(janela.received.front().number, ModelMessage::LendoInformacoes);
}

// One change to the row and the field it must produce. A dtc of 0 means the caller gives no step
// and the row's 600 s holds; with 30 the built model has a step of 30 s instead.
struct CasoConstrucao {
    const char* nome;
    Colunas colunas;
    double dtc;
    std::function<void(const TDriftan&)> confere;
};

class Construcao : public CanalML, public ::testing::WithParamInterface<CasoConstrucao> {};

TEST_P(Construcao, RowColumnsBecomeFields)
{
    prepara(GetParam().colunas);
    auto m = constroi(false, true, GetParam().dtc);
    // The fields are looked at only after a successful build, and on failure the model's own text
    // goes into the report.
    ASSERT_TRUE(m->isOK()) << m->falhaConstrucao().toStdString();
    GetParam().confere(*m);
}

// The interval cases fix the rounding into steps of 600 s: 1500 / 600 = 2.5 gives 2, so halves do
// not round up, and 290 / 600 = 0.48 gives 1, so an interval above 0 never becomes 0 steps. The
// velocity cases fix when a second reader, cvMedia, exists: it is null for the default kind and
// built for kinds 2 to 5.
INSTANTIATE_TEST_SUITE_P(
    Casos, Construcao,
    ::testing::Values(
        CasoConstrucao{"CallersStepWins", {}, 30, [](const TDriftan& m) { EXPECT_EQ(m.passoTempoModelo(), 30); }},
        CasoConstrucao{"TwoAndAHalfStepsGiveTwo",
                       {{"MTLINTTEMPOIMPRNUVEM", "1500"}},
                       0,
                       [](const TDriftan& m) { EXPECT_EQ(m.fITN, 2); }},
        CasoConstrucao{"UnderHalfAStepGivesOne",
                       {{"MTLINTTEMPOIMPRNUVEM", "290"}},
                       0,
                       [](const TDriftan& m) { EXPECT_EQ(m.fITN, 1); }},
        CasoConstrucao{"NullConditioningIsUndefined",
                       {{"MTLTIPOCONDICIONAMENTO", "NULL"}, {"MTLTRANSPCONDICIONADO", "'1'"}},
                       0,
                       [](const TDriftan& m) { EXPECT_EQ(m.fTranspCondicionado, -1); }},
        CasoConstrucao{
            "DepthAveragedBandNeedsNoSecondReader", {}, 0, [](const TDriftan& m) { EXPECT_EQ(m.cvMedia, nullptr); }},
        CasoConstrucao{"LevelBandReadsTheMeanToo",
                       {{"MTLTIPOVELOCIDADE", "2"}},
                       0,
                       [](const TDriftan& m) {
                           // The assertion ends the lambda when the reader is null, so the next
                           // line cannot dereference it.
                           ASSERT_NE(m.cvMedia, nullptr);
                           EXPECT_EQ(m.cvMedia->TipoFaixa(), FaixaMedia);
                       }},
        CasoConstrucao{"DepthBandReadsTheMeanToo",
                       {{"MTLTIPOVELOCIDADE", "3"}},
                       0,
                       [](const TDriftan& m) { EXPECT_NE(m.cvMedia, nullptr); }},
        CasoConstrucao{"EveryLevelReadsTheMeanToo",
                       {{"MTLTIPOVELOCIDADE", "4"}},
                       0,
                       [](const TDriftan& m) { EXPECT_NE(m.cvMedia, nullptr); }},
        CasoConstrucao{"EveryDepthReadsTheMeanToo",
                       {{"MTLTIPOVELOCIDADE", "5"}},
                       0,
                       [](const TDriftan& m) { EXPECT_NE(m.cvMedia, nullptr); }},
        CasoConstrucao{"BlankFolderIsMLAndKey",
                       {{"MTLDIRETORIO", "'   '"}},
                       0,
                       [](const TDriftan& m) { EXPECT_TRUE(m.DiretorioResultados().endsWith("Resultados/ML1")); }},
        CasoConstrucao{"OneGridLineIsNoCell",
                       {{"MTLGUARDASEDIMETACAO", "'1'"}, {"MTLGRADESEDNUMDIVX", "1"}, {"MTLGRADESEDNUMDIVY", "11"}},
                       0,
                       [](const TDriftan& m) {
                           // The row counts grid lines and the fields count cells: 11 lines bound
                           // 10 cells, while a single line bounds none and gives 0.
                           EXPECT_EQ(m.fndivSedX, 0);
                           EXPECT_EQ(m.fndivSedY, 10);
                       }}),
    [](const auto& info) { return std::string(info.param.nome); });

// A build that cannot run is never OK and says why: without a verification
// to follow it reports the error itself and ends with 1034 (0, 1).
TEST_F(ModeloML, FailedBuildIsRefusedWithItsCode)
{
    // The text is a fragment looked for inside the message, because the folder refusals quote the
    // rejected name within a longer sentence. The step refusals use code 18 and the folder
    // refusals code 999.
    struct Caso {
        Colunas colunas;
        int codigo;
        QString texto;
    };
    const Caso casos[] = {
        {{{"MTLPASSOTEMPOLANCAMENTO", "0"}}, 18, QStringLiteral("O passo de tempo da simulação deve ser maior que 0.")},
        {{{"MTLPASSOTEMPOLANCAMENTO", "-5"}},
         18,
         QStringLiteral("O passo de tempo da simulação deve ser maior que 0.")},
        {{{"MTLDIRETORIO", "'../outro'"}}, 999, QStringLiteral("../outro")},
        {{{"MTLDIRETORIO", "'..'"}}, 999, QStringLiteral("(..)")},
        // The program's folder-name rule: no device name or reserved character.
        {{{"MTLDIRETORIO", "'a:b'"}}, 999, QStringLiteral("(a:b)")},
        {{{"MTLDIRETORIO", "'NUL'"}}, 999, QStringLiteral("(NUL)")},
    };
    for (const Caso& c : casos) {
        // The framework has already run SetUp once for this test and will run TearDown once more
        // after it, so both must bear being repeated. Calling them in the loop gives each case a
        // fresh database instead of rows left by the case before.
        SetUp();
        // Emptied by hand, so that the counts of exactly one error and one end message below cover
        // this case alone.
        janela.received.clear();
        prepara(c.colunas);
        // With these arguments no verification follows, so the build must report its own failure.
        // BuildFailureStopsTheVerificationAfterItsFirstChecks uses the other form, where the
        // failure waits for Verifica.
        auto m = constroi(true, false);
        EXPECT_FALSE(m->isOK());
        EXPECT_EQ(m->codErro(), c.codigo);
        const auto erros = recebidas(ModelMessage::Erro);
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_TRUE(erros[0].status.msg.contains(c.texto)) << erros[0].status.msg.toStdString();
        const auto fim = recebidas(ModelMessage::FimVerificacao);
        ASSERT_EQ(fim.size(), 1u);
        EXPECT_EQ(fim[0].wParam, 0);
        EXPECT_EQ(fim[0].lParam, 1);
        TearDown();
    }
}

// A step of 0 already fails the build with code 18, as in the test above. The worker must pass
// that on by returning false from criaML and by staying not correct afterwards, so that a caller
// asking either one gets the same answer.
TEST_F(ModeloML, WorkerThreadRunsOnlyAnOKModelWithoutCode)
{
    prepara({{"MTLPASSOTEMPOLANCAMENTO", "0"}});
    RegistraTDriftan();
    TExecML exec;
    EXPECT_FALSE(exec.criaML(&janela, 1, true, true, std::nullopt, std::nullopt, 0));
    EXPECT_FALSE(exec.estaCorreto());
}

// The hydrodynamic checks of a run built without a verification.
TEST_F(ModeloML, RunWithoutVerificationChecksTheHydrodynamicRun)
{
    escreveCanal();
    // The state is changed after escreveCanal has written the hydrodynamic row and before the
    // model is built, since the build itself makes this check when no verification follows.
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='NT'"));
    escreveModeloML();
    open();
    auto m = constroi(true, false);
    EXPECT_EQ(m->codErro(), 6);
    const auto erros = recebidas(ModelMessage::Erro);
    ASSERT_EQ(erros.size(), 1u);
    // The message's lParam and the model's error code are separate numbers, here 5 and 6. In the
    // check table they are the columns codCtrl and codigo.
    EXPECT_EQ(erros[0].lParam, 5);
}

// A case changes a valid model in one of three places: the columns before the row is written, SQL
// after it, or the built object through muda. A nullptr for muda makes an empty function, which
// the test skips. A check number of 0 expects the model to pass.
struct CasoVerificacao {
    const char* nome;
    Colunas colunas;
    QStringList sql;                     // run after the rows are written
    std::function<void(TDriftan&)> muda; // after the build
    int verificacao;                     // the check that fails, 0 none
    double intervaloHidro = 3600;        // of the stored hydrodynamic files
};

class Verificacao : public CanalML, public ::testing::WithParamInterface<CasoVerificacao> {};

// Builds the valid model with one change, verifies it and expects exactly one error, from the row
// named by the case. A change that trips a second check, or a different one, fails the test, so a
// new case must leave the rest of the model valid.
TEST_P(Verificacao, OneChangeFailsOneCheck)
{
    const CasoVerificacao& c = GetParam();
    escreveCanal();
    // escreveCanal already stores hydrodynamic files at the default interval, so they are written
    // again only for another one. Comparing doubles exactly is sound here because 3600 is a
    // literal on both sides, never a computed value.
    if (c.intervaloHidro != 3600)
        escreveResultadosHidro(c.intervaloHidro);
    escreveModeloML(c.colunas);
    fonte(1, 7);
    for (const QString& s : c.sql)
        exec(s);
    open();
    auto m = constroi(false, true);
    if (c.muda)
        c.muda(*m);
    // Messages of the build are dropped, so that the counts below cover what Verifica sends.
    janela.received.clear();
    m->Verifica(false);
    const auto erros = recebidas(ModelMessage::Erro);
    const auto fim = recebidas(ModelMessage::FimVerificacao);
    ASSERT_EQ(fim.size(), 1u);
    // A passing model still sends one end message, with lParam 0; lParam is 1 when a check failed.
    // The return keeps linha() from being asked for check 0.
    if (c.verificacao == 0) {
        EXPECT_TRUE(erros.empty()) << erros[0].status.msg.toStdString();
        EXPECT_EQ(m->codErro(), 0);
        EXPECT_TRUE(m->isOK());
        EXPECT_EQ(fim[0].wParam, 1);
        EXPECT_EQ(fim[0].lParam, 0);
        return;
    }
    // Code, control and text are taken from the table itself. The test thus settles which row
    // failed and that its values reach the window, and a reworded message needs no change here.
    const TDriftan::Verificacao& v = linha(c.verificacao);
    ASSERT_EQ(erros.size(), 1u) << "check " << c.verificacao;
    EXPECT_EQ(m->codErro(), v.codigo);
    EXPECT_EQ(erros[0].lParam, v.codCtrl);
    EXPECT_EQ(erros[0].status.msg, m->textoVerificacao(v));
    EXPECT_FALSE(m->isOK());
    EXPECT_EQ(fim[0].wParam, 1);
    EXPECT_EQ(fim[0].lParam, 1);
}

// Three regions with keys 1 to 3 but numbers 3, 5 and 7, each holding one element. Their
// conditioning values are 0, 1 and 1e-6, so regions 3 and 7 fall below the factor that check 62
// asks for and region 5 does not.
const auto regioes37 = QStringList{
    QStringLiteral("INSERT INTO REGIAODRIFTAN (REGID,MALID,MTLID,REGNUMERO,REGCONCENTRACAO,REGTIPODEDECAIMENTO,"
                   "REGVALORCONDICIONANTE,REGVELSEDIMENTACAO,REGUSAPROFLOCAL,REGESPESSURA,REGTOLERANCIA) VALUES "
                   "(1,1,1,3,10,'0',0,0,'1',2,10),(2,1,1,5,10,'0',1,0,'1',2,10),(3,1,1,7,10,'0',1e-6,0,'1',2,10)"),
    QStringLiteral("INSERT INTO COMPOSICAOREGIAOML VALUES (1,1,1),(2,1,2),(3,1,3)")};

// Many cases sit on either side of a limit. Subdivisions pass at 8 and 200 and fail at 7 and 201.
// With hydrodynamic files every 1800 s, a cycle starting 4 microseconds off a stored instant
// passes and one 10 ms off fails, so the comparison has a tolerance. A concentration interval of
// 1800 s is a multiple of the 600 s step but not of the 1200 s between clouds, and is refused.
INSTANTIATE_TEST_SUITE_P(
    Casos, Verificacao,
    ::testing::Values(
        CasoVerificacao{"ValidModelPasses", {}, {}, nullptr, 0},
        CasoVerificacao{"InitialTimeNull", {{"MTLINSTINICIALREGIAO", "NULL"}}, {}, nullptr, 1},
        CasoVerificacao{"FinalTimeNull", {{"MTLINSTANTEFINALVELOCIDADE", "NULL"}}, {}, nullptr, 2},
        CasoVerificacao{"StepZero", {{"MTLPASSOTEMPOLANCAMENTO", "0"}}, {}, nullptr, 4},
        CasoVerificacao{"ScaleZero", {{"MTLESCALADESVIOALEATORIO", "0"}}, {}, nullptr, 11},
        CasoVerificacao{"AmplitudeZero", {{"MTLAMPLITUDEDESVIOALEATORIO", "0"}}, {}, nullptr, 12},
        CasoVerificacao{"LongitudinalZero", {{"MTLPARAMDIFUSAOLONGITUDINAL", "0"}}, {}, nullptr, 13},
        CasoVerificacao{"TransversalZero", {{"MTLPARAMDIFUSAOTRANSVERSAL", "0"}}, {}, nullptr, 14},
        CasoVerificacao{"HydrodynamicRunNotDone",
                        {},
                        {QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='NT'")},
                        nullptr,
                        15},
        CasoVerificacao{"FinalTimeZero", {{"MTLINSTANTEFINALVELOCIDADE", "0"}}, {}, nullptr, 16},
        CasoVerificacao{"CycleStartOffTheGridBy4Microseconds",
                        {{"MTLCICLOVELOCIDADE", "'T'"},
                         {"MTLTEMPOINICIALCICLOVEL", "3600.000004"},
                         {"MTLTEMPOFINALCICLOVEL", "10800"}},
                        {},
                        nullptr,
                        0,
                        1800},
        CasoVerificacao{
            "CycleStartOffTheGridBy10Milliseconds",
            {{"MTLCICLOVELOCIDADE", "'T'"}, {"MTLTEMPOINICIALCICLOVEL", "3600.01"}, {"MTLTEMPOFINALCICLOVEL", "10800"}},
            {},
            nullptr,
            18,
            1800},
        CasoVerificacao{
            "CycleOfOneInterval",
            {{"MTLCICLOVELOCIDADE", "'T'"}, {"MTLTEMPOINICIALCICLOVEL", "0"}, {"MTLTEMPOFINALCICLOVEL", "1800"}},
            {},
            nullptr,
            23,
            1800},
        CasoVerificacao{"FinalTimeAfterTheStoredRun", {{"MTLINSTANTEFINALVELOCIDADE", "30000"}}, {}, nullptr, 24},
        CasoVerificacao{"OneGridLine",
                        {{"MTLGUARDASEDIMETACAO", "'1'"},
                         {"MTLGRADESEDNUMDIVX", "1"},
                         {"MTLGRADESEDNUMDIVY", "3"},
                         {"MTLGRADESEDMAXX", "100"},
                         {"MTLGRADESEDMAXY", "100"}},
                        {},
                        nullptr,
                        27},
        CasoVerificacao{"ConditioningUndefined", {{"MTLTIPOCONDICIONAMENTO", "NULL"}}, {}, nullptr, 29},
        CasoVerificacao{"StartNotBeforeEnd", {{"MTLINSTINICIALREGIAO", "3600"}}, {}, nullptr, 42},
        CasoVerificacao{
            "SevenSubdivisions", {{"MTLCALCULACONCENTRACAO", "'1'"}, {"MTLNUMSUBDIVISOES", "7"}}, {}, nullptr, 46},
        CasoVerificacao{
            "EightSubdivisions", {{"MTLCALCULACONCENTRACAO", "'1'"}, {"MTLNUMSUBDIVISOES", "8"}}, {}, nullptr, 0},
        CasoVerificacao{"TwoHundredSubdivisions",
                        {{"MTLCALCULACONCENTRACAO", "'1'"}, {"MTLNUMSUBDIVISOES", "200"}},
                        {},
                        nullptr,
                        0},
        CasoVerificacao{"TwoHundredAndOneSubdivisions",
                        {{"MTLCALCULACONCENTRACAO", "'1'"}, {"MTLNUMSUBDIVISOES", "201"}},
                        {},
                        nullptr,
                        47},
        CasoVerificacao{
            "ConcentrationIntervalEqualToTheCloudsPasses", {{"MTLCALCULACONCENTRACAO", "'1'"}}, {}, nullptr, 0},
        CasoVerificacao{"ConcentrationIntervalNotAMultiple",
                        {{"MTLCALCULACONCENTRACAO", "'1'"}, {"MTLINTERVALOTEMPOCONCENTRACAO", "1800"}},
                        {},
                        nullptr,
                        50},
        CasoVerificacao{"BoomWithoutStopTime",
                        {},
                        {QStringLiteral("INSERT INTO CONTENCAODRIFTAN VALUES (1,1,50,'eq',0,0.2,1)")},
                        nullptr,
                        56},
        CasoVerificacao{"RegionsBelowTheConditioningFactor", {}, regioes37, nullptr, 62},
        CasoVerificacao{"SpacingNotPositive", {{"MTLDISTMAXX", "-1"}}, {regioes37[0], regioes37[1]}, nullptr, 60}),
    [](const auto& info) { return std::string(info.param.nome); });

// Particles move in metres: on a mesh in longitude and latitude the
// sedimentation grid is converted about the mesh's own origin.
TEST_F(ModeloML, GeographicMeshGivesAMetricSedimentationGrid)
{
    escreveCanal();
    exec(QStringLiteral("UPDATE MALHA SET MALUSALONGLAT=1"));
    // Turns metres into degrees by a plain scale and shift: a node at x = 1000 m goes to longitude
    // 1000 / 100000 - 40 = -39.99, and y = 500 m to latitude -19.995. The grid limits below are in
    // the same degrees.
    exec(QStringLiteral("UPDATE [NO] SET NOCOORDENADAX=NOCOORDENADAX/100000-40,NOCOORDENADAY=NOCOORDENADAY/100000-20"));
    escreveModeloML({{"MTLGUARDASEDIMETACAO", "'1'"},
                     {"MTLGRADESEDNUMDIVX", "3"},
                     {"MTLGRADESEDNUMDIVY", "3"},
                     {"MTLGRADESEDMINX", "-40"},
                     {"MTLGRADESEDMINY", "-20"},
                     {"MTLGRADESEDMAXX", "-39.99"},
                     {"MTLGRADESEDMAXY", "-19.995"}});
    open();
    auto m = constroi();
    ASSERT_TRUE(m->isOK()) << m->falhaConstrucao().toStdString();
    const TGeoreferencia& g = m->malhaHidro().Georeferencia();
    ASSERT_TRUE(g.geografica);
    double x0 = -40, y0 = -20, x1 = -39.99, y1 = -19.995;
    // The conversion writes its result back into its arguments, so x0 to y1 hold metres from here
    // on. Using the mesh's own origin matters, as another origin would shift the expected corners.
    GeoParaMetrico(g.origem, x0, y0);
    GeoParaMetrico(g.origem, x1, y1);
    EXPECT_DOUBLE_EQ(m->fXMINGD, x0);
    EXPECT_DOUBLE_EQ(m->fYMAXGD, y1);
    // An independent check of size. The two comparisons above use the same conversion as the model
    // and would also hold if it left degrees unchanged, but the width would then be 0.01 and not
    // about 1045.
    EXPECT_NEAR(m->fXMAXGD - m->fXMINGD, 1045, 10); // 0.01° of longitude at 20° S
}

// Node and element numbers reach the engine as 16-bit integers.
TEST_F(ModeloML, MeshBeyondSixteenBitNodeNumbersIsRefusedBeforeTheSourceChecks)
{
    // Must be set before prepara() writes the mesh. The 8201 × 5 nodes are 41,005, above 32,767,
    // while the 4100 × 2 quadrilaterals are only 8,200, so it is the nodes that cause the refusal.
    nx = 4100; // 8201 × 5 nodes
    prepara();
    auto m = constroi();
    ASSERT_GT(m->malhaHidro().numNos, 32767);
    janela.received.clear();
    m->Verifica(false);
    EXPECT_EQ(m->codErro(), 54);
    const auto erros = recebidas(ModelMessage::Erro);
    ASSERT_EQ(erros.size(), 1u);
    // An lParam of 0 here, with code 54: the failure belongs to the mesh and not to a value in the
    // model's row.
    EXPECT_EQ(erros[0].lParam, 0);
    EXPECT_EQ(erros[0].status.msg, QStringLiteral("A malha tem mais de 32767 nós ou elementos."));
}

// "Results at every step" is asked only of an interval the checks take: an
// interval of 0 is refused, never promised.
TEST_F(ModeloML, EveryStepQuestionOnlyForAnIntervalTheChecksTake)
{
    const QString cadaPasso = QStringLiteral("Serão gerados resultados espaciais a cada passo de tempo. Continua?");
    // Against the step of 600 s, 600 is one step and 300 is raised to one step, so both mean
    // output at every step and bring the question. 1200 is two steps and brings none. 0 must give
    // the refusal instead of the question.
    const struct {
        const char* intervalo;
        bool pergunta;
    } casos[] = {{"0", false}, {"300", true}, {"600", true}, {"1200", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.intervalo);
        SetUp();
        prepara({{"MTLINTTEMPOIMPRNUVEM", c.intervalo}});
        auto m = constroi();
        janela.received.clear();
        m->Verifica(true);
        bool perguntou = false;
        // Verification may ask other questions too, so the one wanted is found by its exact text
        // and not by counting messages.
        for (const auto& p : recebidas(ModelMessage::Pergunta))
            perguntou = perguntou || p.status.msg == cadaPasso;
        EXPECT_EQ(perguntou, c.pergunta);
        bool nuvemRecusada = false;
        for (const auto& e : recebidas(ModelMessage::Erro))
            nuvemRecusada =
                nuvemRecusada ||
                e.status.msg == QStringLiteral("O intervalo de tempo para geração da nuvem deve ser maior que 0.");
        EXPECT_EQ(nuvemRecusada, std::string(c.intervalo) == "0");
        TearDown();
    }
}

// The list gives the regions' numbers, 3 and 7, not their keys 1 and 3, and leaves out region 5,
// whose conditioning value is high enough. Two names with one separator between them show that
// none trails at the end.
TEST_F(ModeloML, RegionListNamesEveryRegionWithoutTrailingSeparator)
{
    escreveCanal();
    escreveModeloML();
    for (const QString& s : regioes37)
        exec(s);
    open();
    auto m = constroi();
    m->Verifica(false);
    EXPECT_EQ(TDriftan::regioesDaVerificacao(*m, 62), QStringLiteral("3, 7"));
    EXPECT_EQ(m->codErro(), 57);
}

// With no initial time the later checks and questions have nothing to compare against, so
// verification must stop at the first error. Code 52 is the error code of check 1, and no question
// may reach the user.
TEST_F(ModeloML, InitialTimeNullReportsOnlyItsCheck)
{
    prepara({{"MTLINSTINICIALREGIAO", "NULL"}});
    auto m = constroi();
    janela.received.clear();
    m->Verifica(true);
    EXPECT_EQ(m->codErro(), 52);
    EXPECT_EQ(recebidas(ModelMessage::Erro).size(), 1u);
    EXPECT_TRUE(recebidas(ModelMessage::Pergunta).empty());
    const auto fim = recebidas(ModelMessage::FimVerificacao);
    ASSERT_EQ(fim.size(), 1u);
    EXPECT_EQ(fim[0].wParam, 0);
    EXPECT_EQ(fim[0].lParam, 1);
}

// The order matters: an amplitude of 0 fails check 12 in the table above, so purely advective
// transport can set it to 0 only once the checks are done. The code of 0 shows they passed with
// the amplitude the row gave.
TEST_F(ModeloML, AdvectiveTransportClearsTheAmplitudeAfterTheChecks)
{
    prepara({{"MTLTIPODETRANSPORTE", "'0'"}});
    auto m = constroi();
    m->Verifica(false);
    EXPECT_EQ(m->codErro(), 0);
    EXPECT_EQ(m->fAMPL, 0);
}

TEST_F(ModeloML, UnreadableCurrentAtTheStartStopsWithCodeNine)
{
    prepara();
    // The folder goes after the rows are written and before the build, which still succeeds in
    // producing a model to verify. The missing current is reported by Verifica, as an ordinary
    // error and not as partial results.
    QDir(resultados(QStringLiteral("hidro"))).removeRecursively();
    auto m = constroi();
    janela.received.clear();
    m->Verifica(false);
    EXPECT_EQ(m->codErro(), 9);
    const auto erros = recebidas(ModelMessage::Erro);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].lParam, 9);
    EXPECT_TRUE(erros[0].status.msg.startsWith(QStringLiteral("Verifique os resultados do Modelo Hidrodinâmico.")));
    EXPECT_TRUE(recebidas(ModelMessage::ResultadosParciais).empty());
}

// With a velocity cycle on, the cycle's instants are tested as multiples of the hydrodynamic
// result interval. An interval of 0 has no multiples and cannot be divided by, so the verification
// ends with 999 and a single error.
TEST_F(ModeloML, ZeroResultIntervalInAMultipleTestStopsWith999)
{
    escreveCanal();
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHINTTEMPORESULTESP=0"));
    escreveModeloML(
        {{"MTLCICLOVELOCIDADE", "'T'"}, {"MTLTEMPOINICIALCICLOVEL", "0"}, {"MTLTEMPOFINALCICLOVEL", "7200"}});
    open();
    auto m = constroi();
    janela.received.clear();
    m->Verifica(false);
    EXPECT_EQ(m->codErro(), 999);
    EXPECT_EQ(recebidas(ModelMessage::Erro).size(), 1u);
    EXPECT_FALSE(m->isOK());
}

// When a verification is to follow, a failed build keeps its code at 0 and shows the failure only
// through isOK(). Verifica then reports it with code 999 and the rejected name, so callers must
// not read a code of 0 after the build as success.
TEST_F(ModeloML, BuildFailureStopsTheVerificationAfterItsFirstChecks)
{
    prepara({{"MTLDIRETORIO", "'a/b'"}});
    auto m = constroi(false, true);
    EXPECT_FALSE(m->isOK());
    EXPECT_EQ(m->codErro(), 0);
    janela.received.clear();
    m->Verifica(false);
    EXPECT_EQ(m->codErro(), 999);
    const auto erros = recebidas(ModelMessage::Erro);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_TRUE(erros[0].status.msg.contains(QStringLiteral("a/b")));
}

// The near field can be run without the rest of the model, so it has to check its own interval. An
// interval of 0 returns false with code 101 before any engine call. An interval of 3600 s, as long
// as the run, gives two calls and not one.
TEST_F(ModeloML, NearFieldAloneChecksItsIntervalFirst)
{
    for (const char* intervalo : {"0", "3600"}) {
        SetUp();
        janela.received.clear();
        escreveCanal();
        escreveModeloML({{"MTLINTTEMPOCAMPOPROX", intervalo}});
        emissario(1);
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHDATAINICIALMODELO='2020-01-01 00:00:00'"));
        open();
        auto m = constroi(false, false);
        const bool refusado = QLatin1String(intervalo) == QLatin1String("0");
        EXPECT_EQ(m->ExecutaCampoProximo(), !refusado) << intervalo;

        EXPECT_EQ(fake.campoProx.size(), refusado ? 0u : 2u) << intervalo;
        if (refusado) {
            EXPECT_EQ(m->codErro(), 101);
        }
        TearDown();
    }
}

} // namespace
