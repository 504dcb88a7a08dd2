/*
 * Tests the database connection against real SQLite files and in-memory bases: connection strings,
 * opening and refusing files, transactions, locking, compaction and error texts. The file tests
 * share a fixture that supplies an open connection, its path and a temporary folder. Where a rule
 * depends on SQLite's own state, they go round the wrapper and use the raw handle or a second
 * connection. Expected failures are checked by error code or by the exact text the user sees.
 */
#include "DataTestSupport.h"

#include "DatabaseError.h"
#include "TADOQueryZv.h"

#include <sqlite3.h>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <thread>

using corvane::DatabaseError;

// Each row gives a string, the item to set and the whole string expected back, so a change to the
// order, spelling or separators of the other items is caught as well.
TEST(ConnectionString, SetAndGetItems)
{
    struct Case {
        const char* before;
        const char* name;
        const char* value;
        const char* after;
    } cases[] = {
        // The item keeps its place; the string ends with ";".
        {"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=C:\\a.mdb", "Data Source", "/b/novo.db",
         "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/b/novo.db;"},
        // Names compare without regard to case; the stored spelling stays.
        {"Provider=X;data source=a.db;", "DATA SOURCE", "b.db", "Provider=X;data source=b.db;"},
        // A new item is appended.
        {"Provider=X", "Mode", "Read", "Provider=X;Mode=Read;"},
        // An empty value removes the item.
        {"Provider=X;Data Source=a.db;Mode=Read;", "Data Source", "", "Provider=X;Mode=Read;"},
        {"", "Data Source", "a.db", "Data Source=a.db;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(corvane::setConnectionStringProperty(c.before, c.name, c.value), QString(c.after)) << c.before;

    EXPECT_EQ(corvane::connectionStringProperty("Provider=X;Data Source=/x/y.db;", "data source"), "/x/y.db");
    // An item that is not there reads as an empty string, the same result as one without a value.
    EXPECT_EQ(corvane::connectionStringProperty("Provider=X;", "Data Source"), "");
}

// Neither path is meant to exist, so changing the property must edit only the text and not try to
// open the base.
TEST(ConnectionString, ClosedConnectionStaysClosed)
{
    TADOConnectionZV c("Provider=X;Data Source=/nowhere/a.db");
    c.SetConnectionProperty("Data Source", "/nowhere/b.db");
    EXPECT_FALSE(c.Connected());
    EXPECT_EQ(c.GetConnectionProperty("Data Source"), "/nowhere/b.db");
}

// Adds nothing to DatabaseTest; it gives these tests a suite name of their own and lends them dir,
// path, conn, exec and value.
class ConnectionFiles : public DatabaseTest {};

// SQLite can create a file when it opens one. A mistyped path must give an error, not a new empty
// base, so the file is looked for after the failure.
TEST_F(ConnectionFiles, OpeningAMissingBaseCreatesNothing)
{
    const QString missing = dir.filePath("missing.db");
    TADOConnectionZV c("Data Source=" + missing);
    EXPECT_THROW(c.Open(), DatabaseError);
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_FALSE(c.Connected());
}

TEST_F(ConnectionFiles, RefusesAccessFilesAndOtherFiles)
{
    for (const char* sig : {"Standard Jet DB", "Standard ACE DB"}) {
        // Character 9 is the first letter after "Standard ", so the two files are old_J.mdb and
        // old_A.mdb.
        const QString mdb = dir.filePath(QString("old_%1.mdb").arg(sig[9]));
        QFile f(mdb);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The signature starts at byte 4, after four zero bytes. The zeros after it make the file
        // longer than a bare header.
        QByteArray head(4, '\0');
        head += sig;
        head += QByteArray(2048, '\0');
        f.write(head);
        f.close();
        TADOConnectionZV c("Data Source=" + mdb);
        try {
            c.Open();
            FAIL() << "an Access file was opened";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().contains("Microsoft Access")) << e.what();
        }
    }
    const QString text = dir.filePath("notes.db");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 4096 bytes without SQLite's header string, so the refusal must carry the engine's own code
    // for a file that is not a database.
    f.write(QByteArray(4096, 'x'));
    f.close();
    TADOConnectionZV c("Data Source=" + text);
    try {
        c.Open();
        FAIL() << "a text file was opened";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.primaryCode(), SQLITE_NOTADB) << e.what();
    }
}

