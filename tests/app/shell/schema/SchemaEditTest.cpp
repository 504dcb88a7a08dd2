// Schema changes of the upgrade steps in the original dialect, on the
// connection the steps run on: native where SQLite allows, rebuilds that keep
// rows, names and indexes, and the failures the steps rely on.
#include "SchemaEdit.h"
#include "SchemaTestSupport.h"
#include "SqliteDatabase.h"
#include "TADOMigration.h"

#include <gtest/gtest.h>

#include <memory>

using namespace corvane::schema;
using corvane::schema::test::ScratchDir;

namespace {

class SchemaEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // MALHA starts without keys and with one index, so the tests can add keys and watch the
        // index survive. Its ESTID values 1 and 2 both exist in ESTUDO.
        file_ = dir_.path(QStringLiteral("base.MD_"));
        {
            // The inner block closes this connection before the one under test opens the file.
            SqliteDatabase db(file_, SqliteDatabase::Mode::Create);
            db.execute(QStringLiteral(
                "CREATE TABLE ESTUDO (ESTID INTEGER, ESTNOME TEXT, CONSTRAINT PK_ESTUDO PRIMARY KEY (ESTID));"
                "CREATE TABLE MALHA (MALID INTEGER, ESTID INTEGER, MALNOME TEXT COLLATE NOCASE, MALNUMNOS REAL);"
                "CREATE INDEX MALNOME ON MALHA (MALNOME);"
                "INSERT INTO ESTUDO VALUES (1, 'Baía'), (2, 'Lagoa');"
                "INSERT INTO MALHA VALUES (10, 1, 'm1', 100), (11, 2, 'm2', 200), (12, 1, 'm3', 300);"));
        }
        db_ = std::make_unique<TADOMigrationConnection>(file_);
    }
    // No row and NULL both come back as an empty string, so an expected value must never be empty.
    QString value(const QString& sql) { return db_->value(sql).value_or(QVariant()).toString(); }
    QString createText(const QString& table)
    {
        return value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name='%1'").arg(table));
    }
    // Tells only whether the statement threw. Tests that depend on the wording of an error catch
    // it themselves.
    bool fails(const QString& sql)
    {
        try {
            db_->execute(sql);
            return false;
        } catch (const std::exception&) {
            return true;
        }
    }

    // Members are destroyed in reverse order, so db_ closes the file before the directory object
    // goes. Keep db_ last.
    ScratchDir dir_;
    QString file_;
    std::unique_ptr<TADOMigrationConnection> db_;
};

