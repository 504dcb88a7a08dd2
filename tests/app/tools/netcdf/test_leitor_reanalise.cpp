// The reanalysis file reader and writer on small grids written by the test.
#include "LeitorReanalise.h"
#include "NetcdfAccess.h"
#include "NetcdfFixture.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <functional>

using namespace corvane::netcdf;
using corvane::test::FixtureFile;
using corvane::test::FixtureVar;
using corvane::test::linesOf;
using corvane::test::messageOf;
using corvane::test::ramp;

namespace {

// Counts calls of countingClose. It is global because the function that stands in for nc_close is
// a plain C-style function and can carry no state.
int closes = 0;
// Must keep the exact signature of nc_close, as the reader calls it through that symbol's address.
// It still closes the file.
int countingClose(int nc)
{
    ++closes;
    return ::nc_close(nc);
}

const char* const kUnits = "hours since 1900-01-01 00:00:00.0";

// 5 steps x 3 latitudes x 4 longitudes; u10 packed as 16-bit, t2m as float.
FixtureFile era5(std::vector<double> lon = {-44.0, -43.75, -43.5, -43.25}, std::string calendar = "proleptic_gregorian")
{
    // The value at step t, row r, column c has index t x 12 + r x 4 + c. This size assumes four
    // longitudes, so a caller passing another number has to refill u10 and t2m. Tests also edit
    // the variables by position: longitude 0, latitude 1, time 2, u10 3, t2m 4.
    const size_t n = 5 * 3 * 4;
    return {
        {{"longitude", lon.size()}, {"latitude", 3}, {"time", 5}},
        {{"longitude", NC_FLOAT, {"longitude"}, lon, {{"units", "degrees_east"}}, {}},
         {"latitude", NC_FLOAT, {"latitude"}, {-22.5, -22.75, -23.0}, {}, {}},
         {"time", NC_INT, {"time"}, ramp(5, 24), {{"units", kUnits}, {"calendar", calendar}}, {}},
         {"u10",
          NC_SHORT,
          {"time", "latitude", "longitude"},
          ramp(n, 0, 10),
          {{"long_name", "10 metre U"}},
          {{"scale_factor", 0.01}, {"add_offset", 1.5}}},
         {"t2m", NC_FLOAT, {"time", "latitude", "longitude"}, ramp(n, 290, 0.5), {{"long_name", "2 metre T"}}, {}}}};
}

// Each test writes its own files in a temporary folder and reads them with a fresh reader. The
// usual path is abre, which checks the file and loads the axes, then escreve with a request built
// from `whole`.
class LeitorReanaliseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FormatSettings() = TFormatSettings{};
        FormatoPrograma() = TFormatSettings{};
    }
    void TearDown() override { LiberaNetcdf(); }

    QString write(const QString& name, const FixtureFile& f)
    {
        const QString path = dir.filePath(name);
        corvane::test::writeFixture(path.toStdString(), f);
        return path;
    }

    // Requests the entire era5 grid. Positions are zero-based and both ends count; latitude1 may
    // be greater than latitude2, as here. `vars` holds positions in variaveis(), not positions in
    // the file, so 0 is u10 although three axes precede it. `fuso` is the offset from GMT in
    // hours.
    PedidoReanalise whole(std::set<int> vars, int fuso)
    {
        PedidoReanalise p;
        p.latitude1 = 2;
        p.latitude2 = 0;
        p.longitude1 = 0;
        p.longitude2 = 3;
        p.tempoInicial = 0;
        p.tempoFinal = 4;
        p.variaveis = std::move(vars);
        p.fuso = fuso;
        // Both destinations are filled in; porEstacao, left at its default here, decides which one
        // is used.
        p.arquivo = dir.filePath("out.txt");
        p.diretorio = dir.filePath("estacoes");
        return p;
    }

    QTemporaryDir dir;
    LeitorReanalise leitor;
};

