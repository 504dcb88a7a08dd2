// The checks of the generic-transport model: those shared by every 2DH
// transport model, those of the Eulerian run, and the model base's
// filter reading and pre-processing messages.
#include "ChannelFixture.h"
#include "ModelTestSupport.h"
#include "TBrisolSusp.h"
#include "THidroLeitura.h"
#include "TransportEngines.h"

#include <algorithm>

using namespace transporttest;

namespace {

// The first error as the window received it. The defaults, code 0 and control -1, mean that no
// error message came.
struct Falha {
    int codigo = 0;
    int controle = -1;
    QString msg;
};

class Checks : public ChannelFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first. The engine table must be in place before a model is built,
        // because building one with a run already calls the pre-processing.
        ChannelFixture::SetUp();
        tabelas = brisol.tabelas();
        // Receives the address of the member, so the table has to live as long as models of this
        // test use it.
        setModelEngines(&tabelas);
        window.answerYes = true;
    }

    // Builds model 1 for a run and with verification. With acoplado the model is coupled to a
    // running hydrodynamic model; the caller owns that object and must keep it alive longer than
    // the model.
    std::unique_ptr<TBrisolSusp> constroi(THidroTransporte* acoplado = nullptr)
    {
        return std::make_unique<TBrisolSusp>(&window, acoplado, 1, true, true, 0, 0, std::nullopt, std::nullopt, 0);
    }

    // The first error report of building and verifying model 1.
    Falha verifica(const Colunas& c, const std::function<void()>& linhas = {})
    {
        // The order matters: the standard rows first, then linhas, which may change or add to
        // them, then open() and the build, which read the result.
        escreveTudo(0, c);
        if (linhas)
            linhas();
        open();
        // Messages are not cleared between the build and Verifica, so an error of the constructor,
        // such as a failed pre-processing, is returned before one of the check.
        auto m = constroi();
        m->Verifica(true);
        // Copied to the member because the model is destroyed on return. It can differ from the
        // code in the returned Falha: a refused question sets it without any error message.
        codigo = m->codErro();
        // Only the first error is returned; later ones of the same pass are ignored.
        for (const auto& r : window.received)
            if (r.number == ModelMessage::Erro)
                return {r.status.codigoErro, static_cast<int>(r.lParam), r.status.msg};
        // No error message was received, though codigo may still be other than 0.
        return {};
    }

    int perguntas() const
    {
        const auto n = window.numbers();
        return static_cast<int>(std::count(n.begin(), n.end(), ModelMessage::Pergunta));
    }

    FakeBrisol brisol;
    // Kept as a member, not a local of SetUp, since its address is handed to setModelEngines.
    corvane::EngineBindings tabelas;
    modeltest::RecordingWindow window;
    // The code the last model verified by verifica() was left with.
    int codigo = 0;
};

// One row of the table of failures: the columns changed from a valid model, then the code, the
// control and the start of the message they must give.
struct Caso {
    const char* nome;
    Colunas colunas;
    int codigo, controle;
    const char* inicio; // start of the message
};

class TransportChecks : public Checks, public ::testing::WithParamInterface<Caso> {};

TEST_P(TransportChecks, FirstFailureReportsCodeControlAndMessage)
{
    const Caso& c = GetParam();
    const Falha f = verifica(c.colunas);
    // Code and control are checked together because a code alone does not name a check: 56 stands
    // for both DeltaHWeight and DiffusionX, told apart by controls 121 and 33.
    EXPECT_EQ(f.codigo, c.codigo) << f.msg.toStdString();
    EXPECT_EQ(f.controle, c.controle);
    EXPECT_TRUE(f.msg.startsWith(QString::fromUtf8(c.inicio))) << f.msg.toStdString();
    // The model must keep the same code that it sent to the window.
    EXPECT_EQ(codigo, c.codigo);
}

