/*
 * Exercises queries and tables against a small table with a two-column key, from setting
 * parameters to writing rows back. Values go in by parameter name, Open or ExecSQL sends the
 * statement, and the outcome is read through the component or separately with value(). Generated
 * ids depend on a last-id value that lives outside the queries, so the test that moves it also
 * puts it back. Failures are checked for their message and for how many statements reached the
 * engine.
 */
#include "DataTestSupport.h"

#include "ClockId.h"
#include "DataSetZv.h"
#include "DatabaseError.h"
#include "TADOQueryZv.h"
#include "TADOTableZV.h"

#include <sqlite3.h>

using corvane::ComponentError;
using corvane::DatabaseError;

namespace {

// Counts the statements the engine starts on a connection.
int traceCount = 0;
// Has the signature sqlite3_trace_v2 asks for. The arguments can be ignored because the hook is
// registered for statement starts alone.
int countStatement(unsigned, void*, void*, void*)
{
    ++traceCount;
    return 0;
}

// Gives the names in list order, which is what SetParamOrder changes.
QStringList paramNames(const TADOQueryZv& q)
{
    QStringList out;
    for (int i = 0; i < q.Parameters().Count(); ++i)
        out.append(q.Parameters()[i].Name);
    return out;
}

} // namespace

class QueryTest : public DatabaseTest {
protected:
    // The base set-up runs first because exec needs its connection. The row counts in the tests
    // rest on these three rows: two with MALID 1 and one with MALID 2.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec(
            "CREATE TABLE NO (MALID INTEGER NOT NULL, NONUMERO INTEGER NOT NULL, NOX REAL, NOY REAL, "
            "PRIMARY KEY (MALID, NONUMERO))");
        exec("INSERT INTO NO VALUES (1, 1, 0.5, 1.5), (1, 2, 2.5, 3.5), (2, 1, 9, 9)");
    }
};

TEST_F(QueryTest, ParametersByNameAndOrder)
{
    // The two markers differ only in case and stay two entries in the list, yet a lookup by name
    // ignores case and reaches both.
    TADOQueryZv q(conn.get(), "SELECT COUNT(*) AS N FROM [NO] WHERE MALID=:MALID OR NONUMERO=:malid");
    EXPECT_EQ(paramNames(q), QStringList({"MALID", "malid"}));
    q.SetParam("Malid", 2); // a name used twice gets the value twice
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 2); // (2,1) by MALID; (1,2) by NONUMERO
    q.Close();

    // The two setters differ only in how they report an unknown name: a false result or an
    // exception.
    EXPECT_FALSE(q.SetParamIfExists("NADA", 1));
    try {
        q.SetParam("NADA", 1);
        FAIL();
    } catch (const ComponentError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Parâmetro NADA não encontrado"));
    }

    TADOQueryZv o(conn.get(), "SELECT :A, :B, :C");
    // The named parameters move to the front and the rest keep their order, so A, B, C becomes B,
    // A, C. The second call starts from that order and moves only C, giving C, B, A.
    o.SetParamOrder("B;A");
    EXPECT_EQ(paramNames(o), QStringList({"B", "A", "C"}));
    o.SetParamOrder("C;;A"); // the list ends at the first empty name
    EXPECT_EQ(paramNames(o), QStringList({"C", "B", "A"}));
}

TEST_F(QueryTest, ParameterSetWhileOpenTakesEffectAtTheNextOpen)
{
    TADOQueryZv q(conn.get(), "SELECT NONUMERO FROM [NO] WHERE MALID=:MALID ORDER BY NONUMERO");
    q.SetParam("MALID", 1);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);
    // While the query is open the new value is held back: both the rows and the parameter list
    // still show 1. Close brings in the 2, and the next Open selects with it.
    q.SetParam("MALID", 2);
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.Parameters()[0].Value.toInt(), 1);
    q.Close();
    EXPECT_EQ(q.Parameters()[0].Value.toInt(), 2);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
}

TEST_F(QueryTest, ExecSQLCountsRowsAndGivesTheIdToItsParameter)
{
    TADOQueryZv q(conn.get(), "UPDATE [NO] SET NOX = NOX + 1 WHERE MALID = :MALID");
    q.SetParam("MALID", 1);
    // The result is the number of rows changed. Without an id field, LastID stays 0.
    EXPECT_EQ(q.ExecSQL(), 2);
    EXPECT_EQ(q.LastID(), 0u);

    exec("CREATE TABLE ESTUDO (ESTID INTEGER PRIMARY KEY, ESTNOME TEXT)");
    TADOQueryZv ins(conn.get(), "INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (:ESTID, :NOME)");
    // With the id field named, ExecSQL fills :ESTID itself, which is why only NOME is set below.
    // LastID then holds the number that was stored.
    ins.setIdField("ESTID");
    ins.SetParam("NOME", "Baía");
    EXPECT_EQ(ins.ExecSQL(), 1);
    EXPECT_NE(ins.LastID(), 0u);
    EXPECT_EQ(value("SELECT ESTID FROM ESTUDO"), QString::number(ins.LastID()));
    EXPECT_EQ(value("SELECT ESTNOME FROM ESTUDO"), QString::fromUtf8("Baía"));
}

