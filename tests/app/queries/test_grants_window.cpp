// The grants window of a stored query: the lists as shown, the arrows, and
// what OK stores (only the side touched, all or nothing).
#include "MessageDlg.h"
#include "QueriesTestSupport.h"
#include "TMetaConsulta.h"
#include "TfrmCT_Permissoes.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using querytest::QueryTest;

namespace {

QStringList texts(const QListWidget* l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

// Sets the selection to exactly these names: an entry not named is deselected, a name the list
// lacks is passed over. The match is by text and case counts, so "ana" and "Ana" stay apart.
void select(QListWidget* l, const QStringList& names)
{
    for (int i = 0; i < l->count(); ++i)
        l->item(i)->setSelected(names.contains(l->item(i)->text()));
}

class GrantsTest : public QueryTest {
protected:
    void SetUp() override
    {
        QueryTest::SetUp();
        // Query 7 is the one under test. Rui holds a grant on query 8 and one on query 7 with
        // PERMISSAO 2, and must still show as not granted. The ids of the two granted groups run
        // against the alphabet, which tells a sort by name from one by id.
        db->ExecuteNative(QStringLiteral(
            "DELETE FROM BIB_GRPCT; DELETE FROM BIB_USRCT; DELETE FROM BIB_GRPUSR; DELETE FROM BIB_USER; "
            "DELETE FROM BIB_GRUPO; "
            "INSERT INTO BIB_USER (USRID, USRNOME) VALUES (1, 'Rui'), (2, 'Ana'), (3, 'Bia'), (4, 'ana'); "
            "INSERT INTO BIB_GRUPO (GRPID, GRPNOME) VALUES (10, 'Oceano'), (11, 'Costa'), (12, 'Lagoa'); "
            "INSERT INTO BIB_USRCT (USRID, CONSULTAID, PERMISSAO) VALUES (4, 7, 1), (3, 7, 1), (1, 8, 1), "
            "(1, 7, 2); "
            "INSERT INTO BIB_GRPCT (GRPID, CONSULTAID, PERMISSAO) VALUES (12, 7, 1), (10, 7, 1)"));
    }
    // Builds a new window each time and drops the previous one, so no list or modified flag is
    // carried over between the steps of a test.
    void open()
    {
        w = std::make_unique<TfrmCT_Permissoes>(db.get());
        w->setConsultaID(7);
        w->show();
        QApplication::processEvents();
    }
    // Gives the rows of a grant table as query:holder:PERMISSAO, ordered by query and holder, such
    // as "7:1:1 8:1:1". The fifth letter of the table name picks the id column: G in BIB_GRPCT
    // gives GRPID, otherwise USRID. Without rows GROUP_CONCAT is null, which reads as an empty
    // string.
    QString stored(const char* table)
    {
        return one(QStringLiteral("SELECT GROUP_CONCAT(R, ' ') FROM (SELECT CONSULTAID || ':' || %1 || ':' || "
                                  "PERMISSAO AS R FROM %2 ORDER BY CONSULTAID, %1)")
                       .arg(QLatin1String(table[4] == 'G' ? "GRPID" : "USRID"), QLatin1String(table)));
    }
    // The window works on the raw pointer of db, so it goes before the base class takes its
    // fixture down.
    void TearDown() override
    {
        w.reset();
        QueryTest::TearDown();
    }
    std::unique_ptr<TfrmCT_Permissoes> w;
};

TEST_F(GrantsTest, GrantedEntriesStandOnTheRightByName)
{
    open();
    EXPECT_EQ(texts(w->lista(0)), (QStringList{"Costa"}));
    EXPECT_EQ(texts(w->lista(1)), (QStringList{"Lagoa", "Oceano"}));
    // "ana" (4) holds the grant, but the first entry of that name is shown.
    EXPECT_EQ(texts(w->lista(2)), (QStringList{"ana", "Rui"}));
    EXPECT_EQ(texts(w->lista(3)), (QStringList{"Ana", "Bia"}));
    EXPECT_EQ(w->lista(3)->item(0)->data(Qt::UserRole).toInt(), 2);
}

TEST_F(GrantsTest, OkStoresOnlyTheSideThatWasTouched)
{
    const QString users = stored("BIB_USRCT"), groups = stored("BIB_GRPCT");
    open();
    // No arrow was used, so OK writes nothing. A rewrite would show here, since it would lose the
    // row with PERMISSAO 2.
    w->BtnSaiPermisClick();
    EXPECT_EQ(stored("BIB_USRCT"), users);
    EXPECT_EQ(stored("BIB_GRPCT"), groups);

    open();
    select(w->lista(2), {QStringLiteral("Rui")});
    w->seta(2)->click();
    EXPECT_TRUE(w->UserModified);
    EXPECT_FALSE(w->GroupModified);
    // Rui (1) joins Ana (2) and Bia (3) in the list. The stored row of user 4 gives way to user 2,
    // the id its entry carries.
    w->findChild<QPushButton*>(QStringLiteral("BtnSaiPermis"))->click();
    // The user grants of query 7 are rewritten from the list (the row of
    // another PERMISSAO goes with them); the group grants stay.
    EXPECT_EQ(stored("BIB_USRCT"), QStringLiteral("7:1:1 7:2:1 7:3:1 8:1:1"));
    EXPECT_EQ(stored("BIB_GRPCT"), groups);

    open();
    select(w->lista(1), {QStringLiteral("Lagoa"), QStringLiteral("Oceano")});
    w->seta(1)->click();
    EXPECT_EQ(w->lista(1)->count(), 0);
    EXPECT_FALSE(w->seta(1)->isEnabled());
    EXPECT_TRUE(w->seta(0)->isEnabled());
    w->BtnSaiPermisClick();
    EXPECT_EQ(stored("BIB_GRPCT"), QString());
}

TEST_F(GrantsTest, CancelAndAFailureKeepTheStoredGrants)
{
    const QString users = stored("BIB_USRCT"), groups = stored("BIB_GRPCT");
    open();
    select(w->lista(0), {QStringLiteral("Costa")});
    w->seta(0)->click();
    w->findChild<QPushButton*>(QStringLiteral("btnCancelaPerm"))->click();
    EXPECT_EQ(stored("BIB_GRPCT"), groups);

    // Bia (3) is in the granted list, so rewriting the user grants runs into this trigger. The
    // group side is changed as well, so a half-stored result would show in either table.
    db->ExecuteNative(
        QStringLiteral("CREATE TRIGGER fail_grant BEFORE INSERT ON BIB_USRCT WHEN NEW.USRID = 3 BEGIN "
                       "SELECT RAISE(ABORT, 'injected'); END"));
    open();
    select(w->lista(0), {QStringLiteral("Costa")});
    w->seta(0)->click();
    select(w->lista(2), {QStringLiteral("Rui")});
    w->seta(2)->click();
    w->findChild<QPushButton*>(QStringLiteral("BtnSaiPermis"))->click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("injected")));
    EXPECT_EQ(stored("BIB_USRCT"), users);
    EXPECT_EQ(stored("BIB_GRPCT"), groups);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(GrantsTest, OpeningNeedsTheCatalogueConnection)
{
    MetaConsulta().setConnection(nullptr);
    try {
        TfrmCT_Permissoes::CreateModalWindow(7, QString(), QStringLiteral("T"));
        ADD_FAILURE() << "opened";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "QUELLAN: DatabaseName ou Connection não definida");
    }
    MetaConsulta().setConnection(db.get());
    QString title;
    // The handler is set before the call because CreateModalWindow returns only once the dialog is
    // closed.
    onModal([&title](QWidget* d) {
        title = d->windowTitle();
        d->close();
    });
    TfrmCT_Permissoes::CreateModalWindow(7, QString(), QStringLiteral("Vazões"));
    EXPECT_EQ(title, QStringLiteral("Acesso da consulta Vazões"));
}

} // namespace
