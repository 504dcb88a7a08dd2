// The files of the client dataset: the netCDF layout other tools read, damaged
// and foreign files, XML data packets and telling the formats apart.
#include "AddressSpaceCap.h"
#include "ClientDataSet.h"
#include "Windows1252.h"
#include "XmlPacket.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

using namespace corvane;

namespace {

// Gives an empty array both for an empty file and for one that can't be opened, so a caller for
// whom the difference matters has to check for emptiness itself, as the test of crafted counts
// does.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file is truncated first, so a shorter text leaves no tail of a longer one written before
// under the same name; several loops below reuse one name. The bytes are on disk at return, when
// the QFile is destroyed. A failed ASSERT_TRUE leaves just this helper: the test is marked failed
// but runs on.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// googletest builds a new fixture object for each test, so each starts with an empty directory of
// its own and may use plain names such as "bad.CDS".
class CdsFilesTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // A result file of the 1D model: SECAO (string 20), ELEVACAO, VAZAO, 4 rows.
    QString writeM1D(const QString& name, int rows = 4)
    {
        // The full path is returned at the end, so that callers can read, damage or reopen the
        // finished file.
        const QString file = path(name);
        ClientDataSet ds(file);
        // The order of these definitions is the order of the columns in the file. The ncdump test
        // compares it, and the failed append test repeats the five definitions, so a change here
        // has to be made there too.
        ds.addFieldDef("SECAO", FieldType::String, 20);
        ds.addFieldDef("ELEVACAO", FieldType::Double);
        ds.addFieldDef("VAZAO", FieldType::Double);
        ds.addFieldDef("IAR", FieldType::SmallInt);
        ds.addFieldDef("@DATA", FieldType::DateTime);
        ds.createDataSet();
        for (int i = 0; i < rows; ++i) {
            ds.append();
            // The text has characters outside ASCII on purpose: "Seção 1" is 7 characters but 9
            // bytes in UTF-8, so a mix-up of characters and bytes shows.
            ds.field(0).setAsString(QString::fromUtf8("Seção %1").arg(i));
            // Quarters, whole numbers and halves are exact in binary, so tests can compare the
            // values read back with plain equality.
            ds.field(1).setAsFloat(0.25 * i);
            ds.field(2).setAsFloat(100.0 + i);
            ds.field(3).setAsInteger(i % 2);
            ds.field(4).setAsDateTime(45000.5 + i);
            ds.post();
        }
        // The file is complete only after the close; the callers read its bytes right away.
        ds.close();
        return file;
    }

    // The directory and what the tests left in it are removed with the fixture.
    QTemporaryDir dir;
};

TEST_F(CdsFilesTest, NcdumpShowsOneVariablePerColumnOnAnUnlimitedRow)
{
    // The external tool gives a view of the file that doesn't pass through the dataset's own
    // reader. Without it the test is skipped, not failed.
    const QString ncdump = QStandardPaths::findExecutable("ncdump");
    if (ncdump.isEmpty())
        GTEST_SKIP() << "ncdump (netcdf-bin) is not installed";
    const QString file = writeM1D("M1D00003600m000.CDS");
    QProcess p;
    // With -h ncdump prints the header alone: dimensions, variables and attributes, no data.
    p.start(ncdump, {"-h", file});
    // The limit is in milliseconds, so a hanging tool fails the test after 30 seconds. The exit
    // code means something only once the process has ended.
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0);
    const QString header = QString::fromUtf8(p.readAllStandardOutput());

    // The 4 is the default row count of writeM1D. The parentheses are escaped because the text is
    // a regular expression.
    EXPECT_TRUE(header.contains(QRegularExpression("row = UNLIMITED ; // \\(4 currently\\)"))) << header.toStdString();
    // Exactly the five columns, in order, with their types.
    QRegularExpression var("^\\s+(double|short|int|char|float|byte) (\\S+)\\(([^)]*)\\) ;",
                           QRegularExpression::MultilineOption);
    // Each match is put together again as "type name(dimensions)", which drops ncdump's
    // indentation and the " ;" at the end. Comparing the whole list finds an extra, missing or
    // reordered variable, which separate searches would let through.
    QStringList vars;
    for (auto it = var.globalMatch(header); it.hasNext();) {
        const auto m = it.next();
        vars << m.captured(1) + " " + m.captured(2) + "(" + m.captured(3) + ")";
    }
    // The string field of 20 characters becomes a char variable of 80 bytes, 4 for each character.
    // "@DATA" is stored under the variable name _DATA, and the attribute cds_name checked next
    // keeps the field's real name.
    EXPECT_EQ(vars, (QStringList{"char SECAO(row, chars80)", "double ELEVACAO(row)", "double VAZAO(row)",
                                 "short IAR(row)", "double _DATA(row)"}));
    EXPECT_TRUE(header.contains("_DATA:cds_name = \"@DATA\""));
    EXPECT_TRUE(header.contains("_DATA:cds_type = \"datetime\""));
    EXPECT_TRUE(header.contains("SECAO:cds_name = \"SECAO\""));
    // Text columns say they hold UTF-8 (xarray then shows text, not bytes).
    EXPECT_TRUE(header.contains("SECAO:_Encoding = \"utf-8\"")) << header.toStdString();
    // SECAO is the one text column, so a second _Encoding would mean that a numeric column got the
    // attribute too.
    EXPECT_EQ(header.count("_Encoding"), 1) << header.toStdString();
}

