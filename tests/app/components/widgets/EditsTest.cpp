// Numeric edit, geographic field, picture layout and the data-aware edit.
#include "DBControls.h"
#include "DBDateMaskEdit.h"
#include "DataPrograma.h"
#include "DataSource.h"
#include "DataTestSupport.h"
#include "DatabaseError.h"
#include "DateTextEdit.h"
#include "DelphiFormat.h"
#include "EditNum.h"
#include "FieldText.h"
#include "GeoField.h"
#include "ImageZV.h"
#include "TADOTableZV.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <cmath>

// ---- geographic field

TEST(GeoField, TextFormsOfValues)
{
    struct Case {
        double value;
        TTipoEixo axis;
        const char* text;
    } cases[] = {
        {-22.908333, teLatitude, "225450S"},
        {-43.205, teLongitude, "0431230W"},
        {0.0, teLatitude, "000000S"},
        {0.0, teLongitude, "0000000W"},
        {12.5, teLatitude, "123000N"},
        {150.25, teLongitude, "1501500E"},
        // Hundredths that round to a whole 60 minutes carry into the degrees.
        {-22.9999995, teLatitude, "230000S"},
        {-43.9999999, teLongitude, "0440000W"},
        {89.99999999, teLatitude, "900000N"},
        {-22.99333, teLatitude, "225960S"}, // 59.60 minutes: no carry
    };
    for (const auto& c : cases) {
        const QString text = TGeoField::textOf(c.value, c.axis);
        EXPECT_EQ(text, c.text) << c.value;
        // Every text shown reads back, to the hundredth of a minute.
        TGeoField f(nullptr, c.axis);
        EXPECT_NO_THROW(f.setAsString(text)) << text.toStdString();
        EXPECT_NEAR(f.AsFloat(), c.value, 0.5 / 6000.0 + 1e-12) << text.toStdString();
    }
}

TEST(GeoField, TextsBackToValues)
{
    TGeoField lat;
    lat.setAsString("225450S");
    EXPECT_NEAR(lat.AsFloat(), -22.908333, 1e-6);
    EXPECT_EQ(lat.GetText(true), "22° 54.50' S");
    TGeoField lon(nullptr, teLongitude);
    lon.setAsString("0431230w");
    EXPECT_NEAR(lon.AsFloat(), -43.205, 1e-12);
    EXPECT_EQ(lon.AsString(), "0431230W");
    lat.setAsString("903000N"); // only the degrees are compared with 90
    EXPECT_NEAR(lat.AsFloat(), 90.5, 1e-12);
    lat.setAsString("");
    EXPECT_TRUE(lat.IsNull());
    EXPECT_EQ(lat.AsFloat(), 0.0);
    EXPECT_EQ(lat.AsString(), "");
}

TEST(GeoField, RefusedTextsNameTheFaultyPart)
{
    struct Case {
        TTipoEixo axis;
        const char* text;
        const char* message;
    } cases[] = {
        {teLatitude, "22545S", "Campo incompleto"},
        {teLatitude, " 25450S", "Campo graus incompleto"},
        {teLatitude, "910000N", "A latitude deve estar entre 0 e 90 graus"},
        {teLongitude, "1810000E", "A longitude deve estar entre 0 e 180 graus"},
        {teLatitude, "22 450S", "Campo minutos incompleto"},
        {teLatitude, "226050S", "Os minutos devem estar entre 0 e 59"},
        {teLatitude, "2254 0S", "Campo centésimos de minuto incompleto"},
        {teLatitude, "225450X", "A orientação da latitude só pode ser Norte (N) ou Sul (S)"},
        {teLongitude, "0431230N", "A orientação da longitude só pode ser Leste (E) ou Oeste (W)"},
    };
    for (const auto& c : cases) {
        TGeoField f(nullptr, c.axis);
        f.setAsFloat(-1.5);
        try {
            f.setAsString(c.text);
            ADD_FAILURE() << c.text << " accepted";
        } catch (const corvane::DatabaseError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message)) << c.text;
        }
        EXPECT_EQ(f.AsFloat(), -1.5) << "the value is kept";
    }
}

// ---- numeric edit

