// Run control of the 1D hydrodynamic window on a scripted run thread: the
// refusal of a coupled model, the run dialog's continuation and checks, the
// start, the model's messages (progress, relayed progress, end, error, the
// initial-condition question), the close guard and "Verificar".
#include "EditorFixture.h"
#include "Kelvra1DFixture.h"

#include "DialogoExecuta1D.h"
#include "ExecucaoPradun.h"
#include "ModelMessages.h"
#include "PaginaParametros1D.h"
#include "PlainChoices.h"
#include "WindowMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStackedWidget>

namespace {

using oned1dtest::Kelvra1DWindow;

// What the window asked of its run thread.
struct Registro {
    // Cria adds an entry before it answers, so a creation refused through criaOk is listed too. An
    // empty list shows that the window stopped before asking for a run.
    std::vector<TCriaModelo> criados;
    int iniciados = 0, cancelados = 0, configurados = 0;
    // The solver settings of the last configuration.
    double tolConvergencia = 0, tolPermanencia = 0;
    int solver = -1, termos = 0;
    // The answer Cria gives. The verification test sets it to false to script a model that fails
    // its checks.
    bool criaOk = true;
    // Set by Inicia and cleared by Cancel alone. An end message sent by a test does not touch it.
    bool rodando = false;
};

// A run that starts no thread: its calls only write into the Registro and return at once. The
// tests therefore send the messages that a running model would send, in the order they want to
// check.
class ExecucaoRoteirizada : public TExecucaoPradun {
public:
    explicit ExecucaoRoteirizada(Registro& r) : r_(r) {}
    bool Cria(const TCriaModelo& a) override
    {
        r_.criados.push_back(a);
        return r_.criaOk;
    }
    void Configura(bool, double convergencia, double permanencia, int solver, int termos) override
    {
        ++r_.configurados;
        r_.tolConvergencia = convergencia;
        r_.tolPermanencia = permanencia;
        r_.solver = solver;
        r_.termos = termos;
    }
    void Inicia() override
    {
        ++r_.iniciados;
        r_.rodando = true;
    }
    // Sends no end message of its own, so a test that cancels must send FimExecucao before it
    // looks at the stored state.
    void Cancel() override
    {
        ++r_.cancelados;
        r_.rodando = false;
    }
    bool executando() const override { return r_.rodando; }
    void Segura(bool) override {}

private:
    // The run is handed over through a unique_ptr while the record stays in the fixture, so the
    // record must outlive the run. TearDown takes care of that order.
    Registro& r_;
};

class Kelvra1DRunControl : public Kelvra1DWindow {
protected:
    void SetUp() override
    {
        Kelvra1DWindow::SetUp();
        w->fabricaExecucao = [this] { return std::make_unique<ExecucaoRoteirizada>(registro); };
        w->informa = [this](const QString& t) { mensagens << t; };
        // Takes the place of showing the dialog. The test's own filling runs first, then the
        // restart list and the continuation box are read, so continuaProposta is the window's
        // proposal only when preencheDialogo leaves the box alone. The start button's handler then
        // applies the dialog's checks, and the run goes on only if they accept.
        w->executaDialogo = [this](TdlgExecuta1D& d) {
            ++dialogosExecucao;
            if (preencheDialogo)
                preencheDialogo(d);
            restartItens = d.cmbTempoRecomeco->count();
            continuaProposta = d.chkContinuaExec->isChecked();
            d.btnComecaExecucaoClick();
            return d.result() == QDialog::Accepted;
        };
    }
    void TearDown() override
    {
        // The current run is reached through a function outside the fixture and refers to
        // registro. It is dropped here while registro still exists, and so that the next test does
        // not find it.
        ExecucaoPradunAtual().reset();
        Kelvra1DWindow::TearDown();
    }
    // The block sent with progress and end messages. Its step of 600 s and the default 0.5 s of
    // computing per step give a gain of 600 / 0.5 = 1200 times real time.
    std::shared_ptr<TStatusModelo> status(double t, double desempenho = 0.5)
    {
        auto s = std::make_shared<TStatusModelo>();
        s->tempo = t;
        s->passoTempo = 600;
        s->desempenho = desempenho;
        s->tempoExecucao = 2000;
        return s;
    }
    // The tests read the window right after this call without processing events, so they rely on
    // the message having been handled by the time it returns.
    void envia(int numero, std::shared_ptr<void> bloco = {}, std::intptr_t w_ = 0, std::intptr_t l = 0)
    {
        corvane::sendMessage(w.get(), numero, std::move(bloco), w_, l);
    }
    // Reads the state with SQL, so it shows what was stored and not what a field of the window
    // holds.
    QString estadoGravado() { return valor("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID = 20"); }

