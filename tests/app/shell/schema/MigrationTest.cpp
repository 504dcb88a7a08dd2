// The base upgrade: version discovery, step selection, failure handling, the
// stops that keep it from looping, and the all-or-nothing replacement.
#include "MigrationStepTable.h"
#include "SchemaError.h"
#include "SchemaMigration.h"
#include "SchemaTestSupport.h"
#include "SqliteDatabase.h"
#include "UpgradeContext.h"
#include "VersionText.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

using namespace corvane::schema;
using corvane::schema::test::fileBytes;
using corvane::schema::test::ScratchDir;

namespace {

// The caller's connection: a plain SQLite connection that can be closed and reopened.
class FileTarget : public MigrationTarget {
public:
    // Opens at once, so a run receives an open connection, as it would from the program.
    explicit FileTarget(const QString& file) : file_(file) { open(); }
    QString databaseFile() const override { return file_; }
    void close() override
    {
        // Dropping the pointer closes the SQLite handle. Until open() runs again db_ is null and
        // db() must not be called, so tests that need it after a run go there only when the run
        // has returned true.
        db_.reset();
        ++closes;
    }
    // Opens by path again, so after a run this connection reads whichever file now stands under
    // that name, including a converted copy that took the place of the base.
    void open() override { db_ = std::make_unique<SqliteDatabase>(file_, SqliteDatabase::Mode::ReadWrite); }
    bool isOpen() const { return db_ != nullptr; }
    SqliteDatabase& db() { return *db_; }
    // Lets a test prove that the connection was never given up, which isOpen() alone cannot show
    // because a close followed by an open looks the same.
    int closes = 0;

private:
    QString file_;
    std::unique_ptr<SqliteDatabase> db_;
};

// A small base with the code table; `version` empty for no version row.
void makeBase(const QString& file, const QString& version, bool legacy = false)
{
    // The connection is local, so it is closed on return and the file is complete before a test
    // reads its bytes or opens it through FileTarget.
    SqliteDatabase db(file, SqliteDatabase::Mode::Create);
    db.execute(
        QStringLiteral("CREATE TABLE CODIGOSINTERNOS (CITIPO TEXT, CICODIGO TEXT, CILINGUAGEM TEXT, "
                       "CISEQ INTEGER, CIDESCRICAO TEXT, DATA TEXT);"
                       "INSERT INTO CODIGOSINTERNOS VALUES ('VENTO','0','P',1,'Sem vento',NULL);"));
    // Two rows in two languages, so that a test can tell an update of every version row from an
    // update of one. The text is stored as given, which also allows a version that is no number,
    // such as 'vinte'.
    if (!version.isEmpty())
        db.execute(QStringLiteral("INSERT INTO CODIGOSINTERNOS VALUES ('VERSAO BASE','VB','P',1,'%1',NULL);"
                                  "INSERT INTO CODIGOSINTERNOS VALUES ('VERSAO BASE','VB','I',1,'%1',NULL);")
                       .arg(version));
    // The 3.2 here is a decoy: a base with this table but no version row is taken as version 1.0,
    // whatever VERSAO says.
    if (legacy)
        db.execute(QStringLiteral("CREATE TABLE VERSAO (VERVERSAO REAL); INSERT INTO VERSAO VALUES (3.2)"));
}

// Gives one entry per version row, the 'I' row before the 'P' row. The length of the list
// therefore matters as much as its contents: a base from makeBase with a version gives two
// entries, one that had no row gives one after its conversion.
QStringList storedVersions(const QString& file)
{
    // A separate read-only connection, so the check sees what is in the file and cannot change it.
    SqliteDatabase db(file, SqliteDatabase::Mode::ReadOnly);
    QStringList out;
    db.forEachRow(
        QStringLiteral("SELECT CIDESCRICAO FROM CODIGOSINTERNOS WHERE CITIPO='VERSAO BASE' ORDER BY CILINGUAGEM"),
        [&](const QVariantList& r) { out << r[0].toString(); });
    return out;
}

bool hasTable(const QString& file, const QString& table)
{
    SqliteDatabase db(file, SqliteDatabase::Mode::ReadOnly);
    // COUNT(*) gives a row even when nothing matches, so the optional can be dereferenced without
    // a test.
    return db.value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name='%1'").arg(table))
               ->toInt() > 0;
}

// A run's record: the steps in the order they ran, log lines, questions.
struct Record {
    // Holds version texts without trailing zeros, so step 25.0 appears as "25" in the expected
    // lists.
    QStringList ran;
    QStringList log;
    int questions = 0;
};

// Adds a step that records its version and then does the extra work. A step applies while the
// base's version is below the threshold, or equal to it with LessOrEqual. For example, threshold
// 25.10009 with version 25.2 takes a base at 25.05 or 25.1 but not one already at 25.2.
void addStep(StepTable& t, const QString& group, double threshold, double version, Record& rec,
             std::function<void(UpgradeContext&)> extra = {}, StepComparison cmp = StepComparison::Less)
{
    StepGroup* g = t.group(group);
    // An unknown group name ends this function before the null pointer is used. The calling test
    // goes on, already marked as failed.
    ASSERT_TRUE(g) << group.toStdString();
    MigrationStep s;
    s.threshold = threshold;
    s.version = version;
    s.comparison = cmp;
    // rec is held by reference, so the Record must outlive the table and the migration it is moved
    // into; version and extra are copied because they are gone when the step runs.
    s.body = [&rec, version, extra](UpgradeContext& ctx) {
        // Recorded before the extra work, so a step that throws still shows up in the order of
        // steps.
        rec.ran << versionText(version);
        if (extra)
            extra(ctx);
    };
    // Keeps the group in ascending order of version, so tests may add steps in any order. Adding
    // 25.2 to a group that holds 25 and 43.9 puts it between them; a step with an equal version
    // goes after the one already there.
    auto at =
        std::find_if(g->steps.begin(), g->steps.end(), [&](const MigrationStep& o) { return o.version > version; });
    g->steps.insert(at, std::move(s));
}

// One step at the end of each group, so any base walks the whole chain.
StepTable spine(Record& rec)
{
    // Each threshold lies a little above the version one tenth below the step's own: 12.1009 for
    // 12.2. A version such as 12.15 thus falls past the last threshold but short of the group's
    // end, which StopsInsteadOfLooping uses. The group 7.2-8.9 gets no step here;
    // GroupPoliciesOnFailure adds its own.
    StepTable t = StepTable::groups();
    addStep(t, QStringLiteral("1.1-4.8"), 4.79999, 4.8, rec);
    addStep(t, QStringLiteral("5.0-7.0"), 6.9999, 7.0, rec);
    addStep(t, QStringLiteral("9.0-12.2"), 12.1009, 12.2, rec);
    addStep(t, QStringLiteral("12.3-13.9"), 13.8009, 13.9, rec);
    addStep(t, QStringLiteral("14.0-18.8"), 18.7009, 18.8, rec);
    addStep(t, QStringLiteral("18.9-24.0"), 23.9009, 24.0, rec);
    addStep(t, QStringLiteral("24.1-43.9"), 43.8009, 43.9, rec);
    return t;
}

// Wires a migration to rec: log lines are collected, questions are counted and answered with the
// fixed answer. rec is captured by reference and must outlive the returned object.
SchemaMigration migration(StepTable table, Record& rec, bool answer = true, QChar sep = QLatin1Char('.'))
{
    SchemaMigration m(std::move(table), nullptr);
    m.setCallbacks({[&rec](const QString& line) { rec.log << line; },
                    [&rec, answer](const QString& q) {
                        // Checked on every call, so each test that asks through this helper also
                        // checks the wording of the question.
                        EXPECT_EQ(q, kConversionQuestion);
                        ++rec.questions;
                        return answer;
                    },
                    sep});
    return m;
}

TEST(VersionText, StoredAndLoggedForms)
{
    EXPECT_EQ(versionText(1.0), QStringLiteral("1"));
    // The shortest form is wanted: 1.0 loses its decimals, while 9.9912 keeps all four. This text
    // is what the base stores, so added digits would change the stored version.
    EXPECT_EQ(versionText(43.9), QStringLiteral("43.9"));
    EXPECT_EQ(versionText(9.9912), QStringLiteral("9.9912"));
    EXPECT_EQ(versionText(32.42), QStringLiteral("32.42"));
    EXPECT_EQ(userVersionText(30.4, QLatin1Char(',')), QStringLiteral("30,4"));
    // Whole thousandths keep 32.48 and 32.481 apart as integers. These are the two versions
    // between which the conversion question stops being asked.
    EXPECT_EQ(versionMillis(32.48), 32480);
    EXPECT_EQ(versionMillis(32.481), 32481);
    EXPECT_EQ(versionMillis(43.9), 43900);
    EXPECT_DOUBLE_EQ(parseVersionText(QStringLiteral(" 25.05 ")), 25.05);
    // Stored text uses the point and nothing else. The comma form that userVersionText makes is
    // for display and cannot be read back.
    EXPECT_THROW(parseVersionText(QStringLiteral("25,05")), SchemaError);
    EXPECT_THROW(parseVersionText(QStringLiteral("abc")), SchemaError);
}

TEST(Migration, TemplateAtCurrentVersionIsLeftAlone)
{
    ScratchDir dir;
    const QString file = dir.path(QStringLiteral("base.MD_"));
    corvane::schema::test::buildEmbeddedTemplate(file);
    // Taken before the connection opens, so a change made merely by opening the base would show up
    // as well.
    const QByteArray before = fileBytes(file);
    FileTarget conec(file);
    Record rec;
    // Uses the real steps instead of the spine: a template at 43.9 must find nothing to do in the
    // table the program ships with.
    SchemaMigration m = migration(StepTable::standard(), rec);
    EXPECT_TRUE(m.verVersao(conec));
    EXPECT_DOUBLE_EQ(m.VVerBase(), 43.9);
    EXPECT_EQ(rec.questions, 0);
    EXPECT_TRUE(rec.log.isEmpty()) << rec.log.join(u'\n').toStdString();
    // A current base needs no replacement, so the caller's connection must stay open throughout
    // instead of being closed and reopened.
    EXPECT_EQ(conec.closes, 0);
    EXPECT_TRUE(fileBytes(file) == before);
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".upgrading")));
}

