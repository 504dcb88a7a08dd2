// The checks of a 1D hydrodynamic model as a table of mutations of a valid
// model (code, codCtrl, text), the coupled prefix, an exception inside the
// checks, the initial condition's question and areas, filter switches,
// simulation times and the times the 2DH coupling stores.
#include "Model1DFixture.h"

#include "DatabaseError.h"
#include "SharedRoutines.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace onedtest;

namespace {

// One row of the table: `sql` damages the valid model, and the other fields are what the
// verification must then report. `nome` becomes the suffix of the gtest name, so it must be unique
// and hold just letters, digits or underscores.
struct Mutacao {
    const char* nome;
    const char* sql;
    // `codigo` is compared with codErro() and `codCtrl` with the lParam of the error message. The
    // two can differ: ShortOpenBoundarySeries expects 40 and 1, the missing initial condition 200
    // and 0.
    int codigo, codCtrl;
    // Compared with the whole message as UTF-8, so a changed accent or full stop in the model's
    // text fails the row.
    const char* texto;
};

class Checks1D : public Model1DFixture, public ::testing::WithParamInterface<Mutacao> {};

} // namespace

TEST_P(Checks1D, FailTheVerificationWithTheirCodeAndText)
{
    modeloPadrao();
    // The mutation goes in after the valid model is stored and before cria(), so it is in the
    // tables whether construction or verification reads them. Some rows hold several statements
    // separated by semicolons, which this helper has to accept.
    sql(QString::fromUtf8(GetParam().sql));
    TKelvra1D& m = cria();
    m.Verifica(true);
    EXPECT_EQ(m.codErro(), GetParam().codigo);
    // Exactly one error: a broken model must not produce a second message from a later check. The
    // assertion also guards the pointer dereferenced below.
    ASSERT_EQ(janela.conta(ModelMessage::Erro), 1);
    const Mensagem* erro = janela.primeira(ModelMessage::Erro);
    EXPECT_EQ(erro->lParam, GetParam().codCtrl);
    EXPECT_EQ(erro->status.msg, QString::fromUtf8(GetParam().texto));
    const Mensagem* fim = janela.primeira(ModelMessage::FimVerificacao);
    ASSERT_NE(fim, nullptr);
    // wParam is 1 although Verifica(true) was called, because a failed check cancels the run that
    // would follow. A passing Verifica(true) sends 0 and 0.
    EXPECT_EQ(fim->wParam, 1);
    EXPECT_EQ(fim->lParam, 1);
    EXPECT_EQ(janela.numeros().front(), ModelMessage::InicioVerificacao);
}

