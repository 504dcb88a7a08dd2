// The client dataset in memory and through its netCDF file: values of every
// type, empty values, appends, deletes, filters and field look-up.
#include "ClientDataSet.h"
#include "DateTimeDays.h"
#include "LocalZone.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <ctime>
#include <optional>
#include <vector>

using namespace corvane;

namespace {

// The static helpers take the dataset as a parameter, so a test can use them on several datasets,
// one after another, for the same file.
class ClientDataSetTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // TEMPO (double), NIVEL (16-bit), NO (32-bit), SECAO (string 20), DATA (date-time).
    static void defineStation(ClientDataSet& ds)
    {
        // Clearing first makes the helper give the same five fields whatever the dataset had
        // before. Tests also reach these fields by number, such as 3 for SECAO, so their order
        // matters.
        ds.clearFieldDefs();
        ds.addFieldDef("TEMPO", FieldType::Double);
        ds.addFieldDef("NIVEL", FieldType::SmallInt);
        ds.addFieldDef("NO", FieldType::Integer);
        ds.addFieldDef("SECAO", FieldType::String, 20);
        ds.addFieldDef("DATA", FieldType::DateTime);
    }

    // Only TEMPO and NIVEL are set; NO, SECAO and DATA stay empty, which a later test relies on.
    // The row is posted here, so the caller has no edit left open.
    static void appendRow(ClientDataSet& ds, double tempo, int nivel)
    {
        ds.append();
        ds.fieldByName("TEMPO").setAsFloat(tempo);
        ds.fieldByName("NIVEL").setAsInteger(nivel);
        ds.post();
    }

    // Walks through the records, so it follows an active filter and moves the cursor: afterwards
    // the dataset is at its end, and a caller that goes on reading must call first(). An empty
    // value comes out as 0.
    static std::vector<double> column(ClientDataSet& ds, const QString& name)
    {
        std::vector<double> values;
        for (ds.first(); !ds.eof(); ds.next())
            values.push_back(ds.fieldByName(name).asFloat());
        return values;
    }

    // Removed with the fixture at the end of each test, along with the files in it.
    QTemporaryDir dir;
};

