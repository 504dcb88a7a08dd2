// The per-area flux and initial-condition pages in the window: series times
// following a typed interval, the selected time, the map buttons' levels, the
// node-row refusal, the infiltration distribution handed to the isovalue map,
// and the initial-condition edits that return a verified model to "NT".
#include "ClientDataSet.h"
#include "ComposicaoMapa.h"
#include "CondicaoInicialFixture.h"
#include "DBLookupCombo.h"
#include "Extensions.h"
#include "LinkedMarquel.h"
#include "MapProgram.h"
#include "MeshEngines.h"
#include "ModelEngines.h"
#include "PaginaCondicaoInicial.h"
#include "PaginaFluxos.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"
#include "TarefasFalsas.h"
#include "TfraFluxosPorArea.h"
#include "TfrmModeloHidrodinamico.h"
#include "filtro.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// The flux page's isoline dialog accepted, its map and map dialog answered by
// the test (a dialog without an answer is cancelled); nothing opens.
// The initial-conditions dialogs answered by the test (one without an
// answer is cancelled); nothing opens.
class DialogosCondicaoTeste : public TDialogosCondicaoInicial {
public:
    // Installs one on `p` for the rest of its life.
    static std::shared_ptr<DialogosCondicaoTeste> em(TPaginaCondicaoInicial& p)
    {
        // The page shares ownership, so a caller may set a callback on the returned pointer and
        // let it go; the object stays in place for the page's later dialogs.
        auto d = std::make_shared<DialogosCondicaoTeste>();
        p.dialogos = d;
        return d;
    }
    std::optional<TEdicaoCondicaoInicial> edicao(const std::optional<TEdicaoCondicaoInicial>& l) override
    {
        // The callback is tested first because calling an empty std::function throws. The empty
        // optional stands for a cancelled dialog, which lets a test set just the answers it needs.
        return pedeEdicao ? pedeEdicao(l) : std::nullopt;
    }
    std::optional<QString> tempo(const QStringList& t) override
    {
        return escolheTempo ? escolheTempo(t) : std::nullopt;
    }
    bool filtragem(TframeFiltragem& f) override { return pedeFiltragem && pedeFiltragem(f); }
    std::function<std::optional<TEdicaoCondicaoInicial>(const std::optional<TEdicaoCondicaoInicial>&)> pedeEdicao;
    std::function<std::optional<QString>(const QStringList&)> escolheTempo;
    std::function<bool(TframeFiltragem&)> pedeFiltragem;
};

class SaidasFluxosTeste : public TSaidasFluxos {
public:
    // Accepting here lets the distribution button go on to mapaIsovalores, where the values can be
    // caught.
    bool escolheIsolinhas(TJanelaModelo&) override { return true; }
    void mapaIsovalores(TJanelaModelo&, const TRealArray& x, const TRealArray&, const std::vector<double>& v,
                        const QString& t) override
    {
        // Passes on the x coordinates, the node values and the title; the y coordinates are
        // dropped. Without a callback the map request is swallowed.
        if (mapa)
            mapa(x, v, t);
    }
    std::optional<TOpcoesMapaFluxo> pedeMapaDadosMet(TPaginaFluxos&, double tempo, bool temTempo, bool ehData) override
    {
        // With no callback set, the rate map's dialog counts as cancelled and no options reach the
        // page.
        return dialogo ? dialogo(tempo, temTempo, ehData) : std::nullopt;
    }
    std::function<void(const TRealArray& x, const std::vector<double>& v, const QString& t)> mapa;
    std::function<std::optional<TOpcoesMapaFluxo>(double tempo, bool temTempo, bool ehData)> dialogo;
};