    Registro registro;
    // Left empty by default, in which case the dialog is accepted with the values the window put
    // in it.
    std::function<void(TdlgExecuta1D&)> preencheDialogo;
    int dialogosExecucao = 0;
    int restartItens = 0;
    bool continuaProposta = false;
};

TEST_F(Kelvra1DRunControl, ACoupledModelRunsOnlyFromItsHydrodynamicModel)
{
    ExecutaSql(conn(), QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH, "
                                      "MDHDIRETORIO, MDHESTADOEXECUCAO) VALUES (11, 1, 1, 'mh', 'mh', 'NT')"));
    ExecutaSql(conn(), QStringLiteral("INSERT INTO ACOPLAMENTO1D (MDHID, MALID, MH1ID, SE1ID, NOCENTRAL) VALUES "
                                      "(11, 1, 20, 1, 5)"));
    w->btnExecuta->click();
    // No dialog was opened: the coupling is checked before the user is asked for run settings.
    EXPECT_EQ(dialogosExecucao, 0);
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].startsWith("Este modelo está acoplado a um Modelo  Hidrodinâmico"))
        << mensagens[0].toStdString();
    EXPECT_TRUE(registro.criados.empty());
}

TEST_F(Kelvra1DRunControl, ANewRunStartsFollowsItsProgressAndEnds)
{
    w->btnExecuta->click();
    ASSERT_EQ(registro.criados.size(), 1u);
    // A reference into the vector, good only while no further run is created.
    const TCriaModelo& a = registro.criados[0];
    EXPECT_TRUE(a.Verifica) << "a model not verified is checked as it is built";
    EXPECT_FALSE(a.Continua);
    // The value_or(-1) tells a time that was not set from a start at 0.
    EXPECT_EQ(a.TIMINIC.value_or(-1), 0.0);
    EXPECT_EQ(a.TIMLIMC.value_or(-1), 14400.0);
    EXPECT_EQ(a.dtc, 600.0);
    EXPECT_EQ(registro.configurados, 1);
    EXPECT_EQ(registro.iniciados, 1);
    EXPECT_EQ(estadoGravado(), "EX");

    envia(ModelMessage::InicioExecucao);
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabExecuta);
    EXPECT_TRUE(w->paginaProgresso.btnCancela->isVisibleTo(w.get()));
    EXPECT_TRUE(w->paginaParametros()->txtsubDiretorio->isReadOnly()) << "the run writes into the folder";
    // 7200 s of the 14400 s run is one half, shown as 500, so the gauge counts in thousandths.
    envia(ModelMessage::Progresso, status(7200), 0, 1);
    EXPECT_EQ(w->paginaProgresso.gauge->value(), 500);
    EXPECT_EQ(w->lblDesempenho->text(), "Desempenho: 0.500 segundos/passo tempo");
    EXPECT_EQ(w->lblganho->text(), "Ganho: 1200.00 x o tempo real");

    // Closing is refused while the run goes on, and the window says why.
    {
        editortest::Caixas caixas;
        w->close();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(caixas.textos,
                  QStringList{QString::fromUtf8(
                      "A janela não pode ser fechada durante a execução do modelo. Aguarde o seu fim ou cancele-a.")});
    }

    // No error and no cancellation came before this end, which is why it stores OK. Compare the RP
    // and CA endings in the tests below.
    envia(ModelMessage::FimExecucao, status(14400), 0, 1);
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabFimexecucao);
    EXPECT_EQ(w->paginaFim.lblFim->text(), "Fim da Execução do Modelo Hidrodinâmico 1D");
    EXPECT_EQ(estadoGravado(), "OK");
    EXPECT_FALSE(w->paginaParametros()->txtsubDiretorio->isReadOnly());
    // Leaving the end page also drops the run, and after that the window accepts the close it
    // refused before.
    w->paginaFim.btnSai->click();
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabEdita);
    EXPECT_EQ(ExecucaoPradunAtual(), nullptr);
    w->close();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Kelvra1DRunControl, SolverSettingsArePresetWhenTheWindowOpensAndKeptBetweenRuns)
{
    QStringList mostrados;
    // Notes the three texts as the dialog offers them. It has to run before a test changes them,
    // or the list would show the test's own values.
    const auto anota = [&](TdlgExecuta1D& d) {
        mostrados << d.txtTolConvergencia->text() + " " + d.txtTolPermanencia->text() + " " + d.txtNumTermos->text();
    };
    preencheDialogo = [&](TdlgExecuta1D& d) {
        anota(d);
        d.txtTolConvergencia->setText("1.00E-03");
        d.txtNumTermos->setText("5");
    };
    w->btnExecuta->click();
    EXPECT_EQ(registro.tolConvergencia, 1e-3);
    // Only the convergence tolerance and the number of terms were changed, so this one must still
    // arrive with its preset value.
    EXPECT_EQ(registro.tolPermanencia, 1e-12);
    EXPECT_EQ(registro.termos, 5);
    envia(ModelMessage::InicioExecucao);
    envia(ModelMessage::FimExecucao, status(14400), 0, 1);
    w->paginaFim.btnSai->click();

    // The next run of the same session offers what the user left.
    preencheDialogo = anota;
    w->btnExecuta->click();
    envia(ModelMessage::InicioExecucao);
    envia(ModelMessage::FimExecucao, status(14400), 0, 1);
    w->paginaFim.btnSai->click();
    // Opening the window again presets them anew.
    w->close();
    w->show();
    w->btnExecuta->click();
    EXPECT_EQ(mostrados, QStringList({"1.00E-05 1.00E-12 1", "1.00E-03 1.00E-12 5", "1.00E-05 1.00E-12 1"}));
}

