// The tidal-atlas extraction on small atlas folders written by the test.
#include "ExtracaoFES.h"
#include "NetcdfAccess.h"
#include "NetcdfFixture.h"

#include "DelphiFormat.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <map>

using namespace corvane::netcdf;
using corvane::test::FixtureFile;
using corvane::test::linesOf;
using corvane::test::messageOf;
using corvane::test::ramp;

namespace {

const double kM2Speed = 28.9841042; // degrees per hour
// Turns a speed in degrees per hour into the seconds of one full turn: speed / 360 is turns per
// hour, so for M2 28.9841042 gives 12.4206 hours, about 44714 s.
double periodOf(double speed)
{
    return 3600.0 / (speed / 360.0);
}

const double kLand = 1.8e10; // amplitude (cm) of a point without data

// Eight variables: lat, lon, four others, phase (6) and amplitude (7), on
// 3 latitudes x 4 longitudes; `land` points get no amplitude.
FixtureFile atlas(double phase, double amplitude, const std::vector<size_t>& land = {}, int variables = 8)
{
    // Values run row by row, latitude first, so index = row * 4 + column: index 5 is row 1, column
    // 1, at latitude -23.5 and longitude 315.5.
    std::vector<double> a(12, amplitude), f(12, phase);
    for (size_t i : land)
        a[i] = kLand;
    FixtureFile file{{{"lat", 3}, {"lon", 4}},
                     {{"lat", NC_FLOAT, {"lat"}, {-24, -23.5, -23}, {}, {}},
                      {"lon", NC_FLOAT, {"lon"}, {315, 315.5, 316, 316.5}, {}, {}}}};
    const char* others[] = {"crs", "flag", "Ha", "Hg"};
    // These four fill positions 2 to 5, which puts phase at 6 and amplitude at 7. Tests change
    // vars[6] by position, so the order of the pushes matters.
    for (const char* o : others)
        file.vars.push_back({o, NC_FLOAT, {"lat", "lon"}, ramp(12), {}, {}});
    file.vars.push_back({"phase", NC_FLOAT, {"lat", "lon"}, f, {}, {}});
    file.vars.push_back({"amplitude", NC_FLOAT, {"lat", "lon"}, a, {}, {}});
    // Cuts from the end: with 5 variables the file keeps both axes, crs, flag and Ha but has no
    // phase or amplitude. It can still be opened for its axes and fails when its constants are
    // read.
    file.vars.resize(static_cast<size_t>(variables));
    return file;
}

const QString kHeader =
    "UTM-E\tUTM-N\tZona UTM\tLongitude\tLatitude\tConstante\tPeríodo (s)\tAmplitude (m)\tFase (grau)";

// Common ground of the extraction tests. A test writes small atlas files with write(), opens the
// folder with leitor, asks for a block of points with box() and reads the text files back. The
// period table and the list of warnings stand in for the services the extraction calls, so a test
// can change the first and inspect the second. Each test gets a new fixture object, hence an empty
// folder.
class FesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both format settings are shared by the whole process. They are reset here so that the
        // expected texts, such as "0.5000000", don't depend on what an earlier test left in them.
        FormatSettings() = TFormatSettings{};
        FormatoPrograma() = TFormatSettings{};
        // The keys are matched exactly, case included. The reader writes the name lambda2 but has
        // to ask for its period as LAMBDA2, or the constituent would count as unknown.
        periods = {{"M2", periodOf(kM2Speed)}, {"MNS2", periodOf(27.4238337)}, {"LAMBDA2", periodOf(29.4556253)}};
        // Looks in the table at the time of the call, so a test can erase a constituent after
        // SetUp and the same services object then answers nullopt for it.
        services.periodo = [this](const QString& n) -> std::optional<double> {
            const auto it = periods.find(n);
            return it == periods.end() ? std::nullopt : std::optional<double>(it->second);
        };
        services.aviso = [this](const QString& s) { warnings << s; };
    }
    void TearDown() override { LiberaNetcdf(); }

    // Writing a name a second time replaces the file, which the tests that loop over cases rely
    // on.
    void write(const QString& name, const FixtureFile& f)
    {
        QDir().mkpath(dir.filePath("atlas"));
        corvane::test::writeFixture(dir.filePath("atlas/" + name).toStdString(), f);
    }
    // The bounds are zero-based positions on the axes and both ends count: box(0, 0, 0, 2) is
    // three points. They may come in either order, as in box(1, 0, 1, 2). Output is per station
    // unless the test clears porEstacao, and the estacoes folder is left for the extraction to
    // create.
    PedidoFES box(int r0, int r1, int c0, int c1)
    {
        PedidoFES p;
        p.latitude1 = r0;
        p.latitude2 = r1;
        p.longitude1 = c0;
        p.longitude2 = c1;
        p.diretorio = dir.filePath("estacoes");
        p.arquivo = dir.filePath("fes.txt");
        return p;
    }

    QTemporaryDir dir;
    std::map<QString, double> periods;
    ServicosFES services;
    QStringList warnings;
    LeitorFES leitor;
};

