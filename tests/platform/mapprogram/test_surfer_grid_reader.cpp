// The incremental Surfer 7 grid reader: a small grid in one call, a grid
// over 20 MiB in chunks of whole rows, old and foreign formats refused,
// sizes checked against the file, and mangled files read without a crash.
#include "SurferGridReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <random>

namespace {

// Stores the bytes little-endian whatever the host's order, as the format requires; putDouble does
// the same for eight bytes.
void put32(QByteArray& b, int32_t v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}
// A section starts with a four-character tag and the size of its body, which leaves out these 8
// header bytes.
void putTag(QByteArray& b, const char* t, int32_t size)
{
    b.append(t, 4);
    put32(b, size);
}
void putDouble(QByteArray& b, double v)
{
    char c[8];
    qToLittleEndian(v, c);
    b.append(c, 8);
}

// A Surfer 7 grid whose node (row r, column c) holds r * 1000 + c, with an
// unknown section before the data and a fault section after it.
QByteArray surfer7(int rows, int cols)
{
    QByteArray b;
    putTag(b, "DSRB", 4);
    put32(b, 1);
    // 72 bytes are two 4-byte counts, rows first, and eight 8-byte doubles.
    putTag(b, "GRID", 72);
    put32(b, rows);
    put32(b, cols);
    for (double v : {100.0, 200.0, 5.0, 10.0, 0.0, 1.0, 0.0, 1.70141e38})
        putDouble(b, v);
    // The 3-byte body puts the DATA tag at offset 103, so it is found only by following the
    // section sizes, not by assuming alignment.
    putTag(b, "XTRA", 3);
    b.append("abc", 3);
    putTag(b, "DATA", rows * cols * 8);
    b.reserve(b.size() + qsizetype(rows) * cols * 8 + 64);
    // With up to 1000 columns no two nodes share a value, so a misplaced row or column shows.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            putDouble(b, r * 1000.0 + c);
    putTag(b, "FLTI", 8);
    putDouble(b, 0);
    return b;
}

class SurferGrid : public ::testing::Test {
protected:
    // Each call makes a new file, so one test can write several. The file is closed on return,
    // before the reader opens it.
    QString write(const QByteArray& bytes)
    {
        const QString f = dir_.filePath(QStringLiteral("g%1.grd").arg(n_++));
        QFile out(f);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return f;
    }
    // Reads the whole file; the chunks delivered, each as its row count.
    std::vector<int> readAll(const QString& f, TLeituraGradeSurfer& L, std::vector<double>* values = nullptr)
    {
        std::vector<int> chunks;
        // L carries the reading position between calls, and estado becomes 2 at the end. The guard
        // keeps a reader that never gets there from hanging the test.
        for (int guard = 0; guard < 1000 && L.estado != 2; ++guard) {
            EXPECT_TRUE(LeGradeSurfer(L, f));
            if (L.linhasLidas > 0) {
                chunks.push_back(L.linhasLidas);
                EXPECT_EQ(L.dados.size(), qsizetype(L.linhasLidas) * L.nColunas * 8);
                if (values)
                    for (int i = 0; i < L.linhasLidas * L.nColunas; ++i)
                        values->push_back(qFromLittleEndian<double>(L.dados.constData() + 8 * i));
            }
        }
        return chunks;
    }
    QTemporaryDir dir_;
    int n_ = 0;
};

} // namespace

TEST_F(SurferGrid, SmallGridInOneCall)
{
    const QString f = write(surfer7(100, 100));
    TLeituraGradeSurfer L;
    ASSERT_TRUE(LeGradeSurfer(L, f));
    EXPECT_EQ(L.estado, 2);
    EXPECT_EQ(L.linhasLidas, 100);
    EXPECT_EQ(L.nColunas, 100);
    EXPECT_EQ(L.xMin, 100);
    EXPECT_EQ(L.yMin, 200);
    EXPECT_EQ(L.dX, 5);
    EXPECT_EQ(L.dY, 10);
    // Row 37, column 5 is value 3705 in row order and holds 37 * 1000 + 5.
    EXPECT_EQ(qFromLittleEndian<double>(L.dados.constData() + 8 * (100 * 37 + 5)), 37005.0);
    EXPECT_FALSE(L.fluxo);
}

