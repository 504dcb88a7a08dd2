// The main menu: every item where the user expects it, and each command
// opening its window in its mode and way.
#include "MainWindowTestSupport.h"

#include "EntryPoints.h"
#include "MainMenu.h"
#include "RegistrySettings.h"
#include "TAppControl.h"
#include "TfrmPrincipal.h"

#include <QDir>
#include <QKeyEvent>
#include <QMenu>

using namespace maintest;

namespace {

// The menu as the user sees it: parent, item, caption, separator before.
struct Item {
    // Name of the submenu that holds the item, or "MainMenu1" for an entry of the menu bar itself;
    // parentName returns the same names for the real actions.
    const char* parent;
    const char* name;
    // UTF-8 text compared letter by letter, with one & before the shortcut letter and && where an
    // ampersand is shown.
    const char* caption;
    // Defaults to false so that most rows can leave it out. When true, the test puts "-" before
    // the item in the expected order.
    bool separatorBefore = false;
};

// Rows with the same parent must stand in menu order, because the test appends them to one list
// per parent as it reads the table. The mnuAjuda rows, for example, become RefernciaTcnica1,
// Atualizao1, "-", mnuMudaParaUS, mnuMudaParaBR, "-", mnuAjudaSobre. A new menu item needs its row
// at the right place here, or the comparison of that parent's list fails.
const Item kItems[] = {
    {"MainMenu1", "BasesProjetos1", "&Bases && Projetos"},
    {"BasesProjetos1", "mnuDefinicaoBaseDeDados", "Definição da &Base de Dados..."},
    {"BasesProjetos1", "mnuCompactarBaseDados", "Compacta Base de Dados"},
    {"BasesProjetos1", "mnuProjetos", "&Projetos"},
    {"mnuProjetos", "mnuAtivacaoProjeto", "&Ativação..."},
    {"mnuProjetos", "mnuCadastroProjeto", "Ca&dastro..."},
    {"MainMenu1", "mnuModelagem", "&Modelos 2D-3D"},
    {"mnuModelagem", "mnuCadastroMalha", "&Malhas && Domínios de Modelagem..."},
    {"mnuModelagem", "mnuCadastroModeloHidrodinamico", "Modelos &Hidrodinâmicos..."},
    {"mnuModelagem", "mnuCadastroModeloEuleriano", "Modelos de Transporte &Euleriano..."},
    {"mnuModelagem", "mnuQualidadeAgua", "Modelos de &Qualidade de Água"},
    {"mnuQualidadeAgua", "mnuQualiAguaSal", "&Salinidade..."},
    {"mnuQualidadeAgua", "Temperatura1", "&Temperatura..."},
    {"mnuQualidadeAgua", "SaleTemperatura1", "Sa&linidade e Temperatura..."},
    {"mnuQualidadeAgua", "mnuCadastroMQA_ODeDBO", "&OD && DBO..."},
    {"mnuQualidadeAgua", "mnuODDBOCOD", "OD && COD (em testes)..."},
    {"mnuQualidadeAgua", "AmniaNitratoeBiomassa1", "&Nitrogênio..."},
    {"mnuQualidadeAgua", "Fsforo1", "&Fósforo..."},
    {"mnuQualidadeAgua", "FsforoeBiomassa1", "Fósfo&ro e N&itrogênio..."},
    {"mnuQualidadeAgua", "mnuTodosQualAgua", "Todos os &Acima..."},
    {"mnuQualidadeAgua", "mnuTodosComFluxos", "Fluxos+Todos os Acima..."},
    {"mnuModelagem", "mnuModeloSedimentos", "Modelos de Transporte de Sedimentos"},
    {"mnuModeloSedimentos", "mnuSedimentosNaoCoesivos", "Não Coesivos..."},
    {"mnuModeloSedimentos", "Coesivos1", "Coesivos ou SST..."},
    {"mnuModelagem", "mnuCadastroModeloLagrangeano", "Modelos de Transporte &Lagrangeano..."},
    {"mnuModelagem", "mnuModelosOndas", "Modelos de Ondas"},
    {"mnuModelosOndas", "GeraodeOndas2", "&Geração de Ondas..."},
    {"mnuModelosOndas", "mnuPropagOndas", "Propagação de &Ondas..."},
    {"MainMenu1", "Modelagem1D1", "Modelos 1D"},
    {"Modelagem1D1", "mnuCadastroMalha1D", "Malhas 1D..."},
    {"Modelagem1D1", "mnuCadastroModeloHidrodinamico1d", "Modelos Hidrodinâmicos 1D..."},
    {"Modelagem1D1", "mnuCadastroModeloEuleriano1D", "Modelo de Transporte E&uleriano 1D..."},
    {"Modelagem1D1", "mnuQualidadeAgua1D", "Modelo de Quali&dade de Água 1D"},
    {"mnuQualidadeAgua1D", "mnuMQASal1D", "&Salinidade..."},
    {"mnuQualidadeAgua1D", "mnuMQATemp1D", "&Temperatura..."},
    {"mnuQualidadeAgua1D", "mnuMQASalTemp1D", "Sa&linidade && Temperatura..."},
    {"mnuQualidadeAgua1D", "mnuCadastroMQA_ODeDBO1D", "&OD && DBO..."},
    {"mnuQualidadeAgua1D", "Nitrognio1", "&Nitrogênio..."},
    {"mnuQualidadeAgua1D", "mnuMQAFosforo1D", "&Fósforo..."},
    {"mnuQualidadeAgua1D", "mnuMQAFosforoNitrogenio1D", "Fósfo&ro && Nitrogênio..."},
    {"mnuQualidadeAgua1D", "mnuMQATodosAcima1D", "Todos os &Acima..."},
    {"MainMenu1", "mnuMare", "M&arés"},
    {"mnuMare", "mnuAnaliseMare", "Análise..."},
    {"mnuMare", "mnuPrevisaoMare", "&Previsão..."},
    {"mnuMare", "mnuConstantesHarmnicas", "Lista de Constantes Harmônicas Disponíveis..."},
    {"MainMenu1", "mnuFerramentas", "&Ferramentas"},
    {"mnuFerramentas", "mnuFerramentasCopiaMalhaEModelos", "&Copiar Malha && Modelos..."},
    {"mnuFerramentas", "mnuCDS2Txt", "Exporta Resultados de Modelos para Formato TXT..."},
    {"mnuFerramentas", "mnuFerramentasAlteraEscalaMalha", "Alteração da &Escala de Mallha..."},
    {"mnuFerramentas", "mnuFerramentasTransladaMalha", "&Translação de Malha..."},
    {"mnuFerramentas", "Convertepararadiano1", "Fase de Const. Harmônicas: Gr ou Rad..."},
    {"mnuFerramentas", "ExtraiVelocidadesdoHycom1", "Extrai Informações do Hycom...", true},
    {"mnuFerramentas", "mnuImportaArquivodeReanalisedeVento",
     "Extrai Dados de um arquivo NetCDF do ERA-Interim && ERA5 ..."},
    {"mnuFerramentas", "mnuExtraiDadosFES", "Extrai Dados do FES..."},
    {"mnuFerramentas", "mnuConverteDadosVento", "Converte Dados de Vento..."},
    {"mnuFerramentas", "CalculaDominancia1", "Calcula Ventos Dominante e Reinante..."},
    {"mnuFerramentas", "ransformaVentopara10m1", "Transforma Vento para 10m de altitude..."},
    {"mnuFerramentas", "FiltrodeThompson1", "Filtro de Thompson..."},
    {"mnuFerramentas", "mnuFiltraValores", "Filtra Valores..."},
    {"mnuFerramentas", "ConversodeIntervalodeTempo1", "&Muda Intervalo de Tempo entre Dados..."},
    {"mnuFerramentas", "Conversordearquivoskmlparatxtr1", "Conversor de Arquivos *.kml para *.txt em UTM..."},
    {"mnuFerramentas", "mnuReduzBLN", "Reduz BLN..."},
    {"mnuFerramentas", "Removediretriosobsoletos1", "&Remove Diretórios Orfãos...", true},
    {"mnuFerramentas", "mnuFerramentasDefinicaoConsultas", "&Definição de Consultas..."},
    {"mnuFerramentas", "GerentedeAnimao1", "Gerente de &Animação..."},
    {"mnuFerramentas", "Recalculangulos1", "Recalcula Ângulos para Modelo de Transporte...", true},
    {"mnuFerramentas", "mnuReconstroiResultTemporal", "Reconstitui Estações Temporais..."},
    {"mnuFerramentas", "mnuCombinaResultadosdeEstaoes", "Combina Resultados de Estaçoes..."},
    {"mnuFerramentas", "mnuExtraiResultParaFront", "Extrai de Mod. Maior, dados de FAberta para Mod. Menor "},
    {"MainMenu1", "mnuConsultas", "&Consultas"},
    {"MainMenu1", "mnuAjuda", "Aj&uda && Idioma"},
    {"mnuAjuda", "RefernciaTcnica1", "Manual && Referência Técnica..."},
    {"mnuAjuda", "Atualizao1", "Atualização..."},
    {"mnuAjuda", "mnuMudaParaUS", "Change to English (US)", true},
    {"mnuAjuda", "mnuMudaParaBR", "Mude para Português (BR)"},
    {"mnuAjuda", "mnuAjudaSobre", "&Sobre...", true},
};

// What each command opens: how, and in which mode.
enum How { ClassOp, OneUse, AtStart, AtStartModeless };
// One command and what a click on it must reach. For ClassOp the target is the name of a
// registered entry point and mode is the number handed to it; for the other kinds the target is a
// window class and mode is not looked at.
struct Command {
    const char* item;
    How how;
    const char* target;
    int mode;
};

// Several rows may share a target, and then the mode tells them apart: mnuQualiAguaSal must log
// "TfrmModeloEuleriano::Edita(4)" and Temperatura1 the same name with (6). The table also lists
// the items that must be disabled while no target is registered, so a row added here is checked by
// both tests.
const Command kCommands[] = {
    {"mnuCadastroMalha", ClassOp, "TfrmMalha::edita", 0},
    {"mnuCadastroModeloHidrodinamico", ClassOp, "TfrmModeloHidrodinamico::edita", 0},
    {"mnuCadastroModeloEuleriano", ClassOp, "TfrmModeloEuleriano::Edita", 0},
    {"mnuQualiAguaSal", ClassOp, "TfrmModeloEuleriano::Edita", 4},
    {"Temperatura1", ClassOp, "TfrmModeloEuleriano::Edita", 6},
    {"SaleTemperatura1", ClassOp, "TfrmModeloEuleriano::Edita", 5},
    {"mnuCadastroMQA_ODeDBO", ClassOp, "TfrmModeloEuleriano::Edita", 2},
    {"mnuODDBOCOD", ClassOp, "TfrmModeloEuleriano::Edita", 9},
    {"AmniaNitratoeBiomassa1", ClassOp, "TfrmModeloEuleriano::Edita", 3},
    {"Fsforo1", ClassOp, "TfrmModeloEuleriano::Edita", 7},
    {"FsforoeBiomassa1", ClassOp, "TfrmModeloEuleriano::Edita", 8},
    {"mnuTodosQualAgua", ClassOp, "TfrmModeloEuleriano::Edita", 1},
    {"mnuTodosComFluxos", ClassOp, "TfrmModeloEuleriano::Edita", 10},
    {"mnuSedimentosNaoCoesivos", ClassOp, "TfrmModeloSedimentos::Edita", 0},
    {"Coesivos1", ClassOp, "TfrmModeloEuleriano::Edita", 20},
    {"mnuCadastroModeloLagrangeano", ClassOp, "TfrmDriftan::Edita", 0},
    {"GeraodeOndas2", ClassOp, "TfrmGeracaoOndas::Edita", 0},
    {"mnuPropagOndas", ClassOp, "TfrmPropagOndas::Edita", 0},
    {"mnuCadastroMalha1D", ClassOp, "TfrmMalha1D::edita", 0},
    {"mnuCadastroModeloHidrodinamico1d", ClassOp, "TfrmKelvra1D::Edita", 0},
    {"mnuCadastroModeloEuleriano1D", ClassOp, "TfrmModTransporte1D::Edita", 0},
    {"mnuMQASal1D", ClassOp, "TfrmModTransporte1D::Edita", 4},
    {"mnuMQATemp1D", ClassOp, "TfrmModTransporte1D::Edita", 6},
    {"mnuMQASalTemp1D", ClassOp, "TfrmModTransporte1D::Edita", 5},
    {"mnuCadastroMQA_ODeDBO1D", ClassOp, "TfrmModTransporte1D::Edita", 2},
    {"Nitrognio1", ClassOp, "TfrmModTransporte1D::Edita", 3},
    {"mnuMQAFosforo1D", ClassOp, "TfrmModTransporte1D::Edita", 7},
    {"mnuMQAFosforoNitrogenio1D", ClassOp, "TfrmModTransporte1D::Edita", 8},
    {"mnuMQATodosAcima1D", ClassOp, "TfrmModTransporte1D::Edita", 1},
    {"mnuAnaliseMare", ClassOp, "TfrmAnaliseMare::Mostra", 0},
    {"mnuPrevisaoMare", ClassOp, "TfrmPrevisaoMare::Mostra", 0},
    {"mnuConstantesHarmnicas", ClassOp, "TfrmConstantesHarmonicas::Mostra", 0},
    {"mnuFerramentasCopiaMalhaEModelos", AtStart, "TfrmCopiaMalhasModelos", 0},
    {"mnuCDS2Txt", OneUse, "TfrmCds2Txt", 0},
    {"mnuFerramentasAlteraEscalaMalha", ClassOp, "mnuFerramentasAlteraEscalaMalhaClick", 0},
    {"mnuFerramentasTransladaMalha", ClassOp, "mnuFerramentasTransladaMalhaClick", 0},
    {"Convertepararadiano1", ClassOp, "Convertepararadiano1Click", 0},
    {"ExtraiVelocidadesdoHycom1", OneUse, "TfrmExtraiElevHycom", 0},
    {"mnuImportaArquivodeReanalisedeVento", OneUse, "TfrmImportaReanaliseVento", 0},
    {"mnuExtraiDadosFES", OneUse, "TfrmExtraiDadosFES", 0},
    {"mnuConverteDadosVento", OneUse, "TfrmConverteDadosVento", 0},
    {"CalculaDominancia1", ClassOp, "CalculaDominancia1Click", 0},
    {"ransformaVentopara10m1", ClassOp, "ransformaVentopara10m1Click", 0},
    {"FiltrodeThompson1", OneUse, "TfrmFiltroDeThompson", 0},
    {"mnuFiltraValores", ClassOp, "TfrmFiltro::Mostra", 0},
    {"ConversodeIntervalodeTempo1", ClassOp, "ConversodeIntervalodeTempo1Click", 0},
    {"Conversordearquivoskmlparatxtr1", ClassOp, "Conversordearquivoskmlparatxtr1Click", 0},
    {"mnuReduzBLN", OneUse, "TfrmReduzBLN", 0},
    {"Removediretriosobsoletos1", ClassOp, "Removediretriosobsoletos1Click", 0},
    {"mnuFerramentasDefinicaoConsultas", ClassOp, "TfrmCT_MontaCons::MostraDefinicao", 0},
    {"GerentedeAnimao1", AtStartModeless, "TfrmAnimador", 0},
    {"Recalculangulos1", ClassOp, "Recalculangulos1Click", 0},
    {"mnuReconstroiResultTemporal", ClassOp, "TfrmResconstroiResultTemporais::ReconstroiModelo", 0},
    {"mnuCombinaResultadosdeEstaoes", OneUse, "TfrmCombinaResultadoEstacoes", 0},
    {"mnuExtraiResultParaFront", OneUse, "TfrmExtraiValFrontDeResult", 0},
};

// A window double: records how it was shown and closes itself at once.
class WindowDouble : public QDialog {
public:
    // The log is kept by reference and belongs to the fixture, so it has to outlive each double
    // that writes to it.
    WindowDouble(QString name, QStringList& log) : name_(std::move(name)), log_(log) {}

protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        // The line holds name, modality and the object's address in hexadecimal. The address is
        // what shows reuse: a window kept from program start gives the same line on both clicks.
        log_ << QStringLiteral("%1 %2 %3")
                    .arg(name_, isModal() ? "modal" : "modeless",
                         QString::number(reinterpret_cast<quintptr>(this), 16));
        // Queued so that the window closes after showEvent has returned and the event loop runs
        // again. A modal double leaves its exec through reject; a modeless one is hidden and its
        // object stays for the next click. With the double as context, the call is dropped if the
        // window is destroyed first.
        QMetaObject::invokeMethod(
            this, [this] { isModal() ? reject() : hide(); }, Qt::QueuedConnection);
    }

private:
    QString name_;
    QStringList& log_;
};

