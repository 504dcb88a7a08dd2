// Import of a mesh of 200,000 randomly numbered elements (a 500 x 400 grid of
// quadrilaterals given by their corners, N layout): seconds per phase (read
// with the creation of mid-side and centre nodes, band of the file, renumbering,
// the write of nodes, elements, contours and figures, the ArgusOne export) and
// the bands before and after. Usage: bench_mesh_import [nx ny].
#include "ArgusReader.h"
#include "LinkedMarquel.h"
#include "Marquel.h"
#include "MeshEngines.h"
#include "MeshExport.h"
#include "MeshImport.h"
#include "MeshRenumbering.h"
#include "ShellState.h"
#include "ShellTestSupport.h"
#include "bench_timing.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <random>

namespace {

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The numbers given to the nodes are shuffled, so neighbouring grid points get distant numbers and
// the band starts out large, which gives the renumbering real work to do.
QByteArray gridFile(int nx, int ny)
{
    const int nodes = (nx + 1) * (ny + 1);
    // A permutation of 1..nodes, indexed by grid position row by row: with nx = 500, position (2,
    // 1) is entry 503. The fixed seed repeats the same shuffle from run to run, so times stay
    // comparable.
    std::vector<int> label(nodes);
    std::iota(label.begin(), label.end(), 1);
    std::mt19937 rng(42);
    std::shuffle(label.begin(), label.end(), rng);
    QByteArray out;
    // Rough line lengths, 30 bytes for a node and 40 for an element, so that appending seldom has
    // to move the buffer.
    out.reserve(size_t(nodes) * 30 + size_t(nx) * ny * 40);
    out += QByteArray::number(nx * ny) + ' ' + QByteArray::number(nodes) + "\n\n";
    auto id = [&](int i, int j) { return label[j * (nx + 1) + i]; };
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            out += "N " + QByteArray::number(id(i, j)) + ' ' + QByteArray::number(i * 10) + ' ' +
                   QByteArray::number(j * 10) + '\n';
    // Elements in random order too.
    std::vector<int> cells(size_t(nx) * ny);
    std::iota(cells.begin(), cells.end(), 0);
    std::shuffle(cells.begin(), cells.end(), rng);
    int e = 0;
    for (int c : cells) {
        // Undoes the row-by-row index: with nx = 500, cell 1203 is column 203 of row 2. The
        // corners then go round the cell, while the element number just counts up in the shuffled
        // order.
        const int i = c % nx, j = c / nx;
        out += "E " + QByteArray::number(++e) + ' ' + QByteArray::number(id(i, j)) + ' ' +
               QByteArray::number(id(i + 1, j)) + ' ' + QByteArray::number(id(i + 1, j + 1)) + ' ' +
               QByteArray::number(id(i, j + 1)) + '\n';
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Both sizes must be given; a single argument is ignored and the defaults hold.
    const int nx = argc > 2 ? std::atoi(argv[1]) : 500, ny = argc > 2 ? std::atoi(argv[2]) : 400;
    setMeshEngines(&meshtest::linkedMarquel());

    shelltest::isolateSettings();
    shelltest::ScratchDir dir;
    const QString base = dir.path("projeto.mdb"), exp = dir.path("malha.exp");
    shelltest::copyTemplate(base);
    // The study comes before the mesh that refers to it. Mesh 1 is the row that GravaMalha and
    // LinhasArgusOne are later given by number.
    shelltest::execRaw(base,
                       "INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (1, 'e');"
                       "INSERT INTO MALHA (MALID, ESTID, MALNOME, MALNIVELAGUAMEDIO, MALUSALONGLAT) VALUES "
                       "(1, 1, 'grade', 0, 0);");
    shelltest::Recorder rec;
    // Stays in scope to the end of main: the write and the export are passed a mesh number and no
    // connection.
    auto module = shelltest::openModule(base, rec);
    shelltest::writeFile(exp, gridFile(nx, ny));

    using importacao::TMalhaLida;
    TMalhaLida m;
    QString msg;
    // Started after gridFile has been written out, so making the input is not part of the read
    // time.
    auto t = std::chrono::steady_clock::now();
    int nElem = 0, nNos = 0; // counts as the reader leaves them
    if (!importacao::LeArquivoExp(exp, nElem, nNos, m.nos, m.elementos, m.semProfundidade, msg)) {
        std::fprintf(stderr, "%s\n", qPrintable(msg));
        return 1;
    }
    const double tRead = seconds(t);
    t = std::chrono::steady_clock::now();
    // Measured on the numbering of the file, before RenumeraNos runs; the exit code compares the
    // new band with this one.
    m.bandaAntes = importacao::BandaElementos(m.elementos);
    const double tBand = seconds(t);
    t = std::chrono::steady_clock::now();
    // The count is that of m.nos, which includes the nodes created by the reader, not the smaller
    // count in the file.
    m.renumeracao = importacao::RenumeraNos(static_cast<int>(m.nos.size()), m.elementos);
    const double tRenumber = seconds(t);
    t = std::chrono::steady_clock::now();
    const importacao::TResultadoImportacao r = importacao::GravaMalha(1, m, false, dir.path()).value();
    const double tWrite = seconds(t);
    t = std::chrono::steady_clock::now();
    // Must follow GravaMalha, which stores the mesh that is exported here. The time covers both
    // collecting the lines and writing them.
    GravaLinhas(LinhasArgusOne(1), dir.path("saida.exp"));
    const double tExport = seconds(t);

    std::printf("mesh import: %d elements, %d nodes (%d in the file)\n", r.nElem, r.nNos, (nx + 1) * (ny + 1));
    std::printf("  read and mid-side nodes   %8.3f s\n", tRead);
    std::printf("  band of the file          %8.3f s\n", tBand);
    std::printf("  renumbering (GPSKCA)      %8.3f s\n", tRenumber);
    std::printf("  write rows, contours, figures %8.3f s\n", tWrite);
    std::printf("  ArgusOne export           %8.3f s\n", tExport);
    std::printf("  band before %d, after %d\n", m.bandaAntes, m.renumeracao.banda);
    // Exit code 0 if the band did not grow, 2 if it did; 1 is kept for a failed read.
    return m.renumeracao.banda <= m.bandaAntes ? 0 : 2;
}