TEST_F(Kelvra1DRunControl, TheMenuShowsTheWindowCentredOnTheMainWindow)
{
    QWidget principal;
    principal.setGeometry(100, 80, 1000, 700);
    principal.show();
    TformCorvane::setMainWindow(&principal);
    w->move(0, 0);
    w->centraNaJanelaPrincipal();
    // The main window pointer is shared by all forms and principal is a local, so the pointer is
    // cleared before principal goes.
    TformCorvane::setMainWindow(nullptr);
    // Two pixels are allowed because halving odd sizes rounds the centres.
    EXPECT_LE((w->frameGeometry().center() - principal.frameGeometry().center()).manhattanLength(), 2);
}

TEST_F(Kelvra1DRunControl, AnEngineErrorEndsThePartialRun)
{
    w->btnExecuta->click();
    envia(ModelMessage::InicioExecucao);
    auto erro = status(1200);
    erro->msg = QStringLiteral("Erro no motor");
    envia(ModelMessage::Erro, erro, 0, 1);
    EXPECT_EQ(mensagens.value(0), "Erro no motor");
    EXPECT_EQ(registro.cancelados, 1);
    // Cancel was called here as well, yet the state becomes RP and not CA: the error that came
    // first decides it.
    envia(ModelMessage::FimExecucao, status(1200), 0, 1);
    EXPECT_EQ(estadoGravado(), "RP");
    EXPECT_EQ(w->paginaFim.lblFim->text(), "Interrupção da Execução do Modelo Hidrodinâmico 1D");
}