TEST_F(ConnectionFiles, CreateNewRefusesAnExistingFile)
{
    TADOConnectionZV other;
    // path is the base the fixture already has, which CreateNew must not overwrite.
    EXPECT_THROW(other.CreateNew(path), DatabaseError);
}

TEST(ConnectionMemory, InMemoryBasesArePrivateAndLeaveNoFile)
{
    TADOConnectionZV a, b;
    a.OpenInMemory();
    b.OpenInMemory();
    a.ExecuteNative("CREATE TABLE T (V REAL)");
    a.Execute("INSERT INTO T VALUES (1.5)");
    TADOQueryZv q(&a, "SELECT V FROM T");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    q.Edit();
    q.FieldByName("V").setAsFloat(2.5);
    q.Post();
    // Reads the rows again from the base, so the 2.5 checked next is the stored value and not what
    // the edit left in the query's buffer.
    q.Requery();
    EXPECT_EQ(q.FieldByName("V").AsFloat(), 2.5);
    EXPECT_THROW(b.Execute("SELECT V FROM T"), DatabaseError); // the other base has no table T
    // The special name must not be taken as a path, which would leave a file called ":memory:" in
    // the working folder.
    EXPECT_FALSE(QFileInfo::exists(":memory:"));
    a.Close();
    // An in-memory base lives only as long as its connection, so table T is gone after closing and
    // opening again.
    a.OpenInMemory(); // a new, empty base
    EXPECT_THROW(a.Execute("SELECT V FROM T"), DatabaseError);
}

TEST_F(ConnectionFiles, ForeignKeysAreEnforcedAndSchemaIsListed)
{
    exec("CREATE TABLE ESTUDO (ESTID INTEGER PRIMARY KEY, ESTNOME VARCHAR(50) COLLATE NOCASE)");
    exec(
        "CREATE TABLE MALHA (ESTID INTEGER NOT NULL REFERENCES ESTUDO(ESTID), MalId INTEGER NOT NULL, "
        "malnome TEXT, PRIMARY KEY (ESTID, MalId))");
    // SQLite keeps foreign key enforcement per connection and not in the file, so a reopened
    // connection has to switch it on again before the insert below.
    conn->Close();
    conn->Open();
    try {
        conn->Execute("INSERT INTO MALHA (ESTID, MALID) VALUES (99, 1)");
        FAIL() << "foreign key not enforced";
    } catch (const DatabaseError& e) {
        // The extended code tells a foreign key failure from the other constraint failures, which
        // share one primary code.
        EXPECT_EQ(e.extendedCode(), SQLITE_CONSTRAINT_FOREIGNKEY);
        EXPECT_EQ(e.message(), QString::fromUtf8("Não foi possível gravar na tabela MALHA: o registro se refere a um "
                                                 "registro que não existe."));
    }
    QStringList l;
    conn->ExtractTables(l);
    EXPECT_EQ(l, QStringList({"ESTUDO", "MALHA"}));
    // The table is found without regard to case, and names come back in capitals however they were
    // declared: MalId is listed as MALID.
    conn->ExtractTableKeys("malha", l);
    EXPECT_EQ(l, QStringList({"ESTID", "MALID"}));
    conn->ExtractTableColumns("MALHA", l);
    EXPECT_EQ(l, QStringList({"ESTID", "MALID", "MALNOME"}));
    // The list still holds three columns from the call before, so an empty result also shows that
    // it is cleared for an unknown table.
    conn->ExtractTableColumns("NADA", l);
    EXPECT_TRUE(l.isEmpty());
}