// Of the file's five variables only the two laid out over time, latitude and longitude are
// offered, in file order.
TEST_F(LeitorReanaliseTest, StructureOffersTheThreeDimensionalVariablesAndReadsTheAxes)
{
    leitor.abre(write("era5.nc", era5()));
    ASSERT_EQ(leitor.variaveis().size(), 2u);
    EXPECT_EQ(leitor.variaveis()[0].nome, "u10");
    EXPECT_EQ(leitor.variaveis()[1].descricao, "2 metre T");
    EXPECT_EQ(leitor.numParametros(), 3);
    ASSERT_EQ(leitor.tempos().size(), 5u);
    // The time axis starts 24 hours after 1 January 1900 and ends at hour 28, hence midnight and
    // 04h of 2 January.
    EXPECT_EQ(leitor.tempos()[0], QDateTime(QDate(1900, 1, 2), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(leitor.tempos()[4], QDateTime(QDate(1900, 1, 2), QTime(4, 0), Qt::UTC));
}

TEST_F(LeitorReanaliseTest, HeaderAndLocalTimesFollowTheTimeZone)
{
    // The local time is the GMT time plus `fuso`: midnight of 2 January less 3 hours is 21h of the
    // day before. Zero is written with a plus sign.
    struct Case {
        int fuso;
        QString header;
        QString local0;
    };
    const Case cases[] = {
        {-3, "Tempo_GMT+0\tTempo_GMT-3\tX\tY\tZona UTM\tLongitude\tLatitude\tu10\tt2m", "01/01/1900 21:00:00"},
        {0, "Tempo_GMT+0\tTempo_GMT+0\tX\tY\tZona UTM\tLongitude\tLatitude\tu10\tt2m", "02/01/1900 00:00:00"},
        {5, "Tempo_GMT+0\tTempo_GMT+5\tX\tY\tZona UTM\tLongitude\tLatitude\tu10\tt2m", "02/01/1900 05:00:00"},
    };
    leitor.abre(write("era5.nc", era5()));
    for (const Case& c : cases) {
        // The file is opened once and written three times to the same path. The line count below
        // would grow if a run appended to the last one's output.
        leitor.escreve(whole({0, 1}, c.fuso));
        const QStringList lines = linesOf(dir.filePath("out.txt"));
        ASSERT_EQ(lines.size(), 1 + 5 * 3 * 4);
        EXPECT_EQ(lines[0], c.header);
        const QStringList first = lines[1].split('\t');
        // Seven fixed columns and then one for each requested variable.
        ASSERT_EQ(first.size(), 9);
        EXPECT_EQ(first[0], "02/01/1900 00:00:00");
        EXPECT_EQ(first[1], c.local0);
    }
}

// A program format whose own short date has month names still writes the
// instants in the program's one style, as digits.
TEST_F(LeitorReanaliseTest, InstantsAreWrittenInTheProgramsDateStyle)
{
    // Replaces the default format that SetUp installed; the next SetUp restores it.
    rebuildFormatoPrograma(QLocale::c());
    leitor.abre(write("era5.nc", era5()));
    leitor.escreve(whole({0}, -3));
    const QStringList lines = linesOf(dir.filePath("out.txt"));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[1].section('\t', 0, 1), "02/01/1900 00:00:00\t01/01/1900 21:00:00");
}

// The request covers steps 3 and 4, rows 1 and 2, columns 2 and 3. The first and last records are
// checked by index, so a swapped axis or an offset by one shows up as a wrong number.
TEST_F(LeitorReanaliseTest, ValuesAreUnpackedAndPlacedByStepRowAndColumn)
{
    leitor.abre(write("era5.nc", era5()));
    PedidoReanalise p = whole({0, 1}, -3);
    p.latitude1 = 1;
    p.latitude2 = 2;
    // The longitudes are given from 3 down to 2, yet the records still run from column 2 to column
    // 3.
    p.longitude1 = 3;
    p.longitude2 = 2;
    p.tempoInicial = 3;
    p.tempoFinal = 4;
    leitor.escreve(p);
    const QStringList lines = linesOf(p.arquivo);
    ASSERT_EQ(lines.size(), 1 + 2 * 2 * 2);
    // Step 4, row 2, column 3 is the last value of the grid: index 59.
    const QStringList last = lines.back().split('\t');
    EXPECT_EQ(last[5], "-43.25");
    EXPECT_EQ(last[6], "-23.00");
    EXPECT_EQ(last[7], "7.40000000E+00"); // 590 x 0.01 + 1.5
    EXPECT_EQ(last[8], "3.19500000E+02"); // 290 + 59 x 0.5
    // Step 3, row 1, column 2: index 3*12 + 1*4 + 2 = 42.
    const QStringList first = lines[1].split('\t');
    // Raw 420 x 0.01 + 1.5.
    EXPECT_EQ(first[7], "5.70000000E+00");
    // Longitude -43.5 lies in UTM zone 23, which spans -48 to -42, and latitude -22.75 in band K,
    // from -24 to -16.
    EXPECT_EQ(first[4], "23K");
}

// The axis covers the globe from 0 to 359.75. Values above 180 lose 360 in place: positions still
// match the file, so the list is not sorted again.
TEST_F(LeitorReanaliseTest, LongitudesAbove180ListAsNegative)
{
    std::vector<double> lon = ramp(1440, 0, 0.25);
    FixtureFile f = era5(lon);
    // era5 sized its data for four longitudes; with 1440 each variable needs 5 x 3 x 1440 values.
    // Their content does not matter here, so all are zero.
    f.vars[3].values = ramp(5 * 3 * 1440, 0, 0);
    f.vars[4].values = ramp(5 * 3 * 1440, 0, 0);
    leitor.abre(write("global.nc", f));
    const std::vector<double>& l = leitor.longitudes();
    ASSERT_EQ(l.size(), 1440u);
    EXPECT_EQ(l[0], 0.0);
    // 180 itself stays positive; the next value, 180.25, becomes -179.75.
    EXPECT_EQ(l[720], 180.0);
    EXPECT_EQ(l[721], -179.75);
    EXPECT_EQ(l[1439], -0.25);
}

TEST_F(LeitorReanaliseTest, PerStationModeWritesOneFilePerGridPoint)
{
    leitor.abre(write("era5.nc", era5()));
    // Position 1 is t2m, the only value column the headers may end with.
    PedidoReanalise p = whole({1}, -3);
    p.porEstacao = true;
    leitor.escreve(p);
    const QStringList files = QDir(p.diretorio).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 12);
    // The name carries latitude and then longitude, without trailing zeros.
    EXPECT_TRUE(files.contains("EST(-22.75,-43.5).txt")) << files.join(" ").toStdString();
    for (const QString& name : files) {
        const QStringList lines = linesOf(QDir(p.diretorio).filePath(name));
        // A header and the five time steps of that one point.
        ASSERT_EQ(lines.size(), 6) << name.toStdString();
        EXPECT_TRUE(lines[0].endsWith("\tt2m"));
    }
}

