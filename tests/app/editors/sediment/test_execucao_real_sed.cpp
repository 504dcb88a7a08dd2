// A sediment model checked and run from its window on the real engines
// (Tolvik, with Marquel and Kelvra's routines the model uses), headless: the
// channel of the model tests with 45 nodes of 9-node quadrilaterals and its
// stored hydrodynamic run. The run state goes "NT" -> "VE" -> "EX" -> "OK",
// and the stored spatial results carry one bed change and two discharges per
// chosen formula, in code order, one record per node.
#include "SedimentFixture.h"

#include "DialogoExecucaoSed.h"
#include "EditorFixture.h"
#include "Kelvra.h"
#include "Marquel.h"
#include "PaginasSed.h"
#include "ShellState.h"
#include "TModSed.h"
#include "TfrmModeloSedimentos.h"
#include "TfrmResultado.h"
#include "Tolvik.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTableView>
#include <QTableWidget>

namespace {

class ExecucaoRealSed : public sedtest::SedimentFixture {
protected:
    void SetUp() override
    {
        SedimentFixture::SetUp();
        // The base window reads the program's version for its title.
        QCoreApplication::setApplicationVersion(QStringLiteral("11.2.0"));
        // The engine itself in place of the recording stand-in.
        tabelas = tolvik.tables;
        tabelas.tolvik.SEDIUNICO = &::SEDIUNICO;
        tabelas.tolvik.SEDICAMADA = &::SEDICAMADA;
        tabelas.tolvik.LIBMEMMSM = &::LIBMEMMSM;
        tabelas.tolvik.LIBMEMMS = &::LIBMEMMS;
        setModelEngines(&tabelas);
        RegistraTModSed();
    }
    void TearDown() override
    {
        w.reset();
        setModelEngines(nullptr);
        QCoreApplication::setApplicationVersion(QString());
        SedimentFixture::TearDown();
    }
    QString estado()
    {
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT MSDESTADOEXECUCAO FROM MODELOSEDIMENTO WHERE MSDID=1"));
        q.Open();
        return q.Fields(0).AsString();
    }
    corvane::EngineBindings tabelas;
    std::unique_ptr<TfrmModeloSedimentos> w;
};

TEST_F(ExecucaoRealSed, CheckedAndRunOnTheRealEngine)
{
    escreveTudoSed({{"MSDMEYERPETER", "'T'"}, {"MSDESTADOEXECUCAO", "'NT'"}, {"MSDTITULO", "'canal'"}});
    open();
    module->SetEstudoID(1);
    setDiretorioBase(base());
    ASSERT_EQ(numNos(), 45);
    editortest::Caixas caixas;
    w = std::make_unique<TfrmModeloSedimentos>();
    w->show();
    ASSERT_TRUE(w->tblModelo().Locate(QStringLiteral("MSDID"), {1}));
    EXPECT_EQ(estado(), QStringLiteral("NT"));

    w->btnVerificarClick();
    EXPECT_EQ(estado(), QStringLiteral("VE")) << caixas.textos.join(" | ").toStdString();
    EXPECT_TRUE(caixas.textos.contains(QStringLiteral("Os dados foram verificados e estão consistentes.")))
        << caixas.textos.join(" | ").toStdString();

    w->executaDialogo = [](TDialogoExecucaoSed& d) { return d.aoComecar(); };
    w->btnExecutaClick();
    EXPECT_EQ(estado(), QStringLiteral("EX"));
    // The worker waits on the window for every message: serve them until
    // the run's end has been stored.
    const QDeadlineTimer prazo(120000);
    while (estado() == QLatin1String("EX") && !prazo.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(estado(), QStringLiteral("OK")) << caixas.textos.join(" | ").toStdString();
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabFimexecucao);
    EXPECT_EQ(w->fim.lblFim->text(), QStringLiteral("Fim da Execução do Modelo de Sedimentos Não Coesivos."));
    EXPECT_EQ(w->temposResultado.size(), 6u) << "0 to 600 every 120 s";

    // The stored file as any netCDF tool reads it.
    const QString arquivo = pastaSed() + QStringLiteral("/MSD00000600m000.CDS");
    ASSERT_TRUE(QFileInfo::exists(arquivo));
    QProcess ncdump;
    ncdump.start(QStringLiteral("ncdump"), {QStringLiteral("-h"), arquivo});
    ASSERT_TRUE(ncdump.waitForFinished(30000));
    const QString cabecalho = QString::fromUtf8(ncdump.readAllStandardOutput());
    EXPECT_TRUE(cabecalho.contains(QStringLiteral("row = UNLIMITED ; // (45 currently)"))) << cabecalho.toStdString();
    int anterior = -1;
    for (const char* nome : {"HCORR_AW", "QSRX_AW", "QSRY_AW", "HCORR_MP", "QSRX_MP", "QSRY_MP"}) {
        const int p = cabecalho.indexOf(QStringLiteral("cds_name = \"%1\"").arg(QLatin1String(nome)));
        EXPECT_GT(p, anterior) << nome << " in code order";
        anterior = p;
    }

    // The results are reached under the edit lock of the run model: the
    // field of a stored time and a node's series, in the result window with
    // their value columns (two formulas, each in its band).
    auto* r = w->paginaResultados();
    for (QWidget* b :
         std::initializer_list<QWidget*>{r->btnVeMapas, r->btnsurferMapas, r->btnAnimacao, r->btnGerenteAnimacao,
                                         r->btnVeNoNodal, r->btnVeGraficoSerieNodal})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    const auto colunasVisiveis = [] {
        QStringList c;
        const TfrmResultado* f = TfrmResultado::Instancia();
        for (int k = 0; k < f->modelo()->columnCount(); ++k)
            if (!f->grade()->isColumnHidden(k))
                c << f->modelo()->headerData(k, Qt::Horizontal).toString();
        return c;
    };
    r->vieResult->setCurrentCell(5, 0);
    r->btnVeMapas->click();
    EXPECT_EQ(colunasVisiveis(),
              QStringList({"X", "Y", "Nó", "Sedimento", "Delta h", "Qs (ton/d/m)", "Delta h", "Qs (ton/d/m)"}))
        << caixas.textos.join(" | ").toStdString();
    r->cmbNoNodal->setEditText(QStringLiteral("7"));
    r->btnVeNoNodal->click();
    EXPECT_EQ(colunasVisiveis(), QStringList({"Tempo", "Delta h", "Qs (ton/d/m)", "Delta h", "Qs (ton/d/m)"}))
        << caixas.textos.join(" | ").toStdString();
    EXPECT_EQ(TfrmResultado::Instancia()->modelo()->rowCount(), 6);
    TfrmResultado::Instancia()->hide();
}

} // namespace
