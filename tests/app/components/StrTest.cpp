/*
 * Checks the text routines, mostly as pairs of input and expected result, without a database. The
 * field splitter is covered twice: by fixed lines with known fields, and by generated lines on
 * which the one-pass GetFields must agree with GetField called for each index. The numeric forms
 * read a shared decimal separator, which their test sets and later puts back.
 */
#include "u_str.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"

#include <gtest/gtest.h>
#include "QtPrinters.h"

TEST(GetField, SplitsAsTheImportersNeed)
{
    // Fields count from 1. A sep of 0 selects the default set of blanks, TABs and commas; with a
    // separator of its own, blanks belong to the field, so "x; y ;z" gives " y ". A field that
    // does not exist reads as empty, just like one that is empty.
    struct Case {
        const char* line;
        int index;
        char sep;
        const char* field;
    } cases[] = {
        {"  10  20", 1, 0, "10"}, {"  10  20", 2, 0, "20"},   {"a, b", 2, 0, "b"},    {"a b", 2, 0, "b"},
        {"a\tb", 1, 0, "a"},      {"a\tb", 2, 0, "b"},        {"a,,b", 2, 0, ""},     {"a,,b", 3, 0, "b"},
        {"a ,b", 2, 0, ""}, // the blank ends the field, the comma opens an empty one
        {"a ,b", 3, 0, "b"},      {"'a b',c", 1, 0, "a b"},   {"'a b',c", 2, 0, "c"}, {"x, 'y,z' w", 2, 0, "y,z"},
        {"ab'c d", 1, 0, "abc"}, // an apostrophe inside a field is dropped
        {"x;y;z", 2, ';', "y"},   {"x; y ;z", 2, ';', " y "}, {"1 2", 3, 0, ""},      {"", 1, 0, ""},
        {"'", 1, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetField(c.line, c.index, QChar(c.sep)), QString(c.field)) << c.line << " #" << c.index;
}

// One walk gives every field as GetField gives it, over lines of the
// characters that steer the splitter (blanks, TABs, commas, apostrophes,
// another separator) under the default set and a separator of its own.
TEST(GetField, EveryFieldInOneWalkIsEachFieldAlone)
{
    const QString alfabeto = QStringLiteral(" \t,';a1.");
    // The fixed seed gives the same lines in each run, so a failure can be repeated.
    unsigned estado = 12345;
    const auto proximo = [&estado] {
        // Unsigned arithmetic wraps without error. The upper bits are returned because the low
        // bits of such a generator repeat quickly.
        estado = estado * 1103515245u + 12345u;
        return (estado >> 16) & 0x7fff;
    };
    for (int k = 0; k < 4000; ++k) {
        QString linha;
        // Lengths run from 0 to 13, so empty lines are included.
        const int n = static_cast<int>(proximo() % 14);
        for (int i = 0; i < n; ++i)
            linha += alfabeto[static_cast<qsizetype>(proximo() % alfabeto.size())];
        for (const QChar sep : {QChar(0), QChar(';'), QChar('\t')}) {
            const QStringList campos = GetFields(linha, sep);
            // Goes on past the last field: value() gives an empty string there, and GetField must
            // do the same.
            for (int i = 1; i <= n + 2; ++i)
                ASSERT_EQ(campos.value(i - 1), GetField(linha, i, sep))
                    << "\"" << linha.toStdString() << "\" field " << i << " sep " << int(sep.unicode());
        }
    }
}

TEST(GetField, ConvertingFormsRaiseOneError)
{
    // Fixes the decimal point so that "1.5" parses the same under any system locale.
    FormatSettings().DecimalSeparator = '.';
    EXPECT_EQ(GetIntField("  7 8", 2), 8);
    EXPECT_DOUBLE_EQ(GetFloatField("1.5,2.25", 2), 2.25);
    for (const char* line : {"1 2", "1 x", "1 2.5"}) {
        try {
            // Only "1 2" is asked for field 3, which it lacks. The other two are asked for field
            // 2, which is a letter or a fraction, and all three must raise the same message.
            GetIntField(line, line[2] == '2' && line[3] == 0 ? 3 : 2);
            FAIL() << line;
        } catch (const corvane::ComponentError& e) {
            EXPECT_EQ(e.message(), "Formato de arquivo incorreto");
        }
    }
    EXPECT_THROW(GetFloatField("a", 1), corvane::ComponentError);
    // The settings are shared, so the system's own are put back for the tests that follow.
    FormatSettings() = formatSettingsOf(QLocale::system());
}

TEST(StrUtils, SmallRoutines)
{
    // Exactly one separator ends up at the join, and a trailing backslash counts as one.
    EXPECT_EQ(ConcatPath("/dir/", "x.txt"), "/dir/x.txt");
    EXPECT_EQ(ConcatPath("/dir", "/x.txt"), "/dir/x.txt");
    EXPECT_EQ(ConcatPath("/dir", "x.txt"), "/dir/x.txt");
    EXPECT_EQ(ConcatPath("C:\\dir\\", "x.txt"), "C:\\dir\\x.txt");
    EXPECT_EQ(ConcatPath("", "x.txt"), "/x.txt");

    // "@" takes no visible width: "ab@" counts as two and gets two blanks to fill four. "~" and
    // the null character are also left out of the count below.
    EXPECT_EQ(PadL("ab@", 4), "  ab@");
    EXPECT_EQ(PadL("abcdef", 4), "abcdef");
    // The length is held between 0 and 255.
    EXPECT_EQ(Space(300).size(), 255);
    EXPECT_EQ(Space(-1), "");
    EXPECT_EQ(DisplayLength(QString("a@b~c") + QChar(0)), 3);
    EXPECT_EQ(LeftVisible("@a@b@c", 2), "@a@b");
    EXPECT_EQ(RightVisible("a@b@c@", 2), "b@c@");
    EXPECT_EQ(LeftVisible("ab", 5), "ab");
    EXPECT_EQ(ZeroPad(-5, 3), "0-5");
    EXPECT_EQ(ZeroPad(42, 5), "00042");
    // A number too long for the width keeps its last digits.
    EXPECT_EQ(ZeroPad(12345, 3), "345");
    // Accents are kept, with the letters becoming accented capitals. The capital of ÿ lies outside
    // Latin-1, and that letter stays as it is.
    EXPECT_EQ(UpperNoAccents(QString::fromUtf8("ação à mão, über niño")), QString::fromUtf8("AÇÃO À MÃO, ÜBER NIÑO"));
    EXPECT_EQ(UpperNoAccents(QString::fromUtf8("ÿ1")), QString::fromUtf8("ÿ1"));
    EXPECT_EQ(GetToken("a;b;;c", ";", 2), "b");
    // Two separators in a row enclose an empty token, which still takes a number; that is why "c"
    // is the fourth.
    EXPECT_EQ(GetToken("a;b;;c", ";", 3), "");
    EXPECT_EQ(GetToken("a;b;;c", ";", 4), "c");
    EXPECT_EQ(GetToken("a;b", ";", 5), "");
    EXPECT_EQ(GetToken("a--b", "--", 2), "b");
    // The number is the length of the result, not the count of repeats.
    EXPECT_EQ(Replicate("ab", 5), "ababa");
    EXPECT_EQ(Replicate("", 5), "");
    EXPECT_EQ(AllTrim(" \t x y \r\n"), "x y");
    EXPECT_EQ(LTrim("  x "), "x ");
    // Removes blanks anywhere in the text, but leaves the TAB.
    EXPECT_EQ(RemoveSpaces(" a b\tc "), "ab\tc");
    EXPECT_EQ(MinIntArray({3, -1, 2}), -1);
    EXPECT_EQ(MaxIntArray({3, -1, 2}), 3);
    EXPECT_EQ(IIfVariant(false, 1, "b").toString(), "b");

    const QStringList lines = {"a", "", "b"};
    EXPECT_EQ(StringsText(&lines), "ab");
    EXPECT_EQ(StringsText(nullptr), "");
    EXPECT_EQ(RemoveLineBreaks("a\r\n\r\nb\r"), "ab");
    EXPECT_EQ(RemoveLineBreaks(" x\ny "), "xy");
}
