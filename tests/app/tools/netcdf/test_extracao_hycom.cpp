// The ocean-model description and extraction run on a local tree of small
// datasets laid out as the data server publishes them.
#include "CatalogoHycom.h"
#include "ExtracaoHycom.h"
#include "LeitorHycom.h"
#include "NetcdfAccess.h"
#include "NetcdfFixture.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <dlfcn.h>

#include <cmath>
#include <functional>
#include <utility>

using namespace corvane::netcdf;
using corvane::test::FixtureFile;
using corvane::test::FixtureVar;
using corvane::test::linesOf;
using corvane::test::messageOf;
using corvane::test::ramp;

namespace {

// Reads of rank 3 or more fail while `failures` is above 0 (counted down) or
// always when it is negative.
int failures = 0;
// Has the signature of nc_get_vara_double, because SetUp hands out its address under that name.
// Axes have rank 1 and still read normally, so a dataset can be described while the reads of its
// data fail.
int failingRead(int nc, int var, const size_t* start, const size_t* count, double* out)
{
    // Calls the linked library directly, not through the loader that SetUp replaces. If the query
    // fails the rank stays 0 and the read is passed on.
    int rank = 0;
    ::nc_inq_varndims(nc, var, &rank);
    if (rank >= 3 && failures != 0) {
        if (failures > 0)
            --failures;
        return NC_EIO;
    }
    return ::nc_get_vara_double(nc, var, start, count, out);
}

// The axes a dataset is built from: by default 5 x 3 points and 5 depths, thus 15 values per step
// for surf_el and 75 for the others. The hours have no default and must be filled before hycom()
// is called, since that writes to the first value of surf_el.
struct Grid {
    std::vector<double> lat = {-24, -23.5, -23, -22.5, -22};
    std::vector<double> lon = {316.0, 316.5, 317.0};
    std::vector<double> depth = {0, 2, 4, 6, 8};
    std::vector<double> hours; // since 2000-01-01
    std::string calendar = "gregorian";
    bool origin = true;
};

// A dataset with surf_el (16-bit, time x lat x lon), water_temp (16-bit,
// time x depth x lat x lon) and salinity (float, no attributes).
FixtureFile hycom(const Grid& g, const std::vector<std::string>& vars = {"surf_el", "water_temp", "salinity"})
{
    // Variables 0 to 3 are time, depth, lat and lon, and data variables start at 4 in the order of
    // `vars`. Tests reach them by these positions. A name that is neither surf_el nor water_temp
    // is built like salinity.
    const size_t nt = g.hours.size(), nz = g.depth.size(), ny = g.lat.size(), nx = g.lon.size();
    FixtureFile f{{{"time", nt}, {"depth", nz}, {"lat", ny}, {"lon", nx}},
                  {{"time",
                    NC_DOUBLE,
                    {"time"},
                    g.hours,
                    {{"units", "hours since 2000-01-01 00:00:00"}, {"calendar", g.calendar}},
                    {}},
                   {"depth", NC_DOUBLE, {"depth"}, g.depth, {}, {}},
                   {"lat", NC_DOUBLE, {"lat"}, g.lat, {}, {}},
                   {"lon", NC_DOUBLE, {"lon"}, g.lon, {}, {}}}};
    // Without time_origin a reader has just the units text to take the reference date from.
    if (g.origin)
        f.vars[0].text.push_back({"time_origin", "2000-01-01 00:00:00"});
    for (const std::string& v : vars) {
        if (v == "surf_el") {
            // Raw values count up from 0, so a value tells its own index. They are stored in 16
            // bits, so a packed variable can't have more than 32768 values; the largest here, ten
            // steps of 5 x 20 x 20, has 20000.
            std::vector<double> values = ramp(nt * ny * nx);
            values[0] = -30000; // missing at the first point of the first step
            f.vars.push_back({v,
                              NC_SHORT,
                              {"time", "lat", "lon"},
                              values,
                              {{"long_name", "Water Surface Elevation"}},
                              {{"scale_factor", 0.001}, {"add_offset", 0.0}, {"missing_value", -30000}}});
        } else if (v == "water_temp") {
            // Packed with an offset: real value = raw * 0.01 + 20, so raw 615 stands for 26.15.
            f.vars.push_back({v,
                              NC_SHORT,
                              {"time", "depth", "lat", "lon"},
                              ramp(nt * nz * ny * nx),
                              {{"long_name", "Water Temperature"}},
                              {{"scale_factor", 0.01}, {"add_offset", 20.0}, {"missing_value", -30000}}});
        } else {
            f.vars.push_back({v,
                              NC_FLOAT,
                              {"time", "depth", "lat", "lon"},
                              ramp(nt * nz * ny * nx, 30, 0.5),
                              {{"long_name", "Salinity"}},
                              {}});
        }
    }
    return f;
}

std::vector<double> hoursFrom(const QDateTime& first, int n, int step)
{
    // Both times are UTC, so no daylight-saving change can shift the difference. The result is `n`
    // values in hours, `step` hours apart: 2 January 2000 at midnight gives 24.
    const QDateTime origin(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    return ramp(static_cast<size_t>(n), origin.secsTo(first) / 3600.0, step);
}

// Runs the reader on local files in place of a server. publish() writes a dataset at the path its
// address resolves to, descreve() reads its axes and variables, request() builds a request from
// that description and extraiHycom() writes the text file. Every data read passes through
// failingRead, which a test switches on with `failures`.
class HycomTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because setPath has no effect on QSettings objects that already exist. It
        // keeps the tests away from the user's own settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        FormatSettings() = TFormatSettings{};
        FormatoPrograma() = TFormatSettings{};
        // With a folder as base address, the addresses built from it are plain file paths that the
        // library opens like any local dataset.
        defineEnderecoBaseHycom(root.path());
        failures = 0;
        const NetcdfLoader real = defaultNetcdfLoader();
        // Replaces one symbol and leaves the rest to the real loader. `real` is captured by value
        // because it is a local of SetUp, while the loader is used long after SetUp returns.
        setNetcdfLoader({real.open,
                         [real](void* h, const char* name) -> void* {
                             return std::string(name) == "nc_get_vara_double" ? reinterpret_cast<void*>(&failingRead)
                                                                              : real.symbol(h, name);
                         },
                         real.close});
    }
    void TearDown() override
    {
        LiberaNetcdf();
        // The loader is shared by the process. Without this, failingRead would stay in place for
        // tests that run later.
        setNetcdfLoader({});
    }