// Which steps run from a stored version, and whether the question comes.
TEST(Migration, StepSelectionAndQuestion)
{
    struct Case {
        const char* stored;
        QStringList firstSteps; // the first steps that run, in order
        bool asks;
    };
    // Traced for 25.05: it is past 24.90009 but below 25.10009, so 25.2 runs first; 25.2 is below
    // 25.30009, so 25.4 follows, and then 43.9. The value 6.39999 equals its step's threshold and
    // is taken only because that step compares with LessOrEqual; 6.4 is past it and goes straight
    // to 7.
    const Case cases[] = {
        {"25.05", {"25.2", "25.4", "43.9"}, true}, // between two steps: the next threshold above it
        {"25.1", {"25.2", "25.4", "43.9"}, true},
        {"24.9", {"25", "25.2", "25.4", "43.9"}, true}, // just below a threshold
        {"32.48", {"43.9"}, true},                      // the question's guard is below 32.481
        {"32.481", {"43.9"}, false},
        {"6.39999", {"6.4", "7", "12.2"}, true}, // a step tested with <=
        {"6.4", {"7", "12.2"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ScratchDir dir;
        const QString file = dir.path(QStringLiteral("b.MD_"));
        makeBase(file, QString::fromLatin1(c.stored));
        Record rec;
        // The extra steps go into the spine for every case, so the cases differ in the stored
        // version alone.
        StepTable t = spine(rec);
        addStep(t, QStringLiteral("5.0-7.0"), 6.39999, 6.4, rec, {}, StepComparison::LessOrEqual);
        addStep(t, QStringLiteral("24.1-43.9"), 24.80009, 24.9, rec);
        addStep(t, QStringLiteral("24.1-43.9"), 24.90009, 25.0, rec);
        addStep(t, QStringLiteral("24.1-43.9"), 25.10009, 25.2, rec);
        addStep(t, QStringLiteral("24.1-43.9"), 25.30009, 25.4, rec);
        FileTarget conec(file);
        SchemaMigration m = migration(std::move(t), rec);
        EXPECT_TRUE(m.verVersao(conec));
        EXPECT_EQ(rec.questions, c.asks ? 1 : 0);
        // Only the beginning is compared, because a low base goes on through the rest of the
        // spine: 6.4 runs 7 and 12.2, then 13.9 and the later ends.
        EXPECT_EQ(rec.ran.mid(0, c.firstSteps.size()), c.firstSteps) << rec.ran.join(u' ').toStdString();
        EXPECT_EQ(storedVersions(file), (QStringList{"43.9", "43.9"})); // every row of the type
        EXPECT_DOUBLE_EQ(m.VVerBase(), 43.9);
        // After a successful run the caller must get its connection back open, now on the
        // converted base.
        EXPECT_TRUE(conec.isOpen());
        EXPECT_TRUE(rec.log.isEmpty());
    }
}

TEST(Migration, FailingStatementIsLoggedAndTheRunGoesOn)
{
    ScratchDir dir;
    const QString file = dir.path(QStringLiteral("b.MD_"));
    makeBase(file, QStringLiteral("30.1"));
    Record rec;
    StepTable t = spine(rec);
    // Starts at 30.1, which is below 30.3009, so this step comes first. Its third statement throws
    // out of the body, which ends the step but not the run.
    addStep(t, QStringLiteral("24.1-43.9"), 30.3009, 30.4, rec, [](UpgradeContext& ctx) {
        ctx.execute(QStringLiteral("CREATE TABLE KEPT (A INTEGER PRIMARY KEY)"));
        ctx.execute(QStringLiteral("INSERT INTO KEPT VALUES (1)"));
        // Fails on its second row: the statement is undone alone.
        ctx.execute(QStringLiteral("INSERT INTO KEPT SELECT 2 UNION ALL SELECT 1"));
        ctx.execute(QStringLiteral("CREATE TABLE NEVER (A)")); // the rest of the step is lost
    });
    addStep(t, QStringLiteral("24.1-43.9"), 30.80009, 30.9, rec);
    FileTarget conec(file);
    // The comma is passed here to show that log lines use the user's separator: step 30.4 is
    // logged as "30,4 - ".
    SchemaMigration m = migration(std::move(t), rec, true, QLatin1Char(','));
    EXPECT_TRUE(m.verVersao(conec));
    ASSERT_EQ(rec.log.size(), 1) << rec.log.join(u'\n').toStdString();
    EXPECT_TRUE(rec.log[0].startsWith(QStringLiteral("30,4 - "))) << rec.log[0].toStdString();
    EXPECT_TRUE(rec.log[0].contains(QStringLiteral("UNIQUE"))) << rec.log[0].toStdString();
    // The failed step appears once. Its version counts as reached despite the failure; otherwise
    // the same step would be chosen again on the next pass.
    EXPECT_EQ(rec.ran, (QStringList{"30.4", "30.9", "43.9"}));
    EXPECT_EQ(storedVersions(file).value(0), QStringLiteral("43.9"));
    SqliteDatabase db(file, SqliteDatabase::Mode::ReadOnly);
    // The count is 1: the row of the earlier, successful INSERT stays, while the row with 2,
    // inserted before the duplicate 1 was met, is gone. Undoing the whole step would have removed
    // the table too.
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM KEPT"))->toInt(), 1);
    EXPECT_FALSE(hasTable(file, QStringLiteral("NEVER")));
}

TEST(Migration, GroupPoliciesOnFailure)
{
    ScratchDir dir;
    const QString file = dir.path(QStringLiteral("b.MD_"));
    // 7.1 lies just below 7.199999, so the run enters the group 7.2-8.9 at its first step and then
    // crosses the later groups.
    makeBase(file, QStringLiteral("7.1"));
    Record rec;
    StepTable t = spine(rec);
    // SQLite reports an error for dropping a table that does not exist, so this body fails without
    // changing anything.
    auto fail = [](UpgradeContext& ctx) { ctx.execute(QStringLiteral("DROP TABLE MISSING")); };
    // Repeated group: the failure is logged, the next pass goes on with the next step.
    addStep(t, QStringLiteral("14.0-18.8"), 15.10009, 15.2, rec, fail);
    addStep(t, QStringLiteral("14.0-18.8"), 15.20009, 15.3, rec);
    addStep(t, QStringLiteral("18.9-24.0"), 18.80009, 18.9, rec);
    // Each step its own silent guard: no log line, the next step runs.
    addStep(t, QStringLiteral("7.2-8.9"), 7.199999, 7.2, rec, fail);
    addStep(t, QStringLiteral("7.2-8.9"), 7.299999, 7.3, rec);
    // Inner swallowing block: the step goes on after it.
    addStep(t, QStringLiteral("9.0-12.2"), 8.999999, 9.0, rec, [&rec](UpgradeContext& ctx) {
        // guarded() reports the failure by returning false instead of letting the exception out,
        // so the line after it still runs and the step counts as a success.
        EXPECT_FALSE(ctx.guarded([&] { ctx.execute(QStringLiteral("DROP TABLE MISSING")); }));
        rec.ran << QStringLiteral("after block");
    });
    FileTarget conec(file);
    SchemaMigration m = migration(std::move(t), rec);
    EXPECT_TRUE(m.verVersao(conec));
    // Steps 7.2 and 15.2 are listed although they fail, because addStep records a step before its
    // work. In each case the following step comes next, with no repeat.
    EXPECT_EQ(rec.ran, (QStringList{"7.2", "7.3", "9", "after block", "12.2", "13.9", "15.2", "15.3", "18.8", "18.9",
                                    "24", "43.9"}));
    // Three statements fail in this run, but only the one in the repeated group is logged. The
    // silent guard around 7.2 and the guarded block in step 9 leave no line.
    ASSERT_EQ(rec.log.size(), 1);
    EXPECT_TRUE(rec.log[0].startsWith(QStringLiteral("15.2 - ")));
}

// Bases older than the version row: the table VERSAO, or no version row at
// all. Nothing changes before Yes; on Yes the working copy gets the row "1.0"
// (and loses VERSAO) and every step from 1.1 runs.
TEST(Migration, BasesWithoutTheirVersionRow)
{
    for (bool legacy : {true, false}) {
        for (bool yes : {true, false}) {
            SCOPED_TRACE(std::string(legacy ? "VERSAO" : "no version row") + (yes ? ", Yes" : ", No"));
            ScratchDir dir;
            const QString file = dir.path(QStringLiteral("b.MD_"));
            makeBase(file, QString(), legacy);
            const QByteArray before = fileBytes(file);
            Record rec;
            FileTarget conec(file);
            // Built without the migration() helper because the callback has to look at the files
            // while the question is open.
            SchemaMigration m(spine(rec), nullptr);
            m.setCallbacks({[&rec](const QString& line) { rec.log << line; },
                            [&](const QString&) {
                                ++rec.questions;
                                // While the question is open (a kill ends the program
                                // here) the base is as it was and no copy exists.
                                EXPECT_TRUE(fileBytes(file) == before);
                                // Proves the order of the run: the working copy is made after the
                                // answer, so a refusal has nothing to clean up.
                                EXPECT_FALSE(QFile::exists(file + QStringLiteral(".upgrading")));
                                return yes;
                            },
                            QLatin1Char('.')});
            EXPECT_EQ(m.verVersao(conec), yes);
            EXPECT_EQ(rec.questions, 1);
            // After No the connection stays closed, so the caller cannot go on with an unconverted
            // base by accident; after Yes it has been reopened.
            EXPECT_EQ(conec.isOpen(), yes);
            EXPECT_FALSE(QFile::exists(file + QStringLiteral(".upgrading")));
            if (yes) {
                EXPECT_EQ(rec.ran.value(0), QStringLiteral("4.8")); // from version 1 on
                // One entry, not two: the base had no version row, and the run added a single one.
                EXPECT_EQ(storedVersions(file), QStringList{"43.9"});
                EXPECT_FALSE(hasTable(file, QStringLiteral("VERSAO")));
                SqliteDatabase db(file, SqliteDatabase::Mode::ReadOnly);
                EXPECT_EQ(db.value(QStringLiteral("SELECT CICODIGO FROM CODIGOSINTERNOS WHERE CITIPO='VERSAO BASE'"))
                              ->toString(),
                          QStringLiteral("VB"));
            } else {
                EXPECT_TRUE(rec.ran.isEmpty());
                EXPECT_TRUE(fileBytes(file) == before);
                // Even when refused, the version is known to be 1.0. With the legacy table this
                // also shows that its 3.2 was not used.
                EXPECT_DOUBLE_EQ(m.VVerBase(), 1.0);
            }
        }
    }
}

// A copy that a killed run left beside the base is removed at the next
// opening, whatever that opening does.
TEST(Migration, LeftoverWorkingCopyIsRemoved)
{
    struct Case {
        const char* what;
        const char* stored;
        bool answer;
    };
    const Case cases[] = {
        {"base at the current version", "43.9", true},
        {"old base, declined", "20", false},
        {"old base, converted", "20", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        const QString file = dir.path(QStringLiteral("b.MD_"));
        makeBase(file, QString::fromLatin1(c.stored));
        // Must be the same name the run gives its working copy, or the test would pass without
        // touching what it is about.
        const QString leftover = file + QStringLiteral(".upgrading");
        corvane::schema::test::writeBytes(leftover, QByteArray("half a copy"));
        // SQLite pairs a journal with a database by file name, so a stale one left behind could be
        // taken as part of the next working copy. It has to go along with the copy.
        corvane::schema::test::writeBytes(leftover + QStringLiteral("-journal"), QByteArray("journal"));
        Record rec;
        FileTarget conec(file);
        SchemaMigration m = migration(spine(rec), rec, c.answer);
        // For the current base no question is asked and the result is true, so its answer is set
        // to true to fit the same comparison.
        EXPECT_EQ(m.verVersao(conec), c.answer);
        EXPECT_FALSE(QFile::exists(leftover));
        EXPECT_FALSE(QFile::exists(leftover + QStringLiteral("-journal")));
    }
}

// Without steps that lead an old base to the current version, nothing is
// offered: the opening fails with the reason, and the base is as it was.
TEST(Migration, VersionsTheStepsDoNotConvertAreRefusedWithoutAsking)
{
    struct Case {
        const char* stored;
        bool legacy;
        const char* version; // as the message names it
    };
    // Every version up to 43.8 has its steps; between the thresholds of the
    // last step and 43.9 none applies.
    const Case cases[] = {{"43.85", false, "43,85"}, {"43.88", false, "43,88"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ScratchDir dir;
        const QString file = dir.path(QStringLiteral("b.MD_"));
        makeBase(file, QString::fromLatin1(c.stored), c.legacy);
        const QByteArray before = fileBytes(file);
        Record rec;
        FileTarget conec(file);
        // The standard table is used so that the gap tested is the one in the real steps, and the
        // comma separator makes the message name 43.85 as "43,85".
        SchemaMigration m = migration(StepTable::standard(), rec, true, QLatin1Char(','));
        try {
            m.verVersao(conec);
            // Does not end the test, so the checks on the file and the leftover copy still run
            // when no error comes.
            ADD_FAILURE() << "no error";
        } catch (const SchemaError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("versão %1, que esta versão do Corvane ainda não consegue "
                                                            "converter")
                                                 .arg(QString::fromLatin1(c.version))))
                << e.what();
            ASSERT_EQ(rec.log.size(), 1);
            // The log line is a prefix followed by the very text the caller receives, so both tell
            // the user the same reason.
            EXPECT_TRUE(rec.log[0].endsWith(e.message()));
        }
        // Asking first would offer a conversion that cannot be carried out, so the check for a
        // path to the end has to come before the question.
        EXPECT_EQ(rec.questions, 0);
        EXPECT_TRUE(fileBytes(file) == before);
        EXPECT_FALSE(QFile::exists(file + QStringLiteral(".upgrading")));
    }
}

TEST(Migration, DecliningAnOldBaseChangesNothingElse)
{
    ScratchDir dir;
    const QString file = dir.path(QStringLiteral("b.MD_"));
    makeBase(file, QStringLiteral("20"));
    const QByteArray before = fileBytes(file);
    Record rec;
    FileTarget conec(file);
    SchemaMigration m = migration(spine(rec), rec, false);
    EXPECT_FALSE(m.verVersao(conec));
    // A refusal returns false with the target closed; the caller has to handle both.
    EXPECT_FALSE(conec.isOpen());
    EXPECT_TRUE(rec.ran.isEmpty());
    EXPECT_TRUE(fileBytes(file) == before);
}

// Runs that cannot reach the end stop with an error in the log and for the
// caller, and leave the base as it was.
TEST(Migration, StopsInsteadOfLooping)
{
    struct Case {
        const char* what;
        const char* stored;
        // May be empty; it is tested before the call, since calling an empty std::function throws.
        std::function<void(const QString& file)> prepare;
        const char* inMessage;
    };
    // Two cases have no step that applies: 12.15 is past 12.1009, the threshold of 12.2, yet below
    // 12.2, and 43.85 is past 43.8009 in the same way. In the other two the step exists, but its
    // result cannot be stored.
    const Case cases[] = {
        {"version between a group's last step and its end", "12.15", {}, "12.15"},
        {"version between the last step and the end", "43.85", {}, "43.85"},
        {"version that cannot be written", "30",
         [](const QString& file) {
             // The trigger aborts each UPDATE of the code table, so the version can never move on
             // from 30. Without a stop, the step to 43.9 would be chosen again and again.
             SqliteDatabase db(file, SqliteDatabase::Mode::ReadWrite);
             db.execute(
                 QStringLiteral("CREATE TRIGGER NOWRITE BEFORE UPDATE ON CODIGOSINTERNOS "
                                "BEGIN SELECT RAISE(ABORT, 'versão não gravável'); END"));
         },
         "30"},
        {"read-only file", "30", [](const QString& file) { ::chmod(QFile::encodeName(file).constData(), 0444); },
         "não permite gravação"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        const QString file = dir.path(QStringLiteral("b.MD_"));
        makeBase(file, QString::fromLatin1(c.stored));
        if (c.prepare)
            c.prepare(file);
        // Taken after prepare, so the trigger belongs to the state that must be kept.
        const QByteArray before = fileBytes(file);
        Record rec;
        FileTarget conec(file);
        SchemaMigration m = migration(spine(rec), rec);
        try {
            m.verVersao(conec);
            ADD_FAILURE() << "no error";
        } catch (const SchemaError& e) {
            // The expected text holds accented letters, so it is read as UTF-8 here, unlike the
            // plain ASCII versions above.
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.inMessage))) << e.what();
            ASSERT_FALSE(rec.log.isEmpty());
            EXPECT_TRUE(rec.log.last().endsWith(e.message())) << rec.log.last().toStdString();
        }
        EXPECT_TRUE(fileBytes(file) == before);
        EXPECT_FALSE(QFile::exists(file + QStringLiteral(".upgrading")));
    }
}