// The fixture offers a base with one study, already named as the active one in the settings, so
// that the main window can start without having to ask for a project. Its log collects what the
// doubles and entry points report.
class MainMenuTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        const QString file = path("base.mdb");
        shelltest::copyTemplate(file);
        // The study's folder is made before the row that names it, so the study is not met with a
        // missing folder.
        QDir().mkpath(path("estudo"));
        exec(file, QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (1, 'E', '%1/');")
                       .arg(path("estudo")));
        corvane::RegistrySettings::write("\\Software\\Corvane\\Estudo", "IDENTIFICADOR", 1);
        // The data module opens the base last, when the study row and the stored id are both in
        // place.
        openDataModule(file);
    }

    // Registers a recorder for each target through the registry its kind uses, so that a click on
    // the real menu ends in the log instead of a real window. It is called before the menu's
    // availability is computed, since an item whose target is unknown stays disabled.
    void registerDoubles()
    {
        for (const Command& c : kCommands) {
            // A copy for the lambdas to capture by value: they run long after this loop has ended.
            const QString target = c.target;
            switch (c.how) {
            case ClassOp:
                // An entry point shows no window; it logs its name and the mode it received, such
                // as "TfrmMalha::edita(0)".
                corvane::registerEntryPoint(
                    target, [this, target](int mode) { log << QStringLiteral("%1(%2)").arg(target).arg(mode); });
                break;
            case OneUse:
                // The factory makes a double on each call. The caller shows it as a one-use
                // window, and the log tells whether it came up modal.
                corvane::registerOneUseWindow(target, [this, target] { return new WindowDouble(target, log); });
                break;
            case AtStart:
            case AtStartModeless:
                // The factory has the same form as the one for one-use windows, but the class is
                // registered with the application control, which is expected to keep the window
                // made and to show it again.
                AppControl->RegisterFormClass(target, [this, target] { return new WindowDouble(target, log); });
                break;
            }
        }
    }

    QStringList log;
};