class EditNumTest : public ::testing::Test {
protected:
    void SetUp() override { saved = FormatSettings(); }
    void TearDown() override { FormatSettings() = saved; }
    void useDecimalComma()
    {
        FormatSettings().DecimalSeparator = ',';
        FormatSettings().ThousandSeparator = '.';
    }
    TFormatSettings saved;
};

TEST_F(EditNumTest, PatternsOfTheTwoVariants)
{
    TEditNum plain;
    plain.setValue(1234.5);
    EXPECT_EQ(plain.text(), "1,234.50");
    TEditNumKqz kqz;
    kqz.setValue(1234.5);
    EXPECT_EQ(kqz.text(), "1234.5000");
    kqz.setMask("0.00E+00");
    kqz.setDecimalPlaces(0);
    kqz.setValue(0.000123);
    EXPECT_EQ(kqz.text(), "1.23E-04");
    plain.setDecimalPlaces(12);
    EXPECT_EQ(plain.DecimalSufix(), ".000000000");
    plain.setDecimalPlaces(0);
    EXPECT_EQ(plain.DecimalSufix(), "");
}

TEST_F(EditNumTest, FocusedValueShowsNoGrouping)
{
    QWidget w;
    auto* e = new TEditNum(&w);
    w.show();
    e->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(e->hasFocus());
    e->setValue(1234.5);
    EXPECT_EQ(e->text(), "1234.50");
}

TEST_F(EditNumTest, RangeCheckedOnLeaving)
{
    MessageBoxRecorder boxes;
    QWidget w;
    auto* e = new TEditNum(&w);
    auto* other = new QLineEdit(&w);
    e->setMinValue(0);
    e->setMaxValue(10);
    w.show();
    e->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(e, "12");
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(boxes.texts, QStringList{"Valor fora da faixa permitida"});
    EXPECT_EQ(e->text(), "12");
    EXPECT_TRUE(e->hasFocus());

    e->setMinValue(0);
    e->setMaxValue(0); // equal bounds: no check
    e->setValue(99);
    EXPECT_NO_THROW(e->CheckRange());
}

TEST_F(EditNumTest, DecimalCommaEntryAndReading)
{
    useDecimalComma();
    TEditNum e;
    e.show();
    e.setFocus();
    QTest::keyClicks(&e, "1.5");
    EXPECT_EQ(e.text(), "1,5");
    EXPECT_DOUBLE_EQ(e.Value(), 1.5);
    QTest::keyClicks(&e, ","); // a second decimal character is refused
    EXPECT_EQ(e.text(), "1,5");
    e.setText("1.234,50");
    EXPECT_DOUBLE_EQ(e.Value(), 1234.5);
}

TEST_F(EditNumTest, MinusAndExponentKeys)
{
    TEditNum e;
    e.show();
    e.setFocus();
    QTest::keyClicks(&e, "-1E-5");
    EXPECT_EQ(e.text(), "1E-5");
    EXPECT_DOUBLE_EQ(e.Value(), 1e-5);
    e.clear();
    e.setNegativeAccepted(true);
    QTest::keyClicks(&e, "-2-x");
    EXPECT_EQ(e.text(), "-2");
    e.setText("12abc");
    EXPECT_DOUBLE_EQ(e.Value(), 12.0); // read up to the first unfit character
}

// Escape in a number edit types nothing and selects its text, and the
// window it lies in still hears it: a dialog is cancelled as from any of
// its other controls.
TEST_F(EditNumTest, EscapeSelectsTheTextAndReachesTheWindow)
{
    {
        QWidget w;
        auto* e = new TEditNum(&w);
        w.show();
        e->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(e, "12");
        e->setCursorPosition(1);
        QTest::keyClick(e, Qt::Key_Escape);
        EXPECT_EQ(e->text(), "12");
        EXPECT_EQ(e->selectedText(), "12");
    }
    QDialog d;
    auto* e = new TEditNum(&d);
    new QLineEdit(&d);
    d.show();
    e->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(e, "12");
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

// Values the program sets show whole, however long; only typing stops at
// 15 characters.
TEST_F(EditNumTest, LengthLimitHoldsForTypingOnly)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{1e12, "1,000,000,000,000.00"}, {-123456789012.5, "-123,456,789,012.50"}};
    for (const Case& c : cases) {
        TEditNum e;
        e.setValue(c.value);
        EXPECT_EQ(e.text(), c.text);
        EXPECT_DOUBLE_EQ(e.Value(), c.value);
    }
    TEditNum e;
    e.show();
    e.setFocus();
    QTest::keyClicks(&e, "12345678901234567");
    EXPECT_EQ(e.text(), "123456789012345");
    e.selectAll();
    QTest::keyClicks(&e, "7"); // typing over a selection replaces it
    EXPECT_EQ(e.text(), "7");
}