struct Interrupted {}; // not a std::exception: nothing in the run catches it

TEST(Migration, AnInterruptedRunLeavesTheOriginalUntouched)
{
    ScratchDir dir;
    const QString file = dir.path(QStringLiteral("b.MD_"));
    makeBase(file, QStringLiteral("30"));
    const QByteArray before = fileBytes(file);
    Record rec;
    StepTable t = spine(rec);
    // Does visible damage first, creating a table and deleting the version rows, so that any work
    // on the original instead of the copy would show in the byte comparison.
    addStep(t, QStringLiteral("24.1-43.9"), 30.3009, 30.4, rec, [](UpgradeContext& ctx) {
        ctx.execute(QStringLiteral("CREATE TABLE HALF (A); DELETE FROM CODIGOSINTERNOS"));
    });
    // Runs after 30.4 has finished, so the break comes in the middle of the chain with changes
    // already made to the copy.
    addStep(t, QStringLiteral("24.1-43.9"), 30.80009, 30.9, rec, [](UpgradeContext&) { throw Interrupted(); });
    FileTarget conec(file);
    SchemaMigration m = migration(std::move(t), rec);
    EXPECT_THROW(m.verVersao(conec), Interrupted);
    EXPECT_TRUE(fileBytes(file) == before);
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".upgrading")));
    // Even when an exception passes through the run, the caller's connection must be usable again.
    EXPECT_TRUE(conec.isOpen());
}