TEST_F(Kelvra1DRunControl, CancellingAsksAndStoresCA)
{
    w->btnExecuta->click();
    envia(ModelMessage::InicioExecucao);
    // The answer is queued before the click because the question is asked while the click is
    // handled.
    respostas = {true};
    w->paginaProgresso.btnCancela->click();
    EXPECT_EQ(perguntas.value(0), "O programa esta executando. Deseja cancelar a execução?");
    EXPECT_EQ(registro.cancelados, 1);
    envia(ModelMessage::FimExecucao, status(600), 0, 1);
    EXPECT_EQ(estadoGravado(), "CA");
}

TEST_F(Kelvra1DRunControl, AnIntervalOfOneStepAsksBeforeStarting)
{
    // The run's time step is 600 s, so an interval of 600 writes a spatial result at every step.
    edita("MH1INTTEMPORESULT", 600);
    w->tblModelo().Post();
    respostas = {false};
    w->btnExecuta->click();
    EXPECT_EQ(perguntas.value(0), "Serão gerados resultados espaciais a cada passo de tempo. Continua?");
    EXPECT_EQ(registro.iniciados, 0);
    EXPECT_EQ(estadoGravado(), "NT");

    // An interval the checks refuse (0) is not promised.
    edita("MH1INTTEMPORESULT", 0);
    w->tblModelo().Post();
    // Questions pile up in the list, so the one from the first half must go before its absence can
    // be checked.
    perguntas.clear();
    respostas = {false};
    w->btnExecuta->click();
    EXPECT_FALSE(perguntas.contains("Serão gerados resultados espaciais a cada passo de tempo. Continua?"));
}

TEST_F(Kelvra1DRunControl, ARelayedProgressMovesTheGaugeWithoutCancelButton)
{
    // No run was started from this window, so there is nothing here to cancel. The gauge shows
    // 3600 / 14400 = 250 thousandths.
    envia(ModelMessage::ProgressoRepassado, status(3600), 0, 1);
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabExecuta);
    EXPECT_EQ(w->paginaProgresso.gauge->value(), 250);
    EXPECT_FALSE(w->paginaProgresso.btnCancela->isVisibleTo(w.get()));
}

TEST_F(Kelvra1DRunControl, ACoupledRunsMessagesGiveTheEndStateTheResultRowsAndTheClose)
{
    // The hydrodynamic window relays a result written (posted, block kept
    // by the 1D window), the run's end state and its close.
    QWidget hidro;
    w->HidroHnd = &hidro;
    envia(ModelMessage::ResultadoEspacial1D, status(0), 0, 1);
    EXPECT_EQ(w->numeroResultados(), 1);
    envia(ModelMessage::ResultadoEspacial1D, status(0), 0, 1);
    EXPECT_EQ(w->numeroResultados(), 1) << "a time already listed adds no row";
    envia(ModelMessage::ResultadoEspacial1D, status(3600), 0, 1);
    EXPECT_EQ(w->numeroResultados(), 2);
    // The number sent is the count of results kept: the list goes from two rows to one.
    envia(ModelMessage::TemposGuardados1D, {}, 1);
    EXPECT_EQ(w->numeroResultados(), 1);
    // The end state arrives ahead of the end itself, and the FimExecucao that follows stores it.
    envia(ModelMessage::EstadoFinal, std::make_shared<QString>(QStringLiteral("CA")));
    envia(ModelMessage::FimExecucao, status(600), 0, 1);
    EXPECT_EQ(estadoGravado(), "CA");
    envia(ModelMessage::Fecha);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Kelvra1DRunControl, TheInitialConditionQuestionAnswersThroughItsBlock)
{
    for (const bool sim : {false, true}) {
        respostas = {sim};
        // Starts at -1, which is neither answer, so a question left unanswered would show. The
        // block is shared, and the test reads the reply from its own pointer.
        auto bloco = std::make_shared<int32_t>(-1);
        envia(ModelMessage::PerguntaValorInicial1D, bloco);
        EXPECT_EQ(*bloco, sim ? 1 : 0);
        EXPECT_EQ(campo("MH1TIPOVALORCI").AsInteger(), sim ? 1 : 0);
    }
}