TEST_F(SchemaEditTest, StatementsOfTheDialect)
{
    // The cases share one database and build on each other, so their order matters: MALALTITUDE is
    // added before it is dropped, and ESTNOME must already exist on ESTUDO for the same name on
    // MALHA to become MALHA_ESTNOME, since SQLite index names are unique across the whole
    // database.
    struct Case {
        const char* sql;
        const char* check; // a query after the statement
        const char* expected;
    } cases[] = {
        {"ALTER TABLE MALHA ADD COLUMN MALALTITUDE DOUBLE, MALLONGITUDE DOUBLE",
         "SELECT COUNT(*) FROM pragma_table_info('MALHA') WHERE name IN ('MALALTITUDE','MALLONGITUDE')", "2"},
        {"ALTER TABLE MALHA ADD MALTIPO CHAR(1) DEFAULT 'A'", "SELECT MALTIPO FROM MALHA WHERE MALID=10", "A"},
        {"ALTER TABLE MALHA DROP COLUMN MALALTITUDE",
         "SELECT COUNT(*) FROM pragma_table_info('MALHA') WHERE name='MALALTITUDE'", "0"},
        // Retype in place keeps the values and the index on the column's neighbours.
        {"ALTER TABLE MALHA ALTER COLUMN MALNUMNOS INTEGER",
         "SELECT typeof(MALNUMNOS) || MALNUMNOS FROM MALHA WHERE MALID=11", "integer200"},
        {"ALTER TABLE MALHA ADD CONSTRAINT PK_MALHA PRIMARY KEY (MALID)", "SELECT COUNT(*) FROM MALHA", "3"},
        {"ALTER TABLE MALHA ADD CONSTRAINT FK_MALHAESTUDO FOREIGN KEY (ESTID) REFERENCES ESTUDO (ESTID) ON DELETE "
         "CASCADE",
         "SELECT \"table\" || on_delete FROM pragma_foreign_key_list('MALHA')", "ESTUDOCASCADE"},
        {"CREATE UNIQUE INDEX ESTNOME ON ESTUDO (ESTNOME)",
         "SELECT COUNT(*) FROM pragma_index_list('ESTUDO') WHERE name='ESTNOME'", "1"},
        // An index name another table holds is kept apart, and found again by its table.
        {"CREATE INDEX ESTNOME ON MALHA (MALNOME)",
         "SELECT COUNT(*) FROM pragma_index_list('MALHA') WHERE name='MALHA_ESTNOME'", "1"},
        {"DROP INDEX ESTNOME ON MALHA", "SELECT COUNT(*) FROM pragma_index_list('MALHA') WHERE name='MALHA_ESTNOME'",
         "0"},
        {"DROP INDEX ESTNOME ON ESTUDO", "SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND name='ESTNOME'",
         "0"},
        {"CREATE TABLE FAIXA (FAIID COUNTER, FAINOME VARCHAR(50) NOT NULL, FAIVALOR DOUBLE)",
         "SELECT group_concat(type, ',') FROM pragma_table_info('FAIXA')", "INTEGER,TEXT,REAL"},
        {"CREATE INDEX FAIXANOME ON FAIXA (FAINOME) WITH PRIMARY",
         "SELECT group_concat(name) FROM pragma_table_info('FAIXA') WHERE pk>0", "FAINOME"},
        {"ALTER TABLE MALHA DROP CONSTRAINT FK_MALHAESTUDO", "SELECT COUNT(*) FROM pragma_foreign_key_list('MALHA')",
         "0"},
    };
    for (const Case& c : cases) {
        EXPECT_NO_THROW(db_->execute(QString::fromUtf8(c.sql))) << c.sql;
        // Some queries join type and value into one text: "integer200" shows both that 200 was
        // kept and that it is no longer stored as a real.
        EXPECT_EQ(value(QString::fromUtf8(c.check)), QString::fromUtf8(c.expected)) << c.sql;
    }
    // Rows, the constraint names and the index survive the rebuilds.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(MALNOME, ',') FROM MALHA")), QStringLiteral("m1,m2,m3"));
    // The primary key was added before the foreign key was added and dropped, so its name has come
    // through later changes to the table.
    EXPECT_TRUE(createText(QStringLiteral("MALHA")).contains(QLatin1String("CONSTRAINT \"PK_MALHA\" PRIMARY KEY")));
    // SQLite drops a table's indexes along with the table, so a rebuild has to create them again.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM pragma_index_list('MALHA') WHERE name='MALNOME'")),
              QStringLiteral("1"));
    // A work table or index left over from a rebuild would show up here by its name.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE '%rebuild%'")),
              QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

TEST_F(SchemaEditTest, ChangesTheRowsViolateFailAndLeaveTheTableAsItWas)
{
    // This one row sets up several failures at once: the doubled MALID breaks the primary key and
    // the unique index, and ESTID 9 has no parent.
    db_->execute(QStringLiteral("INSERT INTO MALHA VALUES (12, 9, 'm4', NULL)")); // MALID 12 twice, study 9 missing
    const QString before = createText(QStringLiteral("MALHA"));
    // Each statement is refused for a reason of its own, in the rows, the names or the type. The
    // upgrade steps rely on such errors being raised and not passed over.
    const char* failing[] = {
        "ALTER TABLE MALHA ADD CONSTRAINT PK_MALHA PRIMARY KEY (MALID)", // duplicate key
        "CREATE UNIQUE INDEX MALID ON MALHA (MALID)",
        "ALTER TABLE MALHA ADD CONSTRAINT FK_E FOREIGN KEY (ESTID) REFERENCES ESTUDO (ESTID)", // study 9
        "ALTER TABLE MALHA ADD COLUMN MALOBRIG DOUBLE NOT NULL",                               // rows without a value
        "ALTER TABLE MALHA ADD COLUMN MALNOME TEXT",                                           // exists
        "ALTER TABLE MALHA DROP COLUMN MALNOME",                                               // indexed
        "ALTER TABLE MALHA DROP CONSTRAINT NAOEXISTE",
        "DROP INDEX NAOEXISTE ON MALHA",
        "ALTER TABLE ESTUDO ADD CONSTRAINT PK2 PRIMARY KEY (ESTNOME)", // the table has its key
        "ALTER TABLE MALHA ALTER COLUMN NAOEXISTE INTEGER",
        "ALTER TABLE MALHA ADD COLUMN MALX UNKNOWNTYPE",
    };
    for (const char* sql : failing) {
        EXPECT_TRUE(fails(QString::fromUtf8(sql))) << sql;
        // Compared after each statement, because a change that fails halfway through a rebuild has
        // to be undone completely before the next one starts.
        EXPECT_EQ(createText(QStringLiteral("MALHA")), before) << sql;
    }
    // Three rows from SetUp and the one added above: no failed attempt has lost or doubled any.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM MALHA")), QStringLiteral("4"));
    // A NOT NULL column goes into an empty table.
    db_->execute(QStringLiteral("DELETE FROM MALHA"));
    // The same statement failed above, so it is the rows that decide and not the statement itself.
    EXPECT_FALSE(fails(QStringLiteral("ALTER TABLE MALHA ADD COLUMN MALOBRIG DOUBLE NOT NULL")));
}