TEST_F(CdsFilesTest, NcdumpKindIsClassic64BitOffset)
{
    const QString ncdump = QStandardPaths::findExecutable("ncdump");
    if (ncdump.isEmpty())
        GTEST_SKIP() << "ncdump (netcdf-bin) is not installed";
    const QString file = writeM1D("k.CDS");
    QProcess p;
    // With -k ncdump prints just the kind of the file.
    p.start(ncdump, {"-k", file});
    ASSERT_TRUE(p.waitForFinished(30000));
    // The output ends with a line break, which trimmed() takes off before the comparison.
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), "64-bit offset");
}

// Damaged and foreign files give a clear error and stay as they were; the
// dataset is left closed, so closing it writes nothing.
TEST_F(CdsFilesTest, DamagedOrForeignFilesAreRefusedAndLeftUntouched)
{
    // Fifty rows make the data much longer than the header, so a cut 10 bytes from the end falls
    // in the data.
    const QByteArray good = readAll(writeM1D("good.CDS", 50));
    // Guards the cuts below: with an unexpectedly short file, or an empty array from a failed
    // read, they would no longer fall where the case names say.
    ASSERT_GT(good.size(), 1000);
    // The field says holds a piece of the expected message, not the whole of it. It tells the
    // reasons for refusal apart: cut short, unknown format, empty, bad XML, or XML of another
    // kind.
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"cut in the data", good.left(good.size() - 10), "incompleto"},
        {"cut in half", good.left(good.size() / 2), "incompleto"},
        {"cut in the header", good.left(40), "incompleto"},
        {"only the magic", good.left(4), "incompleto"},
        {"text file", "TEMPO\tELEVACAO\n0\t1.5\n", "formato desconhecido"},
        {"binary packet", QByteArray("\x96\x19\xE0\xBD\x01\x00\x00\x00", 8) + QByteArray(200, '\0'),
         "formato desconhecido"},
        {"empty", QByteArray(), "vazio"},
        {"bad XML", "<?xml version=\"1.0\"?><DATAPACKET><METADATA><FIELDS>", "XML"},
        {"other XML", "<html><body/></html>", "DATAPACKET"},
    };
    for (const Case& c : cases) {
        // The case's name is added to each failure reported in this turn of the loop; the file
        // name is the same for all cases and would not tell them apart.
        SCOPED_TRACE(c.name);
        const QString file = path("bad.CDS");
        writeAll(file, c.bytes);
        {
            // The dataset lives in a block of its own, so its destructor has run as well before
            // the bytes are compared at the end of the turn.
            ClientDataSet ds(file);
            try {
                ds.open();
                // Records a failure and goes on, where FAIL would leave the test and skip the
                // cases that follow.
                ADD_FAILURE() << "opened";
            } catch (const ClientDataSetError& e) {
                EXPECT_TRUE(e.message().contains(c.says)) << e.what();
                // The message must name the file as well as the reason.
                EXPECT_TRUE(e.message().contains("bad.CDS")) << e.what();
            }
            EXPECT_FALSE(ds.active());
            // Closing after a refused open must do nothing. Were the dataset taken for open, this
            // could store an empty table over the user's file.
            ds.close();
        }
        // The row count read from the header alone refuses it alike.
        try {
            // This static call takes a path and needs no dataset; it has to refuse the same files
            // with the same reasons as open().
            ClientDataSet::storedRowCount(file);
            ADD_FAILURE() << "counted";
        } catch (const ClientDataSetError& e) {
            EXPECT_TRUE(e.message().contains(c.says)) << e.what();
            EXPECT_TRUE(e.message().contains("bad.CDS")) << e.what();
        }
        // Comes last, so it covers the open, the close, the destructor and the row count together.
        EXPECT_EQ(readAll(file), c.bytes);
    }
}

// Headers whose counts claim more than the file holds, crafted so that a
// size product wraps to a small number or a buffer is sized by the row
// count. Each is refused before anything is allocated by it; the address
// space is capped so an allocation by such a count fails the test.
TEST_F(CdsFilesTest, CountsTheFileCannotHoldAreRefusedBeforeAllocating)
{
    // The corrupted copies are made from a real file of 3 rows, so everything in them except the
    // row count agrees with the data.
    QByteArray allOnes = readAll(writeM1D("ones.CDS", 3));
    // In a classic netCDF header the 4 bytes of magic and version are followed by the number of
    // records, 4 bytes with the highest first. Replacing bytes 4 to 7 therefore changes the row
    // count and nothing else.
    allOnes.replace(4, 4, QByteArray(4, '\xFF')); // 2^32-1 rows
    QByteArray manyRows = readAll(writeM1D("many.CDS", 3));
    // The bytes 00 10 00 00 read as 0x00100000, which is 1,048,576. The length 4 has to be given,
    // since a C string starting with a zero byte would count as empty.
    manyRows.replace(4, 4, QByteArray("\x00\x10\x00\x00", 4)); // 2^20 rows, data for 3
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"result file with 2^32-1 rows", allOnes, "incompleto"},
        {"result file with 2^20 rows", manyRows, "incompleto"},
        {"CDF-5 text column with 2^60+1 rows", readAll(CDS_CORPUS_DIR "/cdf5-text-rows-2p60plus1.cds"), "incompleto"},
        {"CDF-5 dimensions multiplying to 2^64", readAll(CDS_CORPUS_DIR "/cdf5-dims-product-wraps.cds"), "incompleto"},
        {"no columns and 2^32-2 rows", readAll(CDS_CORPUS_DIR "/cdf2-no-columns-many-rows.cds"), "incompleto"},
        {"netCDF-4 file of 300 million rows", readAll(CDS_CORPUS_DIR "/netcdf4-300M-rows.cds"), "netCDF-4"},
        {"HDF5 signature", readAll(CDS_CORPUS_DIR "/hdf5-signature.cds"), "netCDF-4"},
    };
    // The limit is 1 GiB. It is set after the corpus files have been read and stays in force to
    // the end of the test, so it covers each load and each count.
    AddressSpaceCap cap(std::size_t(1) << 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A corpus file that can't be read arrives here as an empty array. Without this check the
        // case would go on with an empty file, which is refused for another reason.
        ASSERT_FALSE(c.bytes.isEmpty());
        const QString file = path("crafted.CDS");
        writeAll(file, c.bytes);
        // No file name is given to the dataset, so the crafted file is only a source to load from.
        ClientDataSet ds;
        try {
            ds.loadFromFile(file);
            ADD_FAILURE() << "opened with " << ds.rowCount() << " rows";
        } catch (const ClientDataSetError& e) {
            EXPECT_TRUE(e.message().contains(c.says)) << e.what();
        }
        try {
            // storedRowCount is called while the failure message is still being put together. When
            // it throws, as expected, no failure has been recorded yet; when it returns, the
            // failure is recorded along with the count.
            ADD_FAILURE() << "counted " << ClientDataSet::storedRowCount(file) << " rows";
        } catch (const ClientDataSetError& e) {
            EXPECT_TRUE(e.message().contains(c.says)) << e.what();
        }
        // Neither the load nor the count may have written to the crafted file.
        EXPECT_EQ(readAll(file), c.bytes);
    }
}