// Each case changes only the columns its own check needs, so that no earlier check fails first.
// With a step of 60 s, an output interval of 90 is 1.5 steps and no multiple, a final time of 30
// lies within the first step, and a cycle from 0 to 60 has just one step. The cycle cases also
// need MT2CICLOVELOCIDADE set to 'T', and the filter weights need their mode and count.
const Caso kCasos[] = {
    {"FinalNotPositive", {{"MT2TEMPOFINALSIMULACAOTRANSP", "0"}}, 2, 2, "O instante final da simulação deve ser maior"},
    {"StepZero", {{"MT2INTTEMPOSIMULACAOTRANSP", "0"}}, 3, 3, "O passo de tempo da simulação deve ser maior que 0."},
    {"StepBelowOneMillisecond", {{"MT2INTTEMPOSIMULACAOTRANSP", "0.0004"}}, 3, 3, "O passo de tempo"},
    {"FinalBeforeStart",
     {{"MT2TEMPOINICIALSIMULACAOTRANSP", "7200"}, {"MT2TEMPOFINALSIMULACAOTRANSP", "3600"}},
     4,
     2,
     "O instante final da simulação deve ser superior ao instante inicial"},
    {"FinalWithinOneStep",
     {{"MT2TEMPOFINALSIMULACAOTRANSP", "30"}},
     5,
     2,
     "O instante final da simulação deve ser "
     "superior a soma"},
    {"FinalAfterHydrodynamic",
     {{"MT2TEMPOFINALSIMULACAOTRANSP", "30000"}},
     51,
     5,
     "O instante final da simulação deve "
     "ser menor ou igual"},
    {"StartBeforeHydrodynamic", {{"MT2TEMPOINICIALSIMULACAOTRANSP", "-60"}}, 52, 6, "O instante inicial da simulação"},
    {"CycleStartOffStep",
     {{"MT2CICLOVELOCIDADE", "'T'"}, {"MT2TEMPOINICIALCICLOVEL", "30"}, {"MT2TEMPOFINALCICLOVEL", "3600"}},
     45,
     3,
     "O instante inicial do ciclo deve ser um múltiplo"},
    {"CycleEndPastRun",
     {{"MT2CICLOVELOCIDADE", "'T'"}, {"MT2TEMPOINICIALCICLOVEL", "0"}, {"MT2TEMPOFINALCICLOVEL", "90000"}},
     47,
     4,
     "O instante final do ciclo deve ser menor"},
    {"CycleEmpty",
     {{"MT2CICLOVELOCIDADE", "'T'"}, {"MT2TEMPOINICIALCICLOVEL", "3600"}, {"MT2TEMPOFINALCICLOVEL", "3600"}},
     48,
     4,
     "O instante final do ciclo deve ser maior"},
    {"CycleOfOneStep",
     {{"MT2CICLOVELOCIDADE", "'T'"}, {"MT2TEMPOINICIALCICLOVEL", "0"}, {"MT2TEMPOFINALCICLOVEL", "60"}},
     50,
     4,
     "Para um ciclo são necessários"},
    {"DissipativeWeight",
     {{"MT2FORCAFILTRO", "1.5"}, {"MT2MODODEFILTRAGEM", "'U'"}, {"MT2NUMEROVEZESAPLICAFILTRO", "3"}},
     55,
     29,
     "O peso de ponderação da interface dissipativa de concentração"},
    {"DeltaHWeight",
     {{"MT2PESOPONDFILTRODH", "2"}, {"MT2MODOFILTRODH", "'X'"}, {"MT2TERMOFILTRODH", "1"}},
     56,
     121,
     "O peso de ponderação da interface dissipativa de delta H deve"},
    {"SpatialFilterXLow", {{"MT2TERMOXDAESCALA", "-1"}}, 32, 30, "Escala do termo de filtro espacial em X menor"},
    {"SpatialFilterXHigh", {{"MT2TERMOXDAESCALA", "3"}}, 33, 30, "Escala do termo de filtro espacial em X maior"},
    {"SpatialFilterYLow", {{"MT2TERMOYDAESCALA", "-1"}}, 34, 31, "Escala do termo de filtro espacial em Y menor"},
    {"TimeFilterLow", {{"MT2TERMODEFILTRAGEMNOTEMPO", "0.2"}}, 36, 32, "Escala do termo do filtro temporal menor"},
    {"TimeFilterHigh", {{"MT2TERMODEFILTRAGEMNOTEMPO", "2.5"}}, 37, 32, "Escala do termo do filtro temporal maior"},
    {"DiffusionX", {{"MT2DXX", "NULL"}}, 56, 33, "O parâmetro de difusão na direção X"},
    {"DiffusionXY", {{"MT2DXY", "NULL"}}, 57, 34, "O parâmetro de difusão na direção transversal"},
    {"DiffusionY", {{"MT2DYY", "NULL"}}, 58, 35, "O parâmetro de difusão na direção Y"},
    {"LongitudinalScale", {{"MT2MODODEDIFUSAOTURBULENTA", "1"}}, 59, 36, "A escala da difusão na direção longitudinal"},
    {"Peclet", {{"MT2NUMPECLETMAX", "NULL"}}, 62, 38, "A Número de Pèclet"},
    {"SpatialInterval",
     {{"MT2INTTEMPORESULTESP", "0"}},
     69,
     59,
     "O intervalo de tempo dos resultados espaciais deve "
     "ser preenchido"},
    {"StationInterval",
     {{"MT2INTTEMPORESULTTEMP", "0"}},
     70,
     60,
     "O intervalo de tempo dos resultados temporais deve "
     "ser preenchido"},
    {"SpatialNotMultiple",
     {{"MT2INTTEMPORESULTESP", "90"}},
     71,
     61,
     "O intervalo de tempo dos resultados espaciais "
     "deve ser um múltiplo"},
    {"StationNotMultiple",
     {{"MT2INTTEMPORESULTTEMP", "90"}},
     72,
     62,
     "O intervalo de tempo dos resultados temporais "
     "deve ser um múltiplo"},
    {"MinimumNegative", {{"MT2VALORMINIMODACONCENTRACAO", "-1"}}, 2, 9, "Concentração mínima da interface"},
    {"MaximumNegative",
     {{"MT2VALORMAXIMODACONCENTRACAO", "-1"}},
     3,
     10,
     "Concentração máxima da interface dissipativa "
     "deve ser maior ou igual"},
    {"MaximumNotAboveMinimum",
     {{"MT2VALORMAXIMODACONCENTRACAO", "0"}},
     4,
     10,
     "Concentração máxima da interface "
     "dissipativa deve ser maior que a"},
    {"Resuspension", {{"MT2FATORRESSUSPENSAO", "1.0001"}}, 64, 120, "O fator de ressuspensão"},
    {"LandIntervalZero",
     {{"MT2MODODEFLUXO", "1"}},
     63,
     39,
     "O intervalo de tempo de valores de concentração da "
     "fronteira de terra"},
};

