// The hydrodynamic model window offscreen: pages following the record, the
// edit lock, a run refusing the close until its end message.
#include "EditorFixture.h"
#include "HydroFixture.h"
#include "ModelMessages.h"
#include "TADOQueryZv.h"
#include "TarefasFalsas.h"
#include "TfrmModeloHidrodinamico.h"
#include "TfrmVisualizaMalha.h"
#include "WindowMessages.h"
#include "dlgEscolheSolver.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>

namespace {

using hydrotest::HydroProject;
using Registro = TfrmModeloHidrodinamico::RegistroAtual;

class HydroWindow : public HydroProject {
protected:
    QString estado(int mdhid)
    {
        TADOQueryZv q(&conn(),
                      QStringLiteral("SELECT MDHESTADOEXECUCAO FROM MODELOHIDRODINAMICO WHERE MDHID=%1").arg(mdhid));
        q.Open();
        return q.Fields(0).AsString();
    }
    // Starts a run of the current model through "Executa..." with a thread
    // that only the messages the test sends move.
    void inicia(TfrmModeloHidrodinamico& w)
    {
        exec(
            "UPDATE MODELOHIDRODINAMICO SET MDHTEMPOINICIALSIMULACAO=0, MDHTEMPOFINALSIMULACAO=7200, "
            "MDHPASSOTEMPOSIMULACAO=30, MDHINTTEMPORESULTESP=3600 WHERE MDHID=12");
        w.tblModelo().Requery();
        ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {12}));
        class Parada : public TExecucaoHidro {
        public:
            bool Cria(const TCriaModelo&) override { return true; }
            void Configura(bool, const TParamExecucaoMH&) override {}
            void Inicia() override {}
            void Cancel() override {}
            bool executando() const override { return false; }
            void AjustaSolver(int, bool) override {}
            void Segura(bool) override {}
        };
        auto tarefas = hydrotest::TarefasFalsas::instala(w);
        tarefas->execucao = [] { return std::make_unique<Parada>(); };
        tarefas->dialogo = [](dlgEscolheSolver&) { return true; };
        hydrotest::CaixasJanela caixas;
        caixas.pergunta = [](const QString&) { return true; };
        w.btnExecutaClick();
    }
    static int visibleTabs(const TfrmModeloHidrodinamico& w)
    {
        int n = 0;
        for (int i = 0; i < w.bokModelo->count(); ++i)
            n += w.bokModelo->isTabVisible(i) ? 1 : 0;
        return n;
    }
};

TEST_F(HydroWindow, PagesAndEditLockFollowTheRecord)
{
    TfrmModeloHidrodinamico w;
    EXPECT_EQ(w.windowTitle().contains(QString::fromUtf8("MH - Modelos Hidrodinâmicos")), true);
    EXPECT_EQ(w.bokModelo->count(), 9);
    w.tblHidroAfterScroll(Registro{0, 0, false, "NT", true, false});
    EXPECT_EQ(visibleTabs(w), 2);
    EXPECT_TRUE(w.Editavel());
    w.tblHidroAfterScroll(Registro{11, 0, false, "OK", false, false});
    EXPECT_EQ(visibleTabs(w), 9);
    EXPECT_FALSE(w.Editavel());
    EXPECT_TRUE(w.txtTitulo->isReadOnly());
    EXPECT_EQ(w.txtEstadoExecucao->text(), "Rodou sem Erros");
    w.tblHidroAfterScroll(Registro{11, 0, false, "DE", false, false});
    EXPECT_TRUE(w.Editavel());
}

TEST_F(HydroWindow, ShowingMarksInterruptedRuns)
{
    exec("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='EX' WHERE MDHID=11");
    TfrmModeloHidrodinamico w;
    w.show();
    EXPECT_EQ(estado(11), "TA");
    w.close();
}

