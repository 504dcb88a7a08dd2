// The transport window as the menu and the hydrodynamic editor open it: what
// it is for each kind, its pages and tabs, the concentration types, the
// placement, the hidden keys, the reuse of the window by a second kind, and
// the coupled entry points.
#include "TransporteFixture.h"

#include "EditoresAcoplados.h"
#include "EntryPoints.h"
#include "ExecucoesVivas.h"
#include "Extensions.h"
#include "ModelMessages.h"
#include "SubstanciaTipoConc.h"
#include "TAppControl.h"
#include "TiposModeloTransporte.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QTest>

using namespace transptest;

namespace {

// Adds lookups by object name for the sheets and tab bars of the window, which keep the tests free
// of tab positions.
class JanelaTransporte : public Transporte {
protected:
    bool abaVisivel(const char* nome)
    {
        // A sheet's parent is the stack inside the tab widget and that stack's parent is the tab
        // widget itself, hence the two steps up. The result tells whether the tab is offered, not
        // whether it is in front.
        QWidget* a = w->abas.aba(QString::fromLatin1(nome));
        QTabWidget* dono = qobject_cast<QTabWidget*>(a->parentWidget()->parentWidget());
        return dono->isTabVisible(dono->indexOf(a));
    }
    QTabBar* abas(const char* nome) { return w->findChild<QTabBar*>(QString::fromLatin1(nome)); }
};

} // namespace

TEST_F(JanelaTransporte, EachKindHasItsCaptionLabelHelpPagesAndTypes)
{
    // One row for each kind. The flags say which of the three kind-dependent sheets are offered,
    // and the last number is the count of concentration types.
    const struct {
        int tipo;
        const char* titulo;
        int ajuda;
        bool cinetica, reacoes, sedimentos;
        int tiposConc;
    } casos[] = {
        {0, "Corvane 12 ME - Modelos de Transporte Euleriano", 4, false, true, false, 1},
        {2, "Corvane 12 MQA - Modelos de Qualidade de Água", 4, true, false, false, 3},
        {20, "Corvane 12 MSC - Modelos de Transporte Sedimentos Coesivos ou SST", 6, false, false, true, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        janela(c.tipo, c.tipo != 2);
        // The window is first opened with no model of kind 20. The row is inserted afterwards, so
        // the window is closed and opened again to load it before the checks.
        if (c.tipo == 20) {
            exec(
                QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2TITULO, "
                               "MT2DIRETORIO, MT2ESTADOEXECUCAO) VALUES (24, 1, 1, 5, 20, 'sc', 'MSC24', 'NT')"));
            w->close();
            janela(20, true);
        }
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(w->HelpContext(), c.ajuda);
        EXPECT_EQ(w->lblExecutandoomodelod->text(), RotuloExecutandoTransporte(c.tipo));
        EXPECT_EQ(abaVisivel("tabParamReacaoCinetica"), c.cinetica);
        EXPECT_EQ(abaVisivel("tabReacoes"), c.reacoes);
        EXPECT_EQ(abaVisivel("tabSedimentosFinos"), c.sedimentos);
        EXPECT_EQ(abaVisivel("tabInterfaceDeltaH"), c.tipo == 20);
        EXPECT_EQ(int(w->tiposConc.size()), c.tiposConc) << w->tiposConc.join(QLatin1Char(',')).toStdString();
        // The window's list and the shared SubstanciaTipoConc must have the same length, since
        // both describe the same concentration types.
        EXPECT_EQ(SubstanciaTipoConc.size(), size_t(c.tiposConc));
        // The five bars have a tab for each of twelve substances in the quality kinds and a single
        // one in the others.
        for (const char* t : {"tbcFronteira", "tbcCondicaoInicial", "tbcInfiltracao", "tbcFonte", "tbcCondicaoInterna"})
            EXPECT_EQ(abas(t)->count(), TipoQualidade(c.tipo) ? 12 : 1) << t;
        w->close();
    }
}