TEST_F(ClientDataSetTest, EveryTypeAndEmptyValuesSurviveTheFile)
{
    // Given in UTC, so that the result doesn't depend on the zone of the test machine. The date is
    // a leap day and the time has milliseconds.
    const QDateTime when(QDate(2024, 2, 29), QTime(13, 45, 10, 250), Qt::UTC);
    // The values are QVariants because an invalid QVariant stands for an empty value, which a
    // plain number could not express.
    struct Row {
        QVariant tempo, nivel, no, secao, data;
    };
    // The rows go to the edges: the smallest and largest 16-bit and 32-bit integers, a text of
    // exactly 20 characters and dates before 1900. 1899-12-30 is day 0, which must not be taken
    // for empty, and neither must NaN. The LL is needed because 2147483648 doesn't fit an int.
    const std::vector<Row> rows = {
        {1.5, 3, 123456, QString("Ação"), when},
        {-1e-300, -32768, -2147483648LL, QString("日本語 ç ü €"), QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC)},
        {QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}, // every value empty
        {std::nan(""), 32767, 2147483647, QString("12345678901234567890"),
         QDateTime(QDate(1850, 1, 1), QTime(6, 0), Qt::UTC)},
    };
    {
        ClientDataSet ds(path("types.CDS"));
        defineStation(ds);
        ds.createDataSet();
        ds.setLogChanges(false);
        for (const Row& r : rows) {
            ds.append();
            // Setting an invalid QVariant empties the field, so the third row goes through the
            // same calls as the others.
            ds.fieldByName("TEMPO").setValue(r.tempo);
            ds.fieldByName("NIVEL").setValue(r.nivel);
            ds.fieldByName("NO").setValue(r.no);
            ds.fieldByName("SECAO").setValue(r.secao);
            ds.fieldByName("DATA").setValue(r.data);
            ds.post();
        }
        ds.close();
    }
    // A second dataset with no field definitions: names, types and sizes have to come from the
    // file.
    ClientDataSet ds(path("types.CDS"));
    ds.open();
    ASSERT_EQ(ds.recordCount(), 4);
    ASSERT_EQ(ds.fieldCount(), 5);
    EXPECT_EQ(ds.field(3).dataType(), FieldType::String);
    EXPECT_EQ(ds.field(3).size(), 20);
    EXPECT_EQ(ds.field(4).dataType(), FieldType::DateTime);
    int i = 0;
    for (ds.first(); !ds.eof(); ds.next(), ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(i);
        // In the order of the field definitions, so that number f means the same value here and in
        // the dataset.
        const std::vector<QVariant> given{r.tempo, r.nivel, r.no, r.secao, r.data};
        for (int f = 0; f < 5; ++f)
            EXPECT_EQ(ds.field(f).isNull(), !given[f].isValid()) << f;
        // NaN isn't equal to itself, so it needs a test of its own; EXPECT_EQ would fail even on a
        // correct result.
        if (r.tempo.isValid()) {
            if (std::isnan(r.tempo.toDouble()))
                EXPECT_TRUE(std::isnan(ds.fieldByName("TEMPO").asFloat()));
            else
                EXPECT_EQ(ds.fieldByName("TEMPO").asFloat(), r.tempo.toDouble());
        }
        if (r.nivel.isValid()) {
            EXPECT_EQ(ds.fieldByName("NIVEL").asInteger(), r.nivel.toInt());
        }
        if (r.no.isValid()) {
            EXPECT_EQ(ds.fieldByName("NO").asInteger(), r.no.toLongLong());
        }
        // Needs no check for emptiness: an invalid QVariant gives an empty string, and so does the
        // empty field.
        EXPECT_EQ(ds.fieldByName("SECAO").asString(), r.secao.toString());
        if (r.data.isValid()) {
            EXPECT_EQ(ds.fieldByName("DATA").asQDateTime(), r.data.toDateTime());
        }
    }
    // Empty values read as zero and empty text.
    ds.setRecordIndex(2);
    EXPECT_EQ(ds.fieldByName("TEMPO").asFloat(), 0.0);
    EXPECT_EQ(ds.fieldByName("NO").asInteger(), 0);
    EXPECT_FALSE(ds.fieldByName("DATA").asQDateTime().isValid());
    // value() is what tells empty from zero or empty text: it gives back an invalid QVariant.
    EXPECT_FALSE(ds.fieldByName("SECAO").value().isValid());
}

TEST_F(ClientDataSetTest, TextIsCutToTheFieldSizeInCharactersNotBytes)
{
    ClientDataSet ds;
    // The size counts characters. The text kept below is 4 characters, but 5 UTF-16 units in a
    // QString and 9 bytes in UTF-8.
    ds.addFieldDef("NOME", FieldType::String, 4);
    ds.createDataSet();
    ds.append();
    // The emoji takes two units in a QString. A cut after 4 units would split it and leave half a
    // character.
    ds.fieldByName("NOME").setAsString(QString::fromUtf8("ÇÃO😀xyz")); // a character outside the BMP
    ds.post();
    // The text is already cut in memory, before a file is involved; the second check shows that
    // the file changes nothing more.
    EXPECT_EQ(ds.fieldByName("NOME").asString(), QString::fromUtf8("ÇÃO😀"));
    ds.saveToFile(path("cut.CDS"));
    ClientDataSet back;
    back.loadFromFile(path("cut.CDS"));
    EXPECT_EQ(back.fieldByName("NOME").asString(), QString::fromUtf8("ÇÃO😀"));
}