TEST_F(ConnectionFiles, CommandOfSeveralStatementsIsAllOrNothing)
{
    exec("CREATE TABLE T (A INTEGER PRIMARY KEY)");
    // The result adds up the rows of all the statements, one from each insert.
    EXPECT_EQ(conn->Execute("INSERT INTO T VALUES (1); INSERT INTO T VALUES (2)"), 2);
    // Row 3 goes in before the repeated key 1 fails, so the count staying at 2 shows that the
    // first statement was undone as well.
    EXPECT_THROW(conn->Execute("INSERT INTO T VALUES (3); INSERT INTO T VALUES (1)"), DatabaseError);
    EXPECT_EQ(value("SELECT COUNT(*) FROM T"), "2");
    // A table created by the first statement is filled by the second.
    EXPECT_EQ(conn->Execute("CREATE TABLE U (B INTEGER); INSERT INTO U VALUES (7)"), 1);
    EXPECT_EQ(value("SELECT B FROM U"), "7");
}

// BeginTrans returns the nesting depth, and each commit or rollback closes only the innermost
// level.
TEST_F(ConnectionFiles, NestedTransactions)
{
    exec("CREATE TABLE T (A INTEGER)");
    EXPECT_EQ(conn->BeginTrans(), 1);
    conn->Execute("INSERT INTO T VALUES (1)");
    EXPECT_EQ(conn->BeginTrans(), 2);
    conn->Execute("INSERT INTO T VALUES (2)");
    // Undoes row 2 alone; the commit that follows closes the outer level and keeps row 1.
    conn->RollbackTrans();
    conn->CommitTrans();
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_EQ(value("SELECT group_concat(A) FROM T"), "1");
    {
        // The destructor does the undoing, so the inner braces are needed to end the savepoint
        // before the count is read.
        corvane::Savepoint sp(*conn);
        conn->Execute("INSERT INTO T VALUES (3)");
    } // not released: rolled back
    EXPECT_EQ(value("SELECT COUNT(*) FROM T"), "1");
}

// Another program's connection (another instance of this one) holding the
// write lock: the outermost transaction waits its bounded time when it
// begins, then names the busy base; nothing of it is written, and it goes
// through once the other lets go. A read needs no lock and waits for nothing.
TEST_F(ConnectionFiles, ATransactionOnABaseAnotherInstanceHoldsWaitsThenNamesIt)
{
    exec("CREATE TABLE T (A INTEGER)");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, and the transaction stays open, so row 9 is
    // held back until the COMMIT further down.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO T VALUES (9)", nullptr, nullptr, nullptr), SQLITE_OK);
    // Shortens the wait to 300 ms to keep the test quick. The elapsed time is checked against 250
    // ms to leave room for timer inaccuracy.
    sqlite3_busy_timeout(conn->handle(), 300);
    const auto started = std::chrono::steady_clock::now();
    try {
        conn->BeginTrans();
        ADD_FAILURE() << "the transaction began on a base another connection holds";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(corvane::isBusyDatabaseError(e));
        EXPECT_EQ(e.message(), corvane::busyDatabaseMessage(path));
    }
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(250)) << "no wait";
    EXPECT_FALSE(conn->InTransaction());
    // The read goes through beside the held lock and does not see the other connection's
    // uncommitted row.
    EXPECT_EQ(value("SELECT COUNT(*) FROM T"), "0");
    // A savepoint that writes waits in the same way; one that only reads does not.
    EXPECT_THROW(corvane::Savepoint(*conn, "w", corvane::Savepoint::Intent::Write), DatabaseError);
    // The unnamed savepoint ends with the statement, so it leaves nothing open on the connection.
    EXPECT_NO_THROW(corvane::Savepoint(*conn, "r"));

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    conn->BeginTrans();
    conn->Execute("INSERT INTO T VALUES (1)");
    conn->BeginTrans();
    conn->Execute("INSERT INTO T VALUES (2)");
    // After the wait that failed, nesting must still count from zero: this undoes row 2 only, and
    // the commit keeps row 1 beside the other connection's 9.
    conn->RollbackTrans();
    conn->CommitTrans();
    EXPECT_FALSE(conn->InTransaction());
    // Asks SQLite itself, because the wrapper's own depth could read zero while the engine still
    // had a transaction open.
    EXPECT_TRUE(sqlite3_get_autocommit(conn->handle()));
    EXPECT_EQ(value("SELECT group_concat(A) FROM T"), "9,1");
    conn->BeginTrans();
    conn->Execute("INSERT INTO T VALUES (3)");
    conn->RollbackTrans();
    EXPECT_TRUE(sqlite3_get_autocommit(conn->handle())) << "the lock is let go";
    // Rows 9 and 1 remain; row 3 went with the rollback.
    EXPECT_EQ(value("SELECT COUNT(*) FROM T"), "2");
}

