// The program run whole on the real engines and the real model classes: a
// mesh imported through the mesh form, a hydrodynamic model carrying a
// non-cohesive sediment model and a water-quality model run through its
// worker thread, and then what the user looks at: the result field of the
// last time with the bed change in its depths, the station series the
// rebuild writes for the sediment model, and the bad boundary nodes of a
// verification shown in the hydrodynamic window.
#include "EstudoCompleto.h"

#include "CalculaCampos.h"
#include "ClientDataSet.h"
#include "Estacoes.h"
#include "FonteReconstrucaoBase.h"
#include "MessageDlg.h"
#include "ModelMessages.h"
#include "PaginaCamposResultado.h"
#include "PaginaFronteira.h"
#include "ReconstroiEstacoes.h"
#include "RunSupport.h"
#include "StudyFolders.h"
#include "TExecMH.h"
#include "TfrmModeloHidrodinamico.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace programatest {
namespace {

class ProgramaCompleto : public EstudoCompleto {
protected:
    void SetUp() override
    {
        EstudoCompleto::SetUp();
        escreveHidro();
        escreveSedimento();
        escreveQualidade();
        reabre();
    }

    // Builds, verifies and runs model 1 in its worker thread as the window's
    // run button does; waits for the thread's end.
    void executa(QObject* janela)
    {
        TExecMH thread;
        ASSERT_TRUE(thread.CriaMH({.windowHnd = janela, .mdhid = 1, .iraExecutar = true, .fazVerificacao = true}))
            << erros().toStdString();
        thread.Configura(false, parametros());
        thread.start();
        ASSERT_TRUE(modeltest::waitFor([&] { return thread.isFinished(); }, 240000));
        QCoreApplication::processEvents();
    }
    static TParamExecucaoMH parametros()
    {
        TParamExecucaoMH p = hidrotest::ParametrosSolverDireto();
        p.TolConvergenciaMQA = 1e-8;
        p.TolPermanenciaMQA = 1e-8;
        p.ntermosMQA = 10;
        return p;
    }
    QString erros() const
    {
        QStringList e;
        for (const auto& r : janela.received)
            if (r.number == ModelMessage::Erro || r.number == 1026 || r.number == 1027 || r.number == 1035 ||
                (r.number == ModelMessage::FimVerificacao && r.lParam != 0))
                e << QStringLiteral("%1 (%2, %3): %4").arg(r.number).arg(r.wParam).arg(r.lParam).arg(r.status.msg);
        return e.join(QStringLiteral(" | "));
    }
    int conta(int numero) const
    {
        return int(std::count_if(janela.received.begin(), janela.received.end(),
                                 [numero](const modeltest::Received& r) { return r.number == numero; }));
    }

    // Column `coluna` of a result file of model folder `pasta`, per stored row.
    std::vector<double> coluna(const QString& pasta, const QString& prefixo, double t, const char* nome) const
    {
        corvane::ClientDataSet ds;
        ds.loadFromFile(resultados(pasta) + QLatin1Char('/') + NomeArquivoResultado(prefixo, t));
        const int c = ds.fieldIndex(QString::fromLatin1(nome));
        EXPECT_GE(c, 0) << nome;
        std::vector<double> v;
        for (std::size_t r = 0; c >= 0 && r < ds.rowCount(); ++r)
            v.push_back(ds.floatAt(r, c));
        return v;
    }

    // The hydrodynamic window on model 1, offscreen, as the user opens it.
    std::unique_ptr<TfrmModeloHidrodinamico> abreJanela()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("11.2.0"));
        module->SetEstudoID(1);
        auto w = std::make_unique<TfrmModeloHidrodinamico>();
        w->show();
        EXPECT_TRUE(w->tblModelo().Locate(QStringLiteral("MDHID"), {1}));
        return w;
    }
    void TearDown() override
    {
        corvane::setMessageBoxHook({});
        QCoreApplication::setApplicationVersion(QString());
        EstudoCompleto::TearDown();
    }

    modeltest::RecordingWindow janela;
};