// One window object is closed, given another tipoModelo and shown again. The rebuild happens on
// show, so tabs, types and rows of the previous kind must not linger.
TEST_F(JanelaTransporte, ASecondKindOfTheSameClassRebuildsTheWindow)
{
    auto& j = janela(2);
    vaiPara(21);
    // Kind 2 with salinity and temperature constant: its tabs and types.
    EXPECT_EQ(abas("tbcFronteira")->currentIndex(), 0);
    EXPECT_EQ(abas("tbcFonte")->currentIndex(), 2) << "the fluxes start at dissolved oxygen";
    EXPECT_EQ(SubstanciaTipoConc[1], TTipoSubstancia::DBO);
    const int antes = j.tblModelo().RecordCount();
    EXPECT_EQ(antes, 2) << "the kind's models of the study";
    j.close();
    j.tipoModelo = 7;
    j.show();
    // No model of kind 7 exists, so the two rows of kind 2 must be gone from the table.
    EXPECT_EQ(j.tblModelo().RecordCount(), 0);
    EXPECT_FALSE(abas("tbcFronteira")->isTabVisible(0));
    EXPECT_EQ(abas("tbcFonte")->currentIndex(), 7) << "phosphorus";
    EXPECT_TRUE(abaVisivel("tabFosforo"));
    EXPECT_FALSE(abaVisivel("TabRC_OD_DBO"));
    // The first type is compared because phosphorus must now head the list that dissolved oxygen
    // and DBO filled before.
    EXPECT_EQ(SubstanciaTipoConc.front(), TTipoSubstancia::FosfInorg);
    j.close();
    j.tipoModelo = 9;
    j.show();
    // No kind-9 row: the lists are those of a model computing salinity and
    // temperature; the code "DO" of COD reads as organic carbon.
    EXPECT_EQ(SubstanciaTipoConc,
              (std::vector<TTipoSubstancia>{TTipoSubstancia::Sal, TTipoSubstancia::Temp, TTipoSubstancia::OD,
                                            TTipoSubstancia::CarbonoOrganico, TTipoSubstancia::ODSat}));
    // In a tab text a single & marks the shortcut letter and && shows one ampersand, so the tab
    // reads OD & COD.
    QTabWidget* cinetica = w->abas.controle(QStringLiteral("tabParamReacaoCinetica"));
    EXPECT_EQ(cinetica->tabText(cinetica->indexOf(w->abas.aba(QStringLiteral("TabRC_OD_DBO")))),
              QStringLiteral("&OD && COD"));
}

TEST_F(JanelaTransporte, ARunLeftBehindShowsInterruptedUnlessItsRunStillGoes)
{
    {
        // Marks model 22 as a run of this process while the object lives. The inner block ends its
        // life before the second opening, which then finds the same state with no run behind it.
        TExecucaoViva viva(QStringLiteral("MODELOTRANSPORTE2DH"), 22);
        janela(2);
        EXPECT_EQ(estado(22), QStringLiteral("EX")) << "a coupled run of this process goes on";
        w->close();
    }
    // The window opens for kind 0, yet the state of model 22 must change, so the clean-up is not
    // limited to the kind being opened.
    janela(0, true);
    EXPECT_EQ(estado(22), QStringLiteral("TA")) << "every kind's runs left behind";
}

TEST_F(JanelaTransporte, TheMeshViewKeyAndTheDebugKey)
{
    auto& j = janela(2);
    vaiPara(21);
    QTest::keyClick(&j, Qt::Key_M, Qt::ControlModifier);
    // The fixture collects the requests for the mesh view. One entry shows that the key asked
    // once, and its fields show what the window passes on from the current model.
    ASSERT_EQ(malhas.size(), 1u);
    EXPECT_EQ(malhas[0].malid, 1);
    EXPECT_EQ(malhas[0].mdhid, 5);
    EXPECT_EQ(malhas[0].mt2id, 21);
    EXPECT_EQ(malhas[0].tipo, 2);
    EXPECT_TRUE(malhas[0].temperaturaConstante);
    EXPECT_TRUE(malhas[0].salinidadeConstante);
    EXPECT_TRUE(malhas[0].edicao);
    // The list holds a single combination, Ctrl+Shift. With D it must write the state DE into the
    // row of model 21.
    for (auto mods : {Qt::ControlModifier | Qt::ShiftModifier}) {
        QTest::keyClick(&j, Qt::Key_D, mods);
        EXPECT_EQ(estado(21), QStringLiteral("DE"));
    }
}

