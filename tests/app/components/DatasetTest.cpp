/*
 * Drives queries and tables over a real database file through moves, edits, posts and deletes,
 * starting from three ESTUDO rows. The result is checked on two sides: the dataset's own state,
 * cursor and fields, and the stored rows, read back with value() or a second query. Datasets in a
 * test share the one connection of the fixture, which lets the later tests link a detail to its
 * master and close or destroy the connection under open datasets.
 */
#include "DataTestSupport.h"

#include "DatabaseError.h"
#include "TADOQueryZv.h"
#include "TADOTableZV.h"

#include <functional>

using corvane::DatabaseError;
using corvane::DataEvent;

class DatasetTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // SQLite accepts these type names as they are, and the field types seen by the tests
        // follow from them: YESNO gives ftBoolean, DATETIME gives ftDateTime and VARCHAR(50) gives
        // a size of 50. True is stored as -1.
        exec(
            "CREATE TABLE ESTUDO (ESTID INTEGER NOT NULL PRIMARY KEY, ESTNOME VARCHAR(50) COLLATE NOCASE NOT NULL, "
            "ESTATIVO YESNO DEFAULT -1, ESTDATA DATETIME, ESTPROF DOUBLE, ESTOBS MEMO)");
        // The ids leave gaps: 10 serves as the taken key in the failing posts, while 11 and 40 are
        // free.
        exec(
            "INSERT INTO ESTUDO VALUES (10, 'Baía', -1, '2020-03-04 05:06:07', 12.5, NULL), "
            "(20, 'Canal', 0, NULL, NULL, 'x'), (30, 'Lagoa', -1, '2021-01-01 00:00:00', -3, NULL)");
    }
};

TEST_F(DatasetTest, NavigationAndTypedFields)
{
    TADOQueryZv q(conn.get(), "SELECT * FROM ESTUDO ORDER BY ESTID");
    q.Open();
    EXPECT_TRUE(q.Bof());
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.RecordCount(), 3);
    QStringList names;
    // The field is found although its name is given in lower case.
    for (q.First(); !q.Eof(); q.Next())
        names.append(q.FieldByName("estnome").AsString());
    EXPECT_EQ(names, QStringList({QString::fromUtf8("Baía"), "Canal", "Lagoa"}));
    EXPECT_EQ(q.RecNo(), 3); // Next at the last record sets Eof and stays
    // Next left the cursor on row 3 with only the Eof flag set, so Prior goes to row 2 and not
    // back to row 3.
    q.Prior();
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.RecNo(), 2);
    // The first call reaches row 1 and the second has nowhere to go: it stays there, with Bof set.
    q.Prior();
    q.Prior();
    EXPECT_TRUE(q.Bof());
    EXPECT_EQ(q.RecNo(), 1);

    EXPECT_EQ(q.FieldByName("ESTATIVO").DataType(), ftBoolean);
    EXPECT_TRUE(q.FieldByName("ESTATIVO").AsBoolean());
    EXPECT_EQ(q.FieldByName("ESTDATA").DataType(), ftDateTime);
    EXPECT_EQ(q.FieldByName("ESTDATA").AsDateTime(), QDateTime(QDate(2020, 3, 4), QTime(5, 6, 7)));
    EXPECT_EQ(q.FieldByName("ESTPROF").DataType(), ftFloat);
    EXPECT_DOUBLE_EQ(q.FieldByName("ESTPROF").AsFloat(), 12.5);
    EXPECT_EQ(q.FieldByName("ESTNOME").Size(), 50);
    EXPECT_TRUE(q.FieldByName("ESTOBS").IsNull());
    // NULL reads as an empty string, so only IsNull tells the two apart.
    EXPECT_EQ(q.FieldByName("ESTOBS").AsString(), "");
    EXPECT_THROW(q.FieldByName("NADA"), corvane::ComponentError);
    // Locate leaves the cursor on the row it finds, and here "canal" matches "Canal".
    EXPECT_TRUE(q.Locate("ESTNOME", {"canal"}));
    EXPECT_EQ(q.FieldByName("ESTID").AsInteger(), 20);
    EXPECT_FALSE(q.FieldByName("ESTATIVO").AsBoolean());
}

