// Level files of the scale modes (exact rows, CR LF, increasing levels) and
// the levels given to a contour layer; the decimal point whatever the locale.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "ContourLayer.h"
#include "DelphiFormat.h"
#include "NiveisMapa.h"

namespace fs = std::filesystem;
using corvane::ContourLayer;

namespace {

// Tests run with a comma as decimal separator and a dot for thousands, so a writer that took its
// separators from FormatSettings() would fail the exact row texts. The settings are shared by the
// whole process, which is why they are saved before the change and put back afterwards.
class LevelFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run side by side apart. Tests of one process
        // share the path, so each relies on TearDown having removed it.
        dir = fs::temp_directory_path() / ("corvane-lvl-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // Must come before the two assignments below, which write through the reference that
        // FormatSettings() returns.
        saved = FormatSettings();
        FormatSettings().DecimalSeparator = ','; // a Brazilian user
        FormatSettings().ThousandSeparator = '.';
    }
    void TearDown() override
    {
        FormatSettings() = saved;
        fs::remove_all(dir);
    }
    // The file's rows after the two header lines; checks CR LF on every line.
    std::vector<std::string> rows(uint8_t mode, double vmin, double vmax, double limit = 0, bool reverse = false)
    {
        // Each call reuses one file name, so the row counts also depend on EscreveLVL replacing an
        // earlier file and not adding to it.
        const std::string f = (dir / "t.lvl").string();
        EscreveLVL(f, mode, vmin, vmax, limit, reverse);
        // Binary mode keeps the CR LF pairs as written; text mode could turn them into plain LF on
        // Windows.
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        const std::string header =
            "LVL2\r\n'Level Flags LColor LStyle LWidth FFGColor FBGColor FPattern FMode FScale FType\r\n";
        EXPECT_EQ(text.substr(0, header.size()), header);
        EXPECT_TRUE(text.size() >= 2 && text.substr(text.size() - 2) == "\r\n");
        std::vector<std::string> out;
        size_t at = 0;
        while (at < text.size()) {
            const size_t e = text.find("\r\n", at);
            EXPECT_NE(e, std::string::npos);
            // A lone LF inside a piece would mean that line ends are mixed.
            EXPECT_EQ(text.substr(at, e - at).find('\n'), std::string::npos);
            out.push_back(text.substr(at, e - at));
            // Two characters skip the CR LF. After the last line, at equals the text size, so no
            // empty row is added.
            at = e + 2;
        }
        // Leaves the first level at index 0 for the tests; a file with just the header gives an
        // empty vector.
        out.erase(out.begin(), out.begin() + 2);
        return out;
    }
    // Reads the number before the first blank: "-0.05 0 ..." gives -0.05. std::stod follows the C
    // locale, which the change to FormatSettings() does not touch.
    static double value(const std::string& row) { return std::stod(row.substr(0, row.find(' '))); }
    // Strict order: two equal neighbours fail as well. An empty or one-row list passes.
    static void expectIncreasing(const std::vector<std::string>& r)
    {
        for (size_t k = 1; k < r.size(); ++k)
            EXPECT_LT(value(r[k - 1]), value(r[k])) << "rows " << k << " and " << k + 1;
    }
    fs::path dir;
    TFormatSettings saved;
};

} // namespace

TEST_F(LevelFiles, GradedModeLowersToTwoDigitsAndIncreases)
{
    EXPECT_EQ(ArredondaDoisDigitos(123), 120);
    // The rounding goes down, not towards zero: -123 becomes -130, while 123 becomes 120.
    EXPECT_EQ(ArredondaDoisDigitos(-123), -130);
    EXPECT_EQ(ArredondaDoisDigitos(0), 0);
    // 0.53 has no exact binary form, hence the tolerance.
    EXPECT_NEAR(ArredondaDoisDigitos(0.537), 0.53, 1e-12);
    // Both ends are lowered to two digits, so the 51 rows span -130 to 120 and the top level lies
    // below the maximum of 123.
    auto r = rows(meGraduado, -123, 123);
    ASSERT_EQ(r.size(), 51u);
    EXPECT_EQ(r.front(), "-130 0 \"Black\" \"Solid\" 0 \"R190 G255 B255\" \"R190 G255 B255\" \"Solid\" 2 1 1");
    EXPECT_EQ(r.back(), "120 0 \"Black\" \"Solid\" 0 \"R150 G64 B193\" \"R150 G64 B193\" \"Solid\" 2 1 1");
    expectIncreasing(r);
    // A positive range starts at zero; reversed colours run from the last.
    r = rows(meGraduado, 3.7, 250, 0, true);
    ASSERT_EQ(r.size(), 51u);
    EXPECT_EQ(r.front(), "0 0 \"Black\" \"Solid\" 0 \"R150 G64 B193\" \"R150 G64 B193\" \"Solid\" 2 1 1");
    // 250 already has two significant digits, so lowering leaves it unchanged.
    EXPECT_EQ(value(r.back()), 250);
    expectIncreasing(r);
}