TEST_F(SchemaEditTest, ASecondKeyOnTheSameColumnsReportsTheCascadeConflictWithTheKeysName)
{
    db_->execute(
        QStringLiteral("ALTER TABLE MALHA ADD CONSTRAINT FK_OLD FOREIGN KEY (ESTID) REFERENCES ESTUDO (ESTID)"));
    try {
        db_->execute(
            QStringLiteral("ALTER TABLE MALHA ADD CONSTRAINT FK_NEW FOREIGN KEY (ESTID) REFERENCES ESTUDO (ESTID) "
                           "ON DELETE CASCADE"));
        FAIL() << "no conflict";
    } catch (const std::exception& e) {
        const QString m = QString::fromUtf8(e.what());
        // This phrase is what UpgradeContext's foreign-key routine meets in a conflict, so the
        // wording is part of the contract and not mere display text.
        EXPECT_TRUE(m.contains(QLatin1String("conflict with existing reference"), Qt::CaseInsensitive))
            << m.toStdString();
        // The name must be that of the existing key, not FK_NEW, because it is the existing one
        // that gets dropped to make room.
        EXPECT_TRUE(m.endsWith(QLatin1String("'FK_OLD'"))) << m.toStdString();
    }
}

// A key made without a name is known by its parent and child tables, so the
// conflict names a key that can be dropped and replaced.
TEST_F(SchemaEditTest, AnUnnamedKeyInTheConflictIsKnownByItsTables)
{
    // Writes the table text directly, because a key added through the dialect's ADD CONSTRAINT
    // would have a name.
    SchemaEdit(*db_).rebuild(
        QStringLiteral("MALHA"),
        parseCreateTable(QStringLiteral("CREATE TABLE MALHA (MALID INTEGER, ESTID INTEGER, MALNOME TEXT, "
                                        "MALNUMNOS REAL, FOREIGN KEY (ESTID) REFERENCES ESTUDO (ESTID))")));
    const QString add = QStringLiteral(
        "ALTER TABLE MALHA ADD CONSTRAINT FK_NEW FOREIGN KEY (ESTID) REFERENCES ESTUDO (ESTID) "
        "ON DELETE CASCADE");
    try {
        db_->execute(add);
        FAIL() << "no conflict";
    } catch (const std::exception& e) {
        // The derived name is the parent followed by the child: ESTUDO and MALHA give ESTUDOMALHA.
        EXPECT_TRUE(QString::fromUtf8(e.what()).endsWith(QLatin1String("'ESTUDOMALHA'"))) << e.what();
    }
    db_->execute(QStringLiteral("ALTER TABLE MALHA DROP CONSTRAINT ESTUDOMALHA"));
    // The very statement that was refused now succeeds, which proves that the name in the message
    // led to the right key.
    db_->execute(add);
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(on_delete) FROM pragma_foreign_key_list('MALHA')")),
              QStringLiteral("CASCADE"));
}