// Finds where an action sits by walking the objects it was added to. The menu bar has a name of
// its own in the table, so it is tested before the submenus.
QString parentName(QAction* a, QMenuBar* bar)
{
    for (QObject* o : a->associatedObjects()) {
        if (o == bar)
            return "MainMenu1";
        // A menu whose own menuAction is this action is the submenu that the action opens, not the
        // one it sits in, so it is passed over. Without this test a submenu could be reported as
        // its own parent.
        if (auto* m = qobject_cast<QMenu*>(o); m && m->menuAction() != a)
            return m->objectName();
    }
    // An action found in no menu gives an empty name, which equals no parent in the table and so
    // fails the check.
    return QString();
}

} // namespace

TEST_F(MainMenuTest, EveryItemInItsPlaceOpeningItsWindowInItsMode)
{
    registerDoubles();
    TfrmPrincipal w;
    // Asks for the availability again with the doubles registered, so that the commands are
    // enabled when they are clicked further down.
    w.menu().updateAvailability();

    // Caption, name, parent and order of every item, separators included.
    std::map<QString, QStringList> order;
    // Checks the items one by one and builds the expected order of each parent on the way; the
    // order itself is compared in the next loop.
    for (const Item& it : kItems) {
        SCOPED_TRACE(it.name);
        QAction* a = w.menu().item(it.name);
        // An assertion that ends the test, because the action is dereferenced right after it.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(it.caption));
        EXPECT_EQ(parentName(a, w.MainMenu1), it.parent);
        if (it.separatorBefore)
            order[it.parent] << "-";
        order[it.parent] << it.name;
    }
    for (const auto& [parent, names] : order) {
        SCOPED_TRACE(parent.toStdString());
        // The menu bar is no QMenu and is not looked up by name among the submenus, so its actions
        // are read from the bar itself.
        const QList<QAction*> actions =
            parent == "MainMenu1" ? w.MainMenu1->actions() : w.menu().menu(parent)->actions();
        QStringList shown;
        // Whole lists are compared, so an extra item, a missing separator or two items swapped all
        // show up, and not just an item that is absent.
        for (QAction* a : actions)
            shown << (a->isSeparator() ? QString("-") : a->objectName());
        EXPECT_EQ(shown, names);
    }
    // No row names mnuConsultas as its parent, so the loop above does not visit it; that it starts
    // empty is checked here.
    EXPECT_TRUE(w.menu().menu("mnuConsultas")->actions().isEmpty());

    // Each command opens its double in its mode; the windows of program
    // start come back the same, the one-use ones are new on every click.
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.item);
        QAction* a = w.menu().item(c.item);
        EXPECT_TRUE(a->isEnabled());
        QStringList runs;
        // Two clicks are needed to tell a window that is kept from one that is made for each use.
        for (int click = 0; click < 2; ++click) {
            log.clear();
            a->trigger();
            // A modeless double hides itself through a queued call that runs after trigger has
            // returned. Without these rounds it would still be visible at the second click, no
            // show event would come and the log would stay empty.
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            // Exactly one line per click: none means that nothing opened, two that the command ran
            // twice. It has to stop the test, as front() needs a line to read.
            ASSERT_EQ(log.size(), 1) << log.join(" | ").toStdString();
            runs << log.front();
        }
        switch (c.how) {
        case ClassOp:
            // For Coesivos1 the expected line is "TfrmModeloEuleriano::Edita(20)"; a wrong mode
            // fails here even though the right window was reached.
            EXPECT_EQ(runs[0], QStringLiteral("%1(%2)").arg(c.target).arg(c.mode));
            break;
        case OneUse:
            EXPECT_TRUE(runs[0].startsWith(QStringLiteral("%1 modal").arg(c.target))) << runs[0].toStdString();
            EXPECT_NE(runs[0], runs[1]);
            break;
        case AtStart:
        case AtStartModeless:
            EXPECT_TRUE(
                runs[0].startsWith(QStringLiteral("%1 %2").arg(c.target, c.how == AtStart ? "modal" : "modeless")))
                << runs[0].toStdString();
            // The address is part of the line, so equality means that the second click showed the
            // very same object.
            EXPECT_EQ(runs[0], runs[1]);
            break;
        }
    }
}