TEST_F(LevelFiles, RedWhiteBlueAndBlueWhiteRed)
{
    auto r = rows(meVermelhoAzul, -50, 100);
    // 25 red rows, three white ones and 25 blue ones. The red side steps by 50 / 25 = 2, from -50
    // to -2, and the blue side ends at the maximum.
    ASSERT_EQ(r.size(), 25u + 3 + 25);
    EXPECT_EQ(r[0], "-50 0 \"Black\" \"Invisible\" 0 \"R255 G0 B0\" \"R255 G0 B0\" \"Solid\" 2 1 1");
    EXPECT_EQ(r[24], "-2 0 \"Black\" \"Invisible\" 0 \"R255 G240 B240\" \"R255 G240 B240\" \"Solid\" 2 1 1");
    // The white rows around zero lie at a thousandth of each end: -50 / 1000 = -0.05 and 100 /
    // 1000 = 0.1.
    EXPECT_EQ(r[25], "-0.05 0 \"Black\" \"Invisible\" 0 \"R255 G255 B255\" \"R255 G255 B255\" \"Solid\" 2 1 1");
    EXPECT_EQ(r[26], "0 0 \"Black\" \"Invisible\" 0 \"R255 G255 B255\" \"R255 G255 B255\" \"Solid\" 2 1 1");
    EXPECT_EQ(r[27], "0.1 0 \"Black\" \"Invisible\" 0 \"R255 G255 B255\" \"R255 G255 B255\" \"Solid\" 2 1 1");
    EXPECT_EQ(r[52], "100 0 \"Black\" \"Invisible\" 0 \"R5 G5 B255\" \"R5 G5 B255\" \"Solid\" 2 1 1");
    expectIncreasing(r);

    // No red rows above zero, and the white rows still in increasing order.
    r = rows(meVermelhoAzul, 5, 100);
    ASSERT_EQ(r.size(), 3u + 25);
    EXPECT_EQ(value(r[0]), 0);
    // A thousandth of the minimum, 5 / 1000, is positive here and so has to follow the zero row.
    // The blank in the compared text makes sure the number ends there.
    EXPECT_EQ(r[1].substr(0, 6), "0.005 ");
    expectIncreasing(r);

    r = rows(meAzulVermelho, -50, 100);
    ASSERT_EQ(r.size(), 25u + 3 + 25);
    // This mode starts one step of 2 below the minimum, at -52, and its rows end after the mode
    // column, without the final "1 1".
    EXPECT_EQ(r[0], "-52 0 \"Black\" \"Invisible\" 0 \"R0 G0 B255\" \"R0 G0 B255\" \"Solid\" 2");
    EXPECT_EQ(r[26], "0 0 \"Black\" \"Invisible\" 0 \"R255 G255 B255\" \"R255 G255 B255\" \"Solid\" 2");
    EXPECT_EQ(r[28], "4 0 \"Black\" \"Invisible\" 0 \"R255 G240 B240\" \"R255 G240 B240\" \"Solid\" 2");
    EXPECT_EQ(r[52], "100 0 \"Black\" \"Invisible\" 0 \"R255 G0 B0\" \"R255 G0 B0\" \"Solid\" 2");
    expectIncreasing(r);
    r = rows(meAzulVermelho, 2, 100);
    expectIncreasing(r);
}

TEST_F(LevelFiles, LimitModeHatchesOnlyAboveTheLimitAndOtherModesWriteTheHeader)
{
    // Fifty coloured rows start at 0.3, lowered from 0.37; the hatched row at the maximum of 12 is
    // the 51st.
    auto r = rows(meLimite, 0.37, 12, 10.5);
    ASSERT_EQ(r.size(), 51u);
    EXPECT_EQ(r[0], "0.3 0 \"Black\" \"Solid\" 0 \"R183 G246 B255\" \"R183 G246 B255\" \"Solid\" 2 1 1");
    EXPECT_EQ(r[1].substr(0, 4), "0.5 ");
    EXPECT_EQ(r[50], "12 0 \"Black\" \"Invisible\" 0 1 \"Black\" \"White\" \"20 Percent\" 0 0 1 1 0 0");
    // With the maximum equal to the limit nothing lies above it, so the hatched row is left out.
    EXPECT_EQ(rows(meLimite, 0.37, 10.5, 10.5).size(), 50u);
    // rows() checks the header on its own, so an empty result here still means a file with both
    // header lines.
    for (uint8_t m : {0, 1, 3, 5, 8})
        EXPECT_TRUE(rows(m, -1, 1).empty()) << int(m);
}

