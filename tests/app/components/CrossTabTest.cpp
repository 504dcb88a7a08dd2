/*
 * Checks the translation of cross-tab pseudo-SQL into plain SQL at two levels. The CrossTabText
 * tests call the parsing and building functions directly on strings, with no database behind them.
 * The CrossTabQuery tests give such pseudo-SQL to a TADOQueryZv over a small table, then check the
 * columns, labels and totals that Open yields and the text the query holds after a Close or a
 * failed Open.
 */
#include "DataTestSupport.h"
#include "QtPrinters.h"

#include "CrossTab.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "TADOQueryZv.h"

namespace {

// Goes through the real parser, so the builder is tested on what parseCrossAgregations hands out
// and not on an array filled in by hand.
TCrossAgregationArray sumOf(const char* v)
{
    return parseCrossAgregations(QString("SUM(%1)").arg(v));
}

} // namespace

// The field, aggregate, pivot and pivot values are the same in every case, so a difference in the
// expected text comes only from the criteria object and the options.
TEST(CrossTabText, DialectsAndOptions)
{
    TMSAccessCrossTabCriteria access;
    TMSSQL7CrossTabCriteria mssql;
    TSQLiteCrossTabCriteria sqlite;
    TSQLiteCrossTabCriteria sqliteQuoted;
    // Turns MES=1 into MES='1'. Without it the pivot values go into the condition as they are,
    // which suits numbers only.
    sqliteQuoted.QuotedColumnName = true;
    struct Case {
        const TCrossTabCriteria* c;
        // coTotalColumn adds a bare SUM(V) after the pivot columns. coTotalRow adds a UNION half
        // without the GROUP BY and with NULL in place of EST; the leading constant, then named
        // XLSYKZ, is 0 for groups and 1 for the total, so the ORDER BY puts the total last.
        TCrossOptions options;
        const char* expected;
    } cases[] = {
        {&access, 0, "SELECT 0, EST, SUM(IIF(MES=1, V, NULL)), SUM(IIF(MES=2, V, NULL))\nFROM T GROUP BY EST\n\n"},
        {&sqlite, 0,
         "SELECT 0, EST, SUM(CASE WHEN MES=1 THEN V ELSE NULL END), SUM(CASE WHEN MES=2 THEN V ELSE NULL END)\n"
         "FROM T GROUP BY EST\n\n"},
        {&sqlite, coTotalColumn,
         "SELECT 0, EST, SUM(CASE WHEN MES=1 THEN V ELSE NULL END), SUM(CASE WHEN MES=2 THEN V ELSE NULL END), "
         "SUM(V)\nFROM T GROUP BY EST\n\n"},
        {&sqliteQuoted, 0,
         "SELECT 0, EST, SUM(CASE WHEN MES='1' THEN V ELSE NULL END), SUM(CASE WHEN MES='2' THEN V ELSE NULL END)\n"
         "FROM T GROUP BY EST\n\n"},
        {&mssql, coTotalRow,
         "SELECT 0 AS XLSYKZ, EST, SUM(CASE WHEN MES=1 THEN V ELSE NULL END), SUM(CASE WHEN MES=2 THEN V ELSE NULL "
         "END)\nFROM T GROUP BY EST\n UNION SELECT 1 AS XLSYKZ, NULL, SUM(CASE WHEN MES=1 THEN V ELSE NULL END), "
         "SUM(CASE WHEN MES=2 THEN V ELSE NULL END)\nFROM T \nORDER BY XLSYKZ\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            buildCrossTabStatement(*c.c, c.options, {"EST"}, sumOf("V"), "MES", {"1", "2"}, "FROM T GROUP BY EST"),
            QString(c.expected));
}

TEST(CrossTabText, PiecesOfThePseudoSql)
{
    // FunctionName keeps the text up to the innermost opening bracket and Parenthesis counts the
    // brackets to close, so a new expression can be set in: "ABS(SUM(" + "E" + "))". The word
    // after COUNT(X) neither adds an entry nor gets into the variable name.
    const auto a = parseCrossAgregations("ABS(SUM(V)) , COUNT(X) junk, MAX(Y)");
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].FunctionName, "ABS(SUM(");
    EXPECT_EQ(a[0].VariableName, "V");
    EXPECT_EQ(a[0].Parenthesis, 2);
    EXPECT_EQ(TCrossTabCriteria::FormatFunctionName(a[0], "E"), "ABS(SUM(E))");
    EXPECT_EQ(a[1].VariableName, "X");
    EXPECT_EQ(a[2].FunctionName, "MAX(");
    // A closing bracket with no opening one gives an empty result, not an error.
    EXPECT_TRUE(parseCrossAgregations("V)").empty());

    // An empty item between commas is kept, but a trailing comma adds none: three entries here,
    // not four.
    EXPECT_EQ(parseCrossFields("A, ,B,"), QStringList({"A", "", "B"}));
    const QString text = "crosstab totalrow\nPIVOT MES;\nCOLUMNS SELECT 1;\nFIELDS EST ;QUERY FROM T";
    // A section is found in either case and runs to the next ";", with the blanks around it cut.
    EXPECT_EQ(crossTabSection(text, "pivot"), "MES");
    EXPECT_EQ(crossTabSection(text, "FIELDS"), "EST");
    EXPECT_EQ(crossTabSection(text, "QUERY"), ""); // no ";" after it
    // The word counts anywhere in the first line, but not on a later one.
    EXPECT_TRUE(IsCrossTab({"x CrossTab"}));
    EXPECT_FALSE(IsCrossTab({"SELECT 1", "CROSSTAB"}));
    EXPECT_EQ(CrossTabOptions({"CROSSTAB TOTALROW TOTALCOLUMN"}), coTotalRow | coTotalColumn);

    // Embedded quotes are doubled, so a stored value cannot end the literal.
    EXPECT_EQ(TCrossTabCriteria::QuoteStr("O'Brien"), "'O''Brien'");
    // An unknown provider is refused and gets no default dialect. ACE, the provider named in
    // DatabaseTest's connection string, selects the SQLite dialect, while Jet selects the Access
    // one.
    EXPECT_THROW(crossTabCriteriaFor("Firebird"), corvane::ComponentError);
    EXPECT_NE(dynamic_cast<TMSAccessCrossTabCriteria*>(crossTabCriteriaFor("Microsoft.Jet.OLEDB.4.0").get()), nullptr);
    EXPECT_NE(dynamic_cast<TSQLiteCrossTabCriteria*>(crossTabCriteriaFor("Microsoft.ACE.OLEDB.12.0").get()), nullptr);
}