// A call from another thread is refused with the misuse code, and the connection goes on working
// for the thread it belongs to.
TEST_F(ConnectionFiles, AConnectionBelongsToItsThread)
{
    bool refused = false;
    std::thread worker([&] {
        try {
            conn->Execute("SELECT 1");
        } catch (const DatabaseError& e) {
            refused = e.primaryCode() == SQLITE_MISUSE;
        }
    });
    // The join must come before refused is read: it makes the worker's write visible here and
    // keeps the captured locals alive while the thread runs.
    worker.join();
    EXPECT_TRUE(refused);
    EXPECT_EQ(value("SELECT 1"), "1");
}

TEST_F(ConnectionFiles, CompactKeepsTheDataInASmallerFile)
{
    exec("CREATE TABLE T (A INTEGER PRIMARY KEY, B TEXT)");
    // 5000 rows of 500 digits make about 2.5 MB. Deleting all but ten only marks pages as free, so
    // the file is still large when its size is taken.
    exec(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
        "INSERT INTO T SELECT i, printf('%0500d', i) FROM n");
    exec("DELETE FROM T WHERE A > 10");
    const qint64 before = QFileInfo(path).size();
    // A leftover working file must neither stop the compaction nor be mistaken for its result, and
    // it has to be gone at the end.
    QFile stale(path + ".compactando"); // left by an interrupted run
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("x");
    stale.close();
    conn->Compact();
    EXPECT_TRUE(conn->Connected());
    EXPECT_LT(QFileInfo(path).size(), before / 10);
    // Ten rows with the keys 1 to 10 add up to 55, so the check covers which rows were kept as
    // well as their number.
    EXPECT_EQ(value("SELECT COUNT(*) || '/' || SUM(A) FROM T"), "10/55");
    EXPECT_FALSE(QFileInfo::exists(path + ".compactando"));

    conn->BeginTrans();
    // Compaction is refused while a transaction is open.
    EXPECT_THROW(conn->Compact(), DatabaseError);
    conn->RollbackTrans();
}

TEST_F(ConnectionFiles, CompactKeepsTheFilePermissions)
{
    exec("CREATE TABLE T (A INTEGER PRIMARY KEY)");
    // Group read without access for others is unlike the usual default for new files, so a
    // replacement file with default permissions would be noticed.
    const QFile::Permissions kept = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, kept));
    conn->Compact();
    // Qt also reports the current user's rights in the User flags, which were not part of what was
    // set, so they are masked out.
    EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), kept);
}