class FluxPages : public hydrotest::PaginasProject {
protected:
    // Sets up a general and a local source on the infiltration flux, 301: one station with rates
    // 1, 2 and 3 at steps 3600 s apart, and 3.6 at node 8. Evaporation and precipitation have no
    // rates, so tests can compare filled and empty fluxes. The rows go in before any window is
    // built, since the pages load from the database.
    void SetUp() override
    {
        PaginasProject::SetUp();
        hydrotest::PreparaMalhaReal([this](const QString& sql) { exec(sql); });
        exec(
            "INSERT INTO FLUXOSPORAREA (FLUID, MDHID, FLUTIPO, FLUTIPODISTGERAL, FLUTIPODISTESPECIFICO, "
            "FLUINTTEMPOGERAL) VALUES (301,12,1,23,14,3600),(302,12,2,0,14,NULL),(303,12,3,0,14,NULL)");
        exec("INSERT INTO ESTACAODEFLUXOS (EFLID, FLUID, EFLESTACAO, EFLCOORDX, EFLCOORDY) VALUES (1,301,'A',0,0)");
        exec("INSERT INTO ESTACAOFLUXOVARTEMPO (EFLID, EFTPASSOTEMPO, EFTTAXA) VALUES (1,1,1),(1,2,2),(1,3,3)");
        exec("INSERT INTO ESTACAOFLUXOSNOESP (EFEID, FLUID, MALID, NONUMERO, EFETAXA) VALUES (2,301,1,8,3.6)");
        // The stations' weighting runs in the utility library.
        motores.marquel = meshtest::linkedMarquel();
        // Registers the address of a fixture member, so TearDown must clear it before the fixture
        // is destroyed.
        setModelEngines(&motores);
    }
    void TearDown() override
    {
        setModelEngines(nullptr);
        PaginasProject::TearDown();
    }
    corvane::EngineBindings motores{};
    // Reads the access level the button carries at the moment, alFull or alReadOnly in the tests,
    // without clicking it.
    static TAccessLevel nivel(TBitBtnZv* b) { return b->S()->AccessLevel(); }
    // Stores a record edit that an invalidation left pending.
    static void grava(TfrmModeloHidrodinamico& w)
    {
        // Posts just when the record is being edited, so a test may call this whether or not its
        // action left an edit open. The tests read estado() from the database afterwards, where a
        // pending edit would not show yet.
        if (corvane::isEditing(w.tblModelo()))
            w.tblModelo().Post();
    }
};

TEST_F(FluxPages, StationSeriesTimesFollowTheTypedIntervalAndTheChosenUnit)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaFluxos>();
    ASSERT_NE(p, nullptr);
    TPaginaFluxos::Fluxo& f = p->fluxo(FluxoInfiltracao);
    TfraFluxosPorArea& fr = *f.fra;
    EXPECT_EQ(fr.bokFluxoGeral->currentWidget(), fr.tabEstacaoVariavel);
    EXPECT_EQ(fr.cmbDistFluxos->count(), 5);
    EXPECT_EQ(fr.cmbDistFluxos->currentText(), "Variável e Variado em N estações");
    // Asks the frame afresh for the times of steps 1 to 3, so the same lambda serves before and
    // after the interval changes.
    const auto tempos = [&] {
        std::vector<double> t;
        for (int k = 1; k <= 3; ++k)
            t.push_back(fr.tempoDoPasso(TSerieFluxo::Estacao, k));
        return t;
    };
    // Step k falls at start + (k - 1) * interval: with start 100 and interval 3600 that is 100,
    // 3700 and 7300. With 1800 typed in, step 3 moves to 3700.
    EXPECT_EQ(tempos(), (std::vector<double>{100, 3700, 7300}));
    f.fluxo->Edit();
    f.fluxo->FieldByName("FLUINTTEMPOGERAL").setValue(1800);
    EXPECT_EQ(tempos(), (std::vector<double>{100, 1900, 3700})) << "before the flux row is stored";

    fr.bokTipoFluxo->setCurrentWidget(fr.tabFluxoGeral);
    fr.rgrHoras->setChecked(true);
    f.serieEstacao->setRecNo(3);
    // Starting values the call cannot produce by chance: they show which outputs TempoSelecionado
    // writes and which it leaves alone.
    double seg = -5, tempo = 0;
    bool data = true;
    fr.TempoSelecionado(seg, tempo, data);
    // Row 3 is at 100 + 2 * 1800 = 3700 s. The seconds stay as they are; the second output follows
    // the unit button and is in hours, about 1.028.
    EXPECT_EQ(seg, 3700);
    EXPECT_DOUBLE_EQ(tempo, 3700.0 / 3600);
    EXPECT_FALSE(data);

    fr.bokTipoFluxo->setCurrentWidget(fr.tabFluxoEsp); // permanent node values: no series
    seg = -5;
    fr.TempoSelecionado(seg, tempo, data);
    // Without a series the displayed time is set to -1, while the seconds are not written and keep
    // the -5 put there above.
    EXPECT_EQ(tempo, -1);
    EXPECT_EQ(seg, -5);
    // Drops the typed interval, so the window closes with no flux edit open.
    f.fluxo->Cancel();
    w.close();
}

