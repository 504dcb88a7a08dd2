/*
 * Checks the wind calculations and the reading of wind text files against tables of input and
 * expected result. The sector tests pass azimuths and speeds straight to the functions, while the
 * record tests start from the two values of a record and its kind. The file tests write exact
 * bytes to a temporary folder and read them back through the line counter, the line reader and the
 * column chooser. Field splitting is also tested on plain strings, and the column choices follow
 * the same rules.
 */
#include "TextFileLines.h"
#include "WindRecords.h"
#include "WindSectors.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace {

// All speeds are equal, so the prevailing sector depends on the number of records alone. With a
// single azimuth the result is the sector in which that azimuth falls.
std::string prevailingOf(const std::vector<double>& az)
{
    std::vector<double> speeds(az.size(), 1.0);
    std::string dom, prev;
    CalculaVentoDominanteReinante(az, speeds, dom, prev);
    return prev;
}

TEST(WindSectors, AzimuthsFallInTheirSectors)
{
    // Sectors are 22.5 degrees wide and centred on their direction, and the lower bound belongs to
    // the sector. N therefore ends just below 11.25, where NNE starts, and begins again at 348.75.
    const struct {
        double azimuth;
        const char* name;
    } cases[] = {{11.25, "NNE"}, {33.75, "NE"}, {348.75, "N"},     {360, "N"},    {0, "N"},
                 {11.2499, "N"}, {-10, "N"},    {370, "N"},        {725, "N"},    {-800, "N"},
                 {90, "E"},      {180, "S"},    {348.7499, "NNO"}, {258.75, "O"}, {191.25, "SSO"}};
    for (const auto& c : cases)
        EXPECT_EQ(prevailingOf({c.azimuth}), c.name) << c.azimuth;
}

TEST(WindSectors, DominantAndPrevailing)
{
    // The prevailing sector has the most records; the dominant one has the largest product of
    // frequency and squared speed. In the last row NE gives 2/3 * 25 = 16.7 against 1/3 * 16 =
    // 5.3. When all products are 0 the tie covers the sixteen sectors, and the highest, NNO, wins.
    const struct {
        std::vector<double> az, speed;
        const char *dominant, *prevailing;
    } cases[] = {
        {{90}, {5}, "E", "E"},
        {{0, 180}, {3, 3}, "S", "S"},             // ties go to the higher sector
        {{0, 0, 90}, {0, 0, 0}, "NNO", "N"},      // no speed: every product 0
        {{0, 0, 0, 90}, {2, 2, 2, 10}, "E", "N"}, // 0.25 * 100 beats 0.75 * 4
        {{45, 45, 200}, {5, 5, 4}, "NE", "NE"},
    };
    for (const auto& c : cases) {
        std::string dom, prev;
        CalculaVentoDominanteReinante(c.az, c.speed, dom, prev);
        EXPECT_EQ(dom, c.dominant);
        EXPECT_EQ(prev, c.prevailing);
    }
    // The texts start filled to show that empty input clears them instead of leaving old names
    // behind.
    std::string dom = "x", prev = "y";
    CalculaVentoDominanteReinante({}, {}, dom, prev);
    EXPECT_EQ(dom, "");
    EXPECT_EQ(prev, "");
}

TEST(WindSectors, SectorNames)
{
    // The index counts sectors clockwise from north: 9 * 22.5 = 202.5 degrees is SSO. Past 15 the
    // name is empty.
    EXPECT_EQ(NomeSetorVento(0), "N");
    EXPECT_EQ(NomeSetorVento(9), "SSO");
    EXPECT_EQ(NomeSetorVento(15), "NNO");
    EXPECT_EQ(NomeSetorVento(16), "");
    EXPECT_EQ(NomeSetorVento(255), "");
}

TEST(WindRecords, DirectionsOfTheThreeKinds)
{
    // For UV, a and b are the components and the azimuth is 270 minus their angle, so (0, -1)
    // gives 270 + 90 = 360. The other kinds take the speed in a and the direction in b. AnguloX
    // uses the same subtraction: 300 gives -30, which becomes 330. North comes out as 360, not 0.
    const struct {
        TipoVento kind;
        double a, b, speed, azimuth;
    } cases[] = {
        {TipoVento::UV, 1, 0, 1, 270},  // blowing east: from the west
        {TipoVento::UV, 0, -1, 1, 360}, // blowing south: from due north
        {TipoVento::UV, 0, -3, 3, 360},       {TipoVento::UV, 3, 4, 5, 270 - std::atan2(4.0, 3.0) * 57.29577951308232},
        {TipoVento::Azimute, 7, 123, 7, 123}, {TipoVento::AnguloX, 7, 0, 7, 270},
        {TipoVento::AnguloX, 7, 270, 7, 360}, {TipoVento::AnguloX, 7, 300, 7, 330},
    };
    for (const auto& c : cases) {
        const WindRecord r = windRecord(c.kind, c.a, c.b);
        EXPECT_NEAR(r.speed, c.speed, 1e-12);
        EXPECT_NEAR(r.azimuth, c.azimuth, 1e-12) << c.a << ", " << c.b;
    }
    // The way back is the same subtraction: 270 - 360 = -90, which becomes 270.
    EXPECT_DOUBLE_EQ(AnguloXDeAzimute(360), 270);
}