TEST_F(EditNumTest, MissingValueSign)
{
    TEditNum e;
    e.setAllowMissing(true);
    e.setValue(e.MissingSign());
    EXPECT_EQ(e.text(), "- - -");
    EXPECT_DOUBLE_EQ(e.Value(), -0.05021971);
    e.setText("  ");
    EXPECT_DOUBLE_EQ(e.Value(), e.MissingSign());
    e.setMissingSign(1e20);
    e.setValue(1e20 - 1e9);
    EXPECT_EQ(e.text(), "- - -");
    e.setZeroAsBlank(true);
    e.setValue(0);
    EXPECT_EQ(e.text(), "");
    EXPECT_DOUBLE_EQ(e.Value(), 1e20);
}

// ---- date edits

class DateEditTest : public ::testing::Test {
protected:
    void SetUp() override { saved = FormatoPrograma(); }
    void TearDown() override { FormatoPrograma() = saved; }
    TFormatSettings saved;
};

// The program's one date style, whatever the desktop's: day/month/year on a
// Brazilian machine, the user's order elsewhere, always digits with
// two-digit days and months and four-digit years (never month names).
TEST_F(DateEditTest, ShowsTheProgramsDateFormat)
{
    const struct {
        QLocale locale;
        const char* shown;
    } cases[] = {{QLocale(QLocale::Portuguese, QLocale::Brazil), "05/03/2021"},
                 {QLocale(QLocale::English, QLocale::UnitedStates), "03/05/2021"},
                 {QLocale::c(), "05/03/2021"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        rebuildFormatoPrograma(c.locale);
        TDateEditZv e;
        e.setDate(QDate(2021, 3, 5));
        EXPECT_EQ(e.text(), QString::fromLatin1(c.shown));
    }
}

// A date typed over the whole selected text replaces the whole date, typed
// with or without separators and with one- or two-digit days and months.
TEST_F(DateEditTest, TypingOverTheSelectionReplacesTheWholeDate)
{
    rebuildFormatoPrograma(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TDateEditZv e;
    e.show();
    e.setFocus();
    const struct {
        const char* typed;
        QDate date;
    } cases[] = {{"15/04/2024", QDate(2024, 4, 15)}, {"15042024", QDate(2024, 4, 15)},
                 {"5/4/2024", QDate(2024, 4, 5)},    {"1/11/2024", QDate(2024, 11, 1)},
                 {"01/01/2026", QDate(2026, 1, 1)},  {"31/12/1999", QDate(1999, 12, 31)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        e.setDate(QDate(2021, 3, 1));
        QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&e, QString::fromLatin1(c.typed));
        EXPECT_EQ(e.date(), c.date);
    }
}

// ---- dates of a record

// A table of moments: a date-time column, and a text column holding dates
// as the base keeps them.
class DateFieldTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        saved = FormatoPrograma();
        // A program format whose own short date has month names.
        rebuildFormatoPrograma(QLocale::c());
        exec("CREATE TABLE DIA (ID INTEGER PRIMARY KEY, QUANDO DATETIME, TEXTO TEXT)");
        table = std::make_unique<TADOTableZV>(conn.get(), "DIA");
    }
    void TearDown() override { FormatoPrograma() = saved; }
    void abre(const char* quando)
    {
        exec("DELETE FROM DIA");
        exec(QStringLiteral("INSERT INTO DIA VALUES (1, %1, %1)").arg(QString::fromLatin1(quando)));
        table->Close();
        table->Open();
        table->FieldByName("TEXTO").setDisplayFormat("dd/mm/yyyy hh:nn");
        source.setDataSet(table.get());
    }
    TFormatSettings saved;
    std::unique_ptr<TADOTableZV> table;
    TDataSource source;
};