TEST_F(FluxPages, GeneralMapButtonUsableInMode23WithoutASingleStation)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    TPaginaFluxos::Fluxo& f = w.paginaDe<TPaginaFluxos>()->fluxo(FluxoInfiltracao);
    EXPECT_EQ(nivel(f.fra->btnDesenhaTaxa), alReadOnly) << "one station";
    exec("INSERT INTO ESTACAODEFLUXOS (EFLID, FLUID, EFLESTACAO, EFLCOORDX, EFLCOORDY) VALUES (3,301,'B',5,5)");
    // The second station went in by SQL, past the open dataset, so it has to be reopened before
    // the count behind the button can change.
    f.estacoes->Close();
    f.estacoes->Open();
    EXPECT_EQ(nivel(f.fra->btnDesenhaTaxa), alFull) << "two stations";
    f.fluxo->Edit();
    // Setting the field is enough: the button's level and the visible tab both follow while the
    // row is still being edited, before any post.
    f.fluxo->FieldByName("FLUTIPODISTGERAL").setValue(13);
    EXPECT_EQ(nivel(f.fra->btnDesenhaTaxa), alReadOnly);
    EXPECT_EQ(f.fra->bokFluxoGeral->currentWidget(), f.fra->tabEstacaoPermanente);
    f.fluxo->Cancel();

    // Evaporation without node rows: its node buttons are read-only, the
    // infiltration's (one node row) usable.
    TPaginaFluxos::Fluxo& e = w.paginaDe<TPaginaFluxos>()->fluxo(FluxoEvaporacao);
    EXPECT_EQ(nivel(e.fra->btnRemovNoPermEsp), alReadOnly);
    EXPECT_EQ(nivel(e.fra->btnMostraFluxoEspVar), alReadOnly);
    EXPECT_EQ(nivel(f.fra->btnRemovNoPermEsp), alFull);
    EXPECT_EQ(e.fra->bokTipoFluxo->tabText(0), "Campo de Valores");
    w.close();
}

TEST_F(FluxPages, RepeatedNodeRowRefusedBeforePosting)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    TPaginaFluxos::Fluxo& f = w.paginaDe<TPaginaFluxos>()->fluxo(FluxoInfiltracao);
    // The insert goes through the button rather than a bare Append, so the new row takes the same
    // path as a user's.
    f.fra->btnInsereNoPermEspClick();
    poe(*f.nos, "NONUMERO", 8);
    poe(*f.nos, "EFETAXA", 1.0);
    // The duplicate is reported in a message box and the post then ends with EAbort, so the text
    // is looked up in caixas, not in the exception.
    EXPECT_THROW(f.nos->Post(), corvane::EAbort);
    EXPECT_EQ(caixas.back(), "Este nó já foi inserido.");
    // A refused post leaves the row in edit state, so the number can be corrected in place and
    // posted again. The mesh has 15 nodes, which makes 16 the first number out of range.
    poe(*f.nos, "NONUMERO", 16);
    EXPECT_EQ(refusal([&] { f.nos->Post(); }), "O Número do nó não pode ser maior que o total de nós da malha (15).");
    poe(*f.nos, "NONUMERO", 9);
    f.nos->Post();
    // The test never sets the flux or the mesh; both were filled in on the way to the table.
    EXPECT_EQ(valor("SELECT FLUID, MALID FROM ESTACAOFLUXOSNOESP WHERE NONUMERO=9"), "301|1");
    grava(w);
    EXPECT_EQ(estado(), "NT");
    w.close();
}

