// The mesh view's two heavy array operations: the read-back of a gmsh mesh
// of 50,000 quadrangles (file read, tags looked up, mid-side nodes shared)
// and the close of an editing on a 9-node quadrilateral mesh of about
// 200,000 nodes whose numbering was scrambled (compact numbering, mid-side
// nodes recomputed, GPSKCA renumbering and the diagnostic log).
//
// Usage: bench_mesh_edit [columns]   (default 224: 50,176 elements read back,
//                                     and 223 x 223 quadrilaterals closed)
#include "GmshReadBack.h"
#include "MeshEditClose.h"
#include "MeshRenumbering.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>

using namespace meshview;

namespace {

double segundos(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// A structured grid of n x n quadrangles as gmsh writes it (format 4.1).
void escreveMsh(const QString& path, int n)
{
    QByteArray t = "$MeshFormat\n4.1 0 8\n$EndMeshFormat\n$Nodes\n";
    const int nn = (n + 1) * (n + 1);
    t += QByteArray::number(1) + " " + QByteArray::number(nn) + " 1 " + QByteArray::number(nn) + "\n";
    t += "2 1 0 " + QByteArray::number(nn) + "\n";
    for (int k = 1; k <= nn; ++k)
        t += QByteArray::number(k) + "\n";
    for (int r = 0; r <= n; ++r)
        for (int c = 0; c <= n; ++c)
            t += QByteArray::number(c * 10.25, 'g', 15) + " " + QByteArray::number(r * 10.5, 'g', 15) + " 0\n";
    t += "$EndNodes\n$Elements\n1 " + QByteArray::number(n * n) + " 1 " + QByteArray::number(n * n) + "\n";
    t += "2 1 3 " + QByteArray::number(n * n) + "\n";
    int tag = 1;
    auto no = [n](int c, int r) { return r * (n + 1) + c + 1; };
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            t += QByteArray::number(tag++) + " " + QByteArray::number(no(c, r)) + " " +
                 QByteArray::number(no(c + 1, r)) + " " + QByteArray::number(no(c + 1, r + 1)) + " " +
                 QByteArray::number(no(c, r + 1)) + "\n";
    t += "$EndElements\n";
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(t);
}

// A quadratic mesh of n x n quadrilaterals with its nodes in random order.
void malhaEmbaralhada(int n, TNos& nos, TElementos& els)
{
    const int m = 2 * n + 1;
    std::vector<int> ordem(size_t(m) * m);
    std::iota(ordem.begin(), ordem.end(), 0);
    std::shuffle(ordem.begin(), ordem.end(), std::mt19937(7));
    nos.assign(ordem.size(), TNo{});
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < m; ++c) {
            TNo& no = nos[size_t(ordem[size_t(r * m + c)])];
            no.x = c * 5.0;
            no.y = r * 5.0;
            no.z = 3;
        }
    auto id = [&](int c, int r) { return ordem[size_t(r * m + c)]; };
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const int c0 = 2 * c, r0 = 2 * r;
            TElemento e;
            e.numvertices = 4;
            e.fechado = true;
            e.vertice = {id(c0, r0),         id(c0 + 2, r0),     id(c0 + 2, r0 + 2), id(c0, r0 + 2),    id(c0 + 1, r0),
                         id(c0 + 2, r0 + 1), id(c0 + 1, r0 + 2), id(c0, r0 + 1),     id(c0 + 1, r0 + 1)};
            const int ie = int(els.size());
            els.push_back(e);
            for (int v : e.vertice)
                nos[size_t(v)].elemento.push_back(ie);
        }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 224;
    QTemporaryDir dir;
    const QString msh = dir.filePath("Malha.msh");
    escreveMsh(msh, n);

    auto t0 = std::chrono::steady_clock::now();
    const TMalhaGmsh m = LeMalhaGmsh(msh);
    const double tLeitura = segundos(t0);
    TNos nos;
    TElementos els;
    t0 = std::chrono::steady_clock::now();
    IncorporaMalhaGmsh(nos, els, m, {});
    const double tCompleta = segundos(t0);
    std::printf("gmsh read-back: %zu elements, %zu nodes: file %.3f s, quadratic completion %.3f s\n", els.size(),
                nos.size(), tLeitura, tCompleta);

    TNos nosF;
    TElementos elsF;
    malhaEmbaralhada(n - 1, nosF, elsF);
    importacao::Telem antes;
    for (const TElemento& e : elsF) {
        TIntArray l;
        for (int v : e.vertice)
            l.push_back(v + 1);
        antes.push_back(l);
    }
    TEstadoEdicao estado{&nosF, &elsF, true, {}, {}};
    TOpcoesFechamento op;
    op.arquivoLog = ArquivoLogEdicao(dir.path(), 1);
    op.confirma = [](const QString&) { return true; };
    TEdicaoVista saida;
    t0 = std::chrono::steady_clock::now();
    FechaEdicaoMalha(estado, op, saida);
    const double tFecha = segundos(t0);
    std::printf("close of an editing: %zu nodes, %zu elements: %.3f s (log included); band %d before, %d after\n",
                nosF.size(), elsF.size(), tFecha, importacao::BandaElementos(antes), saida.bandwd);
    return 0;
}
