/*
 * Fixes the exact text of numbers and dates in both directions, mostly with tables of inputs and
 * expected results run in a loop. Most calls are handed their separators through point() or
 * comma(), so the results do not hang on the machine's locale; the last tests instead rebuild the
 * shared program format from a locale. Refusals are checked as closely as results: bad input has
 * to raise or report failure, never give a wrong number.
 */
#include "DataPrograma.h"
#include "DelphiFormat.h"

#include "DatabaseError.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>
#include "QtPrinters.h"

namespace {

// Sets both separators itself, whatever a new TFormatSettings starts with.
TFormatSettings point()
{
    TFormatSettings fs;
    fs.DecimalSeparator = '.';
    fs.ThousandSeparator = ',';
    return fs;
}

// The unusual 'h' and '-' show which pattern characters are replaced: "hh:nn:ss" becomes 13h05h09.
// With ':' and '/' a plain copy of the pattern would pass unseen.
TFormatSettings comma()
{
    TFormatSettings fs;
    fs.DecimalSeparator = ',';
    fs.ThousandSeparator = '.';
    fs.TimeSeparator = 'h';
    fs.DateSeparator = '-';
    return fs;
}

} // namespace

TEST(DelphiFormat, FloatToStr)
{
    // At most fifteen significant digits are kept, so 0.1 + 0.2 gives 0.3 and 2/3 ends in 7. 1e15
    // and 0.00001 take an exponent, without plus sign or padding, while 123456789012345 and 0.0001
    // are written out.
    struct Case {
        double x;
        const char* text;
    } cases[] = {
        {0, "0"},
        {1, "1"},
        {-0.25, "-0.25"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {100, "100"},
        {1234567.891, "1234567.891"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1234567890123456789.0, "1.23456789012346E18"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {-1.5e-7, "-1.5E-7"},
        {1e100, "1E100"},
        {0.1 + 0.2, "0.3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStr(c.x, point()), QString(c.text)) << c.x;
    EXPECT_EQ(FloatToStr(-1.5, comma()), "-1,5");
}

TEST(DelphiFormat, RoundHalfToEven)
{
    // An exact half goes to the even neighbour, so 1.5 and 2.5 both give 2, and -2.5 gives -2.
    // FormatFloat turns 2.5 into 3, so the two cannot stand in for each other.
    struct Case {
        double x;
        qint64 r;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.6, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(Round(c.x), c.r) << c.x;
}

TEST(DelphiFormat, FormatFloatPatterns)
{
    struct Case {
        // A 0 forces a digit and a # shows one only where needed: 0.5 under "#.##" gives ".5", and
        // 0 gives an empty text. The parts between semicolons serve positive, negative and zero
        // values. An empty pattern, or a value as large as 1e20, falls back to the general form.
        const char* pattern;
        // The stored binary value is what gets rounded: 0.125 is held exactly, so it is a true
        // half and goes up to 0.13. The sign is settled after rounding, so -0.01 under "0.0" has
        // no minus.
        double x;
        const char* text;
    } cases[] = {
        {"0", 2.5, "3"}, // patterns round half away from zero
        {"0", -2.5, "-3"},
        {"0.00", 0.125, "0.13"},
        {"0.00", 1.005, "1.00"}, // 1.005 is stored a little below
        {"0.00", -1.5, "-1.50"},
        {"#0.000", 3.14159, "3.142"},
        {"#0.000", 0, "0.000"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0", 999.5, "1,000"},
        {"#.##", 0.5, ".5"},
        {"#.##", 0, ""},
        {"0.0#", 1, "1.0"},
        {"0.0#", 1.567, "1.57"},
        {"00", 5, "05"},
        {"000.0", 12.34, "012.3"},
        {"0.00E+00", 12345, "1.23E+04"},
        {"0.0E-0", 0.00012, "1.2E-4"},
        {"0.0E+000", 0, "0.0E+000"},
        {"0;(0)", -5, "(5)"},
        {"0;(0);'zero'", 0, "zero"},
        {"0.0;-0.0;'nada'", 0.01, "nada"}, // rounds to zero: the zero section
        {"0.0", -0.01, "0.0"},
        {"'R$ '#,##0.00", 1234.5, "R$ 1,234.50"},
        {"0 m", 12, "12 m"},
        {"0.000", 1e20, "1E20"},
        {"", 2.5, "2.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloat(c.pattern, c.x, point()), QString::fromUtf8(c.text)) << c.pattern << " " << c.x;
    // Comma and point have fixed meanings in the pattern; the settings' separators appear only in
    // the result.
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, comma()), "1.234,50");
}

TEST(DelphiFormat, FormatSpecifiers)
{
    struct Case {
        // "%.3d" pads the digits and leaves the sign out of the count: -7 gives -007. "%u" reads
        // -2 as 32 bits, 4294967296 - 2. "%*d" takes its width from the arguments, so 4 and 7 give
        // three blanks and a 7.
        const char* format;
        QVariantList args;
        // The precision counts decimals in %f but significant digits in %g and %e: "%.2g" gives
        // 1.2E2 and "%.3e" gives -1.23E-003. "%.0f" of 0.5 gives 1, where Round gives 0.
        const char* text;
    } cases[] = {
        {"%d", {42}, "42"},
        {"%5d|", {42}, "   42|"},
        {"%-5d|", {42}, "42   |"},
        {"%.3d", {-7}, "-007"},
        {"%u", {-2}, "4294967294"},
        {"%x", {255}, "FF"},
        {"%*d", {4, 7}, "   7"},
        {"%s=%s", {"a", "b"}, "a=b"},
        {"%.2s", {"abc"}, "ab"},
        {"%1:s %0:s", {"a", "b"}, "b a"},
        {"%d %d %d %0:d %3:d", {1, 2, 3, 4}, "1 2 3 1 4"},
        {"%f", {1.005}, "1.00"},
        {"%f", {2}, "2.00"},
        {"%8.2f", {123.456}, "  123.46"},
        {"%.0f", {0.5}, "1"},
        {"%g", {0.1}, "0.1"},
        {"%g", {1e20}, "1E20"},
        {"%g", {0.00002}, "2E-5"},
        {"%g", {0.00025}, "0.00025"},
        {"%.2g", {123.456}, "1.2E2"},
        {"%e", {2.345}, "2.34500000000000E+000"},
        {"%.3e", {-0.0012345}, "-1.23E-003"},
        {"%n", {1234.456}, "1,234.46"},
        {"%12.4f - %s", {3.14159, "x"}, "      3.1416 - x"},
        {"100%%", {}, "100%"},
        {"VALUES (%d,'%s',%g,%g)", {3, "SED", 0.0002, 2650.0}, "VALUES (3,'SED',0.0002,2650)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.format, c.args, point()), QString(c.text)) << c.format;
    EXPECT_EQ(Format("%g;%n", {1.5, 1234.5}, comma()), "1,5;1.234,50");

    // Paired by index with badArgs: a fraction for %d, a number for %s, an unknown letter, and a
    // percent sign with nothing after it.
    const char* invalid[] = {"%d", "%s", "%q", "%"};
    const QVariantList badArgs[] = {{1.5}, {5}, {1}, {}};
    for (size_t i = 0; i < std::size(invalid); ++i) {
        try {
            Format(invalid[i], badArgs[i], point());
            FAIL() << invalid[i];
        } catch (const corvane::ComponentError& e) {
            EXPECT_EQ(e.message(), QString("Format '%1' invalid or incompatible with argument").arg(invalid[i]));
        }
    }
    // Running out of arguments raises too, though the first specifier is satisfied.
    EXPECT_THROW(Format("%d %d", {1}, point()), corvane::ComponentError);
}

TEST(DelphiFormat, StrToFloatWithTheGivenSeparators)
{
    // Outer blanks, a plus sign and a missing leading zero are accepted. A thousand separator is
    // not skipped: "1,000.5" fails under point(), and "1.5" under comma() fails instead of reading
    // as 15.
    struct Case {
        const char* text;
        bool commaFormat;
        double value;
        bool ok;
    } cases[] = {
        {"1.5", false, 1.5, true},     {" -2,5 ", true, -2.5, true}, {"1e3", false, 1000, true},
        {"+.5E-1", false, 0.05, true}, {"7", true, 7, true},         {"1,5", false, 0, false},
        {"1.5", true, 0, false},       {"1,000.5", false, 0, false}, {"", false, 0, false},
        {"abc", false, 0, false},      {"1.5.", false, 0, false},    {"1e", false, 0, false},
    };
    for (const Case& c : cases) {
        double v = 0;
        EXPECT_EQ(TryStrToFloat(c.text, v, c.commaFormat ? comma() : point()), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    try {
        StrToFloat("x1", point());
        FAIL();
    } catch (const corvane::ComponentError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("'x1' não é um valor real válido."));
    }
    // The texts a user meets in the program's own language, never the
    // runtime's English ones.
    for (const auto& [texto, acao] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"'nan' não é um valor real válido.", [] { StrToFloat("nan", point()); }},
             {"O valor nan não cabe em um número inteiro.", [] { Round(std::nan("")); }},
             {"O valor 1e+300 não cabe em um número inteiro.", [] { Round(1e300); }},
             {"'1.5' não é um valor inteiro válido.", [] { StrToInt("1.5"); }},
         }) {
        // ADD_FAILURE lets the loop go on to the other texts, where FAIL would leave the test.
        try {
            acao();
            ADD_FAILURE() << texto;
        } catch (const corvane::ComponentError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(texto));
        }
    }
    EXPECT_EQ(StrToInt(" 12 "), 12);
    // A leading $ marks hexadecimal: 1 * 16 + 15 = 31.
    EXPECT_EQ(StrToInt("$1F"), 31);
    EXPECT_THROW(StrToInt("1.5"), corvane::ComponentError);
}

// Digits of other scripts are no digits of a number: their low byte is not
// the digit they show ("1٥5" once read as 100000, "١٢" as 0, "2０" as 2).
TEST(DelphiFormat, OnlyAsciiDigitsAreDigits)
{
    const char* textos[] = {
        "1\u06655",     // Arabic-Indic five between ASCII digits
        "\u0661\u0662", // Arabic-Indic twelve
        "2\uff10",      // full-width zero
        "\u0969.5",     // Devanagari three
        "1.\u0665",     // a fraction digit
        "1e\u0662",     // an exponent digit
        "\U0001D7D9",   // mathematical double-struck one
    };
    for (const char* t : textos) {
        // Starts at -1, a value none of the texts could show, so a failure message tells what was
        // read.
        double v = -1;
        EXPECT_FALSE(TryStrToFloat(QString::fromUtf8(t), v, point())) << t << " read as " << v;
        EXPECT_THROW(StrToFloat(QString::fromUtf8(t), point()), corvane::ComponentError) << t;
        EXPECT_THROW(StrToInt(QString::fromUtf8(t)), corvane::ComponentError) << t;
    }
}

// Round gives a 64-bit integer or raises, never an undefined conversion.
TEST(DelphiFormat, RoundOfValuesNoIntegerHolds)
{
    // -2^63 is the smallest qint64 and exact as a double, so it has to pass. The next value is
    // 2^63 - 1024, the largest double below 2^63, since doubles are 1024 apart there.
    EXPECT_EQ(Round(-9223372036854775808.0), std::numeric_limits<qint64>::min());
    EXPECT_EQ(Round(9223372036854774784.0), 9223372036854774784LL);
    // The first two are the nearest doubles outside the range: 2^63 itself and -2^63 - 2048. A
    // test against the largest qint64 turned into a double would let 2^63 in, because that
    // conversion rounds up to it.
    for (double x : {9223372036854775808.0, -9223372036854777856.0, 1e300, -1e300, std::nan(""),
                     std::numeric_limits<double>::infinity()})
        EXPECT_THROW(Round(x), corvane::ComponentError) << x;
}

TEST(DelphiFormat, DateTimePatterns)
{
    // One-digit parts show where a pattern pads, and 13 hours tells the 24-hour clock from the
    // 12-hour one.
    const QDateTime t(QDate(2020, 3, 4), QTime(13, 5, 9, 7));
    struct Case {
        // A slash in quotes is copied, while a bare one becomes the date separator.
        const char* pattern;
        const char* text;
    } cases[] = {
        {"hh:nn:ss", "13h05h09"}, {"dd/mm/yyyy", "04-03-2020"},     {"d/m/yy", "4-3-20"},
        {"h:mm", "13h05"}, // m after an hour is minutes
        {"yyyy'/'mm", "2020/03"}, {"hh:nn:ss.zzz", "13h05h09.007"}, {"h am/pm", "1 pm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateTime(c.pattern, t, comma()), QString(c.text)) << c.pattern;
}

TEST(DelphiFormat, ProgramFormatKeepsThePoint)
{
    // The date style follows the locale, but the decimal point does not: Brazil still gives 2.5
    // here, where formatSettingsOf for the same locale gives 2,5.
    rebuildFormatoPrograma(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(FormatoPrograma().DecimalSeparator, QChar('.'));
    EXPECT_EQ(FormatoPrograma().ThousandSeparator, QChar(','));
    EXPECT_EQ(FormatoPrograma().ShortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(FormatoPrograma().LongTimeFormat, "hh:nn:ss");
    EXPECT_EQ(FloatToStr(2.5, FormatoPrograma()), "2.5");
    const TFormatSettings user = formatSettingsOf(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(user.DecimalSeparator, QChar(','));
    EXPECT_EQ(FloatToStr(2.5, user), "2,5");
    rebuildFormatoPrograma(QLocale(QLocale::English, QLocale::UnitedStates));
    // Hours stay on the 24-hour clock even for a locale that uses am and pm.
    EXPECT_EQ(FormatoPrograma().ShortTimeFormat, "hh:nn");
    EXPECT_NE(FormatoPrograma().ShortDateFormat, "dd/mm/yyyy");
}

// Every box, list and table shows a date in the program's style, whatever
// the locale's own short style is (month names, two-digit years, no padding),
// and reads back what it shows.
TEST(DelphiFormat, OneDateStyleFromTheProgramFormat)
{
    // Must be a copy, because rebuildFormatoPrograma changes the object that FormatoPrograma()
    // refers to.
    const TFormatSettings salvo = FormatoPrograma();
    struct Case {
        QLocale locale;
        const char* data;
        const char* dataHora;
    } cases[] = {
        {QLocale(QLocale::Portuguese, QLocale::Brazil), "02/03/2020", "02/03/2020 14:05"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "03/02/2020", "03/02/2020 14:05"},
        {QLocale(QLocale::German, QLocale::Germany), "02.03.2020", "02.03.2020 14:05"},
    };
    // In UTC, as are the values read back, so no local time zone enters the comparisons.
    const QDateTime t(QDate(2020, 3, 2), QTime(14, 5), Qt::UTC);
    for (const Case& c : cases) {
        rebuildFormatoPrograma(c.locale);
        EXPECT_EQ(TextoDataPrograma(t, false), c.data) << c.locale.name().toStdString();
        EXPECT_EQ(TextoDataPrograma(t, true), c.dataHora) << c.locale.name().toStdString();
        // The text has to give back the moment it came from. Without the time part, 14:05 is lost
        // and midnight comes back.
        EXPECT_EQ(DataProgramaDoTexto(c.dataHora, true), t);
        EXPECT_EQ(DataProgramaDoTexto(c.data, false), QDateTime(t.date(), QTime(0, 0), Qt::UTC));
    }
    rebuildFormatoPrograma(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Reading is looser than writing: one-digit parts are taken, and a missing time means midnight
    // even when a time is asked for.
    EXPECT_EQ(DataProgramaDoTexto("2/3/2020 9:5", true), QDateTime(QDate(2020, 3, 2), QTime(9, 5), Qt::UTC));
    EXPECT_EQ(DataProgramaDoTexto("2/3/2020", true), QDateTime(QDate(2020, 3, 2), QTime(0, 0), Qt::UTC));
    // Year 1 is the lowest year taken; year 0 and negative years are in the refused list below.
    EXPECT_EQ(DataProgramaDoTexto("01/01/0001", false), QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC));
    // 30/02 has the right shape but names no real day, and "01/01/26x" has a character left over
    // after the year.
    for (const char* naoData :
         {"", "30/02/2020", "2 Mar 2020", "01/01/26x", "01/01/-0001", "01/01/-0001 10:00", "31/12/-2020", "01/01/0000"})
        EXPECT_FALSE(DataProgramaDoTexto(naoData, true).isValid()) << naoData;
    // Other tests in the same process use this shared format too.
    FormatoPrograma() = salvo;
}