// Rows with nearly equal texts cover different paths. In ShortOpenBoundarySeries two values span
// one interval of 1800 s, while the default run lasts 3600 s. In LateralStepMissing both sections
// have two values, but section 6 has steps 1 and 3, so a check that just counted rows would miss
// it, and the text must name S6. Section 99 is not in the network and has no name to show, so its
// message carries the key.
INSTANTIATE_TEST_SUITE_P(
    Model, Checks1D,
    ::testing::Values(
        Mutacao{"SectionWithoutProfile", "DELETE FROM PERFILSECAO1D WHERE SE1ID=5", 1, 0,
                "Verifique a geometria das seções da malha."},
        Mutacao{"BrokenNetwork", "DELETE FROM CONECSECAO1D WHERE DESE1ID=5", 1, 0,
                "Verifique a conectividade das seções da malha."},
        Mutacao{"CoupledBoundaryAlone", "UPDATE KELVRA1D SET MH1TIPOFRONTABERTA='6'", 40, 40,
                "O modelo não esta acoplado a nenhum modelo 2D, portanto não pode utilizar o tipo Acoplamento 2D para "
                "fronteira aberta."},
        Mutacao{"HarmonicsWithoutTideStation", "UPDATE KELVRA1D SET MH1TIPOFRONTABERTA='2'", 1, 0,
                "Verifique a malha. Não foi definida nenhuma estação de maré."},
        Mutacao{"ShortOpenBoundarySeries",
                "UPDATE KELVRA1D SET MH1TIPOFRONTABERTA='3', MH1INTTEMPOFRONTABERTA=1800; INSERT INTO "
                "ELEVFRONTABERTAVARIAVELPRADUN VALUES (20, 1, 1, 0.5), (20, 1, 2, 0.5)",
                40, 1, "Não existem valores suficientes na fronteira aberta."},
        Mutacao{"ShortUpstreamSeries",
                "UPDATE KELVRA1D SET MH1TIPOFRONTMONT=1; INSERT INTO VAZAOMONTANTEPRADUN VALUES (20, 11, -5, 1)", 39,
                39, "Não existem valores suficientes na fronteira de montante."},
        Mutacao{"UpstreamOutsideTheNetwork", "INSERT INTO FRONTMONTANTEPRADUN VALUES (20, 99, 0, -1)", 39, 39,
                "Não existem valores suficientes na fronteira de montante. Seção: 99."},
        Mutacao{"ShortLateralSeries",
                "UPDATE KELVRA1D SET MH1TIPOVAZAOLAT=1; INSERT INTO FRONTLATERALPRADUN VALUES (20, 4, 1); INSERT INTO "
                "VAZAOLATERALPRADUN VALUES (20, 4, 1, 1)",
                38, 38, "Não existem valores suficientes na fronteira lateral."},
        Mutacao{"LateralStepMissing",
                "UPDATE KELVRA1D SET MH1TIPOVAZAOLAT=1; INSERT INTO FRONTLATERALPRADUN VALUES (20, 4, 1); INSERT INTO "
                "FRONTLATERALPRADUN VALUES (20, 6, 1); INSERT INTO VAZAOLATERALPRADUN VALUES (20, 4, 1, 1), "
                "(20, 4, 1, 2), (20, 6, 1, 1), (20, 6, 1, 3)",
                38, 38, "Não existem valores suficientes na fronteira lateral. Seção: S6."},
        Mutacao{"StationWithoutSection", "UPDATE ESTACAOPRADUN SET SE1ID=NULL WHERE EH1NUMERO=2", 52, 52,
                "Não foi especificado nenhum seção para a estação EST2."},
        Mutacao{"StationOutsideTheNetwork", "UPDATE ESTACAOPRADUN SET SE1ID=99 WHERE EH1NUMERO=1", 52, 52,
                "Não foi especificado nenhum seção para a estação EST1."},
        Mutacao{"InitialConditionWithoutASection", "DELETE FROM CONDINICPRADUN WHERE SE1ID=5", 200, 0,
                "Verifique a condição inicial. A seção S5 não tem valores."}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Model1DFixture, AValidModelPassesAndACoupledFailureCarriesItsPrefix)
{
    modeloPadrao();
    TKelvra1D& m = cria();
    m.Verifica(false);
    EXPECT_EQ(m.codErro(), 0);
    EXPECT_EQ(janela.numeros(), (std::vector<int>{ModelMessage::InicioVerificacao, ModelMessage::FimVerificacao}));
    EXPECT_EQ(janela.primeira(ModelMessage::FimVerificacao)->wParam, 1); // no run follows
    EXPECT_EQ(janela.primeira(ModelMessage::FimVerificacao)->lParam, 0);

    // Drops the messages of the passing model, so that the searches and counts below see just
    // those of the coupled one.
    janela.recebidas.clear();
    sql(QStringLiteral("DELETE FROM CONDINICPRADUN WHERE SE1ID=5"));
    TKelvra1D& c = cria(true, 0.0, 3600.0);
    // A coupled model throws after recording its code and sending the error, where a model run
    // alone returns normally. That is why no FimVerificacao is expected at the end of this test.
    EXPECT_THROW(c.Verifica(true), corvane::EAbort);
    EXPECT_EQ(c.codErro(), 200);
    ASSERT_NE(janela.primeira(ModelMessage::Erro), nullptr);
    EXPECT_EQ(janela.primeira(ModelMessage::Erro)->status.msg,
              QStringLiteral("MH 1D: Verifique a condição inicial. A seção S5 não tem valores."));
    EXPECT_EQ(janela.conta(ModelMessage::FimVerificacao), 0);
}

namespace {

// A model whose question fails, as any unexpected error inside the checks.
class ModeloQueFalha : public TKelvra1D {
public:
    using TKelvra1D::TKelvra1D;
    bool PerguntaValoresSaoVazoes(int) override { throw std::runtime_error("falha na pergunta"); }
};

} // namespace

TEST_F(Model1DFixture, AnExceptionInsideTheChecksIsReportedAsAFailure)
{
    modeloPadrao();
    // The stored velocity has to be high enough to raise the question; with the default values the
    // verification asks nothing and the throwing override would not be reached.
    sql(QStringLiteral("UPDATE CONDINICPRADUN SET CIHVELOCIDADE=3.5 WHERE SE1ID=5"));
    // The model is constructed directly instead of through cria(), so the test opens the base
    // itself.
    openBase();
    ModeloQueFalha m(&janela, 20, false);
    // The exception is turned into code 1 with its what() as the text, and the closing message is
    // still sent with 1 and 1, as for an ordinary failed check.
    EXPECT_NO_THROW(m.Verifica(true));
    EXPECT_EQ(m.codErro(), 1);
    ASSERT_NE(janela.primeira(ModelMessage::Erro), nullptr);
    EXPECT_EQ(janela.primeira(ModelMessage::Erro)->status.msg, QStringLiteral("falha na pergunta"));
    EXPECT_EQ(janela.primeira(ModelMessage::FimVerificacao)->wParam, 1);
    EXPECT_EQ(janela.primeira(ModelMessage::FimVerificacao)->lParam, 1);
}

TEST_F(Model1DFixture, FastInitialVelocitiesBecomeDischargesWhenTheUserSaysSo)
{
    modeloPadrao();
    sql(QStringLiteral("UPDATE CONDINICPRADUN SET CIHVELOCIDADE=3.5 WHERE SE1ID=5"));
    // The answer must be in place before Verifica, since the question is asked during the checks.
    janela.resposta = 1;
    TKelvra1D& m = cria();
    m.Verifica(true);
    ASSERT_EQ(m.codErro(), 0);
    const Mensagem* q = janela.primeira(Mensagem1D::PerguntaCondInicial);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->lParam, 0);
    m.ConfiguraExecucao(false, 1e-6, 1e-6, 0, 20, 0);
    m.Inicializa();
    // 3.5 m³/s over the section's wetted area (10 m wide, 3 m deep).
    EXPECT_DOUBLE_EQ(m.VAZFIL()[4], 3.5);
    EXPECT_NEAR(m.UF()[4], 3.5 / 30.0, 1e-12);
}

