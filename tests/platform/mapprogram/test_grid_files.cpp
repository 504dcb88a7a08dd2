// Surfer grid files, blanking files and data tables: round trips and malformed input.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "BlnFile.h"
#include "DataTable.h"
#include "LevelFile.h"
#include "SurferGrid.h"

using namespace corvane;
namespace fs = std::filesystem;

namespace {

// Gives each test a directory of its own, named from the process id and the test name, so that
// test processes running at once do not overwrite each other's files. The suites below are aliases
// of this one fixture, and the suite name is not part of the directory name.
class TempDir : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("corvane-map-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    // Binary mode keeps "\r\n" and zero bytes as given. The temporary stream closes at the end of
    // the statement, so the file is complete before a reader opens it.
    void writeBytes(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    // A file that cannot be opened gives an empty string, which the size and content checks then
    // report.
    std::string readBytes(const std::string& name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// Unequal sides (4 columns, 3 rows) and a different value on every node make swapped rows and
// columns show up. The values are multiples of 0.125, which a 4-byte float holds exactly.
SurferGrid sampleGrid()
{
    SurferGrid g(4, 3, 10, 40, -5, 15);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i)
            g.at(i, j) = 0.25 * i - 1.5 * j + 0.125;
    // One blank node off the edges, at index 1 * 4 + 2 = 6 when rows are stored one after another.
    g.at(2, 1) = kBlankValue;
    return g;
}

} // namespace

using GridFiles = TempDir;

TEST_F(GridFiles, RoundTripInEveryFormat)
{
    const SurferGrid g = sampleGrid();
    // All formats go through the same file name, so the reader has only the content to tell them
    // apart, and it reports the format it found through the second argument.
    for (auto f : {GridFormat::Ascii, GridFormat::Binary6, GridFormat::Binary7}) {
        const std::string name = path("g.grd");
        writeSurferGrid(g, name, f);
        GridFormat read{};
        const SurferGrid r = readSurferGrid(name, &read);
        EXPECT_EQ(read, f);
        ASSERT_EQ(r.nx, 4);
        ASSERT_EQ(r.ny, 3);
        EXPECT_NEAR(r.xMin, 10, 1e-12);
        EXPECT_NEAR(r.xMax, 40, 1e-12);
        EXPECT_NEAR(r.yMin, -5, 1e-12);
        EXPECT_NEAR(r.yMax, 15, 1e-12);
        // Blanks are compared as a mask and not by value, because Binary6 keeps only 4 bytes per
        // node and the marker may come back rounded.
        for (size_t k = 0; k < g.z.size(); ++k)
            EXPECT_EQ(SurferGrid::isBlank(r.z[k]), SurferGrid::isBlank(g.z[k])) << k;
        EXPECT_TRUE(r.blank(2, 1));
        // The last column of the last row: 0.25 * 3 - 1.5 * 2 + 0.125 = -2.125.
        EXPECT_NEAR(r.at(3, 2), 0.75 - 3 + 0.125, 1e-6);
        EXPECT_NEAR(r.at(1, 0), 0.375, 1e-6); // row 0 is the southern row
    }
}

TEST_F(GridFiles, LayoutOfTheThreeFormats)
{
    const SurferGrid g = sampleGrid();
    writeSurferGrid(g, path("a.grd"), GridFormat::Ascii);
    const std::string a = readBytes("a.grd");
    // The text form gives columns before rows, then xMin; these 14 characters also fix the CR LF
    // line ends.
    EXPECT_EQ(a.substr(0, 14), "DSAA\r\n4 3\r\n10 ");
    EXPECT_NE(a.find("1.70141e+38"), std::string::npos);

    writeSurferGrid(g, path("b.grd"), GridFormat::Binary6);
    // Tag, two 2-byte counts, six 8-byte limits and twelve 4-byte nodes: 4 + 4 + 48 + 48 = 104
    // bytes.
    EXPECT_EQ(readBytes("b.grd").size(), 4u + 4 + 6 * 8 + 12 * 4);

    writeSurferGrid(g, path("c.grd"), GridFormat::Binary7);
    const std::string c = readBytes("c.grd");
    // A 12-byte header section, the GRID tag and size (8), its body (72), the DATA tag and size
    // (8), then twelve 8-byte nodes: 196 bytes.
    ASSERT_EQ(c.size(), 12u + 8 + 72 + 8 + 12 * 8);
    EXPECT_EQ(c.substr(0, 4), "DSRB");
    EXPECT_EQ(c.substr(12, 4), "GRID");
    // Here rows come before columns, the reverse of the text form. The fields are copied out with
    // memcpy because a string's bytes need not be aligned for an int or a double.
    int32_t rows, cols;
    std::memcpy(&rows, c.data() + 20, 4);
    std::memcpy(&cols, c.data() + 24, 4);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(cols, 4);
    double blank;
    // Past the two counts, which end at byte 28, seven doubles precede the blank marker: 28 + 56 =
    // 84. It is the last field of the GRID body, so DATA follows at 92.
    std::memcpy(&blank, c.data() + 28 + 7 * 8, 8);
    EXPECT_EQ(blank, kBlankValue);
    EXPECT_EQ(c.substr(92, 4), "DATA");
}

TEST_F(GridFiles, SizesAreCheckedAgainstTheFileLength)
{
    const SurferGrid g = sampleGrid();
    writeSurferGrid(g, path("b.grd"), GridFormat::Binary6);
    writeSurferGrid(g, path("c.grd"), GridFormat::Binary7);
    std::string b = readBytes("b.grd"), c = readBytes("c.grd");

    // Each file loses exactly one node, 4 bytes in Binary6 and 8 in Binary7, the smallest cut that
    // still ends on a whole value.
    writeBytes("b-short.grd", b.substr(0, b.size() - 4));
    writeBytes("c-short.grd", c.substr(0, c.size() - 8));
    std::string huge = b;
    // The largest plausible trouble for 2-byte counts: 30000 by 30000 is 900 million nodes claimed
    // by a file that holds twelve. The reader must refuse it from the file length, before
    // reserving memory.
    const int16_t big = 30000;
    std::memcpy(huge.data() + 4, &big, 2);
    std::memcpy(huge.data() + 6, &big, 2);
    writeBytes("b-huge.grd", huge);
    std::string cHuge = c;
    // 2^28 rows of 4 columns need 2^33 bytes, which 32-bit arithmetic would reduce to 0.
    const int32_t bigRows = 1 << 28;
    std::memcpy(cHuge.data() + 20, &bigRows, 4);
    writeBytes("c-huge.grd", cHuge);
    // Rows and columns whose product of 8-byte nodes wraps to the 64 bytes of the DATA section.
    std::string cWrap = c.substr(0, 92) + "DATA" + std::string("\x40\0\0\0", 4) + std::string(64, '\0');
    // The product is 2^61 + 8 nodes; times 8 bytes that is 2^64 + 64, which 64 bits keep as 64,
    // just the size the section states. Both counts are positive and fit an int32, so only a check
    // that avoids the overflow can refuse them.
    const int32_t wrapRows = 2147352580, wrapColumns = 1073807362;
    std::memcpy(cWrap.data() + 20, &wrapRows, 4);
    std::memcpy(cWrap.data() + 24, &wrapColumns, 4);
    writeBytes("c-wrap.grd", cWrap);
    // Text grids have no fixed node size, so these cover a count far beyond the file, five values
    // where nine are due, and an xMin above xMax with the right number of values.
    writeBytes("a-huge.grd", "DSAA\n100000 100000\n0 1\n0 1\n0 1\n1 2 3\n");
    writeBytes("a-short.grd", "DSAA\n3 3\n0 1\n0 1\n0 1\n1 2 3 4 5\n");
    writeBytes("a-limits.grd", "DSAA\n2 2\n1 0\n0 1\n0 1\n1 2 3 4\n");
    // One file has no known tag and the other ends before a 4-byte tag is complete.
    writeBytes("junk.grd", "hello world");
    writeBytes("tiny.grd", "DS");
    // No step writes missing.grd, so a file that cannot be opened must raise the same exception
    // type as a malformed one.
    for (const char* name : {"b-short.grd", "c-short.grd", "b-huge.grd", "c-huge.grd", "c-wrap.grd", "a-huge.grd",
                             "a-short.grd", "a-limits.grd", "junk.grd", "tiny.grd", "missing.grd"})
        EXPECT_THROW(readSurferGrid(path(name)), std::runtime_error) << name;
}

TEST(GridSample, PointsOutsideTheGridOrNotNumbersAreBlank)
{
    SurferGrid g(3, 2, 0, 2, 10, 11, 1.0);
    EXPECT_EQ(g.sample(1, 10.5), 1.0);
    const double nan = std::nan("");
    // Comparisons with NaN are false, so a test for "below the minimum or above the maximum" alone
    // would let it through to the node index. Infinity and 1e300 would likewise overflow an index
    // if converted before the range is checked.
    for (auto [x, y] :
         {std::pair{nan, 10.5}, {1.0, nan}, {nan, nan}, {-0.5, 10.5}, {1.0, 11.5}, {HUGE_VAL, 10.5}, {1e300, -1e300}})
        EXPECT_EQ(g.sample(x, y), kBlankValue) << x << " " << y;
}

TEST_F(GridFiles, Version7SkipsUnknownSections)
{
    writeSurferGrid(sampleGrid(), path("c.grd"), GridFormat::Binary7);
    std::string c = readBytes("c.grd");
    std::string fault = "FLTI";
    const int32_t size = 8;
    fault.append(reinterpret_cast<const char*>(&size), 4);
    fault.append(8, 'x');
    // Byte 92 is where DATA begins, so the extra section lands between GRID and DATA, and the
    // reader has to step over it by its stated size of 8.
    c.insert(92, fault);
    writeBytes("f.grd", c);
    const SurferGrid r = readSurferGrid(path("f.grd"));
    EXPECT_NEAR(r.at(3, 2), 0.75 - 3 + 0.125, 1e-12);
}

using BlnFiles = TempDir;

TEST_F(BlnFiles, ReadsHeadersColoursAndBlankLines)
{
    // The first polyline mixes space, comma and TAB as separators and ends its lines with CR LF;
    // blank lines then separate it from one with two colours after the flag.
    writeBytes("a.bln", "4 0\r\n0 0\r\n1,0\r\n1\t1\r\n0 0\r\n\r\n\r\n3 1 255 65280\n5 5\n6 5\n6 6\n2 abc\n1 1\n2 2\n");
    const auto lines = readBlnFile(path("a.bln"));
    ASSERT_EQ(lines.size(), 3u);
    // Closed because its fourth point repeats the first; the second polyline ends at (6, 6), away
    // from its start at (5, 5).
    EXPECT_TRUE(lines[0].closed());
    EXPECT_EQ(lines[0].flag, 0);
    EXPECT_FALSE(lines[0].pen.has_value());
    EXPECT_FALSE(lines[1].closed());
    EXPECT_EQ(*lines[1].pen, 255);
    EXPECT_EQ(*lines[1].brush, 65280);
    EXPECT_EQ(lines[2].flag, 1); // a flag that is not a number keeps the default
    EXPECT_DOUBLE_EQ(lines[2].points[1].y, 2);
}

TEST_F(BlnFiles, MalformedFilesNameTheLine)
{
    writeBytes("bad1.bln", "3 1\n0 0\n1 x\n1 1\n");
    writeBytes("bad2.bln", "3 1\n0 0\n1 1\n");
    writeBytes("bad3.bln", "-2 1\n");
    // Numbers no int holds, where the file gives a count, a flag or a colour.
    writeBytes("nan.bln", "nan 1\n0 0\n");
    writeBytes("huge.bln", "1e300 1\n0 0\n");
    writeBytes("flag.bln", "1 0\n0 0\n2 inf\n0 0\n1 1\n");
    writeBytes("pen.bln", "2 1 1e300 -1e300\n0 0\n1 1\n");
    writeBytes("brush.bln", "2 1 255 nan\n0 0\n1 1\n");
    for (auto [name, line] : {std::pair{"bad1.bln", 3},
                              {"bad2.bln", 4},
                              {"bad3.bln", 1},
                              {"nan.bln", 1},
                              {"huge.bln", 1},
                              {"flag.bln", 3},
                              {"pen.bln", 1},
                              {"brush.bln", 1}}) {
        try {
            readBlnFile(path(name));
            ADD_FAILURE() << name;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("linha " + std::to_string(line) + " "), std::string::npos) << e.what();
        }
    }
}

TEST_F(BlnFiles, WritesTabSeparatedCrLfLines)
{
    BlnPolyline l;
    l.points = {{0.5, 1e-7}, {123456.789012345, -2}};
    writeBlnFile(path("w.bln"), {l});
    // The flag was left at its default, 1, and no colours were set, so the header holds two fields
    // only.
    EXPECT_EQ(readBytes("w.bln"), "2\t1\r\n0.5\t1e-07\r\n123456.789012345\t-2\r\n");
    // Fifteen significant digits are written, enough for this value to come back as the same
    // double.
    EXPECT_EQ(readBlnFile(path("w.bln"))[0].points[1].x, 123456.789012345);
}

using DataTables = TempDir;

TEST_F(DataTables, HeaderLinesSkippedAndSeparatorsRecognised)
{
    writeBytes(
        "d.txt",
        "X\tY\tProfundidade\r\n1.5\t2.5\t3,25\r\n\r\n4,5,6\r\n7 8 9 extra\r\n\"10\";\"11\";\"12\"\r\nbad line\r\n");
    const DataTable t = DataTable::read(path("d.txt"));
    // Columns count from 1. A row is kept only if all the columns asked for are numbers, which
    // drops the header, the empty line and "bad line" but keeps the row with a trailing word.
    const auto rows = t.numericRows({1, 2, 3});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_DOUBLE_EQ(rows[0][2], 3.25); // regional decimal comma in a TAB-separated field
    // In a line without TABs the same comma separates fields, so "4,5,6" is three values.
    EXPECT_DOUBLE_EQ(rows[1][1], 5);
    EXPECT_DOUBLE_EQ(rows[2][2], 9);
    EXPECT_DOUBLE_EQ(rows[3][0], 10);
    // Rows count from 0 and include the header, since text() sees the lines that numericRows()
    // leaves out.
    EXPECT_EQ(t.text(0, 3), "Profundidade");
    EXPECT_TRUE(t.numericRows({1, 5}).size() == 0);
    EXPECT_THROW(DataTable::read(path("none.txt")), std::runtime_error);

    // Labels in UTF-8 stay; Windows-1252 text is converted.
    writeBytes("l.txt", "1 2 N\xc3\xb3\r\n3 4 N\xf3\r\n");
    // Both encodings stand in one file, so they cannot be settled once for the whole of it: a lone
    // F3 byte is not valid UTF-8, while C3 B3 is.
    const DataTable l = DataTable::read(path("l.txt"));
    EXPECT_EQ(l.text(0, 3), "N\xc3\xb3");
    EXPECT_EQ(l.text(1, 3), "N\xc3\xb3");
}

using LevelFiles = TempDir;

TEST_F(LevelFiles, ReadsEveryLevelTemplate)
{
    writeBytes("a.lvl",
               "LVL2\r\n'Level Flags LColor LStyle LWidth FFGColor FBGColor FPattern FMode FScale FType\r\n"
               "12,5 0 \"Black\" \"Solid\" 0 \"R190 G255 B255\" \"R190 G255 B255\" \"Solid\" 2 1 1\r\n"
               "-3 0 \"Black\" \"Invisible\" 0 \"R255 G10 B10\" \"R255 G10 B10\" \"Solid\" 2\r\n"
               "0 0 \"Black\" \"Invisible\" 0 \"R255 G255 B255\" \"R255 G255 B255\" \"Solid\" 2 1 1\r\n"
               "40 0 \"Black\" \"Invisible\" 0 1 \"Black\" \"White\" \"20 Percent\" 0 0 1 1 0 0\r\n");
    // The rows differ in shape: a decimal comma in the level, a fill that stops after its mode,
    // and a last row with a bare number before its colours, which the reader must not take for a
    // colour.
    const auto lv = readLevelFile(path("a.lvl"));
    ASSERT_EQ(lv.size(), 4u);
    EXPECT_EQ(lv[0].Value, -3); // sorted by value
    EXPECT_EQ(lv[0].Line.Style, "Invisible");
    EXPECT_EQ(lv[0].Fill.ForeColor, (MapColor{255, 10, 10}));
    EXPECT_EQ(lv[2].Value, 12.5);
    EXPECT_EQ(lv[2].Fill.BackColor, (MapColor{190, 255, 255}));
    EXPECT_EQ(lv[3].Fill.Pattern, "20 Percent");
    EXPECT_EQ(lv[3].Fill.ForeColor, (MapColor{0, 0, 0}));
    EXPECT_EQ(lv[3].Fill.BackColor, (MapColor{255, 255, 255}));
    EXPECT_EQ(lv[3].Fill.Mode, 0);
}

TEST_F(LevelFiles, RoundTripAndMalformedFiles)
{
    std::vector<ContourLevel> levels(2);
    levels[0].Value = 0.1;
    levels[0].Fill.ForeColor = {1, 2, 3};
    levels[1].Value = 1e-7;
    levels[1].Line.Style = "Dash";
    writeLevelFile(path("w.lvl"), levels);
    const auto back = readLevelFile(path("w.lvl"));
    ASSERT_EQ(back.size(), 2u);
    // The levels were written as 0.1 then 1e-7 and come back sorted, so the indices are swapped.
    EXPECT_EQ(back[1].Value, 0.1);
    EXPECT_EQ(back[1].Fill.ForeColor, (MapColor{1, 2, 3}));
    EXPECT_EQ(back[0].Line.Style, "Dash");
    EXPECT_EQ(readBytes("w.lvl").substr(0, 6), "LVL2\r\n");

    // In turn: a wrong first line, quotes that do not pair up, an unknown colour, a level that is
    // a word, and an unknown line style.
    writeBytes("h.lvl", "LVL1\n1 0 \"Black\" \"Solid\"\n");
    writeBytes("q.lvl", "LVL2\n1 0 \"Black \"Solid\n");
    writeBytes("c.lvl", "LVL2\n1 0 \"Purplish\" \"Solid\" 0\n");
    writeBytes("v.lvl", "LVL2\nabc 0 \"Black\" \"Solid\" 0\n");
    writeBytes("s.lvl", "LVL2\n1 0 \"Black\" \"Wavy\" 0\n");
    // Numbers no int holds as flags or fill mode, and levels that are no number.
    writeBytes("f.lvl", "LVL2\n1 nan \"Black\" \"Solid\" 0\n");
    writeBytes("m.lvl", "LVL2\n1 0 \"Black\" \"Solid\" 0 \"White\" \"White\" \"Solid\" 1e300\n");
    // The first row is valid, so one good level must not save a file whose next level is NaN.
    writeBytes("n.lvl", "LVL2\n1 0 \"Black\" \"Solid\" 0\nnan 0 \"Black\" \"Solid\" 0\n");
    writeBytes("i.lvl", "LVL2\ninf 0 \"Black\" \"Solid\" 0\n");
    for (const char* n : {"h.lvl", "q.lvl", "c.lvl", "v.lvl", "s.lvl", "f.lvl", "m.lvl", "n.lvl", "i.lvl", "none.lvl"})
        EXPECT_THROW(readLevelFile(path(n)), std::runtime_error) << n;
    // Red is the low byte and blue the third, so unequal components reveal a swapped order; the
    // grey on the next line could not.
    EXPECT_EQ(parseColorName("R255 G0 B128").bgr(), 255 + 65536 * 128);
    EXPECT_EQ(MapColor::fromBgr(8421504), (MapColor{128, 128, 128}));
    EXPECT_EQ(colorName({0, 0, 0}), "Black");
}