TEST_F(LeitorReanaliseTest, FourDimensionalFilesOfferNothing)
{
    // The one data variable has a level dimension besides time, latitude and longitude. The file
    // opens without an error, but there is nothing to choose from it.
    FixtureFile f{{{"longitude", 2}, {"latitude", 2}, {"level", 2}, {"time", 1}},
                  {{"longitude", NC_FLOAT, {"longitude"}, {0, 1}, {}, {}},
                   {"latitude", NC_FLOAT, {"latitude"}, {0, 1}, {}, {}},
                   {"level", NC_FLOAT, {"level"}, {1000, 850}, {}, {}},
                   {"time", NC_INT, {"time"}, {0}, {{"units", kUnits}, {"calendar", "gregorian"}}, {}},
                   {"u", NC_FLOAT, {"time", "level", "latitude", "longitude"}, ramp(8), {}, {}}}};
    leitor.abre(write("levels.nc", f));
    EXPECT_TRUE(leitor.variaveis().empty());
}

TEST_F(LeitorReanaliseTest, RefusalsLeaveNothingOpenOrWritten)
{
    struct Case {
        const char* what;
        FixtureFile file;
        QString expected;
    };
    FixtureFile noUnit = era5();
    // Position 2 is the time variable, and its first text attribute is the unit. The reader takes
    // hours here and refuses days.
    noUnit.vars[2].text[0].second = "days since 1900-01-01";
    const Case cases[] = {
        {"calendar", era5({-44, -43.75, -43.5, -43.25}, "noleap"), "Calendário utilizado não foi reconhecido - noleap"},
        {"unit", noUnit, "Unidade do tempo utilizada não foi reconhecida"},
    };
    for (const Case& c : cases) {
        const QString path = write(QString("%1.nc").arg(c.what), c.file);
        // The refusal arrives as an exception whose text messageOf returns. The reader must count
        // as closed afterwards, so that no half-opened file is left behind.
        EXPECT_EQ(messageOf([&] { leitor.abre(path); }), c.expected) << c.what;
        EXPECT_FALSE(leitor.aberto());
    }
    const QString missing = dir.filePath("none.nc");
    EXPECT_EQ(messageOf([&] { leitor.abre(missing); }), "Não foi possível abrir o arquivo " + missing + ".");
    QFile junk(dir.filePath("junk.nc"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a netCDF file at all");
    // Closed first so that the bytes are on disk when the reader looks. A file that is not netCDF
    // gets the same message as a missing one.
    junk.close();
    EXPECT_EQ(messageOf([&] { leitor.abre(junk.fileName()); }),
              "Não foi possível abrir o arquivo " + junk.fileName() + ".");
    EXPECT_FALSE(leitor.aberto());
}

// Fill and missing values inside the box, and NaN, are no wind: each is
// written as the missing marker, every other value as read.
TEST_F(LeitorReanaliseTest, FillValuesAndNaNAreWrittenAsTheMissingMarker)
{
    FixtureFile f = era5();
    FixtureVar& u10 = f.vars[3];
    // The markers are given in the packed scale, as stored. Unpacked, -32767 would pass for a
    // value of -326.17.
    u10.numbers.push_back({"_FillValue", -32767});
    u10.numbers.push_back({"missing_value", -32766});
    u10.values[0] = -32767;
    u10.values[1] = -32766;
    FixtureVar& t2m = f.vars[4];
    t2m.numbers.push_back({"_FillValue", 1e20});
    t2m.values[0] = 1e20;
    t2m.values[1] = std::nan("");
    // A variable without _FillValue: the library's default fill marks what
    // was never written.
    FixtureVar sp = f.vars[4];
    sp.name = "sp";
    // Dropping the attribute makes the library's default fill the only sign of an unwritten value.
    sp.numbers.clear();
    sp.values[0] = NC_FILL_FLOAT;
    sp.values[1] = std::nan("");
    // Adding to the vector may move its elements, so the references u10 and t2m must not be used
    // after this.
    f.vars.push_back(sp);
    leitor.abre(write("fill.nc", f));
    PedidoReanalise p = whole({0, 1, 2}, -3);
    // One row, three columns and one step give three records: two with markers and one with
    // ordinary values as a control.
    p.latitude1 = p.latitude2 = 0;
    p.longitude1 = 0;
    p.longitude2 = 2;
    p.tempoFinal = 0;
    leitor.escreve(p);
    const QStringList lines = linesOf(p.arquivo);
    ASSERT_EQ(lines.size(), 1 + 3);
    const QString marker = "-9.99990000E+00";
    const QStringList cols[] = {lines[1].split('\t'), lines[2].split('\t'), lines[3].split('\t')};
    // Columns 7, 8 and 9 hold u10, t2m and sp.
    for (int point : {0, 1})
        for (int v : {7, 8, 9})
            EXPECT_EQ(cols[point][v], marker) << point << " " << v;
    EXPECT_EQ(cols[2][7], "1.70000000E+00"); // 20 x 0.01 + 1.5
    EXPECT_EQ(cols[2][8], "2.91000000E+02");
    EXPECT_EQ(cols[2][9], "2.91000000E+02");
}

// A file without a longitude, latitude or time axis, or with an empty one,
// is refused when chosen, naming it and what it lacks.
TEST_F(LeitorReanaliseTest, AFileWithoutAGridOrATimeIsRefusedWhenChosen)
{
    struct Case {
        const char* what;
        std::function<void(FixtureFile&)> change;
        const char* axis;
    };
    // Returns a change that removes one variable but leaves its dimension declared, so the axis is
    // missing although its length is known. The name is captured by value because the change runs
    // after `drop` has returned.
    auto drop = [](const char* name) {
        return
            [name](FixtureFile& f) { std::erase_if(f.vars, [name](const FixtureVar& v) { return v.name == name; }); };
    };
    const Case cases[] = {
        {"no-longitude", drop("longitude"), "longitude"},
        {"no-latitude", drop("latitude"), "latitude"},
        {"no-time", drop("time"), "time"},
        {"empty-time",
         [](FixtureFile& f) {
             // An unlimited dimension has as many entries as records were written. Every variable
             // that starts with time is emptied too; one value left in any of them would create a
             // record.
             f.dims[2].second = NC_UNLIMITED; // no record written
             for (FixtureVar& v : f.vars)
                 if (!v.dims.empty() && v.dims.front() == "time")
                     v.values.clear();
         },
         "time"},
    };
    for (const Case& c : cases) {
        FixtureFile f = era5();
        c.change(f);
        // Each case has its own file name, so the message can be matched against the exact path.
        const QString path = write(QString("%1.nc").arg(c.what), f);
        EXPECT_EQ(messageOf([&] { leitor.abre(path); }), "O arquivo " + path + " não tem o eixo " + c.axis + ".")
            << c.what;
        EXPECT_FALSE(leitor.aberto());
        EXPECT_TRUE(leitor.variaveis().empty());
    }
}

// A netCDF-4 file of a few kilobytes declaring ten million time steps, none
// written: the first block read is all fill, and the file is refused there.
void writeUnwrittenTimeAxis(const std::string& path)
{
    // The handles are reused across calls, and each ASSERT ends the function at the first call
    // that fails, which is why it returns void.
    int nc = 0, lon = 0, lat = 0, time = 0, v = 0;
    ASSERT_EQ(nc_create(path.c_str(), NC_CLOBBER | NC_NETCDF4, &nc), NC_NOERR);
    ASSERT_EQ(nc_def_dim(nc, "longitude", 2, &lon), NC_NOERR);
    ASSERT_EQ(nc_def_dim(nc, "latitude", 2, &lat), NC_NOERR);
    ASSERT_EQ(nc_def_dim(nc, "time", 10000000, &time), NC_NOERR);
    int lonVar = 0, latVar = 0;
    ASSERT_EQ(nc_def_var(nc, "longitude", NC_FLOAT, 1, &lon, &lonVar), NC_NOERR);
    ASSERT_EQ(nc_def_var(nc, "latitude", NC_FLOAT, 1, &lat, &latVar), NC_NOERR);
    ASSERT_EQ(nc_def_var(nc, "time", NC_INT, 1, &time, &v), NC_NOERR);
    // Chunked storage allocates only chunks that are written to. The axis would need ten of them,
    // and with none written the file stays small.
    const size_t chunk[] = {1048576};
    ASSERT_EQ(nc_def_var_chunking(nc, v, NC_CHUNKED, chunk), NC_NOERR);
    ASSERT_EQ(nc_put_att_text(nc, v, "units", std::strlen(kUnits), kUnits), NC_NOERR);
    ASSERT_EQ(nc_put_att_text(nc, v, "calendar", 9, "gregorian"), NC_NOERR);
    // Both axes share these two values, valid as longitude and as latitude, so the time axis is
    // the only reason left for a refusal.
    const float coordinates[] = {-44, -43.75f};
    // No nc_enddef is needed before writing: a netCDF-4 file leaves define mode by itself.
    ASSERT_EQ(nc_put_var_float(nc, lonVar, coordinates), NC_NOERR);
    ASSERT_EQ(nc_put_var_float(nc, latVar, coordinates), NC_NOERR);
    ASSERT_EQ(nc_close(nc), NC_NOERR);
}

// The lists hold instants a user can choose: a time axis of fill values,
// out of order or beyond the calendar is refused with the file's name.
TEST_F(LeitorReanaliseTest, ATimeAxisThatIsNoSequenceOfInstantsIsRefusedOnOpening)
{
    // Each list has the five values of the time dimension. Instants must strictly increase, so a
    // single repeated hour is enough to refuse the file. In the last case, 1e9 hours are about
    // 114000 years after 1900, though the number still fits a 32-bit integer.
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"fill", {24, 25, NC_FILL_INT, 27, 28}},
        {"repeated", {24, 25, 25, 26, 27}},
        {"backwards", {24, 26, 25, 27, 28}},
        {"year-116000", {24, 25, 26, 27, 1e9}},
    };
    for (const auto& [what, hours] : cases) {
        FixtureFile f = era5();
        f.vars[2].values = hours;
        const QString path = write(QString("time-%1.nc").arg(what), f);
        EXPECT_EQ(messageOf([&] { leitor.abre(path); }),
                  "O arquivo " + path + " tem valores inválidos na variável time.")
            << what;
        EXPECT_FALSE(leitor.aberto());
        // The valid instants before the bad one must not remain in the list either.
        EXPECT_TRUE(leitor.tempos().empty());
    }
    const QString unwritten = dir.filePath("time-1e7.nc");
    writeUnwrittenTimeAxis(unwritten.toStdString());
    EXPECT_EQ(messageOf([&] { leitor.abre(unwritten); }),
              "O arquivo " + unwritten + " tem valores inválidos na variável time.");
    EXPECT_TRUE(leitor.tempos().empty());
}