TEST_F(HydroWindow, RunKeepsTheWindowOpenUntilItsEndMessage)
{
    TfrmModeloHidrodinamico w;
    w.show();
    ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {12}));
    inicia(w);
    corvane::sendMessage(&w, 1032);
    EXPECT_TRUE(w.Executando());
    EXPECT_FALSE(w.Editavel()); // read-only during the run
    w.estadoExec = "CA";        // cancelled: still refuses until the end message
    {
        editortest::Caixas caixas;
        EXPECT_FALSE(w.close());
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(caixas.textos,
                  QStringList{QString::fromUtf8(
                      "A janela não pode ser fechada durante a execução do modelo. Aguarde o seu fim ou cancele-a.")});
    }
    corvane::sendMessage(&w, 1025, std::make_shared<TStatusModelo>());
    EXPECT_FALSE(w.Executando());
    EXPECT_EQ(w.boknavegacao->currentWidget(), w.tabFimexecucao);
    EXPECT_EQ(estado(12), "CA");
    EXPECT_TRUE(w.close());
}

} // namespace

#include "ModelMessages.h"

namespace {

TEST_F(HydroWindow, ResultTimeMessagesOfARun)
{
    TfrmModeloHidrodinamico w;
    for (double t : {0.0, 3600.0, 7200.0}) {
        auto s = std::make_shared<TStatusModelo>();
        s->tempo = t;
        corvane::sendMessage(&w, 1030, s);
    }
    corvane::sendMessage(&w, 1029, {}, 2);
    EXPECT_EQ(w.listasTempos.tempos2D(), (std::vector<double>{0, 3600}));
    corvane::sendMessage(&w, 1069, std::make_shared<QStringList>(QStringList{"60.000", "120.000"}));
    EXPECT_EQ(w.listasTempos.perfis(), (std::vector<double>{60, 120}));
}

} // namespace

#include "DelphiFormat.h"

namespace {

TEST(RunMessages, CourantLabels)
{
    // Format's %e precision counts every digit of the mantissa.
    EXPECT_EQ(TextoCourant(250000, 12.34), QString::fromUtf8("Num. Courant: Máximo = 2.5E+005; Médio = 1.2E+001"));
    const TFormatSettings saved = FormatSettings();
    FormatSettings().DecimalSeparator = ',';
    EXPECT_EQ(TextoCourant(12.34, 3.0), QString::fromUtf8("Num. Courant: Máximo = 12,3; Médio = 3,0"));
    FormatSettings() = saved;
}

TEST_F(HydroWindow, VerificationContinuationGaugeAndPartialResults)
{
    TfrmModeloHidrodinamico w;
    w.show();
    ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {12}));
    inicia(w);
    hydrotest::CaixasJanela caixas;
    QStringList infos;
    caixas.aviso = [&](const QString& t, TMsgDlgType) { infos << t; };
    corvane::sendMessage(&w, 1034, {}, 1, 0); // not verifying: no box
    EXPECT_TRUE(infos.isEmpty());
    corvane::sendMessage(&w, 1037);
    corvane::sendMessage(&w, 1034, {}, 1, 1); // error: no box
    EXPECT_TRUE(infos.isEmpty());
    corvane::sendMessage(&w, 1037);
    corvane::sendMessage(&w, 1034, {}, 1, 0);
    EXPECT_EQ(infos, QStringList{QString::fromUtf8("Os dados foram verificados e estão consistentes.")});

    Registro r{12, 0, false, "NT", false, false};
    r.tempoInicial = 0;
    r.tempoFinal = 7200;
    w.tblHidroAfterScroll(r);
    w.tempoComecoExec = 3600; // a continuation from half the span
    corvane::sendMessage(&w, 1032);
    EXPECT_EQ(w.gauExecuta->value(), 500);
    auto s = std::make_shared<TStatusModelo>();
    s->tempo = 5400;
    s->CourantMaximo = 250000;
    corvane::sendMessage(&w, 1033, s);
    EXPECT_EQ(w.gauExecuta->value(), 750);
    EXPECT_TRUE(w.lblCourant->text().contains("2.5E+005"));

    caixas.pergunta = [](const QString&) { return true; };
    corvane::sendMessage(&w, 1027, s);
    EXPECT_EQ(w.estadoExec, "AC");
    corvane::sendMessage(&w, 1025, s);
    EXPECT_EQ(estado(12), "AC");
    TADOQueryZv q(&conn(), "SELECT MDHTEMPOFINALSIMULACAO FROM MODELOHIDRODINAMICO WHERE MDHID=12");
    q.Open();
    EXPECT_DOUBLE_EQ(q.Fields(0).AsFloat(), 5400);
}

} // namespace