// Two unnamed keys between the same tables: the second is known with the
// number 1, so the conflict names the key on the new key's columns and
// dropping it leaves the other.
TEST_F(SchemaEditTest, ASecondUnnamedKeyBetweenTheSameTablesIsNumbered)
{
    // The first key below ties MALID to ESTUDO, and the MALID values 10 to 12 match neither study
    // 1 nor study 2, so the rows have to go before the table takes that key.
    db_->execute(QStringLiteral("DELETE FROM MALHA"));
    // The order of the two keys decides their names: the one on MALID comes first and is
    // ESTUDOMALHA, the one on ESTID is second and becomes ESTUDOMALHA1.
    SchemaEdit(*db_).rebuild(
        QStringLiteral("MALHA"),
        parseCreateTable(QStringLiteral("CREATE TABLE MALHA (MALID INTEGER, ESTID INTEGER, MALNOME TEXT, "
                                        "MALNUMNOS REAL, FOREIGN KEY (MALID) REFERENCES ESTUDO (ESTID), "
                                        "FOREIGN KEY (ESTID) REFERENCES ESTUDO (ESTID))")));
    const QString add = QStringLiteral(
        "ALTER TABLE MALHA ADD CONSTRAINT FK_NEW FOREIGN KEY (ESTID) REFERENCES ESTUDO (ESTID) ON DELETE CASCADE");
    try {
        db_->execute(add);
        FAIL() << "no conflict";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).endsWith(QLatin1String("'ESTUDOMALHA1'"))) << e.what();
    }
    db_->execute(QStringLiteral("ALTER TABLE MALHA DROP CONSTRAINT ESTUDOMALHA1"));
    db_->execute(add);
    // The key on MALID is still there with its default action. SQLite lists the key declared last
    // first, hence ESTID before MALID.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(\"from\" || ':' || on_delete, ' ') FROM "
                                   "pragma_foreign_key_list('MALHA')")),
              QStringLiteral("ESTID:CASCADE MALID:NO ACTION"));
}

TEST_F(SchemaEditTest, RetypeByWorkColumnPutsTheColumnLast)
{
    SchemaEdit edit(*db_);
    // MALNUMNOS is already the last column, so this first retype leaves the order as it was; the
    // next one moves ESTID from second place to the end.
    edit.retypeColumn(QStringLiteral("MALHA"), QStringLiteral("MALNUMNOS"), QStringLiteral("INTEGER"));
    edit.retypeColumn(QStringLiteral("MALHA"), QStringLiteral("ESTID"), QStringLiteral("DOUBLE"));
    EXPECT_EQ(edit.columns(QStringLiteral("MALHA")), (QStringList{"MALID", "MALNOME", "MALNUMNOS", "ESTID"}));
    // Row 12 held the real 300 and the integer 1. Both storage classes have swapped, so the values
    // were converted and not just the declared types.
    EXPECT_EQ(value(QStringLiteral("SELECT typeof(MALNUMNOS) || '/' || typeof(ESTID) FROM MALHA WHERE MALID=12")),
              QStringLiteral("integer/real"));
}

TEST(CreateTableText, PartsAreSplitAtTopLevelCommas)
{
    // Commas also stand inside a quoted name, a default in brackets and a key's column list. A
    // plain split at commas would cut those apart; at the top level there are four parts, two
    // columns and two constraints.
    const TableText t = parseCreateTable(QStringLiteral(
        "CREATE TABLE \"A B\" (\"X,1\" REAL DEFAULT (1,2), [Y] TEXT, CONSTRAINT \"K\" PRIMARY KEY (\"X,1\", [Y]), "
        "FOREIGN KEY (Y) REFERENCES Z (Y))"));
    EXPECT_EQ(t.name, QStringLiteral("A B"));
    EXPECT_EQ(t.columnNames(), (QStringList{"X,1", "Y"}));
    EXPECT_EQ(t.constraints.size(), 2);
    // The constraint is named K and is found as "k", so the lookup ignores case, as SQLite does
    // for names.
    EXPECT_EQ(t.constraintIndex(QStringLiteral("k")), 0);
    EXPECT_THROW(parseCreateTable(QStringLiteral("CREATE INDEX I ON T (A)")), std::exception);
}

} // namespace