TEST(Migration, RefusesAccessFilesAndBadVersions)
{
    ScratchDir dir;
    for (const char* signature : {"Standard Jet DB", "Standard ACE DB"}) {
        const QString file = dir.path(QStringLiteral("old.mdb"));
        // The length is given because the bytes contain NUL; without it the array would end at the
        // first one and be empty.
        QByteArray bytes("\x00\x01\x00\x00", 4);
        bytes += signature;
        bytes += QByteArray(2048, '\0');
        corvane::schema::test::writeBytes(file, bytes);
        // FileTarget would open the file with SQLite in its constructor, which makes no sense for
        // a file that is not an SQLite database. This target only supplies the name.
        struct NoOpen : MigrationTarget {
            QString f;
            QString databaseFile() const override { return f; }
            void close() override {}
            void open() override {}
        } conec;
        conec.f = file;
        Record rec;
        SchemaMigration m = migration(spine(rec), rec);
        try {
            m.verVersao(conec);
            ADD_FAILURE() << "accepted";
        } catch (const SchemaError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("Microsoft Access"))) << e.what();
        }
        // A refused file must not be changed in any way, since it may be the user's only copy.
        EXPECT_TRUE(fileBytes(file) == bytes);
    }

    const QString file = dir.path(QStringLiteral("b.MD_"));
    // The stored version is text that is no number. The run must fail on it rather than take it
    // for version 0 or 1 and convert the base from there.
    makeBase(file, QStringLiteral("vinte"));
    const QByteArray before = fileBytes(file);
    Record rec;
    FileTarget conec(file);
    SchemaMigration m = migration(spine(rec), rec);
    EXPECT_THROW(m.verVersao(conec), SchemaError);
    EXPECT_TRUE(fileBytes(file) == before);
}