namespace {

// A window that keeps the numbers of the window messages it receives.
class Registra : public QWidget {
public:
    std::vector<int> recebidas;
    bool event(QEvent* e) override
    {
        if (auto* m = dynamic_cast<corvane::WindowMessage*>(e))
            recebidas.push_back(m->number());
        return QWidget::event(e);
    }
};

TEST_F(HydroWindow, StepBackAnswersTheAskingWindowOnly)
{
    TfrmModeloHidrodinamico w;
    Registra outra;
    outra.show();
    // A handle that names no window of the program is ignored.
    corvane::sendMessage(&w, 1076, {}, 12345);
    corvane::sendMessage(&w, 1076, {}, 0);
    QApplication::processEvents();
    EXPECT_TRUE(outra.recebidas.empty());
    corvane::sendMessage(&w, 1076, {}, reinterpret_cast<std::intptr_t>(&outra));
    QApplication::processEvents();
    EXPECT_EQ(outra.recebidas, std::vector<int>{1077});
}

TEST_F(HydroWindow, ClosingClosesTheShownMeshView)
{
    meshview::TfrmVisualizaMalha vista;
    vista.show();
    TfrmModeloHidrodinamico w;
    w.show();
    w.close();
    EXPECT_FALSE(vista.isVisible());
}

} // namespace

#include "DialogoGrapherPerfil.h"
#include "GraficosJanela.h"
#include "PaginaModelosAcoplados.h"
#include "PaginaSerieNodal.h"

#include <QComboBox>
#include <QElapsedTimer>

namespace {

TEST_F(HydroWindow, NewMeshSendsItsNodeNumbersToTheNodeCombos)
{
    // A second mesh of 6 nodes.
    exec("INSERT INTO MALHA (MALID, MALNOME) VALUES (2, 'seis')");
    exec(
        "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ) VALUES "
        "(2,1,0,0,1),(2,2,1,0,1),(2,3,2,0,1),(2,4,0,1,1),(2,5,1,1,1),(2,6,2,1,1)");
    TfrmModeloHidrodinamico w;
    w.show();
    ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {12}));
    auto* nodal = w.paginaDe<TPaginaSerieNodal>();
    QComboBox* secao = DialogoGrapherPerfil(&w).cmbNoSecao;
    nodal->cmbNoNodal->setEditText("9");
    nodal->cmbNoNodal3d->setEditText("8");
    secao->setEditText("3");
    w.tblModelo().Edit();
    w.tblModelo().FieldByName("MALID").setValue(2);
    // The list comes from the node-list thread, through the event loop.
    QElapsedTimer relogio;
    relogio.start();
    while (nodal->cmbNoNodal->count() == 0 && relogio.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    const QStringList esperados{"1", "2", "3", "4", "5", "6"};
    for (QComboBox* c : {nodal->cmbNoNodal, nodal->cmbNoNodal3d, secao}) {
        QStringList itens;
        for (int i = 0; i < c->count(); ++i)
            itens << c->itemText(i);
        EXPECT_EQ(itens, esperados) << c->objectName().toStdString();
    }
    EXPECT_EQ(nodal->cmbNoNodal->currentText(), "");
    EXPECT_EQ(nodal->cmbNoNodal3d->currentText(), "");
    EXPECT_EQ(secao->currentText(), "3") << "the graph dialog keeps the node typed";
    w.tblModelo().Cancel();
    w.close();
}