TEST_F(MainMenuTest, CommandsWhoseWindowIsMissingAreDisabled)
{
    TfrmPrincipal w;
    // This test registers no double before it makes the window, so the commands of the table have
    // nothing to open.
    for (const Command& c : kCommands)
        EXPECT_FALSE(w.menu().item(c.item)->isEnabled()) << c.item;
    // These items have no row in kCommands: the main window carries them out itself, so they must
    // not depend on any registration.
    for (const char* own : {"mnuDefinicaoBaseDeDados", "mnuCompactarBaseDados", "mnuAtivacaoProjeto",
                            "mnuCadastroProjeto", "RefernciaTcnica1", "Atualizao1", "mnuAjudaSobre"})
        EXPECT_TRUE(w.menu().item(own)->isEnabled()) << own;
    corvane::registerEntryPoint("TfrmMalha::edita", [](int) {});
    // The items are not expected to follow the registry by themselves; the availability is asked
    // for again after a window is registered.
    w.menu().updateAvailability();
    EXPECT_TRUE(w.menu().item("mnuCadastroMalha")->isEnabled());
}

TEST_F(MainMenuTest, FirstShowHidesOneItemAndTheHiddenKeysToggleAnotherAndShowTheSystemPage)
{
    TfrmPrincipal w;
    w.show();
    // The first show leaves work to the event loop, so several rounds are run before the menu is
    // looked at.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(w.isVisible());
    EXPECT_FALSE(w.menu().item("mnuTodosComFluxos")->isVisible());
    EXPECT_TRUE(w.menu().menu("mnuModeloSedimentos")->menuAction()->isVisible());
    QAction* cod = w.menu().item("mnuODDBOCOD");
    // The toggling below starts from visible, so this has to hold before the first key is sent.
    ASSERT_TRUE(cod->isVisible());

    const auto all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    struct Key {
        int key;
        Qt::KeyboardModifiers mods;
        quint32 scanCode;
        bool toggles;
    };
    // The expected visibility runs hidden, shown, hidden for the first three keys and then stays
    // hidden. The fourth key lacks Shift and the fifth has Meta added, so neither counts although
    // the key is right.
    const Key keys[] = {
        {Qt::Key_At, all, 11, true},       // the "2" key, its shifted sign on a US layout
        {Qt::Key_QuoteDbl, all, 11, true}, // the same key on a layout with '"' above 2
        {Qt::Key_2, all, 0, true},         // a key event without a scan code
        {Qt::Key_2, Qt::ControlModifier | Qt::AltModifier, 0, false},
        {Qt::Key_2, all | Qt::MetaModifier, 11, false},
    };
    bool visible = true;
    for (const Key& k : keys) {
        // The event is built by hand because this constructor takes a native scan code, which is
        // what identifies the "2" key when its shifted sign differs between keyboard layouts.
        QKeyEvent e(QEvent::KeyPress, k.key, k.mods, k.scanCode, 0, 0);
        QCoreApplication::sendEvent(w.bokZiz, &e);
        if (k.toggles)
            visible = !visible;
        EXPECT_EQ(cod->isVisible(), visible) << k.key;
    }

    // Makes sure that the page is not the current one already, or the check after the key would
    // prove nothing.
    ASSERT_NE(w.bokZiz->currentWidget(), w.tabSistema);
    AppControl->AddLog("linha do teste");
    // The class is registered and then created through the application control, so that the page
    // has one known window to list and to remove.
    AppControl->RegisterFormClass("TfrmTeste", [this] { return new WindowDouble("TfrmTeste", log); });
    AppControl->CriaForm("TfrmTeste");
    QKeyEvent s(QEvent::KeyPress, Qt::Key_S, all);
    QCoreApplication::sendEvent(w.bokZiz, &s);
    EXPECT_EQ(w.bokZiz->currentWidget(), w.tabSistema);
    EXPECT_TRUE(w.lblMemoriaTotal->text().endsWith(" KB"));
    EXPECT_TRUE(w.lblMemoriaVirtual->text().contains(" KB / "));
    EXPECT_TRUE(w.txtLog->toPlainText().contains("linha do teste"));
    // Ends the test unless there is one entry, as item(0) is dereferenced next.
    ASSERT_EQ(w.txtForms->count(), 1);
    EXPECT_EQ(w.txtForms->item(0)->text(), "TfrmTeste");
    EXPECT_TRUE(w.btnRemoveForm->isEnabled());
    w.btnRemoveForm->click();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // The page is shown again after the removal, so the empty list and the disabled button are
    // checked on freshly shown contents.
    w.MostraSistema();
    EXPECT_EQ(w.txtForms->count(), 0);
    EXPECT_FALSE(w.btnRemoveForm->isEnabled());
    w.btnClose->click();
    EXPECT_EQ(w.bokZiz->currentWidget(), w.tabPrincipal);
    w.close();
}