TEST_F(FluxPages, GridsShowRatesAndCoordinatesInTheirFormatsAndEditingKeepsTheWholeValue)
{
    // Values with more digits than the grids show, so that display rounding can be told from a
    // change in the stored value.
    exec("UPDATE ESTACAODEFLUXOS SET EFLCOORDX=1.5, EFLCOORDY=-48.123456789, EFLTAXA=0.000123456 WHERE EFLID=1");
    exec(
        "INSERT INTO ESTACAODEFLUXOS (EFLID, FLUID, EFLESTACAO, EFLCOORDX, EFLCOORDY, EFLTAXA) "
        "VALUES (4,302,'B',2,3,0.000123456)");
    exec("INSERT INTO FLUXOVARIAVELNOTEMPO (FLUID, FVTPASSOTEMPO, FVTTAXA) VALUES (303,1,25)");
    exec("UPDATE ESTACAOFLUXOSNOESP SET EFETAXA=1.23456 WHERE EFEID=2");
    // Coordinates show 8 decimals on a longitude/latitude mesh and 4 otherwise. The flag is
    // changed before the window is built, so each pass opens with its own formats.
    for (const int geo : {1, 0}) {
        exec(QStringLiteral("UPDATE MALHA SET MALUSALONGLAT=%1").arg(geo));
        TfrmModeloHidrodinamico w;
        mostra(w);
        auto* p = w.paginaDe<TPaginaFluxos>();
        TfraFluxosPorArea& infil = *p->fluxo(FluxoInfiltracao).fra;
        // A grid, one column of its first row and the text expected there. Rate formats differ by
        // flux and grid: 0.000123456 shows as 0.0001 for infiltration but 1.2346E-04 for
        // evaporation, and the node rate 1.23456 shows as 1.235.
        struct Caso {
            TGridZv* grade;
            int coluna;
            const char* esperado;
        } casos[] = {
            {infil.grdEstacaoPermanente, 2, geo ? "-48.12345679" : "-48.1235"},
            {infil.grdEstacaoFluxoVarTempo, 1, geo ? "1.50000000" : "1.5000"},
            {infil.grdEstacaoPermanente, 3, "0.0001"},
            {p->fluxo(FluxoEvaporacao).fra->grdEstacaoPermanente, 3, "1.2346E-04"},
            {p->fluxo(FluxoPrecipitacao).fra->grdFluxoVariavel, 1, "2.5000E+01"},
            {infil.grdEstacaoPermEsp, 1, geo ? "20.00000000" : "20.0000"},
            {infil.grdEstacaoPermEsp, 3, "1.235"},
        };
        for (const Caso& c : casos)
            EXPECT_EQ(hydrotest::TextoCelula(c.grade, 0, c.coluna), c.esperado) << c.grade->objectName().toStdString();
        // An editor opened and left stores the value as it was, not as shown.
        ASSERT_TRUE(hydrotest::EditaCelula(infil.grdEstacaoPermEsp, 0, 3, [](QWidget*) {}));
        ASSERT_TRUE(hydrotest::EditaCelula(infil.grdEstacaoPermanente, 0, 2, [](QWidget*) {}));
        // Had the editor written back its displayed text, the table would now hold 1.235, and the
        // coordinate would be cut to 4 or 8 decimals.
        EXPECT_EQ(valor("SELECT EFETAXA FROM ESTACAOFLUXOSNOESP WHERE EFEID=2"), "1.23456");
        EXPECT_EQ(valor("SELECT EFLCOORDY FROM ESTACAODEFLUXOS WHERE EFLID=1"), "-48.123456789");
        w.close();
    }
}

TEST_F(FluxPages, NodeColumnsOfferTheMeshNodes)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    TPaginaFluxos::Fluxo& f = w.paginaDe<TPaginaFluxos>()->fluxo(FluxoInfiltracao);
    // Both node grids, the permanent and the time-varying one, must offer the same list. Row 0 of
    // each is the stored node 8, which the editor must show as its current entry.
    for (TGridZv* g : {f.fra->grdEstacaoPermEsp, f.fra->grdEstacaoVarNosEsp}) {
        QStringList nos;
        ASSERT_TRUE(hydrotest::EditaCelula(g, 0, 0, [&](QWidget* e) {
            auto* c = qobject_cast<QComboBox*>(e);
            ASSERT_NE(c, nullptr);
            for (int k = 0; k < c->count(); ++k)
                nos << c->itemText(k);
            EXPECT_EQ(c->currentText(), "8");
        }));
        EXPECT_EQ(nos.size(), 15);
        EXPECT_EQ(nos.front(), "1");
        EXPECT_EQ(nos.back(), "15");
    }
    // A node picked from the list is stored; the post's checks still run.
    ASSERT_TRUE(hydrotest::EditaCelula(f.fra->grdEstacaoPermEsp, 0, 0, [](QWidget* e) {
        auto* c = static_cast<QComboBox*>(e);
        c->setCurrentIndex(c->findText("9"));
    }));
    EXPECT_TRUE(f.fra->grdEstacaoPermEsp->postRow()); // the user leaves the row
    // The existing row moved from node 8 to 9: its id is unchanged and it still names mesh 1.
    EXPECT_EQ(valor("SELECT NONUMERO, MALID FROM ESTACAOFLUXOSNOESP WHERE EFEID=2"), "9|1");
    f.fra->btnInsereNoPermEspClick();
    // Node 9 is now taken by the row moved above, so the duplicate check has to see the new number
    // and not the old one.
    poe(*f.nos, "NONUMERO", 9);
    EXPECT_THROW(f.nos->Post(), corvane::EAbort);
    EXPECT_EQ(caixas.back(), "Este nó já foi inserido.");
    // The refused insert is still open and has to be dropped before the window closes.
    f.nos->Cancel();
    w.close();
}

