// The hooks of the result and input pages as the real window binds them: the
// nodal series table and graph from a synthetic result folder, the vector
// table of a geographic mesh, the flux pages' isovalue map and
// meteorological-data dialog, and the mean-level imports' file.
#include "Aguarde.h"
#include "ClientDataSet.h"
#include "ComposicaoMapa.h"
#include "DialogZv.h"
#include "DialogoGrapherPerfil.h"
#include "DialogoIsovalores.h"
#include "EditNum.h"
#include "Estacoes.h"
#include "FileDialogs.h"
#include "FonteResultadosHidro.h"
#include "GraficosJanela.h"
#include "GraphProgram.h"
#include "HydroFixture.h"
#include "MapProgram.h"
#include "MapViewer.h"
#include "MapasResultado.h"
#include "MessageDlg.h"
#include "PaginaCamposResultado.h"
#include "PaginaFluxos.h"
#include "PaginaMapasResultado.h"
#include "PaginaNivelMedio.h"
#include "PaginaSerieNodal.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "ResultLayouts.h"
#include "SettingsFrames.h"
#include "StudyFolders.h"
#include "TAppSurfer.h"
#include "TfrmModeloHidrodinamico.h"
#include "VetoresResultado.h"
#include "dlgSurferMapa.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs the real hydrodynamic window on model 11 over result files written by the tests, and
// follows the calls from its pages out to tables, graphs, maps and dialogs. The fixture prepares
// the folders and a message-box hook; a test adds the rows and files it needs, opens the window
// with abreJanela and triggers a page. Graph and map programs are replaced by in-process objects
// whose contents can be read back. A modal dialog blocks the line that opens it, so its clicks are
// queued on a timer beforehand. Hooks and factories are global and have to be cleared again.
constexpr int kNos = 15;