TEST_F(JanelaTransporte, APlacementNearTheScreensCornerIsPulledBack)
{
    // A window of its own, because the requested position has to be set before the first show,
    // where it is corrected.
    TfrmModeloEuleriano j;
    prepara(j);
    j.tipoModelo = 2;
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    // Ten pixels from the lower right corner: the window could not fit there, so it must be moved
    // up and left.
    j.topMH = tela.height() - 10;
    j.leftMH = tela.width() - 10;
    j.show();
    // QRect::bottom() is top + height - 1, so the extra 1 allows a frame that ends exactly at the
    // edge.
    EXPECT_LE(j.frameGeometry().bottom(), tela.bottom() + 1);
    EXPECT_LE(j.frameGeometry().right(), tela.right() + 1);
    // Pulling the window up must not push its title bar above the screen.
    EXPECT_GE(j.y(), tela.top());
    j.close();
}

TEST_F(JanelaTransporte, TheHydrodynamicEditorOpensTheCoupledModelsAndGetsTheirKeys)
{
    ASSERT_NE(AppControl, nullptr);
    // As the program registers them at start.
    AppControl->RegisterFormClass(QStringLiteral("TfrmModeloEuleriano"), [] { return new TfrmModeloEuleriano(); });
    AppControl->RegisterFormClass(QStringLiteral("TfrmModelotransporte2dh"),
                                  [] { return new TfrmModelotransporte2dh(); });
    // Registers the entry points, among them Edita, which the next check looks up by name.
    corvane::registerTransportEditor();
    EXPECT_TRUE(corvane::hasEntryPoint(QStringLiteral("TfrmModeloEuleriano::Edita")));
    // As the hydrodynamic window reaches them: by class, through their interfaces.
    auto* qualidade = dynamic_cast<TEditorQualidadeAcoplado*>(
        AppControl->CriaForm(QString::fromLatin1(EditoresAcoplados::Qualidade)));
    // CriaForm gives a form of a general type; the cast reaches the interface and yields null if
    // the registered class does not implement it.
    auto* coesivo = dynamic_cast<TEditorSedCoesivoAcoplado*>(
        AppControl->CriaForm(QString::fromLatin1(EditoresAcoplados::SedimentoCoesivo)));
    ASSERT_NE(qualidade, nullptr);
    ASSERT_NE(coesivo, nullptr);
    // A modal opening: the user closes the window on model 21.
    int vistos = 0;
    // The hook runs in place of the modal loop, so the test plays the user: it shows the window,
    // checks it and closes it, and then EditaMH returns.
    TfrmModeloEuleriano::exibeModal = [&](TfrmModeloEuleriano& j) {
        prepara(j);
        j.show();
        ++vistos;
        EXPECT_EQ(j.tblModelo().FieldByName(QStringLiteral("MT2ID")).AsInteger(), 21);
        EXPECT_EQ(j.tblModelo().RecordCount(), 2) << "the models of hydrodynamic model 5 of the kind";
        j.close();
    };
    QWidget hidro;
    // The key returned is that of the model on which the window was closed.
    EXPECT_EQ(qualidade->EditaMH(false, 2, 21, 1, 5, &hidro, 0, 0, 0), 21);
    // A new model of the hydrodynamic model: the row inserted on show takes
    // its mesh; the window closes on it posted.
    TfrmModeloEuleriano::exibeModal = [&](TfrmModeloEuleriano& j) {
        prepara(j);
        j.show();
        ++vistos;
        // A key of 0 asks for a new model, so the window must already be inserting when it
        // appears.
        EXPECT_EQ(j.tblModelo().State(), dsInsert);
        j.tblModelo().FieldByName(QStringLiteral("MT2TITULO")).setValue(QStringLiteral("acoplado"));
        // Closing posts the open row, which is why a title is given first.
        j.close();
    };
    const int novo = qualidade->EditaMH(false, 3, 0, 1, 5, &hidro, 0, 0, 0);
    // The keys up to 23 are taken by the fixture's models, so a larger one proves that a row was
    // added.
    EXPECT_GT(novo, 23);
    EXPECT_EQ(valor(QStringLiteral("SELECT MDHID FROM MODELOTRANSPORTE2DH WHERE MT2ID = %1").arg(novo)).toInt(), 5);
    // Kind 20 also gives the state at close.
    exec(
        QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2TITULO, "
                       "MT2DIRETORIO, MT2ESTADOEXECUCAO) VALUES (24, 1, 1, 5, 20, 'sc', 'MSC24', 'OK')"));
    TfrmModeloEuleriano::exibeModal = [&](TfrmModeloEuleriano& j) {
        prepara(j);
        j.show();
        ++vistos;
        j.close();
    };
    QString estadoModelo;
    // The last argument is filled on return with the state of the model, here the OK inserted
    // above.
    EXPECT_EQ(coesivo->EditaModSedCoesivoMH(false, 24, 1, 5, &hidro, 0, 0, 0, estadoModelo), 24);
    EXPECT_EQ(estadoModelo, QStringLiteral("OK"));
    // The checks inside the hooks count for nothing if a hook is not called; three openings must
    // have run three of them.
    EXPECT_EQ(vistos, 3);
    // During a run: modeless, returning at once with the key given.
    auto* janelaQualidade = dynamic_cast<TfrmModeloEuleriano*>(qualidade);
    // The modal hook is not used in this mode, so the window has to be prepared by hand before it
    // is shown.
    prepara(*janelaQualidade);
    // The first argument says that a run is going on and the last gives its start time of 100,
    // which the window must still hold after the call.
    EXPECT_EQ(qualidade->EditaMH(true, 2, 21, 1, 5, &hidro, 0, 0, 100), 21);
    EXPECT_TRUE(janelaQualidade->isVisible());
    EXPECT_FALSE(janelaQualidade->Executando()) << "the running flag is cleared on return";
    EXPECT_DOUBLE_EQ(janelaQualidade->TempoComecoExec(), 100);
    janelaQualidade->close();
    // The hook is static and outlives the test, so the normal modal display is put back for the
    // tests that follow. The forms and entry points are cleared for the same reason.
    TfrmModeloEuleriano::exibeModal = [](TfrmModeloEuleriano& j) { j.ShowModal(); };
    AppControl->KillForms();
    corvane::clearEntryPoints();
}