TEST_F(DatasetTest, EditsWriteBackToTheBaseTable)
{
    // DOBRO is computed and has no column to be written to, so the post has to work with it
    // present in the row. The other fields reach ESTUDO through the alias E.
    TADOQueryZv q(conn.get(),
                  "SELECT E.ESTID, E.ESTNOME, E.ESTATIVO, E.ESTDATA, E.ESTPROF * 2 AS DOBRO "
                  "FROM ESTUDO E WHERE E.ESTID >= :MIN ORDER BY E.ESTID");
    q.SetParam("MIN", 20);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    q.Edit();
    q.FieldByName("ESTNOME").setValue("Canal Norte");
    q.FieldByName("ESTATIVO").setValue(true);
    q.FieldByName("ESTDATA").setValue(QDateTime(QDate(2022, 7, 8), QTime(9, 10, 11)));
    q.Post();
    // Read from the table and not from the dataset: true went in as -1 and the date as text in the
    // same form as the seed rows.
    EXPECT_EQ(value("SELECT ESTNOME || '|' || ESTATIVO || '|' || ESTDATA FROM ESTUDO WHERE ESTID = 20"),
              "Canal Norte|-1|2022-07-08 09:10:11");

    // Assigning a value in browse mode starts the edit, as data-aware controls do.
    q.Next();
    q.FieldByName("ESTNOME").setValue("Lagoa Sul");
    EXPECT_EQ(q.State(), dsEdit);
    q.Cancel();
    EXPECT_EQ(q.FieldByName("ESTNOME").AsString(), "Lagoa");

    q.Append();
    q.FieldByName("ESTID").setValue(40);
    q.FieldByName("ESTNOME").setValue("Estuário");
    q.Post();
    // The table's default came back into the row.
    EXPECT_TRUE(q.FieldByName("ESTATIVO").AsBoolean());
    EXPECT_EQ(value("SELECT COUNT(*) FROM ESTUDO WHERE ESTID = 40 AND ESTATIVO = -1"), "1");

    // The rows are now 20, 30 and 40. Deleting the first leaves two, with the cursor on the row
    // that followed it, 30.
    q.First();
    q.Delete();
    EXPECT_EQ(value("SELECT COUNT(*) FROM ESTUDO WHERE ESTID = 20"), "0");
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("ESTID").AsInteger(), 30);
}

TEST_F(DatasetTest, FailedPostKeepsTheEditAndTheEngineMessage)
{
    TADOTableZV t(conn.get(), "ESTUDO");
    t.Open();
    t.Insert();
    t.FieldByName("ESTID").setValue(10); // taken
    t.FieldByName("ESTNOME").setValue("Outro");
    try {
        t.Post();
        FAIL();
    } catch (const DatabaseError& e) {
        // The engine's own text is kept, since it names the table and column at fault.
        EXPECT_TRUE(e.message().contains("UNIQUE constraint failed: ESTUDO.ESTID")) << e.what();
    }
    // The row is still being inserted after the failure, so its values can be corrected and posted
    // again.
    EXPECT_EQ(t.State(), dsInsert);
    // The key is now free, which leaves the cleared name as the only reason for the refusal.
    t.FieldByName("ESTNOME").Clear();
    t.FieldByName("ESTID").setValue(11);
    EXPECT_THROW(t.Post(), corvane::ComponentError); // required ESTNOME
    t.Cancel();
    EXPECT_EQ(t.RecordCount(), 3);
}

// The answers of a post-error handler: abort keeps the row in edit without
// an error, retry posts again (after the handler mended the row), fail lets
// the database error through.
TEST_F(DatasetTest, PostErrorHandlerAbortsRetriesOrFails)
{
    TADOTableZV t(conn.get(), "ESTUDO");
    t.Open();
    int chamadas = 0;
    // The handler captures this by reference, so one handler gives a different answer to each of
    // the three posts.
    corvane::PostErrorAction resposta = corvane::PostErrorAction::Abort;
    t.OnPostError = [&](corvane::SqlDataset& ds, const DatabaseError& e) {
        ++chamadas;
        EXPECT_TRUE(e.message().contains("UNIQUE")) << e.what();
        // Only the retry changes the key, from the taken 10 to the free 40, so the repeated post
        // goes through.
        if (resposta == corvane::PostErrorAction::Retry)
            ds.FieldByName("ESTID").setValue(40);
        return resposta;
    };
    t.Insert();
    t.FieldByName("ESTID").setValue(10); // taken
    t.FieldByName("ESTNOME").setValue("Outro");
    // An abort still leaves Post by an exception, so the caller's next lines do not run as if the
    // row had been stored.
    EXPECT_THROW(t.Post(), corvane::EAbort);
    EXPECT_EQ(t.State(), dsInsert);
    resposta = corvane::PostErrorAction::Fail;
    EXPECT_THROW(t.Post(), DatabaseError);
    EXPECT_EQ(t.State(), dsInsert);
    resposta = corvane::PostErrorAction::Retry;
    t.Post();
    EXPECT_EQ(t.State(), dsBrowse);
    // One call for each Post: the repeated attempt succeeded and had nothing to ask.
    EXPECT_EQ(chamadas, 3);
    TADOQueryZv q(conn.get(), "SELECT ESTNOME FROM ESTUDO WHERE ESTID = 40");
    q.Open();
    EXPECT_EQ(q.FieldByName("ESTNOME").AsString(), QStringLiteral("Outro"));
}