TEST_F(Model1DFixture, ADischargeOverADrySectionStopsTheStart)
{
    // 20: the initial condition in discharges over a dry section; 21: the
    // upstream discharge over a dry upstream section.
    modeloPadrao(QStringLiteral("MH1TIPOVALORCI=1"), 20);
    // The sections are 3 m deep, so a level of -3 puts the water surface on the bed and makes the
    // area 0.
    sql(QStringLiteral("UPDATE CONDINICPRADUN SET CIHELEVACAO=-3 WHERE MH1ID=20 AND SE1ID=5"));
    // A second model in the same base, with the default kind of initial condition. Both updates
    // therefore filter on MH1ID, or each would dry a section of the other model too.
    modeloPadrao(QString(), 21);
    sql(QStringLiteral("UPDATE CONDINICPRADUN SET CIHELEVACAO=-3 WHERE MH1ID=21 AND SE1ID=11"));
    for (int id : {20, 21}) {
        janela.recebidas.clear();
        TKelvra1D& m = cria(false, std::nullopt, std::nullopt, id);
        m.ConfiguraExecucao(false, 1e-6, 1e-6, 0, 20, 0);
        EXPECT_THROW(m.Inicializa(), corvane::EAbort) << id;
        EXPECT_EQ(m.codErro(), 200);
        ASSERT_NE(janela.primeira(ModelMessage::Erro), nullptr);
        EXPECT_EQ(janela.primeira(ModelMessage::Erro)->status.msg,
                  QStringLiteral("Verifique a condição inicial. Área hidraulica igual a 0."));
        // The failure has to come before any output: no result file, no results message and no
        // start of run.
        EXPECT_TRUE(arquivos(QStringLiteral("M1D*.CDS")).isEmpty());
        EXPECT_EQ(janela.conta(ModelMessage::ResultadosDisponiveis), 0);
        EXPECT_EQ(janela.conta(ModelMessage::InicioExecucao), 0);
        // Destroys this model before the next id is initialised, so the two do not compete for the
        // engine.
        modelo1d.reset();
    }
}