// A step change tells the hydrodynamic editor (1042); a change of the
// salinity calculation reshapes the substance tabs at once.
TEST_F(JanelaTransporte, ColumnChangesReachTheHydrodynamicEditorAndTheTabs)
{
    class Hidro : public QWidget {
    public:
        int avisos = 0;
        // Counts the notices and passes every event on, so the widget otherwise behaves as usual.
        bool event(QEvent* e) override
        {
            if (e->type() == static_cast<QEvent::Type>(ModelMessage::ListaQualidadeMudou))
                ++avisos;
            return QWidget::event(e);
        }
    } hidro;
    auto& j = janela(2);
    j.hidroHnd = &hidro;
    vaiPara(21);
    auto& t = j.tblModelo();
    t.Edit();
    t.FieldByName(QStringLiteral("MT2INTTEMPOSIMULACAOTRANSP")).setValue(15.0);
    // The notice arrives through the event queue, so the events are processed before the count is
    // read.
    QCoreApplication::processEvents();
    EXPECT_EQ(hidro.avisos, 1);
    EXPECT_TRUE(abas("tbcFronteira")->isTabVisible(0));
    t.FieldByName(QStringLiteral("MT2TIPOCALCSALINIDADE")).setValue(QStringLiteral("2"));
    // No events are processed before this check: the tab must vanish within the column change
    // itself.
    EXPECT_FALSE(abas("tbcFronteira")->isTabVisible(0)) << "salinity from the coupled quality model";
    // The hidden tab was the current one, so the selection has to move on to temperature at index
    // 1.
    EXPECT_EQ(abas("tbcFronteira")->currentIndex(), 1);
    QCoreApplication::processEvents();
    // Processing the queue first makes sure that no second notice is waiting: the salinity column
    // does not warn the hydrodynamic editor.
    EXPECT_EQ(hidro.avisos, 1);
    t.Cancel();
    // hidro is a local object and dies at the end of the test while the window belongs to the
    // fixture, so the window must forget it here.
    j.hidroHnd = nullptr;
}