// Files written by other netCDF tools: columns without cds_name take the
// variable's name, their own fill value means empty; a variable that is not a
// column of the row dimension is refused.
TEST_F(CdsFilesTest, ReadsColumnsOfOtherNetCdfToolsAndRefusesOtherLayouts)
{
    const QString ncgen = QStandardPaths::findExecutable("ncgen");
    if (ncgen.isEmpty())
        GTEST_SKIP() << "ncgen (netcdf-bin) is not installed";
    // Writes the CDL text to a file, has ncgen turn it into a netCDF file and returns the path of
    // that. It uses EXPECT because googletest's ASSERT macros need a function returning void.
    auto generate = [&](const QString& name, const QByteArray& cdl) {
        writeAll(path(name + ".cdl"), cdl);
        QProcess p;
        // The kind is the same one the dataset writes, so the files differ from its own in layout
        // and attributes, not in container format.
        p.start(ncgen, {"-k", "64-bit offset", "-o", path(name), path(name + ".cdl")});
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return path(name);
    };
    // The row dimension is called time here, not row, and no variable has a cds_ attribute. Of the
    // three columns only hs declares a fill value.
    const QString columns =
        generate("tool.nc",
                 "netcdf tool { dimensions: time = UNLIMITED ; name = 6 ;\n"
                 "variables: float hs(time) ; hs:_FillValue = -999.f ; int n(time) ; char label(time, name) ;\n"
                 "data: hs = 1.5, -999, 2 ; n = 1, 2, 3 ; label = \"abc\", \"\", \"defghi\" ; }\n");
    ClientDataSet ds;
    ds.loadFromFile(columns);
    ASSERT_EQ(ds.fieldCount(), 3);
    EXPECT_EQ(ds.field(0).fieldName(), "hs");
    // The file holds a 32-bit float; the dataset offers it as Double.
    EXPECT_EQ(ds.field(0).dataType(), FieldType::Double);
    // No attribute gives a width, so the field's size is the length of the char dimension, 6.
    EXPECT_EQ(ds.field(2).size(), 6);
    ASSERT_EQ(ds.rowCount(), 3u);
    // 1.5 is exact in a float too, so widening it to double leaves equality intact.
    EXPECT_EQ(ds.floatAt(0, 0), 1.5);
    // The second value of hs is -999, the variable's own _FillValue, and must read as empty, not
    // as a number.
    EXPECT_TRUE(ds.isNullAt(1, 0));
    // The row comes first and the column second: row 2 of column 1 is the third value of n.
    EXPECT_EQ(ds.integerAt(2, 1), 3);
    // This text fills all 6 bytes, so there is no zero byte after it to mark its end.
    EXPECT_EQ(ds.stringAt(2, 2), "defghi");

    // Here h is a proper column, but x lies on its own dimension of 2. The file is refused as a
    // whole; h is not read without x.
    const QString grid = generate("grid.nc",
                                  "netcdf grid { dimensions: row = UNLIMITED ; x = 2 ;\n"
                                  "variables: double x(x) ; double h(row) ;\n"
                                  "data: x = 0, 1 ; h = 5 ; }\n");
    // Taken before the dataset touches the file, for the comparison at the end.
    const QByteArray before = readAll(grid);
    // The counterpart of the refusals below: a foreign file with a usable layout is counted, and
    // gives 3 rows.
    EXPECT_EQ(ClientDataSet::storedRowCount(columns), 3u);
    ClientDataSet other(grid);
    try {
        other.open();
        FAIL();
    } catch (const ClientDataSetError& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8("não é uma coluna"))) << e.what();
    }
    try {
        // As in the test of crafted counts, the throw comes before the failure is recorded.
        ADD_FAILURE() << "counted " << ClientDataSet::storedRowCount(grid) << " rows";
    } catch (const ClientDataSetError& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8("não é uma coluna"))) << e.what();
    }
    EXPECT_EQ(readAll(grid), before);
}

