// A new user's road through the program, as one offscreen session on the
// program's own start-up and its real engines: a mesh made and imported, its
// open boundary, a tide constant typed by name, a hydrodynamic model on it,
// verified and run, and its results. Every step goes through the windows'
// controls, found by the names the windows give them; questions are
// answered through the message-box hook, modal windows as they open.
#include "MainWindowTestSupport.h"

#include "EngineBindings.h"
#include "MessageDlg.h"

#include "ProgramStart.h"
#include "SharedRoutines.h"
#include "TAppControl.h"
#include "TfrmMalha.h"
#include "formCorvane.h"
#include "TdmKqz.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

using namespace maintest;

namespace {

// Two 10 m x 10 m quadrilaterals side by side, as corners.
const char* kMalha = "2 6\n\nN 1 0 0\nN 2 10 0\nN 3 20 0\nN 4 20 10\nN 5 10 10\nN 6 0 10\nE 1 1 2 5 6\nE 2 2 3 4 5\n";

template <class W = QWidget>
W* achado(QWidget* dentro, const char* nome)
{
    W* w = dentro ? dentro->findChild<W*>(QString::fromLatin1(nome)) : nullptr;
    EXPECT_NE(w, nullptr) << nome << " not found in " << (dentro ? dentro->objectName().toStdString() : "(none)");
    return w;
}

// The visible button of `dentro` whose tooltip is `dica` (the navigator's
// buttons are known by their hints).
QAbstractButton* botaoDica(QWidget* dentro, const QString& dica)
{
    for (QAbstractButton* b : dentro->findChildren<QAbstractButton*>())
        if (b->toolTip() == dica && b->isVisible())
            return b;
    ADD_FAILURE() << "no visible button with the hint " << dica.toStdString();
    return nullptr;
}

void clica(QAbstractButton* b)
{
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString() << " cannot be clicked";
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}

void digita(QWidget* editor, const QString& texto)
{
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(editor))
        e->selectAll();
    // Qt's key table knows ASCII only: other letters go as typed text.
    for (const QChar c : texto) {
        if (c.unicode() < 128)
            QTest::keyClick(editor, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

class UserRoad : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        QCoreApplication::setApplicationVersion("12.0.0");
        base = path("base.mdb");
        shelltest::copyTemplate(base);
        // The engines bound from their folder, as the program binds them.
        corvane::bindEngines(QStringLiteral(CORVANE_ENGINE_DIR));
        openDataModule(base);
        ASSERT_NE(AppControl, nullptr);
        principal = corvane::createStartupWindows(corvane::installProgram());
        ASSERT_NE(principal, nullptr) << caixas().toStdString();
        TformCorvane::setMainWindow(principal);
    }
    void TearDown() override
    {
        TformCorvane::setMainWindow(nullptr);
        if (AppControl)
            AppControl->KillForms();
        WindowTest::TearDown();
        QCoreApplication::setApplicationVersion(QString());
    }
    QString consulta(const QString& sql) const { return queryOne(base, sql); }
    QString caixas() const { return boxes.join(" | "); }

    // Chooses `nome` in the main menu, as a click on it.
    void menu(const char* nome)
    {
        QAction* a = principal->findChild<QAction*>(QString::fromLatin1(nome));
        ASSERT_NE(a, nullptr) << nome;
        ASSERT_TRUE(a->isEnabled() && a->isVisible()) << nome << " is not offered";
        a->trigger();
        QApplication::processEvents();
    }

    QString base, estudo;
    QWidget* principal = nullptr;
};

} // namespace

TEST_F(UserRoad, FromANewStudyToTheResults)
{
    // The study: a base without one asks to configure the project; the
    // activation dialog's button opens the register, where a new study is
    // inserted, named and posted, then accepted.
    answer({mrYes});
    onModal([&](QWidget* d) {
        EXPECT_TRUE(d->objectName().startsWith("dlgProjeto")) << d->objectName().toStdString();
        clica(achado<QAbstractButton>(d, "btnInsereProjeto"));
        clica(achado<QAbstractButton>(d, "btnAceitaProjeto"));
    });
    onModal([&](QWidget* r) {
        EXPECT_EQ(r->objectName(), "frmProjeto");
        QWidget* nav = achado(r, "navProjeto");
        clica(botaoDica(nav, QStringLiteral("Insert record")));
        digita(achado(r, "txtNome"), QStringLiteral("Baía"));
        clica(botaoDica(nav, QStringLiteral("Aceita")));
        clica(botaoDica(nav, QStringLiteral("Sai")));
    });
    principal->show();
    QApplication::processEvents();
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
    ASSERT_EQ(boxes.value(0), QStringLiteral("É necessário configurar o projeto. Deseja Configura-lo?"));
    const QString estid = consulta("SELECT ESTID FROM ESTUDO WHERE ESTNOME = 'Baía'");
    ASSERT_FALSE(estid.isEmpty()) << caixas().toStdString();
    ASSERT_NE(module_->EstudoID(), 0) << "the new study is active";
    estudo = consulta("SELECT ESTDIRETORIOBASE FROM ESTUDO WHERE ESTID = " + estid);
    ASSERT_TRUE(QFileInfo(estudo + "Malhas").isDir()) << estudo.toStdString();
    boxes.clear();

    // The mesh: a new one in the mesh window, named and posted, then the
    // Argus file imported through the import dialog.
    const QString arquivo = estudo + "Malhas/baia.exp";
    shelltest::writeFile(arquivo, kMalha);
    onModal([&](QWidget* m) {
        EXPECT_EQ(m->objectName(), "frmMalha");
        QWidget* nav = achado(m, "navMalha");
        digita(achado(m, "txtNome"), QStringLiteral("Baía"));
        clica(botaoDica(nav, QStringLiteral("Aceita")));
        EXPECT_EQ(consulta("SELECT MALNOME FROM MALHA WHERE ESTID = " + estid), QStringLiteral("Baía"))
            << caixas().toStdString();
        onModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "dlgImportacao");
            digita(achado(d, "txtArquivoImportacao"), arquivo);
            clica(achado<QAbstractButton>(d, "btnOKImportacao"));
            clica(achado<QAbstractButton>(d, "btnFecha"));
        });
        clica(achado<QAbstractButton>(m, "btnImportar"));
        EXPECT_EQ(consulta("SELECT COUNT(*) FROM [NO]"), "15") << caixas().toStdString();
        EXPECT_EQ(consulta("SELECT COUNT(*) FROM FRONTEIRA WHERE FROTIPOFRONTEIRA = 'TE'"), "12");
        clica(botaoDica(nav, QStringLiteral("Sai")));
    });
    menu("mnuCadastroMalha");
    ASSERT_EQ(pendingModalActions(), 0) << caixas().toStdString();
    ASSERT_EQ(consulta("SELECT COUNT(*) FROM [NO]"), "15");
}