class CrossTabQuery : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE T (EST TEXT, MES TEXT, V REAL)");
        // e1 has two B rows, so one cell must add 2 and 3; e2 has none, so another has nothing to
        // add. The quote in O'B has to survive both as a literal and as a label.
        exec(
            "INSERT INTO T VALUES ('e1', 'A', 1), ('e1', 'B', 2), ('e1', 'B', 3), ('e2', 'A', 10), "
            "('e2', 'O''B', 100)");
    }
};

TEST_F(CrossTabQuery, OpensOnSqliteWithLabelsAndTotals)
{
    TADOQueryZv q(conn.get());
    const QStringList pseudo = {"CROSSTAB TOTALROW TOTALCOLUMN",
                                "PIVOT MES;",
                                "COLUMNS SELECT DISTINCT MES FROM T WHERE V < :LIM ORDER BY MES;",
                                "VARIABLES SUM(V);",
                                "FIELDS EST;",
                                "QUERY FROM T GROUP BY EST;"};
    q.setSQL(pseudo);
    q.SetParam("LIM", 1000);
    q.Open();
    EXPECT_TRUE(q.Crosstab());
    EXPECT_EQ(q.CrossColumns(), QStringList({"A", "B", "O'B"}));
    // The hidden row marker, EST, three pivot columns and the total column.
    ASSERT_EQ(q.FieldCount(), 6);
    EXPECT_FALSE(q.Fields(0).Visible());
    EXPECT_EQ(q.Fields(1).DisplayLabel(), "EST");
    EXPECT_EQ(q.Fields(2).DisplayLabel(), "A");
    EXPECT_EQ(q.Fields(4).DisplayLabel(), "O'B");
    EXPECT_EQ(q.Fields(5).DisplayLabel(), "SUM(V)");
    ASSERT_EQ(q.RecordCount(), 3);
    // For e1 the cells are 1 and 2 + 3 = 5, total 6; the last row adds up the columns, 1 + 10 =
    // 11, 5 and 100, total 116. A sum over no matching row is NULL and reads as 0, and the NULL in
    // EST reads as "".
    struct Row {
        int marker;
        const char* est;
        double a, b, ob, total;
    } rows[] = {{0, "e1", 1, 5, 0, 6}, {0, "e2", 10, 0, 100, 110}, {1, "", 11, 5, 100, 116}};
    q.First();
    for (const Row& r : rows) {
        EXPECT_EQ(q.Fields(0).AsInteger(), r.marker);
        EXPECT_EQ(q.Fields(1).AsString(), r.est);
        EXPECT_DOUBLE_EQ(q.Fields(2).AsFloat(), r.a);
        EXPECT_DOUBLE_EQ(q.Fields(3).AsFloat(), r.b);
        EXPECT_DOUBLE_EQ(q.Fields(4).AsFloat(), r.ob);
        EXPECT_DOUBLE_EQ(q.Fields(5).AsFloat(), r.total);
        q.Next();
    }
    q.Close();
    EXPECT_EQ(q.SQL(), pseudo); // the pseudo-SQL comes back
    EXPECT_EQ(q.Parameters().FindParam("LIM")->Value.toInt(), 1000);
}