// Owns the window through w and keeps the text of message boxes in caixas, answering them with
// mrOk. Tests expect caixas to be empty to show that a run finished without complaint.
class LigacoesPaginas : public hydrotest::HydroProject {
protected:
    void SetUp() override
    {
        // The base comes first: exec and base below need the project it sets up.
        HydroProject::SetUp();
        exec("UPDATE [NO] SET NORUGOSIDADE=0.05 WHERE MALID=1");
        exec("UPDATE MALHA SET MALMASSAESPECIFICAAGUA=1000, MALCONSTANTEDAGRAVIDADE=9.81 WHERE MALID=1");
        // "MH11" is the folder of model 11, the one abreJanela selects; gravaM writes its files
        // there.
        pasta = DiretorioResultados(QStringLiteral("MH11"));
        QDir().mkpath(pasta);
        // Pages write their output here: result.cds, NONODAL.TXT and ISOVAL.TXT are all looked for
        // in this folder.
        rascunho = base + "Rascunho";
        QDir().mkpath(rascunho);
        setDiretorioRascunho(rascunho);
        // The hook captures this fixture, so TearDown has to remove it before the object goes
        // away.
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            caixas << r.text;
            return TModalResult(mrOk);
        });
    }
    void TearDown() override
    {
        w.reset();
        // The application control frees the wait window with the project,
        // not the variable that names it.
        delete frmAguarde;
        // The variable is global and outlives the test; left as it was, it would point to freed
        // memory in the next one.
        frmAguarde = nullptr;
        corvane::setMessageBoxHook({});
        HydroProject::TearDown();
    }
    // Call it once the rows and files are in place. An ASSERT in here returns from this helper
    // only, not from the test.
    void abreJanela()
    {
        w = std::make_unique<TfrmModeloHidrodinamico>();
        w->show();
        ASSERT_TRUE(w->tblModelo().Locate(QStringLiteral("MDHID"), {11}));
    }
    // Node k (1-based) at t: elevation 0.1 k, U = k, V = t / 600.
    void gravaM(double t)
    {
        corvane::ClientDataSet ds(QDir(pasta).filePath(NomeArquivoResultado("M", t)));
        CriaArquivoResultado(ds, CamposHidro(false));
        ds.appendRows(kNos);
        // Row k holds node k + 1: node 5 is row 4, with elevation 0.5 and U 5. V depends on time
        // only: 1 at 600 s and 2 at 1200 s.
        for (int k = 0; k < kNos; ++k) {
            ds.setFloatAt(k, ds.fieldIndex("ELEVACAO"), 0.1 * (k + 1));
            ds.setFloatAt(k, ds.fieldIndex("U"), k + 1.0);
            ds.setFloatAt(k, ds.fieldIndex("V"), t / 600);
        }
        ds.close();
    }
    // The model computes the bed evolution with a non-cohesive model (formula
    // 1 of two: 0.2 m in 600 s, the other 9 m) and a cohesive one (0.1 m in
    // 600 s), both stored at 0 and 600 s with station 7; M files at 0 and 600.
    void gravaSedimentos()
    {
        // The 300 is the step that the station series reports later; the 600 is the spacing of the
        // MSD files written below.
        exec(
            "INSERT INTO MODELOSEDIMENTO (MSDID, ESTID, MALID, MDHID, MSDDIRETORIO, MSDTIPOMODELO, MSDTEMPOINICIAL, "
            "MSDINTTEMPORESULTESP, MSDINTTEMPORESULTTEMP, MSDACKERSWHITE, MSDMEYERPETER) VALUES "
            "(3, 1, 1, 11, 'MS3', 1, 0, 600, 300, 'T', 'T')");
        exec(
            "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2DIRETORIO, MT2TIPOMODELO, "
            "MT2TEMPOINICIALSIMULACAOTRANSP, MT2INTTEMPORESULTESP, MT2INTTEMPORESULTTEMP) VALUES "
            "(4, 1, 1, 11, 'MSC4', 20, 0, 600, 600)");
        // Ties both sediment models to model 11. MDHCOMTOLVIK is the box that a later check sets
        // to '0' to switch the bed change off.
        exec(
            "UPDATE MODELOHIDRODINAMICO SET MDHCOMTOLVIK='1', MSDID=3, MDHFORMULATOLVIK=1, MDHMT2ID_MSEDCOESIVO=4 "
            "WHERE MDHID=11");
        // Writes a table with Double columns only and fills each cell from valor(row, column). The
        // callers know the columns by index, so their name lists and lambdas must stay in step.
        const auto grava = [](const QString& arquivo, int linhas, const QStringList& colunas,
                              const std::function<double(int linha, int coluna)>& valor) {
            QDir().mkpath(QFileInfo(arquivo).absolutePath());
            corvane::ClientDataSet ds;
            for (const QString& c : colunas)
                ds.addFieldDef(c, corvane::FieldType::Double);
            ds.createDataSet();
            ds.appendRows(static_cast<std::size_t>(linhas));
            for (int r = 0; r < linhas; ++r)
                for (int c = 0; c < colunas.size(); ++c)
                    ds.setFloatAt(static_cast<std::size_t>(r), c, valor(r, c));
            ds.saveToFile(arquivo);
        };
        const QString ms = DiretorioResultados(QStringLiteral("MS3")),
                      msc = DiretorioResultados(QStringLiteral("MSC4"));
        const QStringList msd{"HCORR_AW", "QSRX_AW", "QSRY_AW", "HCORR_MP", "QSRX_MP", "QSRY_MP"};
        for (double t : {0.0, 600.0}) {
            gravaM(t);
            // Formula 1 lowers the bed by 0.2 m in 600 s, the other formula by 9 m.
            grava(ms + NomeArquivoResultado("MSD", t), kNos, msd, [t](int, int c) {
                // At 600 s column 0 gives 0.2. The 9 in column 3 would show at once in a sum that
                // took the wrong formula.
                return c == 0 ? 0.2 * t / 600 : c == 3 ? 9.0 : 0.0;
            });
            grava(msc + NomeArquivoResultado("CON", t), kNos, {"CONCENTRACAO", "HCORR", "HLIM"},
                  [t](int, int c) { return c == 1 ? 0.1 * t / 600 : 1.0; });
        }
        grava(ms + NomeArquivoSerieEstacao("EMS", 7), 3, {"TEMPO", "HCORR_AW", "QSRX_AW", "QSRY_AW", "HCORR_MP"},
              [](int r, int c) {
                  // The time is in milliseconds: 300000 for each row is the 300 s interval in the
                  // model's record.
                  return c == 0 ? 300000.0 * r : c == 1 ? 0.1 * r : c == 4 ? 9.0 : 0.0;
              });
        // TEMPO stays 0 in this file, so the 600 s step expected for the series later cannot be
        // read from that column.
        grava(msc + NomeArquivoSerieEstacao("EST", 7), 2, {"CONCENTRACAO", "HCORR", "TEMPO"},
              [](int r, int c) { return c == 1 ? 0.1 * r : 0.0; });
    }
    // Clicks `botao` once the modal loop that follows has started.
    static void clicaDepois(QAbstractButton* botao)
    {
        // A zero timer fires when an event loop next runs, here the loop of the modal dialog.
        // Queue it before the call that opens the dialog, as that call does not return until the
        // dialog ends. With the button as context, the timer is dropped if the button is
        // destroyed.
        QTimer::singleShot(0, botao, [botao] { botao->click(); });
    }

    QString pasta, rascunho;
    QStringList caixas;
    std::unique_ptr<TfrmModeloHidrodinamico> w;
};