// Grids and boxes show a stored moment in the program's style, a day alone
// without its midnight, seconds only when there are some, an empty date as
// nothing; a text column of dates shows them so too, and takes back what it
// shows.
TEST_F(DateFieldTest, StoredMomentsShowInTheProgramsStyle)
{
    const struct {
        const char* stored;
        const char* quando;
        const char* texto;
    } cases[] = {{"'2021-03-05 00:00:00'", "05/03/2021", "05/03/2021 00:00"},
                 {"'2021-03-05 14:30:00'", "05/03/2021 14:30", "05/03/2021 14:30"},
                 {"'2021-03-05 14:30:15'", "05/03/2021 14:30:15", "05/03/2021 14:30"},
                 {"NULL", "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        abre(c.stored);
        EXPECT_EQ(corvane::fieldText(table->FieldByName("QUANDO"), true), QString::fromLatin1(c.quando));
        EXPECT_EQ(corvane::fieldText(table->FieldByName("TEXTO"), true), QString::fromLatin1(c.texto));
        EXPECT_EQ(corvane::fieldText(table->FieldByName("TEXTO"), false), QString::fromLatin1(c.texto));
    }
    abre("NULL");
    table->Edit();
    corvane::setFieldText(table->FieldByName("QUANDO"), "06/03/2021 08:15", "Quando");
    corvane::setFieldText(table->FieldByName("TEXTO"), "6/3/2021 8:15", "Texto");
    table->Post();
    EXPECT_EQ(value("SELECT QUANDO FROM DIA"), "2021-03-06 08:15:00");
    EXPECT_EQ(value("SELECT TEXTO FROM DIA"), "2021-03-06 08:15:00");
    table->Edit();
    EXPECT_THROW(corvane::setFieldText(table->FieldByName("QUANDO"), "6 Mar 2021", "Quando"), std::exception);
    table->Cancel();
}

// The data-bound day box: an empty date shows empty (not the first day of
// the calendar) and stays empty; a day typed keeps the time of day stored.
TEST_F(DateFieldTest, DayBoxShowsAnEmptyDateEmptyAndKeepsTheTimeOfDay)
{
    abre("NULL");
    TDBDateEditZv e;
    e.setDataSource(&source);
    e.setDataField("QUANDO");
    EXPECT_EQ(e.text().trimmed(), QString());
    EXPECT_EQ(table->State(), dsBrowse);
    // Its calendar opens on today's month, not on the box's lowest day.
    e.show();
    e.setFocus();
    QTest::mouseClick(&e, Qt::LeftButton, {}, QPoint(e.width() - 6, e.height() / 2));
    ASSERT_TRUE(e.calendarWidget()->isVisible());
    EXPECT_EQ(e.calendarWidget()->monthShown(), QDate::currentDate().month());
    EXPECT_EQ(e.calendarWidget()->yearShown(), QDate::currentDate().year());
    e.calendarWidget()->window()->hide();
    EXPECT_EQ(e.text().trimmed(), QString()) << "opening the calendar picks no day";
    // A day typed in the empty box is taken.
    e.setFocus();
    QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&e, "15/04/2024");
    EXPECT_EQ(e.date(), QDate(2024, 4, 15));
    table->Post();
    EXPECT_EQ(value("SELECT QUANDO FROM DIA"), "2024-04-15 00:00:00");

    abre("'2021-03-05 14:30:00'");
    EXPECT_EQ(e.text(), "05/03/2021");
    e.setDate(QDate(2021, 3, 7));
    table->Post();
    EXPECT_EQ(value("SELECT QUANDO FROM DIA"), "2021-03-07 14:30:00");
}

