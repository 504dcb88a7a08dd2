// Outline reduction: the distance test, short blocks and segments, closed
// polylines, jumps, long-lat input, headerless input and the output kept when
// the input cannot be read.
#include "ConvertFiles.h"
#include "Coordinates.h"
#include "DelphiFormat.h"
#include "ReducaoContorno.h"
#include "WindRecords.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <cmath>
#include <stdexcept>

using namespace corvane::convert;
using convert_test::readFile;
using convert_test::writeFile;

namespace {

// These tests write small outline files, run ReduzContorno on them and compare the output byte for
// byte, CR LF included. The fixture holds the scratch folder, the two paths and the counts of the
// last run, and its reduce helper ties them together for runs that should succeed. Runs that
// should fail call ReduzContorno directly, so that the message and the file left behind can both
// be checked. The last test covers the field splitter and the line counter on their own.
class OutlineReduction : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Commas separate fields, so a comma decimal separator must not
        // change how numbers are read or written.
        FormatSettings().DecimalSeparator = ',';
        in = dir.filePath("contorno.bln");
        out = dir.filePath("reduzido.bln");
    }
    // FormatSettings() is shared state that outlives the fixture, so the point is put back for
    // tests that run later in the same process.
    void TearDown() override { FormatSettings().DecimalSeparator = '.'; }
    // Each call overwrites both files and result, so the counts belong to the latest call. An
    // exception from the reduction passes straight through to the test.
    QByteArray reduce(const QByteArray& input, const OpcoesReducao& o)
    {
        writeFile(in, input);
        result = ReduzContorno(in, out, o);
        return readFile(out);
    }
    QTemporaryDir dir;
    QString in, out;
    ResultadoReducao result;
};

// distMinima keeps its default, which the cases below place above 5 and not above 11. The
// new-segment distance of 15 lets steps of 11 stay together while a step of 40 splits, when
// splitting is on.
OpcoesReducao options(int nMin, bool split = false, bool close = true)
{
    OpcoesReducao o;
    o.numPontos = nMin;
    o.separaSegmentos = split;
    o.distNovoSegmento = 15;
    o.fechaSegmento = close;
    return o;
}

// Comma, blank and tab all occur as separators here. Of the x values 0, 5, 12, 13 and 30, the 5 is
// too near 0 and the 13 too near 12, which leaves 0, 12 and 30.
const QByteArray kLine = "5 1 \"costa\"\n0,0\n5 0\n12\t0\n13.0 0\n30 0\n";

