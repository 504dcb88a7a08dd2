// A data file appears under its final name only when it is whole: it is
// written under a temporary name beside it and renamed, so a writer killed at
// any moment leaves the old file or the new complete one, never a part.
#include "ClientDataSet.h"
#include "PartialFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

using namespace corvane;

namespace {

class WholeFilesTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // A field of `rows` nodes, every value `value`.
    static void writeField(const QString& file, std::size_t rows, double value, DataFormat format = DataFormat::NetCdf)
    {
        ClientDataSet ds;
        ds.addFieldDef("ELEVACAO", FieldType::Double);
        ds.addFieldDef("U", FieldType::Double);
        ds.createDataSet();
        ds.appendRows(rows);
        for (std::size_t r = 0; r < rows; ++r) {
            ds.setFloatAt(r, 0, value);
            ds.setFloatAt(r, 1, -value);
        }
        ds.saveToFile(file, format);
    }

    // As the result writers do: a dataset named after its file, created,
    // filled row by row and closed.
    static void fillAndClose(const QString& file, std::size_t rows, double value)
    {
        ClientDataSet ds(file);
        ds.addFieldDef("ELEVACAO", FieldType::Double);
        ds.addFieldDef("U", FieldType::Double);
        ds.createDataSet();
        for (std::size_t r = 0; r < rows; ++r) {
            ds.append();
            ds.field(0).setAsFloat(value);
            ds.field(1).setAsFloat(-value);
            ds.post();
        }
        ds.close();
    }

    static std::size_t rowsOf(const QString& file)
    {
        ClientDataSet ds;
        ds.loadFromFile(file);
        return ds.rowCount();
    }

    QStringList partials() const
    {
        QStringList out;
        for (const QString& n : QDir(dir.path()).entryList(QDir::Files))
            if (isPartialFileName(n))
                out << n;
        return out;
    }

    static void writeAll(const QString& file)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("CDF\x02 cut short");
    }

    QTemporaryDir dir;
};

TEST_F(WholeFilesTest, ATableBeingFilledIsNotUnderItsNameUntilClosed)
{
    const QString file = path("M00000020m000.CDS");
    {
        ClientDataSet ds(file);
        ds.addFieldDef("ELEVACAO", FieldType::Double);
        ds.createDataSet();
        EXPECT_FALSE(QFile::exists(file)) << "an empty table under the final name";
        ds.appendRows(4);
        ds.close();
    }
    EXPECT_EQ(rowsOf(file), 4u);

    // Rewriting that name keeps the old file whole until the new one is.
    ClientDataSet again(file);
    again.addFieldDef("ELEVACAO", FieldType::Double);
    again.createDataSet();
    again.appendRows(7);
    EXPECT_EQ(rowsOf(file), 4u);
    again.close();
    EXPECT_EQ(rowsOf(file), 7u);
    EXPECT_TRUE(partials().isEmpty()) << partials().join(' ').toStdString();
}

TEST_F(WholeFilesTest, AWriteThatFailsKeepsWhatWasThereAndLeavesNoTemporary)
{
    for (const DataFormat format : {DataFormat::NetCdf, DataFormat::XmlPacket}) {
        SCOPED_TRACE(format == DataFormat::NetCdf ? "netCDF" : "XML packet");
        // The final name is a folder that holds a file: the rename fails.
        const QString blocked = path(format == DataFormat::NetCdf ? "blocked.CDS" : "blocked.xml");
        ASSERT_TRUE(QDir().mkpath(blocked));
        writeField(blocked + "/inside.CDS", 2, 1.0);
        EXPECT_THROW(writeField(blocked, 3, 2.0, format), ClientDataSetError);
        EXPECT_EQ(rowsOf(blocked + "/inside.CDS"), 2u);
        // A folder that does not exist: nothing is created anywhere.
        EXPECT_THROW(writeField(path("nowhere/M.CDS"), 3, 2.0, format), ClientDataSetError);
        EXPECT_TRUE(partials().isEmpty()) << partials().join(' ').toStdString();
    }
}

// A child process rewrites one file over and over, each time with other
// values; killed at any moment, the file under the final name is absent (the
// first write had not ended) or whole, all its rows of one write.
TEST_F(WholeFilesTest, AWriterKilledAtAnyMomentLeavesTheFileWholeOrAbsent)
{
    const QString file = path("M00003600m000.CDS");
    constexpr std::size_t kRows = 20000;
    int whole = 0;
    for (int attempt = 0; attempt < 12; ++attempt) {
        QFile::remove(file);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int k = 1;; ++k) {
                if (k % 2)
                    fillAndClose(file, kRows, k);
                else
                    writeField(file, kRows, k);
            }
        }
        // Every other kill waits for a first whole file (a slow machine
        // included), then comes in the middle of a later rewrite.
        if (attempt % 2 == 1)
            for (int wait = 0; wait < 20000 && !QFile::exists(file); ++wait)
                usleep(1000);
        usleep(useconds_t(2000 + attempt * 4000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        if (!QFile::exists(file))
            continue;
        ClientDataSet ds;
        ASSERT_NO_THROW(ds.loadFromFile(file)) << "attempt " << attempt;
        ASSERT_EQ(ds.rowCount(), kRows) << "attempt " << attempt;
        const double k = ds.floatAt(0, 0);
        EXPECT_GE(k, 1.0);
        EXPECT_EQ(ds.floatAt(kRows - 1, 0), k);
        EXPECT_EQ(ds.floatAt(kRows - 1, 1), -k);
        ++whole;
    }
    EXPECT_GT(whole, 0);
    // What the killed writers left is recognised and removed, and only that.
    removePartialFiles(dir.path());
    EXPECT_TRUE(partials().isEmpty());
    if (whole > 0) {
        EXPECT_EQ(rowsOf(file), kRows);
    }
}

TEST_F(WholeFilesTest, LeftoverTemporariesAreToldApartAndRemovedFromTheirFolderOnly)
{
    const QString temp = partialFileName(path("M00000010m000.CDS"));
    EXPECT_TRUE(isPartialFileName(temp));
    EXPECT_TRUE(temp.startsWith(path("M00000010m000.CDS")));
    EXPECT_FALSE(temp.endsWith(".CDS"));
    EXPECT_NE(partialFileName(path("M00000010m000.CDS")), temp);
    for (const char* name : {"M00000010m000.CDS", "E2D00001.CDS", "parcial.CDS", "M1D00000000m000.CDS"})
        EXPECT_FALSE(isPartialFileName(QString::fromLatin1(name))) << name;

    writeField(path("M00000010m000.CDS"), 3, 1.0);
    writeAll(temp);
    writeAll(partialFileName(path("E2D00001.CDS")));
    ASSERT_TRUE(QDir().mkpath(path("sub")));
    const QString deeper = partialFileName(path("sub/M00000010m000.CDS"));
    writeAll(deeper);

    EXPECT_EQ(removePartialFiles(dir.path()), 2);
    EXPECT_TRUE(partials().isEmpty());
    EXPECT_EQ(rowsOf(path("M00000010m000.CDS")), 3u);
    EXPECT_TRUE(QFile::exists(deeper));
    EXPECT_EQ(removePartialFiles(path("missing")), 0);
}

} // namespace