// Model runs write their files from several worker threads at once.
TEST_F(CdsFilesTest, DatasetsOfSeveralThreadsUseTheLibraryAtOnce)
{
    // Four threads write 25 files each, 100 in all, and read each one back while the others are at
    // work.
    std::vector<std::thread> threads;
    // Atomic because several threads may add to it. The workers count their failures here and the
    // main thread checks the sum once.
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // An exception that left the thread's function would end the whole test program, so it
            // is caught here and counted.
            try {
                for (int k = 0; k < 25; ++k) {
                    // Thread and file number are both in the name, so no two threads share a file;
                    // what they share is the library.
                    const QString file = path(QString("T%1_%2.CDS").arg(t).arg(k));
                    ClientDataSet ds(file);
                    ds.addFieldDef("TEMPO", FieldType::Double);
                    ds.addFieldDef("NO", FieldType::Integer);
                    ds.createDataSet();
                    ds.appendRows(500);
                    for (std::size_t r = 0; r < 500; ++r) {
                        // The start value t * 1000 + k is different for each file, so rows that
                        // ended up in another thread's file would be noticed.
                        ds.setFloatAt(r, 0, t * 1000 + k + r * 0.5);
                        ds.setIntegerAt(r, 1, int(r));
                    }
                    ds.close();
                    // Reopening the same dataset reads the rows back from disk.
                    ds.open();
                    // The last row is 499 and adds 499 * 0.5 = 249.5. For t = 2 and k = 3 the
                    // expected value is 2252.5.
                    if (ds.recordCount() != 500 || ds.floatAt(499, 0) != t * 1000 + k + 249.5)
                        ++failures;
                }
            } catch (const std::exception&) {
                ++failures;
            }
        });
    // The threads use failures and the fixture by reference, so they must have ended before the
    // test does. Destroying a thread not yet joined would also end the program.
    for (std::thread& th : threads)
        th.join();
    EXPECT_EQ(failures.load(), 0);
}

// A station file is created empty before a run and opened again on a restart.
TEST_F(CdsFilesTest, AnEmptyFileOfSeveralColumnsOpensAgain)
{
    // The empty table is tried with one column and with several, since the place of a column in
    // the file depends on those before it.
    for (int columns : {1, 2, 5}) {
        const QString file = path(QString("EMPTY%1.CDS").arg(columns));
        {
            ClientDataSet ds(file);
            for (int c = 0; c < columns; ++c)
                ds.addFieldDef(QString("C%1").arg(c), FieldType::Double);
            // The table is created and closed without a single row, so the file consists of the
            // column definitions alone.
            ds.createDataSet();
            ds.close();
        }
        ClientDataSet again(file);
        // With no row to read, a valid header must be enough; the check for files cut short must
        // not take this one for incomplete.
        ASSERT_NO_THROW(again.open()) << columns;
        EXPECT_EQ(again.rowCount(), 0u);
        EXPECT_EQ(again.fieldCount(), columns);
    }
}

// Where the test of damaged files picks a few cuts, this one tries each length from 0 bytes to one
// less than the whole, so no boundary inside the header or the data is left out.
TEST_F(CdsFilesTest, EveryShorterPrefixOfAFileIsRefused)
{
    // Three rows keep the file small, since it is written and read again once for each of its
    // bytes.
    const QByteArray good = readAll(writeM1D("whole.CDS", 3));
    const QString file = path("prefix.CDS");
    for (qsizetype n = 0; n < good.size(); ++n) {
        writeAll(file, good.left(n));
        // A new dataset for each length, so nothing from an earlier attempt can affect the result.
        ClientDataSet ds;
        EXPECT_THROW(ds.loadFromFile(file), ClientDataSetError) << n << " of " << good.size() << " bytes";
        EXPECT_THROW(ClientDataSet::storedRowCount(file), ClientDataSetError) << n << " of " << good.size() << " bytes";
    }
    // The cross-check: the whole file under the same name is accepted, so the refusals above came
    // from the missing bytes.
    writeAll(file, good);
    ClientDataSet ds;
    ds.loadFromFile(file);
    EXPECT_EQ(ds.rowCount(), 3u);
    EXPECT_EQ(ClientDataSet::storedRowCount(file), 3u);
}

// Appending works on a file that already exists, so damage in it has to be found before the first
// new byte is written.
TEST_F(CdsFilesTest, AFailedAppendLeavesTheFileUntouched)
{
    const QString file = writeM1D("a.CDS", 3);
    // Dropping the last 5 bytes leaves the header whole and cuts into the data of the final row.
    const QByteArray cut = readAll(file).chopped(5);
    writeAll(file, cut);
    ClientDataSet ds;
    // The columns are the same as in the file, so the damage is the reason for the refusal and not
    // a difference in columns.
    ds.addFieldDef("SECAO", FieldType::String, 20);
    ds.addFieldDef("ELEVACAO", FieldType::Double);
    ds.addFieldDef("VAZAO", FieldType::Double);
    ds.addFieldDef("IAR", FieldType::SmallInt);
    ds.addFieldDef("@DATA", FieldType::DateTime);
    ds.createDataSet();
    ds.appendRows(2);
    EXPECT_THROW(ds.appendToFile(file), ClientDataSetError);
    // The comparison is with the damaged bytes: the file is neither repaired nor extended.
    EXPECT_EQ(readAll(file), cut);
}