TEST_F(LigacoesPaginas, NodalSeriesTableAndGraphReadTheModelsResultFolder)
{
    for (double t : {0.0, 600.0, 1200.0})
        gravaM(t);
    abreJanela();
    // The page takes its times from this list, so each one needs its file from gravaM.
    for (double t : {0.0, 600.0, 1200.0})
        w->listasTempos.Adiciona(t);
    auto* p = w->paginaDe<TPaginaSerieNodal>();
    ASSERT_NE(p, nullptr);
    QString arquivo, titulo;
    hydrotest::SaidasFalsas::instala()->aoMostrar = [&](const QString& a, const QString& t, int) {
        arquivo = a, titulo = t;
    };
    p->cmbNoNodal->setEditText(QStringLiteral("5"));
    ASSERT_NO_THROW(p->btnVeNoNodal2dClick());
    EXPECT_EQ(titulo, QString::fromUtf8("Resultado da série nodal do nó 5"));
    EXPECT_EQ(arquivo, rascunho + "/result.cds");
    corvane::ClientDataSet ds(arquivo);
    ds.open();
    ASSERT_EQ(ds.rowCount(), 3u) << "every time of the window's 2DH list";
    const auto v = [&](std::size_t r, const char* c) { return ds.floatAt(r, ds.fieldIndex(c)); };
    EXPECT_EQ(v(2, "TEMPO"), 1200.0);
    EXPECT_DOUBLE_EQ(v(1, "U"), 5.0);
    EXPECT_DOUBLE_EQ(v(2, "V"), 2.0);
    // The water column over the stored depth of node 5 (2 + 5 × 0.5).
    EXPECT_DOUBLE_EQ(v(0, "COLUNA_AGUA"), 4.5 + 0.5);
    EXPECT_GT(v(0, "MOD_TENSAO_FUNDO"), 0.0) << "ρg and the roughness of the model's mesh";
    ds.close();

    // The graph: the window's dialog with the page's node, the worksheet
    // through the nodal-series writer, a curve in the graph program.
    std::shared_ptr<corvane::GraphApplication> grapher;
    corvane::GraphProgram::setFactory([&grapher] {
        grapher = std::make_shared<corvane::GraphApplication>();
        return grapher;
    });
    // This is the same dialog the page opens, so the boxes set here still hold when it appears.
    TDialogoGrapherPerfil& d = DialogoGrapherPerfil(w.get());
    // Clearing everything first leaves U as the single curve, which plotCount checks.
    for (TCheckBoxZv* c : d.variaveis())
        c->setChecked(false);
    d.chkVelocidadeEmX->setChecked(true);
    clicaDepois(d.btnChamaGrapher);
    ASSERT_NO_THROW(p->btnVeGraficoSerieNodal2dClick());
    corvane::GraphProgram::setFactory({});
    EXPECT_EQ(d.nosSelecionados(), QStringList{"5"});
    ASSERT_TRUE(grapher);
    ASSERT_FALSE(grapher->documents().empty()) << caixas.join('|').toStdString();
    corvane::GraphGraph& g = *grapher->documents().back()->graphs().front();
    ASSERT_EQ(g.plotCount(), 1);
    ASSERT_EQ(g.plot(1).points().size(), 3u);
    EXPECT_DOUBLE_EQ(g.plot(1).points()[2].y(), 5.0);
    EXPECT_TRUE(caixas.isEmpty()) << caixas.join('|').toStdString();
}