    void publish(const QString& path, const FixtureFile& f)
    {
        // The last part of `path` is the file itself, with no suffix: ESPC-D-V02/ssh/2026 is a
        // file named 2026 in the folder ssh. Publishing the same path again replaces the dataset.
        const QString full = root.filePath("thredds/dodsC/" + path);
        QDir().mkpath(QFileInfo(full).absolutePath());
        corvane::test::writeFixture(full.toStdString(), f);
    }

    // Needs a described reader: `vars` are positions in its variable list, and at() throws if one
    // is out of range. The default box is rows 0-1, given in reverse order, by columns 0-2, so 6
    // points, with all five depths.
    PedidoHycom request(const LeitorHycom& d, std::vector<int> vars, QDate from, QDate to)
    {
        PedidoHycom p;
        p.latitude1 = 1;
        p.latitude2 = 0;
        p.longitude1 = 0;
        p.longitude2 = 2;
        p.profundidade1 = 0;
        p.profundidade2 = 4;
        p.inicial = from;
        p.final = to;
        for (int i : vars)
            p.variaveis.push_back(d.variaveis().at(static_cast<size_t>(i)));
        p.fuso = -3;
        p.arquivo = out.filePath("hycom.txt");
        p.rascunho = out.path();
        return p;
    }

    QTemporaryDir settings, root, out;
    LeitorHycom leitor;
};