TEST(FesRules, ConstituentNamesFromFileNames)
{
    // The name is the file name without its suffix, with two exceptions: eps2, in either case,
    // becomes MNS2 and la2 becomes lambda2. Other names keep their case, as s1 does.
    const std::pair<QString, QString> cases[] = {
        {"M2.nc", "M2"}, {"eps2.nc", "MNS2"}, {"EPS2.nc", "MNS2"}, {"la2.nc", "lambda2"}, {"s1.nc", "s1"}};
    for (const auto& [file, name] : cases)
        EXPECT_EQ(nomeConstituinteFES(file), name) << file.toStdString();
}

TEST(FesRules, PhaseReferredToTheTimeZone)
{
    struct Case {
        double phase;
        int zone;
        double expected;
    };
    const double m2 = periodOf(kM2Speed);
    // The zone moves the phase by zone * speed degrees, 3 * 28.9841042 = 86.9523126 for M2, and
    // the result is brought back to 0..360. Both ends can occur: 360 and 720 give 360, while 0 and
    // -360 give 0. The last case is ten thousand turns plus a quarter of a degree.
    const Case cases[] = {
        {100, -3, 100 - 86.9523126},
        {10, -3, 10 - 86.9523126 + 360},
        {350, 3, 350 + 86.9523126 - 360},
        {360, 0, 360},
        {0, 0, 0},
        {720.5, 0, 0.5},
        {720, 0, 360},
        {-360, 0, 0},
        {-719.5, 0, 0.5},
        {3600000.25, 0, 0.25},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(faseNoFuso(c.phase, c.zone, m2), c.expected, 1e-6) << c.phase << " " << c.zone;
}

TEST_F(FesTest, PerStationFilesHoldEachConstituentAndLandPointsOnlyTheHeader)
{
    write("M2.nc", atlas(100, 50, {5}));
    write("eps2.nc", atlas(200, 5));
    write("la2.nc", atlas(300, 2.5));
    ASSERT_NO_THROW(leitor.abreDiretorio(dir.filePath("atlas")));
    // The atlas counts longitudes from 0 to 360 and the reader holds them as west negative: 315 -
    // 360 = -45. The station file names use the same form.
    EXPECT_EQ(leitor.longitudes().front(), -45.0f);
    PedidoFES p = box(1, 0, 1, 2); // rows 0-1, columns 1-2: point 5 is row 1, column 1
    EXPECT_EQ(leitor.escreve(p, services), ResultadoFES::Gerado);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
    const QStringList files = QDir(p.diretorio).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 4);
    EXPECT_TRUE(files.contains("FES(-44.5,-24).txt")) << files.join(" ").toStdString();
    for (const QString& f : files) {
        const QStringList lines = linesOf(QDir(p.diretorio).filePath(f));
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines[0], kHeader);
        // File names carry longitude, then latitude. Point 5 is 315.5 - 360 = -44.5 and -23.5; it
        // loses its M2 record but keeps MNS2 and lambda2, because only the M2 file marks it as
        // land.
        const bool land = f == "FES(-44.5,-23.5).txt";
        EXPECT_EQ(lines.size(), land ? 1 + 2 : 1 + 3) << f.toStdString(); // the land point has no M2
    }
    const QStringList lines = linesOf(QDir(p.diretorio).filePath("FES(-44.5,-24).txt"));
    const QStringList m2 = lines[1].split('\t');
    ASSERT_EQ(m2.size(), 9);
    EXPECT_EQ(m2[3], "-44.500000");
    EXPECT_EQ(m2[5], "M2");
    // Amplitudes are read in centimetres and written in metres: 50 gives 0.5, and below 5 gives
    // 0.05 and 2.5 gives 0.025.
    EXPECT_EQ(m2[7], "0.5000000");
    // The request sets no zone, yet the phase is the one of zone -3: 100 - 86.9523126 =
    // 13.0476874.
    EXPECT_EQ(m2[8], "13.0476874");
    EXPECT_EQ(lines[2].split('\t')[5], "MNS2");
    EXPECT_EQ(lines[2].split('\t')[7], "0.0500000");
    EXPECT_EQ(lines[3].split('\t')[5], "lambda2");
    EXPECT_EQ(lines[3].split('\t')[7], "0.0250000");
}