TEST_F(ClientDataSetTest, DateTimesAreDayNumbersFrom1899)
{
    // The whole part of the number gives the day and the fraction the time, counted forward from
    // midnight even for negative numbers. So -1.25 is day -1, 1899-12-29, at 0.25 of the day,
    // 06:00, and not 18:00 on the 28th. The last two cases lie on the first and last day that have
    // a date.
    struct Case {
        double days;
        QDateTime when;
    } cases[] = {
        {0.0, QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC)},
        {2.75, QDateTime(QDate(1900, 1, 1), QTime(18, 0), Qt::UTC)},
        {-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0), Qt::UTC)},
        {45351.5, QDateTime(QDate(2024, 2, 29), QTime(12, 0), Qt::UTC)},
        {-693593.5, QDateTime(QDate(1, 1, 1), QTime(12, 0), Qt::UTC)},
        {2958465.75, QDateTime(QDate(9999, 12, 31), QTime(18, 0), Qt::UTC)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dateTimeFromDays(c.days), c.when) << c.days;
        // The way back must give the same number, sign included; a few units in the last place are
        // allowed for the arithmetic.
        EXPECT_DOUBLE_EQ(daysFromDateTime(c.when), c.days);
    }
    // A time that rounds to midnight moves to the next day.
    EXPECT_EQ(dateTimeFromDays(1.0 - 1e-10), QDateTime(QDate(1899, 12, 31), QTime(0, 0), Qt::UTC));
    // Numbers no date has, as a damaged or foreign file may hold them: no date.
    for (double days : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -1e300, 2958466.0, -693594.0, 9.2e18})
        EXPECT_FALSE(dateTimeFromDays(days).isValid()) << days;
}

// In Brazil the clocks went forward at midnight of 2018-11-04: dates and
// date texts of that day keep their wall-clock value.
TEST_F(ClientDataSetTest, DatesOnADayWithoutLocalMidnightKeepTheirValue)
{
    // Held in an optional so that the zone can be ended at a chosen point before the end of the
    // test. On that day local time went from 00:00 straight to 01:00, so neither midnight nor
    // 00:30 exists there.
    std::optional<LocalZone> zone(std::in_place, "America/Sao_Paulo");
    ClientDataSet ds;
    ds.addFieldDef("DATA", FieldType::DateTime);
    ds.createDataSet();
    // Three forms of text: a date alone, a date and time with a blank between them, and one with a
    // T and milliseconds.
    const char* texts[] = {"2018-11-04", "2018-11-04 00:30:00", "2018-11-04T00:30:00.250"};
    for (const char* text : texts) {
        ds.append();
        ds.fieldByName("DATA").setValue(QString(text));
        ds.post();
    }
    ds.append();
    // A QDate has no time at all and must give the whole day number, the same as the text with the
    // date alone.
    ds.fieldByName("DATA").setValue(QDate(2018, 11, 4));
    ds.post();
    // The numbers are read while the zone is still in force, so that reading is tested under it as
    // well as setting.
    std::vector<double> read;
    for (ds.first(); !ds.eof(); ds.next())
        read.push_back(ds.fieldByName("DATA").asDateTime());
    zone.reset();
    // Counting days between two QDates involves no time zone, so the expected value, 43408, can't
    // be shifted by the change of the clocks.
    const double day = QDate(1899, 12, 30).daysTo(QDate(2018, 11, 4));
    // Half an hour is 0.5 / 24 of a day, and 30 minutes and 0.25 seconds are 1800.25 of its 86400
    // seconds.
    const std::vector<double> expected = {day, day + 0.5 / 24, day + (1800.25 / 86400), day};
    // Has to stop the test on a difference, since the loop uses one index for both lists.
    ASSERT_EQ(read.size(), expected.size());
    for (size_t i = 0; i < read.size(); ++i)
        EXPECT_NEAR(read[i], expected[i], 1e-9) << i;
}

