// A uniform channel run from the 1D hydrodynamic window's own controls on
// the real 1D engine: "Executa...", the run thread, its messages, the end
// state and the result list of the files it wrote.
#include "CanalUniforme1D.h"
#include "DialogoExecuta1D.h"
#include "TfrmKelvra1D.h"

#include "ClientDataSet.h"
#include "TADOQueryZv.h"
#include "TravaMotor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStackedWidget>
#include <QThread>

#include <cmath>

namespace {

using oned1dtest::CanalUniforme;

// Starts the hydrodynamic model from the window's own button and follows it to the end page, then
// compares what the window shows with the database and the files. The message and dialog hooks are
// set before the click, so nothing waits for a user. The test then keeps the event loop turning
// until the end page appears or a deadline passes. After that it reads the stored execution state
// and leaves the end page before counting the results. The later tests repeat this path with a
// boundary series and with runs that cannot start.
TEST_F(CanalUniforme, ARunFromTheWindowEndsOKWithItsFilesListed)
{
    editortest::Caixas caixas;
    TfrmKelvra1D w;
    QStringList mensagens;
    w.mensagem = [&](const QString& t, TMsgDlgType) { mensagens << t; };
    w.executaDialogo = [](TdlgExecuta1D& d) {
        d.btnComecaExecucaoClick();
        return d.result() == QDialog::Accepted;
    };
    w.show();
    w.btnExecuta->click();
    ASSERT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
    QDeadlineTimer prazo(120000);
    while (w.boknavegacao->currentWidget() != w.tabFimexecucao && !prazo.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    ASSERT_EQ(w.boknavegacao->currentWidget(), w.tabFimexecucao) << mensagens.join(" | ").toStdString();
    EXPECT_EQ(w.paginaFim.lblFim->text(), "Fim da Execução do Modelo Hidrodinâmico 1D");
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID = 20"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), "OK");
    w.paginaFim.btnSai->click();
    EXPECT_EQ(w.numeroResultados(), 5) << "0, 1800, 3600, 5400 and 7200 s";
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("Resultados/canal/E1D00001.CDS")));
}

