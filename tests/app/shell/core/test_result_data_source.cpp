// The result grid's data source: seconds, hours, days and calendar time by
// column ID, row counts, and the time of the focused row.
#include "DelphiFormat.h"
#include "ResultDataSource.h"
#include "ShellTestSupport.h"

#include <gtest/gtest.h>
#include <QItemSelectionModel>

namespace {

class ResultGrid : public shelltest::BrazilianLocale {
protected:
    QStringList column(const TResultDataSource& ds, int item) const
    {
        QStringList out;
        for (int r = 0; r < ds.RecordCount(); ++r)
            out << ds.GetValue(r, item).toString();
        return out;
    }
};

TEST_F(ResultGrid, SecondsHoursDaysAndDatesByColumnId)
{
    TResultDataSource ds;
    ds.setColumnIds({3, 0, 1, 2, 7}); // IDs, not positions, choose the content
    ds.TimeSeries(0, 3600, 3);
    EXPECT_EQ(ds.rowCount(), 3);
    EXPECT_EQ(ds.columnCount(), 5);
    EXPECT_EQ(column(ds, 1), (QStringList{"0,000", "3600,000", "7200,000"}));
    EXPECT_EQ(column(ds, 2), (QStringList{"0,000", "1,000", "2,000"}));
    EXPECT_EQ(column(ds, 3), (QStringList{"0,000", "0,042", "0,083"}));
    EXPECT_FALSE(ds.GetValue(0, 4).isValid()); // ID 7 shows nothing
    // The headers name each column's unit, not its position.
    QStringList headers;
    for (int c = 0; c < ds.columnCount(); ++c)
        headers << ds.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{"Tempo (Data hh:mm)", "Tempo (s)", "Tempo (h)", "Tempo (dias)", ""}));

    ds.setInitialDate(QDateTime(QDate(2020, 3, 1), QTime(0, 0)));
    ds.TimeSeries(5400, 86400, 2);
    EXPECT_EQ(ds.GetValue(0, 0).toString(), "01/03/2020 01:30");
    EXPECT_EQ(ds.data(ds.index(1, 0)).toString(), "02/03/2020 01:30");
}

// Under a program format whose own short date has month names the calendar
// times are still listed in the program's one style, as digits.
TEST_F(ResultGrid, CalendarTimesTakeTheProgramsDateStyle)
{
    rebuildFormatoPrograma(QLocale::c());
    TResultDataSource ds;
    ds.setColumnIds({3});
    ds.setInitialDate(QDateTime(QDate(2026, 12, 28), QTime(0, 0)));
    ds.TimeSeries(1800, 3600, 2);
    EXPECT_EQ(column(ds, 0), (QStringList{"28/12/2026 00:30", "28/12/2026 01:30"}));
}

TEST_F(ResultGrid, RecordCountKeepsTimesAndEditsGoToTheSecondsColumn)
{
    TResultDataSource ds;
    ds.TimeSeries(0, 3600, 3);
    ds.setRecordCount(2);
    EXPECT_EQ(column(ds, 0), (QStringList{"0,000", "3600,000"}));
    ds.setRecordCount(3);
    EXPECT_FALSE(ds.GetValue(2, 0).isValid()); // a new row has no time yet
    EXPECT_EQ(ds.AppendRecord(), 3);
    ds.SetValue(3, 0, 60.0);
    ds.SetValue(3, 1, 99.0); // other columns are not stored
    EXPECT_EQ(ds.GetValue(3, 0).toString(), "60,000");
    EXPECT_TRUE(ds.setData(ds.index(2, 0), 30.0));
    EXPECT_EQ(ds.GetValue(2, 1).toString(), "0,008");
    ds.setRecordCount(0);
    EXPECT_EQ(ds.rowCount(), 0);
}

// Times typed in the seconds column, under the user's decimal comma.
TEST_F(ResultGrid, TypedTimesAreReadWithTheUsersSeparator)
{
    struct Case {
        QVariant typed;
        bool stored;
        const char* shown; // seconds column afterwards
    };
    const Case cases[] = {
        {QString("5400,5"), true, "5400,500"},
        {QString(" 60,25 "), true, "60,250"},
        {QString("7200.75"), true, "7200,750"},
        {QString("12"), true, "12,000"},
        {90.5, true, "90,500"},
        {QString("abc"), false, "10,000"}, // the time stays as it was
        {QString("1,2,3"), false, "10,000"},
        {QString(""), true, ""}, // no time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toString().toStdString());
        TResultDataSource ds;
        ds.TimeSeries(10, 20, 1);
        EXPECT_EQ(ds.setData(ds.index(0, 0), c.typed), c.stored);
        EXPECT_EQ(ds.GetValue(0, 0).toString(), QString::fromUtf8(c.shown));
    }
}

TEST_F(ResultGrid, SelectedTimeIsTheFocusedRowsTime)
{
    TResultDataSource ds;
    ds.TimeSeries(10, 20, 4);
    EXPECT_FALSE(ds.SelectedTime().isValid());
    QItemSelectionModel selection(&ds);
    ds.setSelectionModel(&selection);
    EXPECT_FALSE(ds.SelectedTime().isValid());
    selection.setCurrentIndex(ds.index(2, 1), QItemSelectionModel::ClearAndSelect);
    EXPECT_DOUBLE_EQ(ds.SelectedTime().toDouble(), 50.0);
}

// A run adds its times to a list the user may be choosing from: new rows,
// a stored time and another start date keep the chosen rows and the
// focused one.
TEST_F(ResultGrid, AddedRowsAndChangedTextsKeepTheChosenRows)
{
    TResultDataSource ds;
    ds.TimeSeries(0, 3600, 3);
    QItemSelectionModel selection(&ds);
    ds.setSelectionModel(&selection);
    selection.setCurrentIndex(ds.index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selection.select(ds.index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const double novos[] = {10800, 14400};
    ds.AppendTimes(novos);
    ds.SetValue(ds.AppendRecord(), 0, 18000.0);
    ds.setInitialDate(QDateTime(QDate(2020, 3, 1), QTime(0, 0)));
    EXPECT_EQ(column(ds, 0), (QStringList{"0,000", "3600,000", "7200,000", "10800,000", "14400,000", "18000,000"}));
    EXPECT_EQ(selection.selectedRows().size(), 2);
    EXPECT_TRUE(selection.isRowSelected(1, QModelIndex()));
    EXPECT_TRUE(selection.isRowSelected(2, QModelIndex()));
    EXPECT_DOUBLE_EQ(ds.SelectedTime().toDouble(), 3600.0);
    EXPECT_EQ(ds.GetValue(5, 3).toString(), "01/03/2020 05:00");
}

} // namespace