TEST_F(Kelvra1DRunControl, VerificationMarksAModelVerified)
{
    w->btnVerificar->click();
    ASSERT_EQ(registro.criados.size(), 1u);
    EXPECT_TRUE(registro.criados[0].Verifica);
    EXPECT_FALSE(registro.criados[0].iraExecutar);
    EXPECT_EQ(estadoGravado(), "VE");
    EXPECT_EQ(ExecucaoPradunAtual(), nullptr);

    // The state is changed behind the window's dataset, which needs the Requery to see it.
    ExecutaSql(conn(), QStringLiteral("UPDATE KELVRA1D SET MH1ESTADOEXECUCAO = 'NT'"));
    w->tblModelo().Requery();
    registro.criaOk = false;
    w->btnVerificar->click();
    EXPECT_EQ(estadoGravado(), "NT");
}

// Opens the window on a model that already ran, with results at 0, 3600 and 7200 s. The time in
// seconds, padded to eight digits, is part of the file name.
class Kelvra1DContinuation : public Kelvra1DRunControl {
protected:
    QString estadoInicial() const override { return QStringLiteral("OK"); }
    void preenche() override
    {
        Kelvra1DRunControl::preenche();
        for (const QString& t : arquivos)
            campo1D(resultados("rio") + "M1D" + t + "m000.CDS");
    }
    QStringList arquivos{"00000000", "00003600", "00007200"};
};

TEST_F(Kelvra1DContinuation, StoredResultsProposeContinuationFromTheLastTime)
{
    respostas = {true};
    w->btnExecuta->click();
    EXPECT_TRUE(continuaProposta);
    EXPECT_EQ(restartItens, 3);
    ASSERT_EQ(registro.criados.size(), 1u);
    EXPECT_TRUE(registro.criados[0].Continua);
    // The state is OK, so the model is not checked again, unlike the NT model of the first run
    // test.
    EXPECT_FALSE(registro.criados[0].Verifica);
    EXPECT_EQ(registro.criados[0].TIMINIC.value_or(-1), 7200.0);
}

TEST_F(Kelvra1DContinuation, AFieldCutShortIsNoRestartTimeNorAreTheLaterOnes)
{
    campo1D(resultados("rio") + "M1D00003600m000.CDS", 10, 0);
    // The list of results was built when the window opened, so it is built again to notice the
    // shortened file.
    w->MontaListaResultados();
    respostas = {true};
    w->btnExecuta->click();
    // The field at 3600 s is the broken one, and the whole field at 7200 s is dropped with it.
    // Only 0 is left of three times.
    EXPECT_EQ(restartItens, 1);
    ASSERT_EQ(registro.criados.size(), 1u);
    EXPECT_EQ(registro.criados[0].TIMINIC.value_or(-1), 0.0);
}

TEST_F(Kelvra1DContinuation, AContinuationMustEndAfterItsRestartAndNotAtIt)
{
    preencheDialogo = [](TdlgExecuta1D& d) { d.txtTempoFinal->setText(QStringLiteral("3600")); };
    w->btnExecuta->click();
    EXPECT_EQ(mensagens.value(0),
              "O instante final da simulação deve ser superior ao instante de recomeço da simulação.");
    EXPECT_TRUE(registro.criados.empty());

    mensagens.clear();
    // An end equal to the restart time of 7200 s has its own message, apart from the one for an
    // earlier end.
    preencheDialogo = [](TdlgExecuta1D& d) { d.txtTempoFinal->setText(QStringLiteral("7200")); };
    w->btnExecuta->click();
    EXPECT_EQ(mensagens.value(0), "Nada a fazer, tempo inicial e final são iguais.");
    EXPECT_TRUE(registro.criados.empty());

    // A new start instead of a continuation asks before its results go.
    mensagens.clear();
    preencheDialogo = [](TdlgExecuta1D& d) { d.chkContinuaExec->setChecked(false); };
    respostas = {false};
    w->btnExecuta->click();
    EXPECT_EQ(perguntas.value(0), "Os resultados existentes serão perdidos. Deseja continuar?");
    EXPECT_TRUE(registro.criados.empty());
}

} // namespace