TEST_F(HydroWindow, CoupledEditorsMessagesReopenTheirOwnList)
{
    TfrmModeloHidrodinamico w;
    w.show();
    ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {12}));
    auto* p = w.paginaDe<TPaginaModelosAcoplados>();
    struct Caso {
        int mensagem;
        TADOQueryZv* lista;
    };
    const Caso casos[] = {{1042, &p->sqlModQual}, {1051, &p->sqlTolvikmento}, {1072, &p->sqlModSedCoesivo}};
    std::vector<int> antes;
    for (const Caso& c : casos)
        antes.push_back(c.lista->RecordCount());
    // A coupled editor stored one model of each kind.
    exec(
        "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, MDHID, MT2TIPOMODELO, MT2CICLOVELOCIDADE, MT2TITULO) VALUES "
        "(31, 12, 4, 'F', 'sal'), (32, 12, 20, 'F', 'coes')");
    exec(
        "INSERT INTO MODELOSEDIMENTO (MSDID, ESTID, MALID, MDHID, MSDCICLOVELOCIDADE, MSDTITULO) VALUES "
        "(33, 1, 1, 12, 'F', 'areia')");
    for (size_t i = 0; i < std::size(casos); ++i) {
        corvane::sendMessage(&w, casos[i].mensagem);
        for (size_t j = 0; j < std::size(casos); ++j)
            EXPECT_EQ(casos[j].lista->RecordCount(), antes[j] + (j <= i ? 1 : 0))
                << "after " << casos[i].mensagem << ", list " << j;
    }
    w.close();
}

TEST_F(HydroWindow, ResultButtonsFollowTheStoredResultsAndTheRunsEnd)
{
    TfrmModeloHidrodinamico w;
    w.show();
    const char* botoes2D[] = {"btnsurferEUV",
                              "btnVeEuv",
                              "btnVeNoNodal2d",
                              "btnVeGraficoSerieNodal2d",
                              "btnImportaCondInicialResultado",
                              "btnVeResultadoProbabilidade",
                              "btnVeMapaProbabilidade",
                              "btnAnima2D"};
    const char* botoes3D[] = {"btnVeResultadosSurfer3D",
                              "btnVeNoNodal3d",
                              "btnVeGraficoSerieNodal3d",
                              "btnVeResultadosEspacial3D",
                              "btnVeResultadoProbabilidade3D",
                              "btnVeMapaProbabilidade3D",
                              "btnAnima3d"};
    const auto nivel = [&w](const char* nome) {
        auto* b = w.findChild<TBitBtnZv*>(QString::fromLatin1(nome));
        if (!b)
            ADD_FAILURE() << "no button " << nome;
        return b ? b->S()->InterfaceLevel() : alReadOnly;
    };
    // A model without results: every result button denied; the end of its
    // run makes them usable, the 3D ones only with velocity profiles.
    struct Caso {
        const char* perfil;
        TAccessLevel depois3D;
    };
    for (const Caso& c : {Caso{"NC", alDenied}, Caso{"MA", alFull}}) {
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHCALCULOPERFILVELOCIDADE='%1' WHERE MDHID=12")
                 .arg(c.perfil));
        w.tblModelo().Requery();
        ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {12}));
        w.AtualizaTemposResultado();
        for (const char* b : botoes2D)
            EXPECT_EQ(nivel(b), alDenied) << b;
        for (const char* b : botoes3D)
            EXPECT_EQ(nivel(b), alDenied) << b;
        corvane::sendMessage(&w, 1031);
        for (const char* b : botoes2D)
            EXPECT_EQ(nivel(b), alFull) << b << " " << c.perfil;
        for (const char* b : botoes3D)
            EXPECT_EQ(nivel(b), c.depois3D) << b << " " << c.perfil;
    }
    w.close();
}

} // namespace
