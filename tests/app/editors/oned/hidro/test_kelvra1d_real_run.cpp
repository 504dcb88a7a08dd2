// A uniform channel run from the 1D hydrodynamic window's own controls on
// the real 1D engine: "Executa...", the run thread, its messages, the end
// state and the result list of the files it wrote.
#include "CanalUniforme1D.h"
#include "DialogoExecuta1D.h"
#include "TfrmKelvra1D.h"

#include "TADOQueryZv.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStackedWidget>
#include <QThread>

namespace {

using oned1dtest::CanalUniforme;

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

} // namespace
