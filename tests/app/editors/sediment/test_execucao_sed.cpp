// Checks and runs of the sediment window on a scripted run thread: the
// messages of a check and of a run, the questions, the error map, the run
// dialog's rules, and the window opened by the hydrodynamic window.
#include "JanelaSedFixture.h"

#include "DataPrograma.h"
#include "DatabaseError.h"
#include "DialogoExecucaoSed.h"
#include "EditoresAcoplados.h"
#include "JanelasAcopladas.h"
#include "ModelMessages.h"
#include "PaginaFronteiraSed.h"
#include "PaginasSed.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "RegistroModSed.h"
#include "SchemaColumns.h"
#include "TAppControl.h"

#include <QDateTimeEdit>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <optional>

namespace {

using namespace sedtest;
using editortest::Caixas;
namespace C = col::MODELOSEDIMENTO;
namespace MM = ModelMessage;

// Builds the block that travels with a message. Its meaning depends on the message: tempo is a
// model time for results and progress, but carries the answer back for a question.
std::shared_ptr<TStatusModelo> status(double tempo = 0, const QString& msg = QString())
{
    auto s = std::make_shared<TStatusModelo>();
    s->tempo = tempo;
    s->msg = msg;
    return s;
}

// The window under test talks to a scripted run thread: the fixture's execucao records what was
// created and started, and the tests send the messages a run would send.
class ExecucaoSed : public JanelaSed {
protected:
    // The window has handled the message when this returns, so a test can check its controls, or
    // read an answer out of the block, on the next line.
    void envia(int numero, std::shared_ptr<void> bloco = {}, std::intptr_t wp = 0, std::intptr_t lp = 0)
    {
        corvane::sendMessage(w.get(), numero, std::move(bloco), wp, lp);
    }
    // The state in the database, as against w->estadoExec, which is the window's own. The two
    // differ on purpose in several tests.
    QString estadoGravado(int id)
    {
        return valor(QStringLiteral("SELECT MSDESTADOEXECUCAO FROM MODELOSEDIMENTO WHERE MSDID=%1").arg(id));
    }
    // "Executa..." with the dialog accepted as filled.
    void executa()
    {
        // Replaces showing the dialog by its accept handler, so the dialog's rules still run on
        // the values it was filled with. A handler that returns false stands for a dialog not
        // accepted.
        w->executaDialogo = [](TDialogoExecucaoSed& d) { return d.aoComecar(); };
        w->btnExecutaClick();
    }
};

// The result list dates its times from the start of the hydrodynamic run,
// as the run stores them and as a stored result adds one; without a start
// date the column stays empty.
TEST_F(ExecucaoSed, TheResultListDatesItsTimesFromTheHydrodynamicRunsStart)
{
    modelo(7, QStringLiteral("RP"));
    for (const bool comData : {true, false}) {
        SCOPED_TRACE(comData ? "a start date" : "none");
        exec(comData ? QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHDATAINICIALMODELO='2026-01-30 06:00:00'")
                     : QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHDATAINICIALMODELO=NULL"));
        abre();
        vaiPara(7);
        // A count of 2 lists the stored times 0 and 3600 s; the result sent next adds 7200 s as
        // the third row.
        envia(MM::TemposGuardados, {}, 2);
        envia(MM::ResultadoEspacialMS, status(7200), 0, 1);
        QTableWidget* lista = w->paginaResultados()->vieResult;
        ASSERT_EQ(lista->rowCount(), 3);
        const QDateTime inicio(QDate(2026, 1, 30), QTime(6, 0));
        for (int l = 0; l < 3; ++l) {
            // Row 2 is 7200 s after 06:00, so it must read 08:00 of the same day.
            const QString esperado = comData ? TextoDataPrograma(inicio.addSecs(3600 * l), true) : QString();
            ASSERT_NE(lista->item(l, 3), nullptr);
            EXPECT_EQ(lista->item(l, 3)->text(), esperado) << l;
            // Guards the comparison above, which would also pass if the expected text itself came
            // out empty in the pass with a date.
            EXPECT_EQ(!lista->item(l, 3)->text().isEmpty(), comData) << l;
        }
        w->close();
        // The window is dropped so that the second pass opens a new one and reads the start date
        // that has just been cleared.
        w.reset();
    }
}

TEST_F(ExecucaoSed, CheckOfANewModelEndsVerifiedWithItsWarningsShown)
{
    modelo(7);
    modelo(8, QStringLiteral("OK"));
    abre();
    Caixas caixas;
    // Runs when the window asks for the thread and sends the messages of the check from inside
    // that call, so the window has to cope with them before it has the result.
    execucao.aoCriar = [this](const TCriaModelo& a) {
        EXPECT_FALSE(a.iraExecutar);
        EXPECT_TRUE(a.Verifica);
        // A check gets no time range; the start and end times are given for a run.
        EXPECT_FALSE(a.TIMINIC.has_value());
        envia(MM::InicioVerificacao);
        EXPECT_TRUE(w->dlgVerificando->isVisible());
        // The last argument is the code of the control concerned. The warning shows its text and
        // moves the window to that control's page, and the check goes on.
        envia(MM::Aviso, status(0, QStringLiteral("aviso")), 0, 5);
        envia(MM::FimVerificacao, {}, 1, 0);
        return true;
    };
    vaiPara(7);
    w->btnVerificarClick();
    EXPECT_EQ(caixas.textos, QStringList({"aviso", "Os dados foram verificados e estão consistentes."}));
    EXPECT_EQ(w->bokModelo->currentWidget(), w->tabParametros) << "the warning's control shown";
    EXPECT_FALSE(w->dlgVerificando->isVisible());
    EXPECT_EQ(estadoGravado(7), QStringLiteral("VE"));
    EXPECT_EQ(execucao.iniciados, 0) << "a check never starts its thread";
    // A model with results keeps its state.
    vaiPara(8);
    // The same script runs again, but OK must not fall back to VE: that would hide the fact that
    // the model has results.
    w->btnVerificarClick();
    EXPECT_EQ(estadoGravado(8), QStringLiteral("OK"));
}

TEST_F(ExecucaoSed, QuestionsAnsweredYesGoOnAndNoStopsTheCheck)
{
    modelo(7);
    abre();
    vaiPara(7);
    Caixas caixas;
    // Kept outside the script so that the answer can still be read after the click has returned.
    std::shared_ptr<TStatusModelo> pergunta;
    execucao.aoCriar = [&](const TCriaModelo&) {
        envia(MM::InicioVerificacao);
        pergunta = status(0, QStringLiteral("Continua?"));
        envia(MM::Pergunta, pergunta, 0, -19);
        // The window writes the answer into the block: 1 for Yes, 0 for No. On No the script
        // returns false and sends no end of check, as a stopped check would.
        if (pergunta->tempo != 1.0)
            return false;
        envia(MM::FimVerificacao, {}, 1, 0);
        return true;
    };
    w->btnVerificarClick();
    EXPECT_EQ(pergunta->tempo, 1.0);
    EXPECT_EQ(caixas.textos, QStringList({"Continua?", "Os dados foram verificados e estão consistentes."}));
    EXPECT_TRUE(w->dlgVerificando->isHidden());

    // The first pass stored VE. NT is put back so that the second pass can show that a stopped
    // check leaves the stored state alone.
    exec(QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDESTADOEXECUCAO='NT' WHERE MSDID=7"));
    w->tblModelo().Requery();
    vaiPara(7);
    caixas.textos.clear();
    caixas.respostas = {mrNo};
    // Starts from another page, so that finding the edit page afterwards proves the window went
    // back to it.
    w->boknavegacao->setCurrentWidget(w->tabExecuta);
    w->btnVerificarClick();
    EXPECT_EQ(pergunta->tempo, 0.0);
    EXPECT_EQ(caixas.textos, QStringList({"Continua?"})) << "no success box";
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabEdita);
    // The cancelled state lives in the window alone; the table still says NT.
    EXPECT_EQ(w->estadoExec, QStringLiteral("CA"));
    EXPECT_EQ(estadoGravado(7), QStringLiteral("NT"));
    EXPECT_EQ(par().bokParametros->currentWidget()->objectName(), QStringLiteral("tabCoeficientes"))
        << "the question's code 19 shows the coefficients page";
}

TEST_F(ExecucaoSed, ErrorCodesShowTheirControls)
{
    // van Rijn (2007) is switched on because code 21 points at a control on the page of that
    // formula.
    modelo(7, QStringLiteral("NT"), QStringLiteral(", MSDVANRIJN2007"), QStringLiteral(", 'T'"));
    abre();
    vaiPara(7);
    Caixas caixas;
    const TTabelaErros tabela = w->TabelaErros();
    for (int codigo = 1; codigo <= 21; ++codigo) {
        QWidget* c = tabela.controle(*w, codigo);
        ASSERT_NE(c, nullptr) << codigo;
        // Moves to the last page first, so that a control's page is in front because the error
        // brought it there.
        w->bokModelo->setCurrentIndex(w->bokModelo->count() - 1);
        w->MostraErroExecucao(QStringLiteral("erro %1").arg(codigo), codigo);
        // Climbs from the control to the window and checks each tab level on the way, since a
        // control can sit on nested pages. Qt keeps a tab page in an inner stack, so the
        // QTabWidget is the page's grandparent.
        for (QWidget* p = c; p && p != w.get(); p = p->parentWidget()) {
            auto* abas = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
            if (abas && abas->indexOf(p) >= 0) {
                EXPECT_EQ(abas->currentWidget(), p) << codigo << " " << p->objectName().toStdString();
            }
        }
    }
    EXPECT_EQ(caixas.textos.size(), 21);
    // Code 21: "Parâmetros" > "&Coeficientes" > "van Rijn (2007)", "Escala K".
    w->MostraErroExecucao(QString(), 21);
    EXPECT_EQ(w->bokModelo->currentWidget(), w->tabParametros);
    EXPECT_EQ(par().bokParametros->currentWidget()->objectName(), QStringLiteral("tabCoeficientes"));
    EXPECT_EQ(par().bokCalibracao->currentWidget()->objectName(), QStringLiteral("tabParamVanRijn2007"));
    EXPECT_EQ(tabela.controle(*w, 21)->objectName(), QStringLiteral("txtCoeficienteK"));
    // Code 22, the same scale below its range, the same control.
    EXPECT_EQ(tabela.controle(*w, 22), tabela.controle(*w, 21));
    // Any other code only shows its text.
    w->bokModelo->setCurrentWidget(w->tabObservacao);
    // Code 33 has no control here, so the observation page set just before must stay in front.
    w->MostraErroExecucao(QStringLiteral("outro"), 33);
    EXPECT_EQ(w->bokModelo->currentWidget(), w->tabObservacao);
    EXPECT_EQ(caixas.textos.last(), QStringLiteral("outro"));
}

TEST_F(ExecucaoSed, RunMessagesDriveTheProgressAndEndPages)
{
    modelo(7, QStringLiteral("VE"));
    // A run from 3600 to 10800 s spans 7200 s, the length against which the gauge values below are
    // worked out.
    exec(QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDTEMPOINICIAL=3600, MSDTEMPOFINAL=10800 WHERE MSDID=7"));
    abre();
    vaiPara(7);
    Caixas caixas;
    executa();
    ASSERT_EQ(execucao.criados.size(), 1u);
    EXPECT_TRUE(execucao.criados[0].iraExecutar);
    EXPECT_FALSE(execucao.criados[0].Verifica) << "a verified model is not checked again";
    EXPECT_EQ(execucao.criados[0].TIMINIC.value_or(-1), 3600.0);
    // value_or(-1) turns a missing time into a failed comparison instead of an exception.
    EXPECT_EQ(execucao.criados[0].TIMLIMC.value_or(-1), 10800.0);
    EXPECT_EQ(execucao.iniciados, 1);
    EXPECT_EQ(estadoGravado(7), QStringLiteral("EX"));

    envia(MM::InicioExecucao);
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabExecuta);
    EXPECT_TRUE(w->Executando());
    EXPECT_FALSE(w->Editavel()) << "every page read-only while it runs";
    EXPECT_EQ(w->txtEstadoExecucao->text(), QStringLiteral("Executando"));
    EXPECT_EQ(w->gauexecuta->value(), 0) << "the start measured from the model's start";
    EXPECT_EQ(w->lblganho->text(), QStringLiteral("Ganho: 0.0 x o tempo real"));
    EXPECT_TRUE(w->btnCancelaExecucao->isVisibleTo(w.get()));

    // A continued run starts its gauge at the restart time.
    w->tempoComecoExec = 7200;
    // The gauge runs to 1000: (7200 - 3600) / 7200 is one half, hence 500. Measured from time 0 it
    // would show 666.
    envia(MM::InicioExecucao);
    EXPECT_EQ(w->gauexecuta->value(), 500);

    auto s = status(7200);
    // The gain is model time per second of computing: a 600 s step done in 0.5 s gives 1200 times
    // real time.
    s->passoTempo = 600;
    s->desempenho = 0.5;
    s->tempoExecucao = 10000;
    s->tempoRestante = 20;
    envia(MM::Progresso, s, 0, 1);
    EXPECT_EQ(w->gauexecuta->value(), 500);
    EXPECT_EQ(w->lblganho->text(), QStringLiteral("1200.00 x o tempo real"));
    EXPECT_EQ(w->lblDesempenho->text(), QStringLiteral("Desempenho: 0.500 segundos/passo tempo"));
    EXPECT_TRUE(w->lblTempoDecorrido->text().startsWith(QStringLiteral("Tempo decorrido: ")));

    // A stored result adds a time only past the last one listed.
    for (double t : {3600.0, 3600.0, 7200.0, 5000.0})
        envia(MM::ResultadoEspacialMS, status(t), 0, 1);
    // The second 3600 repeats the last time and 5000 lies before 7200, so both are dropped and the
    // list keeps rising.
    EXPECT_EQ(w->temposResultado, std::vector<double>({3600.0, 7200.0}));
    EXPECT_EQ(w->paginaResultados()->vieResult->rowCount(), 2);

    envia(MM::FimExecucao, s, 0, 0);
    EXPECT_FALSE(w->Executando());
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabFimexecucao);
    EXPECT_EQ(w->fim.lblFim->text(), QStringLiteral("Fim da Execução do Modelo de Sedimentos Não Coesivos."));
    EXPECT_EQ(w->fim.lblGanho->text(), QStringLiteral("Ganho: 1200.00 x o tempo real"));
    EXPECT_EQ(estadoGravado(7), QStringLiteral("OK"));

    // An end message once the run is over stores nothing.
    w->estadoExec = QStringLiteral("CA");
    // The caption follows the window's state, now CA, while the stored OK stays, since the run had
    // already ended.
    envia(MM::FimExecucao, s, 0, 0);
    EXPECT_EQ(w->fim.lblFim->text(), QStringLiteral("Interrupção da Execução do Modelo de Sedimentos Não Coesivos."));
    EXPECT_EQ(estadoGravado(7), QStringLiteral("OK"));
    w->btnSaiExecutaClick();
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabEdita);
}