TEST_F(FluxPages, DistributionButtonHandsEveryNodesInfiltrationToTheIsovalueMap)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaFluxos>();
    std::vector<double> xs, vs;
    QString titulo;
    auto saidas = std::make_shared<SaidasFluxosTeste>();
    // Copies what the page hands over, because the arguments are references that need not outlive
    // the call.
    saidas->mapa = [&](const TRealArray& x, const std::vector<double>& v, const QString& t) {
        xs = x;
        vs = v;
        titulo = t;
    };
    p->saidas = saidas;
    p->fraInfiltbtnMostraDistSurferClick();
    EXPECT_EQ(titulo, "Infiltração");
    // Size is checked with ASSERT before the loop. 1 mm/h is 1/3.6e6 m/s, about 2.78e-7, so node 8
    // must reach about 1.278e-6 with its local rate added.
    ASSERT_EQ(vs.size(), 15u);
    EXPECT_EQ(xs.size(), 15u);
    // The one station's first step (1 mm/h) everywhere, node 8's 3.6 mm/h on top.
    for (std::size_t i = 0; i < vs.size(); ++i)
        EXPECT_NEAR(vs[i], 1 / 3.6e6 + (i == 7 ? 1e-6 : 0.0), 1e-18) << i + 1;
    w.close();
}

// Adds nothing to the fixture; it groups the initial-condition tests under a suite name of their
// own and is the base of InitialPageResult.
class InitialPage : public FluxPages {};

TEST_F(InitialPage, BulkEditOnTheSelectedNodesInvalidates)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaCondicaoInicial>();
    ASSERT_NE(p, nullptr);
    // Stands in for the mesh view: it returns nodes 2, 7 and 15 as picked and reports a change.
    // The page then narrows its query to these three rows, which is what the bulk edit works on.
    hydrotest::VistaMalhaFalsa::instala()->nos = [](int, int, const TIntArray&, TIntArray& sel, bool& mudou) {
        sel = {2, 7, 15};
        mudou = true;
    };
    p->btnSelecionaNosClick();
    EXPECT_EQ(p->sqlCondicaoInicial.RecordCount(), 3);
    DialogosCondicaoTeste::em(*p)->pedeEdicao = [](const std::optional<TEdicaoCondicaoInicial>&) {
        return std::optional<TEdicaoCondicaoInicial>(TEdicaoCondicaoInicial{0.5, std::nullopt, std::nullopt, 1, 1});
    };
    p->btnEditaCondicaoInicialClick();
    // The query covers the whole model, so it also shows that no node outside the selection
    // received 0.5.
    EXPECT_EQ(linhas("SELECT NONUMERO FROM CONDICAOINICIAL WHERE MDHID=12 AND CDIELEVACAO=0.5 ORDER BY 1"),
              (QStringList{"2", "7", "15"}));
    grava(w);
    EXPECT_EQ(estado(), "NT");
    w.close();
}

TEST_F(InitialPage, SmoothingStoresTheLevelsAndInvalidates)
{
    corvane::FiltroBinding b;
    b.INIFLT = &::INIFLT;
    b.FILTRAVALOR = &::FILTRAVALOR;
    b.FILTRAVET = &::FILTRAVET;
    // The binding is a local whose address is registered, so it is cleared again below before the
    // test ends.
    setFiltroEngines(&b);
    // Raises a single node, so the field is uneven and smoothing has something to spread. Node 7
    // is not touched by this UPDATE; a stored level other than 0 there comes from the filter.
    exec("UPDATE CONDICAOINICIAL SET CDIELEVACAO=1 WHERE MDHID=12 AND NONUMERO=8");
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaCondicaoInicial>();
    DialogosCondicaoTeste::em(*p)->pedeFiltragem = [](TframeFiltragem&) { return true; };
    p->btnFiltraElevacaoInicialClick();
    setFiltroEngines(nullptr);
    EXPECT_NE(valor("SELECT CDIELEVACAO FROM CONDICAOINICIAL WHERE MDHID=12 AND NONUMERO=7"), "0");
    grava(w);
    EXPECT_EQ(estado(), "NT");
    w.close();
}

} // namespace

namespace {

// The map program, its griddings recorded.
class GravadorMapa : public corvane::MapApplication {
public:
    bool GridData(corvane::GridDataMember m, const corvane::GridDataArgs& a) override
    {
        // Notes the data file first and then lets the base class do the gridding, so the page gets
        // its usual result.
        grades.push_back(a.DataFile);
        return MapApplication::GridData(m, a);
    }
    std::vector<std::string> grades;
};

class RateMaps : public FluxPages {
protected:
    void SetUp() override
    {
        FluxPages::SetUp();
        // The factory hands out this same object whenever it is asked, so the test can read the
        // griddings of the server the page used.
        servidor = std::make_shared<GravadorMapa>();
        DefineSurferDoModulo(
            std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [this] { return servidor; }}));
    }
    void TearDown() override
    {
        // The factory captures the fixture, so the module's map program is removed before the
        // fixture goes away.
        DefineSurferDoModulo(nullptr);
        FluxPages::TearDown();
    }
    std::shared_ptr<GravadorMapa> servidor;
};