// Goes through both ways of appending, through a dataset opened on the file and through
// appendToFile from a separate table, and checks that the order is kept across them.
TEST_F(ClientDataSetTest, AppendingThreeRowsToATwoRowFileGivesFiveInOrder)
{
    const QString file = path("EST00001.CDS");
    {
        ClientDataSet ds(file);
        defineStation(ds);
        ds.createDataSet();
        appendRow(ds, 1, 10);
        appendRow(ds, 2, 20);
        ds.close();
    }
    // A station step: open, append, close (the rows go to the end of the file).
    {
        ClientDataSet ds(file);
        // The definitions come from the file here, so the rows can be added without defineStation.
        ds.open();
        appendRow(ds, 3, 30);
        appendRow(ds, 4, 40);
        ds.close();
    }
    // A separate table added to the file.
    {
        // Has no file name of its own; its row reaches the file through appendToFile alone, which
        // needs the same columns as the file has.
        ClientDataSet extra;
        defineStation(extra);
        extra.createDataSet();
        appendRow(extra, 5, 50);
        extra.appendToFile(file);
    }
    ClientDataSet ds(file);
    ds.open();
    EXPECT_EQ(column(ds, "TEMPO"), (std::vector<double>{1, 2, 3, 4, 5}));
    EXPECT_EQ(column(ds, "NIVEL"), (std::vector<double>{10, 20, 30, 40, 50}));
    // column() left the cursor at the end, so go back before reading a field.
    ds.first();
    EXPECT_TRUE(ds.fieldByName("SECAO").isNull());

    // A table of other columns is refused and the file keeps its rows.
    ClientDataSet other;
    // One column of another name; the row makes sure there would be something to append.
    other.addFieldDef("X", FieldType::Double);
    other.createDataSet();
    other.appendRows(1);
    EXPECT_THROW(other.appendToFile(file), ClientDataSetError);
    ClientDataSet again(file);
    again.open();
    // Five, as before the refused append.
    EXPECT_EQ(again.recordCount(), 5);
}

TEST_F(ClientDataSetTest, DeletedRowsAreGoneFromTheRewrittenFile)
{
    const QString file = path("EST00002.CDS");
    {
        ClientDataSet ds(file);
        defineStation(ds);
        ds.createDataSet();
        for (int t = 1; t <= 6; ++t)
            appendRow(ds, t * 1000, t);
        ds.close();
    }
    {
        // Keep the rows up to TEMPO 3000, as a continued run does.
        ClientDataSet ds(file);
        ds.open();
        ds.first();
        // deleteRecord leaves the cursor on the record that followed the deleted one. Calling
        // next() after it would skip a record, so the loop moves on only when the record is kept.
        while (!ds.eof()) {
            if (ds.fieldByName("TEMPO").asFloat() > 3000)
                ds.deleteRecord();
            else
                ds.next();
        }
        EXPECT_EQ(ds.recordCount(), 3);
        // The deletion reaches the file here; until then the file still has all six rows.
        ds.close();
    }
    ClientDataSet ds(file);
    ds.open();
    EXPECT_EQ(column(ds, "TEMPO"), (std::vector<double>{1000, 2000, 3000}));
}

// A cancelled edit gives the old value back, a cancelled append removes the new record, and only
// what was posted reaches the file.
TEST_F(ClientDataSetTest, EditAndCancelRestoreOrChangeARecordInTheFile)
{
    const QString file = path("edit.CDS");
    {
        ClientDataSet ds(file);
        defineStation(ds);
        ds.createDataSet();
        appendRow(ds, 1, 1);
        appendRow(ds, 2, 2);
        ds.first();
        ds.edit();
        ds.fieldByName("TEMPO").setAsFloat(99);
        ds.cancel();
        ds.next();
        ds.edit();
        ds.fieldByName("TEMPO").setAsFloat(7);
        ds.post();
        // The record with 55 exists only until the cancel and must not appear in the file, not
        // even as an empty row.
        ds.append();
        ds.fieldByName("TEMPO").setAsFloat(55);
        ds.cancel();
        ds.close();
    }
    ClientDataSet ds(file);
    ds.open();
    // 99 and 55 were cancelled and 7 was posted over 2.
    EXPECT_EQ(column(ds, "TEMPO"), (std::vector<double>{1, 7}));
    // Changing an existing row of an opened file rewrites it.
    ds.first();
    ds.edit();
    ds.fieldByName("TEMPO").setAsFloat(-1);
    // The edit hasn't been posted; close() does that before it stores the file.
    ds.close();
    ds.open();
    EXPECT_EQ(column(ds, "TEMPO"), (std::vector<double>{-1, 7}));
}

