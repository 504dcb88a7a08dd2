// The ocean-model extraction run on a local dataset against the least it
// could cost: one nc_get_vara_double of the whole window plus writing its
// lines with the same formatting. Usage:
//   bench_netcdf_extract [side=50] [depths=10] [steps=2000]
// Prints both times, their ratio and the requests per second of the run.
#include "CatalogoHycom.h"
#include "DelphiFormat.h"
#include "ExtracaoHycom.h"
#include "FormatoValor.h"
#include "LLtoUTM.h"
#include "LeitorHycom.h"
#include "NetcdfAccess.h"
#include "NetcdfFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <netcdf.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace corvane::netcdf;

namespace {

// Ends the process at the first failed call, so that times are never printed for a dataset that
// was only partly written or read.
void check(int status)
{
    if (status != NC_NOERR) {
        std::fprintf(stderr, "netCDF: %s\n", nc_strerror(status));
        std::exit(1);
    }
}

// time x depth x lat x lon, water_temp as 16-bit with scale and offset.
void writeDataset(const QString& path, size_t side, size_t depths, size_t steps)
{
    int nc = 0, dt = 0, dz = 0, dy = 0, dx = 0, vt = 0, vz = 0, vy = 0, vx = 0, v = 0;
    // Replaces an existing file. The 64-bit data format lifts the limits on variable size of the
    // older classic formats, which matters when large sizes are asked for on the command line.
    check(nc_create(path.toUtf8().constData(), NC_CLOBBER | NC_64BIT_DATA, &nc));
    check(nc_def_dim(nc, "time", steps, &dt));
    check(nc_def_dim(nc, "depth", depths, &dz));
    check(nc_def_dim(nc, "lat", side, &dy));
    check(nc_def_dim(nc, "lon", side, &dx));
    check(nc_def_var(nc, "time", NC_DOUBLE, 1, &dt, &vt));
    check(nc_def_var(nc, "depth", NC_DOUBLE, 1, &dz, &vz));
    check(nc_def_var(nc, "lat", NC_DOUBLE, 1, &dy, &vy));
    check(nc_def_var(nc, "lon", NC_DOUBLE, 1, &dx, &vx));
    // Time varies slowest and longitude fastest. The slabs written below and the index arithmetic
    // in baseline both rely on this order.
    const int dims[4] = {dt, dz, dy, dx};
    check(nc_def_var(nc, "water_temp", NC_SHORT, 4, dims, &v));
    const char* units = "hours since 2000-01-01 00:00:00";
    check(nc_put_att_text(nc, vt, "units", std::strlen(units), units));
    check(nc_put_att_text(nc, vt, "calendar", 9, "gregorian"));
    check(nc_put_att_text(nc, v, "long_name", 17, "Water Temperature"));
    // A stored value v stands for v x 0.001 + 20. The missing value lies outside the 0..19999
    // written below, so no point of the dataset counts as missing.
    const double scale = 0.001, offset = 20, missing = -30000;
    check(nc_put_att_double(nc, v, "scale_factor", NC_DOUBLE, 1, &scale));
    check(nc_put_att_double(nc, v, "add_offset", NC_DOUBLE, 1, &offset));
    check(nc_put_att_double(nc, v, "missing_value", NC_DOUBLE, 1, &missing));
    // Leaves define mode; in this format data cannot be written before it.
    check(nc_enddef(nc));
    std::vector<double> t(steps), z(depths), y(side), x(side);
    const QDateTime origin(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    // Hours from the origin in the units attribute to the start of 2018: 6575 days, 157,800 hours.
    // With 2000 steps of 3 hours the last instant is 2018-09-07 21:00, still within the year
    // passed to descreve.
    const double h0 = origin.secsTo(QDateTime(QDate(2018, 1, 1), QTime(0, 0), Qt::UTC)) / 3600.0;
    for (size_t i = 0; i < steps; ++i)
        t[i] = h0 + 3.0 * static_cast<double>(i);
    for (size_t i = 0; i < depths; ++i)
        z[i] = 2.0 * static_cast<double>(i);
    for (size_t i = 0; i < side; ++i) {
        y[i] = -30 + 0.08 * static_cast<double>(i);
        x[i] = 310 + 0.08 * static_cast<double>(i);
    }
    check(nc_put_var_double(nc, vt, t.data()));
    check(nc_put_var_double(nc, vz, z.data()));
    check(nc_put_var_double(nc, vy, y.data()));
    check(nc_put_var_double(nc, vx, x.data()));
    // One time step at a go, 25,000 values with the default sizes, so the whole variable is never
    // held in memory here.
    std::vector<short> slab(depths * side * side);
    for (size_t s = 0; s < steps; ++s) {
        // Cheap values that differ between neighbours and steps; the remainder keeps them within
        // 16 bits. They unpack to 20.000 up to 39.999.
        for (size_t i = 0; i < slab.size(); ++i)
            slab[i] = static_cast<short>((s * 7 + i) % 20000);
        const size_t start[4] = {s, 0, 0, 0}, count[4] = {1, depths, side, side};
        check(nc_put_vara_short(nc, v, start, count, slab.data()));
    }
    // Closing flushes what is still buffered; the readers open the file afterwards.
    check(nc_close(nc));
}

// One read of the whole window, then its lines as the run writes them.
double baseline(const LeitorHycom& d, const QString& path, const QString& out)
{
    const auto t0 = std::chrono::steady_clock::now();
    NcDataset ds;
    ds.open(path);
    const int var = ds.variableId("water_temp");
    const size_t steps = d.tempos().size(), depths = d.profundidades().size(), ny = d.latitudes().size(),
                 nx = d.longitudes().size();
    // The whole window is in memory at once: 50 million doubles, about 400 MB, with the default
    // sizes.
    std::vector<double> all(steps * depths * ny * nx);
    const size_t start[4] = {0, 0, 0, 0}, count[4] = {steps, depths, ny, nx};
    // The netCDF library converts the stored shorts to double but does not apply scale_factor and
    // add_offset; that is done by hand when the lines are made.
    check(netcdfApi()->nc_get_vara_double(ds.id(), var, start, count, all.data()));
    QFile f(out);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // The coordinates of a point are the same at each step, so their text is made once. Points go
    // in row by row, which gives point (r, c) the index r x nx + c used below.
    std::vector<QByteArray> points;
    for (size_t r = 0; r < ny; ++r)
        for (size_t c = 0; c < nx; ++c) {
            double n = 0, e = 0;
            char z[5] = {};
            LLtoUTM(d.latitudes()[r], d.longitudes()[c], &n, &e, z);
            points.push_back(
                ("\t" + FormatFloat("#0.0000", n) + "\t" + FormatFloat("#0.0000", e) + "\t" + QString(z)).toUtf8());
        }
    for (size_t s = 0; s < steps; ++s) {
        QByteArray lines;
        const QDateTime& at = d.tempos()[s];
        // The instant and the same instant three hours earlier, made once per step and shared by
        // its lines.
        const QByteArray times = (textoInstante(at) + "\t" + textoInstante(at.addSecs(-3 * 3600))).toUtf8();
        for (size_t p = 0; p < ny * nx; ++p) {
            lines += times;
            lines += points[p];
            for (size_t z = 0; z < depths; ++z) {
                lines += '\t';
                // Depths become columns, so the index jumps a whole horizontal layer per value:
                // with 50 x 50 points, step 1, depth 2 and point 7 of 10 depths is (10 + 2) x 2500
                // + 7 = 30,007.
                acrescentaValor(lines, all[(s * depths + z) * ny * nx + p] * 0.001 + 20, '.');
            }
            lines += '\n';
        }
        f.write(lines);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const size_t side = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 50;
    const size_t depths = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 10;
    const size_t steps = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 2000;
    QTemporaryDir settings, root;
    // Sends file-based user settings to a temporary folder, so the user's own are not read or
    // changed. It has to precede the first QSettings object.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // Both sets of format settings start from their default-constructed values before any number
    // is turned into text.
    FormatSettings() = TFormatSettings{};
    FormatoPrograma() = TFormatSettings{};
    defineEnderecoBaseHycom(root.path());
    // Laid out below the folder just set as the base address, so that the reader finds a local
    // file in place of the server.
    const QString path = root.filePath("thredds/dodsC/GLBv0.08/expt_93.0");
    QDir().mkpath(QFileInfo(path).absolutePath());
    std::printf("dataset %zu x %zu x %zu depths x %zu steps\n", side, side, depths, steps);
    writeDataset(path, side, depths, steps);

    LeitorHycom d;
    d.descreve(4, 2018);
    const double base = baseline(d, path, root.filePath("baseline.txt"));

    PedidoHycom p;
    // Upper bounds are zero-based and inclusive: a side of 50 gives 49. They must span the full
    // axes, since the baseline reads the whole window and the ratio would otherwise compare
    // different work.
    p.latitude2 = static_cast<int>(side) - 1;
    p.longitude2 = static_cast<int>(side) - 1;
    p.profundidade2 = static_cast<int>(depths) - 1;
    p.inicial = d.tempos().front().date();
    p.final = d.tempos().back().date();
    p.variaveis = {d.variaveis().front()};
    p.arquivo = root.filePath("run.txt");
    p.rascunho = root.path();
    int requests = 0;
    const auto t0 = std::chrono::steady_clock::now();
    // The first callback overwrites the count at each call, so the last value reported is the one
    // used for requests per second. The other three are left empty.
    extraiHycom(d, p, {[&](int n) { requests = n; }, {}, {}, {}});
    const double run = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("one read + lines: %.2f s\nrun: %.2f s, %d requests, %.0f requests/s\nratio: %.2f\n", base, run,
                requests, requests / run, run / base);
    LiberaNetcdf();
    return 0;
}