// The typed box of a date (with or without its time): the same text typed
// again over the stored moment changes nothing, so the seconds it does not
// show stay; a box of days keeps the stored time of day.
TEST_F(DateFieldTest, ADateTypedAgainKeepsItsTime)
{
    const struct {
        bool comHora;
        const char* typed;
        const char* stored;
    } cases[] = {{true, "05/03/2021 14:30", "2021-03-05 14:30:15"},
                 {true, "05/03/2021 14:31", "2021-03-05 14:31:00"},
                 {false, "05/03/2021", "2021-03-05 14:30:15"},
                 {false, "07/03/2021", "2021-03-07 14:30:15"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        abre("'2021-03-05 14:30:15'");
        TDateTextEdit e(nullptr, table.get(), "QUANDO", "Quando", c.comHora);
        e.carrega();
        e.setText(QString::fromLatin1(c.typed));
        e.setModified(true);
        e.grava();
        if (table->State() != dsBrowse)
            table->Post();
        EXPECT_EQ(value("SELECT QUANDO FROM DIA"), c.stored);
    }
}

// The typed box is a mask of the program's style, whatever the desktop's
// locale: its blanks show where the digits go, the digits typed fill day,
// month, year and time in the style's order, a box without a digit is an
// empty date and a date not whole is refused by its text.
TEST_F(DateFieldTest, TypedDigitsFillTheMaskOfTheProgramsStyle)
{
    const struct {
        QLocale programa;
        bool comHora;
        const char* vazio;
        const char* typed;
        const char* stored; // empty: refused, NULL: an empty date
        const char* shown;
    } cases[] = {
        {QLocale(QLocale::Portuguese, QLocale::Brazil), false, "__/__/____", "01012026", "2026-01-01 14:30:15",
         "01/01/2026"},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), true, "__/__/____ __:__", "010120260630", "2026-01-01 06:30:00",
         "01/01/2026 06:30"},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), true, "__/__/____ __:__", "31122025", "2025-12-31 00:00:00",
         "31/12/2025"},
        {QLocale(QLocale::English, QLocale::UnitedStates), false, "__/__/____", "02282026", "2026-02-28 14:30:15",
         "02/28/2026"},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), false, "__/__/____", "0101202", "", "01/01/202"},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), false, "__/__/____", "", "NULL", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        rebuildFormatoPrograma(c.programa);
        abre("'2021-03-05 14:30:15'");
        TDateTextEdit e(nullptr, table.get(), "QUANDO", "Quando", c.comHora);
        e.show();
        e.carrega();
        e.setFocus();
        e.selectAll();
        QTest::keyClick(&e, Qt::Key_Delete);
        EXPECT_EQ(e.displayText(), QString::fromLatin1(c.vazio));
        QTest::keyClicks(&e, QString::fromLatin1(c.typed));
        EXPECT_EQ(e.textoDigitado(), QString::fromLatin1(c.shown));
        if (!*c.stored) {
            try {
                e.grava();
                ADD_FAILURE() << "taken";
            } catch (const std::exception& x) {
                EXPECT_EQ(QString::fromUtf8(x.what()),
                          QStringLiteral("'%1' não é um valor válido para o campo 'Quando'").arg(c.shown));
            }
            table->Cancel();
            continue;
        }
        e.grava();
        if (table->State() != dsBrowse)
            table->Post();
        EXPECT_EQ(value("SELECT COALESCE(QUANDO, 'NULL') FROM DIA"), c.stored);
        EXPECT_EQ(e.textoDigitado(),
                  TextoDataPrograma(QDateTime::fromString(c.stored, "yyyy-MM-dd HH:mm:ss"), c.comHora))
            << "the box shows the moment taken";
    }
}

// A box bound to a date column through its data source shows the field of
// the current record in the program's style and writes what was typed when
// it is left: a moment typed again keeps the seconds it hides, an emptied
// box empties the field, and an impossible date is refused naming the
// caption, the focus kept in the box and the field untouched.
TEST_F(DateFieldTest, ABoundMaskBoxTakesTheMomentTypedAndRefusesAnImpossibleOne)
{
    const struct {
        const char* typed;
        const char* stored; // empty: refused
    } cases[] = {
        {"060320210915", "2021-03-06 09:15:00"},
        {"050320211430", "2021-03-05 14:30:15"},
        {"", "NULL"},
        {"310220211000", ""},
        {"999920211000", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        abre("'2021-03-05 14:30:15'");
        MessageBoxRecorder boxes;
        QWidget janela;
        auto* e = new TDBDateMaskEdit(&janela, true);
        auto* outro = new QLineEdit(&janela);
        e->move(0, 0);
        outro->move(0, 40);
        e->setDataSource(&source);
        e->setDataField("QUANDO");
        e->setRotulo("Quando");
        janela.show();
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        EXPECT_EQ(e->textoDigitado(), "05/03/2021 14:30");
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, QString::fromLatin1(c.typed));
        const QString digitado = e->textoDigitado();
        outro->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (!*c.stored) {
            EXPECT_EQ(boxes.texts,
                      QStringList{QStringLiteral("'%1' não é um valor válido para o campo 'Quando'").arg(digitado)});
            EXPECT_TRUE(e->hasFocus()) << "the refused date keeps the focus";
            EXPECT_EQ(e->textoDigitado(), digitado) << "what was typed stays to be mended";
            EXPECT_THROW(table->Post(), std::exception) << "the post meets the same refusal";
            table->Cancel();
            EXPECT_EQ(value("SELECT QUANDO FROM DIA"), "2021-03-05 14:30:15");
            continue;
        }
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
        if (table->State() != dsBrowse)
            table->Post();
        EXPECT_EQ(value("SELECT COALESCE(QUANDO, 'NULL') FROM DIA"), c.stored);
    }
}