TEST_F(QueryTest, AFailingCommandIsSentOnceWithTheEngineMessage)
{
    exec("CREATE TABLE ESTUDO (ESTID INTEGER PRIMARY KEY, ESTNOME TEXT UNIQUE)");
    exec("INSERT INTO ESTUDO VALUES (1, 'A')");
    // The hook sits on the connection, so a repeated attempt by a query would be counted as well.
    sqlite3_trace_v2(conn->handle(), SQLITE_TRACE_STMT, countStatement, nullptr);
    struct Case {
        const char* sql;
        const char* idField;
        const char* message;
        int started;
    } cases[] = {
        {"INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (2, 'A')", "", "UNIQUE constraint failed: ESTUDO.ESTNOME", 1},
        // An id field set, but the conflict is on another column: no retry.
        {"INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (:ESTID, 'A')", "ESTID",
         "UNIQUE constraint failed: ESTUDO.ESTNOME", 1},
        // A text that does not prepare is never started.
        {"INSERT INTO NADA VALUES (1)", "", "no such table: NADA", 0},
    };
    for (const Case& c : cases) {
        traceCount = 0;
        try {
            // The query is built inside the try, so an error in preparing the text is caught
            // whether it comes from here or from ExecSQL.
            TADOQueryZv q(conn.get(), c.sql);
            q.setIdField(c.idField);
            q.ExecSQL();
            FAIL() << c.sql;
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().contains(c.message)) << e.what();
        }
        EXPECT_EQ(traceCount, c.started) << c.sql;
    }
    // The plain helper is held to the same rule: key 1 is already taken, and the clash is reported
    // after a single start.
    traceCount = 0;
    EXPECT_THROW(ExecutaSQLConexao(*conn, "INSERT INTO ESTUDO VALUES (1, 'B')"), DatabaseError);
    EXPECT_EQ(traceCount, 1);
    // Switches tracing off again, so later statements on this connection are not counted.
    sqlite3_trace_v2(conn->handle(), 0, nullptr, nullptr);
}

TEST_F(QueryTest, IdTakenByAnotherProcessIsRetriedAboveTheTable)
{
    exec("CREATE TABLE ESTUDO (ESTID INTEGER PRIMARY KEY, ESTNOME TEXT)");
    // Another process already used the next ids of this one.
    const uint32_t base = corvane::clockIdAt(QDateTime::currentDateTime()) + 100000;
    // Occupies base + 1 to base + 5. The base lies 100000 above the id for the present time, so
    // the clock does not move past the occupied range during the test.
    for (uint32_t i = 1; i <= 5; ++i)
        exec(QString("INSERT INTO ESTUDO VALUES (%1, 'outro')").arg(base + i));
    // Makes numbering continue from base, straight into the occupied ids. Post must then go above
    // the highest id in the table, which gives base + 6.
    corvane::setLastClockId(base);

    TADOQueryZv q(conn.get(), "SELECT * FROM ESTUDO");
    q.setIdField("ESTID");
    q.Open();
    q.Append();
    q.FieldByName("ESTNOME").setValue("novo");
    q.Post();
    EXPECT_EQ(q.LastID(), base + 6);
    EXPECT_EQ(value(QString("SELECT ESTNOME FROM ESTUDO WHERE ESTID = %1").arg(base + 6)), "novo");

    // A command takes the same way.
    corvane::setLastClockId(base);
    // Post has already taken base + 6, so filling 7 to 9 leaves base + 10 as the first id above
    // the table.
    for (uint32_t i = 7; i <= 9; ++i)
        exec(QString("INSERT INTO ESTUDO VALUES (%1, 'outro')").arg(base + i));
    TADOQueryZv c(conn.get(), "INSERT INTO ESTUDO VALUES (:ESTID, 'cmd')");
    c.setIdField("ESTID");
    EXPECT_EQ(c.ExecSQL(), 1);
    EXPECT_EQ(c.LastID(), base + 10);
    // The last id outlives the queries of this test; left far ahead, it would affect ids made
    // later in the same process.
    corvane::setLastClockId(0);
}