// The limit sheets of the dissipative interface each kind shows (with no row
// of the kind, salinity and temperature count as computed), and the sheet
// brought forward.
TEST_F(JanelaTransporte, TheInterfaceLimitSheetsFollowTheKind)
{
    // The order matters: position n here matches character n of the marks in the cases below.
    const char* const folhas[] = {"tabConcSal",         "tabConcTemp",   "tabConcAmonia",    "tabConcNitrato",
                                  "tabConcZooplancton", "tabConcNitOrg", "tabConcFosfInorg", "tabConcFosfOrg",
                                  "tabConcOD",          "tabConcDBO",    "tabConcClorofila", "tabConcCarbInorg",
                                  "tabConcDetrito"};
    // Kind 9, for instance, marks positions 8 and 9 counted from 0, the sheets of OD and DBO. A
    // null last entry, as for kind 10, means that the sheet in front is not checked.
    const struct {
        int tipo;
        const char* visiveis; // one mark per sheet above
        const char* ativa;
    } casos[] = {
        {4, "x............", "tabConcSal"},       {6, ".x...........", "tabConcTemp"},
        {7, "......xx.....", "tabConcFosfInorg"}, {9, "........xx...", "tabConcOD"},
        {3, "..xxxx....x..", "tabConcAmonia"},    {10, "...........xx", nullptr},
        {1, "xxxxxxxxxxx..", "tabConcSal"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        janela(c.tipo);
        QString visto;
        // Builds the same pattern from the window, so a failure shows at one glance which sheets
        // differ.
        for (const char* f : folhas)
            visto += abaVisivel(f) ? QLatin1Char('x') : QLatin1Char('.');
        EXPECT_EQ(visto, QLatin1String(c.visiveis));
        if (c.ativa) {
            EXPECT_EQ(w->abas.controle(QStringLiteral("tabInterfaceConcentracao"))->currentWidget(),
                      w->abas.aba(QString::fromLatin1(c.ativa)));
        }
        w->close();
    }
}

// The kinetic constants editable by kind (read only otherwise), and the
// radiation boxes by the row's temperature calculation.
TEST_F(JanelaTransporte, TheKineticConstantsAreEditableForTheirKinds)
{
    // Gives kind 7 a row whose temperature calculation is '1'. The radiation boxes depend on that
    // column, so they become editable in this case and stay read only in the others.
    exec(
        QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2TITULO, "
                       "MT2DIRETORIO, MT2ESTADOEXECUCAO, MT2TIPOCALCTEMPERATURA) VALUES (27, 1, 1, 5, 7, 'p', 'MQA27', "
                       "'NT', '1')"));
    const auto nivel = [this](const char* nome) {
        return TExtensions::GetExtensions(w->findChild<QWidget*>(QString::fromLatin1(nome)))->InterfaceLevel();
    };
    // The level columns carry the names of the text boxes they are compared with, and the last one
    // tells whether the kinetics sheet is offered at all.
    const struct {
        int tipo;
        TAccessLevel cont7, alfa3, beta6, cont11, cont3, temp1;
        bool cinetica;
    } casos[] = {
        {7, alFull, alReadOnly, alFull, alReadOnly, alReadOnly, alFull, true},
        {2, alReadOnly, alFull, alFull, alFull, alReadOnly, alReadOnly, true},
        {9, alReadOnly, alFull, alFull, alReadOnly, alReadOnly, alReadOnly, true},
        {4, alReadOnly, alReadOnly, alReadOnly, alReadOnly, alReadOnly, alReadOnly, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        janela(c.tipo);
        EXPECT_EQ(abaVisivel("tabParamReacaoCinetica"), c.cinetica);
        EXPECT_EQ(nivel("txtCont7"), c.cont7);
        EXPECT_EQ(nivel("txtAlfa3"), c.alfa3);
        EXPECT_EQ(nivel("txtBeta6"), c.beta6);
        EXPECT_EQ(nivel("txtCont11"), c.cont11);
        EXPECT_EQ(nivel("txtCont3"), c.cont3);
        EXPECT_EQ(nivel("txtTemp1"), c.temp1) << "the radiation group follows the temperature calculation";
        // Shown for kind 9 alone. isHidden reads the box's own setting, so the result holds even
        // when its sheet is not in front.
        EXPECT_EQ(!w->findChild<QWidget*>(QStringLiteral("txtKMCOD"))->isHidden(), c.tipo == 9);
        w->close();
    }
}