TEST_F(ClientDataSetTest, FilterOnOpenShowsOnlyMatchingRecords)
{
    const QString file = path("N00003600m000.CDS");
    {
        ClientDataSet ds(file);
        ds.addFieldDef("NIVEL", FieldType::SmallInt);
        ds.addFieldDef("TEMPO", FieldType::Integer);
        ds.addFieldDef("U", FieldType::Double);
        ds.addFieldDef("SECAO", FieldType::String, 10);
        ds.createDataSet();
        for (int node = 0; node < 3; ++node)
            for (int level : {0, 5}) {
                // Rows added this way are filled by row and column number, without moving the
                // cursor or starting an edit.
                ds.appendRows(1);
                const std::size_t r = ds.rowCount() - 1;
                ds.setIntegerAt(r, 0, level);
                ds.setIntegerAt(r, 1, node * 1000);
                // Level 5 adds 0.5, so the six rows have U = 0, 0.5, 1, 1.5, 2, 2.5. Each value
                // belongs to one row, and the U values alone tell which rows a filter let through.
                ds.setFloatAt(r, 2, node + level / 10.0);
                ds.setStringAt(r, 3, node == 1 ? "Meio" : "");
            }
        ds.close();
    }
    // The expected values are in file order, not in the order of the conditions. In the case with
    // OR, TEMPO < 1 gives 0 and 0.5 and the part in parentheses gives 2. The spellings also vary:
    // with and without blanks, field names and AND in lower case.
    struct Case {
        const char* filter;
        std::vector<double> u;
    } cases[] = {
        {"NIVEL=5", {0.5, 1.5, 2.5}},
        {"NIVEL = 0", {0, 1, 2}},
        {"nivel = 5 AND TEMPO=1000", {1.5}},
        {"TEMPO <= 1000 and NIVEL <> 0", {0.5, 1.5}},
        {"(NIVEL = 0 AND TEMPO > 1000) OR TEMPO < 1", {0, 0.5, 2}},
        {"SECAO = 'Meio'", {1, 1.5}},
        {"U >= 2.5", {2.5}},
        {"NIVEL = 7", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        ClientDataSet ds(file);
        // Filter and switch are both set before the open, so the first record shown already has to
        // match.
        ds.setFilter(c.filter);
        ds.setFiltered(true);
        ds.open();
        EXPECT_EQ(ds.recordCount(), int(c.u.size()));
        EXPECT_EQ(column(ds, "U"), c.u);
        // Switching the filter off on the open dataset brings all six rows back without reading
        // the file again.
        ds.setFiltered(false);
        EXPECT_EQ(ds.recordCount(), 6);
    }
    ClientDataSet ds(file);
    ds.setFilter("PLANO = 3"); // no such field
    ds.setFiltered(true);
    // The field names can be checked only once the file's columns are known, so the error comes
    // from open() and leaves the dataset closed.
    EXPECT_THROW(ds.open(), ClientDataSetError);
    EXPECT_FALSE(ds.active());
    // Two operators in a row: here the filter's grammar is wrong and not a field name.
    ds.setFilter("NIVEL = = 3");
    EXPECT_THROW(ds.open(), ClientDataSetError);
}

TEST_F(ClientDataSetTest, DeletingFilteredRecordsKeepsTheOthers)
{
    const QString file = path("f.CDS");
    {
        ClientDataSet ds(file);
        ds.addFieldDef("FONTE", FieldType::Integer);
        ds.createDataSet();
        for (int i = 0; i < 6; ++i) {
            ds.append();
            // There is no post here: the next append() posts the record, and close() posts the
            // last one.
            ds.field(0).setAsInteger(i % 2);
        }
        ds.close();
    }
    {
        ClientDataSet ds(file);
        ds.setFilter("FONTE = 1");
        ds.setFiltered(true);
        ds.open();
        ds.first();
        // There is no next() in the loop, since the next matching record takes the place of the
        // deleted one; the loop ends when none is left.
        while (!ds.eof())
            ds.deleteRecord();
        EXPECT_EQ(ds.recordCount(), 0);
        // recordCount() follows the filter, while rowCount() counts the rows of the table. The
        // three rows with 0 are hidden, not gone.
        EXPECT_EQ(ds.rowCount(), 3u);
        ds.close(); // the whole table is stored, not only the filtered records
    }
    ClientDataSet ds(file);
    ds.open();
    EXPECT_EQ(column(ds, "FONTE"), (std::vector<double>{0, 0, 0}));
}

TEST_F(ClientDataSetTest, FieldsAreFoundIgnoringCaseAndKeepAnyName)
{
    const QString file = path("names.CDS");
    {
        ClientDataSet ds(file);
        // The names are a test for the file format: one starts with @ and has an accent, a blank
        // and a dot, one is made of digits, one has a double underscore, and "row" is also the
        // name of the dimension the columns lie on.
        ds.addFieldDef("Elevacao", FieldType::Double);
        ds.addFieldDef("@Área Hid.", FieldType::Double);
        ds.addFieldDef("123", FieldType::Double);
        ds.addFieldDef("DSEm__1", FieldType::Double);
        ds.addFieldDef("row", FieldType::Double);
        // Names that differ only in case are the same field. The refused definition leaves no
        // trace, as the count of 5 after reopening shows.
        EXPECT_THROW(ds.addFieldDef("ELEVACAO", FieldType::Double), ClientDataSetError);
        ds.createDataSet();
        ds.append();
        for (int f = 0; f < ds.fieldCount(); ++f)
            ds.field(f).setAsFloat(f + 1);
        ds.close();
    }
    ClientDataSet ds(file);
    ds.open();
    ASSERT_EQ(ds.fieldCount(), 5);
    EXPECT_EQ(ds.field(1).fieldName(), QString::fromUtf8("@Área Hid."));
    EXPECT_EQ(ds.fieldByName("ELEVACAO").asFloat(), 1);
    EXPECT_EQ(ds.fieldByName("elevacao").index(), 0);
    // Ignoring case must also work for letters outside ASCII, here Á and á.
    EXPECT_EQ(ds.fieldByName(QString::fromUtf8("@área hid.")).asFloat(), 2);
    EXPECT_EQ(ds.fieldByName("123").asFloat(), 3);
    EXPECT_EQ(ds.fieldByName("dsem__1").asFloat(), 4);
    EXPECT_EQ(ds.fieldByName("ROW").asFloat(), 5);
    // The two look-ups differ for an unknown name: findField() returns null for the caller to
    // test, and fieldByName() throws.
    EXPECT_EQ(ds.findField("HS"), nullptr);
    EXPECT_THROW(ds.fieldByName("HS"), ClientDataSetError);
}

TEST_F(ClientDataSetTest, ValuesOutsideAFieldAreRefused)
{
    ClientDataSet ds;
    defineStation(ds);
    ds.createDataSet();
    // The table is open but no record is being edited, so setting a value is an error and doesn't
    // start an edit by itself.
    EXPECT_THROW(ds.fieldByName("TEMPO").setAsFloat(1), ClientDataSetError); // not editing
    ds.append();
    // A 16-bit field ends at 32767. The value is refused, not cut or wrapped round.
    EXPECT_THROW(ds.fieldByName("NIVEL").setAsFloat(40000), ClientDataSetError);
    // NaN has no integer value, so an integer field refuses it, though a double field accepts it.
    EXPECT_THROW(ds.fieldByName("NO").setAsFloat(std::nan("")), ClientDataSetError);
    EXPECT_THROW(ds.fieldByName("TEMPO").setAsString("abc"), ClientDataSetError);
    ds.fieldByName("NIVEL").setAsFloat(2.5); // rounded half to even
    EXPECT_EQ(ds.fieldByName("NIVEL").asInteger(), 2);
    // Blanks around a number are ignored, while text that isn't a number was refused just above.
    ds.fieldByName("TEMPO").setAsString(" 3.25 ");
    EXPECT_EQ(ds.fieldByName("TEMPO").asFloat(), 3.25);
    // The refused values haven't spoiled the record: it can still be posted.
    ds.post();
}

TEST_F(ClientDataSetTest, NavigationFollowsTheRecords)
{
    ClientDataSet ds;
    ds.addFieldDef("X", FieldType::Double);
    ds.createDataSet();
    // In an empty table even first() finds no record: eof() is true at once, and a field read
    // without a record is empty, not an error.
    ds.first();
    EXPECT_TRUE(ds.eof());
    EXPECT_TRUE(ds.fieldByName("X").isNull());
    for (int i = 1; i <= 3; ++i) {
        ds.append();
        ds.field(0).setAsFloat(i);
    }
    // Posts the third record, which the loop left open, and moves to it.
    ds.last();
    EXPECT_EQ(ds.field(0).asFloat(), 3);
    // After last() eof() is already true although the cursor is still on a readable record, so a
    // loop that tests eof() has to begin with first().
    EXPECT_TRUE(ds.eof());
    ds.prior();
    EXPECT_EQ(ds.field(0).asFloat(), 2);
    // The new record goes before the current one, which is 2, and so lands between 1 and 2.
    ds.insert();
    ds.field(0).setAsFloat(1.5);
    ds.post();
    EXPECT_EQ(column(ds, "X"), (std::vector<double>{1, 1.5, 2, 3}));
    ds.first();
    ds.prior();
    // prior() on the first record moves nowhere and sets bof(); the record stays readable.
    EXPECT_TRUE(ds.bof());
    EXPECT_EQ(ds.field(0).asFloat(), 1);
}

TEST_F(ClientDataSetTest, AReadOnlyUseLeavesTheFileAsItWas)
{
    const QString file = path("ro.CDS");
    {
        ClientDataSet ds(file);
        ds.addFieldDef("X", FieldType::Double);
        ds.createDataSet();
        // Three rows of empty values are enough, since only the bytes of the file matter here.
        ds.appendRows(3);
        ds.close();
    }
    const QDateTime before = QFileInfo(file).lastModified();
    // A lambda called on the spot: its QFile is closed again before the dataset opens the file,
    // and the bytes can be const.
    const QByteArray bytes = [&] {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    {
        // close() isn't called, so the destructor has to see as well that nothing was changed.
        ClientDataSet ds(file);
        ds.open();
        for (ds.first(); !ds.eof(); ds.next())
            ds.field(0).asFloat();
    }
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), bytes);
    // The time is compared as well as the contents, because writing the same bytes again would
    // pass the first check.
    EXPECT_EQ(QFileInfo(file).lastModified(), before);
}