TEST_F(RateMaps, LocalValuesGriddedFromTheFluxFileAConstantFieldNot)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaFluxos>();
    auto saidas = std::make_shared<SaidasFluxosTeste>();
    p->saidas = saidas; // the dialog cancelled: nothing
    p->mapaTaxas(p->fluxo(FluxoInfiltracao), PartesEspecifico);
    EXPECT_TRUE(servidor->grades.empty());
    QString tempos;
    // Logs the time and the series flag of each request as text, so one comparison at the end
    // covers the values and their order. The cancelled call above ran before this was set and
    // leaves no entry.
    saidas->dialogo = [&](double t, bool temTempo, bool) {
        tempos += QStringLiteral("%1 %2;").arg(t).arg(temTempo);
        TOpcoesMapaFluxo o;
        o.gradeXMax = 40;
        o.gradeYMax = 20;
        o.subDivisoesX = 41;
        o.subDivisoesY = 21;
        return std::optional<TOpcoesMapaFluxo>(o);
    };
    p->mapaTaxas(p->fluxo(FluxoInfiltracao), PartesEspecifico);
    ASSERT_EQ(servidor->grades.size(), 1u);
    const QString arquivo = QString::fromStdString(servidor->grades[0]);
    EXPECT_TRUE(arquivo.endsWith("Rascunho/Fluxo.txt")) << arquivo.toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList l = QString::fromUtf8(f.readAll()).split('\n');
    EXPECT_EQ(l.value(0), "X\tY\tFluxo");
    EXPECT_EQ(l.value(8), "20\t10\t1E-6");

    p->mapaTaxas(p->fluxo(FluxoEvaporacao), PartesGeral | PartesEspecifico); // zero everywhere
    EXPECT_EQ(servidor->grades.size(), 1u) << "a constant field draws the base map alone";
    // The second entry shows that the dialog is asked for the evaporation too, with -1 and no
    // series, although its constant field is not gridded afterwards.
    EXPECT_EQ(tempos, "100 1;-1 0;") << "the infiltration shows its station series, step 1 focused";
    w.close();
}

} // namespace

namespace {

class SeriesSteps : public FluxPages {};

TEST_F(SeriesSteps, InsertAppendsTheNextStepAndRemovalRenumbers)
{
    exec("UPDATE FLUXOSPORAREA SET FLUTIPODISTGERAL=21 WHERE FLUID=301");
    // Five steps with rates 10 to 50: each rate is ten times its step, so after the renumbering it
    // tells which original row it came from.
    for (int k = 1; k <= 5; ++k)
        exec(QStringLiteral("INSERT INTO FLUXOVARIAVELNOTEMPO (FLUID, FVTPASSOTEMPO, FVTTAXA) VALUES (301,%1,%2)")
                 .arg(k)
                 .arg(k * 10));
    TfrmModeloHidrodinamico w;
    mostra(w);
    TPaginaFluxos::Fluxo& f = w.paginaDe<TPaginaFluxos>()->fluxo(FluxoInfiltracao);
    EXPECT_EQ(f.fra->bokFluxoGeral->currentWidget(), f.fra->tabInstavelHomogeneo);
    EXPECT_THROW(f.uniforme->Append(), corvane::EAbort); // no permission: refused without a message
    EXPECT_EQ(f.uniforme->State(), dsBrowse);
    // The button is what allows the append refused just above. It also assigns the step: the test
    // fills in only the rate, and the row becomes step 6.
    f.fra->btnInsereFluxoVariavelClick();
    poe(*f.uniforme, "FVTTAXA", 60);
    f.uniforme->Post();
    f.uniforme->setRecNo(3);
    f.fra->btnRemoveFluxoVariavelClick();
    // Step 3, rate 30, is gone, and steps 4, 5 and 6 moved down to 3, 4 and 5. The time of a step
    // is worked out from its number, so a gap would shift the later rates in time.
    EXPECT_EQ(linhas("SELECT FVTPASSOTEMPO, FVTTAXA FROM FLUXOVARIAVELNOTEMPO WHERE FLUID=301 ORDER BY 1"),
              (QStringList{"1|10", "2|20", "3|40", "4|50", "5|60"}));
    EXPECT_EQ(f.uniforme->RecordCount(), 5);
    EXPECT_EQ(caixas.back(), "Confirma a remoção do item?");
    grava(w);
    EXPECT_EQ(estado(), "NT");
    w.close();
}

TEST_F(SeriesSteps, ImportThroughItsButtonInvalidates)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    TPaginaFluxos::Fluxo& f = w.paginaDe<TPaginaFluxos>()->fluxo(FluxoInfiltracao);
    // Replaces the choice and reading of a file: each line holds a step and its rate, and
    // returning true means a file was read.
    f.fra->leArquivo = [](QStringList& l, QString*) {
        l = {"1 0.5", "2 0.25"};
        return true;
    };
    f.fra->btnImportaEstEsp->click();
    // The rows land under id 2, the flux's one node row, which is the current one when the button
    // is clicked.
    EXPECT_EQ(linhas("SELECT FVTPASSOTEMPO, FVTTAXA FROM FLUXOSVARTEMPONOESP WHERE EFEID=2 ORDER BY 1"),
              (QStringList{"1|0.5", "2|0.25"}));
    grava(w);
    EXPECT_EQ(estado(), "NT");
    w.close();
}