TEST_F(CdsFilesTest, XmlPacketRoundTripKeepsTypesAndEmptyValues)
{
    const QString netcdf = writeM1D("m.CDS");
    ClientDataSet ds;
    // Loading from netCDF and saving as XML also checks that the format of the source doesn't
    // decide the format of the copy.
    ds.loadFromFile(netcdf);
    ds.append(); // a row of empty values
    ds.post();
    ds.append();
    // The characters &, <, > and the double quote have a meaning in XML and must be escaped in an
    // attribute. The other four fields of this row stay empty.
    ds.field(0).setAsString(QString::fromUtf8("A&B <\"Ação\">"));
    ds.post();
    ds.saveToFile(path("m.xml"), DataFormat::XmlPacket);
    EXPECT_TRUE(readAll(path("m.xml")).startsWith("<?xml"));
    EXPECT_EQ(ClientDataSet::detectFormat(path("m.xml")), DataFormat::XmlPacket);
    // Both formats are told apart on files just written, one of each.
    EXPECT_EQ(ClientDataSet::detectFormat(netcdf), DataFormat::NetCdf);

    ClientDataSet back;
    back.loadFromFile(path("m.xml"));
    ASSERT_EQ(back.fieldCount(), 5);
    // Four rows from writeM1D, one empty and one with the special characters make 6.
    ASSERT_EQ(back.recordCount(), 6);
    for (int f = 0; f < 5; ++f) {
        EXPECT_EQ(back.field(f).fieldName(), ds.field(f).fieldName());
        EXPECT_EQ(back.field(f).dataType(), ds.field(f).dataType());
        EXPECT_EQ(back.field(f).size(), ds.field(f).size());
        for (std::size_t r = 0; r < 6; ++r) {
            // Emptiness is compared apart from the value, so an empty number coming back as 0, or
            // an empty text as "", would be noticed.
            EXPECT_EQ(back.isNullAt(r, f), ds.isNullAt(r, f)) << r << " " << f;
            EXPECT_EQ(back.valueAt(r, f), ds.valueAt(r, f)) << r << " " << f;
        }
    }
    // Row 5 is the last one appended. The literal is checked here because the loop above only
    // shows that both datasets agree.
    EXPECT_EQ(back.stringAt(5, 0), QString::fromUtf8("A&B <\"Ação\">"));
}

TEST_F(CdsFilesTest, ReadsThePacketsThe1DEditorWrites)
{
    // Header as the 1D editor writes it, no line breaks, numbers in %g.
    const QByteArray packet =
        "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"SECAO\" fieldtype=\"string\" WIDTH=\"20\"/><FIELD attrname=\"DISTANCIA\" fieldtype=\"r8\"/>"
        "<FIELD attrname=\"ELEV\" fieldtype=\"r8\"/></FIELDS><PARAMS LCID=\"2057\"/></METADATA><ROWDATA>"
        "<ROW SECAO=\"S&amp;1 Ação\" DISTANCIA=\"0\" ELEV=\"1.25\"/><ROW SECAO=\"S2\" DISTANCIA=\"1e+06\" "
        "ELEV=\"-0.5\"/>"
        "</ROWDATA></DATAPACKET>";
    // The extension .cds is also used for netCDF files in these tests, so the format has to be
    // found from the contents.
    const QString file = path("result.cds");
    writeAll(file, packet);
    ClientDataSet ds(file);
    ds.open();
    ASSERT_EQ(ds.recordCount(), 2);
    // Right after open the dataset stands on the first record, so no first() is needed. The name
    // matches whatever its case, and &amp; has become a plain &.
    EXPECT_EQ(ds.fieldByName("secao").asString(), QString::fromUtf8("S&1 Ação"));
    EXPECT_EQ(ds.fieldByName("ELEV").asFloat(), 1.25);
    ds.next();
    // The packet says 1e+06, which is how %g writes a million.
    EXPECT_EQ(ds.fieldByName("DISTANCIA").asFloat(), 1e6);
    ds.close();
    EXPECT_EQ(readAll(file), packet); // read only: not rewritten

    // The same packet in Windows-1252 (a file brought from Windows).
    QByteArray latin = packet;
    // The 6 bytes of "Ação" in UTF-8 become 4, with E7 for ç and E3 for ã. That sequence isn't
    // valid UTF-8, which is what makes the reader turn to the code page, even though the XML
    // header names no encoding.
    latin.replace(QString::fromUtf8("Ação").toUtf8(), QByteArray("A\xE7\xE3o"));
    latin.replace("ELEV=\"1.25\"", "ELEV=\"1,25\""); // and a decimal comma
    writeAll(file, latin);
    // The same dataset is opened again after its file was replaced, so it has to read the new
    // contents and keep nothing from before.
    ds.open();
    EXPECT_EQ(ds.fieldByName("SECAO").asString(), QString::fromUtf8("S&1 Ação"));
    // The decimal comma gives the same number as the point did.
    EXPECT_EQ(ds.fieldByName("ELEV").asFloat(), 1.25);
}

