// What the program body joins at start-up: the menu's map-output commands
// enabled and opening their windows, the animation manager of program
// start, and the mesh services and model classes installed.
#include "MainWindowTestSupport.h"

#include "CarregadorMalha.h"
#include "FonteReconstrucaoBase.h"
#include "MainMenu.h"
#include "PlainChoices.h"
#include "ProgramServices.h"
#include "RegistrySettings.h"
#include "TAppControl.h"
#include "TExecBrisol.h"
#include "TExecMH.h"
#include "TModTransporte.h"
#include "TfrmAnimador.h"
#include "TfrmFiltro.h"
#include "TfrmPrincipal.h"
#include "TfrmResconstroiResultTemporais.h"

#include <QComboBox>
#include <QDir>

using namespace maintest;

namespace {

class ProgramServicesTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The model windows take the program's version, as the program sets it.
        QCoreApplication::setApplicationVersion("12.0.0");
        const QString file = path("base.mdb");
        shelltest::copyTemplate(file);
        QDir().mkpath(path("estudo"));
        exec(file, QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (1, 'E', '%1/');")
                       .arg(path("estudo")));
        corvane::RegistrySettings::write("\\Software\\Corvane\\Estudo", "IDENTIFICADOR", 1);
        openDataModule(file);
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QCoreApplication::setApplicationVersion(QString());
    }
};

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

TEST_F(ProgramServicesTest, MapOutputCommandsAreEnabledAndOpenTheirWindows)
{
    TfrmPrincipal w;
    const char* items[] = {"mnuFiltraValores", "mnuReconstroiResultTemporal", "GerentedeAnimao1"};
    for (const char* item : items)
        EXPECT_FALSE(w.menu().item(item)->isEnabled()) << item;

    corvane::registerOutputEntryPoints();
    AppControl->RegisterFormClass("TfrmAnimador", corvane::createAnimationManager);
    w.menu().updateAvailability();
    for (const char* item : items)
        EXPECT_TRUE(w.menu().item(item)->isEnabled()) << item;

    // The filtering window, modal, kept by the application control.
    QWidget* filtro = nullptr;
    onModal([&filtro](QWidget* m) {
        filtro = m;
        m->close();
    });
    w.menu().item("mnuFiltraValores")->trigger();
    settle();
    ASSERT_NE(qobject_cast<TfrmFiltro*>(filtro), nullptr) << boxes.join(" | ").toStdString();
    EXPECT_EQ(filtro->windowTitle().section(' ', 2), QStringLiteral("Filtragem"));
    bool guardada = false;
    for (int i = 0; i < AppControl->GetFormCount(); ++i)
        guardada = guardada || AppControl->GetForm(i) == filtro;
    EXPECT_TRUE(guardada);

    // The rebuild window, free, on the hydrodynamic kind.
    bool livre = false;
    int tipo = -1;
    onModal([&](QWidget* m) {
        auto* r = qobject_cast<TfrmResconstroiResultTemporais*>(m);
        ASSERT_NE(r, nullptr);
        tipo = r->rgrTipoDoModelo->ItemIndex();
        livre = r->cmbModelo->isEnabled() && r->rgrTipoDoModelo->isEnabled();
        m->close();
    });
    w.menu().item("mnuReconstroiResultTemporal")->trigger();
    settle();
    EXPECT_EQ(tipo, 0);
    EXPECT_TRUE(livre);

    // The animation manager: the one window, shown without blocking.
    frmAnimador = nullptr;
    w.menu().item("GerentedeAnimao1")->trigger();
    settle();
    ASSERT_NE(frmAnimador, nullptr);
    EXPECT_TRUE(frmAnimador->isVisible());
    EXPECT_FALSE(frmAnimador->isModal());
    TfrmAnimador* primeiro = frmAnimador;
    frmAnimador->hide();
    w.menu().item("GerentedeAnimao1")->trigger();
    settle();
    EXPECT_EQ(frmAnimador, primeiro);
    frmAnimador->hide();
}

TEST_F(ProgramServicesTest, MeshServicesAndModelClassesAreInstalled)
{
    DefineListaNosFronteira({});
    corvane::installModelServices();
    ASSERT_TRUE(ListaNosFronteiraDoPrograma());
    EXPECT_TRUE(TExecMH::Fabrica::defined());
    EXPECT_TRUE(TExecME::Fabrica::defined());
    EXPECT_TRUE(FabricaHidroLeitura::defined());
    // The 2DH transport models build the 1D transport models of their couplings.
    FabricaTransporte1D::define({});
    corvane::installModelServices();
    EXPECT_TRUE(FabricaTransporte1D::defined());

    // The rebuild's mesh and the mesh form's boundary list answer: a mesh the
    // base does not hold has no elements, nodes or boundary.
    const TMalhaReconstrucao malha =
        FonteReconstrucaoBaseDeDados().servicos(TLinhaModeloReconstrucao{}).carregaMalha(77);
    EXPECT_TRUE(malha.elementos.empty());
    EXPECT_TRUE(malha.x.empty());
    std::vector<int32_t> nos;
    EXPECT_EQ(ListaNosFronteiraDoPrograma()(77, nos, true, true), 0);

    FabricaHidroLeitura::define({});
    DefineListaNosFronteira({});
}