// The engine's texts that reach the user are said in the program's words:
// a key violation names the table written (a removal, an insertion or an
// update), a file that is no base or is damaged names the file, and a field
// that the data lack names the field and its table.
TEST_F(ConnectionFiles, TheEnginesErrorsAreSaidInTheProgramsWords)
{
    exec("CREATE TABLE ESTUDO (ESTID INTEGER PRIMARY KEY)");
    // NO is an SQL keyword and needs the brackets, but the messages must name the table without
    // them.
    exec("CREATE TABLE [NO] (ESTID INTEGER NOT NULL REFERENCES ESTUDO(ESTID), NONUMERO INTEGER)");
    exec("INSERT INTO ESTUDO VALUES (1)");
    exec("INSERT INTO [NO] VALUES (1, 1)");
    const QString removal = QString::fromUtf8(
        "Não foi possível remover registros da tabela ESTUDO: registros de outras tabelas dependem deles.");
    const QString missing =
        QString::fromUtf8("Não foi possível gravar na tabela NO: o registro se refere a um registro que não existe.");
    // The engine gives the same code for all of these, so the wording has to come from the
    // statement: a DELETE speaks of dependent rows, and an INSERT or UPDATE of a missing record,
    // even when the parent's key is changed. Brackets and lower case must not hide the table's
    // name.
    const struct {
        const char* sql;
        QString says;
    } writes[] = {
        {"DELETE FROM ESTUDO", removal},
        {"DELETE FROM [ESTUDO] WHERE ESTID = 1", removal},
        {"UPDATE ESTUDO SET ESTID = 2",
         QString::fromUtf8("Não foi possível gravar na tabela ESTUDO: o registro se refere "
                           "a um registro que não existe.")},
        {"INSERT INTO [NO] (ESTID, NONUMERO) VALUES (7, 2)", missing},
        {"update [NO] set ESTID = 9", missing},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.sql);
        try {
            conn->Execute(w.sql);
            ADD_FAILURE() << "written";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.extendedCode(), SQLITE_CONSTRAINT_FOREIGNKEY);
            EXPECT_EQ(e.message(), w.says);
        }
    }
    // None of the refused statements may leave a trace: the row inserted at the start is still the
    // only one.
    EXPECT_EQ(value("SELECT COUNT(*) FROM [NO]"), "1");

    // The missing field raises a ComponentError, not a DatabaseError, since the query itself ran
    // and only the lookup by name failed.
    TADOQueryZv q(conn.get(), "SELECT NONUMERO FROM [NO]");
    q.Open();
    try {
        (void)q.FieldByName("MDHESTADOEXECUCAO");
        ADD_FAILURE() << "found";
    } catch (const corvane::ComponentError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("O campo MDHESTADOEXECUCAO não existe na tabela NO."));
    }
    q.Close();
    conn->Close();

    // A file that is no base, and a base whose pages were overwritten.
    const QString text = dir.filePath("notas.mdb");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    const QString damaged = dir.filePath("danificada.mdb");
    {
        TADOConnectionZV c;
        c.CreateNew(damaged);
        c.ExecuteNative("CREATE TABLE T (V TEXT); INSERT INTO T VALUES ('a');");
        c.Close();
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        ASSERT_GE(bytes.size(), 1024);
        // Bytes 0 to 99 hold SQLite's file header and stay as they are, so the file still passes
        // as a database. Only reading the schema fails, which keeps this case apart from the text
        // file.
        bytes.replace(100, 400, QByteArray(400, '\xff')); // the schema's page header
        f.seek(0);
        f.write(bytes);
    }
    const struct {
        QString file;
        QString says;
    } files[] = {
        {text, QString::fromUtf8("O arquivo \"%1\" não é um banco de dados.").arg(text)},
        {damaged, QString::fromUtf8("O banco de dados \"%1\" está danificado.").arg(damaged)},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.file.toStdString());
        TADOConnectionZV c("Data Source=" + f.file);
        try {
            // Both faults must show up here and not at the first query, so Open has to read from
            // the file and not merely get a handle.
            c.Open();
            ADD_FAILURE() << "opened";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.message(), f.says);
        }
    }
}
