// A generic-transport model verified and run from its window on the real
// engine (Brisol, with the routines of Marquel and Kelvra the model uses),
// headless: the straight channel of the model tests with its stored steady
// hydrodynamic run, 9-node quadrilaterals, inflow at the upstream end. The
// run state goes "NT" -> "VE" -> "EX" -> "OK" through the window's own
// controls, and the window's result list holds every stored spatial result.
#include "ChannelFixture.h"

#include "EditorFixture.h"
#include "PaginasEntradaTransporte.h"
#include "ResultDataSource.h"
#include "ResultLayouts.h"
#include "ShellState.h"
#include "TBrisolSusp.h"
#include "TdlgParamSolver.h"
#include "TfrmModeloEuleriano.h"
#include "TransportEngines.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>

namespace {

class ExecucaoRealTransporte : public transporttest::ChannelFixture {
protected:
    void SetUp() override
    {
        ChannelFixture::SetUp();
        // The base window reads the program's version for its title.
        QCoreApplication::setApplicationVersion(QStringLiteral("12.0.0"));
        setModelEngines(&transporttest::realEngines());
        RegistraTBrisolSusp();
    }
    void TearDown() override
    {
        if (w)
            w->close();
        w.reset();
        setModelEngines(nullptr);
        QCoreApplication::setApplicationVersion(QString());
        ChannelFixture::TearDown();
    }
    QString estado()
    {
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT MT2ESTADOEXECUCAO FROM MODELOTRANSPORTE2DH WHERE MT2ID=1"));
        q.Open();
        return q.Fields(0).AsString();
    }
    std::unique_ptr<TfrmModeloEuleriano> w;
    QStringList caixas;
};

TEST_F(ExecucaoRealTransporte, VerifiedAndRunFromTheWindowOnTheRealEngine)
{
    escreveTudo(0, {{"MT2ESTADOEXECUCAO", "'NT'"},
                    {"MT2TITULO", "'canal'"},
                    {"MT2TEMPOFINALSIMULACAOTRANSP", "10800"},
                    {"MT2INTTEMPORESULTESP", "1800"}});
    open();
    module->SetEstudoID(1);
    setDiretorioBase(base());
    w = std::make_unique<TfrmModelotransporte2dh>();
    w->mensagem = [this](const QString& t, TMsgDlgType) { caixas << t; };
    w->pergunta = [this](const QString& t) {
        caixas << t;
        return true;
    };
    w->tipoModelo = 0;
    w->show();
    ASSERT_TRUE(w->tblModelo().Locate(QStringLiteral("MT2ID"), {1}));
    ASSERT_EQ(estado(), QStringLiteral("NT"));

    w->btnVerificar->click();
    EXPECT_EQ(estado(), QStringLiteral("VE")) << caixas.join(" | ").toStdString();
    EXPECT_TRUE(caixas.contains(QStringLiteral("Os dados foram verificados e estão consistentes.")))
        << caixas.join(" | ").toStdString();

    w->executaDialogo = [](TdlgParamSolver& d) { return d.aoComecar(); };
    w->btnExecuta->click();
    // The worker waits on the window for every message: serve them until
    // the run's end has been stored.
    bool progresso = false;
    const QDeadlineTimer prazo(240000);
    while ((estado() == QLatin1String("EX") || estado() == QLatin1String("VE")) && !prazo.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (w->boknavegacao->currentWidget() == w->tabExecuta &&
            w->lblTempoDecorrido->text() != QStringLiteral("Tempo decorrido: "))
            progresso = true;
    }
    EXPECT_EQ(estado(), QStringLiteral("OK")) << caixas.join(" | ").toStdString();
    EXPECT_TRUE(progresso) << "a progress line was shown";
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabFimExecucao);
    EXPECT_EQ(w->fim.lblFim->text(), QStringLiteral("Fim da Execução do Modelo de Qualidade de Água"));
    EXPECT_FALSE(w->Executando());

    // Every stored spatial result is listed, in time order.
    const QStringList arquivos =
        QDir(resultados(QStringLiteral("transp"))).entryList({QStringLiteral("CON*.CDS")}, QDir::Files, QDir::Name);
    ASSERT_EQ(arquivos.size(), 7) << "0 to 10800 every 1800 s";
    const TResultDataSource& tempos = *w->paginaDe<TPaginaResultadosTransporte>()->fonteTempos;
    ASSERT_EQ(tempos.RecordCount(), arquivos.size());
    for (int i = 0; i < tempos.RecordCount(); ++i)
        EXPECT_EQ(NomeArquivoResultado(QStringLiteral("CON"), tempos.TempoSegundos(i)), arquivos[i]) << i;

    w->fim.btnSai->click();
    EXPECT_EQ(w->boknavegacao->currentWidget(), w->tabEdita);
    EXPECT_FALSE(w->ExecucaoTransporte) << "the worker goes with the end page";
}

} // namespace