// A plain TEST, since the conversion works on bytes in memory and needs no directory.
TEST(WindowsText, Utf8OrElseWindows1252)
{
    // Each input is paired with the UTF-8 of the expected text. Bytes that form valid UTF-8 are
    // taken as such; otherwise the whole array is read as Windows-1252. In the last case the C3
    // before the end lacks its second byte, so it becomes Ã.
    struct Case {
        QByteArray bytes;
        const char* text; // UTF-8
    } cases[] = {
        {"A\xC3\xA7\xC3\xA3o", "Ação"},
        {"\xEF\xBB\xBFx", "x"},                    // byte-order mark dropped
        {"A\xE7\xE3o", "Ação"},                    // Windows-1252
        {"\x80 \x8A \x9F \xA0", "€ Š Ÿ \xC2\xA0"}, // the code page's own range, then Latin-1
        {"S\xC3", "SÃ"},                           // a sequence cut short at the end is no UTF-8
    };
    // On failure the input is shown in hex, since these bytes may not be printable.
    for (const Case& c : cases)
        EXPECT_EQ(fromUtf8OrWindows1252(c.bytes), QString::fromUtf8(c.text)) << c.bytes.toHex().toStdString();
    // The code page assigns nothing to 81 and 8D. They pass through as the characters U+0081 and
    // U+008D, so they aren't lost or replaced by a question mark.
    EXPECT_EQ(fromWindows1252("\x81\x8D"), QString(QChar(0x81)) + QChar(0x8D)); // left undefined by the code page
}

// A file opened as a packet and then changed keeps its format when it is closed, so the program
// that wrote it can still read it.
TEST_F(CdsFilesTest, AChangedXmlPacketIsStoredAsAPacket)
{
    const QString file = path("p.cds");
    ClientDataSet ds;
    ds.addFieldDef("TEMPO", FieldType::Double);
    ds.addFieldDef("MOMENTO", FieldType::DateTime);
    ds.createDataSet();
    ds.append();
    ds.field(0).setAsFloat(3600);
    // UTC keeps the time zone of the test machine out of the comparison. The 120 milliseconds
    // check the part smaller than a second.
    ds.field(1).setAsQDateTime(QDateTime(QDate(2024, 1, 31), QTime(13, 45, 0, 120), Qt::UTC));
    ds.post();
    ds.saveToFile(file, DataFormat::XmlPacket);
    // The milliseconds follow the seconds as three digits with no separator, so 13:45:00.120
    // becomes 13:45:00120.
    EXPECT_TRUE(readAll(file).contains("MOMENTO=\"20240131T13:45:00120\""));

    ClientDataSet again(file);
    again.open();
    again.append();
    // The new record isn't posted; the close that follows has to post it before it stores the
    // table.
    again.field(0).setAsFloat(7200);
    again.close();
    EXPECT_EQ(ClientDataSet::detectFormat(file), DataFormat::XmlPacket);
    again.open();
    // Two records: the one stored at first and the one left to close() to post.
    EXPECT_EQ(again.recordCount(), 2);
    // After open the first record is current, so this is the moment written before the change; it
    // went through the packet twice.
    EXPECT_EQ(again.field(1).asQDateTime(), QDateTime(QDate(2024, 1, 31), QTime(13, 45, 0, 120), Qt::UTC));
}

// A day number no calendar date has (a damaged result, a sentinel of another
// program) goes through a packet unchanged.
TEST_F(CdsFilesTest, PacketKeepsDayNumbersOutsideTheCalendar)
{
    // Days 2958465 and -693593 are the last and first with a calendar date, 9999-12-31 and
    // 0001-01-01. The first two values lie beyond these ends; the third is an ordinary date as a
    // comparison.
    const double days[] = {3.0e6, -1.0e6, 45000.25};
    ClientDataSet ds;
    ds.addFieldDef("MOMENTO", FieldType::DateTime);
    ds.createDataSet();
    for (double d : days) {
        ds.append();
        ds.field(0).setAsDateTime(d);
        ds.post();
    }
    ds.saveToFile(path("far.cds"), DataFormat::XmlPacket);
    ClientDataSet back;
    back.loadFromFile(path("far.cds"));
    ASSERT_EQ(back.rowCount(), 3u);
    // Compared for exact equality: a value without a date must not be rounded, limited or emptied
    // on its way through the text.
    for (std::size_t r = 0; r < 3; ++r)
        EXPECT_EQ(back.floatAt(r, 0), days[r]) << r;
    // The current record is the first, 3.0e6. As a number it is kept, but asked for as a date it
    // gives an invalid QDateTime.
    EXPECT_FALSE(back.field(0).asQDateTime().isValid());
}

TEST_F(CdsFilesTest, BadPacketValuesNameTheFieldAndRow)
{
    const QString file = path("v.cds");
    // The type i2 is a 16-bit integer with 32767 as its largest value, so 99999 doesn't fit. The
    // first row is valid, so the row number in the message has to be counted.
    writeAll(file,
             "<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
             "<FIELD attrname=\"N\" fieldtype=\"i2\"/></FIELDS></METADATA><ROWDATA>"
             "<ROW N=\"1\"/><ROW N=\"99999\"/></ROWDATA></DATAPACKET>");
    ClientDataSet ds(file);
    try {
        ds.open();
        FAIL();
    } catch (const ClientDataSetError& e) {
        EXPECT_TRUE(e.message().contains("99999")) << e.what();
        // The packet has no line breaks, so "linha 2" is the second ROW and not a line of the
        // text.
        EXPECT_TRUE(e.message().contains("linha 2")) << e.what();
    }
}