// ---- picture layout

TEST(ImageZV, ProportionalLayoutInItsBox)
{
    const QByteArray wide =
        "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'><rect width='200' height='100'/></svg>";
    const QByteArray tall =
        "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='200'><rect width='100' height='200'/></svg>";
    TImageZV img;
    img.setGeometry(0, 0, 300, 300);
    img.Loaded();
    img.setCenter(true);
    img.setStretch(stProportional);
    ASSERT_TRUE(img.LoadFromData(wide));
    EXPECT_EQ(img.geometry(), QRect(0, 75, 300, 150));
    ASSERT_TRUE(img.LoadFromData(tall));
    EXPECT_EQ(img.geometry(), QRect(75, 0, 150, 300));
    img.setStretch(stNone);
    EXPECT_EQ(img.geometry(), QRect(0, 0, 300, 300));
    EXPECT_FALSE(img.Stretched());
}

// ---- data-aware edit

class DBEditTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE PONTO (ID INTEGER PRIMARY KEY, PROF REAL, NIVEL INTEGER)");
        exec("INSERT INTO PONTO VALUES (1, 5.5, 3)");
        table = std::make_unique<TADOTableZV>(conn.get(), "PONTO");
        table->Open();
        table->FieldByName("PROF").setDisplayFormat("#,##0.00");
        source.setDataSet(table.get());
    }
    std::unique_ptr<TADOTableZV> table;
    TDataSource source;
};

TEST_F(DBEditTest, TwoDecimalStorageRounding)
{
    TDBEditZv edit;
    edit.setDataSource(&source);
    edit.setDataField("PROF");
    edit.AdjustFormat();
    EXPECT_EQ(table->FieldByName("PROF").EditFormat(), "###0.00");
    EXPECT_EQ(edit.Arredondar(), 2);
    for (auto [typed, stored] : {std::pair{"0.125", 0.12}, {"0.375", 0.38}, {"12.3456", 12.35}}) {
        table->Edit();
        edit.setText(typed);
        edit.UpdateData();
        table->Post();
        EXPECT_DOUBLE_EQ(table->FieldByName("PROF").AsFloat(), stored) << typed;
    }
    EXPECT_EQ(value("SELECT PROF FROM PONTO"), "12.35");
}

TEST_F(DBEditTest, DataControlsShowTheFieldAndWriteOnlyTheUsersChange)
{
    TDBCheckBoxZv check;
    TDbSpinEditzv spin;
    TDBComboBoxZv combo;
    check.setDataSource(&source);
    check.setDataField("NIVEL");
    spin.setDataSource(&source);
    spin.setDataField("NIVEL");
    combo.setDataSource(&source);
    combo.setDataField("NIVEL");
    // showing the field writes nothing back
    EXPECT_TRUE(check.isChecked());
    EXPECT_EQ(spin.value(), 3);
    EXPECT_EQ(combo.currentText(), "3");
    EXPECT_EQ(table->State(), dsBrowse);

    spin.setValue(7); // the other controls follow the field
    ASSERT_EQ(table->State(), dsEdit);
    EXPECT_EQ(table->FieldByName("NIVEL").AsInteger(), 7);
    EXPECT_EQ(combo.currentText(), "7");
    table->Post();
    combo.setCurrentText("0");
    EXPECT_FALSE(check.isChecked());
    table->Post();
    check.setChecked(true);
    table->Post();
    EXPECT_NE(value("SELECT NIVEL FROM PONTO"), "0");
}