TEST(WindRecords, SpeedAt10mAboveWater)
{
    // At 10 m the height factor is 1, so the whole difference between these two results comes from
    // the flag.
    EXPECT_NEAR(windSpeedAt10m(10, 10, true), 11.3696, 5e-5);
    EXPECT_DOUBLE_EQ(windSpeedAt10m(10, 10, false), 10);
    // The height factor is (10 / height) to the power 1/7: from 5 m it is 2^(1/7) = 1.10409, and
    // from 20 m it is below 1.
    EXPECT_NEAR(windSpeedAt10m(1, 5, false), 1.10409, 5e-6);
    EXPECT_NEAR(windSpeedAt10m(4, 20, false), 4 * std::pow(0.5, 1.0 / 7), 1e-12);
}

class WindFiles : public ::testing::Test {
protected:
    // The counter gives each call a new file name. The file is opened without text mode, so line
    // ends reach the disk exactly as given, and it is closed when f goes out of scope.
    QString write(const QByteArray& bytes)
    {
        const QString name = dir.filePath(QString("f%1.txt").arg(++count));
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return name;
    }
    QTemporaryDir dir;
    int count = 0;
};

TEST_F(WindFiles, LineCount)
{
    // Trailing 0x1A bytes neither open a line nor add to one. In the last row the CR is byte 65536
    // and the LF byte 65537; counting them apart would give 3.
    const struct {
        QByteArray bytes;
        int lines;
    } cases[] = {
        {"a\nb\nc\n", 3},
        {"a\nb\nc", 3},
        {"a\r\nb\r\n", 2},
        {"a\nb\n\x1a\x1a", 2},
        {"a\nb\x1a", 2},
        {"", 0},
        {"\n", 1},
        // A lone CR ends a line too (old-Mac files).
        {"a\rb\rc\r", 3},
        {"a\rb", 2},
        {"a\r\n\rb", 3},
        {"\r", 1},
        // A CR LF split between two read blocks ends one line.
        {QByteArray(65535, 'x') + "\r\ny", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContaLinhas(write(c.bytes)), c.lines) << c.bytes.toStdString();
    EXPECT_EQ(ContaLinhas(dir.filePath("missing.txt")), 0);
    // Longer than one read block, the last block short and the end unterminated.
    QByteArray big;
    for (int i = 0; i < 20000; ++i)
        big += "1.5\t2.5\n";
    EXPECT_EQ(ContaLinhas(write(big + "3\t4")), 20001);
}

TEST_F(WindFiles, ColumnEntries)
{
    // TABs, blanks or both between the columns: three columns offered alike.
    for (const QByteArray header :
         {"data\tvel\tdir\n", "data vel   dir\n", "  data \t vel\tdir  \n", " data vel dir\r\n"}) {
        const QString f = write(header + "1\t2\t3\n");
        // With true the first line supplies the names; with false it only tells how many numbered
        // columns to offer.
        EXPECT_EQ(windColumnEntries(f, true), (QStringList{"data", "vel", "dir"})) << header.constData();
        EXPECT_EQ(windColumnEntries(f, false),
                  (QStringList{QString::fromUtf8("1° coluna"), QString::fromUtf8("2° coluna"),
                               QString::fromUtf8("3° coluna")}))
            << header.constData();
    }
    // The first empty field ends the choices.
    EXPECT_EQ(windColumnEntries(write("a\tb\t\tc\n"), true), (QStringList{"a", "b"}));
    EXPECT_TRUE(windColumnEntries(dir.filePath("missing.txt"), true).isEmpty());
}

// LF, CR LF and a lone CR each end a line of a user's text file, mixed in one
// file too; a last line end opens no further line.
TEST_F(WindFiles, EveryLineEndEndsALine)
{
    // In "a\r\r\n\n" the first CR ends "a", the CR LF ends an empty line and the last LF another
    // one, hence three lines. An empty file has none, while a lone line end gives one empty line.
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"a\r\r\n\n", {"a", "", ""}},
        {"\r\n", {""}},
        {"", {}},
    };
    for (const auto& c : cases) {
        // The old entry must be gone afterwards: reading replaces the list and does not append to
        // it.
        QStringList lines{"stale"};
        ASSERT_TRUE(readUserTextLines(write(c.bytes), lines));
        EXPECT_EQ(lines, c.lines) << c.bytes.toStdString();
    }
    QStringList lines;
    EXPECT_FALSE(readUserTextLines(dir.filePath("missing.txt"), lines));
}

TEST(WindRecords, FieldsAreSeparatedByTabsAndBlanks)
{
    // One TAB in the line makes TABs the separators, and the fields are trimmed at both ends.
    // Without a TAB, runs of blanks separate. A date and time are thus one field in the first form
    // and two in the second.
    const struct {
        const char* line;
        QStringList fields;
    } cases[] = {
        {"1.5\t2\t270", {"1.5", "2", "270"}},
        {"1.5 2    270", {"1.5", "2", "270"}},
        {"  1.5 \t 2\t 270  ", {"1.5", "2", "270"}},
        {"1.5\t\t270", {"1.5", "", "270"}}, // two TABs: an empty field between them
        {"\t2", {"", "2"}},
        // A line with TABs keeps the blanks inside its fields.
        {"data\tVel (m/s)\tDir (graus)", {"data", "Vel (m/s)", "Dir (graus)"}},
        {"01/02/2026 10:00\t3\t270", {"01/02/2026 10:00", "3", "270"}},
        {"01/02/2026 10:00 3 270", {"01/02/2026", "10:00", "3", "270"}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windFields(QString::fromUtf8(c.line)), c.fields) << c.line;
        // windField counts from 1. The loop goes one past the last field, where an empty text is
        // expected.
        for (int i = 1; i <= c.fields.size() + 1; ++i)
            EXPECT_EQ(windField(QString::fromUtf8(c.line), i), c.fields.value(i - 1)) << c.line << " " << i;
    }
}

} // namespace