TEST_F(OutlineReduction, DistanceTestAndMinimumCount)
{
    // The minimum count applies to the points kept, not to those read: kLine keeps three, so a
    // minimum of 3 writes the block and a minimum of 4 writes nothing. A last point equal to the
    // first stays so that the polyline remains closed, while the same repetition in the middle is
    // dropped.
    const struct {
        const char* what;
        QByteArray input;
        OpcoesReducao o;
        QByteArray written;
    } cases[] = {
        {"thinned", kLine, options(3), "3 0 \"0\"\r\n0 0\r\n12 0\r\n30 0\r\n"},
        {"too few kept", kLine, options(4), ""},
        {"short block skipped whole", "2 1\n0 0\n50 0\n" + kLine, options(3), "3 0 \"0\"\r\n0 0\r\n12 0\r\n30 0\r\n"},
        {"z kept per block", "3 1\n0 0 1.5\n20 0 2\n40 0 3\n", options(3),
         "3 0 \"0\"\r\n0 0 1.5\r\n20 0 2\r\n40 0 3\r\n"},
        {"closed polyline keeps its closing point", "5 1\n0 0\n20 0\n20 20\n0.5 0.5\n0 0\n", options(3),
         "5 0 \"0\"\r\n0 0\r\n20 0\r\n20 20\r\n0.5 0.5\r\n0 0\r\n"},
        {"repeated point elsewhere dropped", "4 1\n0 0\n20 0\n20 0\n40 0\n", options(3),
         "3 0 \"0\"\r\n0 0\r\n20 0\r\n40 0\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reduce(c.input, c.o), c.written) << c.what;
    // The loop left the counts of its last case in result, so kLine is reduced again before they
    // are checked.
    reduce(kLine, options(3));
    EXPECT_EQ(result.lidos, 5);
    EXPECT_EQ(result.gravados, 3);
}

TEST_F(OutlineReduction, JumpsSplitCloseAndDropSegments)
{
    // Retained points at 0, 11, 22 | jump of 40 | 62, 73 | jump | 120, 131, 142.
    const QByteArray input = "8 1\n0 0\n11 0\n22 0\n62 0\n73 0\n120 0\n131 0\n142 0\n";
    // The quoted title is the number of lines written before that header. In the open case the
    // first segment takes 1 + 3 lines, so the second is titled 4, and its 1 + 2 lines make the
    // third 7. With closing, the repeated 0 0 makes the first segment five lines long, and the
    // dropped middle one adds nothing, hence 5. The last segment gets no closing point.
    const struct {
        const char* what;
        OpcoesReducao o;
        QByteArray written;
    } cases[] = {
        {"closed, short middle dropped", options(3, true, true),
         "4 0 \"0\"\r\n0 0\r\n11 0\r\n22 0\r\n0 0\r\n3 0 \"5\"\r\n120 0\r\n131 0\r\n142 0\r\n"},
        {"open", options(2, true, false),
         "3 0 \"0\"\r\n0 0\r\n11 0\r\n22 0\r\n2 0 \"4\"\r\n62 0\r\n73 0\r\n3 0 \"7\"\r\n120 0\r\n131 0\r\n142 0\r\n"},
        {"not split", options(3, false),
         "8 0 \"0\"\r\n0 0\r\n11 0\r\n22 0\r\n62 0\r\n73 0\r\n120 0\r\n131 0\r\n142 0\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reduce(input, c.o), c.written) << c.what;
}

TEST_F(OutlineReduction, HeaderlessInputIsOnePolylineWithHeadedSegments)
{
    const QByteArray input = "0.5 0\n11 0\n22 0\n62 0\n73 0\n";
    EXPECT_EQ(reduce(input, options(3)), "5 0 \"0\"\r\n0.5 0\r\n11 0\r\n22 0\r\n62 0\r\n73 0\r\n");
    // The jump from 22 to 62 cuts the line. The first part is closed with its own first point,
    // giving four, and the remaining two points fall below the minimum of 3.
    EXPECT_EQ(reduce(input, options(3, true, true)), "4 0 \"0\"\r\n0.5 0\r\n11 0\r\n22 0\r\n0.5 0\r\n");
    EXPECT_EQ(reduce(input, options(6)), "");
}

TEST_F(OutlineReduction, LongLatComparesMetresAcrossZones)
{
    // -42.0001 and -41.9999 lie in zones 23 and 24, about 20 m apart on the
    // ground; each is projected in its own zone.
    OpcoesReducao o = options(2);
    o.longLat = true;
    o.distMinima = 100;
    // At latitude 20, 0.0005 degrees of longitude is about 52 m, below the 100 m set above. One
    // point is left, fewer than the two required, so nothing is written.
    const QByteArray input = "2 1\n-45 -20\n-45.0005 -20\n";
    EXPECT_EQ(reduce(input, o), "");
    int zone = 0;
    bool north = true;
    double e1 = 0, n1 = 0, e2 = 0, n2 = 0;
    LatLongParaUTM(-42.0001, -20, zone, north, e1, n1);
    LatLongParaUTM(-41.9999, -20, zone, north, e2, n2);
    // The eastings lie at opposite edges of their zones, so their plain difference is hundreds of
    // kilometres. With the limit just under that difference, the second point survives only if
    // each point is projected in its own zone.
    o.distMinima = std::hypot(e1 - e2, n1 - n2) * 0.999;
    const QByteArray written = reduce("2 1\n-42.0001 -20\n-41.9999 -20\n", o);
    ASSERT_TRUE(written.startsWith("2 0 \"0\"\r\n-42.0001 -20\r\n")) << written.constData();
    // Element 0 is the header and element 1 the first point; trimming removes the CR that the
    // split at LF leaves. Comparing as numbers leaves the printed digits of this point open.
    const QList<QByteArray> second = written.split('\n')[2].trimmed().split(' ');
    EXPECT_NEAR(second[0].toDouble(), -41.9999, 1e-9);
    EXPECT_NEAR(second[1].toDouble(), -20, 1e-9);
}

const QString kGravadoAteOErro = QString::fromUtf8("\nO arquivo %1 foi gravado com os pontos reduzidos até o erro.");

TEST_F(OutlineReduction, LongLatPointsOutsideTheGlobeAreRefusedNamingTheLine)
{
    OpcoesReducao o = options(2);
    o.longLat = true;
    const struct {
        QByteArray input;
        const char* message;
    } cases[] = {
        {"1e11 -27.5\n-48.4 -27.5\n-48.4 -27.4\n", "A linha 1 não tem longitude e latitude válidas: 1e11 -27.5"},
        {"3 1\n-48.4 -27.5\n-48.4 1e300\n-48.5 -27.5\n", "A linha 3 não tem longitude e latitude válidas: -48.4 1e300"},
        {"2 1\n-48.4 -27.5\n-400 -27.4\n", "A linha 3 não tem longitude e latitude válidas: -400 -27.4"},
    };
    for (const auto& c : cases) {
        writeFile(in, c.input);
        try {
            ReduzContorno(in, out, o);
            ADD_FAILURE() << c.input.constData();
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.message) + kGravadoAteOErro.arg(out));
        }
    }
    // The shell's conversion gives no zone to a longitude no zone holds.
    int zone = 7;
    // The starting values differ from the expected ones, so the checks below show that the call
    // really sets zone, e and n.
    bool north = false;
    double e = 0, n = 0;
    LatLongParaUTM(1e11, -27.5, zone, north, e, n);
    EXPECT_EQ(zone, 0);
    EXPECT_TRUE(std::isnan(e) && std::isnan(n));
}

TEST_F(OutlineReduction, FailuresKeepTheOutputSafe)
{
    writeFile(out, "existing\r\n");
    // A missing input must be noticed before the output is opened for writing, otherwise the
    // existing content would be lost.
    EXPECT_THROW(ReduzContorno(dir.filePath("nenhum.bln"), out, options(3)), std::exception);
    EXPECT_EQ(readFile(out), "existing\r\n");
    // A number that is none stops the run: the blocks before it are saved
    // under the chosen name, and the message names the line and says so.
    const struct {
        QByteArray input;
        const char* message;
        QByteArray saved;
    } cases[] = {
        {kLine + "\n", "Linha 7: '' não é um valor real válido.", "3 0 \"0\"\r\n0 0\r\n12 0\r\n30 0\r\n"},
        {"3 1\n0 0\nnan 5\n1 1\n", "Linha 3: 'nan' não é um valor real válido.", "3\r\n0 0\r\n"},
        {"3 1\n0 0 1\n20 0\n", "Linha 3: '' não é um valor real válido.", "3\r\n0 0 1\r\n"}, // z missing
    };
    for (const auto& c : cases) {
        writeFile(in, c.input);
        try {
            ReduzContorno(in, out, options(3));
            ADD_FAILURE() << c.input.constData();
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.message) + kGravadoAteOErro.arg(out));
        }
        EXPECT_EQ(readFile(out), c.saved) << c.input.constData();
    }
}

TEST(OutlineFields, RunsOfSeparatorsAndLineCount)
{
    // Fields are counted from 1 and a run of separators counts as one, so field 2 of "a,,b" is b.
    // A field beyond the end is an empty string, not an error.
    const struct {
        QString line;
        int k;
        QString field;
    } cases[] = {{"  1, 2\t\t3", 1, "1"}, {"  1, 2\t\t3", 3, "3"}, {"a,,b", 2, "b"}, {"a b", 3, ""}, {"", 1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CampoDaLinha(c.line, c.k), c.field) << c.line.toStdString() << " " << c.k;
    QTemporaryDir dir;
    // A last line without a line end still counts, and a closing 0x1A byte adds no line.
    const struct {
        QByteArray bytes;
        int lines;
    } files[] = {{"a\nb\n", 2}, {"a\nb", 2}, {"a\nb\x1a", 2}, {"", 0}, {"\n", 1}};
    for (const auto& f : files) {
        writeFile(dir.filePath("n.txt"), f.bytes);
        EXPECT_EQ(ContaLinhas(dir.filePath("n.txt")), f.lines) << f.bytes.constData();
    }
    EXPECT_EQ(ContaLinhas(dir.filePath("nenhum.txt")), 0);
}

} // namespace