// Packets refused with a message that says where: a field declared after
// rows (every row holds a value of every field), and a text field wider than
// a netCDF file can declare (4 bytes a character, counted in an int).
TEST_F(CdsFilesTest, MalformedPacketsAreRefusedSayingWhere)
{
    // Each message must say both things: says names the field, and where gives the line or the
    // width that was refused.
    struct Case {
        const char* file;
        const char* says;
        const char* where;
    } cases[] = {
        {"/xml-field-after-rows.cds", "campo B", "linha 7"},
        {"/xml-width-huge.cds", "campo S", "2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = path("crafted.cds");
        // QFile::copy doesn't overwrite an existing file, so the copy from the turn before has to
        // go first.
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(QStringLiteral(CDS_CORPUS_DIR) + c.file, file));
        ClientDataSet ds;
        try {
            ds.loadFromFile(file);
            ADD_FAILURE() << "opened";
        } catch (const ClientDataSetError& e) {
            EXPECT_TRUE(e.message().contains(c.says)) << e.what();
            EXPECT_TRUE(e.message().contains(c.where)) << e.what();
        }
        // A refused load leaves the dataset closed, with no half-read table in it.
        EXPECT_FALSE(ds.active());
    }
    ClientDataSet ds;
    // A width set in code has a limit as well: one character more than kMaxStringSize is refused
    // at the definition, before any file is involved.
    EXPECT_THROW(ds.addFieldDef("S", FieldType::String, kMaxStringSize + 1), ClientDataSetError);
}

// The packet's text read tag by tag: each value reaches the field its
// attribute names, whatever the order; what is not well-formed XML, and a
// field named twice (case ignored), is refused saying what and where.
TEST_F(CdsFilesTest, PacketValuesReachTheirFieldsAndBadXmlIsRefused)
{
    // The head mixes the forms a reader has to accept: a comment before the root, single and
    // double quotes, and a FIELD closed by its own end tag. F1 also has a fieldname, which becomes
    // the column's name, while the rows go on using the attrname.
    const QByteArray head =
        "<?xml version=\"1.0\" standalone=\"yes\"?>\n<!-- de outro programa -->\n"
        "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"F1\" fieldname=\"Nível d'água\" fieldtype=\"r8\"/>"
        "<FIELD attrname='NOME' fieldtype='string' WIDTH='20'/>"
        "<FIELD attrname=\"N\" fieldtype=\"i4\"></FIELD>"
        "</FIELDS><PARAMS/></METADATA>\n<ROWDATA>";
    // The attributes come in the reverse order of the fields, so a reader going by position would
    // put them in the wrong columns. The second row leaves out two of the three.
    const CdsTable t = xmlpacket::parse(head +
                                            "<ROW N=\"7\" NOME=\"a&amp;b&#9;&#x41;\tc\" F1=\"1.5\"/>"
                                            "<ROW NOME=\"&lt;&quot;&apos;&gt;\"/></ROWDATA></DATAPACKET>\n",
                                        QStringLiteral("p.cds"));
    ASSERT_EQ(t.rows, 2u);
    ASSERT_EQ(t.columns.size(), 3u);
    EXPECT_EQ(t.columns[0].def.name, QString::fromUtf8("Nível d'água"));
    EXPECT_EQ(t.columns[0].doubles[0], 1.5);
    // &#9; is a TAB given as a character reference and is kept, &#x41; is the letter A, and the
    // raw TAB turns into a blank.
    EXPECT_EQ(t.columns[1].strings[0], "a&b\tA c"); // a literal TAB in a value is a blank
    EXPECT_EQ(t.columns[2].ints[0], 7);
    // An attribute missing from a ROW makes the value empty; the columns still have the same
    // number of rows.
    EXPECT_TRUE(t.columns[0].isNull(1));
    EXPECT_EQ(t.columns[1].strings[1], "<\"'>");
    EXPECT_TRUE(t.columns[2].isNull(1));

    struct Case {
        QByteArray tail;
        const char* says;
    } cases[] = {
        {"<ROW N=\"1\" N=\"2\"/></ROWDATA></DATAPACKET>", "atributo N repetido (linha 4"},
        {"<ROW N=\"1\"></ROWDATA></DATAPACKET>", "</ROWDATA> sem a abertura correspondente"},
        {"<ROW N=\"1\"/></ROWDATA>", "fim do arquivo antes de </DATAPACKET>"},
        {"<ROW N=\"&nbsp;\"/></ROWDATA></DATAPACKET>", "entidade nbsp"},
        {"<ROW N=\"1\"/></ROWDATA></DATAPACKET><DATAPACKET/>", "segundo elemento raiz"},
        {"<ROW N=\"1\"/></ROWDATA></DATAPACKET>x", "texto fora do elemento raiz"},
        {"<ROW N=1/></ROWDATA></DATAPACKET>", "sem aspas"},
        {"<ROW N=\"1\"", "marca sem fim"},
        {"<ROW N=\"1/>", "valor de atributo sem fim"},
        {"<ROW N=\"a<b\"/></ROWDATA></DATAPACKET>", "'<'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail.toStdString());
        try {
            xmlpacket::parse(head + c.tail, QStringLiteral("p.cds"));
            ADD_FAILURE() << "read";
        } catch (const ClientDataSetError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.says))) << e.what();
            EXPECT_TRUE(e.message().contains(QStringLiteral("p.cds"))) << e.what();
        }
    }
    // The third field gets the name nOmE, which differs from the second field's NOME only in case.
    // Its attrname is still N, so the clash is between names and not between attributes.
    QByteArray twice = head;
    twice.replace("attrname=\"N\"", "attrname=\"N\" fieldname=\"nOmE\"");
    try {
        // No rows are needed, since the repeated name has to be found from the definitions alone.
        xmlpacket::parse(twice + "</ROWDATA></DATAPACKET>", QStringLiteral("p.cds"));
        ADD_FAILURE() << "read";
    } catch (const ClientDataSetError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("campo nOmE repetido"))) << e.what();
    }
}

