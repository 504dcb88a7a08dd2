/*
 * Checks how Jet-dialect SQL is turned into text that SQLite accepts, and how the results behave
 * once SQLite runs them. The plain tests compare strings and dates and need no database. The
 * fixture tests send expressions through value() on an open connection, so they cover the
 * functions and operators as the engine evaluates them. Dates are the common thread: literals, day
 * counts and stored text must agree on the same wall-clock value.
 */
#include "DataTestSupport.h"
#include "LocalZone.h"
#include "QtPrinters.h"

#include "JetSql.h"
#include "SqliteStatement.h"
#include "TParameters.h"

#include <ctime>

using corvane::translateJetSql;

TEST(JetSql, Rewrites)
{
    // The comparison is on the exact text, so spacing and case count too. In an UPDATE over a
    // subselect, the first table becomes the target, the other moves to FROM, and an alias is
    // replaced by its expression: MALIDMH becomes MH.MALID.
    struct Case {
        const char* jet;
        const char* sqlite;
    } cases[] = {
        {"SELECT * FROM T WHERE D = #12/31/2003#", "SELECT * FROM T WHERE D = '2003-12-31 00:00:00'"},
        {"SELECT * FROM T WHERE D > #2003-01-02 10:30:00#", "SELECT * FROM T WHERE D > '2003-01-02 10:30:00'"},
        {"UPDATE T SET F = TRUE WHERE G = false", "UPDATE T SET F = -1 WHERE G = 0"},
        {"SELECT A & 'x' & B FROM T", "SELECT A || 'x' || B FROM T"},
        {"SELECT leslimite mod 10 AS aux FROM L", "SELECT MOD(leslimite, 10) AS aux FROM L"},
        {"SELECT (LESLIMITE mod 10)=2 FROM L", "SELECT (MOD(LESLIMITE, 10))=2 FROM L"},
        {"SELECT L.A MOD (B+1), ROUND(X) mod -3 FROM L", "SELECT MOD(L.A, (B+1)), MOD(ROUND(X), -3) FROM L"},
        {"UPDATE (SELECT E.*,MH.MALID AS MALIDMH FROM ESTACAO E,MODELOHIDRODINAMICO MH WHERE E.MDHID=MH.MDHID "
         "AND ESTELEMENTO IS NOT NULL) SET MALID_ELEMENTO=MALIDMH",
         "UPDATE ESTACAO AS E SET MALID_ELEMENTO=MH.MALID FROM MODELOHIDRODINAMICO MH WHERE E.MDHID=MH.MDHID "
         "AND ESTELEMENTO IS NOT NULL"},
        {"UPDATE (SELECT A.X AS AX FROM T A) SET Y=AX WHERE Z=1", "UPDATE T AS A SET Y=A.X WHERE (Z=1)"},
        {"DELETE * FROM CONSTITUINTES_AGUAS_RASAS", "DELETE FROM CONSTITUINTES_AGUAS_RASAS"},
        {"UPDATE REGIAOLEITOBRISOL R SET X = 1", "UPDATE REGIAOLEITOBRISOL AS R SET X = 1"},
        {"UPDATE [VALORCONCFONTE] V SET X = 1", "UPDATE [VALORCONCFONTE] AS V SET X = 1"},
        {"UPDATE T SET X = 1", "UPDATE T SET X = 1"},
        // Literals, names and parameters are left alone.
        {"SELECT 'OD&DBO', 'TRUE mod #1/1/2000#' FROM [a&b] WHERE [TRUE] = :FALSE",
         "SELECT 'OD&DBO', 'TRUE mod #1/1/2000#' FROM [a&b] WHERE [TRUE] = :FALSE"},
        {"SELECT T.TRUE FROM T", "SELECT T.TRUE FROM T"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(translateJetSql(c.jet), QString(c.sqlite)) << c.jet;
}

TEST(JetSql, ParameterMarkers)
{
    // The colons in the string, the quoted name, the brackets, the date literal and the trailing
    // comment are not parameters, so three markers remain. Names that differ only in case keep
    // separate numbers: MALID is ?1 and malid is ?2.
    const auto m = corvane::parseParameterMarkers(
        "SELECT ':X', \"a:b\", [c:d] FROM T WHERE A=:MALID AND B=:malid AND C>#1/2/2000 10:30:00# AND D=:POS -- :Z");
    ASSERT_EQ(m.names.size(), 3u);
    EXPECT_EQ(m.names[0], "MALID");
    EXPECT_EQ(m.names[1], "malid");
    EXPECT_EQ(m.names[2], "POS");
    EXPECT_TRUE(m.positional.contains("A=?1 AND B=?2")) << m.positional.toStdString();
    EXPECT_TRUE(m.positional.contains("D=?3")) << m.positional.toStdString();
}

TEST(JetSql, DateTexts)
{
    EXPECT_EQ(corvane::parseSqlDateTime("2024-02-29 13:05:09"), QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9)));
    EXPECT_EQ(corvane::parseSqlDateTime("2024-02-29"), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    // Day-first text is reported through an invalid date, not an exception.
    EXPECT_FALSE(corvane::parseSqlDateTime("29/02/2024").isValid());
    // Day zero is 1899-12-30: two whole days give 1900-01-01 and the half day gives noon.
    EXPECT_EQ(corvane::dateTimeFromDays(2.5), QDateTime(QDate(1900, 1, 1), QTime(12, 0)));
    // Before the origin the whole part counts days back and the fraction is still the time of day.
    EXPECT_DOUBLE_EQ(corvane::daysFromDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
}

// Adds nothing to DatabaseTest; it only groups the tests that need its connection.
class JetFunctions : public DatabaseTest {};

// In Brazil the clocks went forward at midnight: 2018-11-04 00:00 never happened
// there. Dates of that day keep their wall-clock value through every path.
TEST_F(JetFunctions, DatesOnADayWithoutLocalMidnight)
{
    // The missing midnight exists only in some zones, so the zone is fixed here before any date is
    // built.
    const LocalZone zone("America/Sao_Paulo");
    // The count is between calendar dates, which no clock change can shorten; the 0.25 is 06:00.
    const double days = QDate(1899, 12, 30).daysTo(QDate(2018, 11, 4)) + 0.25;
    EXPECT_EQ(corvane::storageValue(days, ftDateTime).toString(), "2018-11-04 06:00:00");
    EXPECT_EQ(corvane::dateTimeFromDays(days).toString("yyyy-MM-dd HH:mm:ss"), "2018-11-04 06:00:00");
    EXPECT_EQ(corvane::storageValue(QDate(2018, 11, 4)).toString(), "2018-11-04 00:00:00");
    EXPECT_EQ(corvane::parseSqlDateTime("2018-11-04").toString("yyyy-MM-dd HH:mm:ss"), "2018-11-04 00:00:00");
    EXPECT_EQ(corvane::parseSqlDateTime("2018-11-04 00:30").toString("yyyy-MM-dd HH:mm:ss"), "2018-11-04 00:30:00");
    // Jet date literals put the month first, so 11/4 is the fourth of November.
    EXPECT_EQ(translateJetSql("SELECT #11/4/2018#, #11/4/2018 00:30:00#"),
              "SELECT '2018-11-04 00:00:00', '2018-11-04 00:30:00'");
    // INT of a date text drops the time of day and gives back a date text, not a number.
    EXPECT_EQ(value("SELECT INT('2018-11-04 06:00:00')"), "2018-11-04 00:00:00");
}

TEST_F(JetFunctions, WhatSqliteLacks)
{
    // Each expr is run as the only column of a SELECT; a NULL result reads as empty text, as in
    // the one-armed IIF whose condition is false. INT rounds down while FIX cuts toward zero, so
    // -2.5 gives -3 and -2. STR keeps a leading blank where a minus sign would stand.
    struct Case {
        const char* expr;
        const char* text;
    } cases[] = {
        {"IIF(1=1, 'a')", "a"},
        {"IIF(1=2, 'a')", ""},
        {"IIF(2=2, 'x', 'y')", "x"},
        {"INT(2.7)", "2"},
        {"INT(-2.5)", "-3"},
        {"FIX(-2.5)", "-2"},
        {"INT('2020-05-06 17:30:00')", "2020-05-06 00:00:00"},
        {"UCASE('ação')", "AÇÃO"},
        {"LCASE('AÇÃO')", "ação"},
        {"STR(12)", " 12"},
        {"STR(-1.5)", "-1.5"},
        {"TRUE", "-1"},
        {"'a' & 'b'", "ab"},
        {"7 mod 3", "1"},
        {"5.7 mod 3", "0"}, // operands rounded first: 6 mod 3
        {"7 mod 2.5", "1"}, // half to even: 7 mod 2
        {"-7 mod 3", "-1"}, // the dividend's sign
        {"NULL mod 3", ""},
        {"ROUND(2.5)", "2"},
        {"ROUND(3.5)", "4"},
        {"ROUND(0.125, 2)", "0.12"},
        {"ROUND(1.23456, 3)", "1.235"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(value(QString("SELECT ") + c.expr), QString::fromUtf8(c.text)) << c.expr;
    // The time itself changes from run to run, so only the length of yyyy-MM-dd HH:mm:ss is
    // compared.
    EXPECT_EQ(value("SELECT length(NOW())"), "19");
}
