// A kind-0 transport run from the 1D transport window's own controls on the
// real 1D engines, over the uniform channel's stored hydrodynamics: the
// hydrodynamic model run first from its window, then a new tracer model on
// its mesh verified and run to its end page, its result files written.
#include "CanalUniforme1D.h"
#include "ClientDataSet.h"
#include "DialogoExecuta1D.h"
#include "DialogoExecutaTransp1D.h"
#include "DialogoMalha1D.h"
#include "ExecucaoSorvel.h"
#include "PaginaResultadosTransp1D.h"
#include "ResultDataSource.h"
#include "ResultLayouts.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TfrmKelvra1D.h"
#include "TfrmModTransporte1D.h"
#include "TravaMotor.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QStackedWidget>
#include <QTableView>
#include <QThread>

namespace {

using oned1dtest::CanalUniforme;

// Lets the window's events run until `pronto` holds or two minutes pass.
template <class F>
bool espera(F pronto)
{
    QDeadlineTimer prazo(120000);
    while (!pronto() && !prazo.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    return pronto();
}

class CanalComTracador : public CanalUniforme {
protected:
    void TearDown() override
    {
        ExecucaoSorvelAtual().reset();
        CanalUniforme::TearDown();
    }
    QString valor(const QString& sql)
    {
        TADOQueryZv q(&ProjectConnection(), sql);
        q.Open();
        return q.Eof() ? QString() : q.Fields(0).AsString();
    }
};

TEST_F(CanalComTracador, AKindZeroRunFromTheWindowEndsOKWithItsFiles)
{
    editortest::Caixas caixas;
    {
        TfrmKelvra1D h;
        QStringList mensagens;
        h.mensagem = [&](const QString& t, TMsgDlgType) { mensagens << t; };
        h.executaDialogo = [](TdlgExecuta1D& d) {
            d.btnComecaExecucaoClick();
            return d.result() == QDialog::Accepted;
        };
        h.show();
        h.btnExecuta->click();
        ASSERT_TRUE(espera([&] { return h.boknavegacao->currentWidget() == h.tabFimexecucao; }))
            << mensagens.join(" | ").toStdString();
        h.paginaFim.btnSai->click();
        h.close();
    }
    ASSERT_EQ(valor("SELECT MH1ESTADOEXECUCAO FROM KELVRA1D WHERE MH1ID = 20"), "OK");

    TfrmModTransporte1D w;
    w.tipoModelo = 0;
    QStringList mensagens, perguntas;
    w.mensagem = [&](const QString& t, TMsgDlgType) { mensagens << t; };
    w.informa = [&](const QString& t) { mensagens << t; };
    w.pergunta = [&](const QString& t) {
        perguntas << t;
        return true;
    };
    w.executaDialogoMalha = [](TdlgSelecionaMalha1D& d) {
        d.escolhe(10);
        d.btnAceitaMalhaClick();
        return d.result() == QDialog::Accepted;
    };
    w.executaDialogo = [](TdlgParamSolver1D& d) {
        d.BitBtnZv1Click();
        return d.result() == QDialog::Accepted;
    };
    w.show();
    auto& t = w.tblModelo();
    t.Append();
    const auto campo = [&](const char* c) -> TField& { return t.FieldByName(QString::fromLatin1(c)); };
    campo("MT1TITULO").setValue(QStringLiteral("traçador"));
    t.Post();
    const int mt1id = w.IdModelo();
    ASSERT_GT(mt1id, 0) << mensagens.join(" | ").toStdString();
    t.Edit();
    campo("MH1ID").setValue(20);
    campo("MT1TEMPOINICIAL").setValue(0.0);
    campo("MT1TEMPOFINAL").setValue(7200.0);
    campo("MT1INTERVALOTEMPO").setValue(60.0);
    campo("MT1INTTEMPORESULTTESP").setValue(1800.0);
    campo("MT1INTTEMPORESULTTEMP").setValue(1800.0);
    // The tracer's bounds (the limits page is not on the window yet).
    campo("MT1VALORMAXCONC").setValue(1.0);
    t.Post();

    w.btnVerificar->click();
    ASSERT_EQ(mensagens, QStringList({"Os dados foram verificados e estão consistentes."}))
        << mensagens.join(" | ").toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT MT1ESTADOEXECUCAO FROM MODTRANSP1D WHERE MT1ID = %1").arg(mt1id)), "VE");
    mensagens.clear();

    w.btnExecuta->click();
    ASSERT_TRUE(espera([&] { return w.boknavegacao->currentWidget() == w.tabFimexecucao; }))
        << mensagens.join(" | ").toStdString() << " / " << perguntas.join(" | ").toStdString();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
    EXPECT_EQ(w.paginaFim.lblFim->text(), "Fim da Execução do Modelo de Transporte Euleriano 1D");
    EXPECT_EQ(valor(QStringLiteral("SELECT MT1ESTADOEXECUCAO FROM MODTRANSP1D WHERE MT1ID = %1").arg(mt1id)), "OK");
    const QString pasta = base + QStringLiteral("Resultados/") + campo("MT1DIRETORIO").AsString() + QLatin1Char('/');
    for (double tempo : {0.0, 1800.0, 3600.0, 5400.0, 7200.0})
        EXPECT_TRUE(QFileInfo::exists(pasta + NomeArquivoResultado(PrefixoResultado::Qualidade1D, tempo)))
            << tempo << " s in " << pasta.toStdString();
    EXPECT_EQ(w.temposResultado().size(), 5u);
    w.paginaFim.btnSai->click();
    EXPECT_EQ(ExecucaoSorvelAtual(), nullptr);

    // The result page lists the run's times and shows the table of the
    // last one: every section of the mesh at its distance.
    ASSERT_EQ(w.listaResultados().RecordCount(), 5);
    EXPECT_DOUBLE_EQ(w.tempoDaLinha(4), 7200);
    int vista = 0;
    w.mostraResultado = [&](const QString&, int k) { vista = k; };
    w.paginaResultados()->vieResult->setCurrentIndex(w.listaResultados().index(4, 0));
    w.btnVeResultClick();
    EXPECT_EQ(vista, 27);
    corvane::ClientDataSet tabela;
    tabela.loadFromFile(QDir(DiretorioRascunho()).filePath(QStringLiteral("result.cds")));
    EXPECT_EQ(tabela.fieldIndex(QStringLiteral("CONC")), 1);
    EXPECT_EQ(static_cast<int>(tabela.rowCount()),
              valor(QStringLiteral("SELECT COUNT(*) FROM SECAO1D WHERE M1DID = 10")).toInt());
    for (std::size_t r = 0; r < tabela.rowCount(); ++r)
        EXPECT_EQ(tabela.floatAt(r, 0),
                  valor(QStringLiteral("SELECT SE1DISTANCIA FROM SECAO1D WHERE M1DID = 10 AND SE1NOME = '%1'")
                            .arg(tabela.stringAt(r, 2)))
                      .toDouble())
            << tabela.stringAt(r, 2).toStdString();

    // A new run while the engine serves another: it stops as it starts,
    // says why, and its end page tells the run's own elapsed time.
    {
        const auto trava = TravaMotor::Adquire("Sorvel");
        ASSERT_TRUE(trava);
        mensagens.clear();
        perguntas.clear();
        // A new run from the start, not a continuation.
        w.executaDialogo = [](TdlgParamSolver1D& d) {
            d.chkContinuaExec->setChecked(false);
            d.BitBtnZv1Click();
            return d.result() == QDialog::Accepted;
        };
        w.btnExecuta->click();
        ASSERT_TRUE(espera([&] { return w.boknavegacao->currentWidget() == w.tabFimexecucao; }))
            << mensagens.join(" | ").toStdString();
    }
    EXPECT_EQ(perguntas.value(0), "Os resultados existentes serão perdidos. Deseja continuar?");
    EXPECT_EQ(mensagens, QStringList{"O motor Sorvel está em uso por outra execução."});
    EXPECT_EQ(w.paginaFim.lblFim->text(), "Interrupção da Execução do Modelo de Transporte Euleriano 1D");
    EXPECT_EQ(w.paginaFim.lblTempoDecorrido->text(), "Tempo decorrido:  0h  0m  0s");
    EXPECT_EQ(valor(QStringLiteral("SELECT MT1ESTADOEXECUCAO FROM MODTRANSP1D WHERE MT1ID = %1").arg(mt1id)), "RP");
    w.paginaFim.btnSai->click();
}

} // namespace