TEST_F(SurferGrid, LargeGridComesInWholeRows)
{
    // 2700 rows of 1000 doubles: 21.6 MB, over the 20 MiB chunk.
    const int rows = 2700, cols = 1000;
    const QString f = write(surfer7(rows, cols));
    TLeituraGradeSurfer L;
    std::vector<double> values;
    const std::vector<int> chunks = readAll(f, L, &values);
    ASSERT_EQ(L.estado, 2);
    ASSERT_GE(chunks.size(), 2u);
    // A row is 8000 bytes, so 20 MiB holds 20971520 / 8000 = 2621 whole rows, leaving 79 for
    // later.
    EXPECT_EQ(chunks.front(), int(kChunkGradeSurfer / (8 * cols)));
    EXPECT_EQ(std::accumulate(chunks.begin(), chunks.end(), 0), rows);
    ASSERT_EQ(values.size(), size_t(rows) * cols);
    EXPECT_EQ(values[size_t(2699) * cols + 999], 2699999.0);
    // Row 2621 is the first past the chunk boundary, where a skipped or repeated row would show.
    EXPECT_EQ(values[size_t(2621) * cols], 2621000.0);
}

TEST_F(SurferGrid, OtherFormatsAndBadSizes)
{
    QByteArray old = surfer7(3, 3);
    old.replace(0, 4, "DSBB");
    TLeituraGradeSurfer a;
    // An unsupported format is answered with false, while the damaged Surfer 7 files below must
    // throw.
    EXPECT_FALSE(LeGradeSurfer(a, write(old)));
    TLeituraGradeSurfer b;
    EXPECT_FALSE(LeGradeSurfer(b, write("DSAA\n3 3\n")));

    struct Case {
        const char* what;
        std::function<void(QByteArray&)> mangle;
    };
    const int dataHeader = 8 + 4 + 8 + 72 + 8 + 3; // offset of the DATA tag
    // Offset 16 is the GRID size field and 24 the column count. Full data is 3 * 3 * 8 = 72 bytes,
    // so 64 is too small, and the truncated file keeps only 20 of them.
    const std::vector<Case> cases = {
        {"data smaller than rows x columns",
         [&](QByteArray& g) { qToLittleEndian<int32_t>(64, g.data() + dataHeader + 4); }},
        {"data size beyond the file", [&](QByteArray& g) { g.truncate(dataHeader + 8 + 20); }},
        {"negative section size", [&](QByteArray& g) { qToLittleEndian<int32_t>(-8, g.data() + 8 + 4 + 4); }},
        {"zero columns", [&](QByteArray& g) { qToLittleEndian<int32_t>(0, g.data() + 8 + 4 + 8 + 4); }},
        {"short grid section", [&](QByteArray& g) { qToLittleEndian<int32_t>(16, g.data() + 8 + 4 + 4); }},
    };
    for (const Case& c : cases) {
        QByteArray g = surfer7(3, 3);
        c.mangle(g);
        TLeituraGradeSurfer L;
        const QString f = write(g);
        EXPECT_THROW(readAll(f, L), std::exception) << c.what;
    }
}

TEST_F(SurferGrid, MangledFilesNeverCrash)
{
    const QByteArray good = surfer7(6, 5);
    // The fixed seed produces the same files on each run, so a failing trial can be repeated.
    std::mt19937 rng(17);
    for (int trial = 0; trial < 400; ++trial) {
        QByteArray g = good;
        const int edits = 1 + int(rng() % 6);
        for (int e = 0; e < edits; ++e)
            g[int(rng() % g.size())] = char(rng());
        if (rng() % 4 == 0)
            g.truncate(int(rng() % g.size()));
        TLeituraGradeSurfer L;
        const QString f = write(g);
        try {
            // Finishing, refusing and throwing a std::exception are all accepted, since random
            // edits may leave a readable grid. The stream must be released only in the first case.
            for (int guard = 0; guard < 100 && L.estado != 2; ++guard)
                if (!LeGradeSurfer(L, f))
                    break;
            if (L.estado == 2) {
                EXPECT_FALSE(L.fluxo);
            }
        } catch (const std::exception&) {
        }
    }
}