// The open boundary fed by a series of levels (145 levels every 600 s over
// a day, a tide of 0.5 m about the normal depth): the run reaches its end
// with every result the series' day asks for.
TEST_F(CanalUniforme, ARunOnASeriesFedOpenBoundaryWritesItsResults)
{
    // The intervals fix the counts checked at the end: 86400 / 21600 + 1 = 5 results and 86400 /
    // 3600 + 1 = 25 station rows.
    exec(
        QStringLiteral("UPDATE KELVRA1D SET MH1TIPOFRONTABERTA = '3', MH1INTTEMPOFRONTABERTA = 600, "
                       "MH1TEMPOFINAL = 86400, MH1INTTEMPORESULT = 21600, MH1INTTEMPORESULTTEMP = 3600 "
                       "WHERE MH1ID = 20"));
    // Steps count from 1, so step n stands for (n - 1) * 600 s. Step 145 falls at 86400 s, exactly
    // the final time, and the series covers the whole run.
    for (int passo = 1; passo <= 145; ++passo)
        exec(QStringLiteral("INSERT INTO ELEVFRONTABERTAVARIAVELPRADUN (MH1ID, SE1ID, EFAPASSOTEMPO, EFAELEVACAO) "
                            "VALUES (20, 1, %1, %2)")
                 .arg(passo)
                 .arg(kProfundidade + 0.5 * std::sin(2 * M_PI * (passo - 1) * 600.0 / 44712.0), 0, 'f', 6));
    editortest::Caixas caixas;
    TfrmKelvra1D w;
    QStringList mensagens;
    w.mensagem = [&](const QString& t, TMsgDlgType) { mensagens << t; };
    // Presses the start button in place of the modal dialog and reports whether that closed it as
    // accepted.
    w.executaDialogo = [](TdlgExecuta1D& d) {
        d.btnComecaExecucaoClick();
        return d.result() == QDialog::Accepted;
    };
    w.show();
    w.btnExecuta->click();
    // Checked before waiting, so a start refused with a message fails here and not after two
    // minutes.
    ASSERT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
    QDeadlineTimer prazo(120000);
    while (w.boknavegacao->currentWidget() != w.tabFimexecucao && !prazo.hasExpired()) {
        // The run's progress reaches the window through this event loop; without it the page would
        // never change and the loop would last until the deadline.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    // The loop also ends on the deadline, so this tells a finished run from one that took too
    // long.
    ASSERT_EQ(w.boknavegacao->currentWidget(), w.tabFimexecucao) << mensagens.join(" | ").toStdString();
    // Repeated after the run, since a message may also come while it is going on.
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
    EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join(" | ").toStdString();
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID = 20"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), "OK");
    w.paginaFim.btnSai->click();
    EXPECT_EQ(w.numeroResultados(), 5) << "every 6 h over the day";
    corvane::ClientDataSet estacao(base + QStringLiteral("Resultados/canal/E1D00001.CDS"));
    estacao.open();
    EXPECT_EQ(estacao.rowCount(), 25u) << "a row an hour";
}

// What stops a run as it starts reaches the window: the model's message in
// a box, the end page of an interrupted run with the time it really took,
// and the partial state; no step runs.
TEST_F(CanalUniforme, AFailedStartShowsItsMessageAndEndsThePartialRun)
{
    // One way to stop a run at its start. A null sql leaves the data as they are; motorEmUso makes
    // the test itself hold the engine.
    struct Caso {
        const char* nome;
        const char* sql;
        bool motorEmUso;
        const char* mensagem;
    };
    for (const Caso& c :
         {Caso{"the engine in use", nullptr, true, "O motor Pradun está em uso por outra execução."},
          Caso{"a dry section under a discharge", "UPDATE CONDINICPRADUN SET CIHELEVACAO = -1 WHERE SE1ID = 11", false,
               "Verifique a condição inicial. Área hidraulica igual a 0."}}) {
        SCOPED_TRACE(c.nome);
        // Both cases share one project, and the first leaves the state at 'RP'. Resetting it
        // ensures that the 'RP' read below comes from this run. The initial condition type is 1
        // only for the case that edits the section levels.
        exec(QStringLiteral("UPDATE KELVRA1D SET MH1ESTADOEXECUCAO = 'NT', MH1TIPOVALORCI = %1 WHERE MH1ID = 20")
                 .arg(c.sql ? 1 : 0));
        if (c.sql)
            exec(QString::fromLatin1(c.sql));
        // Held from before the click to the end of this pass, then released for the next case. It
        // is declared before the window, so it is destroyed after it.
        const auto trava = c.motorEmUso ? TravaMotor::Adquire("Pradun") : nullptr;
        editortest::Caixas caixas;
        TfrmKelvra1D w;
        QStringList mensagens;
        w.mensagem = [&](const QString& t, TMsgDlgType) { mensagens << t; };
        w.executaDialogo = [](TdlgExecuta1D& d) {
            d.btnComecaExecucaoClick();
            return d.result() == QDialog::Accepted;
        };
        w.show();
        w.btnExecuta->click();
        QDeadlineTimer prazo(60000);
        while (w.boknavegacao->currentWidget() != w.tabFimexecucao && !prazo.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(5);
        }
        ASSERT_EQ(w.boknavegacao->currentWidget(), w.tabFimexecucao) << mensagens.join(" | ").toStdString();
        // The text may arrive through the window's message hook or in a box, so both lists are
        // searched together.
        const QString todas = (mensagens + caixas.textos).join(" | ");
        EXPECT_TRUE(todas.contains(QString::fromUtf8(c.mensagem))) << todas.toStdString();
        EXPECT_EQ(w.paginaFim.lblFim->text(), "Interrupção da Execução do Modelo Hidrodinâmico 1D");
        EXPECT_EQ(w.paginaFim.lblTempoDecorrido->text(), "Tempo decorrido:  0h  0m  0s")
            << "the elapsed time is the run's, not the machine's";
        TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID = 20"));
        q.Open();
        EXPECT_EQ(q.Fields(0).AsString(), "RP");
        w.paginaFim.btnSai->click();
        EXPECT_EQ(w.numeroResultados(), 0);
    }
}

} // namespace