// A netCDF-4 file of a few kilobytes declaring 4e8 longitudes, none written.
void writeHugeLongitudeAxis(const std::string& path)
{
    // Longitude is given a length and no values. Time is declared only as a dimension, so the
    // expected message also shows that the longitude's length is judged before the missing time
    // variable.
    int nc = 0, lon = 0, lat = 0, time = 0, v = 0;
    ASSERT_EQ(nc_create(path.c_str(), NC_CLOBBER | NC_NETCDF4, &nc), NC_NOERR);
    ASSERT_EQ(nc_def_dim(nc, "longitude", 400000000, &lon), NC_NOERR);
    ASSERT_EQ(nc_def_dim(nc, "latitude", 3, &lat), NC_NOERR);
    ASSERT_EQ(nc_def_dim(nc, "time", 5, &time), NC_NOERR);
    const size_t chunk[] = {1048576};
    ASSERT_EQ(nc_def_var(nc, "longitude", NC_FLOAT, 1, &lon, &v), NC_NOERR);
    // Must come before the next nc_def_var, which reuses `v` for the latitude.
    ASSERT_EQ(nc_def_var_chunking(nc, v, NC_CHUNKED, chunk), NC_NOERR);
    ASSERT_EQ(nc_def_var(nc, "latitude", NC_FLOAT, 1, &lat, &v), NC_NOERR);
    ASSERT_EQ(nc_close(nc), NC_NOERR);
}