TEST_F(QueryTest, SingleValues)
{
    // A result without rows reads as "(vazia)", while a row holding NULL reads as empty text, so
    // the two can be told apart. The REAL value 9 comes back without decimals.
    struct Case {
        const char* sql;
        const char* text;
    } cases[] = {
        {"SELECT NONUMERO FROM [NO] WHERE MALID = 7", "(vazia)"},
        {"SELECT NULL", ""},
        {"SELECT NOX FROM [NO] WHERE MALID = 2", "9"},
        {"SELECT COUNT(*) FROM [NO]", "3"},
        {"SELECT 'texto'", "texto"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(value(c.sql), QString(c.text)) << c.sql;
    EXPECT_THROW(value("SELECT * FROM NADA"), DatabaseError);
}

TEST_F(QueryTest, TableFilterConditions)
{
    TADOTableZV t(conn.get(), "NO");
    // An empty condition adds nothing. Others are put in parentheses before being joined, so an
    // "or" inside one condition cannot mix with the "and" between them.
    AddTableFilter(t, "");
    EXPECT_EQ(t.Filter(), "");
    AddTableFilter(t, "MALID=1");
    EXPECT_EQ(t.Filter(), "(MALID=1)");
    AddTableFilter(t, "NONUMERO=2");
    EXPECT_EQ(t.Filter(), "(MALID=1) and (NONUMERO=2)");
    t.Open();
    EXPECT_EQ(t.RecordCount(), 3); // filtering is not switched on
    // Works on the open table at once: of the three rows only (1, 2) passes, the one with NOX 2.5.
    t.setFiltered(true);
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(t.FieldByName("NOX").AsFloat(), 2.5);
}

TEST_F(QueryTest, TableIndexFieldNames)
{
    TADOTableZV t(conn.get(), "NO");
    // Without a client cursor the field list is turned into an index name, with "_" for ";", and
    // IndexFieldNames reads back empty. The rows then come sorted by NONUMERO and MALID: (1,1),
    // then MALID 2 with NONUMERO 1.
    t.setIndexFieldNames("NONUMERO;MALID");
    EXPECT_EQ(t.IndexName(), "NONUMERO_MALID");
    EXPECT_EQ(t.IndexFieldNames(), "");
    t.Open();
    EXPECT_EQ(t.FieldByName("NONUMERO").AsInteger(), 1);
    EXPECT_EQ(t.FieldByName("MALID").AsInteger(), 1);
    t.Next();
    EXPECT_EQ(t.FieldByName("MALID").AsInteger(), 2);

    TADOTableZV c(conn.get(), "NO");
    // With a client cursor the field list is kept as given and the index name is left alone. This
    // table is not opened, so A, B and KEEP need not exist.
    c.setCursorLocation(clUseClient);
    c.setIndexName("KEEP");
    c.setIndexFieldNames("A;B");
    EXPECT_EQ(c.IndexFieldNames(), "A;B");
    EXPECT_EQ(c.IndexName(), "KEEP");
}

TEST_F(QueryTest, NewQueriesTakeValuesFromTheirSource)
{
    TADOQueryZv source(conn.get(), "SELECT MALID, NONUMERO FROM [NO] WHERE MALID = :MAL ORDER BY NONUMERO");
    source.SetParam("MAL", 1);
    source.Open();
    // Moves to row (1, 2), so the 2 found in NONUMERO below shows that the current row is used,
    // not the first.
    source.Next();
    // Fields of the source first, then its typed parameters.
    auto q = DataSetNewQuery(source, "SELECT NOX FROM [NO] WHERE MALID = :MALID AND NONUMERO = :NONUMERO OR :MAL = 0");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->Parameters().FindParam("NONUMERO")->Value.toInt(), 2);
    // MAL is not a field of the source, so its value comes from the source's parameter. Being 1,
    // it makes ":MAL = 0" false and leaves one matching row.
    EXPECT_EQ(q->Parameters().FindParam("MAL")->Value.toInt(), 1);
    q->Open();
    EXPECT_DOUBLE_EQ(q->Fields(0).AsFloat(), 2.5);
    EXPECT_EQ(DataSetParamCount(q.get()), 3);
    // Positions count from 0; one past the end gives an empty name.
    EXPECT_EQ(DataSetParamName(q.get(), 1), "NONUMERO");
    EXPECT_EQ(DataSetParamName(q.get(), 9), "");
    EXPECT_EQ(DataSetTableName(q.get()), "");
    TADOTableZV t(conn.get(), "NO");
    EXPECT_EQ(DataSetTableName(&t), "NO");
}

TEST_F(QueryTest, FilteredRowsAreStillWrittenBack)
{
    TADOTableZV t(conn.get(), "NO");
    // The single visible record is the third row of the table. Reading it back by MALID shows that
    // the edit reached that row and not the one at the same position unfiltered.
    AddTableFilter(t, "MALID = 2");
    t.setFiltered(true);
    t.Open();
    ASSERT_EQ(t.RecordCount(), 1);
    t.Edit();
    t.FieldByName("NOX").setValue(4.25);
    t.Post();
    EXPECT_EQ(value("SELECT NOX FROM [NO] WHERE MALID = 2"), "4.25");
}