TEST_F(Model1DFixture, FilterModesAndSimulationTimes)
{
    struct Caso {
        // A SQL literal with its own quotes, which lets the same column be tested with NULL as
        // well as with letters.
        const char* modo;
        int termo, esperado;
    };
    modeloPadrao(QStringLiteral("MH1TEMPOINICIAL=100, MH1TEMPOFINAL=700"));
    openBase();
    // The sign passed to the engine carries the mode: 'U' with 5 terms gives -5 and 'N' gives 5.
    // An unknown letter or NULL gives 0 whatever the number of terms.
    for (const Caso& c : {Caso{"'U'", 5, -5}, Caso{"'N'", 5, 5}, Caso{"'X'", 5, 0}, Caso{"NULL", 5, 0}}) {
        sqlf("UPDATE KELVRA1D SET MH1MODOFILTRO=%1, MH1TERMOFILTRO=%2, MH1MODOFILTROVAZAO='N', MH1TERMOFILTROVAZAO=2",
             c.modo, c.termo);
        motor().zera();
        TKelvra1D& m = cria();
        EXPECT_DOUBLE_EQ(m.TempoInicialSimulacao(), 100.0);
        EXPECT_DOUBLE_EQ(m.TempoFinalSimulacao(), 700.0);
        m.ConfiguraExecucao(false, 1e-6, 1e-6, 0, 20, 0);
        m.Inicializa();
        // The filter values are observed in the arguments of an engine call, so one step has to be
        // run.
        m.ExecutaUmPassoTempo();
        ASSERT_EQ(motor().chamadas.size(), 1u);
        EXPECT_EQ(motor().chamadas[0].args.fFiltroElev, c.esperado) << c.modo;
        EXPECT_EQ(motor().chamadas[0].args.fFiltroVazao, 2);
        EXPECT_EQ(motor().chamadas[0].args.primeiroPasso, 1);
        modelo1d.reset();
    }
    // Times given at construction replace the stored 100 and 700, also for a model that is not
    // coupled.
    TKelvra1D& m = cria(false, 200.0, 400.0);
    EXPECT_DOUBLE_EQ(m.TempoInicialSimulacao(), 200.0);
    EXPECT_DOUBLE_EQ(m.TempoFinalSimulacao(), 400.0);
}

TEST_F(Model1DFixture, TheCouplingsTimesAreStoredAsNumbersWhateverTheLocale)
{
    modeloPadrao();
    TKelvra1D& m = cria(true, 0.0, 3600.0);
    // A default-constructed QLocale copies the current default, which is put back right after the
    // call so that later tests are not affected.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // In order: start, end, time step, interval of the spatial results and interval of the station
    // results. Under this locale 30.5 would be written as 30,5 if the values were formatted with
    // it.
    m.AlteraTempos(-0.5, 7200.25, 30.5, 600.5, 300.25);
    QLocale::setDefault(antes);
    const QString row =
        ConsultaValor(QStringLiteral("SELECT MH1TEMPOINICIAL || ';' || MH1TEMPOFINAL || ';' || MH1PASSOTEMPO || ';' || "
                                     "MH1INTTEMPORESULT || ';' || MH1INTTEMPORESULTTEMP FROM KELVRA1D WHERE MH1ID=20"));
    EXPECT_EQ(row, QStringLiteral("-0.5;7200.25;30.5;600.5;300.25"));
    EXPECT_DOUBLE_EQ(m.TempoInicialSimulacao(), -0.5); // earlier than the coupled start
    EXPECT_DOUBLE_EQ(m.TempoInicialModelo(), -0.5);
    EXPECT_DOUBLE_EQ(m.TempoFinalModelo(), 7200.25);
    EXPECT_DOUBLE_EQ(m.passoTempoExecucaoModelo(), 30.5);
    EXPECT_DOUBLE_EQ(m.IntResultTemporal(), 300.25);
}

TEST_F(Model1DFixture, ADrySectionStartsWithoutHydraulicRadius)
{
    // Velocities given: a dry section divides no discharge, and its radius
    // (no wetted perimeter) is 0, not the quotient 0/0.
    modeloPadrao();
    sql(QStringLiteral("UPDATE CONDINICPRADUN SET CIHELEVACAO=-3 WHERE SE1ID=5"));
    TKelvra1D& m = cria();
    m.ConfiguraExecucao(false, 1e-6, 1e-6, 0, 20, 0);
    ASSERT_NO_THROW(m.Inicializa());
    EXPECT_EQ(m.AHF()[4], 0.0);
    // An exact comparison also catches 0/0, because NaN is not equal to 0.
    EXPECT_EQ(m.RH()[4], 0.0);
    EXPECT_NEAR(m.RH()[3], 30.0 / 16.0, 1e-12); // 10 m wide, 3 m deep
}