// A query over a join writes its edits to the table it is told to, found
// by that table's key, whatever table its first column comes from.
TEST_F(DatasetTest, QueryWritesToItsUniqueTable)
{
    exec("CREATE TABLE NOTA (NOTID INTEGER PRIMARY KEY, ESTID INTEGER, NOTTEXTO TEXT)");
    exec("INSERT INTO NOTA VALUES (1, 20, 'a')");
    // ESTNOME comes first and belongs to ESTUDO, so the first column would point to the wrong
    // table. NOTID is selected too, which gives the row its NOTA key.
    TADOQueryZv q(conn.get(),
                  "SELECT E.ESTNOME, N.NOTID, N.NOTTEXTO FROM ESTUDO E INNER JOIN NOTA N ON N.ESTID = E.ESTID");
    q.setUniqueTable("NOTA");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    q.Edit();
    q.FieldByName("NOTTEXTO").setValue("b");
    q.Post();
    TADOQueryZv n(conn.get(), "SELECT NOTTEXTO FROM NOTA WHERE NOTID = 1");
    n.Open();
    EXPECT_EQ(n.FieldByName("NOTTEXTO").AsString(), QStringLiteral("b"));
    // The ESTUDO row in the same join has to stay as it was.
    TADOQueryZv e(conn.get(), "SELECT ESTNOME FROM ESTUDO WHERE ESTID = 20");
    e.Open();
    EXPECT_EQ(e.FieldByName("ESTNOME").AsString(), QStringLiteral("Canal"));
}

TEST_F(DatasetTest, TableAssignsClockIds)
{
    TADOTableZV t(conn.get(), "ESTUDO");
    // Names the column the table fills by itself; neither append below sets ESTID.
    t.setIdField("ESTID");
    t.setIndexFieldNames("ESTID");
    t.Open();
    t.Append();
    t.FieldByName("ESTNOME").setValue("A");
    t.Post();
    // Copied now because the next post changes LastID.
    const uint32_t first = t.LastID();
    t.Append();
    t.FieldByName("ESTNOME").setValue("B");
    t.Post();
    EXPECT_GT(t.LastID(), first); // within 200 ms too
    // The id is an unsigned 32-bit number, which a signed 32-bit read could not hold above
    // 2147483647; hence the 64-bit comparison.
    EXPECT_EQ(t.FieldByName("ESTID").AsLargeInt(), qint64(t.LastID()));
    t.Edit();
    t.FieldByName("ESTNOME").setValue("C");
    t.Post();
    EXPECT_EQ(t.LastID(), 0u); // an edit takes no id
}

