// The main window fills "&Consultas" through the builder the program's
// start-up installs, and a click on an entry runs its query.
#include "MainWindowTestSupport.h"

#include "MainMenu.h"
#include "QueryStart.h"
#include "RegistrySettings.h"
#include "TMenuConsulta.h"
#include "TMetaConsulta.h"
#include "TfrmPrincipal.h"

#include <QDialog>
#include <QDir>
#include <QMenu>

using namespace maintest;

namespace {

class ConsultasMenuTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        file_ = path("base.mdb");
        shelltest::copyTemplate(file_);
        QDir().mkpath(path("estudo"));
        // The folder is made before the row that names it, and the stored path ends in a slash.
        exec(file_, QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (1, 'E', '%1/');")
                        .arg(path("estudo")));
        // The current study is kept in the registry; the 1 written here is the ESTID of the row
        // just inserted.
        corvane::RegistrySettings::write("\\Software\\Corvane\\Estudo", "IDENTIFICADOR", 1);
        openDataModule(file_);
        // The builder has to be in place before a test constructs TfrmPrincipal, since the window
        // fills its menu through it.
        corvane::installStoredQueries();
    }
    void TearDown() override
    {
        // The builder and the connection of MetaConsulta() are global and outlive the test. Both
        // are cleared before the base class closes what they refer to.
        setStoredQueryMenuBuilder({});
        MetaConsulta().setConnection(nullptr);
        WindowTest::TearDown();
    }
    QString file_;
};

TEST_F(ConsultasMenuTest, TheMainWindowListsTheStoredQueriesAndAClickRunsOne)
{
    TfrmPrincipal w;
    QMenu* consultas = w.menu().menu("mnuConsultas");
    ASSERT_TRUE(consultas);
    QStringList captions;
    for (QAction* a : consultas->actions())
        captions << a->text();
    ASSERT_EQ(captions.size(), 9) << captions.join(" | ").toStdString();
    EXPECT_TRUE(captions.contains(QStringLiteral("Malhas...")));
    EXPECT_FALSE(MetaConsulta().UsesBibSecurity);

    // The prompt of the study parameter opens; cancelling it runs nothing.
    bool prompted = false;
    // Rejecting the dialog is also what lets the trigger() call below return.
    onModal([&](QWidget* d) {
        prompted = d->objectName() == QStringLiteral("frmCTParametro");
        qobject_cast<QDialog*>(d)->reject();
    });
    consultas->actions().first()->trigger();
    EXPECT_TRUE(prompted);
    // The click is logged even though its prompt was cancelled.
    EXPECT_EQ(queryOne(file_, QStringLiteral("SELECT COUNT(*) FROM CT_LOG")), QStringLiteral("1"));
}

TEST_F(ConsultasMenuTest, AnotherBaseBringsItsOwnQueriesToTheMenu)
{
    TfrmPrincipal w;
    QMenu* consultas = w.menu().menu("mnuConsultas");
    ASSERT_TRUE(consultas);
    ASSERT_EQ(consultas->actions().size(), 9);

    const QString other = path("outra.mdb");
    shelltest::copyTemplate(other);
    exec(other, QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (1, 'E', '%1/'); "
                               "DELETE FROM CT_PARAMS; DELETE FROM CT_CAMPOS; DELETE FROM CT_CONSULTAS; "
                               "INSERT INTO CT_CONSULTAS (CONSULTAID, NOMECONSULTA, TITULO, TIPOCONSULTA, SQL, "
                               "SQLCORRETA, APPNAME) VALUES (77, 'Da outra base', 'O', 1, 'SELECT 1', 'T', 'Corvane');")
                    .arg(path("estudo")));
    // The menu pointer was taken before the change of base and is used again after it, so AbreBase
    // has to refill the same QMenu. The nine entries of the first base must be gone.
    ASSERT_TRUE(w.AbreBase(other));
    QStringList captions;
    for (QAction* a : consultas->actions())
        captions << a->text();
    EXPECT_EQ(captions, QStringList{QStringLiteral("Da outra base")});
    // The entry itself carries the number of its query. The assertion stops the test on an action
    // of another class, before the null pointer is read.
    auto* item = qobject_cast<TMenuConsulta*>(consultas->actions().first());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->ConsultaID, 77);
}

} // namespace
