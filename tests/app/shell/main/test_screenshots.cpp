// Renders the main window with "&Ferramentas" open, the database definition
// and study activation dialogs and the study register to PNG files in the
// test folder, for a look by eye. Run under xvfb-run with QT_QPA_PLATFORM=xcb
// to render with a real window system.
#include "MainWindowTestSupport.h"

#include "MainMenu.h"
#include "RegistrySettings.h"
#include "TfrmPrincipal.h"
#include "TfrmProjeto.h"

#include <QDir>
#include <QMenu>
#include <QPainter>

using namespace maintest;

namespace {

void save(const QImage& image, const char* name)
{
    ASSERT_FALSE(image.isNull()) << name;
    const QString file = QDir::current().filePath(QString::fromLatin1(name));
    ASSERT_TRUE(image.save(file)) << name;
    std::printf("screenshot: %s\n", qPrintable(file));
}

void settle()
{
    for (int i = 0; i < 30; ++i)
        QCoreApplication::processEvents();
}

class Screenshots : public WindowTest {};

} // namespace

TEST_F(Screenshots, RendersTheMainWindowItsDialogsAndTheStudyRegister)
{
    const QString base = path("Baia de Guanabara.mdb");
    shelltest::copyTemplate(base);
    QDir().mkpath(path("guanabara"));
    exec(base, QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE, ESTDESCRICAO) VALUES "
                              "(1, 'Baía de Guanabara', '%1/', 'Circulação e qualidade de água da baía.'), "
                              "(2, 'Lagoa Rodrigo de Freitas', '%1/', '');")
                   .arg(path("guanabara")));
    corvane::RegistrySettings::write("\\Software\\Corvane\\Estudo", "IDENTIFICADOR", 1);
    openDataModule(base);

    TfrmPrincipal w;
    w.show();
    settle();
    ASSERT_TRUE(w.isVisible());

    // The main window with the tools menu open over it.
    QMenu* tools = w.menu().menu("mnuFerramentas");
    const QRect item = w.MainMenu1->actionGeometry(tools->menuAction());
    tools->popup(w.MainMenu1->mapToGlobal(item.bottomLeft()));
    settle();
    QImage shot = w.grab().toImage();
    {
        QPainter p(&shot);
        p.drawPixmap(w.mapFromGlobal(tools->pos()), tools->grab());
    }
    tools->hide();
    save(shot, "main_window_tools_menu.png");

    QString title;
    onModal([&](QWidget* m) {
        settle();
        title = m->windowTitle();
        save(m->grab().toImage(), "dlgDefineBase.png");
        w.dlgDefineBase->Close(mrCancel);
    });
    w.mnuDefinicaoBaseDeDadosClick();
    EXPECT_EQ(title, "Definição da Base de Dados");

    onModal([&](QWidget* m) {
        settle();
        title = m->windowTitle();
        save(m->grab().toImage(), "dlgProjeto.png");
        w.dlgProjeto->Close(mrCancel);
    });
    w.mnuAtivacaoProjetoClick();
    EXPECT_EQ(title, "Ativação do Projeto");

    TfrmProjeto register_;
    register_.show();
    settle();
    EXPECT_EQ(register_.txtNome->text(), "Baía de Guanabara");
    save(register_.grab().toImage(), "study_register.png");
    register_.close();
    w.close();
}