TEST_F(DBEditTest, EmptiedEditStoresNullAndMinusIsChecked)
{
    QWidget w;
    auto* edit = new TDBEditZv(&w);
    auto* other = new QLineEdit(&w);
    edit->setDataSource(&source);
    edit->setDataField("PROF");
    w.show();
    edit->setFocus();
    QApplication::processEvents();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    other->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(table->State(), dsEdit);
    EXPECT_TRUE(table->FieldByName("PROF").IsNull());
    table->Post();
    EXPECT_EQ(value("SELECT PROF IS NULL FROM PONTO"), "1");

    auto* nivel = new TDBEditZv(&w);
    nivel->setDataSource(&source);
    nivel->setDataField("NIVEL");
    nivel->setFocus();
    nivel->setText("");
    QTest::keyClicks(nivel, "-4");
    EXPECT_EQ(nivel->text(), "4"); // the minus key is refused
    nivel->setNegativeAccepted(true);
    nivel->setText("");
    QTest::keyClicks(nivel, "-4");
    EXPECT_EQ(nivel->text(), "-4");
}

TEST_F(DBEditTest, DeniedUnbindsAndFullRebinds)
{
    TDBEditZv edit;
    edit.setDataSource(&source);
    edit.setDataField("PROF");
    EXPECT_EQ(edit.S()->LogicalFieldName(), "PROF");
    EXPECT_EQ(edit.text(), "5.50");
    edit.S()->setAccessLevel(alDenied);
    EXPECT_EQ(edit.DataSource(), nullptr);
    EXPECT_EQ(edit.text(), "");
    edit.S()->setAccessLevel(alFull);
    EXPECT_EQ(edit.DataSource(), &source);
    EXPECT_EQ(edit.text(), "5.50");
}

TEST_F(DBEditTest, EnterMovesOnWithoutInserting)
{
    QWidget w;
    auto* edit = new TDBEditZv(&w);
    auto* next = new QLineEdit(&w);
    edit->setChangeFocusEnter(true);
    edit->setDataSource(&source);
    edit->setDataField("PROF");
    w.show();
    edit->setFocus();
    QApplication::processEvents();
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(table->RecordCount(), 1);
}

// Text being typed reaches its field at every post of the record, also one
// that moves no focus (a window closed by its close box or Escape, a
// navigator key): each bound edit and memo writes it first, whatever data
// source binds it. Text a field cannot take refuses the post and stays.
TEST_F(DBEditTest, APostStoresTheTextBeingTypedWithoutLeavingTheControl)
{
    exec("ALTER TABLE PONTO ADD COLUMN NOTA TEXT");
    table->Close();
    table->Open();
    TDataSource outra(nullptr, table.get());
    QWidget w;
    auto* prof = new TDBEditZv(&w);
    prof->setDataSource(&source);
    prof->setDataField("PROF");
    auto* nota = new TDBMemoZv(&w);
    nota->setDataSource(&outra);
    nota->setDataField("NOTA");
    w.show();
    const struct {
        QWidget* controle;
        const char* digitado;
        const char* coluna;
        const char* gravado;
    } casos[] = {{prof, "7.25", "PROF", "7.25"}, {nota, "digitado", "NOTA", "digitado"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        c.controle->setFocus();
        QApplication::processEvents();
        if (auto* e = qobject_cast<QLineEdit*>(c.controle))
            e->selectAll();
        QTest::keyClicks(c.controle, c.digitado);
        ASSERT_EQ(table->State(), dsEdit);
        ASSERT_TRUE(c.controle->hasFocus());
        table->UpdateRecord();
        EXPECT_TRUE(table->Modified());
        table->Post();
        EXPECT_EQ(value(QStringLiteral("SELECT %1 FROM PONTO").arg(c.coluna)), c.gravado);
    }
    // A control no longer bound writes nothing into the record.
    prof->setDataSource(nullptr);
    table->Edit();
    table->FieldByName("NIVEL").setValue(4);
    table->Post();
    EXPECT_EQ(value("SELECT PROF || ' ' || NIVEL FROM PONTO"), "7.25 4");

    prof->setDataSource(&source);
    prof->setFocus();
    prof->selectAll();
    QTest::keyClicks(prof, "x1");
    EXPECT_ANY_THROW(table->Post());
    EXPECT_EQ(table->State(), dsEdit);
    EXPECT_EQ(prof->text(), "x1");
    EXPECT_EQ(value("SELECT PROF FROM PONTO"), "7.25");
    table->Cancel();
}