TEST_F(LeitorReanaliseTest, AxesThatAreNoCoordinatesOutOfOrderOrTooLongAreRefusedOnOpening)
{
    // Each case spoils one axis and keeps the other valid, so the variable named in the message is
    // certain. The limits shown are finite values, latitudes within 90 degrees, plausible
    // longitudes, and an order without repeats.
    struct Case {
        const char* what;
        std::vector<double> lon;
        std::vector<double> lat;
        const char* variable;
    };
    const double nan = std::nan(""), inf = HUGE_VAL;
    const Case cases[] = {
        {"lon-nan", {nan, -43.75, -43.5, -43.25}, {-22.5, -22.75, -23.0}, "longitude"},
        {"lon-1e11", {1e11, -43.75, -43.5, -43.25}, {-22.5, -22.75, -23.0}, "longitude"},
        {"lat-inf", {-44, -43.75, -43.5, -43.25}, {-22.5, -22.75, inf}, "latitude"},
        {"lat-91", {-44, -43.75, -43.5, -43.25}, {91, -22.75, -23.0}, "latitude"},
        {"lon-fill", {-44, NC_FILL_DOUBLE, -43.5, -43.25}, {-22.5, -22.75, -23.0}, "longitude"},
        {"lon-unordered", {-44, -43.5, -43.75, -43.25}, {-22.5, -22.75, -23.0}, "longitude"},
        {"lat-repeated", {-44, -43.75, -43.5, -43.25}, {-22.5, -22.5, -23.0}, "latitude"},
    };
    for (const Case& c : cases) {
        FixtureFile f = era5(c.lon);
        // Three values, to match the latitude dimension that era5 declares.
        f.vars[1].values = c.lat;
        f.vars[0].type = f.vars[1].type = NC_DOUBLE; // a float holds no infinity netCDF-C converts
        const QString path = write(QString("%1.nc").arg(c.what), f);
        EXPECT_EQ(messageOf([&] { leitor.abre(path); }),
                  "O arquivo " + path + " tem valores inválidos na variável " + c.variable + ".")
            << c.what;
        EXPECT_FALSE(leitor.aberto());
    }
    const QString huge = dir.filePath("lon-4e8.nc");
    // Loading 4e8 floats would take 1.6 GB, so the refusal has to rest on the declared length.
    writeHugeLongitudeAxis(huge.toStdString());
    EXPECT_EQ(messageOf([&] { leitor.abre(huge); }),
              "O arquivo " + huge + " declara 400000000 valores na variável longitude, mais do que um eixo pode ter.");
    EXPECT_FALSE(leitor.aberto());
}