TEST(Migration, KeysAreCheckedAfterTheRun)
{
    ScratchDir dir;
    const QString file = dir.path(QStringLiteral("b.MD_"));
    makeBase(file, QStringLiteral("30"));
    Record rec;
    StepTable t = spine(rec);
    // With keys off during the run, a step can leave a row without its parent.
    addStep(t, QStringLiteral("24.1-43.9"), 30.3009, 30.4, rec, [](UpgradeContext& ctx) {
        ctx.execute(
            QStringLiteral("CREATE TABLE PAI (ID INTEGER PRIMARY KEY);"
                           "CREATE TABLE FILHO (ID INTEGER, PAIID INTEGER REFERENCES PAI (ID));"
                           "INSERT INTO FILHO VALUES (1, 7)"));
    });
    FileTarget conec(file);
    SchemaMigration m = migration(std::move(t), rec);
    // A broken key is reported but does not undo the conversion, so the result is still true.
    EXPECT_TRUE(m.verVersao(conec));
    ASSERT_EQ(m.keyViolations().size(), 1);
    EXPECT_TRUE(m.keyViolations()[0].contains(QStringLiteral("FILHO")));
    ASSERT_EQ(rec.log.size(), 1);
    // Logged under 43.9, the version reached, and not under 30.4, the step that caused it: the
    // check looks at the finished base and cannot tell which step left the row.
    EXPECT_TRUE(rec.log[0].startsWith(QStringLiteral("43.9 - ")));
}