// Deleting rows makes the file shorter, so the old contents have to be replaced as a whole, with
// nothing left over from the ten rows.
TEST_F(CdsFilesTest, SavingReplacesTheWholeFileAtOnce)
{
    const QString file = writeM1D("r.CDS", 10);
    ClientDataSet ds(file);
    ds.open();
    ds.deleteRows(0, 5);
    ds.close();
    ClientDataSet back(file);
    back.open();
    EXPECT_EQ(back.recordCount(), 5);
    // Rows 0 to 4 are gone, so the first record is the old row 5, with VAZAO 100 + 5 = 105.
    EXPECT_EQ(back.fieldByName("VAZAO").asFloat(), 105);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"r.CDS"});
}

} // namespace

// A text column's declared width does not size its storage: a data packet of
// 285 bytes declaring WIDTH 99,999,999 took 858 MB saved as netCDF, and with
// 4 rows the allocation failed. Up to 1024 characters a column keeps 4 bytes
// a character in the file; a wider one takes its longest text's bytes and
// keeps its width in an attribute. Each width is read back with its texts,
// under a cap of 64 MiB, and rows are still appended to the file.
TEST_F(CdsFilesTest, TextStorageFollowsTheTextPresentNotTheDeclaredWidth)
{
    // Each ç takes 2 bytes in UTF-8, so limits counted in bytes and in characters give different
    // results for this text.
    const QString longo = QString(3000, QChar(0x00E7)); // 3000 characters, 6000 bytes
    // The limits follow from 4 rows each. Width 1024 allows 4 * 4096 = 16384 bytes of text, and
    // the long text 4 * 6000 = 24000, plus 2000 for the header and the other column. Width 1025 is
    // just past the change of rule: its longest text has 9 bytes, so the file must be smaller than
    // the one for 1024.
    const struct {
        int largura;
        QStringList textos;
        qint64 maiorArquivo; // bytes
    } casos[] = {
        {20, {"", "Seção 1", "S2", "abc"}, 2000},
        {1024, {"", "Seção 1", "S2", "abc"}, 4 * 4096 + 2000},
        {1025, {"", "Seção 1", "S2", "abc"}, 2000},
        {99999999, {"", "Seção 1", "S2", "abc"}, 2000},
        {99999999, {"", longo, "S2", "abc"}, 4 * 6000 + 2000},
    };
    for (const auto& c : casos) {
        // Two cases have the same width, so the length of the second text is shown as well to tell
        // them apart.
        SCOPED_TRACE(std::to_string(c.largura) + " " + std::to_string(c.textos[1].size()));
        QString pacote = QStringLiteral(
                             "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA>"
                             "<FIELDS><FIELD attrname=\"TEMPO\" fieldtype=\"r8\"/><FIELD attrname=\"W\" "
                             "fieldtype=\"string\" WIDTH=\"%1\"/></FIELDS><PARAMS/></METADATA><ROWDATA>")
                             .arg(c.largura);
        for (int r = 0; r < c.textos.size(); ++r)
            pacote += QStringLiteral("<ROW TEMPO=\"%1\" W=\"%2\"/>").arg(r).arg(c.textos[r]);
        pacote += QStringLiteral("</ROWDATA></DATAPACKET>");
        writeAll(path("pacote.xml"), pacote.toUtf8());
        const QString nc = path("largo.CDS");
        // Set anew in each turn and lifted at its end. At 4 bytes a character, a single value of
        // width 99,999,999 would take about 400 MB, far above the 64 MiB allowed.
        AddressSpaceCap cap(64u << 20);
        // A failed allocation ends up here too, as std::bad_alloc; it is reported for this case
        // and the loop goes on with the next.
        try {
            ClientDataSet ds;
            ds.loadFromFile(path("pacote.xml"));
            ds.saveToFile(nc, DataFormat::NetCdf);
            EXPECT_LE(QFileInfo(nc).size(), c.maiorArquivo);
            ClientDataSet back;
            back.loadFromFile(nc);
            // The declared width must come back even where the file stores far fewer bytes per
            // row.
            ASSERT_EQ(back.fieldDefs().at(1).size, c.largura);
            ASSERT_EQ(back.rowCount(), 4u);
            for (std::size_t r = 0; r < 4; ++r)
                EXPECT_EQ(back.stringAt(r, 1), c.textos[int(r)]) << r;
            // Two rows more, one longer than any in the file.
            ClientDataSet more;
            more.addFieldDef("TEMPO", FieldType::Double);
            more.addFieldDef("W", FieldType::String, c.largura);
            more.createDataSet();
            // Both new rows start empty and only the text is set, so TEMPO stays empty in them.
            more.appendRows(2);
            more.setValueAt(0, 1, QStringLiteral("quinta"));
            // The text is cut to the field's width: 20, 1024 and 1025 characters for the first
            // three cases, 2000 for the others. At width 1025 the file was made for texts of up to
            // 9 bytes, so the append has to make room for longer ones.
            more.setValueAt(1, 1, QString(2000, QLatin1Char('x')).left(std::min(2000, c.largura)));
            more.appendToFile(nc);
            // The dataset already holds the four rows; loading again replaces them, which gives 6
            // rows and not 10.
            back.loadFromFile(nc);
            ASSERT_EQ(back.rowCount(), 6u);
            // The appended rows come after the existing ones, at positions 4 and 5.
            EXPECT_EQ(back.stringAt(4, 1), QStringLiteral("quinta"));
            EXPECT_EQ(back.stringAt(5, 1).size(), std::min(2000, c.largura));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}