TEST_F(DatasetTest, EventsAndDataLinks)
{
    TADOQueryZv q(conn.get(), "SELECT * FROM ESTUDO WHERE ESTID > :MIN");
    int scrolls = 0, beforePosts = 0;
    std::vector<DataEvent> events;
    // The handlers and the link are set before Open, so that what happens during the opening is
    // seen too.
    q.AfterScroll = [&](corvane::SqlDataset&) { ++scrolls; };
    q.BeforePost = [&](corvane::SqlDataset& ds) {
        ++beforePosts;
        if (ds.FieldByName("ESTNOME").AsString() == "proibido")
            throw corvane::EAbort();
    };
    const int link = q.AddDataLink([&](DataEvent e, int) { events.push_back(e); });

    q.SetParam("MIN", 1000);
    q.Open(); // empty: the after-scroll handling still runs
    EXPECT_EQ(scrolls, 1);
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_TRUE(q.Eof() && q.Bof());
    ASSERT_FALSE(events.empty());
    // Opened has to come before other events, such as those of the first scroll.
    EXPECT_EQ(events.front(), DataEvent::Opened);
    q.Close();

    q.SetParam("MIN", 0);
    q.Open();
    q.Edit();
    q.FieldByName("ESTNOME").setValue("proibido");
    // The handler's EAbort passes through Post before anything is written, and the row stays in
    // edit.
    EXPECT_THROW(q.Post(), corvane::EAbort);
    EXPECT_EQ(q.State(), dsEdit);
    EXPECT_EQ(beforePosts, 1);
    q.Cancel();
    EXPECT_EQ(value("SELECT COUNT(*) FROM ESTUDO WHERE ESTNOME = 'proibido'"), "0");
    // A control writes its pending text when the record is posted by a move.
    const int update = q.AddUpdateRecordLink([&] { q.FieldByName("ESTNOME").setValue("digitado"); });
    q.Edit();
    q.Next();
    // Left in place, the link would write its text into later posted rows as well.
    q.RemoveUpdateRecordLink(update);
    EXPECT_EQ(value("SELECT ESTNOME FROM ESTUDO WHERE ESTID = 10"), "digitado");
    q.RemoveDataLink(link);
    const size_t n = events.size();
    // The cursor still moves, but a removed link no longer hears of it.
    q.Next();
    EXPECT_EQ(events.size(), n);
    // Rows count from 0 here, unlike RecNo, so row 2 is the third record.
    EXPECT_EQ(q.valueAt(2, q.FieldByName("ESTID").Index()).toInt(), 30);
}

TEST_F(DatasetTest, DetailFollowsItsMaster)
{
    exec("CREATE TABLE MALHA (MALID INTEGER PRIMARY KEY, ESTID INTEGER REFERENCES ESTUDO(ESTID), MALNOME TEXT)");
    exec("INSERT INTO MALHA VALUES (1, 10, 'a'), (2, 10, 'b'), (3, 30, 'c')");
    TADOQueryZv master(conn.get(), "SELECT ESTID, ESTNOME FROM ESTUDO ORDER BY ESTID");
    // No one sets :ESTID; its name matches a field of the master, and the value comes from the
    // master's current row.
    TADOQueryZv detail(conn.get(), "SELECT MALNOME FROM MALHA WHERE ESTID = :ESTID ORDER BY MALID");
    detail.setMasterDataSet(&master);
    master.Open();
    detail.Open();
    EXPECT_EQ(detail.RecordCount(), 2);
    master.Next(); // ESTID 20: no meshes
    EXPECT_EQ(detail.RecordCount(), 0);
    master.Next();
    ASSERT_EQ(detail.RecordCount(), 1);
    EXPECT_EQ(detail.FieldByName("MALNOME").AsString(), "c");
    // Without a master the detail keeps the rows it last read. Back on ESTID 10, a linked detail
    // would have 2 rows, not 1.
    detail.setMasterDataSet(nullptr);
    master.First();
    EXPECT_EQ(detail.RecordCount(), 1);
}