TEST_F(ExecucaoSed, PartialResultsAcceptedMoveTheEndTime)
{
    modelo(7, QStringLiteral("VE"));
    abre();
    vaiPara(7);
    Caixas caixas;
    executa();
    execucao.executando = true;
    // No answer is queued, so the question counts as Yes: the state becomes AC and the end time
    // moves back to 1800 s, where the results stop. Both are written for good with the end
    // message.
    envia(MM::ResultadosParciais, status(1800), 0, 0);
    EXPECT_EQ(w->estadoExec, QStringLiteral("AC"));
    EXPECT_EQ(campo(C::MSDTEMPOFINAL).AsFloat(), 1800.0);
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabFimexecucao);
    envia(MM::FimExecucao, status(1800), 0, 0);
    EXPECT_EQ(estadoGravado(7), QStringLiteral("AC"));
    EXPECT_EQ(valor(QStringLiteral("SELECT MSDTEMPOFINAL FROM MODELOSEDIMENTO WHERE MSDID=7")).toDouble(), 1800.0);
    EXPECT_EQ(w->txtEstadoExecucao->text(), QString());

    w->btnSaiExecutaClick();
    // The accepted run left AC behind; VE is put back so that the next run starts without a new
    // check.
    exec(QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDESTADOEXECUCAO='VE' WHERE MSDID=7"));
    w->tblModelo().Requery();
    vaiPara(7);
    executa();
    caixas.respostas = {mrNo};
    // Answered No: the results stay marked as partial and the end time keeps the 1800 s of the
    // first run, not the 900 s sent here.
    envia(MM::ResultadosParciais, status(900), 0, 0);
    EXPECT_EQ(w->estadoExec, QStringLiteral("RP"));
    envia(MM::FimExecucao, status(900), 0, 0);
    EXPECT_EQ(estadoGravado(7), QStringLiteral("RP"));
    EXPECT_EQ(valor(QStringLiteral("SELECT MSDTEMPOFINAL FROM MODELOSEDIMENTO WHERE MSDID=7")).toDouble(), 1800.0);
}

