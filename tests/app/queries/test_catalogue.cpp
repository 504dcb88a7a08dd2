// The stored-query catalogue: the generated menu, the defined-parameter list
// and the read-only runner of stored statements.
#include "LookupStatement.h"
#include "QueriesTestSupport.h"
#include "ReadOnlyQuery.h"
#include "TMenuConsulta.h"
#include "TMetaConsulta.h"

#include <QMenu>

using querytest::QueryTest;

namespace {

// The menu as text: one line per entry, folders indented, "*" for an entry
// that runs (with its query id and kind), "-" for one that does nothing.
void dump(const QMenu& menu, QStringList& out, const QString& indent = {})
{
    for (QAction* a : menu.actions()) {
        // The cast gives null for entries that are plain QAction objects, such as those a test
        // adds to the menu itself, so the result is tested before Runnable() is asked.
        auto* item = qobject_cast<TMenuConsulta*>(a);
        QString line = indent + a->text();
        // The three outcomes exclude each other. A runnable catalogue entry gets its id and kind,
        // a leaf that cannot run gets "-", and a folder gets no mark because it has a submenu.
        if (item && item->Runnable())
            line += QStringLiteral(" *%1/%2").arg(item->ConsultaID).arg(item->Tipo);
        else if (!a->menu())
            line += QStringLiteral(" -");
        out << line;
        // The recursion goes down right after the folder's own line, so the list reads in display
        // order: A, then "  B", then "    X *1/0" two levels down.
        if (a->menu())
            dump(*a->menu(), out, indent + QStringLiteral("  "));
    }
}

// Flattening the whole tree lets a single EXPECT_EQ check captions, order, nesting, ids and kinds
// together.
QStringList menuText(const QMenu& menu)
{
    QStringList out;
    dump(menu, out);
    return out;
}

// Starts each test with an empty catalogue, so menu texts can be compared whole and the ids given
// to addQuery cannot clash with rows of the template.
class CatalogueTest : public QueryTest {
protected:
    void SetUp() override
    {
        // The base class has to run first, because exec() works on the project base that it sets
        // up.
        QueryTest::SetUp();
        // Only the fixture's queries are listed.
        exec(QStringLiteral("DELETE FROM CT_PARAMS"));
        exec(QStringLiteral("DELETE FROM CT_CAMPOS"));
        // Queries go last, so at no step do the parameter rows refer to a query that is already
        // deleted.
        exec(QStringLiteral("DELETE FROM CT_CONSULTAS"));
    }
};

// One row of the menu table: what is stored for the query and the exact menuText() it must give.
struct MenuCase {
    const char* name;
    const char* nome;
    const char* titulo;
    // A bit mask of output kinds, where bit n stands for kind n in the menu text: 1 gives kind 0,
    // 2 gives 1, 4 gives 2, 64 gives 6 and 2048 gives 11.
    int tipo;
    // The number of parameter rows to add. One is enough for the caption to end in "...".
    int params;
    QStringList expected;
};

// One kind makes an entry that runs by itself, while two kinds make a folder with one entry for
// each. With tipo 2 | 4 the query "Níveis" becomes a folder over "Linha" (10/1) and "Barras
// Verticais" (10/2), and the "..." then goes on the entries and not on the folder.
TEST_F(CatalogueTest, EachQueryGivesTheEntriesOfItsKinds)
{
    const MenuCase cases[] = {
        {"grid only", "Vazões", "T", 1, 0, {"Vazões *10/0"}},
        {"grid with a parameter", "Vazões", "T", 1, 1, {"Vazões... *10/0"}},
        {"two chart kinds", "Níveis", "T", 2 | 4, 0, {"Níveis", "  Linha *10/1", "  Barras Verticais *10/2"}},
        {"two kinds with a parameter",
         "Níveis",
         "T",
         2 | 4,
         1,
         {"Níveis", "  Linha... *10/1", "  Barras Verticais... *10/2"}},
        {"no kind", "Nada", "T", 0, 0, {"Nada -"}},
        {"report bit only: the report", "Relatório", "T", 2048, 0, {"Relatório *10/11"}},
        {"report with a parameter", "Relatório", "T", 2048, 1, {"Relatório... *10/11"}},
        {"report with a higher bit: nothing", "Alto", "T", 2048 | 4096, 0, {"Alto -"}},
        {"empty name takes the title", "", "Título &Geral", 1, 0, {"Título &Geral *10/0"}},
        {"a single kind that is a chart", "Pizza", "T", 64, 0, {"Pizza *10/6"}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case stores its query under id 10, so the rows of the case before must go first.
        // Otherwise its parameters would still count for the next query.
        exec(QStringLiteral("DELETE FROM CT_PARAMS"));
        exec(QStringLiteral("DELETE FROM CT_CONSULTAS"));
        addQuery(10, QString::fromUtf8(c.nome), QString::fromUtf8(c.titulo), c.tipo, QStringLiteral("SELECT 1"));
        for (int p = 0; p < c.params; ++p)
            addParam(10, p + 1, QStringLiteral("X%1").arg(p), QStringLiteral("X"), 1);
        // A fresh menu for each case keeps entries of earlier cases out of the comparison.
        QMenu menu;
        MetaConsulta().MontaMenu(menu);
        EXPECT_EQ(menuText(menu), c.expected);
    }
}

// The backslash in the stored name separates folders. Queries 1 and 2 both start with "A" and
// share that folder, with B nested inside it. Query 3, marked "F", and query 4, with no mark,
// leave no entry, and W does not appear at all.
TEST_F(CatalogueTest, PathsShareFoldersAndUntestedQueriesAreLeftOut)
{
    addQuery(1, QStringLiteral("A\\B\\X"), QStringLiteral("x"), 1, QStringLiteral("SELECT 1"));
    addQuery(2, QStringLiteral("A\\Y"), QStringLiteral("y"), 1, QStringLiteral("SELECT 1"));
    addQuery(3, QStringLiteral("A\\Z"), QStringLiteral("z"), 1, QStringLiteral("SELECT 1"), QStringLiteral("F"));
    addQuery(4, QStringLiteral("W"), QStringLiteral("w"), 1, QStringLiteral("SELECT 1"), QString());
    QMenu menu;
    MetaConsulta().MontaMenu(menu);
    EXPECT_EQ(menuText(menu), (QStringList{"A", "  B", "    X *1/0", "  Y *2/0"}));
}

// Building, building again and releasing must touch only the generated entries, because a caller
// may hand over a menu that already has entries of its own.
TEST_F(CatalogueTest, RebuildKeepsTheMenusOwnEntriesAndFollowsTheTable)
{
    QMenu menu;
    QAction* own = menu.addAction(QStringLiteral("Próprio"));
    QMenu* ownSub = menu.addMenu(QStringLiteral("Sub"));
    ownSub->addAction(QStringLiteral("Interno"));
    addQuery(1, QStringLiteral("F\\Q1"), QStringLiteral("q"), 1, QStringLiteral("SELECT 1"));
    MetaConsulta().MontaMenu(menu);
    // The second build runs on unchanged data. If it added instead of replacing, folder F would
    // appear twice.
    MetaConsulta().MontaMenu(menu);
    EXPECT_EQ(menuText(menu), (QStringList{"Próprio -", "Sub", "  Interno -", "F", "  Q1 *1/0"}));

    // The new name has no folder part, so the next build must drop the emptied folder F and put G
    // at the top level. The statement needs no WHERE because the table holds one query.
    exec(QStringLiteral("UPDATE CT_CONSULTAS SET NOMECONSULTA = 'G'"));
    MetaConsulta().MontaMenu(menu);
    EXPECT_EQ(menuText(menu), (QStringList{"Próprio -", "Sub", "  Interno -", "G *1/0"}));
    // This compares the pointer and not the text: the caller's action must be the same object, not
    // one recreated with an equal caption.
    EXPECT_EQ(menu.actions().first(), own);

    TMetaConsulta::LiberaMenu(menu);
    EXPECT_EQ(menuText(menu), (QStringList{"Próprio -", "Sub", "  Interno -"}));
}

TEST_F(CatalogueTest, ApplicationNameAndGrantsFilterTheListing)
{
    addQuery(1, QStringLiteral("Q1"), QStringLiteral("q"), 1, QStringLiteral("SELECT 1"));
    addQuery(2, QStringLiteral("Q2"), QStringLiteral("q"), 1, QStringLiteral("SELECT 1"));
    // Query 2 now belongs to another application and drops out of the listing for "Corvane", while
    // query 1, with APPNAME as addQuery stored it, stays.
    exec(QStringLiteral("UPDATE CT_CONSULTAS SET APPNAME = 'Outro' WHERE CONSULTAID = 2"));
    TMetaConsulta& c = MetaConsulta();
    QMenu menu;
    c.ApplicationName = QStringLiteral("Corvane");
    c.MontaMenu(menu);
    EXPECT_EQ(menuText(menu), (QStringList{"Q1 *1/0"}));
    // With the grant filter on, user 0 sees only what is granted to it.
    c.ApplicationName.clear();
    c.UsesBibSecurity = true;
    // Neither query keeps user 0 in its USRID column, so the grant row inserted next is what tells
    // them apart: query 2 is listed and query 1 is not.
    exec(QStringLiteral("UPDATE CT_CONSULTAS SET USRID = 99"));
    exec(QStringLiteral("INSERT INTO BIB_USRCT (USRID, CONSULTAID, PERMISSAO) VALUES (0, 2, 1)"));
    // The application name was cleared before this build. With "Corvane" still set, query 2 would
    // stay hidden in spite of its grant.
    c.MontaMenu(menu);
    EXPECT_EQ(menuText(menu), (QStringList{"Q2 *2/0"}));
}

// Works on a catalogue object of its own, so the list starts without X and the first call can
// define it.
TEST_F(CatalogueTest, DefinedParametersAreKeptUnlessRewritten)
{
    TMetaConsulta c;
    c.AdicionaParametro(QStringLiteral("X"), QStringLiteral("1"), false);
    // With the last argument false, a name already defined is reported in a message box and keeps
    // its value: X stays "1" until the call with true makes it "3".
    c.AdicionaParametro(QStringLiteral("X"), QStringLiteral("2"), false);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Parametro X já definido")});
    EXPECT_EQ(c.ParamDefinido(QStringLiteral("X")), QStringLiteral("1"));
    c.AdicionaParametro(QStringLiteral("X"), QStringLiteral("3"), true);
    EXPECT_EQ(c.ParamDefinido(QStringLiteral("X")), QStringLiteral("3"));
    // A name that was never defined gives an empty string. QString compares null and empty as
    // equal, so either passes.
    EXPECT_EQ(c.ParamDefinido(QStringLiteral("Y")), QString());
}

TEST_F(CatalogueTest, ConnectionAndAlternativeAccessExcludeEachOther)
{
    TMetaConsulta c;
    EXPECT_TRUE(c.UsesBibSecurity);
    // The raw pointer leaves ownership with the fixture. The local catalogue ends with the test
    // body, before TearDown runs.
    c.setConnection(db.get());
    EXPECT_TRUE(c.IsADO());
    // Naming a database switches the connection off as the access in use, and setting the
    // connection again switches back, so IsADO() and IsBDE() are checked after the changes.
    c.setDatabaseName(QStringLiteral("outro"));
    EXPECT_FALSE(c.IsADO());
    EXPECT_TRUE(c.IsBDE());
    c.setConnection(db.get());
    EXPECT_FALSE(c.IsBDE());
    EXPECT_TRUE(c.SessionName().isEmpty());
}

} // namespace

// On the template base as it comes.
class TemplateBaseTest : public QueryTest {};

// The template's nine queries (kept by the fixture above out of the way).
TEST_F(TemplateBaseTest, TheTemplateQueriesBuildTheirEntries)
{
    QMenu menu;
    MetaConsulta().MontaMenu(menu);
    QStringList got = menuText(menu);
    // Nine lines for nine queries also means that none of them makes a folder, which would add
    // lines. ASSERT stops here with the whole menu in the message.
    ASSERT_EQ(got.size(), 9) << got.join('\n').toStdString();
    for (const QString& line : got)
        EXPECT_TRUE(line.contains(QStringLiteral("... *"))) << line.toStdString();
}

TEST_F(TemplateBaseTest, StoredStatementsRunReadOnly)
{
    // Covers writes, a write behind a harmless SELECT, statements that change settings or attach a
    // base, and writes that begin with WITH or return rows. A check of the first word alone would
    // let some of them through.
    const char* refused[] = {
        "DELETE FROM CT_LOG",
        "UPDATE CT_CONSULTAS SET TITULO = 'x'",
        "INSERT INTO CT_LOG (CONSULTAID) VALUES (1)",
        "SELECT 1; DELETE FROM CT_LOG",
        "ATTACH DATABASE 'x.db' AS x",
        "PRAGMA foreign_keys = OFF",
        "PRAGMA journal_mode",
        "CREATE TABLE T (A INTEGER)",
        "DROP TABLE CT_LOG",
        "WITH A AS (SELECT 1) DELETE FROM CT_LOG",
        "DELETE FROM CT_LOG RETURNING *",
    };
    // Gives the DELETE statements a row to remove, so that the count after the loop can show
    // whether any of them ran.
    exec(QStringLiteral("INSERT INTO CT_LOG (CONSULTAID, USRID, NUMERO, PLATAFORMA) VALUES (1, 0, 1, 'W')"));
    for (const char* sql : refused) {
        SCOPED_TRACE(sql);
        TConsultaLeitura q(&MetaConsulta().ReadConnection());
        // Setting the text stands outside the try block, so the refusal has to come from Open().
        q.setSQLText(QString::fromUtf8(sql));
        try {
            q.Open();
            ADD_FAILURE() << "ran";
        } catch (const std::exception& e) {
            // Comparing the text tells the intended refusal from an ordinary SQL error, which
            // would also throw.
            EXPECT_EQ(QString::fromUtf8(e.what()), TConsultaLeitura::refusedText());
        }
    }
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM CT_LOG")), QStringLiteral("1"));
    EXPECT_TRUE(MetaConsulta().ReadConnection().ReadOnly());

    // A leading comment, a final semicolon with blanks and a WITH that only reads still count as
    // one reading statement. Each one returns a single row.
    const char* allowed[] = {"SELECT COUNT(*) FROM CT_LOG", "  -- comment\n SELECT 1 ;  ",
                             "WITH A AS (SELECT 2 AS X) SELECT X FROM A"};
    for (const char* sql : allowed) {
        SCOPED_TRACE(sql);
        TConsultaLeitura q(&MetaConsulta().ReadConnection());
        q.setSQLText(QString::fromUtf8(sql));
        EXPECT_NO_THROW(q.Open());
        EXPECT_EQ(q.RecordCount(), 1);
    }
}

TEST_F(TemplateBaseTest, LookupStatementsUseOnlyTheTablesColumns)
{
    TADOConnectionZV& c = MetaConsulta().ReadConnection();
    // The names come back in double quotes, one clause per list item, sorted by the display
    // column. An empty parent adds no column.
    EXPECT_EQ(lookupTableStatement(c, QStringLiteral("ESTUDO"), QStringLiteral("ESTID"), {QStringLiteral("ESTNOME")},
                                   QString()),
              (QStringList{"SELECT \"ESTID\", \"ESTNOME\"", "FROM \"ESTUDO\"", "ORDER BY \"ESTNOME\""}));
    struct Bad {
        const char* table;
        const char* key;
        const char* display;
        const char* parent;
        const char* message;
    };
    // The column text is looked up whole as one name, so extra SQL inside it is just a name the
    // table does not have. For an unknown table the message names the key column, the first one
    // that cannot be found.
    const Bad bad[] = {
        {"ESTUDO", "ESTID; DELETE FROM CT_LOG", "ESTNOME", "",
         "Campo ESTID; DELETE FROM CT_LOG não encontrado na tabela ESTUDO."},
        {"ESTUDO", "ESTID", "ESTNOME FROM CT_LOG --", "",
         "Campo ESTNOME FROM CT_LOG -- não encontrado na tabela ESTUDO."},
        {"ESTUDO", "ESTID", "ESTNOME", "NADA", "Campo NADA não encontrado na tabela ESTUDO."},
        {"NAOEXISTE", "ESTID", "ESTNOME", "", "Campo ESTID não encontrado na tabela NAOEXISTE."},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.message);
        try {
            lookupTableStatement(c, QString::fromUtf8(b.table), QString::fromUtf8(b.key),
                                 {QString::fromUtf8(b.display)}, QString::fromUtf8(b.parent));
            ADD_FAILURE() << "built";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(b.message));
        }
    }
    EXPECT_EQ(MontaCamposEMascaras(QStringLiteral("A;B"), QStringLiteral("m1")).campos, (QStringList{"A", "B"}));
    // Five display fields are the limit: six names throw, and the next line shows that five are
    // still taken.
    EXPECT_THROW(MontaCamposEMascaras(QStringLiteral("A;B;C;D;E;F"), QString()), std::exception);
    EXPECT_EQ(MontaCamposEMascaras(QStringLiteral("A;B;C;D;E"), QString()).campos.size(), 5);
}
