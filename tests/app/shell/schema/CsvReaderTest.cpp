// The reference-row reader: quoting, empty versus NULL, line ends, malformed input.
#include "CsvReader.h"
#include "SchemaError.h"

#include <gtest/gtest.h>

using namespace corvane::schema;

namespace {

TEST(CsvReader, ReadsQuotedFieldsAndTellsEmptyFromNull)
{
    const CsvTable t = readCsv(QByteArray("\xEF\xBB\xBF"
                                          "A,B,C\r\n"
                                          "1,,\"\"\r\n"
                                          "\"x, y\",\"say \"\"hi\"\"\",\"two\nlines\"\n"
                                          "\n"
                                          "ç,é,ã"),
                               QStringLiteral("t.csv"));
    ASSERT_EQ(t.header, (QStringList{"A", "B", "C"}));
    ASSERT_EQ(t.records.size(), 3u);
    EXPECT_EQ(t.records[0][0], QStringLiteral("1"));
    EXPECT_FALSE(t.records[0][1].has_value()); // unquoted empty: NULL
    EXPECT_EQ(t.records[0][2], QString());     // quoted empty: empty text
    EXPECT_TRUE(t.records[0][2].has_value());
    EXPECT_EQ(t.records[1][0], QStringLiteral("x, y"));
    EXPECT_EQ(t.records[1][1], QStringLiteral("say \"hi\""));
    EXPECT_EQ(t.records[1][2], QStringLiteral("two\nlines"));
    EXPECT_EQ(t.records[2][0], QString::fromUtf8("ç"));
}

TEST(CsvReader, RefusesMalformedInput)
{
    struct Case {
        const char* what;
        QByteArray text;
        const char* expected;
    };
    const Case cases[] = {
        {"quote inside unquoted field", "A,B\n1,x\"y\n", "linha 2"},
        {"text after closing quote", "A,B\n1,\"x\"y\n", "linha 2"},
        {"unterminated quote", "A,B\n1,\"x\n2,3\n", "linha 2"},
        {"too few fields", "A,B\n1,2\n3\n", "linha 3"},
        {"too many fields", "A,B\n1,2,3\n", "linha 2"},
        {"empty column name", "A,,C\n1,2,3\n", "linha 1"},
        {"repeated column", "A,a\n1,2\n", "linha 1"},
        {"no header", "", "nomes das colunas"},
        {"invalid UTF-8", "A\n\xff\xfe\n", "UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            readCsv(c.text, QStringLiteral("t.csv"));
            ADD_FAILURE() << "accepted";
        } catch (const SchemaError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.expected))) << e.what();
        }
    }
}

} // namespace