TEST_F(ExecucaoSed, CoupledRunRelaysAndBoundaryNodes)
{
    modelo(7);
    classes(7, 1);
    abre();
    vaiPara(7);
    // Adds the rows the model needs for its mesh. The window has read the model already, hence the
    // Requery and the move back to it.
    CriaLinhasMalha(conn(), 7, 1, {false, true, true});
    w->tblModelo().Requery();
    vaiPara(7);
    // The hydrodynamic window's progress: the cancel button goes.
    auto s = status(3600);
    s->desempenho = 1;
    s->passoTempo = 60;
    envia(MM::ProgressoRepassado, s, 0, 0);
    EXPECT_FALSE(w->btnCancelaExecucao->isVisibleTo(w.get()));
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabExecuta);
    // The model runs from 0 to 7200 s, so 3600 s is half of the gauge.
    EXPECT_EQ(w->gauexecuta->value(), 500);
    // The state comes as text in the block. The window keeps it until the end of the run is
    // relayed.
    envia(MM::EstadoFinal, std::make_shared<QString>(QStringLiteral("RP")));
    EXPECT_EQ(w->estadoExec, QStringLiteral("RP"));
    envia(MM::TemposGuardados, {}, 2);
    EXPECT_EQ(w->temposResultado, std::vector<double>({0.0, 3600.0}));
    // The model's boundary nodes: the land-boundary list (one class) shows only them.
    auto* fronteira = w->paginaDe<TPaginaFronteiraSed>();
    // The 5 x 3 grid has 15 nodes, 3 of them inside, which leaves 12 on the boundary. The list
    // sent next cuts these down to nodes 1 and 5.
    ASSERT_EQ(fronteira->sqlCondFronteira.RecordCount(), 12);
    envia(MM::ListaNos, std::make_shared<std::vector<int>>(std::vector<int>{1, 5}), 0, 1);
    EXPECT_EQ(fronteira->sqlCondFronteira.RecordCount(), 2);
    EXPECT_EQ(w->bokModelo->currentWidget()->objectName(), QStringLiteral("tabFronteira"));
}