TEST_F(FesTest, SingleFileGoesConstituentByConstituent)
{
    write("M2.nc", atlas(100, 50));
    write("eps2.nc", atlas(200, 5));
    ASSERT_NO_THROW(leitor.abreDiretorio(dir.filePath("atlas")));
    PedidoFES p = box(0, 0, 0, 2);
    p.porEstacao = false;
    EXPECT_EQ(leitor.escreve(p, services), ResultadoFES::Gerado);
    const QStringList lines = linesOf(p.arquivo);
    // Two constituents at three points. The three M2 records come first and the MNS2 records
    // follow, whereas a station file holds the constituents of one point.
    ASSERT_EQ(lines.size(), 1 + 2 * 3);
    EXPECT_EQ(lines[0], kHeader);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(lines[i].split('\t')[5], "M2") << i;
    EXPECT_EQ(lines[4].split('\t')[5], "MNS2");
}

TEST_F(FesTest, AllLandMissingConstituentsAndUnreadableFiles)
{
    // The land indices 0, 1, 4 and 5 are rows 0-1 by columns 0-1, exactly the box asked for next.
    // No point has data, so the result is SemDados, but the four station files are still written.
    write("M2.nc", atlas(100, 50, {0, 1, 4, 5}));
    ASSERT_NO_THROW(leitor.abreDiretorio(dir.filePath("atlas")));
    EXPECT_EQ(leitor.escreve(box(0, 1, 0, 1), services), ResultadoFES::SemDados);
    EXPECT_EQ(QDir(dir.filePath("estacoes")).entryList(QDir::Files).size(), 4);

    // A constituent the table lacks is warned once and costs only its records.
    periods.erase("LAMBDA2");
    // The folder isn't opened again after this file is added, so escreve has to find the files
    // present when it runs. The box covers twelve points and still gives one warning, with 2.5 cm
    // shown as 0.02500 m.
    write("la2.nc", atlas(300, 2.5));
    EXPECT_EQ(leitor.escreve(box(0, 2, 0, 3), services), ResultadoFES::Gerado);
    EXPECT_EQ(warnings, QStringList{"A constante [lambda2], com amplitude [0.02500] não foi incluída, pois não é "
                                    "reconhecida pelo Corvane®"});

    // A file of five variables is named and skipped; no success then.
    warnings.clear();
    write("s2.nc", atlas(10, 1, {}, 5));
    ASSERT_NO_THROW(leitor.abreDiretorio(dir.filePath("atlas")));
    // LAMBDA2 is still absent from the table, so this run warns about it again before naming
    // s2.nc: the "once" holds within one run. The point is row 2, column 3, that is -23 and 316.5
    // - 360 = -43.5.
    EXPECT_EQ(leitor.escreve(box(2, 2, 3, 3), services), ResultadoFES::ComFalhas);
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_EQ(warnings[1], "Não foi possível ler as constantes do arquivo " + dir.filePath("atlas/s2.nc") + ".");
    const QStringList lines = linesOf(dir.filePath("estacoes/FES(-43.5,-23).txt"));
    ASSERT_EQ(lines.size(), 1 + 1); // M2 only: lambda2 unknown, s2 unreadable
    EXPECT_EQ(lines[1].split('\t')[5], "M2");
}

// A phase that is no angle is no data at its point: that point has no
// record of the constituent, every other point and file keeps its own.
TEST_F(FesTest, APhaseThatIsNoAngleIsMissingAtItsPointOnly)
{
    const double nan = std::nan("");
    // The first two are finite numbers that fit a float, so a test for NaN alone would let them
    // through as phases.
    for (double bad : {1e30, -3e38, nan}) {
        warnings.clear();
        // Removes the previous round's output, so that the checks below can't pass on files left
        // from it.
        QDir(dir.filePath("estacoes")).removeRecursively();
        FixtureFile m2 = atlas(100, 50);
        m2.vars[6].values[0] = bad;
        write("M2.nc", m2);
        write("eps2.nc", atlas(200, 5));
        ASSERT_NO_THROW(leitor.abreDiretorio(dir.filePath("atlas")));
        EXPECT_EQ(leitor.escreve(box(0, 0, 0, 1), services), ResultadoFES::Gerado) << bad;
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
        const QStringList bad0 = linesOf(dir.filePath("estacoes/FES(-45,-24).txt"));
        ASSERT_EQ(bad0.size(), 1 + 1) << bad; // MNS2 only
        EXPECT_EQ(bad0[1].split('\t')[5], "MNS2");
        const QStringList good = linesOf(dir.filePath("estacoes/FES(-44.5,-24).txt"));
        ASSERT_EQ(good.size(), 1 + 2) << bad;
        EXPECT_EQ(good[1].split('\t')[5], "M2");
        EXPECT_EQ(good[1].split('\t')[8], "13.0476874");
    }
}

