/*
 * Checks what the program writes and reads for a given locale: its language code, dates and
 * numbers, the substance names and the standard button texts. Most cases walk a table of locales
 * and compare results with literal texts, so a change in a format shows as a changed string. The
 * format cases rebuild the process-wide FormatoPrograma() from a locale and then pass it to the
 * conversion functions. One case restarts the test executable, since the global format has to come
 * from another user locale.
 */
#include "DelphiFormat.h"
#include "IdiomaUsuario.h"
#include "QtTranslations.h"
#include "StartTestSupport.h"
#include "Substancias.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <stdexcept>

namespace {

// FormatoPrograma is process-wide: every case puts back what it found.
class ProgramFormat : public ::testing::Test {
protected:
    // Keeps a copy by value, so a rebuild inside the case cannot alter what TearDown puts back.
    void SetUp() override { saved_ = FormatoPrograma(); }
    void TearDown() override { FormatoPrograma() = saved_; }
    TFormatSettings saved_;
};

// Day 5 and month 3 differ, so a swapped order is seen; hour 14 shows a 24-hour clock, and minute
// 7 and second 9 show the padding to 07 and 09.
const QDateTime kMoment(QDate(2024, 3, 5), QTime(14, 7, 9));

} // namespace

TEST_F(ProgramFormat, DatesFollowTheLanguageAndTimesAndSeparatorsAreFixed)
{
    struct Case {
        QLocale locale;
        const char* code;
        const char* shortDate;
    };
    const Case cases[] = {
        {QLocale(QLocale::Portuguese, QLocale::Brazil), "0416", "05/03/2024"},
        // US English keeps the user's own date pattern (M/d/yy).
        {QLocale(QLocale::English, QLocale::UnitedStates), "0409", "3/5/24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(IdiomaUsuario(c.locale), c.code);
        rebuildFormatoPrograma(c.locale);
        const TFormatSettings& fs = FormatoPrograma();
        EXPECT_EQ(FormatDateTime(fs.ShortDateFormat, kMoment, fs), c.shortDate);
        EXPECT_EQ(FormatDateTime(fs.ShortTimeFormat, kMoment, fs), "14:07");
        EXPECT_EQ(FormatDateTime(fs.LongTimeFormat, kMoment, fs), "14:07:09");
        // The separators do not come from the locale: the Brazilian pass must also write
        // 1,234.500, not 1.234,500.
        EXPECT_EQ(FormatFloat("#,##0.000", 1234.5, fs), "1,234.500");
        EXPECT_EQ(Format("%.2f", {0.5}, fs), "0.50");
        EXPECT_EQ(StrToFloat("3.25", fs), 3.25);
        // The comma written between thousands is not taken when reading: "3,25" must throw instead
        // of giving 325 or 3.
        EXPECT_THROW(StrToFloat("3,25", fs), std::exception);
    }
}

TEST_F(ProgramFormat, BrazilianDatesOnlyForTheBrazilianCode)
{
    // Portuguese of Portugal is another language code: its own dates.
    const QLocale pt(QLocale::Portuguese, QLocale::Portugal);
    EXPECT_EQ(IdiomaUsuario(pt), "0816");
    rebuildFormatoPrograma(pt);
    // The expected pattern is taken from the locale itself, not from a literal, so the case does
    // not depend on how Qt's locale data spells Portugal's short date.
    EXPECT_EQ(FormatoPrograma().ShortDateFormat, formatSettingsOf(pt).ShortDateFormat);
    EXPECT_EQ(FormatoPrograma().DecimalSeparator, QChar('.'));
}

TEST(LanguageCode, LocalesOfTheTableAndTheRest)
{
    struct Case {
        QLocale locale;
        const char* code;
    };
    const Case cases[] = {
        {QLocale(QLocale::Portuguese, QLocale::Brazil), "0416"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "0409"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "0809"},
        {QLocale(QLocale::Spanish, QLocale::Spain), "0C0A"},
        {QLocale(QLocale::Spanish, QLocale::Argentina), "2C0A"},
        {QLocale(QLocale::German, QLocale::Germany), "0407"},
        // Outside the table, and the plain "C" locale: US English.
        {QLocale(QLocale::Japanese, QLocale::Japan), "0409"},
        {QLocale::c(), "0409"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IdiomaUsuario(c.locale), c.code) << c.locale.name().toStdString();
}

// Run in a child process whose locale is Brazilian Portuguese: the program's
// format writes a decimal point while the global format keeps the user's comma.
TEST(ProgramFormatUnderTheUsersLocale, DecimalPointWhileTheGlobalFormatKeepsTheComma)
{
    // The variable marks the child. It runs this same test, so without the branch and its return
    // each child would start another one.
    if (qEnvironmentVariableIsSet("CORVANE_LOCALE_CHILD")) {
        EXPECT_EQ(IdiomaUsuario(), "0416");
        rebuildFormatoPrograma(QLocale::system());
        EXPECT_EQ(FloatToStr(2.5, FormatoPrograma()), "2.5");
        EXPECT_EQ(FormatFloat("0.00", 1234.5, FormatoPrograma()), "1234.50");
        EXPECT_EQ(FormatDateTime(FormatoPrograma().ShortDateFormat, kMoment, FormatoPrograma()), "05/03/2024");
        // Same value, other settings object: the rebuild of the program's format must leave the
        // global one with the user's comma, for writing and for reading.
        EXPECT_EQ(FloatToStr(2.5, FormatSettings()), "2,5");
        EXPECT_EQ(FormatFloat("0.00", 1234.5, FormatSettings()), "1234,50");
        EXPECT_EQ(StrToFloat("3,5", FormatSettings()), 3.5);
        return;
    }
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("CORVANE_LOCALE_CHILD", "1");
    // LC_ALL takes precedence over LANG and the single LC_ variables, so the child's locale does
    // not depend on the machine that runs the test.
    env.insert("LC_ALL", "pt_BR.UTF-8");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ProgramFormatUnderTheUsersLocale.*"});
    // An assertion, because the exit code below means nothing while the child is still running.
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
}

TEST(SubstanceNames, SeventeenNamesFromSalinityToSaturatedOxygen)
{
    // The order matters: each entry's index must equal the numeric value of its enumerator, which
    // the loop below checks before it compares the name.
    const std::pair<TTipoSubstancia, const char*> names[] = {
        {TTipoSubstancia::Sal, "Salinidade"},
        {TTipoSubstancia::Temp, "Temperatura"},
        {TTipoSubstancia::Amonia, "Amônio"},
        {TTipoSubstancia::Nitrato, "Nitrato"},
        {TTipoSubstancia::Zooplancton, "Zooplâncton"},
        {TTipoSubstancia::NitOrg, "Nitrogênio Orgânico"},
        {TTipoSubstancia::FosfInorg, "Fósforo Inorgânico"},
        {TTipoSubstancia::FosfOrg, "Fósforo Orgânico"},
        {TTipoSubstancia::DBO, "DBO"},
        {TTipoSubstancia::OD, "OD"},
        {TTipoSubstancia::Clorofila, "Clorofila"},
        {TTipoSubstancia::CarbonoOrganico, "Carbono Orgânico Dissolvido"},
        {TTipoSubstancia::Euleriano, ""},
        {TTipoSubstancia::NitrogenioKjeldahl, "Nitrogênio Kjeldahl"},
        {TTipoSubstancia::NitrogenioTotal, "Nitrogênio Total"},
        {TTipoSubstancia::FosforoTotal, "Fósforo Total"},
        {TTipoSubstancia::ODSat, "OD Saturado"},
    };
    static_assert(std::size(names) == kNomeSubstanciaCount);
    for (int i = 0; i < kNomeSubstanciaCount; ++i) {
        EXPECT_EQ(static_cast<int>(names[i].first), i);
        EXPECT_EQ(NomeSubstancia(names[i].first), QString::fromUtf8(names[i].second)) << i;
    }
    // An empty name is a valid answer and differs from having none: Euleriano is entry 12 of the
    // table, while the two types below lie outside entries 0 to 16 and must throw.
    EXPECT_TRUE(NomeSubstancia(TTipoSubstancia::Euleriano).isEmpty());
    EXPECT_THROW(NomeSubstancia(TTipoSubstancia::CarbonoInorganico), std::out_of_range);
    EXPECT_THROW(NomeSubstancia(TTipoSubstancia::Detrito), std::out_of_range);
}

// Qt's standard buttons follow the user's language: "Sim"/"Não" under the
// Portuguese questions, and English where Qt has no translation.
TEST(QtTexts, StandardButtonsSpeakTheUsersLanguage)
{
    struct Case {
        QLocale locale;
        bool loads;
        const char* yes;
        const char* no;
    };
    const Case cases[] = {
        {QLocale(QLocale::Portuguese, QLocale::Brazil), true, "&Sim", "&Não"},
        {QLocale(QLocale::English, QLocale::UnitedStates), false, "&Yes", "&No"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        // Installed before the box is built, because the buttons take their texts on creation, and
        // held in a local until they are read.
        const auto translator = installQtTranslations(c.locale);
        // US English has no translation to load, so a null result is expected there and Qt's
        // built-in English texts remain.
        EXPECT_EQ(translator != nullptr, c.loads);
        QMessageBox box(QMessageBox::Question, "Corvane", "Continua?", QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yes));
        EXPECT_EQ(box.button(QMessageBox::No)->text(), QString::fromUtf8(c.no));
    }
}

// Qt's texts follow the program's language, not the desktop's: a Portuguese
// program on an English desktop says "Sim"/"Não", the English module "Yes"/"No".
TEST(QtTexts, StandardButtonsFollowTheProgramsLanguageNotTheDesktops)
{
    // A default-constructed QLocale holds the current default locale, which is put back after the
    // loop.
    const QLocale saved;
    // Plays the English desktop. In the Portuguese pass the two languages disagree, so a "&Yes"
    // there would show that the desktop's had been followed.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        const auto translator = installQtTranslations(programTextsLocale(english));
        QMessageBox box(QMessageBox::Question, "Corvane", "Continua?", QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), english ? "&Yes" : "&Sim");
        EXPECT_EQ(box.button(QMessageBox::No)->text(), english ? "&No" : QString::fromUtf8("&Não"));
    }
    QLocale::setDefault(saved);
}
