// The program's own start-up, offscreen, leaves no replaceable hook or factory
// unset: the process-wide slots, and the slots of the windows it builds. The
// slots come from the program's hook registry, so a hook added later without
// an installer fails here.
#include "MainWindowTestSupport.h"

#include "EditoresAcoplados.h"
#include "EntryPoints.h"
#include "ProgramHooks.h"
#include "ProgramStart.h"
#include "RegistrySettings.h"
#include "TAppControl.h"
#include "TdlgFiltragem.h"
#include "TdlgImportaCondInicialEuleriano.h"
#include "TfrmDriftan.h"
#include "TfrmModeloHidrodinamico.h"
#include "TfrmModeloSedimentos.h"
#include "TfrmResultado.h"
#include "TfrmVisualizaMalha.h"
#include "globalzv.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <map>
#include <set>
#include <typeindex>

using namespace maintest;

namespace {

// Hooks whose installer is a window not built yet, by that window: each entry
// goes when its window installs the hook.
const std::map<std::string, std::string> kAguardamJanela = {};

std::string lista(const std::vector<std::string>& nomes)
{
    std::string s;
    for (const std::string& n : nomes)
        s += (s.empty() ? "" : ", ") + n;
    return s.empty() ? "(none)" : s;
}

class ProgramWiringTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        QCoreApplication::setApplicationVersion("12.0.0");
        const QString file = path("base.mdb");
        shelltest::copyTemplate(file);
        QDir().mkpath(path("estudo"));
        exec(file, QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (1, 'E', '%1/');")
                       .arg(path("estudo")));
        corvane::RegistrySettings::write("\\Software\\Corvane\\Estudo", "IDENTIFICADOR", 1);
        openDataModule(file);
        // The program body's start-up, as the program runs it up to its
        // message loop: the wiring, then the long-lived windows.
        ASSERT_NE(AppControl, nullptr);
        ASSERT_NE(corvane::createStartupWindows(corvane::installProgram()), nullptr) << boxes.join(" | ").toStdString();
    }
    void TearDown() override
    {
        if (AppControl)
            AppControl->KillForms();
        WindowTest::TearDown();
        QCoreApplication::setApplicationVersion(QString());
    }

    // The unset slots that are not waiting for a window, and the waiting
    // ones found set (their entry must go).
    static void confere(const std::vector<std::string>& naoDefinidos, const std::vector<std::string>& registrados,
                        const char* onde)
    {
        std::vector<std::string> faltam;
        for (const std::string& n : naoDefinidos)
            if (!kAguardamJanela.count(n))
                faltam.push_back(n);
        EXPECT_TRUE(faltam.empty()) << onde << ": left unset by the start-up: " << lista(faltam);
        const std::set<std::string> vazios(naoDefinidos.begin(), naoDefinidos.end());
        for (const std::string& n : registrados) {
            if (kAguardamJanela.count(n)) {
                EXPECT_TRUE(vazios.count(n))
                    << n << " is installed now: drop its entry (" << kAguardamJanela.at(n) << ") from the waiting list";
            }
        }
    }
};

} // namespace

TEST_F(ProgramWiringTest, StartUpSetsEveryProcessWideHook)
{
    const std::vector<std::string> nomes = corvane::ProgramHooks::names();
    // The registry is filled by the slots' own files: the mesh services, the
    // model classes and the thread factories at the least.
    for (const char* n :
         {"DefineListaNosFronteira", "setAlteraMalha", "TExecMH::Fabrica", "FabricaTransporte1D",
          "DefineFabricaCoupledSedimentModel", "setCalculaAngulosParaModTransporte", "DefineSaidasResultado"})
        EXPECT_TRUE(std::count(nomes.begin(), nomes.end(), n)) << n << " is not in the registry";
    confere(corvane::ProgramHooks::unset(), nomes, "process-wide");
}