// The run ends (1025) without an error; the hydrodynamic, sediment and
// quality result files of the last time hold one row per imported node; the
// flood current moved the sand and the salt into the channel.
TEST_F(ProgramaCompleto, TheCoupledRunWritesEveryModelsResults)
{
    EXPECT_TRUE(renumerada) << "the importer kept the file's numbers: nothing tells the lookup from them";
    executa(&janela);
    EXPECT_EQ(erros(), QString());
    ASSERT_FALSE(janela.received.empty());
    EXPECT_EQ(janela.received.back().number, 1025);
    EXPECT_EQ(conta(1025), 1);

    const std::vector<double> eta = coluna(QStringLiteral("hidro"), QStringLiteral("M"), tempoFinal, "ELEVACAO");
    ASSERT_EQ(int(eta.size()), numNos());
    EXPECT_NEAR(eta[no(0, ny) - 1], subida, 0.02) << "the mouth follows its series";
    EXPECT_GT(eta[no(ni() - 1, ny) - 1], 0.2) << "the flood reached the closed end";

    const std::vector<double> fundo = coluna(QStringLiteral("sed"), QStringLiteral("MSD"), tempoFinal, "HCORR_AW");
    ASSERT_EQ(int(fundo.size()), numNos());
    double maior = 0;
    for (double d : fundo)
        maior = std::max(maior, std::abs(d));
    EXPECT_GT(maior, 1e-6) << "the bed did not change";

    const std::vector<double> sal =
        coluna(QStringLiteral("qualidade"), QStringLiteral("CON"), tempoFinal, "CONC_SALINIDADE");
    ASSERT_EQ(int(sal.size()), numNos());

    EXPECT_NEAR(sal[no(0, ny) - 1], 35, 0.5);
    EXPECT_LT(sal[no(ni() - 1, ny) - 1], 1);
}

// The result field of the last time, as the result-fields page writes it:
// its context adds the sediment model's bed change read back from the
// sediment results (the mesh depth plus HCORR), so the bottom stress of a
// node whose bed moved is that of the changed depth and the others' stay.
TEST_F(ProgramaCompleto, TheLastResultFieldCarriesTheBedChange)
{
    executa(&janela);
    ASSERT_EQ(erros(), QString());
    const std::vector<double> fundo = coluna(QStringLiteral("sed"), QStringLiteral("MSD"), tempoFinal, "HCORR_AW");
    ASSERT_EQ(int(fundo.size()), numNos());

    const auto w = abreJanela();
    auto* p = w->paginaDe<TPaginaCamposResultado>();
    ASSERT_NE(p, nullptr);
    TContextoCampos c = p->Contexto();
    ASSERT_TRUE(c.variacaoFundo) << "the coupled sediment model's bed change is not in the page's context";
    ASSERT_EQ(int(c.h.size()), numNos());
    for (double h : c.h)
        EXPECT_EQ(h, profundidade) << "the context's depths are the imported mesh's";
    std::vector<double> variacao(c.h.size(), 0.0);
    c.variacaoFundo(tempoFinal, variacao);
    int mudaram = 0;
    for (int n = 0; n < numNos(); ++n) {
        EXPECT_NEAR(variacao[n], fundo[n], 1e-12) << "node " << n + 1;
        mudaram += std::abs(fundo[n]) > 1e-9;
    }
    ASSERT_GT(mudaram, 0);

    const QString comFundo = scratch.path(QStringLiteral("com.cds")),
                  semFundo = scratch.path(QStringLiteral("sem.cds"));
    CalculaCamposResultado(comFundo, tempoFinal, false, false, false, c);
    c.variacaoFundo = nullptr;
    CalculaCamposResultado(semFundo, tempoFinal, false, false, false, c);
    corvane::ClientDataSet a, b;
    a.loadFromFile(comFundo);
    b.loadFromFile(semFundo);
    const int tensao = a.fieldIndex(QStringLiteral("TENSAOFUNDO"));
    ASSERT_GE(tensao, 0);
    ASSERT_EQ(int(a.rowCount()), numNos());
    ASSERT_EQ(int(b.rowCount()), numNos());
    for (std::size_t r = 0; r < a.rowCount(); ++r) {
        const int n = a.integerAt(r, a.fieldIndex(QStringLiteral("NO")));
        ASSERT_GE(n, 1);
        if (std::abs(fundo[n - 1]) > 1e-9 && b.floatAt(r, tensao) > 0)
            EXPECT_NE(a.floatAt(r, tensao), b.floatAt(r, tensao)) << "node " << n;
        else
            EXPECT_EQ(a.floatAt(r, tensao), b.floatAt(r, tensao)) << "node " << n;
    }
    w->close();
}