// A million hourly steps over 8 x 8 points, no data written: the whole
// window asks for 64 million values.
void writeMillionSteps(const std::string& path)
{
    int nc = 0, lon = 0, lat = 0, time = 0, v = 0;
    ASSERT_EQ(nc_create(path.c_str(), NC_CLOBBER | NC_NETCDF4, &nc), NC_NOERR);
    ASSERT_EQ(nc_def_dim(nc, "longitude", 8, &lon), NC_NOERR);
    ASSERT_EQ(nc_def_dim(nc, "latitude", 8, &lat), NC_NOERR);
    // 1 << 20 is 1048576 steps; with 64 points each, the whole window holds 67108864 values.
    ASSERT_EQ(nc_def_dim(nc, "time", 1 << 20, &time), NC_NOERR);
    int lonVar = 0, latVar = 0, timeVar = 0;
    ASSERT_EQ(nc_def_var(nc, "longitude", NC_FLOAT, 1, &lon, &lonVar), NC_NOERR);
    ASSERT_EQ(nc_def_var(nc, "latitude", NC_FLOAT, 1, &lat, &latVar), NC_NOERR);
    ASSERT_EQ(nc_def_var(nc, "time", NC_INT, 1, &time, &timeVar), NC_NOERR);
    ASSERT_EQ(nc_put_att_text(nc, timeVar, "units", std::strlen(kUnits), kUnits), NC_NOERR);
    ASSERT_EQ(nc_put_att_text(nc, timeVar, "calendar", 9, "gregorian"), NC_NOERR);
    // The order time, latitude, longitude makes u10 a variable the reader offers.
    const int dims[] = {time, lat, lon};
    ASSERT_EQ(nc_def_var(nc, "u10", NC_SHORT, 3, dims, &v), NC_NOERR);
    const double scale = 0.01;
    ASSERT_EQ(nc_put_att_double(nc, v, "scale_factor", NC_DOUBLE, 1, &scale), NC_NOERR);
    const float coordinates[] = {-44, -43.75f, -43.5f, -43.25f, -43, -42.75f, -42.5f, -42.25f};
    ASSERT_EQ(nc_put_var_float(nc, lonVar, coordinates), NC_NOERR);
    ASSERT_EQ(nc_put_var_float(nc, latVar, coordinates), NC_NOERR);
    // Unlike u10, the time axis has to be written, because one of fill values would be refused on
    // opening. Consecutive hours keep it strictly increasing.
    std::vector<int> hours(1 << 20);
    for (size_t i = 0; i < hours.size(); ++i)
        hours[i] = static_cast<int>(i);
    ASSERT_EQ(nc_put_var_int(nc, timeVar, hours.data()), NC_NOERR);
    ASSERT_EQ(nc_close(nc), NC_NOERR);
}

