// Run control of the particle window and the messages of a run: the state a
// program left behind, the run dialog, the start of the worker, the progress
// and end pages, questions, errors and partial results, the window's keys.
#include "DriftanFixture.h"

#include "DelphiFormat.h"

#include "DatabaseError.h"
#include "DialogosDriftan.h"
#include "EditNum.h"
#include "MensagensML.h"
#include "ModelMessages.h"
#include "ResultDataSource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <algorithm>

namespace drifttest {
namespace {

namespace M = ModelMessage;

// Fixture for a model 101 that is already verified, state VE. The tests act on the window through
// `janela`, script the building and running of the model through `roteiro`, and give the answers
// to message boxes in `caixas.respostas` before the call that opens them, reading the shown texts
// from `caixas.textos`.
class ExecucaoDriftan : public DriftanTest {
protected:
    void modelos() override { modelo(101, QStringLiteral("VE")); }
    // Writes straight to the table, past the window. Tests call it before abre(), so that the
    // window finds the state as an earlier session left it.
    void estado(const QString& e)
    {
        exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLESTADOEXECUCAO='%1' WHERE MTLID=101").arg(e));
    }

    // The run dialog as the user would leave it: `prepara` changes it, then
    // OK is pressed until the dialog accepts or gives up (`erros` collects
    // the refusals).
    void dialogo(std::function<void(TDialogoExecucaoML&)> prepara)
    {
        // `prepara` is captured by value because the callback runs later, at the click, when the
        // argument of dialogo() is gone. What the dialog offers is copied into `visto` before
        // `prepara` changes anything, so the tests see the dialog's own defaults.
        janela->executaDialogo = [this, prepara](TDialogoExecucaoML& d) {
            visto.continua = d.chkContinuaExec->isChecked();
            visto.continuaEditavel = d.chkContinuaExec->isEnabled() && d.grpContinuaExec->isEnabled();
            // The list is emptied first, since one test may open the dialog more than once.
            visto.tempos.clear();
            for (int i = 0; i < d.cmbTempoRecomeco->count(); ++i)
                visto.tempos << d.cmbTempoRecomeco->itemText(i);
            visto.selecionado = d.cmbTempoRecomeco->currentIndex();
            // An empty function is allowed: dialogo({}) accepts the dialog with its defaults.
            if (prepara)
                prepara(d);
            // aoAceitar refuses by an exception. Its text is kept in `erros` and the dialog ends
            // with false, so the click returns without a run. OK is pressed once per opening.
            try {
                return d.aoAceitar();
            } catch (const std::exception& e) {
                erros << QString::fromUtf8(e.what());
                return false;
            }
        };
    }
    // The dialog as it was when it opened. `selecionado` stays -1 until a dialog has been shown,
    // the same value a combo box gives when nothing is selected.
    struct Visto {
        bool continua = false, continuaEditavel = false;
        QStringList tempos;
        int selecionado = -1;
    } visto;
    QStringList erros;
};

TEST_F(ExecucaoDriftan, AModelLeftRunningShowsAsInterrupted)
{
    estado(QStringLiteral("EX"));
    // Opening the window is what changes the state: EX with no run in this window can only be left
    // over, so it is stored as TA and shown as interrupted.
    TfrmDriftan& w = abre();
    EXPECT_EQ(valor(QStringLiteral("SELECT MTLESTADOEXECUCAO FROM MODELOLAGRANGEANO WHERE MTLID=101")).toString(),
              QStringLiteral("TA"));
    EXPECT_EQ(w.txtEstadoExecucao->text(), QStringLiteral("Execução interrompida"));
}

TEST_F(ExecucaoDriftan, ANewRunOfAModelWithCloudsOnDiskStartsFromTheStart)
{
    estado(QStringLiteral("NT"));
    // There are clouds at 0, 600 and 1200 s, but the state NT decides: continuing is not offered,
    // and 0 is the one start time in the list.
    resultados(QStringLiteral("ML101"), QStringLiteral("NUV"), {0, 600, 1200});
    TfrmDriftan& w = abre();
    dialogo({});
    w.btnExecutaClick();
    EXPECT_FALSE(visto.continua);
    EXPECT_FALSE(visto.continuaEditavel);
    EXPECT_EQ(visto.tempos, QStringList{QStringLiteral("0.0000")});
    ASSERT_EQ(roteiro->criados.size(), 1u);
    const TCriaModelo& a = roteiro->criados[0];
    EXPECT_TRUE(a.iraExecutar);
    EXPECT_FALSE(a.Continua);
    EXPECT_TRUE(a.Verifica) << "a model never verified is verified as it is built";
    // The times are optional values. The -1 makes a time that was not set fail the check instead
    // of passing as zero.
    EXPECT_EQ(a.TIMINIC.value_or(-1), 0.0);
    EXPECT_EQ(a.TIMLIMC.value_or(-1), 3600.0);
}

// A finished model with ten clouds 600 s apart, the last at 5400 s, which is also the stored end
// time. Concentrations exist at four of these times only, so the two lists differ in length.
class ExecucaoDriftanDezNuvens : public ExecucaoDriftan {
protected:
    void modelos() override
    {
        modelo(101, QStringLiteral("OK"));
        exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLINSTANTEFINALVELOCIDADE=5400 WHERE MTLID=101"));
        resultados(QStringLiteral("ML101"), QStringLiteral("NUV"),
                   {0, 600, 1200, 1800, 2400, 3000, 3600, 4200, 4800, 5400});
        resultados(QStringLiteral("ML101"), QStringLiteral("CON"), {600, 1800, 3000, 4200});
    }
};

// A cloud file that cannot be read (a write a crash tore) ends both lists at
// its time, named in one message however often the lists are made again.
TEST_F(ExecucaoDriftanDezNuvens, AnUnreadableCloudEndsTheListsInOneMessage)
{
    {
        // Cutting the 1800 s file to one byte leaves it present under its name but unreadable. The
        // later clouds are intact, yet they must not be listed.
        QFile f(pasta(QStringLiteral("ML101")) + QLatin1Char('/') + NomeArquivoResultado(QStringLiteral("NUV"), 1800));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("x");
    }
    estado(QStringLiteral("OK"));
    TfrmDriftan& w = abre();
    EXPECT_EQ(w.fonteNuvem->RecordCount(), 3) << "0, 600 and 1200 s";
    // The concentration list has its own file at 1800 s, which is intact. It still ends before
    // that time, which leaves just 600 s.
    EXPECT_EQ(w.fonteConcentracao->RecordCount(), 1) << "600 s";
    // Counts only the messages that name this file, so other boxes shown while the window opens do
    // not matter.
    const auto nomeando = [this] {
        return static_cast<int>(std::count_if(caixas.textos.begin(), caixas.textos.end(), [](const QString& m) {
            return m.contains(QStringLiteral("NUV00001800m000.CDS não pode ser lido"));
        }));
    };
    EXPECT_EQ(nomeando(), 1) << caixas.textos.join(" | ").toStdString();
    // Two more inventories meet the same bad file again, and the count has to stay at 1.
    w.InventariaResultados();
    w.InventariaResultados();
    EXPECT_EQ(nomeando(), 1);
}

TEST_F(ExecucaoDriftanDezNuvens, AFinishedModelContinuesFromItsLastCloud)
{
    estado(QStringLiteral("OK"));
    TfrmDriftan& w = abre();
    ASSERT_EQ(w.fonteNuvem->RecordCount(), 10);
    // In seconds the end shows as "#0.0000", without a thousands separator.
    QString fimMostrado;
    // This dialog is read and then cancelled, so it creates no model; the check for one created
    // model further down depends on that. The callback refers to a local variable and is replaced
    // by dialogo() before the next click.
    janela->executaDialogo = [&](TDialogoExecucaoML& d) {
        fimMostrado = d.txtTempoFinal->text();
        return false;
    };
    w.btnExecutaClick();
    EXPECT_EQ(fimMostrado, FormatFloat(QStringLiteral("#0.0000"), 5400.0));
    caixas.textos.clear();
    // The grid lists hours: the dialog lists hours.
    w.findChild<QRadioButton*>(QStringLiteral("rgrHorasNuvem"))->setChecked(true);
    // The dialog now works in hours, so 2.0 means 7200 s.
    dialogo([](TDialogoExecucaoML& d) { d.txtTempoFinal->setValue(2.0); });
    caixas.respostas = {mrNo};
    w.btnExecutaClick();
    EXPECT_TRUE(visto.continua);
    EXPECT_TRUE(visto.continuaEditavel);
    ASSERT_EQ(visto.tempos.size(), 10);
    EXPECT_EQ(visto.tempos.first(), QStringLiteral("0.000"));
    // 5400 s / 3600 = 1.5 h. The tenth entry, index 9, is preselected.
    EXPECT_EQ(visto.tempos.last(), QStringLiteral("1.500"));
    EXPECT_EQ(visto.selecionado, 9);
    // The restart is the last cloud, taken as seconds from the grid, never from its text.
    ASSERT_EQ(roteiro->criados.size(), 1u);
    EXPECT_TRUE(roteiro->criados[0].Continua);
    EXPECT_EQ(roteiro->criados[0].TIMINIC.value_or(-1), 5400.0);
    // The times reach the model in seconds whatever unit the dialog shows: 2.0 h * 3600 = 7200.
    // The new end is also stored with the model, as the query below checks.
    EXPECT_EQ(roteiro->criados[0].TIMLIMC.value_or(-1), 7200.0);
    EXPECT_EQ(
        valor(QStringLiteral("SELECT MTLINSTANTEFINALVELOCIDADE FROM MODELOLAGRANGEANO WHERE MTLID=101")).toDouble(),
        7200.0);
}

TEST_F(ExecucaoDriftanDezNuvens, EqualRestartAndEndTimes)
{
    // The same equal times are handled in two ways. For a finished model, OK, the dialog refuses.
    // For a partial run, RP, the dialog accepts, a box reports the equal times and the state
    // becomes OK without any run.
    for (const QString& st : {QStringLiteral("OK"), QStringLiteral("RP")}) {
        exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLESTADOEXECUCAO='%1' WHERE MTLID=101").arg(st));
        TfrmDriftan& w = abre();
        dialogo({});
        // The window lives for one round while these lists live for the whole test, so they are
        // emptied before the click.
        erros.clear();
        caixas.textos.clear();
        w.btnExecutaClick();
        EXPECT_TRUE(roteiro->criados.empty()) << st.toStdString() << ": nothing runs";
        if (st == QLatin1String("OK")) {
            EXPECT_EQ(erros, QStringList{QStringLiteral("Nada a fazer, tempo inicial e final são iguais.")});
        } else {
            EXPECT_TRUE(erros.isEmpty());
            ASSERT_EQ(caixas.textos.size(), 1);
            EXPECT_TRUE(caixas.textos[0].startsWith(QStringLiteral("Os tempos inicial e final são iguais.")));
            EXPECT_EQ(
                valor(QStringLiteral("SELECT MTLESTADOEXECUCAO FROM MODELOLAGRANGEANO WHERE MTLID=101")).toString(),
                QStringLiteral("OK"));
        }
        // The window has to go before the next state is written and opened, so that each round
        // starts from what the table holds.
        janela->close();
        janela.reset();
    }
}

TEST_F(ExecucaoDriftanDezNuvens, AChangedStepAsksAndNoKeepsTheDialog)
{
    estado(QStringLiteral("OK"));
    TfrmDriftan& w = abre();
    // The end moves to 7200 as well, because with the stored 5400 the dialog would refuse for
    // equal times before the changed step could matter.
    dialogo([](TDialogoExecucaoML& d) {
        d.txtTempoFinal->setValue(7200);
        d.txtPassoTempoRecomeco->setValue(30);
    });
    // The answer No to the comparison question means the dialog is not accepted, so no model is
    // built.
    caixas.respostas = {mrNo};
    w.btnExecutaClick();
    ASSERT_EQ(caixas.textos.size(), 1);
    EXPECT_TRUE(caixas.textos[0].startsWith(QStringLiteral("Comparar resultados de modelos similares")));
    EXPECT_TRUE(roteiro->criados.empty());
}

TEST_F(ExecucaoDriftan, TheRunStartsOnlyForACorrectModelAndStoresEXFirst)
{
    // `criaDevolve` is what building the model returns and `correto` is whether the built model is
    // correct. `inicia` is the expected outcome: a start needs both.
    struct Caso {
        const char* nome;
        bool criaDevolve, correto;
        bool inicia;
    };
    const Caso casos[] = {
        {"build failed", false, true, false}, {"not correct", true, false, false}, {"correct", true, true, true}};
    for (const Caso& c : casos) {
        exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLESTADOEXECUCAO='VE' WHERE MTLID=101"));
        *roteiro = RoteiroExecucao{};
        // The script was replaced by a new one just above, so `iniciados` counts from zero for
        // each case. The fields and the hook must be set after that replacement, or they would be
        // lost.
        roteiro->criaDevolve = c.criaDevolve;
        roteiro->correto = c.correto;
        QString estadoAoIniciar, estadoExecAoIniciar;
        // The hook runs at the moment the worker starts. Reading the table there shows that EX is
        // stored before the start; a check after the call could not tell the order. A program that
        // dies during the run thus leaves EX behind, which the next opening turns into an
        // interruption.
        roteiro->aoIniciar = [&](QObject*) {
            estadoAoIniciar =
                valor(QStringLiteral("SELECT MTLESTADOEXECUCAO FROM MODELOLAGRANGEANO WHERE MTLID=101")).toString();
            estadoExecAoIniciar = janela->estadoExec;
        };
        TfrmDriftan& w = abre();
        w.IniciaExecucao(false, 0.0, 3600.0, 60);
        EXPECT_EQ(roteiro->iniciados, c.inicia ? 1 : 0) << c.nome;
        const QString gravado =
            valor(QStringLiteral("SELECT MTLESTADOEXECUCAO FROM MODELOLAGRANGEANO WHERE MTLID=101")).toString();
        // When the run does not start, the table keeps VE, so the model is not later taken for an
        // interrupted one.
        EXPECT_EQ(gravado, c.inicia ? QStringLiteral("EX") : QStringLiteral("VE")) << c.nome;
        if (c.inicia) {
            EXPECT_EQ(estadoAoIniciar, QStringLiteral("EX"));
            // The table and the window differ here on purpose of the check: the row says EX while
            // the window's own state is already OK, the one that the end of an undisturbed run
            // stores.
            EXPECT_EQ(estadoExecAoIniciar, QStringLiteral("OK"));
        }
        janela->close();
        janela.reset();
    }
}

TEST_F(ExecucaoDriftan, ARunReportsItsProgressAndEnd)
{
    TfrmDriftan& w = abre();
    w.IniciaExecucao(false, 0.0, 3600.0, 60);
    envia(M::InicioExecucao);
    EXPECT_TRUE(w.executando());
    EXPECT_EQ(w.boknavegacao->currentWidget(), w.tabExecuta);
    // Until the first progress message the line holds its label and blanks, not the figures of an
    // earlier run.
    EXPECT_EQ(w.lblNumPart->text(), QStringLiteral("Número de Partículas:       "));
    envia(M::Progresso, status(1800, {}, 40, 50));
    // The gauge counts in thousandths of the run: 1800 of 3600 s gives 500.
    EXPECT_EQ(w.gauexecuta->value(), 500);
    EXPECT_EQ(w.lblNumPart->text(), QStringLiteral("Número de Partículas: Na Água = 40; Lançadas = 50"));
    EXPECT_EQ(w.lblganho->text(), QStringLiteral("Ganho: 120.00 x o tempo real"));
    // The last argument is the number of resuspended particles. That part of the text appears with
    // 7 and is absent from the line above, where no number was given.
    envia(M::Progresso, status(2400, {}, 40, 60, 7));
    EXPECT_EQ(w.lblNumPart->text(),
              QStringLiteral("Número de Partículas: Na Água = 40; Lançadas = 60; Ressuspensas = 7"));
    // The window cannot close while the run goes on.
    w.close();
    EXPECT_TRUE(w.isVisible());
    // The end message makes three changes: the window is no longer running, the end page comes up
    // with the last figures, and the state OK goes to the table.
    envia(M::FimExecucao, status(3600, {}, 40, 60, 7));
    EXPECT_FALSE(w.executando());
    EXPECT_EQ(w.boknavegacao->currentWidget(), w.tabFimExecucao);
    EXPECT_EQ(w.lblFimdaExecuodoMo->text(), QStringLiteral("Fim da Execução do Modelo Lagrangeano"));
    EXPECT_EQ(w.lblNumPartFim->text(),
              QStringLiteral("Número de Partículas: Na Água = 40; Lançadas = 60; Ressuspensas = 7"));
    EXPECT_EQ(valor(QStringLiteral("SELECT MTLESTADOEXECUCAO FROM MODELOLAGRANGEANO WHERE MTLID=101")).toString(),
              QStringLiteral("OK"));
    // The cancel button after the end only returns to editing.
    w.btnCancelaExecucaoClick();
    EXPECT_EQ(w.boknavegacao->currentWidget(), w.tabEdita);
    // The worker gets no cancel request, because the run is already over. In a running model the
    // same button asks and then cancels.
    EXPECT_EQ(roteiro->cancelados, 0);
    w.close();
    EXPECT_FALSE(w.isVisible());
}

// The residence times of a model with initial regions leave the results
// page while it runs and come back at its end.
TEST_F(ExecucaoDriftan, TheResidenceTimesWaitForTheEndOfTheRun)
{
    // The region has to be stored before the window opens, since the group is expected on the page
    // from the start.
    exec(QStringLiteral("INSERT INTO REGIAODRIFTAN (REGID, MTLID, REGNUMERO) VALUES (21, 101, 1)"));
    TfrmDriftan& w = abre();
    // isHidden tells whether the group itself was hidden. isVisible would also be false whenever
    // its page is not the current one, so it could not tell the two cases apart.
    EXPECT_FALSE(w.grpTempoResidencia->isHidden());
    w.IniciaExecucao(false, 0.0, 3600.0, 60);
    envia(M::InicioExecucao);
    EXPECT_TRUE(w.grpTempoResidencia->isHidden());
    envia(M::FimExecucao, status(3600, {}, 40, 60));
    EXPECT_FALSE(w.grpTempoResidencia->isHidden());
}

TEST_F(ExecucaoDriftan, TheEndOfARunStoresTheStateOfItsOwnModel)
{
    // A model listed before the running one.
    exec(
        QStringLiteral("INSERT INTO MODELOLAGRANGEANO (MTLID, ESTID, MALID, MTLTITULO, MTLDIRETORIO, "
                       "MTLESTADOEXECUCAO) VALUES (100, 1, 1, 'a', 'ML100', 'NT')"));
    TfrmDriftan& w = abre();
    // Model 100 comes first in the list, so the window is moved to 101 before the run. A state
    // stored in whichever row is first would land in model 100, which must keep NT.
    ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MTLID"), {101}));
    w.IniciaExecucao(false, 0.0, 3600.0, 60);
    envia(M::InicioExecucao);
    envia(M::FimExecucao, status(3600));
    EXPECT_EQ(valor(QStringLiteral("SELECT MTLESTADOEXECUCAO FROM MODELOLAGRANGEANO WHERE MTLID=101")).toString(),
              QStringLiteral("OK"));
    EXPECT_EQ(valor(QStringLiteral("SELECT MTLESTADOEXECUCAO FROM MODELOLAGRANGEANO WHERE MTLID=100")).toString(),
              QStringLiteral("NT"));
    // The window still stands on the model that ran.
    EXPECT_EQ(w.MTLID(), 101);
}

TEST_F(ExecucaoDriftan, ACancelledRunEndsAsInterrupted)
{
    TfrmDriftan& w = abre();
    w.IniciaExecucao(false, 0.0, 3600.0, 60);
    envia(M::InicioExecucao);
    // The answer is queued before the click because the confirmation opens inside it.
    caixas.respostas = {mrYes};
    w.btnCancelaExecucaoClick();
    EXPECT_EQ(roteiro->cancelados, 1);
    // Cancelling is only a request to the worker. The run ends with the same message as a full
    // one, and the cancel before it is what makes the title an interruption and the stored state
    // CA.
    envia(M::FimExecucao, status(1200, {}, 3, 4));
    EXPECT_EQ(w.lblFimdaExecuodoMo->text(), QStringLiteral("Interrupção da Execução do Modelo Lagrangeano"));
    EXPECT_EQ(w.lblNumPartFim->text(), QStringLiteral("Número de Partículas: Na Água = 3; Lançadas = 4"));
    EXPECT_EQ(valor(QStringLiteral("SELECT MTLESTADOEXECUCAO FROM MODELOLAGRANGEANO WHERE MTLID=101")).toString(),
              QStringLiteral("CA"));
}

TEST_F(ExecucaoDriftan, AnAcceptedPartialResultKeepsTheTimeOfTheFailure)
{
    TfrmDriftan& w = abre();
    w.IniciaExecucao(false, 0.0, 3600.0, 60);
    envia(M::InicioExecucao);
    caixas.respostas = {mrYes};
    // Two messages follow a failure. This one brings the error text and asks about the partial
    // results, and with Yes the end page comes up at once. The end message after it stores the
    // state AC.
    envia(M::ResultadosParciais, status(1500, QStringLiteral("Erro no passo")));
    ASSERT_FALSE(caixas.textos.isEmpty());
    EXPECT_EQ(caixas.textos.last(), QStringLiteral("Erro no passo Aceita os resultados parciais?"));
    EXPECT_EQ(w.boknavegacao->currentWidget(), w.tabFimExecucao);
    envia(M::FimExecucao, status(1500));
    EXPECT_EQ(valor(QStringLiteral("SELECT MTLESTADOEXECUCAO FROM MODELOLAGRANGEANO WHERE MTLID=101")).toString(),
              QStringLiteral("AC"));
    // The stored end time drops from the 3600 s asked for to the 1500 s reached, so the model's
    // end agrees with the results it has.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT MTLINSTANTEFINALVELOCIDADE FROM MODELOLAGRANGEANO WHERE MTLID=101")).toDouble(),
        1500.0);
    EXPECT_EQ(w.lblFimdaExecuodoMo->text(), QStringLiteral("Interrupção da Execução do Modelo Lagrangeano"));
    EXPECT_TRUE(w.txtEstadoExecucao->text().isEmpty()) << "an accepted partial result shows no state text";
}

TEST_F(ExecucaoDriftan, AQuestionAnsweredNoDuringVerificationStopsWithoutTheConsistentBox)
{
    TfrmDriftan& w = abre();
    std::shared_ptr<TStatusML> bloco;
    roteiro->criaDevolve = false;
    // The hook runs while the model is being built and sends the question from there. The test
    // keeps the same block, because the answer comes back in its `tempo`: 0 for No, 1 for Yes.
    roteiro->aoCriar = [&](QObject* j) {
        bloco = status(0, QStringLiteral("Continua?"));
        corvane::sendMessage(j, M::Pergunta, bloco, 0, 5);
    };
    caixas.respostas = {mrNo};
    w.btnVerificarClick();
    // The whole list is compared, so a box saying that the data are consistent would fail here.
    EXPECT_EQ(caixas.textos, QStringList{QStringLiteral("Continua?")});
    EXPECT_EQ(bloco->tempo, 0.0);
    EXPECT_FALSE(roteiro->correto);
    EXPECT_EQ(w.estadoExec, QStringLiteral("CA"));
    EXPECT_EQ(w.boknavegacao->currentWidget(), w.tabEdita);
    EXPECT_FALSE(w.dlgVerificando->isVisible());
    EXPECT_EQ(w.bokModelo->currentWidget(), w.tabParametros) << "code 5 names the hydrodynamic model";
}

TEST_F(ExecucaoDriftan, VerificationMessagesAndAYesAnswer)
{
    estado(QStringLiteral("NT"));
    TfrmDriftan& w = abre();
    std::shared_ptr<TStatusML> bloco;
    // The three messages go out in this order and the boxes must appear in the same order: the
    // question, the warning about the mean velocity, and the notice of consistent data, which
    // comes from the end of the verification.
    roteiro->aoCriar = [&](QObject* j) {
        bloco = status(0, QStringLiteral("Continua?"));
        corvane::sendMessage(j, M::Pergunta, bloco, 0, 0);
        corvane::sendMessage(j, MensagemML::VelocidadeMediaIlegivel, status(0, QStringLiteral("sem média")), 0, 0);
        corvane::sendMessage(j, M::FimVerificacao, {}, 1, 0);
    };
    caixas.respostas = {mrYes};
    w.btnVerificarClick();
    // The answer Yes is written into the block that carried the question, replacing the 0 it was
    // sent with.
    EXPECT_EQ(bloco->tempo, 1.0);
    ASSERT_EQ(caixas.textos.size(), 3);
    EXPECT_EQ(caixas.textos[1], QStringLiteral("sem média"));
    EXPECT_EQ(caixas.tipos[1], mtWarning);
    EXPECT_EQ(caixas.textos[2], QStringLiteral("Os dados foram verificados e estão consistentes."));
    EXPECT_EQ(valor(QStringLiteral("SELECT MTLESTADOEXECUCAO FROM MODELOLAGRANGEANO WHERE MTLID=101")).toString(),
              QStringLiteral("VE"));
    ASSERT_EQ(roteiro->criados.size(), 1u);
    // Verifying builds the model once, with the checks on and without the intention to run it.
    EXPECT_FALSE(roteiro->criados[0].iraExecutar);
    EXPECT_TRUE(roteiro->criados[0].Verifica);
}

TEST_F(ExecucaoDriftan, AStoppingErrorReturnsToEditingAndMarksThePartialRun)
{
    TfrmDriftan& w = abre();
    w.IniciaExecucao(false, 0.0, 3600.0, 60);
    envia(M::InicioExecucao);
    // The last argument says where the error belongs. 18 leads to the time step field, much as 5
    // leads to the parameters page for a question answered No.
    envia(M::Erro, status(0, QStringLiteral("passo inválido")), 0, 18);
    EXPECT_EQ(w.boknavegacao->currentWidget(), w.tabEdita);
    EXPECT_EQ(w.estadoExec, QStringLiteral("RP"));
    EXPECT_EQ(caixas.textos.last(), QStringLiteral("passo inválido"));
    EXPECT_EQ(caixas.tipos.last(), mtError);
    // focusWidget also answers for a window that is not the active one, where hasFocus would be
    // false. It can be null, hence the test before the name is read.
    EXPECT_EQ(w.focusWidget() ? w.focusWidget()->objectName() : QString(), QStringLiteral("txtPassoTempo"));
}

TEST_F(ExecucaoDriftan, ResultRowsFollowTheFilesARunWrites)
{
    TfrmDriftan& w = abre();
    w.IniciaExecucao(false, 0.0, 3600.0, 60);
    envia(M::TemposGuardadosMH, {}, 1, 0);
    envia(M::TemposGuardadosMH, {}, 0, 1);
    // After both messages the cloud list holds one row and the concentration list none. The next
    // cloud therefore lands at index 1.
    EXPECT_EQ(w.fonteNuvem->RecordCount(), 1);
    EXPECT_EQ(w.fonteConcentracao->RecordCount(), 0);
    envia(MensagemML::NuvemGravada, status(600));
    EXPECT_EQ(w.fonteNuvem->RecordCount(), 2);
    EXPECT_EQ(w.fonteNuvem->TempoSegundos(1), 600.0);
    // The same time is announced again. Rows are added only for a time after the last one, so a
    // repeated message cannot list a file twice.
    envia(MensagemML::NuvemGravada, status(600));
    EXPECT_EQ(w.fonteNuvem->RecordCount(), 2) << "a time not after the last row adds none";
    // Concentrations arrive by a message of their own and fill the other list. 600 s is accepted
    // although the clouds already have that time, because each list looks at its own last row.
    envia(M::ResultadoEspacial, status(600));
    EXPECT_EQ(w.fonteConcentracao->RecordCount(), 1);
}

TEST_F(ExecucaoDriftan, DebugKeyMarksTheModelAndCtrlDAloneDoesNothing)
{
    TfrmDriftan& w = abre();
    // sendEvent delivers the key before it returns and does not take over the event, so the event
    // can live on the stack and the table can be read straight after.
    QKeyEvent soCtrl(QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier);
    QApplication::sendEvent(&w, &soCtrl);
    EXPECT_EQ(valor(QStringLiteral("SELECT MTLESTADOEXECUCAO FROM MODELOLAGRANGEANO WHERE MTLID=101")).toString(),
              QStringLiteral("VE"));
    QKeyEvent debug(QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(&w, &debug);
    // With Shift added, the state DE is in the table at once, without any save.
    EXPECT_EQ(valor(QStringLiteral("SELECT MTLESTADOEXECUCAO FROM MODELOLAGRANGEANO WHERE MTLID=101")).toString(),
              QStringLiteral("DE"));
    QKeyEvent malha(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier);
    QApplication::sendEvent(&w, &malha);
    // One entry in the list shows that Ctrl+M opened a mesh and that neither of the two D keys
    // did.
    EXPECT_EQ(malhasMostradas, std::vector<int>{1});
}

} // namespace
} // namespace drifttest
