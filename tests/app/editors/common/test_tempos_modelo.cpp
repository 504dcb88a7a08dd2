// Times typed in the grids' units and the 3D level names.
#include "DelphiFormat.h"
#include "TemposModelo.h"

#include <gtest/gtest.h>

namespace {

// Checks the conversion of typed times to seconds after a start date, the mapping between level
// names and plane numbers, the list of result variables and the path of scratch files. The
// conversions depend on process-wide settings, so whatever a test changes in them it puts back for
// the tests that follow. FormatScope does this for the number separators: it copies the settings,
// changes them, and restores the copy when its block ends.
struct FormatScope {
    explicit FormatScope(QChar decimal)
    {
        saved = FormatSettings();
        FormatSettings().DecimalSeparator = decimal;
        FormatSettings().ThousandSeparator = decimal == ',' ? '.' : ',';
    }
    ~FormatScope() { FormatSettings() = saved; }
    TFormatSettings saved;
};

TEST(ConverteTempoSegundos, UnitsAndRegionalNumbers)
{
    const QDateTime t0(QDate(2026, 1, 1), QTime(0, 0));
    {
        FormatScope point('.');
        EXPECT_DOUBLE_EQ(ConverteTempoSegundos(0, "12.5", t0).toDouble(), 12.5);
        // Unit 1 is hours, 2.5 × 3600 = 9000; unit 2 is days, 0.5 × 86400 = 43200.
        EXPECT_DOUBLE_EQ(ConverteTempoSegundos(1, "2.5", t0).toDouble(), 9000.0);
        EXPECT_DOUBLE_EQ(ConverteTempoSegundos(2, "0.5", t0).toDouble(), 43200.0);
        // The comma is the thousands separator in this scope, and the text is refused rather than
        // read as 25 or 2.5.
        EXPECT_THROW(ConverteTempoSegundos(1, "2,5", t0), std::exception);
    }
    {
        FormatScope comma(',');
        EXPECT_DOUBLE_EQ(ConverteTempoSegundos(1, "2,5", t0).toDouble(), 9000.0);
    }
    // A unit code without a conversion gives an invalid value, not an exception.
    EXPECT_FALSE(ConverteTempoSegundos(4, "1", t0).isValid());
}

TEST(ConverteTempoSegundos, DateRoundsToWholeSecondsHalfToEven)
{
    const QDateTime t0(QDate(2026, 1, 1), QTime(0, 0));
    const TFormatSettings& fs = FormatoPrograma();
    const auto text = [&](const QDateTime& t) {
        // Built from the program's own settings plus milliseconds, so that the text carries the
        // fraction to be rounded.
        return FormatDateTime(fs.ShortDateFormat + " " + fs.LongTimeFormat + ".zzz", t, fs);
    };
    EXPECT_DOUBLE_EQ(ConverteTempoSegundos(3, text(t0.addDays(1).addMSecs(400)), t0).toDouble(), 86400.0);
    // Both ties go to the even second: 2.5 gives 2 and 3.5 gives 4. Rounding halves up would give
    // 3 here.
    EXPECT_DOUBLE_EQ(ConverteTempoSegundos(3, text(t0.addMSecs(2500)), t0).toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(ConverteTempoSegundos(3, text(t0.addMSecs(3500)), t0).toDouble(), 4.0);
    EXPECT_THROW(ConverteTempoSegundos(3, "ontem", t0), std::exception);
    // EXPECT_THROW cannot look at the message, which must quote the typed text, hence the explicit
    // catch.
    try {
        ConverteTempoSegundos(3, "31/02/2026 10:00", t0);
        ADD_FAILURE() << "read";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("'31/02/2026 10:00' não é uma data e hora válida."));
    }
}

// The times a list shows in the program's date style read back, also under a
// program format whose own short date has month names.
TEST(ConverteTempoSegundos, TheProgramsDateStyleReadsBack)
{
    // Must be a copy, not a reference, because the rebuild below overwrites the shared settings.
    const TFormatSettings salvo = FormatoPrograma();
    rebuildFormatoPrograma(QLocale::c());
    const QDateTime t0(QDate(2026, 12, 28), QTime(0, 0));
    EXPECT_DOUBLE_EQ(ConverteTempoSegundos(3, "28/12/2026 00:30", t0).toDouble(), 1800.0);
    EXPECT_DOUBLE_EQ(ConverteTempoSegundos(3, "29/12/2026 00:00:05", t0).toDouble(), 86405.0);
    FormatoPrograma() = salvo;
}

TEST(IndicePlano, LevelNamesToPlaneNumbers)
{
    // The bottom is plane points - 1, so with 12 points it is 11 and "10 Abaixo" is still an
    // intermediate level. The index is a text, not a number.
    struct Case {
        const char* name;
        int points;
        const char* index;
    } cases[] = {{"Superfície", 11, "0"},
                 {"Fundo", 11, "10"},
                 {"9 Abaixo", 11, "9"},
                 {"10 Abaixo", 12, "10"},
                 {"100 Abaixo", 120, "100"}};
    for (const Case& c : cases)
        EXPECT_EQ(IndicePlano(QString::fromUtf8(c.name), c.points), c.index) << c.name;
    EXPECT_EQ(NomePlano(0, 11), QString::fromUtf8("Superfície"));
    EXPECT_EQ(NomePlano(9, 11), "9 Abaixo");
    EXPECT_EQ(NomePlano(10, 11), "Fundo");
    EXPECT_EQ(IndicePlano(NomePlano(9, 11), 11), "9");
}

} // namespace

#include "ShellState.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

TEST(HydroRoutines, ResultVariablesAndScratchFiles)
{
    // The old entry must be gone after the call: the list is replaced, not extended.
    QStringList lista{"velho"};
    PreencheVariaveisResultado(lista, false);
    EXPECT_EQ(lista, (QStringList{"U", "V", "Mod-Vel", "T.Fundo", "Elev."}));
    PreencheVariaveisResultado(lista, true);
    EXPECT_EQ(lista.mid(5), (QStringList{"Onda-Hs", "Onda-Dp_X", "Onda-Tp", "Onda-Ubmax"}));
    QTemporaryDir estudo;
    const QString antes = DiretorioBase();
    setDiretorioBase(estudo.path() + "/");
    // Asking for the path also creates the Rascunho folder, as the check on the directory shows.
    const QString arquivo = ArquivoRascunho("result.cds");
    EXPECT_EQ(arquivo, estudo.path() + "/Rascunho/result.cds");
    EXPECT_TRUE(QDir(estudo.path() + "/Rascunho").exists());
    setDiretorioBase(antes);
}

} // namespace
