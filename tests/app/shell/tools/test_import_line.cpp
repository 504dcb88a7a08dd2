// The reader of the imports' data lines: its fields, its numbers, the
// decimal-comma rule over the whole line and the field count of a fixed
// format, with the line's number.
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ImportLine.h"

#include <gtest/gtest.h>

namespace {

TEST(LinhaImportacao, ADecimalCommaAnywhereOnTheLineRefusesItNamingIt)
{
    struct Caso {
        const char* linha;
        int campos; // fields read: 1 to `campos`
        char sep;
        bool recusada;
    } casos[] = {
        {"1 0,3", 2, 0, true},         // 0 and 3 would be stored
        {"1 2,5 90", 3, 0, true},      // speed 2, direction 5
        {"1,5 2", 2, 0, true},         // a comma in an earlier field
        {"1,5 2", 1, 0, true},         // the rest of the last number read would be dropped
        {"1 2,5", 1, 0, true},         // a comma in a field not read
        {"1 300,5", 1, 0, true},       // a thousands blank: 1 would be stored
        {"1 2.5 obs 2,5", 2, 0, true}, // a column after the fields read
        {"1\t2.5\t9,5", 2, 0, true},   // after TABs alike
        {"1,300.5,25", 2, 0, true},    // a line of commas with a number no field takes
        {"1,300.5,25", 3, 0, false},   // a line of commas
        {"1, 2.5, 90", 3, 0, false},   // a comma and a blank between fields
        {"1 2.5 7,a", 3, 0, false},    // a comma between a digit and a letter
        {"'a 1,5' 2.5", 2, 0, false},  // inside apostrophes the comma is text
        {"1\t2,5", 2, '\t', false},    // TABs alone separate: the comma is in its number
    };
    for (const Caso& c : casos) {
        TLinhaImportacao l(QString::fromLatin1(c.linha), 7, QChar(c.sep));
        for (int i = 1; i <= c.campos; ++i)
            (void)l.campo(i);
        if (!c.recusada) {
            EXPECT_NO_THROW(l.confere()) << c.linha;
            continue;
        }
        try {
            l.confere();
            ADD_FAILURE() << c.linha << " was read";
        } catch (const EVirgulaDecimal& e) {
            EXPECT_EQ(e.linha(), 7);
            EXPECT_EQ(e.message(),
                      "Arquivo com formato incorreto. Erro encontrado na linha 7: a vírgula entre dois "
                      "algarismos separa campos, e os valores lidos seriam outros números. Use o ponto "
                      "como separador decimal.");
        }
    }
}

// A line of a format with a fixed number of fields holds no more: the field
// too many is a number the file meant. Its refusal names the line and the
// count; a decimal comma is told first.
TEST(LinhaImportacao, AFieldMoreThanTheFormatGivesRefusesTheLine)
{
    struct Caso {
        const char* linha;
        int campos;
        const char* causa; // empty: taken
    } casos[] = {
        {"1 0.3", 2, ""},
        {"1 0.3 ", 2, ""},   // a blank at the end is no field
        {"1,0.3,", 2, ""},   // nor a comma
        {"1\t0.3\t", 2, ""}, // nor a TAB
        {"1 0.3 7", 2, "a linha tem mais campos que os 2 do formato."},
        {"1 1 300.5", 2, "a linha tem mais campos que os 2 do formato."}, // a thousands blank
        {"1 0.3 obs", 2, "a linha tem mais campos que os 2 do formato."},
        {"1 0.3 2,5", 2,
         "a vírgula entre dois algarismos separa campos, e os valores lidos seriam outros números. "
         "Use o ponto como separador decimal."},
        {"'a b' 1 2", 3, ""}, // a quoted field is one field
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        TLinhaImportacao l(QString::fromUtf8(c.linha), 4);
        (void)l.campo(2);
        if (!*c.causa) {
            EXPECT_NO_THROW(l.confere(c.campos));
            continue;
        }
        try {
            l.confere(c.campos);
            ADD_FAILURE() << "taken";
        } catch (const ELinhaRecusada& e) {
            EXPECT_EQ(e.linha(), 4);
            EXPECT_EQ(e.message(), TextoFormatoIncorreto(4, QString::fromUtf8(c.causa)));
        }
    }
}

TEST(LinhaImportacao, NumbersInTheUsersFormatOrWithAPoint)
{
    const TFormatSettings antes = FormatSettings();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    TLinhaImportacao tab(QStringLiteral("3\t1,5\t2.25"), 1, QLatin1Char('\t'));
    EXPECT_EQ(tab.inteiro(1), 3);
    EXPECT_DOUBLE_EQ(tab.real(2), 1.5);
    EXPECT_DOUBLE_EQ(tab.real(3), 2.25);
    FormatSettings() = antes;
    TLinhaImportacao l(QStringLiteral("  4   -2.5e1  x"), 1);
    EXPECT_EQ(l.campo(3), "x");
    EXPECT_EQ(l.campo(4), "");
    EXPECT_DOUBLE_EQ(l.real(2), -25);
    for (int campo : {3, 4}) {
        try {
            (void)l.real(campo);
            ADD_FAILURE() << "field " << campo << " read";
        } catch (const corvane::ComponentError& e) {
            EXPECT_EQ(e.message(), "Formato de arquivo incorreto");
        }
    }
    EXPECT_THROW((void)l.inteiro(2), corvane::ComponentError);
}

} // namespace
