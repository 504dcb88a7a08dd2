// The definition window (main page, builder page), its parameter dialog and
// the grants window pass the layout check on a 1366x768 and a 1920x1080
// screen, and are rendered to PNG files in the test folder (under xvfb-run
// with QT_QPA_PLATFORM=xcb they render with a real window system).
#include "LayoutCheck.h"
#include "QueriesTestSupport.h"
#include "TMetaConsulta.h"
#include "TfrmCT_MontaCons.h"
#include "TfrmCT_Permissoes.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>

using querytest::QueryTest;

namespace {

// Handling one event can post others, such as layout and paint requests, so a single pass may
// leave the window half arranged. Ten passes give such chains time to finish.
void settle()
{
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
}

// Goes into the file name, so runs on screens of different sizes do not overwrite each other's
// pictures.
QString screenTag()
{
    const QSize s = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

void save(QWidget* w, const QString& name)
{
    // Relative to the working directory of the run, not to the fixture's temporary folder.
    const QString file = QDir::current().filePath(name + QStringLiteral("_") + screenTag() + QStringLiteral(".png"));
    EXPECT_TRUE(w->grab().toImage().save(file)) << file.toStdString();
    std::printf("screenshot: %s\n", qPrintable(file));
}

class DefinitionLayoutTest : public QueryTest {
protected:
    void SetUp() override
    {
        QueryTest::SetUp();
        db->ExecuteNative(QStringLiteral("DELETE FROM CT_PARAMS; DELETE FROM CT_CAMPOS; DELETE FROM CT_CONSULTAS"));
        db->ExecuteNative(QStringLiteral("CREATE TABLE VAZAO (NOME VARCHAR(12), Q REAL, NIVEL REAL)"));
        // The mask 1 | 2 | 64 selects kinds 0, 1 and 6, and the statement uses two parameters that
        // match the rows added below.
        addQuery(1, QStringLiteral("Hidrologia\\Vazões"), QStringLiteral("Vazões e níveis"), 1 | 2 | 64,
                 QStringLiteral("SELECT NOME, Q, NIVEL FROM VAZAO\nWHERE Q > :QMIN AND NOME <> :NOME"));
        addParam(1, 1, QStringLiteral("QMIN"), QStringLiteral("Vazão mínima"), 4);
        // A lookup parameter next to a plain one, so the dialog is checked with both sorts of row.
        addParam(1, 2, QStringLiteral("NOME"), QStringLiteral("Estação"), 1, true, QStringLiteral("VAZAO"),
                 QStringLiteral("NOME"), QStringLiteral("NOME"));
        db->ExecuteNative(
            QStringLiteral("UPDATE CT_CONSULTAS SET DESCRICAO = 'Vazões por estação', USRID = 0, "
                           "APPNAME = ''"));
    }
};

TEST_F(DefinitionLayoutTest, DefinitionWindowBuilderAndParameterDialogFit)
{
    TfrmCT_MontaCons w;
    w.CheckFlag = true;
    EXPECT_EQ(testsupport::showAndCheckLayout(&w), QStringList()) << "main page";
    save(&w, QStringLiteral("query_definition"));
    w.btnConstrutorClick();
    settle();
    EXPECT_EQ(testsupport::layoutProblems(&w), QStringList()) << "builder page";
    save(&w, QStringLiteral("query_builder"));
    w.btnCancelaParametroClick();

    // Starts as a problem on purpose: if the dialog never opens, the action does not run and the
    // final check fails.
    QStringList dialogProblems{QStringLiteral("not shown")};
    // Capturing locals by reference works because btnParamClick() returns only after the modal
    // dialog has closed, while they still exist.
    onModal([&](QWidget* d) {
        settle();
        dialogProblems = testsupport::layoutProblems(d);
        save(d, QStringLiteral("query_parameters"));
        // Something has to close the dialog, or btnParamClick() would not return.
        d->findChild<QPushButton*>(QStringLiteral("btnCancelaParam"))->click();
    });
    w.btnParamClick();
    EXPECT_EQ(dialogProblems, QStringList()) << "parameter dialog";
}

TEST_F(DefinitionLayoutTest, GrantsWindowFits)
{
    // Two users and a group give the window names to lay out.
    db->ExecuteNative(
        QStringLiteral("INSERT INTO BIB_USER (USRID, USRNOME) VALUES (101, 'Ana'), (102, 'Rui'); "
                       "INSERT INTO BIB_GRUPO (GRPID, GRPNOME) VALUES (110, 'Costa')"));
    TfrmCT_Permissoes w(db.get());
    // The query is chosen before the window is shown, so the layout is checked with its content in
    // place.
    w.setConsultaID(1);
    EXPECT_EQ(testsupport::showAndCheckLayout(&w), QStringList());
    save(&w, QStringLiteral("query_grants"));
}

} // namespace