// Every long-lived window of the start is made, hidden, by its class; the
// two dialogs of the initial-condition pages are the instances the pages use.
TEST_F(ProgramWiringTest, StartUpMakesEveryLongLivedWindowHidden)
{
    EXPECT_FALSE(corvane::programEndRequested()) << boxes.join(" | ").toStdString();
    const QStringList log = AppControl->GetLog();
    for (const QString& name : corvane::startupWindowClasses())
        EXPECT_EQ(log.filter(QString::fromUtf8("Criação de form da classe ") + name).size(), 1) << name.toStdString();
    ASSERT_NE(dlgFiltragem(), nullptr);
    ASSERT_NE(dlgImportaCondInicialEuleriano(), nullptr);
    EXPECT_EQ(TfrmResultado::Instancia(), AppControl->CriaForm("TfrmResultado"));
    for (QWidget* d : std::initializer_list<QWidget*>{dlgFiltragem(), dlgImportaCondInicialEuleriano()})
        EXPECT_FALSE(d->isVisible()) << d->objectName().toStdString();
}

TEST_F(ProgramWiringTest, StartUpNamesTheHelpFileBesideTheProgram)
{
    EXPECT_EQ(HelpFile(), QCoreApplication::applicationDirPath() + "/corvane.chm");
}

TEST_F(ProgramWiringTest, WindowsBuiltThroughTheProgramHaveEveryHookSet)
{
    // Each class whose windows hold registered slots is built here the way
    // the program builds it, and probed.
    std::set<std::type_index> vistas;
    QWidget* hidro = AppControl->CriaForm(QStringLiteral("TfrmModeloHidrodinamico"));
    auto* janela = qobject_cast<TfrmModeloHidrodinamico*>(hidro);
    ASSERT_NE(janela, nullptr);
    confere(corvane::ProgramHooks::unsetIn(*janela), corvane::ProgramHooks::memberNames<TfrmModeloHidrodinamico>(),
            "hydrodynamic model window");
    vistas.insert(typeid(TfrmModeloHidrodinamico));

    QWidget* sed = AppControl->CriaForm(QStringLiteral("TfrmModeloSedimentos"));
    auto* janelaSed = qobject_cast<TfrmModeloSedimentos*>(sed);
    ASSERT_NE(janelaSed, nullptr);
    confere(corvane::ProgramHooks::unsetIn(*janelaSed), corvane::ProgramHooks::memberNames<TfrmModeloSedimentos>(),
            "sediment model window");
    vistas.insert(typeid(TfrmModeloSedimentos));
    auto* driftan = qobject_cast<TfrmDriftan*>(AppControl->CriaForm(QStringLiteral("TfrmDriftan")));
    ASSERT_NE(driftan, nullptr);
    confere(corvane::ProgramHooks::unsetIn(*driftan), corvane::ProgramHooks::memberNames<TfrmDriftan>(),
            "particle model window");
    vistas.insert(typeid(TfrmDriftan));

    meshview::TfrmVisualizaMalha& malha = meshview::TfrmVisualizaMalha::Instancia();
    confere(corvane::ProgramHooks::unsetIn(malha), corvane::ProgramHooks::memberNames<meshview::TfrmVisualizaMalha>(),
            "mesh view");
    vistas.insert(typeid(meshview::TfrmVisualizaMalha));

    for (const std::type_index& c : corvane::ProgramHooks::memberClasses())
        EXPECT_TRUE(vistas.count(c)) << "windows of " << c.name()
                                     << " hold registered hooks but are not built and probed here";
    EXPECT_FALSE(corvane::ProgramHooks::memberNames<TfrmModeloHidrodinamico>().empty());
}

TEST_F(ProgramWiringTest, ModelWindowsOfTheRegisterMenuHaveTheirEntryPoints)
{
    for (const char* n : {"TfrmMalha::edita", "TfrmModeloHidrodinamico::edita", "TfrmDriftan::Edita"})
        EXPECT_TRUE(corvane::hasEntryPoint(QString::fromLatin1(n))) << n << " is not registered at start-up";
}

TEST_F(ProgramWiringTest, AClickedSectionOfTheMeshViewShowsTheProfileDialog)
{
    meshview::TfrmVisualizaMalha& vista = meshview::TfrmVisualizaMalha::Instancia();
    ASSERT_TRUE(vista.mostraPerfil);
    QString titulo;
    QTimer::singleShot(0, [&titulo] {
        if (QWidget* d = QApplication::activeModalWidget()) {
            titulo = d->windowTitle() + QLatin1Char('|') + d->objectName();
            d->close();
        }
    });
    vista.mostraPerfil(QStringLiteral("Seção S1"), {{0, -1}, {5, -2}});
    EXPECT_EQ(titulo, QStringLiteral("Seção S1|dlgPerfil"));
}