// The lambda names each test after nome. GoogleTest wants these names unique and made of letters,
// digits and underscores, so a new case needs a name of that form.
INSTANTIATE_TEST_SUITE_P(Table, TransportChecks, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nome); });

// A model that must be accepted, given by the columns that differ from the standard one; most lie
// right at the edge of a check.
struct Passa {
    const char* nome;
    Colunas colunas;
};

class TransportChecksPass : public Checks, public ::testing::WithParamInterface<Passa> {};

TEST_P(TransportChecksPass, NoErrorIsRecorded)
{
    const Falha f = verifica(GetParam().colunas);
    // Both are needed: the first shows that no error message was sent, the second that the model
    // kept no code, as it would after a refused question.
    EXPECT_EQ(f.codigo, 0) << f.msg.toStdString();
    EXPECT_EQ(codigo, 0);
}

// Intervals compared at 1e-5 s, rounded: binary 0.29 is 0.28999...
const Passa kPassam[] = {
    {"Defaults", {}},
    {"IntervalOffByAMicrosecond", {{"MT2INTTEMPORESULTESP", "3600.000001"}}},
    {"RoundedMultiple",
     {{"MT2INTTEMPOSIMULACAOTRANSP", "0.29"},
      {"MT2INTTEMPORESULTESP", "0.58"},
      {"MT2INTTEMPORESULTTEMP", "0.58"},
      {"MT2TEMPOFINALSIMULACAOTRANSP", "3600"}}},
    {"ResuspensionOne", {{"MT2FATORRESSUSPENSAO", "1"}}},
    {"CycleOnWholeSteps",
     {{"MT2CICLOVELOCIDADE", "'T'"}, {"MT2TEMPOINICIALCICLOVEL", "0"}, {"MT2TEMPOFINALCICLOVEL", "3600"}}},
};

// At 1e-5 s the interval 3600.000001 s counts as 360000000 units, which 6000000, the step of 60 s,
// divides exactly 60 times. Resuspension 1 is the highest accepted value next to the refused
// 1.0001.
INSTANTIATE_TEST_SUITE_P(Table, TransportChecksPass, ::testing::ValuesIn(kPassam),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Checks, StationIntervalZeroPassesWithoutStations)
{
    escreveCanal();
    // The same value fails with code 70 in the StationInterval case. Here no stations are written,
    // so the interval is never used and has to be accepted.
    escreveModelo({{"MT2INTTEMPORESULTTEMP", "0"}});
    escreveFronteirasTransporte();
    escreveCondicaoInicial(0);
    open();
    auto m = constroi();
    m->Verifica(true);
    EXPECT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
}