TEST_F(ClientDataSetTest, ClosingUnderAnotherNameStoresACopy)
{
    {
        ClientDataSet ds(path("a.CDS"));
        ds.addFieldDef("X", FieldType::Double);
        ds.createDataSet();
        ds.appendRows(2);
        // Only row 1 gets a value, so row 0 can show that empty values are copied as empty.
        ds.setFloatAt(1, 0, 4.5);
        ds.close();
    }
    {
        // The dataset is named b.CDS but takes its rows from a.CDS. The name given at construction
        // decides where they are stored, not the file they were loaded from.
        ClientDataSet ds(path("b.CDS"));
        ds.loadFromFile(path("a.CDS"));
    } // freeing stores it too
    ClientDataSet ds(path("b.CDS"));
    ds.open();
    ASSERT_EQ(ds.rowCount(), 2u);
    EXPECT_TRUE(ds.isNullAt(0, 0));
    EXPECT_EQ(ds.floatAt(1, 0), 4.5);
}

TEST_F(ClientDataSetTest, MissingFileIsReported)
{
    // Nothing has created this file; the name follows the pattern of the program's result files.
    ClientDataSet ds(path("M00000000m000.CDS"));
    try {
        ds.open();
        FAIL();
    } catch (const ClientDataSetError& e) {
        EXPECT_TRUE(e.message().contains("M00000000m000.CDS")) << e.what();
        // The message has to give the reason too, so that a missing file can be told from a
        // damaged one.
        EXPECT_TRUE(e.message().contains(QString::fromUtf8("não foi encontrado"))) << e.what();
    }
    EXPECT_FALSE(ds.active());
    // Neither the failed open nor the error handling may have left an empty file behind.
    EXPECT_FALSE(QFileInfo::exists(path("M00000000m000.CDS")));
}

} // namespace