TEST_F(LevelFiles, LayerLevelsByMode)
{
    struct Case {
        uint8_t mode;
        double vmin, vmax;
        size_t levels;
        double first;
        corvane::MapColor firstFill;
    };
    // The percentage mode with 21 levels starts at 0.01 whatever the range, here 3 to 7. The limit
    // mode takes its first fill from the second ramp colour, not the first.
    const Case cases[] = {
        {meAutomatico, 0, 100, 51, 0, kRampa51[0]},  // range 100: graded
        {meAutomatico, 0, 99.9, 51, 0, kRampa51[0]}, // below 100: automatic levels
        {mePercentual, 3, 7, 21, 0.01, kRampa21[0]},  {mePercentual51, -2, 3, 51, -2, kRampa51[0]},
        {meVermelhoAzul, -1, 1, 53, -1, {255, 0, 0}}, {meLimite, 0, 20, 51, 0, kRampa51[1]},
    };
    for (const auto& c : cases) {
        ContourLayer l;
        EscreveLVLEscala("Titulo", l, c.vmin, c.vmax, false, "", c.mode, false, 10, dir.string());
        // Stops the test before front() could be called on an empty list.
        ASSERT_EQ(l.Levels.size(), c.levels) << int(c.mode) << " " << c.vmax;
        EXPECT_NEAR(l.Levels.front().Value, c.first, 1e-9);
        EXPECT_EQ(l.Levels.front().Fill.ForeColor, c.firstFill) << int(c.mode);
        EXPECT_TRUE(l.FillContours);
        EXPECT_EQ(l.SmoothContours, 4);
        EXPECT_EQ(l.LevelMethod, 1);
        EXPECT_EQ(l.name, "Titulo");
        // No level file may stay behind in the scratch folder given as the last argument.
        EXPECT_FALSE(fs::exists(dir / "escala.lvl"));
    }
    // Range 99.9 is automatic: the step is the range over 50.
    ContourLayer l;
    EscreveLVLEscala("", l, 0, 99.9, false, "", meAutomatico, false, 0, dir.string());
    // The step is 1.998: in this mode the maximum of 99.9 is not lowered to two digits first.
    EXPECT_NEAR(l.Levels[1].Value, 99.9 / 50, 1e-9);
    // A prescribed file is used as it is.
    EscreveLVL((dir / "p.lvl").string(), meVermelhoAzul, -4, 4, 0, false);
    ContourLayer p;
    // The graded mode and the range 0 to 1 passed here would give 51 levels; the 53 expected below
    // can come only from the file.
    EscreveLVLEscala("", p, 0, 1, true, (dir / "p.lvl").string(), meGraduado, false, 0, dir.string());
    EXPECT_EQ(p.Levels.size(), 53u);
    EXPECT_EQ(p.name, "");
}

TEST_F(LevelFiles, ColourScaleLabels)
{
    struct Case {
        uint8_t mode;
        int format, decimals, significant;
        int type, digits;
        std::string postFix;
    };
    // Percentage modes ignore the requested format and print whole numbers with " %". Otherwise
    // formats 0, 1 and 2 become types 2, 1 and 3; the first two take the 3 decimals, the last
    // takes the 5 significant digits.
    const Case cases[] = {{mePercentual, 0, 3, 5, 1, 0, " %"},
                          {mePercentual51, 2, 3, 5, 1, 0, " %"},
                          {meGraduado, 0, 3, 5, 2, 3, ""},
                          {meGraduado, 1, 3, 5, 1, 3, ""},
                          {meGraduado, 2, 3, 5, 3, 5, ""}};
    for (const auto& c : cases) {
        ContourLayer l;
        FormataEscalaCores(l, "CS-T", c.mode, c.format, c.decimals, c.significant);
        EXPECT_TRUE(l.ShowColorScale());
        EXPECT_EQ(l.ColorScale.LabelFormat.type, c.type) << int(c.mode) << " " << c.format;
        EXPECT_EQ(l.ColorScale.LabelFormat.NumDigits, c.digits);
        EXPECT_EQ(l.ColorScale.LabelFormat.postFix, c.postFix);
        EXPECT_EQ(l.ColorScale.name, "CS-T");
        EXPECT_EQ(l.ColorScale.FrameLine.Style, "Invisible");
    }
}

// A bed change of a few micrometres over the scale: the labels tell the
// levels apart in exponent form, not with a dozen fixed decimals cut at the
// scale's edge.
TEST_F(LevelFiles, TinyLevelsGetExponentLabelsThatFit)
{
    ContourLayer l;
    for (int k = 0; k <= 10; ++k)
        l.Levels.push_back(corvane::ContourLevel{});
    // Eleven levels from -5e-9 to 5e-9; those compared below are -4e-9 and -3e-9.
    for (int k = 0; k <= 10; ++k)
        l.Levels[static_cast<size_t>(k)].Value = -5e-9 + 1e-9 * k;
    // Format 1 asks for fixed decimals, but with three of them each of these levels would print as
    // zero, so type 2 is expected instead.
    FormataEscalaCores(l, "Delta h", meGraduado, 1, 3, 5);
    const auto& f = l.ColorScale.LabelFormat;
    EXPECT_EQ(f.type, 2);
    EXPECT_LE(f.format(l.Levels[1].Value).size(), 10u) << f.format(l.Levels[1].Value);
    EXPECT_NE(f.format(l.Levels[1].Value), f.format(l.Levels[2].Value));
}