// The station rebuild of the sediment model, as the rebuild window's button
// runs it on the services the program installs: the station's series is
// written again from the sediment results, and at every stored result time
// its bed change is that of the station's node.
TEST_F(ProgramaCompleto, TheStationRebuildWritesTheSedimentStations)
{
    executa(&janela);
    ASSERT_EQ(erros(), QString());
    const QString serie =
        QDir(resultados(QStringLiteral("sed"))).filePath(NomeArquivoSerieEstacao(QStringLiteral("EMS"), 1));
    ASSERT_TRUE(QFile::exists(serie)) << "the run wrote no station series";
    ASSERT_TRUE(QFile::remove(serie));

    const TFonteReconstrucao fonte = FonteReconstrucaoBaseDeDados();
    const auto modelos = fonte.modelos(trSedimentoNaoCoesivo, 1);
    ASSERT_EQ(modelos.size(), 1u);
    TServicosReconstrucao s = fonte.servicos(modelos.front());
    QStringList falhas;
    s.configura = [](int) {};
    s.passo = [](const QString&) {};
    s.cancelado = [] { return false; };
    s.erro = [&falhas](const QString& texto) { falhas << texto; };
    ASSERT_EQ(ReconstroiEstacoes(modelos.front().modelo, fonte.estacoes(trSedimentoNaoCoesivo, 1), 0, tempoFinal, s),
              TResultadoReconstrucao::Concluida)
        << falhas.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral(" | ")).toStdString();

    corvane::ClientDataSet d;
    d.loadFromFile(serie);
    const int c = d.fieldIndex(QStringLiteral("HCORR_AW"));
    ASSERT_GE(c, 0);
    ASSERT_GE(d.rowCount(), 6u);
    int conferidos = 0;
    for (std::size_t r = 0; r < d.rowCount(); ++r) {
        const double t = d.floatAt(r, 0) / 1000;
        if (std::fmod(t, 120) != 0)
            continue;
        const std::vector<double> fundo = coluna(QStringLiteral("sed"), QStringLiteral("MSD"), t, "HCORR_AW");
        EXPECT_NEAR(d.floatAt(r, c), fundo[no(2, ny) - 1], 1e-9) << "t = " << t;
        ++conferidos;
    }
    EXPECT_EQ(conferidos, 6) << "0 s to 600 s every 120 s";
}

// A verification that the user stops on bad land-boundary nodes (flooding
// levels above the open boundary's mean level; "No" to going on) reaches the
// hydrodynamic window, which shows the boundary page with just those nodes
// in its land grid.
TEST_F(ProgramaCompleto, AVerificationsBadNodesShowInTheWindowsGrid)
{
    const std::vector<int> ruins{no(ni() - 1, 1), no(4, 0)};
    for (int n : ruins)
        exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRTIPONO='1', CFRCOTAALAGAMENTO=1 WHERE MDHID=1 AND "
                            "NONUMERO=%1")
                 .arg(n));
    reabre();
    const auto w = abreJanela();
    auto* p = w->paginaDe<TPaginaFronteira>();
    ASSERT_NE(p, nullptr);
    QStringList caixas;
    corvane::setMessageBoxHook([&caixas](const corvane::MessageRequest& r) {
        caixas << r.text;
        return int(mrNo);
    });
    {
        TExecMH thread;
        EXPECT_FALSE(thread.CriaMH({.windowHnd = w.get(), .mdhid = 1, .fazVerificacao = true}));
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(caixas.isEmpty()) << "the window showed no message";
    std::vector<int> mostrados;
    for (p->sqlCondFronteiraTerra.First(); !p->sqlCondFronteiraTerra.Eof(); p->sqlCondFronteiraTerra.Next())
        mostrados.push_back(p->sqlCondFronteiraTerra.FieldByName(QStringLiteral("NONUMERO")).AsInteger());
    std::vector<int> esperados = ruins;
    std::sort(esperados.begin(), esperados.end());
    std::sort(mostrados.begin(), mostrados.end());
    EXPECT_EQ(mostrados, esperados) << caixas.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(p->bokContorno->currentWidget(), p->tabFronteiraTerra);
    w->close();
}

} // namespace
} // namespace programatest