// Opening succeeds, since the axes are valid and short enough. The limit concerns the size of the
// request, and it is checked before the output file is created.
TEST_F(LeitorReanaliseTest, AWindowBeyondWhatItsBuffersHoldIsRefusedBeforeReading)
{
    const QString path = dir.filePath("steps-1m.nc");
    writeMillionSteps(path.toStdString());
    leitor.abre(path);
    ASSERT_EQ(leitor.tempos().size(), size_t(1) << 20);
    PedidoReanalise p = whole({0}, -3);
    // `whole` was made for 3 x 4 points; these changes widen it to rows 7 to 0 and columns 0 to 7.
    p.latitude1 = 7;
    p.longitude2 = 7;
    p.tempoFinal = (1 << 20) - 1;
    EXPECT_EQ(messageOf([&] { leitor.escreve(p); }), "Não foi possível extrair os dados, tente uma região menor");
    EXPECT_FALSE(QFile::exists(p.arquivo));
    p.tempoFinal = 99; // 6400 values: read and written line by line
    leitor.escreve(p);
    EXPECT_EQ(linesOf(p.arquivo).size(), 1 + 100 * 64);
}

// A classic file whose data was cut short (an interrupted copy) is refused
// before the library reads it: it would read the missing values as zeros,
// and a damaged header past its buffers.
TEST_F(LeitorReanaliseTest, AClassicFileCutShortIsRefusedOnOpening)
{
    const QString path = write("cut.nc", era5());
    QFile f(path);
    // Only the tail is lost. The header is intact and still declares the full size, so the file's
    // length is what gives it away.
    ASSERT_TRUE(f.resize(f.size() - 64));
    EXPECT_EQ(messageOf([&] { leitor.abre(path); }), "Não foi possível abrir o arquivo " + path + ".");
    EXPECT_FALSE(leitor.aberto());
}

