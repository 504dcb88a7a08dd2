// The result converters on large inputs: a 200,000-row spatial result file
// written as text, against reading the same file through the client dataset
// alone; and the boundary values of 500 boundary nodes over a series of
// result files of 50,000 nodes, with the point location timed apart.
// Usage: bench_converters [rows] [files] [mesh nodes] [boundary nodes]
#include "ClientDataSet.h"
#include "DelphiFormat.h"
#include "ResultadoParaTexto.h"
#include "StudyFolders.h"
#include "ValoresFronteira.h"

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace corvane;
using namespace corvane::convert;

namespace {

// Wall-clock seconds of a single call, used for the reads, the conversions and the point location
// alike.
double seconds(const std::function<void()>& work)
{
    const auto t0 = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void report(const char* what, double count, double s, const char* unit)
{
    std::printf("%-52s %8.3f s  %12.0f %s/s\n", what, s, count / s, unit);
}

// A map result: NO, TEMPO (ms) and three doubles per node.
void writeMap(const QString& path, std::size_t rows, double t)
{
    ClientDataSet ds;
    ds.addFieldDef("NO", FieldType::Integer);
    ds.addFieldDef("TEMPO", FieldType::Integer);
    ds.addFieldDef("CONCENTRACAO", FieldType::Double);
    ds.addFieldDef("U", FieldType::Double);
    ds.addFieldDef("V", FieldType::Double);
    ds.createDataSet();
    ds.appendRows(rows);
    for (std::size_t r = 0; r < rows; ++r) {
        ds.setIntegerAt(r, 0, static_cast<int>(r + 1));
        ds.setIntegerAt(r, 1, static_cast<int>(t * 1000));
        // The concentration depends on both row and time, so successive files of the series
        // differ.
        ds.setFloatAt(r, 2, std::sin(0.001 * static_cast<double>(r)) + t);
        ds.setFloatAt(r, 3, 0.5);
        ds.setFloatAt(r, 4, -0.25);
    }
    ds.saveToFile(path);
}

// A structured mesh of side k (k*k nodes) cut into triangles.
MalhaFronteira mesh(int k)
{
    MalhaFronteira m;
    for (int j = 0; j < k; ++j)
        for (int i = 0; i < k; ++i) {
            meshview::TNo n;
            n.x = i * 10.0;
            n.y = j * 10.0;
            // Node numbers start at 1, while the vertices of the elements below are 0-based
            // indices into nos.
            n.numero = j * k + i + 1;
            m.nos.push_back(n);
        }
    for (int j = 0; j + 1 < k; ++j)
        for (int i = 0; i + 1 < k; ++i) {
            // Corners run anticlockwise from the lower left, and both triangles share the diagonal
            // a-c. With k = 4, i = 1, j = 2 they are 9, 10, 14, 13, giving triangles 9-10-14 and
            // 9-14-13.
            const int a = j * k + i, b = a + 1, c = a + k + 1, d = a + k;
            for (const auto& t : {std::array<int, 3>{a, b, c}, std::array<int, 3>{a, c, d}}) {
                meshview::TElemento e;
                for (int v = 0; v < 3; ++v)
                    e.vertice[v] = t[v];
                e.fechado = true;
                m.elementos.push_back(e);
            }
        }
    return m;
}

} // namespace

// Arguments are taken by position, so giving a later one means giving those before it.
int main(int argc, char** argv)
{
    const std::size_t rows = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200000;
    const int files = argc > 2 ? std::atoi(argv[2]) : 1000;
    const int meshNodes = argc > 3 ? std::atoi(argv[3]) : 50000;
    const int boundary = argc > 4 ? std::atoi(argv[4]) : 500;
    QTemporaryDir dir;
    // A global setting, fixed before any conversion so that the text written does not depend on
    // the system's locale.
    FormatSettings().DecimalSeparator = '.';

    const QString map = dir.filePath("M00000000m000.CDS");
    writeMap(map, rows, 0);
    // The baseline: the conversion timed next has to read this same file too, so the ratio printed
    // shows what the text output adds.
    const double read = seconds([&] {
        ClientDataSet ds;
        ds.loadFromFile(map);
    });
    report("result file read through the client dataset", static_cast<double>(rows), read, "rows");
    const double text = seconds([&] { ConverteResultadoParaTexto(map, dir.filePath("M.TXT"), FormatoNumeros{}); });
    report("result file written as text", static_cast<double>(rows), text, "rows");
    std::printf("text / read: %.2f\n", text / read);

    // Rounded down to a square mesh: 50,000 requested nodes give k = 223 and 49,729 nodes.
    const int k = static_cast<int>(std::sqrt(static_cast<double>(meshNodes)));
    const MalhaFronteira m = mesh(k);
    const double side = (k - 1) * 10.0;
    std::vector<NoFronteira> nodes;
    // The half step keeps the points off both ends of the line: with side 2220 and 500 nodes they
    // run from x = 2.22 to 2217.78, all inside the mesh.
    for (int i = 0; i < boundary; ++i)
        nodes.push_back({i + 1, side * (i + 0.5) / boundary, side * 0.37, -1});
    // Location is timed on a copy, so that GeraFronteira below still receives the nodes as they
    // were first built and its time includes its own location.
    std::vector<NoFronteira> located = nodes;
    const double locate = seconds([&] { LocalizaNos(m, located); });

    PedidoFronteira p;
    p.maior.tempoInicial = 0;
    p.maior.tempoFinal = files * 3600.0;
    p.maior.intTempoResultEsp = 3600;
    p.menor.tempoInicial = 0;
    // One second past the time of the last file written: 1000 files end at 3,596,400 s and this
    // run ends at 3,596,401 s.
    p.menor.tempoFinal = (files - 1) * 3600.0 + 1;
    p.pastaResultados = dir.filePath("res");
    p.arquivo = dir.filePath("fronteira.txt");
    QDir().mkpath(p.pastaResultados);
    // The files are written before the timing starts, each with k x k rows so that there is one
    // row per mesh node.
    for (int f = 0; f < files; ++f)
        writeMap(QDir(p.pastaResultados).filePath(NomeArquivoResultado("CON", f * 3600.0)),
                 static_cast<std::size_t>(k) * static_cast<std::size_t>(k), f * 3600.0);
    const double run = seconds([&] { GeraFronteira(p, m, nodes); });
    report("boundary values (result files)", files, run, "files");
    report("  of which point location (boundary nodes)", boundary, locate, "nodes");
    // Compares the separate location run with the whole generation, so it is an estimate of the
    // share.
    std::printf("point location share: %.4f %%\n", 100 * locate / run);
    return 0;
}