TEST_F(CrossTabQuery, TwoAggregatesAndErrors)
{
    TADOQueryZv q(conn.get(),
                  "CROSSTAB\nPIVOT MES;\nCOLUMNS SELECT 'A' UNION SELECT 'B';\n"
                  "VARIABLES SUM(V), MAX(V);\nFIELDS EST;\nQUERY FROM T GROUP BY EST ORDER BY EST;");
    q.Open();
    QStringList labels;
    // Fields 0 and 1 are the marker and EST.
    for (int i = 2; i < q.FieldCount(); ++i)
        labels.append(q.Fields(i).DisplayLabel());
    // With two aggregates the label joins the pivot value and the variable, not the function, so
    // SUM(V) and MAX(V) give the same pair. The columns run through all pivot values of one
    // aggregate before the next.
    EXPECT_EQ(labels, QStringList({"A_V", "B_V", "A_V", "B_V"}));
    q.Close();

    // Has no COLUMNS section, so there is nothing to pivot on.
    TADOQueryZv e(conn.get(), "CROSSTAB\nPIVOT MES;\nVARIABLES SUM(V);\nFIELDS EST;\nQUERY FROM T GROUP BY EST;");
    try {
        e.Open();
        FAIL();
    } catch (const corvane::ComponentError& err) {
        EXPECT_EQ(err.message(), QString::fromUtf8("Coluna(s) não especificada(s)"));
    }
    EXPECT_TRUE(e.SQLText().startsWith("CROSSTAB"));

    // The dialect is chosen by the provider name when the query opens, so changing the string is
    // enough to make Open fail.
    conn->setConnectionString("Provider=Firebird;Data Source=" + path);
    TADOQueryZv f(conn.get(),
                  "CROSSTAB\nPIVOT MES;\nCOLUMNS SELECT 'A';\nVARIABLES SUM(V);\nFIELDS EST;\n"
                  "QUERY FROM T GROUP BY EST;");
    try {
        f.Open();
        FAIL();
    } catch (const corvane::ComponentError& err) {
        EXPECT_EQ(err.message(), QString::fromUtf8("Database Firebird não definido para crosstab"));
    }
    EXPECT_TRUE(f.SQLText().startsWith("CROSSTAB"));
}

// Numeric pivot values become SQL literals with a point, whatever the user's
// decimal separator; the column labels show the same text.
TEST_F(CrossTabQuery, NumericPivotUnderADecimalComma)
{
    // FormatSettings() hands out a shared object, hence the copy that the last line writes back.
    const TFormatSettings saved = FormatSettings();
    FormatSettings().DecimalSeparator = ',';
    FormatSettings().ThousandSeparator = '.';
    exec("CREATE TABLE P (EST TEXT, PROF REAL, V REAL)");
    exec("INSERT INTO P VALUES ('e1', 0.5, 1), ('e1', 1.25, 2), ('e1', 1.25, 4), ('e2', 0.5, 8), ('e2', 1000.5, 16)");
    TADOQueryZv q(conn.get(),
                  "CROSSTAB TOTALCOLUMN\nPIVOT PROF;\nCOLUMNS SELECT DISTINCT PROF FROM P ORDER BY PROF;\n"
                  "VARIABLES SUM(V);\nFIELDS EST;\nQUERY FROM P GROUP BY EST ORDER BY EST;");
    q.Open();
    EXPECT_EQ(q.CrossColumns(), QStringList({"0.5", "1.25", "1000.5"}));
    ASSERT_EQ(q.FieldCount(), 6);
    EXPECT_EQ(q.Fields(2).DisplayLabel(), "0.5");
    EXPECT_EQ(q.Fields(4).DisplayLabel(), "1000.5");
    ASSERT_EQ(q.RecordCount(), 2);
    // The columns are 0.5, 1.25, 1000.5 and the total; e1 has 2 + 4 = 6 under 1.25. A literal that
    // missed its stored value would show as 0 in its cell while the total, which has no pivot
    // condition, stayed right.
    const double expected[2][4] = {{1, 6, 0, 7}, {8, 0, 16, 24}};
    q.First();
    for (const auto& row : expected) {
        for (int k = 0; k < 4; ++k)
            EXPECT_DOUBLE_EQ(q.Fields(2 + k).AsFloat(), row[k]) << q.Fields(1).AsString().toStdString() << " " << k;
        q.Next();
    }
    FormatSettings() = saved;
}