TEST_F(ExecucaoSed, RunDialogRules)
{
    modelo(7, QStringLiteral("OK"));
    modelo(8, QStringLiteral("NT"));
    modelo(9, QStringLiteral("RP"));
    for (const char* p : {"sed7", "sed9"})
        for (double t : {0.0, 3600.0, 7200.0})
            resultado(QString::fromLatin1(p), t);
    abre();
    Caixas caixas;
    // The window keeps one dialog and refills it at each click, so this reference stays good for
    // all the models below.
    TDialogoExecucaoSed& d = *w->dialogoExecucao();
    bool aceito = false;
    // The click then just fills the dialog and starts nothing; the test calls aoComecar itself
    // where it wants the rules checked.
    w->executaDialogo = [&](TDialogoExecucaoSed&) { return false; };
    // Stored results: continue from the last listed time.
    vaiPara(7);
    w->btnExecutaClick();
    EXPECT_TRUE(d.chkContinuaExec->isChecked());
    EXPECT_EQ(d.cmbTempoRecomeco->count(), 3);
    EXPECT_EQ(d.cmbTempoRecomeco->currentIndex(), 2);
    EXPECT_EQ(d.cmbTempoRecomeco->currentText(), QStringLiteral("7200.0000"));
    // Restart time equal to the end time of a complete run: nothing to do.
    aceito = d.aoComecar();
    // The restart time 7200 is also the end time, and the stored state is OK, so there is nothing
    // left to compute.
    EXPECT_FALSE(aceito);
    EXPECT_EQ(caixas.textos.last(), QStringLiteral("Nada a fazer, tempo inicial e final são iguais."));
    // A different step asks first.
    d.cmbTempoRecomeco->setCurrentIndex(1);
    // Restarts at 3600 s with a step other than the model's own, which makes the new results hard
    // to compare with the stored ones; hence the question.
    d.txtPassoTempoRecomeco->setText(QStringLiteral("300"));
    caixas.respostas = {mrNo};
    EXPECT_FALSE(d.aoComecar());
    EXPECT_TRUE(caixas.textos.last().startsWith(QStringLiteral("Comparar resultados")));
    // 1800 s lies before the restart at 3600 s, so the end time is refused.
    d.txtTempoFinal->setText(QStringLiteral("1800"));
    EXPECT_FALSE(d.aoComecar());
    EXPECT_EQ(caixas.textos.last(),
              QStringLiteral("O instante final da simulação deve ser superior ao instante de recomeço da simulação."));

    // Not run: only the initial time, not continued and read-only.
    vaiPara(8);
    w->btnExecutaClick();
    EXPECT_FALSE(d.chkContinuaExec->isChecked());
    EXPECT_FALSE(d.chkContinuaExec->isEnabled());
    EXPECT_EQ(d.cmbTempoRecomeco->count(), 1);
    EXPECT_EQ(d.cmbTempoRecomeco->currentText(), QStringLiteral("0.0000"));

    // Equal times on a partial run: offered to mark it complete, not run.
    vaiPara(9);
    w->btnExecutaClick();
    // The end time is already reached but the state is RP. Yes stores OK without creating a run,
    // as the count of created threads shows.
    caixas.respostas = {mrYes};
    EXPECT_FALSE(d.aoComecar());
    EXPECT_EQ(estadoGravado(9), QStringLiteral("OK"));
    EXPECT_EQ(execucao.criados.size(), 0u);

    // One spatial result per step asks before starting; No leaves it unstarted.
    exec(QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDINTTEMPORESULTESP=600 WHERE MSDID=8"));
    w->tblModelo().Requery();
    vaiPara(8);
    caixas.respostas = {mrNo};
    // From here on the dialog is accepted, so that the click goes on to the question about the
    // results.
    w->executaDialogo = [](TDialogoExecucaoSed& dd) { return dd.aoComecar(); };
    w->btnExecutaClick();
    EXPECT_EQ(caixas.textos.last(),
              QStringLiteral("Serão gerados resultados espaciais a cada passo de tempo. Continua?"));
    // The thread is created before the question is asked, so one is on record, but No comes before
    // its start and the stored state stays NT.
    EXPECT_EQ(execucao.criados.size(), 1u);
    EXPECT_EQ(execucao.iniciados, 0);
    EXPECT_EQ(estadoGravado(8), QStringLiteral("NT"));

    // An interval the checks refuse (0) is not promised.
    exec(QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDINTTEMPORESULTESP=0 WHERE MSDID=8"));
    // With an interval of 0 the question would promise results that cannot be produced, so it must
    // not appear. The No is queued in case another box comes up.
    w->tblModelo().Requery();
    vaiPara(8);
    caixas.textos.clear();
    caixas.respostas = {mrNo};
    w->btnExecutaClick();
    EXPECT_FALSE(
        caixas.textos.contains(QStringLiteral("Serão gerados resultados espaciais a cada passo de tempo. Continua?")));
}

TEST_F(ExecucaoSed, RunDialogEndTimeInTheListsUnit)
{
    modelo(8);
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHDATAINICIALMODELO='2024-03-01 00:00:00' WHERE MDHID=1"));
    abre();
    vaiPara(8);
    TDialogoExecucaoSed& d = *w->dialogoExecucao();
    w->executaDialogo = [](TDialogoExecucaoSed&) { return false; };
    // Unit 1 shows hours: the end at 7200 s reads 2, and the window has to turn it back into
    // seconds.
    w->unidadeTempo = 1;
    w->btnExecutaClick();
    EXPECT_EQ(d.txtTempoFinal->text(), QStringLiteral("2"));
    EXPECT_EQ(w->TempoFinalDialogo(), 7200.0);
    // Unit 3 shows dates, so the date edit takes the place of the number. It needs the start date
    // of the hydrodynamic run, set above, to count from.
    w->unidadeTempo = 3;
    w->btnExecutaClick();
    EXPECT_TRUE(d.txtDataFinal->isVisibleTo(&d));
    EXPECT_FALSE(d.txtTempoFinal->isVisibleTo(&d));
    // The end's one row keeps its caption for either edit.
    auto* linhas = d.findChild<QFormLayout*>();
    ASSERT_TRUE(linhas);
    QWidget* rotulo = linhas->labelForField(d.txtDataFinal->parentWidget());
    ASSERT_TRUE(rotulo) << "the date edit sits in the end's row";
    EXPECT_EQ(static_cast<QLabel*>(rotulo)->text(), QStringLiteral("Tempo final"));
    EXPECT_EQ(d.txtTempoFinal->parentWidget(), d.txtDataFinal->parentWidget());
    EXPECT_EQ(d.txtDataFinal->dateTime(), QDateTime(QDate(2024, 3, 1), QTime(2, 0)));
    d.txtDataFinal->setDateTime(QDateTime(QDate(2024, 3, 2), QTime(0, 30)));
    // Half past midnight of the next day is one day and 1800 s after the start, back in the
    // seconds the run works with.
    EXPECT_EQ(w->TempoFinalDialogo(), 86400.0 + 1800.0);
}

TEST_F(ExecucaoSed, RunRefusedWithoutAFormulaOrWhenCoupled)
{
    // Written by hand without a formula, unlike the rows of modelo(), so that the first refusal is
    // reached.
    exec(
        QStringLiteral("INSERT INTO MODELOSEDIMENTO (MSDID, ESTID, MALID, MSDTITULO, MSDESTADOEXECUCAO, MSDDIRETORIO) "
                       "VALUES (6, 1, 1, 'sem', 'NT', 'sem')"));
    modelo(7);
    // Coupling takes both the id of the sediment model and the switch on the hydrodynamic row.
    exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MSDID=7, MDHCOMTOLVIK='1' WHERE MDHID=1"));
    abre();
    struct Caso {
        int id;
        const char* texto;
    };
    for (const Caso& c :
         {Caso{6, "Selecione um método de cálculo."},
          Caso{7,
               "Este modelo está acoplado a um Modelo  Hidrodinâmico, e só pode ser rodado a partir de tal modelo. "
               "Feche este Modelo e clique [Executar] no Modelo Hidrodinâmico pertinente."}}) {
        vaiPara(c.id);
        try {
            w->btnExecutaClick();
            ADD_FAILURE() << c.id;
        } catch (const corvane::ComponentError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.texto));
        }
    }
    // Both refusals have to come before a thread is created.
    EXPECT_TRUE(execucao.criados.empty());
}

