// Writes and reads back a result file of 200,000 rows of three doubles
// (ELEVACAO, U, V, as a hydrodynamic result of a large mesh) and prints rows
// per second. Usage: bench_client_dataset [rows]
#include "ClientDataSet.h"

#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace corvane;

namespace {

// Wall-clock time of one call; the steady clock is unaffected by changes of the system time.
double seconds(const std::function<void()>& work)
{
    const auto t0 = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void report(const char* what, std::size_t rows, double s)
{
    std::printf("%-44s %8.3f s  %12.0f rows/s\n", what, s, rows / s);
}

// The order of definition fixes the column numbers used by the stored-row passes: ELEVACAO is 0, U
// is 1 and V is 2.
void define(ClientDataSet& ds)
{
    ds.addFieldDef("ELEVACAO", FieldType::Double);
    ds.addFieldDef("U", FieldType::Double);
    ds.addFieldDef("V", FieldType::Double);
}

} // namespace

// The order of the passes matters: both writers use the same file name, and the three readers then
// need that file. The temporary directory is removed with its contents when main ends.
int main(int argc, char** argv)
{
    const std::size_t rows = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200000;
    QTemporaryDir dir;
    const QString file = dir.filePath("M00003600m000.CDS");
    double check = 0;

    report("write, record by record (append/post/close)", rows, seconds([&] {
               ClientDataSet ds(file);
               define(ds);
               ds.createDataSet();
               // Turned off before the first append, so the pass does not pay for a change log
               // entry per record.
               ds.setLogChanges(false);
               // The fields are looked up once, outside the loop, and follow the current record; a
               // lookup by name per row would be timed as well.
               CdsField& e = ds.fieldByName("ELEVACAO");
               CdsField& u = ds.fieldByName("U");
               CdsField& v = ds.fieldByName("V");
               for (std::size_t i = 0; i < rows; ++i) {
                   ds.append();
                   e.setAsFloat(0.001 * i);
                   u.setAsFloat(0.5);
                   v.setAsFloat(-0.25);
                   ds.post();
               }
               ds.close();
           }));

    report("write, by stored row (appendRows/saveToFile)", rows, seconds([&] {
               ClientDataSet ds;
               define(ds);
               ds.createDataSet();
               // All rows are created in one call and then filled by index, with no append, post
               // or current record involved.
               ds.appendRows(rows);
               for (std::size_t i = 0; i < rows; ++i) {
                   ds.setFloatAt(i, 0, 0.001 * i);
                   ds.setFloatAt(i, 1, 0.5);
                   ds.setFloatAt(i, 2, -0.25);
               }
               // Replaces the file of the first pass, so this is the one the readers below open.
               ds.saveToFile(file);
           }));

    report("read, record by record (open/first/next)", rows, seconds([&] {
               ClientDataSet ds(file);
               ds.open();
               // The names are in lower case here but were defined in upper case, so this pass
               // relies on a lookup that ignores case.
               CdsField& e = ds.fieldByName("elevacao");
               CdsField& u = ds.fieldByName("u");
               CdsField& v = ds.fieldByName("v");
               for (ds.first(); !ds.eof(); ds.next())
                   check += e.asFloat() + u.asFloat() + v.asFloat();
               ds.close();
           }));

    report("read, by stored row (loadFromFile/floatAt)", rows, seconds([&] {
               ClientDataSet ds;
               ds.loadFromFile(file);
               for (std::size_t i = 0; i < ds.rowCount(); ++i)
                   check += ds.floatAt(i, 0) + ds.floatAt(i, 1) + ds.floatAt(i, 2);
           }));

    report("filtered open (\"ELEVACAO < 100\")", rows, seconds([&] {
               ClientDataSet ds(file);
               // ELEVACAO is 0.001 times the row index, so with 200,000 rows the values run up to
               // 199.999 and the filter keeps about the first half.
               ds.setFilter("ELEVACAO < 100");
               ds.setFiltered(true);
               ds.open();
               check += ds.recordCount();
               ds.close();
           }));

    // Printing the sum makes the values read count as used, so the reading loops cannot be
    // optimised away.
    std::printf("(checksum %.6g)\n", check);
    return 0;
}