TEST_F(HycomTest, EachEntryHasItsAddress)
{
    // The slash at the end must not be doubled in the result. No dataset is opened in this test,
    // since the functions just build text.
    defineEnderecoBaseHycom("https://data.example.org/");
    const QString b = "https://data.example.org/thredds/dodsC/";
    struct Case {
        int entry;
        QString sub;
        QString expected;
    };
    // Entries 0, 1, 2 and 11 end in the year and the others ignore it. An empty sub-dataset adds
    // nothing, not even a slash.
    const Case cases[] = {
        {0, "", b + "ESPC-D-V02/ssh/2026"},
        {1, "", b + "ESPC-D-V02/Sssh/2026"},
        {2, "t3z", b + "ESPC-D-V02/t3z/2026"},
        {3, "", b + "GLBy0.08/expt_93.0"},
        {3, "uv3z", b + "GLBy0.08/expt_93.0/uv3z"},
        {4, "", b + "GLBv0.08/expt_93.0"},
        {5, "", b + "GLBu0.08/expt_93.0"},
        {6, "ts3z", b + "GLBv0.08/expt_92.9/ts3z"},
        {7, "", b + "GLBv0.08/expt_57.7"},
        {8, "ssh", b + "GLBv0.08/expt_92.8/ssh"},
        {9, "", b + "GLBv0.08/expt_57.2"},
        {10, "", b + "GLBv0.08/expt_56.3"},
        {11, "", b + "GLBv0.08/expt_53.X/data/2026"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(enderecoHycom(c.entry, 2026, c.sub), c.expected) << c.entry;
    // The choice depends on the entry as well as the variable: entry 3 keeps temperature and
    // salinity together in ts3z, while entry 2 has a sub-dataset for each variable, s3z for
    // salinity.
    EXPECT_EQ(subDatasetHycom(3, "Water Temperature - water_temp"), "ts3z");
    EXPECT_EQ(subDatasetHycom(8, "Eastward Water Velocity - water_u"), "uv3z");
    EXPECT_EQ(subDatasetHycom(6, "Water Surface Elevation - surf_el"), "ssh");
    EXPECT_EQ(subDatasetHycom(2, "Salinity - salinity"), "s3z");
    EXPECT_EQ(subDatasetHycom(2, "Northward Water Velocity - water_v"), "v3z");
}

TEST_F(HycomTest, EntryTwoListsItsFourSubDatasetsInOrderWithTheAxesOfTheLast)
{
    Grid g;
    g.hours = hoursFrom(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC), 4, 3);
    const char* subs[] = {"u3z", "v3z", "t3z", "s3z"};
    const char* names[] = {"water_u", "water_v", "water_temp", "salinity"};
    for (int i = 0; i < 4; ++i) {
        FixtureFile f = hycom(g, {"salinity"});
        // Renames the one data variable but leaves its long_name, which is why the description
        // expected for water_u below starts with "Salinity".
        f.vars.back().name = names[i];
        // Gives the last sub-dataset, s3z, latitudes of its own. A first latitude of -10 then
        // proves that its axes are the ones kept, not those of the other three.
        if (i == 3)
            f.vars[2].values = {-10, -9, -8, -7, -6};
        publish(QString("ESPC-D-V02/%1/2026").arg(subs[i]), f);
    }
    leitor.descreve(2, 2026);
    ASSERT_EQ(leitor.variaveis().size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(leitor.variaveis()[static_cast<size_t>(i)].nome, names[i]);
    EXPECT_EQ(leitor.variaveis()[0].descricao, "Salinity - water_u");
    // The position in the file, not in the list: four axes come before the data variable.
    EXPECT_EQ(leitor.variaveis()[0].posicao, 4);
    EXPECT_EQ(leitor.latitudes().front(), -10);
    EXPECT_EQ(leitor.tempos().size(), 4u);
}

TEST_F(HycomTest, TimeAxisReferenceFromTheOriginOrTheUnits)
{
    struct Case {
        std::string calendar;
        bool origin;
        QString error;
    };
    // The accepted cases all lead to the reference 2000-01-01, so hour 24 is 2 January either way.
    // The last case has a valid origin and is refused for its calendar alone.
    const Case cases[] = {
        {"gregorian", true, ""},
        {"standard", false, ""}, // no time_origin: the units give the reference
        {"proleptic_gregorian", false, ""},
        {"365_day", true, "Calendário utilizado não foi reconhecido - 365_day."},
    };
    for (const Case& c : cases) {
        Grid g;
        g.hours = {0, 24};
        g.calendar = c.calendar;
        g.origin = c.origin;
        publish("GLBv0.08/expt_57.7", hycom(g));
        EXPECT_EQ(messageOf([&] { leitor.descreve(7, 2017); }), c.error) << c.calendar;
        if (c.error.isEmpty()) {
            ASSERT_EQ(leitor.tempos().size(), 2u);
            EXPECT_EQ(leitor.tempos()[1], QDateTime(QDate(2000, 1, 2), QTime(0, 0), Qt::UTC)) << c.calendar;
        }
    }
}

TEST_F(HycomTest, PeriodChecks)
{
    const QDateTime axisEnd(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC);
    struct Case {
        int entry;
        QDate from, to;
        QString expected;
    };
    const QString outside = "Data Inicial ou final fora do intervalo do arquivo selecionado.";
    // The limits are checked at their edges. Entry 0 takes 10 August 2024 as a start but not the
    // day before, and an end equal to the axis end passes while entry 2 is refused one day beyond
    // it. The reversed pair lies inside entry 5's range, so it gets the message about order.
    const Case cases[] = {
        {5, {2018, 10, 1}, {2018, 11, 30}, ""},
        {5, {2018, 8, 1}, {2018, 8, 31}, outside},
        {5, {2018, 11, 2}, {2018, 11, 1}, "A data inicial deve ser menor que a data final"},
        {0, {2024, 8, 10}, {2026, 3, 1}, ""},
        {0, {2024, 8, 9}, {2024, 9, 1}, outside},
        {2, {2026, 1, 1}, {2026, 3, 2}, outside},
        {11, {1994, 1, 1}, {2015, 12, 31}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(verificaPeriodoHycom(c.entry, c.from, c.to, axisEnd), c.expected)
            << c.entry << " " << c.from.toString().toStdString();
    // The argument is the number of cells read per step, points times depths. The three results
    // agree with 1200 / cells in whole numbers plus 1: 1200 / 6 + 1 = 201, 1200 / 30 + 1 = 41, and
    // 5000 cells still give one step rather than none.
    EXPECT_EQ(passosPorPedido(2 * 3), 201);
    EXPECT_EQ(passosPorPedido(2 * 3 * 5), 41);
    EXPECT_EQ(passosPorPedido(5000), 1);
}

TEST_F(HycomTest, RunWritesEveryStepAndPointWithEveryVariable)
{
    Grid g;
    g.hours = hoursFrom(QDateTime(QDate(2018, 3, 9), QTime(0, 0), Qt::UTC), 8 * 5, 3); // 9 to 13 March, 3-hourly
    publish("GLBv0.08/expt_93.0", hycom(g));
    leitor.descreve(4, 2018);
    ASSERT_EQ(leitor.variaveis().size(), 3u);
    PedidoHycom p = request(leitor, {0, 1, 2}, {2018, 3, 10}, {2018, 3, 12});
    int total = 0, advanced = 0;
    // The callbacks are, in order, the number of requests, one request done, whether to cancel,
    // and a log line. An empty one is allowed.
    extraiHycom(leitor, p, {[&](int n) { total = n; }, [&] { ++advanced; }, {}, {}});
    EXPECT_EQ(total, 3); // 24 steps: one request of each variable
    EXPECT_EQ(advanced, 3);
    const QStringList lines = linesOf(p.arquivo);
    // The last day counts in full: three days of eight steps, each with a line for each of the 2 x
    // 3 points.
    ASSERT_EQ(lines.size(), 1 + 24 * 2 * 3);
    EXPECT_EQ(lines[0],
              "         Tempo(GMT+0)        \tTempo(GMT-3)       \t  UTM Norte  \t   UTM Sul   \t  UTM   "
              "\tsurf_el\twater_temp_0.0\twater_temp_2.0\twater_temp_4.0\twater_temp_6.0\twater_temp_8.0"
              "\tsalinity_0.0\tsalinity_2.0\tsalinity_4.0\tsalinity_6.0\tsalinity_8.0");
    const QStringList first = lines[1].split('\t');
    // Five columns of time and position come first, so surf_el is column 5, the depths of
    // water_temp are 6 to 10 and those of salinity 11 to 15.
    ASSERT_EQ(first.size(), 5 + 1 + 5 + 5);
    EXPECT_EQ(first[0], "10/03/2018 00:00:00");
    // Zone -3 takes midnight back to 21:00 of the day before, while the choice of steps goes by
    // the first column.
    EXPECT_EQ(first[1], "09/03/2018 21:00:00");
    EXPECT_TRUE(lines.back().startsWith("12/03/2018 21:00:00\t")) << lines.back().toStdString();
    // Step 8 (10 March 00:00), row 0, column 0 of surf_el: 8*15 = 120 -> 0.12 m.
    EXPECT_EQ(first[5], "1.20000000E-01");
    // water_temp at depth 1 of the same point: ((8*5+1)*5+0)*3 = 615 -> 20 + 6.15.
    EXPECT_EQ(first[7], "2.61500000E+01");
    // salinity, float without attributes, read as is: 30 + 0.5 * 600.
    EXPECT_EQ(first[11], "3.30000000E+02");
    // The working file in the draft folder must be gone once the run ends.
    EXPECT_FALSE(QFile::exists(QDir(out.path()).filePath("AUXhycom.txt")));
}

// missing_value, _FillValue and NaN are no data: each is written as the
// missing marker.
TEST_F(HycomTest, MissingAndFillValuesAndNaNAndAPeriodWithoutTimes)
{
    Grid g;
    g.hours = hoursFrom(QDateTime(QDate(2018, 10, 1), QTime(0, 0), Qt::UTC), 3, 24);
    FixtureFile f = hycom(g);
    // surf_el now has two different markers, -30000 as missing_value and -32000 as _FillValue.
    // Both are raw packed values, so they have to be recognised before scaling.
    f.vars[4].numbers.push_back({"_FillValue", -32000});
    f.vars[4].values[1] = -32000;       // surf_el, second column
    f.vars[6].values[2] = std::nan(""); // salinity, third column, top depth
    publish("GLBu0.08/expt_93.0", f);
    leitor.descreve(5, 2018);
    PedidoHycom p = request(leitor, {0, 2}, {2018, 10, 1}, {2018, 10, 1});
    // Row 0 and the top depth alone: with one day requested from a daily axis, that leaves three
    // lines, one for each column of the grid.
    p.latitude1 = 0;
    p.profundidade2 = 0;
    p.fuso = 0;
    extraiHycom(leitor, p, {});
    const QStringList lines = linesOf(p.arquivo);
    ASSERT_EQ(lines.size(), 1 + 3);
    EXPECT_TRUE(lines[0].contains("\tTempo(GMT-0)       \t"));
    const QString marker = "-9.99990000E+00";
    const QStringList cols[] = {lines[1].split('\t'), lines[2].split('\t'), lines[3].split('\t')};
    EXPECT_EQ(cols[0][5], marker); // missing_value
    EXPECT_EQ(cols[1][5], marker); // _FillValue
    // The neighbour of the two missing points keeps its value: raw 2 * 0.001.
    EXPECT_EQ(cols[2][5], "2.00000000E-03");
    EXPECT_EQ(cols[0][6], "3.00000000E+01");
    EXPECT_EQ(cols[2][6], marker); // NaN
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains("NAN", Qt::CaseInsensitive)) << line.toStdString();

    // Removed so that the last check can tell whether the refused run created the file.
    QFile::remove(p.arquivo);
    // The dataset ends on 3 October, so no step falls in these days. That has to be found before
    // the output file is opened.
    p.inicial = QDate(2018, 11, 1);
    p.final = QDate(2018, 11, 5);
    EXPECT_EQ(messageOf([&] { extraiHycom(leitor, p, {}); }), "Não há dados no período escolhido.");
    EXPECT_FALSE(QFile::exists(p.arquivo));
}

// A dataset of a few kilobytes declaring fifty million time steps, none written.
void writeHugeTimeAxis(const std::string& path)
{
    int nc = 0, time = 0, lat = 0, lon = 0, v = 0;
    // Chunked storage needs the netCDF-4 format. Chunks never written take no space on disk, yet
    // reading the whole axis would need 50000000 * 8 bytes, 400 MB. NC_CLOBBER replaces a dataset
    // already at the path.
    ASSERT_EQ(nc_create(path.c_str(), NC_CLOBBER | NC_NETCDF4, &nc), NC_NOERR);
    ASSERT_EQ(nc_def_dim(nc, "time", 50000000, &time), NC_NOERR);
    ASSERT_EQ(nc_def_dim(nc, "lat", 2, &lat), NC_NOERR);
    ASSERT_EQ(nc_def_dim(nc, "lon", 2, &lon), NC_NOERR);
    ASSERT_EQ(nc_def_var(nc, "time", NC_DOUBLE, 1, &time, &v), NC_NOERR);
    const size_t chunk[] = {1048576};
    ASSERT_EQ(nc_def_var_chunking(nc, v, NC_CHUNKED, chunk), NC_NOERR);
    const char units[] = "hours since 2000-01-01 00:00:00";
    // The length leaves out the terminating zero, so the attribute holds just the text.
    ASSERT_EQ(nc_put_att_text(nc, v, "units", sizeof units - 1, units), NC_NOERR);
    ASSERT_EQ(nc_put_att_text(nc, v, "calendar", 9, "gregorian"), NC_NOERR);
    int latVar = 0, lonVar = 0;
    ASSERT_EQ(nc_def_var(nc, "lat", NC_DOUBLE, 1, &lat, &latVar), NC_NOERR);
    ASSERT_EQ(nc_def_var(nc, "lon", NC_DOUBLE, 1, &lon, &lonVar), NC_NOERR);
    const double coordinates[] = {-23, -22};
    // Values may follow the definitions directly, because a netCDF-4 file leaves define mode by
    // itself on the first write.
    ASSERT_EQ(nc_put_var_double(nc, latVar, coordinates), NC_NOERR);
    ASSERT_EQ(nc_put_var_double(nc, lonVar, coordinates), NC_NOERR);
    ASSERT_EQ(nc_close(nc), NC_NOERR);
}

// What a dataset declares never sizes memory: an axis of fill values, out of
// order or longer than an axis can be is refused with the dataset's address.
TEST_F(HycomTest, AxesOfFillValuesOutOfOrderOrTooLongAreRefusedWithTheAddress)
{
    struct Case {
        const char* what;
        std::function<void(Grid&)> change;
        const char* variable;
    };
    // A fill value is about 9.97e36. At the end of depth it keeps the axis increasing, so order
    // alone would not reveal it; in the middle of time it breaks the order too.
    const Case cases[] = {
        {"time-fill", [](Grid& g) { g.hours[1] = NC_FILL_DOUBLE; }, "time"},
        {"time-backwards", [](Grid& g) { std::swap(g.hours[0], g.hours[1]); }, "time"},
        {"lat-unordered", [](Grid& g) { std::swap(g.lat[1], g.lat[2]); }, "lat"},
        {"depth-fill", [](Grid& g) { g.depth[4] = NC_FILL_DOUBLE; }, "depth"},
    };
    const QString address = enderecoHycom(7, 2017, "");
    for (const Case& c : cases) {
        Grid g;
        g.hours = {0, 24, 48};
        c.change(g);
        publish("GLBv0.08/expt_57.7", hycom(g));
        EXPECT_EQ(messageOf([&] { leitor.descreve(7, 2017); }),
                  "O arquivo " + address + " tem valores inválidos na variável " + c.variable + ".")
            << c.what;
    }
    // Must come after the loop: the address is a local path whose folder publish() has created,
    // and this function creates none.
    writeHugeTimeAxis(address.toStdString());
    EXPECT_EQ(messageOf([&] { leitor.descreve(7, 2017); }),
              "O arquivo " + address + " declara 50000000 valores na variável time, mais do que um eixo pode ter.");
}

TEST_F(HycomTest, APeriodOverTwoYearsKeepsTimeOrderAndAllColumns)
{
    Grid g;
    // Entry 0 has one dataset per year, so the period asked for below needs both: 31 December from
    // the first and 1 January from the second. Each also holds a day outside the period, which
    // must not appear.
    g.hours = hoursFrom(QDateTime(QDate(2025, 12, 30), QTime(0, 0), Qt::UTC), 2 * 4, 6);
    publish("ESPC-D-V02/ssh/2025", hycom(g, {"surf_el", "water_temp"}));
    g.hours = hoursFrom(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC), 2 * 4, 6);
    publish("ESPC-D-V02/ssh/2026", hycom(g, {"surf_el", "water_temp"}));
    leitor.descreve(0, 2026);
    PedidoHycom p = request(leitor, {0, 1}, {2025, 12, 31}, {2026, 1, 1});
    extraiHycom(leitor, p, {});
    const QStringList lines = linesOf(p.arquivo);
    ASSERT_EQ(lines.size(), 1 + 8 * 6); // 31 Dec and 1 Jan, 6-hourly, 2 x 3 points
    QString previous;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList cols = lines[i].split('\t');
        ASSERT_EQ(cols.size(), 5 + 1 + 5) << i;
        // Turns dd/mm/yyyy hh:mm:ss into yyyymmdd followed by the time, so that comparing texts
        // compares times: 31/12/2025 gives 20251231, which sorts before 20260101. Equal stamps are
        // allowed because six points share each step.
        const QString stamp = cols[0].mid(6, 4) + cols[0].mid(3, 2) + cols[0].mid(0, 2) + cols[0].mid(11);
        EXPECT_LE(previous, stamp) << i;
        previous = stamp;
    }
    EXPECT_TRUE(lines[1].startsWith("31/12/2025 00:00:00"));
    EXPECT_TRUE(lines.back().startsWith("01/01/2026 18:00:00"));
}

TEST_F(HycomTest, SevenFailedAttemptsAreLoggedAndTheOutputRestored)
{
    Grid g;
    g.hours = hoursFrom(QDateTime(QDate(2018, 10, 1), QTime(0, 0), Qt::UTC), 4, 24);
    publish("GLBu0.08/expt_93.0", hycom(g));
    leitor.descreve(5, 2018);
    PedidoHycom p = request(leitor, {0}, {2018, 10, 1}, {2018, 10, 4});
    // A run with the first variable alone gives the records that the failed run has to leave
    // behind.
    extraiHycom(leitor, p, {});
    QFile once(p.arquivo);
    ASSERT_TRUE(once.open(QIODevice::ReadOnly));
    const QByteArray firstOnly = once.readAll();
    once.close();

    // The second variable's reads always fail: the file is as the first left it.
    p = request(leitor, {0, 1}, {2018, 10, 1}, {2018, 10, 4});
    QStringList log;
    int calls = 0;
    const QString error = messageOf([&] {
        extraiHycom(leitor, p,
                    {{},
                     [&] {
                         // The callback for a finished request is the moment to start failing:
                         // surf_el is written by then and water_temp has not been read. Four steps
                         // of 6 points fit in one request, so the first call ends that variable.
                         if (++calls == 1)
                             failures = -1;
                     },
                     {},
                     [&](const QString& s) { log << s; }});
    });
    failures = 0;
    ASSERT_EQ(log.size(), 7);
    // Each of the seven attempts is logged, and the text of the last one is also the error thrown.
    // Size = 120 is 4 steps * 5 depths * 2 * 3 points.
    EXPECT_EQ(error, log.back());
    EXPECT_TRUE(
        error.startsWith("Erro ao buscar valores - Data Inicial: 01/10/2018 - Data Final: 04/10/2018 - "
                         "indDtIniSub = 0 - indDtFimSub = 3 - Size = 120 - ret = "))
        << error.toStdString();
    EXPECT_TRUE(error.endsWith(" - nomeVar = water_temp"));
    QFile after(p.arquivo);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    const QByteArray restored = after.readAll();
    // The header names both variables; the records are the first variable's.
    EXPECT_EQ(restored.mid(restored.indexOf('\n')), firstOnly.mid(firstOnly.indexOf('\n')));
    EXPECT_FALSE(QFile::exists(QDir(out.path()).filePath("AUXhycom.txt")));

    // Failures that stop before the seventh attempt cost nothing but log lines.
    log.clear();
    // Counted down by failingRead: three reads fail and are logged, the fourth succeeds, and the
    // file comes out complete.
    failures = 3;
    extraiHycom(leitor, p, {{}, {}, {}, [&](const QString& s) { log << s; }});
    EXPECT_EQ(log.size(), 3);
    EXPECT_EQ(linesOf(p.arquivo).size(), 1 + 4 * 6);
}

TEST_F(HycomTest, CancelStopsAfterTheRequestInProgress)
{
    Grid g;
    g.lat = ramp(20, -30, 0.5);
    g.lon = ramp(20, 300, 0.5);
    g.hours = hoursFrom(QDateTime(QDate(2018, 10, 1), QTime(0, 0), Qt::UTC), 10, 24);
    publish("GLBu0.08/expt_93.0", hycom(g, {"surf_el"}));
    leitor.descreve(5, 2018);
    PedidoHycom p = request(leitor, {0}, {2018, 10, 1}, {2018, 10, 10});
    p.latitude1 = 0;
    p.latitude2 = 19;
    p.longitude1 = 0;
    p.longitude2 = 19; // 400 cells: 4 steps per request, 3 requests
    // The ten steps split into requests of 4, 4 and 2. Cancelling is asked for from the start, but
    // the first request is finished and its 4 * 400 lines stay in the file.
    int total = 0, advanced = 0;
    extraiHycom(leitor, p, {[&](int n) { total = n; }, [&] { ++advanced; }, [] { return true; }, {}});
    EXPECT_EQ(total, 3);
    EXPECT_EQ(advanced, 1);
    EXPECT_EQ(linesOf(p.arquivo).size(), 1 + 4 * 400);

    // Two variables: each reads its first request and every line kept has
    // both variables' columns.
    publish("GLBu0.08/expt_93.0", hycom(g, {"surf_el", "water_temp"}));
    // Described again because the reader still holds the list with surf_el alone, and request()
    // takes its variables from that list.
    leitor.descreve(5, 2018);
    p = request(leitor, {0, 1}, {2018, 10, 1}, {2018, 10, 10});
    p.latitude1 = 0;
    p.latitude2 = 19;
    p.longitude1 = 0;
    p.longitude2 = 19;
    // With all five depths water_temp would have 2000 cells and fewer steps per request than
    // surf_el. One depth gives both the same four steps, so the lines kept can be complete.
    p.profundidade1 = p.profundidade2 = 0; // 400 cells for both: 4 steps per request
    advanced = 0;
    extraiHycom(leitor, p, {{}, [&] { ++advanced; }, [] { return true; }, {}});
    // Cancelling doesn't end the run after surf_el: water_temp still reads its first request, or
    // the lines already written would lack its column.
    EXPECT_EQ(advanced, 2);
    const QStringList lines = linesOf(p.arquivo);
    ASSERT_EQ(lines.size(), 1 + 4 * 400);
    for (const QString& line : lines)
        ASSERT_EQ(line.count('\t'), 5 + 1) << line.toStdString();
}

} // namespace