// Rows still in the write-ahead log of the caller's open connection come along.
TEST(Migration, WalBaseKeepsItsPendingRowsAndMode)
{
    ScratchDir dir;
    const QString file = dir.path(QStringLiteral("b.MD_"));
    makeBase(file, QStringLiteral("30"));
    FileTarget conec(file);
    // With automatic checkpoints off, the new table and its row stay in the "-wal" file. A copy of
    // the main file alone would lose them. The connection stays open because closing the last one
    // would normally move them into the main file.
    conec.db().execute(
        QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                       "CREATE TABLE DADOS (A); INSERT INTO DADOS VALUES (42)"));
    // Guards the premise: without a log file the rest of the test would pass while proving
    // nothing.
    ASSERT_TRUE(QFile::exists(file + QStringLiteral("-wal")));
    Record rec;
    SchemaMigration m = migration(spine(rec), rec);
    EXPECT_TRUE(m.verVersao(conec));
    EXPECT_EQ(conec.db().value(QStringLiteral("SELECT A FROM DADOS"))->toInt(), 42);
    // WAL mode is a property of the database file, so the file that replaces the base has to carry
    // it.
    EXPECT_EQ(conec.db().value(QStringLiteral("PRAGMA journal_mode"))->toString(), QStringLiteral("wal"));
    EXPECT_EQ(conec.db()
                  .value(QStringLiteral("SELECT CIDESCRICAO FROM CODIGOSINTERNOS WHERE CITIPO='VERSAO BASE'"))
                  ->toString(),
              QStringLiteral("43.9"));
}