// Escape, the close box and "Cancela" on the graph dialog of the nodal
// series all cancel: the node file is left as it was and no graph is drawn.
TEST_F(LigacoesPaginas, NodalGraphDialogEndedWithoutItsAcceptDrawsNothing)
{
    for (double t : {0.0, 600.0})
        gravaM(t);
    abreJanela();
    for (double t : {0.0, 600.0})
        w->listasTempos.Adiciona(t);
    auto* p = w->paginaDe<TPaginaSerieNodal>();
    ASSERT_NE(p, nullptr);
    p->cmbNoNodal->setEditText(QStringLiteral("5"));
    bool iniciado = false;
    corvane::GraphProgram::setFactory([&iniciado] {
        iniciado = true;
        return std::make_shared<corvane::GraphApplication>();
    });
    TDialogoGrapherPerfil& d = DialogoGrapherPerfil(w.get());
    const QString arquivo = QDir(rascunho).filePath(QStringLiteral("NONODAL.TXT"));
    const std::pair<const char*, std::function<void()>> fins[] = {
        {"Escape",
         [&d] {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(d.dlgGrapherPerfil->FormInstance(), &esc);
         }},
        {"close box", [&d] { d.dlgGrapherPerfil->FormInstance()->close(); }},
        {"Cancela", [&d] { d.btnCancelaGrapher->click(); }},
    };
    for (const auto& [nome, fim] : fins) {
        {
            // The marker is written anew for each way of ending the dialog, and the inner block
            // closes the file before the page runs.
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("anterior");
        }
        // The visibility check proves that the dialog really opened; without it, a page that
        // returned early would pass as well.
        QTimer::singleShot(0, w.get(), [&d, fim = fim] {
            EXPECT_TRUE(d.dlgGrapherPerfil->Visible());
            fim();
        });
        ASSERT_NO_THROW(p->btnVeGraficoSerieNodal2dClick()) << nome;
        EXPECT_FALSE(d.dlgGrapherPerfil->Visible()) << nome;
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        EXPECT_EQ(f.readAll(), QByteArray("anterior")) << nome << ": the node file is not rewritten";
        EXPECT_FALSE(iniciado) << nome << ": no graph";
    }
    corvane::GraphProgram::setFactory({});
    EXPECT_TRUE(caixas.isEmpty()) << caixas.join('|').toStdString();
}