TEST_F(Checks, HydrodynamicRunNotCompleted)
{
    const Falha f =
        verifica({}, [this] { exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='NT'")); });
    EXPECT_EQ(f.codigo, 42);
    EXPECT_EQ(f.controle, 1);
}

TEST_F(Checks, RefusedLayerQuestionStopsWith10000)
{
    // Set before verifica(), since the window answers while the check is running. The returned
    // Falha is not used: a refusal is no error message, so only the model's code shows it.
    window.answerYes = false;
    verifica({{"MT2USAESPESSURA", "'1'"}});
    EXPECT_EQ(codigo, 10000);
    // Exactly one question: the check stops at the first refusal and asks nothing more.
    ASSERT_EQ(perguntas(), 1);
    const auto q = std::find_if(window.received.begin(), window.received.end(),
                                [](const auto& r) { return r.number == ModelMessage::Pergunta; });
    EXPECT_EQ(q->lParam, 93);
    EXPECT_EQ(q->status.msg, QStringLiteral("Vai rodar usando espessura da camada. Continua?"));
}

TEST_F(Checks, NegativeInitialConcentration)
{
    const Falha f = verifica({}, [this] {
        // Runs after the standard rows are written, so the row of node 7 exists. One negative node
        // is enough to fail the check.
        exec(QStringLiteral("UPDATE CONDICAOINICIAL2DH SET CINCONCENTRACAOINICIAL=-1 WHERE NONUMERO=7"));
    });
    EXPECT_EQ(f.codigo, 90);
    EXPECT_EQ(f.controle, 90);
}

TEST_F(Checks, ShortSourceSeriesNamesTheFirstNodeInQueryOrder)
{
    const Falha f = verifica({}, [this] {
        // Sources that vary in time, with one sample every 3600 s; the single sample given to each
        // source below cannot cover the run.
        exec(QStringLiteral(
            "INSERT INTO PARAMFONTEMODTRANSP (MT2ID,PFTTIPODAFONTE,PFTINTTEMPOFONTE) VALUES (1,'V',3600)"));
        exec(
            QStringLiteral("INSERT INTO FONTEBRISOL (FOEID,MT2ID,MALID,NONUMERO,FOETIPOCONC,FOECONCENTRACAO) VALUES "
                           "(1,1,1,70,'E',1),(2,1,1,30,'E',1)"));
        exec(
            QStringLiteral("INSERT INTO VALORCONCFONTE (VCFID,FOEID,MT2ID,VCFPASSOTEMPO,VCFVALOR,VCFDILUICAO) VALUES "
                           "(1,1,1,1,1,1),(2,2,1,1,1,1)"));
    });
    EXPECT_EQ(f.codigo, 68);
    EXPECT_TRUE(f.msg.endsWith(QStringLiteral("Verifique o nó número 30."))) << f.msg.toStdString();
}

// A model built inside a running hydrodynamic model asks only about the
// cycle and skips the time checks against the stored run.
TEST_F(Checks, CoupledModelAsksOnlyTheCycleQuestion)
{
    // A final time of 0 gives code 2 in a model run alone, so the absence of an error shows that
    // the time checks are skipped.
    escreveTudo(0, {{"MT2CICLOVELOCIDADE", "'T'"}, {"MT2TEMPOFINALSIMULACAOTRANSP", "0"}});
    // The hydrodynamic model is still running, a state that is accepted only because this model is
    // coupled to it.
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='EX'"));
    open();
    // Declared before the model, so it is destroyed after it.
    THidroLeitura hidro(1);
    auto m = constroi(&hidro);
    m->Verifica(true);
    EXPECT_EQ(m->codErro(), 0) << m->msgErro().toStdString();
    ASSERT_EQ(perguntas(), 1);
    const auto q = std::find_if(window.received.begin(), window.received.end(),
                                [](const auto& r) { return r.number == ModelMessage::Pergunta; });
    // The text comes as a question that carries no error code; the window answers yes, so the
    // model is left with code 0.
    EXPECT_EQ(q->status.codigoErro, 0);
    EXPECT_TRUE(q->status.msg.startsWith(QStringLiteral("ME: O modelo acoplado não pode usar ciclo")));
}

TEST_F(Checks, FilterModesGiveTheSignedCount)
{
    // Three filters with three modes. The mode decides the sign of the count or switches the
    // filter off: 'U' with 3 gives -3, 'P' with 2 gives 2, and 'O' gives 0 although its count is
    // 5.
    escreveTudo(0, {{"MT2MODODEFILTRAGEM", "'U'"},
                    {"MT2NUMEROVEZESAPLICAFILTRO", "3"},
                    {"MT2MODOFILTRODH", "'P'"},
                    {"MT2TERMOFILTRODH", "2"},
                    {"MT2MODOFILTRODHACUM", "'O'"},
                    {"MT2TERMOFILTRODHACUM", "5"}});
    open();
    auto m = constroi();
    // Read straight after the build: the counts are set by the constructor, without Verifica.
    EXPECT_EQ(m->fConfil, -3);
    EXPECT_EQ(m->fDHFI, 2);
    EXPECT_EQ(m->fDHAFI, 0);
}

TEST_F(Checks, PreprocessingFailureNamesElementAndNode)
{
    // The fake engine is told to fail before verifica() builds the model, because pre-processing
    // runs during the build.
    brisol.codigoPre = 3;
    brisol.elementoPre = 12;
    brisol.noPre = 40;
    const Falha f = verifica({});
    EXPECT_EQ(f.msg, QStringLiteral("Jacobiano <= 0 no elemento 12, nó 40."));
    // The engine's code 3 reaches the model as 103, and the message carries the same 103 in
    // tempoExecucao. Control 0 means that no field of the editor is tied to this error.
    EXPECT_EQ(codigo, 103);
    const auto r = std::find_if(window.received.begin(), window.received.end(),
                                [](const auto& x) { return x.number == ModelMessage::Erro; });
    EXPECT_EQ(r->status.tempoExecucao, 103);
    EXPECT_EQ(r->lParam, 0);
}

} // namespace

namespace {

// A run without the verification pass refuses, before its loop, a step the
// millisecond clock cannot advance and a spatial interval of 0.
TEST_F(Checks, RunWithoutVerificationRefusesStepsAndIntervalsThatNeverEnd)
{
    // The codes are those of the matching cases in kCasos, so the constructor must refuse these
    // values just as Verifica does.
    struct Caso {
        const char* coluna;
        const char* valor;
        int codigo;
    };
    for (const Caso& c : {Caso{"MT2INTTEMPOSIMULACAOTRANSP", "0.0004", 3}, Caso{"MT2INTTEMPOSIMULACAOTRANSP", "0", 3},
                          Caso{"MT2INTTEMPORESULTESP", "0", 69}}) {
        SCOPED_TRACE(c.coluna);
        escreveTudo(0, {{QString::fromLatin1(c.coluna), QString::fromLatin1(c.valor)}});
        open();
        // Built for a run but without verification, so Verifica cannot be what refuses the values.
        TBrisolSusp m(&window, nullptr, 1, true, false, 0, 0, std::nullopt, std::nullopt, 0);
        EXPECT_EQ(m.codErro(), c.codigo);
        // The refusal comes before the engine is called, so no pre-processing is recorded.
        EXPECT_TRUE(brisol.preproc.empty());
        module.reset();
        // GoogleTest calls SetUp and TearDown once around the whole test body. Each pass writes
        // its own rows, so the loop resets the fixture by hand, after closing the module.
        TearDown();
        SetUp();
    }
}

// The cycle instants are multiples of the hydrodynamic step at 1e-5 s,
// rounded: 0.58 s is two steps of 0.29 s.
TEST_F(Checks, CycleMultipleIsRounded)
{
    // In units of 1e-5 s the step is 29000, the start 58000 and the end 290000, that is 2 and 10
    // steps. The outputs every 0.58 s are set as well, so that the interval checks pass with the
    // shorter step.
    const Falha f =
        verifica({{"MT2CICLOVELOCIDADE", "'T'"},
                  {"MT2TEMPOINICIALCICLOVEL", "0.58"},
                  {"MT2TEMPOFINALCICLOVEL", "2.9"},
                  {"MT2INTTEMPOSIMULACAOTRANSP", "0.29"},
                  {"MT2INTTEMPORESULTESP", "0.58"},
                  {"MT2INTTEMPORESULTTEMP", "0.58"}},
                 [this] { exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHPASSOTEMPOSIMULACAO=0.29")); });
    EXPECT_EQ(f.codigo, 0) << f.msg.toStdString();
}

// Paired nodes of a sill need internal conditions.
TEST_F(Checks, SillNodesWithoutInternalConditionAreNamed)
{
    const Falha f = verifica({}, [this] {
        exec(QStringLiteral("INSERT INTO SOLEIRAMH (MDHID,SOLID,SOLNOME) VALUES (1,1,'s')"));
        // Pairs node 12 with node 13 across the sill and writes no internal condition for either,
        // so the message must list both.
        exec(QStringLiteral("INSERT INTO NOSSOLEIRAMH (SOLID,NSLNOA,NSLNOB,MALID) VALUES (1,12,13,1)"));
    });
    EXPECT_EQ(f.codigo, 94);
    EXPECT_EQ(f.controle, 94);
    EXPECT_TRUE(f.msg.startsWith(QStringLiteral("O(s) nó(s) 12, 13 faz(em) parte de uma soleira")))
        << f.msg.toStdString();
}

} // namespace