// When every file with data is refused, nothing is written under the chosen
// names: no header-only files, an earlier file kept as it was.
TEST_F(FesTest, WhenEveryAtlasFileIsRefusedNothingIsWritten)
{
    for (bool porEstacao : {true, false}) {
        warnings.clear();
        QDir(dir.filePath("estacoes")).removeRecursively();
        {
            // The inner block closes the file before the extraction starts, so its text is on disk
            // and can be compared afterwards.
            QFile antes(dir.filePath("fes.txt"));
            ASSERT_TRUE(antes.open(QIODevice::WriteOnly));
            antes.write("anterior\n");
        }
        write("M2.nc", atlas(100, 50, {}, 5));
        // Opening succeeds because the axes are there. The refusal comes later, in escreve, which
        // must find out that no file is usable before it creates the output folder or touches
        // fes.txt.
        ASSERT_NO_THROW(leitor.abreDiretorio(dir.filePath("atlas")));
        PedidoFES p = box(0, 0, 0, 1);
        p.porEstacao = porEstacao;
        EXPECT_EQ(leitor.escreve(p, services), ResultadoFES::NadaGravado) << porEstacao;
        EXPECT_EQ(warnings,
                  QStringList{"Não foi possível ler as constantes do arquivo " + dir.filePath("atlas/M2.nc") + "."});
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("estacoes"))) << porEstacao;
        EXPECT_EQ(linesOf(dir.filePath("fes.txt")), QStringList{"anterior"}) << porEstacao;
    }
}

// The folder is refused when chosen, naming what it lacks; nothing of it is
// held.
TEST_F(FesTest, FoldersAndAxesTheExtractionCannotUseAreRefusedOnOpening)
{
    struct Case {
        const char* what;
        std::function<void(FixtureFile&)> change;
        QString expected; // after "O arquivo <path> "
    };
    // In fill-lat the fill value, about 9.97e36, is last, so the axis is still in increasing order
    // and an order check alone would accept it. In no-lon just the variable is renamed while the
    // dimension stays lon, so the axis is looked up by variable name.
    const Case cases[] = {
        {"nan-lat", [](FixtureFile& f) { f.vars[0].values[1] = std::nan(""); },
         "tem valores inválidos na variável lat."},
        {"unordered-lon",
         [](FixtureFile& f) {
             f.vars[1].values = {315, 316, 315.5, 316.5};
         },
         "tem valores inválidos na variável lon."},
        {"fill-lat", [](FixtureFile& f) { f.vars[0].values[2] = NC_FILL_FLOAT; },
         "tem valores inválidos na variável lat."},
        {"no-lon", [](FixtureFile& f) { f.vars[1].name = "longitude"; }, "não tem o eixo lon."},
    };
    const QString m2 = dir.filePath("atlas/M2.nc");
    for (const Case& c : cases) {
        FixtureFile f = atlas(100, 50);
        c.change(f);
        write("M2.nc", f);
        EXPECT_EQ(messageOf([&] { leitor.abreDiretorio(dir.filePath("atlas")); }), "O arquivo " + m2 + " " + c.expected)
            << c.what;
        // The same reader goes through all the cases, so a refused folder must leave neither axis
        // values nor a folder name in it.
        EXPECT_TRUE(leitor.latitudes().empty()) << c.what;
        EXPECT_TRUE(leitor.diretorio().isEmpty()) << c.what;
    }
    QDir().mkpath(dir.filePath("empty"));
    // Creating M2.txt shows that the suffix decides: a folder with a file of another type counts
    // as having none.
    QFile other(dir.filePath("empty/M2.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    EXPECT_EQ(messageOf([&] { leitor.abreDiretorio(dir.filePath("empty")); }),
              "O diretório " + dir.filePath("empty") + " não tem arquivos \".nc\".");
    EXPECT_TRUE(leitor.arquivos().isEmpty());
}

} // namespace