TEST_F(ProgramWiringTest, TheMeshWindowsOfTheMenuAreRegisteredAtStartUp)
{
    for (const char* n : {"TfrmMalha::edita", "TfrmMalha1D::edita"})
        EXPECT_TRUE(corvane::hasEntryPoint(QString::fromLatin1(n))) << n << " is not registered at start-up";
}

TEST_F(ProgramWiringTest, ConverterWindowsOfTheToolsMenuAreRegisteredAtStartUp)
{
    for (const char* n : {"TfrmCds2Txt", "TfrmConverteDadosVento", "TfrmFiltroDeThompson", "TfrmReduzBLN",
                          "TfrmCombinaResultadoEstacoes", "TfrmExtraiValFrontDeResult"})
        EXPECT_TRUE(corvane::hasOneUseWindow(QString::fromLatin1(n))) << n << " is not registered at start-up";
}

TEST_F(ProgramWiringTest, ModelWindowsOfTheModellingMenuAreRegisteredAtStartUp)
{
    for (const char* n : {"TfrmModeloHidrodinamico::edita", "TfrmModeloSedimentos::Edita"})
        EXPECT_TRUE(corvane::hasEntryPoint(QString::fromLatin1(n))) << n << " is not registered at start-up";
    EXPECT_TRUE(AppControl->IsFormClassRegistered(QStringLiteral("TfrmModeloSedimentos")))
        << "the hydrodynamic window opens the sediment window by its class";
}

TEST_F(ProgramWiringTest, TheTransportEditorAndItsCoupledInterfacesAreRegisteredAtStartUp)
{
    EXPECT_TRUE(corvane::hasEntryPoint(QStringLiteral("TfrmModeloEuleriano::Edita")));
    // The hydrodynamic window's water-quality and cohesive-sediment buttons
    // reach the editor through these.
    EXPECT_NE(EditorAcoplado<TEditorQualidadeAcoplado>(EditoresAcoplados::Qualidade), nullptr);
    EXPECT_NE(EditorAcoplado<TEditorSedCoesivoAcoplado>(EditoresAcoplados::SedimentoCoesivo), nullptr);
}

TEST_F(ProgramWiringTest, WaveWindowsAreReachedFromTheMenuAndFromTheHydrodynamicWindow)
{
    for (const char* n : {"TfrmGeracaoOndas::Edita", "TfrmPropagOndas::Edita"})
        EXPECT_TRUE(corvane::hasEntryPoint(QString::fromLatin1(n))) << n << " is not registered at start-up";
    EXPECT_NE(EditorAcoplado<TEditorGeracaoOndasAcoplado>(EditoresAcoplados::GeracaoOndas), nullptr)
        << "the hydrodynamic window's wave-generation buttons reach no editor";
}

TEST_F(ProgramWiringTest, OneDimensionalTransportEditorIsReachableFromTheMenuAndByItsClass)
{
    EXPECT_TRUE(corvane::hasEntryPoint(QStringLiteral("TfrmModTransporte1D::Edita")));
    EXPECT_TRUE(AppControl->IsFormClassRegistered(QStringLiteral("TfrmModTransporte1D")));
}

TEST_F(ProgramWiringTest, OneDimensionalHydrodynamicEditorIsReachableFromTheMenuAndTheCoupledButton)
{
    EXPECT_TRUE(corvane::hasEntryPoint(QStringLiteral("TfrmKelvra1D::Edita")));
    // The hydrodynamic window's 1D button finds the editor by its class.
    ASSERT_TRUE(AppControl->IsFormClassRegistered(QString::fromLatin1(EditoresAcoplados::Hidro1D)));
    auto* editor = EditorAcoplado<TEditorHidro1DAcoplado>(EditoresAcoplados::Hidro1D);
    ASSERT_NE(editor, nullptr);
    // During the hydrodynamic run the editor shows without blocking and
    // gives the coupled model back at once.
    EXPECT_EQ(editor->EditaMH(true, 77, nullptr, 0, 0), 77);
    EXPECT_TRUE(EditoresAcoplados::Janela(EditoresAcoplados::Hidro1D)->isVisible());
}