TEST_F(LeitorReanaliseTest, AScaleFactorOrOffsetThatIsNoNumberIsRefusedBeforeWriting)
{
    for (const char* attribute : {"scale_factor", "add_offset"}) {
        FixtureFile f = era5();
        // Bound by reference, so the assignment changes the attribute in the fixture itself.
        for (auto& [name, value] : f.vars[3].numbers)
            if (name == attribute)
                value = std::nan("");
        leitor.abre(write("nan.nc", f));
        const PedidoReanalise p = whole({0, 1}, -3);
        // The file opens normally; the bad attribute is refused only when its variable is to be
        // extracted, and before any output exists.
        EXPECT_EQ(messageOf([&] { leitor.escreve(p); }), "A variável u10 tem fator de escala ou deslocamento inválido.")
            << attribute;
        EXPECT_FALSE(QFile::exists(p.arquivo));
    }
}

TEST_F(LeitorReanaliseTest, BadWindowsAreRefusedBeforeWriting)
{
    leitor.abre(write("era5.nc", era5()));
    PedidoReanalise p = whole({0}, -3);
    p.tempoInicial = 3;
    p.tempoFinal = 1;
    // The positions, 3 and 1, are both valid steps; only their order is wrong.
    EXPECT_EQ(messageOf([&] { leitor.escreve(p); }), "A data inicial deve ser menor que a data final");
    p.tempoFinal = 2; // one step before "Inicial": no steps either
    EXPECT_EQ(messageOf([&] { leitor.escreve(p); }), "A data inicial deve ser menor que a data final");
    EXPECT_FALSE(QFile::exists(p.arquivo));
}

TEST_F(LeitorReanaliseTest, ManyVariablesAndLongNamesAreReadBack)
{
    FixtureFile f = era5();
    // A copy, because pop_back destroys the original, which then serves as the model for the 40
    // new variables.
    const FixtureVar t2m = f.vars[4];
    f.vars.pop_back();
    for (int i = 0; i < 40; ++i) {
        FixtureVar v = t2m;
        v.name = "mean_sea_level_pressure_" + std::to_string(i);
        // Each variable holds its own number at all 60 points, so the value written tells which
        // variable was read.
        v.values = ramp(60, i, 0);
        f.vars.push_back(v);
    }
    leitor.abre(write("many.nc", f));
    ASSERT_EQ(leitor.variaveis().size(), 41u);
    // u10 keeps position 0, so position 35 is the variable numbered 34, with the value 34.
    leitor.escreve(whole({35}, 0)); // position 35, beyond a 32-bit mask
    const QStringList lines = linesOf(dir.filePath("out.txt"));
    EXPECT_TRUE(lines[0].endsWith("\tmean_sea_level_pressure_34")) << lines[0].toStdString();
    EXPECT_EQ(lines[0].count('\t'), 7);
    EXPECT_TRUE(lines[1].endsWith("\t3.40000000E+01")) << lines[1].toStdString();
}

} // namespace

namespace {

// A reader keeps at most one file open: opening the second closes the first, and fecha closes the
// second. Both are seen by counting the calls that reach nc_close.
TEST_F(LeitorReanaliseTest, ASecondFileClosesTheFirst)
{
    const NetcdfLoader real = defaultNetcdfLoader();
    // Only the lookup of nc_close is diverted; all other symbols come from the real library. The
    // loader has to be in place before the first abre, when the library's functions are looked up.
    setNetcdfLoader({real.open,
                     [real](void* h, const char* name) -> void* {
                         return std::string(name) == "nc_close" ? reinterpret_cast<void*>(&countingClose)
                                                                : real.symbol(h, name);
                     },
                     real.close});
    closes = 0;
    leitor.abre(write("a.nc", era5()));
    leitor.abre(write("b.nc", era5()));
    EXPECT_EQ(closes, 1);
    leitor.fecha();
    EXPECT_EQ(closes, 2);
    // The library is released first, so that the next test loads it again and binds the real
    // nc_close instead of the counting one.
    LiberaNetcdf();
    setNetcdfLoader({});
}

} // namespace