// Before the master leaves its row (a move, a new row, a delete, a re-read)
// the detail's pending row is posted, or given up when it is new and nothing
// was typed in it; a refused one keeps the master where it was. A master
// back on its row leaves the detail on its current row.
TEST_F(DatasetTest, ADetailsPendingRowIsSettledBeforeItsMasterMoves)
{
    // NOT NULL lets a row typed without a name be refused further down.
    exec("CREATE TABLE MALHA (MALID INTEGER PRIMARY KEY, ESTID INTEGER, MALNOME TEXT NOT NULL)");
    exec("INSERT INTO MALHA VALUES (1, 10, 'a'), (2, 10, 'b'), (3, 30, 'c')");
    TADOQueryZv master(conn.get(), "SELECT ESTID, ESTNOME FROM ESTUDO ORDER BY ESTID");
    TADOQueryZv detail(conn.get(), "SELECT * FROM MALHA WHERE ESTID = :ESTID ORDER BY MALID");
    detail.setMasterDataSet(&master);
    // Runs at Append, while the master still stands on the row whose key is wanted. A field filled
    // here does not count as typed, or the untouched row below would be posted and refused for its
    // missing name.
    detail.OnNewRecord = [&](corvane::SqlDataset& d) {
        d.FieldByName("ESTID").setValue(master.FieldByName("ESTID").Value());
    };
    master.Open();
    detail.Open();
    // Reads only ESTID 10 from the table, so a row stored under another master's key would be
    // missing from the list.
    const auto nomes = [&] { return value("SELECT GROUP_CONCAT(MALNOME, ',') FROM MALHA WHERE ESTID = 10"); };
    // masterRow is the RecNo expected after the move; the append puts the master on an unsaved
    // fourth row.
    const struct {
        const char* caso;
        std::function<void()> move;
        int masterRow;
    } casos[] = {
        {"next", [&] { master.Next(); }, 2},
        {"last", [&] { master.Last(); }, 3},
        {"locate", [&] { master.Locate("ESTID", {30}); }, 3},
        {"append", [&] { master.Append(); }, 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        master.First();
        // A typed row goes in with its master's key; an untouched one goes.
        detail.Append();
        // MALID stays empty, since SQLite numbers an INTEGER PRIMARY KEY by itself.
        detail.FieldByName("MALNOME").setValue(QStringLiteral("novo"));
        c.move();
        EXPECT_EQ(detail.State(), dsBrowse);
        EXPECT_EQ(nomes(), "a,b,novo");
        EXPECT_EQ(master.RecNo(), c.masterRow);
        // Row 3 is ESTID 30, with one MALHA row. Row 2 is ESTID 20, with none, and the new row 4
        // has no key yet.
        EXPECT_EQ(detail.RecordCount(), c.masterRow == 4 ? 0 : c.masterRow == 3 ? 1 : 0);
        if (master.State() == dsInsert)
            master.Cancel();
        master.First();
        detail.Append();
        c.move();
        EXPECT_EQ(nomes(), "a,b,novo");
        if (master.State() == dsInsert)
            master.Cancel();
        // Takes the added row out again, so the same expected list holds for the next case.
        exec("DELETE FROM MALHA WHERE MALNOME = 'novo'");
        master.First();
    }
    // A refused row keeps the master on its row, and the row as typed.
    master.First();
    detail.Append();
    // Setting MALID counts as typing, so the row must be posted and cannot just be dropped; the
    // missing MALNOME then makes the post fail.
    detail.FieldByName("MALID").setValue(7);
    EXPECT_THROW(master.Next(), corvane::ComponentError);
    EXPECT_EQ(master.RecNo(), 1);
    EXPECT_EQ(detail.State(), dsInsert);
    detail.Cancel();
    // Back on its row (its post, a re-read), the master leaves the detail
    // where it stood, on its row and in its edit.
    detail.Last();
    ASSERT_EQ(detail.FieldByName("MALNOME").AsString(), "b");
    master.Edit();
    master.FieldByName("ESTNOME").setValue(QStringLiteral("Enseada"));
    detail.Edit();
    detail.FieldByName("MALNOME").setValue(QStringLiteral("bb"));
    master.Post();
    EXPECT_EQ(detail.State(), dsEdit);
    EXPECT_EQ(detail.FieldByName("MALNOME").AsString(), "bb");
    master.Requery();
    EXPECT_EQ(detail.State(), dsEdit);
    EXPECT_EQ(detail.FieldByName("MALNOME").AsString(), "bb");
    // With no edit left to protect, the detail still has to come back to the same row after the
    // re-read.
    detail.Post();
    master.Requery();
    EXPECT_EQ(master.RecNo(), 1);
    EXPECT_EQ(detail.FieldByName("MALNOME").AsString(), "bb");
}

TEST_F(DatasetTest, DatasetsOutliveTheirConnection)
{
    TADOQueryZv a(conn.get(), "SELECT * FROM ESTUDO");
    TADOTableZV b(conn.get(), "ESTUDO");
    a.Open();
    b.Open();
    conn->Close(); // closes the datasets on it
    EXPECT_FALSE(a.Active());
    EXPECT_FALSE(b.Active());
    a.Open(); // opens the connection again
    EXPECT_EQ(a.RecordCount(), 3);
    // Destroys the connection before the datasets that use it. They must drop their pointer to it,
    // and a later Open has to raise instead of following it.
    conn.reset();
    EXPECT_FALSE(a.Active());
    EXPECT_EQ(a.Connection(), nullptr);
    EXPECT_EQ(b.Connection(), nullptr);
    EXPECT_THROW(a.Open(), corvane::ComponentError);
}