// The hydrodynamic row points at model 7, already verified, as it would when its window opens the
// sediment one.
class AbertaPeloHidro : public JanelaSed {
protected:
    void linhas() override
    {
        modelo(7, QStringLiteral("VE"));
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MSDID=7 WHERE MDHID=1"));
    }
};

TEST_F(AbertaPeloHidro, SedimentButtonOpensTheCoupledModelAndGetsBackItsIdAndState)
{
    // Made here when no earlier test left one. As a local it lives until the end of the test,
    // longer than the calls that use the global pointer.
    std::optional<TAppControl> control;
    if (!AppControl)
        control.emplace();
    // The registration may be there from the other test of this group, so it is made when missing.
    if (!AppControl->IsFormClassRegistered(QStringLiteral("TfrmModeloSedimentos")))
        AppControl->RegisterFormClass(QStringLiteral("TfrmModeloSedimentos"),
                                      [] { return new TfrmModeloSedimentos(); });
    auto* editor = EditorAcoplado<TEditorSedimentoAcoplado>(EditoresAcoplados::Sedimento);
    ASSERT_NE(editor, nullptr);
    auto* janela = dynamic_cast<TfrmModeloSedimentos*>(editor);
    JanelaHidroFalsa hidro;
    QString estado;
    // Queued first because EditaMH with false does not return until the window closes. The timer
    // fires while it waits, checks the model shown and closes the window.
    QTimer::singleShot(0, janela, [janela] {
        EXPECT_EQ(janela->tblModelo().FieldByName(QStringLiteral("MSDID")).AsInteger(), 7);
        janela->close();
    });
    EXPECT_EQ(editor->EditaMH(false, 7, 1, 1, &hidro, 10, 20, 0, estado), 7);
    EXPECT_EQ(estado, QStringLiteral("VE"));
    ASSERT_FALSE(hidro.recebidas.empty());
    EXPECT_EQ(hidro.recebidas[0].numero, MM::Recua);
    // The caller is told which window it has opened, so that it can step back behind it.
    EXPECT_EQ(hidro.recebidas[0].wParam, reinterpret_cast<std::intptr_t>(janela));

    // No model yet: a new one on the caller's mesh and hydrodynamic model.
    QTimer::singleShot(0, janela, [janela] {
        auto& t = janela->tblModelo();
        EXPECT_EQ(t.State(), dsInsert);
        EXPECT_EQ(t.FieldByName(QStringLiteral("MALID")).AsInteger(), 1);
        EXPECT_EQ(t.FieldByName(QStringLiteral("MDHID")).AsInteger(), 1);
        // The title is the one field filled by hand; closing the window then stores the new
        // record, whose id and state go back to the caller.
        t.FieldByName(QStringLiteral("MSDTITULO")).setValue(QStringLiteral("novo"));
        janela->close();
    });
    // Id 0 means that no sediment model exists yet. The ids in use end at 7, so the new one has to
    // be above it.
    const int novo = editor->EditaMH(false, 0, 1, 1, &hidro, 10, 20, 0, estado);
    EXPECT_GT(novo, 7);
    EXPECT_EQ(estado, QStringLiteral("NT"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM MODELOSEDIMENTO WHERE MSDID=%1 AND MDHID=1").arg(novo)), 1);
    AppControl->KillForms();
}

// The end of a coupled run as the hydrodynamic window relays it to the shown
// sediment window: the state it hands over is stored and the window closes.
TEST_F(AbertaPeloHidro, CoupledRunEndRelayedStoresTheStateAndClosesTheWindow)
{
    std::optional<TAppControl> control;
    if (!AppControl)
        control.emplace();
    if (!AppControl->IsFormClassRegistered(QStringLiteral("TfrmModeloSedimentos")))
        AppControl->RegisterFormClass(QStringLiteral("TfrmModeloSedimentos"),
                                      [] { return new TfrmModeloSedimentos(); });
    auto* editor = EditorAcoplado<TEditorSedimentoAcoplado>(EditoresAcoplados::Sedimento);
    auto* janela = dynamic_cast<TfrmModeloSedimentos*>(editor);
    JanelaHidroFalsa hidro;
    QString estado;
    // In run mode the call returns at once, the window shown on its progress page.
    EXPECT_EQ(editor->EditaMH(true, 7, 1, 1, &hidro, 10, 20, 0, estado), 7);
    // Lets the window handle what it posted to itself on opening; without it the results would not
    // be enabled yet.
    QApplication::processEvents();
    ASSERT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->boknavegacao->currentWidget(), janela->tabExecuta);
    EXPECT_TRUE(janela->resultadosHabilitados) << "its own posted 1031";
    ASSERT_EQ(JanelasAcopladas::instancia().mostrada(JanelaAcoplada::SedimentoNaoCoesivo), janela);
    // The time step changed in the window: the hydrodynamic window re-reads its list.
    janela->tblModelo().Edit();
    // The change reaches the hydrodynamic window through the event loop, hence the processEvents
    // before its messages are read.
    janela->tblModelo().FieldByName(QStringLiteral("MSDPASSOTEMPO")).setValue(300);
    QApplication::processEvents();
    const std::vector<int> recebidas = hidro.numeros();
    EXPECT_NE(std::find(recebidas.begin(), recebidas.end(), MM::ListaSedimentoMudou), recebidas.end());
    // The edit is closed before the end is relayed, so that the state is written to a record that
    // is not being changed.
    janela->tblModelo().Post();
    auto s = status(7200);
    // Hands the state to the shown window, which stores it and closes. The events have to be
    // served once more before the result can be seen.
    JanelasAcopladas::instancia().relayFim(QStringLiteral("OK"), s, false, [](JanelaAcoplada) {});
    QApplication::processEvents();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(valor(QStringLiteral("SELECT MSDESTADOEXECUCAO FROM MODELOSEDIMENTO WHERE MSDID=7")),
              QStringLiteral("OK"));
    // The main menu's opening forgets the hydrodynamic window.
    QTimer::singleShot(0, janela, [janela] { janela->close(); });
    TfrmModeloSedimentos::Edita();
    // A handle left over from the coupled run would make a window opened from the menu go on
    // reporting to its old caller.
    EXPECT_TRUE(janela->HidroHnd.isNull());
    AppControl->KillForms();
}

} // namespace