// The model computes the bed evolution with a non-cohesive model (formula
// 1 of two) and a cohesive one: every result page adds both stored bed
// changes to the depths, per node at any time and per station; without the
// coupled-sediment box nothing is added.
TEST_F(LigacoesPaginas, LinkedSedimentModelsBedChangeJoinsTheResultPages)
{
    gravaSedimentos();
    abreJanela();

    // Result fields (tables, occurrence): per node at any time.
    auto* campos = w->paginaDe<TPaginaCamposResultado>();
    ASSERT_NE(campos, nullptr);
    const TContextoCampos c = campos->Contexto();
    ASSERT_TRUE(c.variacaoFundo);
    // At 600 s the sum is 0.2 + 0.1 = 0.3. No file exists for 300 s, so the value lies halfway
    // between those at 0 and 600 s: 0.15.
    for (const auto& [t, esperado] : {std::pair{600.0, 0.3}, std::pair{300.0, 0.15}, std::pair{0.0, 0.0}}) {
        std::vector<double> v(kNos, 0.0);
        c.variacaoFundo(t, v);
        EXPECT_NEAR(v[4], esperado, 1e-12) << "t = " << t;
    }
    // Maps: each model's own.
    auto* mapas = w->paginaDe<TPaginaMapasResultado>();
    ASSERT_NE(mapas, nullptr);
    const auto leitores = mapas->contexto(false).criaLeitores();
    std::vector<double> naoCoesivo(kNos, 0.0), coesivo(kNos, 0.0);
    // The maps get the two changes in separate vectors, where the fields page got their sum.
    leitores->variacaoFundo(600, naoCoesivo, coesivo);
    EXPECT_NEAR(naoCoesivo[0], 0.2, 1e-12);
    EXPECT_NEAR(coesivo[0], 0.1, 1e-12);
    // Series: the nodal writer's context, and a station's two series.
    auto* p = w->paginaDe<TPaginaSerieNodal>();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->fonte.resultados);
    const ContextoSeries s = p->fonte.resultados->contextoSeries();
    ASSERT_TRUE(s.variacaoFundo);
    ASSERT_TRUE(s.seriesFundoEstacao);
    // The non-cohesive model comes first, then the cohesive one, each with its own step and number
    // of values.
    const std::vector<SerieFundoEstacao> series = s.seriesFundoEstacao(7);
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[0].dt, 300.0);
    EXPECT_EQ(series[0].valores, std::vector<double>({0.0, 0.1, 0.2}));
    EXPECT_EQ(series[1].dt, 600.0);
    EXPECT_EQ(series[1].valores, std::vector<double>({0.0, 0.1}));
    // The nodal series table: the water column over the changed bed.
    for (double t : {0.0, 600.0})
        w->listasTempos.Adiciona(t);
    QString arquivo;
    hydrotest::SaidasFalsas::instala()->aoMostrar = [&](const QString& a, const QString&, int) { arquivo = a; };
    p->cmbNoNodal->setEditText(QStringLiteral("5"));
    ASSERT_NO_THROW(p->btnVeNoNodal2dClick());
    corvane::ClientDataSet ds(arquivo);
    ds.open();
    ASSERT_EQ(ds.rowCount(), 2u);
    // Depth 4.5, elevation 0.5 and a bed change of 0.2 + 0.1 at 600 s make 5.3.
    EXPECT_NEAR(ds.floatAt(1, ds.fieldIndex("COLUNA_AGUA")), 4.5 + 0.5 + 0.3, 1e-12);
    ds.close();

    // Without the box, the mesh's depths alone.
    w->tblModelo().Edit();
    w->tblModelo().FieldByName(QStringLiteral("MDHCOMTOLVIK")).setAsString(QStringLiteral("0"));
    w->tblModelo().Post();
    // The box is read afresh when a context is made, so the window need not be reopened. An empty
    // function is how a context says that there is no bed change to add.
    EXPECT_FALSE(campos->Contexto().variacaoFundo);
    EXPECT_FALSE(p->fonte.resultados->contextoSeries().seriesFundoEstacao);
}

// A vector map of one time stands on the bed the linked sediment models
// left at that time (the coupled-sediment box of the model).
TEST_F(LigacoesPaginas, VectorMapOfATimeStandsOnTheChangedBed)
{
    gravaSedimentos();
    auto servidor = std::make_shared<corvane::MapApplication>();
    DefineSurferDoModulo(
        std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [servidor] { return servidor; }}));
    abreJanela();
    // A single time in the list makes this a map of 600 s, where the bed change is 0.3.
    w->listasTempos.Limpa();
    w->listasTempos.Adiciona(600);
    auto* mapas = w->paginaDe<TPaginaMapasResultado>();
    ASSERT_NE(mapas, nullptr);
    std::vector<double> profundidade;
    const TGeraArquivoVetores escreve = mapas->geraArquivoVetores;
    // Wraps the page's own writer: it copies the depths it is given for the check below, then
    // passes everything on, so the map is still produced.
    mapas->geraArquivoVetores = [&](const QString& a, TPosicaoVetores pos, const TEntradaVetores& e) {
        profundidade.assign(e.profundidade.begin(), e.profundidade.end());
        return escreve(a, pos, e);
    };
    TdlgSurferMapa& d = *mapas->dlgSurferMapa;
    // Runs inside the open dialog and leaves the vectors as the one chosen layer of the three.
    QTimer::singleShot(0, d.btnChamaSurfer, [&d] {
        d.chkVetores->setChecked(true);
        d.chkIsolinhas->setChecked(false);
        d.chkMalha->setChecked(false);
        d.btnChamaSurfer->click();
    });
    ASSERT_NO_THROW(mapas->btnsurferEUVClick(false));
    DefineSurferDoModulo(nullptr);
    EXPECT_TRUE(caixas.isEmpty()) << caixas.join('|').toStdString();
    ASSERT_EQ(profundidade.size(), std::size_t(kNos));
    // Node 5 lies 4.5 m deep on the mesh.
    EXPECT_NEAR(profundidade[4], 4.5 + 0.2 + 0.1, 1e-12);
}