TEST_F(InitialPage, FailedResultImportKeepsResultsStateAndStartTime)
{
    QDir().mkpath(base + "Resultados/MH12");
    // The names carry the time in seconds, 100 and 3600, which is enough for the list of times.
    // The contents cannot be read as a result, so the failure comes only once a time has been
    // chosen.
    for (const char* nome : {"M00000100m000.CDS", "M00003600m000.CDS"}) {
        QFile f(base + "Resultados/MH12/" + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a result file");
    }
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaCondicaoInicial>();
    QStringList oferecidos;
    DialogosCondicaoTeste::em(*p)->escolheTempo = [&](const QStringList& t) {
        oferecidos = t;
        return std::optional<QString>(t.value(0));
    };
    p->btnImportaCondInicialResultadoClick();
    EXPECT_EQ(oferecidos, QStringList{"3600"}) << "the start time is not offered";
    EXPECT_EQ(caixas.back(), "Não foi possível fazer a importação.");
    grava(w);
    // The model stays verified: grava finds no edit that would turn the state to NT.
    EXPECT_EQ(estado(), "VE");
    EXPECT_EQ(valor("SELECT MDHTEMPOINICIALSIMULACAO FROM MODELOHIDRODINAMICO WHERE MDHID=12"), "100");
    // The result files must outlive a failed import; only a successful one empties the folder, as
    // the last test shows.
    EXPECT_TRUE(QFile::exists(base + "Resultados/MH12/M00003600m000.CDS"));
    w.close();
}

} // namespace