// A fake connection for the foreign-key routine.
class ScriptedConnection : public MigrationConnection {
public:
    QStringList ran;
    // The number of execute() calls that still fail. With the default of 1, the first statement
    // throws and the later ones succeed.
    int failuresLeft = 1;
    QString failure;
    void execute(const QString& sql) override
    {
        // Recorded before the failure is thrown, so refused statements are part of the list as
        // well.
        ran << sql;
        if (failuresLeft-- > 0)
            throw SchemaError(failure);
    }
    // The values are dropped, since the tests compare statement texts only.
    void execute(const QString& sql, const QVariantList&) override { execute(sql); }
    std::optional<QVariant> value(const QString&) override { return std::nullopt; }
    void forEachRow(const QString&, const std::function<void(const QVariantList&)>&) override {}
    bool compact() override { return true; }
};

TEST(Migration, ForeignKeyRoutineReplacesAConflictingKey)
{
    const DeclaredSchema empty = DeclaredSchema::fromSources({});
    double version = 25.5;
    const QString add =
        QStringLiteral("ALTER TABLE MALHA ADD CONSTRAINT FK_X FOREIGN KEY (ESTID) REFERENCES ESTUDO (ESTID)");
    {
        ScriptedConnection c;
        // The message tells the routine which key stands in the way, so the key's name has to be
        // taken out of this text.
        c.failure =
            QStringLiteral("The cascading options for the new reference conflict with existing reference 'OLDKEY'.");
        UpgradeContext ctx(c, empty, version, {});
        ctx.AdicionaChaveEstrangeira(QStringLiteral("MALHA"), add);
        // The key is tried first, the conflicting one is dropped after the failure, and the same
        // statement is then repeated. It succeeds because the single scripted failure has been
        // used up.
        EXPECT_EQ(c.ran, (QStringList{add, QStringLiteral("ALTER TABLE MALHA DROP CONSTRAINT [OLDKEY']"), add}));
    }
    {
        ScriptedConnection c;
        c.failure = QStringLiteral("no such table: MALHA");
        UpgradeContext ctx(c, empty, version, {});
        EXPECT_NO_THROW(ctx.AdicionaChaveEstrangeira(QStringLiteral("MALHA"), add)); // other failures swallowed
        // With no conflict in the message there is nothing to drop, so one attempt is made and no
        // more.
        EXPECT_EQ(c.ran, QStringList{add});
    }
}

} // namespace