TEST_F(LigacoesPaginas, NodalSeriesIn3DTakesTheStoredLevelsAndTheChosenDepth)
{
    // The rows go in out of order, with one for model 12 among them. The choice must come back
    // sorted and without it: levels 0 and 2, depths 1.25 and 3.5.
    exec("INSERT INTO PLANORESULTADO3D (MDHID, PLAPLANO) VALUES (11, 2), (11, 0), (12, 1)");
    exec("INSERT INTO PROFUNDIDADERESULTADO3D (MDHID, PROPROFUNDIDADE) VALUES (11, 3.5), (11, 1.25), (12, 2)");
    abreJanela();
    auto* p = w->paginaDe<TPaginaSerieNodal>();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->fonte.resultados);
    auto* porProfundidade = w->findChild<QAbstractButton*>(QStringLiteral("rgrProfundidade"));
    auto* profundidade = w->findChild<QComboBox*>(QStringLiteral("cmbProfundidadeMapa3D"));
    ASSERT_TRUE(porProfundidade && profundidade);
    porProfundidade->setChecked(true);
    // The item is added by hand and selected as the last one; its text is passed on as it stands,
    // comma included.
    profundidade->addItem(QStringLiteral("1,2500"));
    profundidade->setCurrentIndex(profundidade->count() - 1);
    const EscolhaVertical3D e = p->fonte.resultados->vertical();
    EXPECT_FALSE(e.porNivel);
    EXPECT_EQ(e.textoProfundidade, QStringLiteral("1,2500"));
    EXPECT_EQ(e.niveis, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(e.profundidades, (std::vector<float>{1.25f, 3.5f}));
    EXPECT_EQ(e.numPontosVertical, w->tblModelo().FieldByName(QStringLiteral("MDHNUMPONTOSVERTICAL")).AsInteger());
}

TEST_F(LigacoesPaginas, VectorTableOfAGeographicMeshIsWrittenAboutItsOrigin)
{
    exec("UPDATE MALHA SET MALUSALONGLAT=1 WHERE MALID=1");
    // A coordinate of 0 becomes −48 in longitude and −25 in latitude, the origin about which the
    // table must be written.
    exec(
        "UPDATE [NO] SET NOCOORDENADAX = NOCOORDENADAX / 100.0 - 48, NOCOORDENADAY = NOCOORDENADAY / 100.0 - 25 "
        "WHERE MALID=1");
    abreJanela();
    auto* p = w->paginaDe<TPaginaMapasResultado>();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->geraArquivoVetores);
    // Two points 1000 m apart along x. The second has no speed, so the maximum is 1.
    const std::vector<double> x{0.0, 1000.0}, y{0.0, 0.0}, u{1.0, 0.0}, zero{0.0, 0.0}, h{2.0, 2.0};
    TEntradaVetores e;
    e.geografica = true;
    e.U = u, e.V = zero, e.elevacao = zero, e.profundidade = h, e.x = x, e.y = y;
    e.rugosidade = zero, e.rugosidadeCorrigida = zero, e.UBM = zero, e.DPO = zero;
    const QString arquivo = rascunho + "/vetores.csv";
    const TExtremosVelocidade v = p->geraArquivoVetores(arquivo, TPosicaoVetores::A, e);
    EXPECT_DOUBLE_EQ(v.maximo, 1.0);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GE(linhas.size(), 3);
    EXPECT_EQ(linhas[0], CabecalhoVetores(false, false));
    // The metric origin is the mesh's smallest longitude and latitude.
    const QStringList primeira = linhas[1].split(',');
    ASSERT_GE(primeira.size(), 2);
    EXPECT_NEAR(primeira[0].toDouble(), -48.0, 1e-9);
    EXPECT_NEAR(primeira[1].toDouble(), -25.0, 1e-9);
    // At latitude 25° south, 1000 m is about 0.0099 degrees of longitude, so the value is near
    // −47.990 and inside both bounds.
    const double lon = linhas[2].split(',').value(0).toDouble();
    EXPECT_GT(lon, -48.0) << "1 km east of the origin";
    EXPECT_LT(lon, -47.98);
}