namespace {

// A run thread that goes on until the test ends; its cancels counted.
class ExecucaoSemFim : public TExecucaoHidro {
public:
    explicit ExecucaoSemFim(int& canceladas) : canceladas_(canceladas) {}
    bool Cria(const TCriaModelo&) override { return true; }
    void Configura(bool, const TParamExecucaoMH&) override {}
    void Inicia() override {}
    // Counts the request and nothing more; executando goes on answering true, like a thread that
    // has not stopped yet.
    void Cancel() override { ++canceladas_; }
    bool executando() const override { return true; }
    void AjustaSolver(int, bool) override {}
    void Segura(bool) override {}

private:
    int& canceladas_;
};

// A model stored whole: its boundary rows beside its initial conditions, so
// that storing the record lays no row again.
class InitialPageResult : public InitialPage {
protected:
    void SetUp() override
    {
        InitialPage::SetUp();
        // One row of type TE for each boundary node of mesh 1, taken from FRONTEIRA.
        exec(
            "INSERT INTO CONDICOESFRONTEIRA (MDHID, MALID, NONUMERO, CONID, CFRTIPOFRONTEIRA) SELECT 12, MALID, "
            "NONUMERO, CONID, 'TE' FROM FRONTEIRA WHERE MALID=1");
    }
};

TEST_F(InitialPageResult, ResultImportOffersTheRunCancelAndGoesNoFurtherWhileTheRunLasts)
{
    TfrmModeloHidrodinamico w;
    mostra(w);
    int canceladas = 0;
    auto tarefas = hydrotest::TarefasFalsas::instala(w);
    tarefas->execucao = [&] { return std::make_unique<ExecucaoSemFim>(canceladas); };
    tarefas->dialogo = [](dlgEscolheSolver&) { return true; };
    w.IniciaExecucao(false, false, 100, 100, 3600);
    // Precondition of the test: with no run in progress the import button would have nothing to
    // ask about cancelling.
    ASSERT_TRUE(w.execucao() && w.execucao()->executando());
    auto* p = w.paginaDe<TPaginaCondicaoInicial>();
    int escolhas = 0;
    DialogosCondicaoTeste::em(*p)->escolheTempo = [&](const QStringList&) {
        ++escolhas;
        return std::optional<QString>();
    };
    // Declining the cancel and accepting it: the run goes on either way
    // (a cancel only asks the thread to stop), so no time is offered.
    for (const bool cancela : {false, true}) {
        QStringList perguntas;
        // Lives for one pass of the loop, so each pass answers with its own value and collects its
        // own questions.
        hydrotest::CaixasJanela respostas;
        respostas.pergunta = [&](const QString& q) {
            perguntas << q;
            return cancela;
        };
        p->btnImportaCondInicialResultadoClick();
        EXPECT_EQ(perguntas, QStringList{"O programa esta executando. Deseja cancelar a execução?"}) << cancela;
        // The count runs across both passes: 0 after declining, 1 after accepting.
        EXPECT_EQ(canceladas, cancela ? 1 : 0);
        EXPECT_EQ(escolhas, 0) << cancela;
    }
    EXPECT_EQ(valor("SELECT MDHTEMPOINICIALSIMULACAO FROM MODELOHIDRODINAMICO WHERE MDHID=12"), "100");
}

TEST_F(InitialPageResult, ResultImportRebuildsTheResultTimesFromTheEmptiedFolder)
{
    // A run from 100 s with spatial results at 100 and 3600 s.
    exec(
        "UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='OK', MDHPASSOTEMPOSIMULACAO=100, "
        "MDHINTTEMPORESULTESP=3500, MDHTEMPOFINALSIMULACAO=3600 WHERE MDHID=12");
    // The files must exist before the window is built, because its lists of result times are
    // checked right after it is shown.
    const QString pasta = DiretorioResultados(QStringLiteral("MH12"));
    QDir().mkpath(pasta);
    for (double t : {100.0, 3600.0}) {
        corvane::ClientDataSet ds(QDir(pasta).filePath(NomeArquivoResultado(PrefixoResultado::Hidro, t)));
        // Gives the file the hydrodynamic result's fields; the 15 rows appended next are one per
        // mesh node.
        CriaArquivoResultado(ds, CamposHidro(false));
        ds.appendRows(15);
        for (int k = 0; k < 15; ++k)
            ds.setFloatAt(k, ds.fieldIndex("ELEVACAO"), t / 1000);
        ds.close();
    }
    TfrmModeloHidrodinamico w;
    mostra(w);
    auto* p = w.paginaDe<TPaginaCondicaoInicial>();
    // Start 100 plus the spatial interval of 3500 gives 3600, so the two files match the times the
    // model's settings call for.
    ASSERT_EQ(w.listasTempos.tempos2D(), (std::vector<double>{100, 3600}));
    EXPECT_EQ(p->btnImportaCondInicialResultado->S()->InterfaceLevel(), alFull);
    DialogosCondicaoTeste::em(*p)->escolheTempo = [](const QStringList& t) {
        // The first time offered is 3600, since the model's start time, 100, is left out of the
        // list.
        return std::optional<QString>(t.value(0));
    };
    p->btnImportaCondInicialResultadoClick();
    // Each level was written as t / 1000, so 3.6 can only come from the 3600 s file; the other one
    // holds 0.1.
    EXPECT_EQ(valor("SELECT CDIELEVACAO FROM CONDICAOINICIAL WHERE MDHID=12 AND NONUMERO=15"), "3.6");
    EXPECT_EQ(valor("SELECT MDHTEMPOINICIALSIMULACAO FROM MODELOHIDRODINAMICO WHERE MDHID=12"), "3600");
    // Read without calling grava: the import itself stores the new state together with the start
    // time, leaving no edit for the test to post.
    EXPECT_EQ(estado(), "NT");
    EXPECT_TRUE(QDir(pasta).entryList(QDir::Files).isEmpty());
    // The lists no longer offer the deleted results, nor the import from them.
    EXPECT_TRUE(w.listasTempos.tempos2D().empty());
    // With no result times left, the button drops from alFull to alDenied in the open window,
    // without reopening it.
    EXPECT_EQ(p->btnImportaCondInicialResultado->S()->InterfaceLevel(), alDenied);
    w.close();
}

} // namespace