TEST_F(LigacoesPaginas, FluxPagesReachTheIsovalueMapAndTheMeteorologicalDialog)
{
    auto servidor = std::make_shared<corvane::MapApplication>();
    DefineSurferDoModulo(
        std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [servidor] { return servidor; }}));
    abreJanela();
    auto* p = w->paginaDe<TPaginaFluxos>();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->saidas);

    // The isoline dialog of the window, then its map of node values.
    TdlgDesenhaIsolinha& iso = *w->dlgDesenhaIsolinha();
    clicaDepois(iso.btnAceitaDesenhaIsolinha);
    EXPECT_TRUE(p->saidas->escolheIsolinhas(*w));
    std::vector<double> x, y, valores;
    // n % 5 and n / 5 lay the nodes out five to a row in three rows, with x from 0 to 40 and y
    // from 0 to 20. Node 0 gives the first data line, "0 0 0.1".
    for (int n = 0; n < kNos; ++n) {
        x.push_back(10.0 * (n % 5));
        y.push_back(10.0 * (n / 5));
        valores.push_back(0.1 * (n + 1));
    }
    p->saidas->mapaIsovalores(*w, x, y, valores, QString::fromUtf8("Infiltração"));
    QFile tabela(rascunho + "/ISOVAL.TXT");
    ASSERT_TRUE(tabela.open(QIODevice::ReadOnly));
    EXPECT_TRUE(tabela.readAll().startsWith("X Y VALOR\r\n0 0 0.1\r\n"));

    // The meteorological-data dialog shows the step's time; OK gives its
    // settings, Cancel none.
    TEditNumKqz* tempo = nullptr;
    // More than one button may carry the name, so just a visible one is clicked. The time box is
    // fetched before the click, while the dialog is still open. nome is captured by value because
    // the parameter is gone by the time the timer fires.
    const auto clicaNoDialogo = [&](const char* nome) {
        QTimer::singleShot(0, w.get(), [&, nome] {
            for (TBitBtnZv* b : w->findChildren<TBitBtnZv*>(QString::fromLatin1(nome)))
                if (b->isVisible()) {
                    tempo = b->parent()->findChild<TEditNumKqz*>("txtTempo");
                    b->click();
                }
        });
    };
    clicaNoDialogo("btnDesenhaVentoSurfer");
    const std::optional<TOpcoesMapaFluxo> o = p->saidas->pedeMapaDadosMet(*p, 7200, true, false);
    ASSERT_TRUE(o.has_value());
    ASSERT_NE(tempo, nullptr);
    EXPECT_EQ(tempo->Value(), 7200);
    EXPECT_DOUBLE_EQ(o->gradeXMax, 40) << "grid limits from the model's mesh";
    clicaNoDialogo("btnCancelaVentoSurfer");
    EXPECT_FALSE(p->saidas->pedeMapaDadosMet(*p, -1, false, false).has_value());
    w->close();
    // The viewer belongs to servidor, so it is deleted while that object is still alive and before
    // the module's server is dropped.
    delete corvane::MapViewer::forApplication(servidor);
    DefineSurferDoModulo(nullptr);
}

TEST_F(LigacoesPaginas, MeanLevelImportsTakeTheFileOfTheOpenDialog)
{
    abreJanela();
    auto* p = w->paginaDe<TPaginaNivelMedio>();
    ASSERT_NE(p, nullptr);
    const QString escolhido = base + "estacoes.txt";
    // The hook answers in place of the open dialog: true means accepted with the name just set,
    // false means cancelled.
    TFileDialogZv::setHook([&](TFileDialogZv& d) {
        d.setFileName(escolhido);
        return true;
    });
    EXPECT_EQ(p->arquivoParaLer(), escolhido);
    TFileDialogZv::setHook([](TFileDialogZv&) { return false; });
    EXPECT_EQ(p->arquivoParaLer(), QString()) << "cancelled: nothing to import";
    TFileDialogZv::setHook({});
}

} // namespace
