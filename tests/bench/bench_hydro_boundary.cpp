// The boundary inputs of the hydrodynamic window under volume: the elevation
// import of 100 open nodes x 8,760 hourly steps in one transaction (with a
// savepoint per line) against plain prepared inserts of the same rows, and
// the dead-node walk over land lists of 10,000 to 100,000 entries.
#include "ImportaFronteira.h"
#include "NosMortos.h"
#include "ShellTestSupport.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "bench_timing.h"

#include <QApplication>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

double plainInserts(int nos, int passos)
{
    return bench::bestOf(3, [&] {
        ExecutaSQL(QStringLiteral("DELETE FROM ELEVACAOFRONTEIRAABERTA"));
        corvane::Savepoint sp(ProjectConnection(), QStringLiteral("plain"));
        TADOQueryZv q(&ProjectConnection(), QStringLiteral("INSERT INTO ELEVACAOFRONTEIRAABERTA (MDHID, MALID, "
                                                           "NONUMERO, EFRELEVACAO, EFRPASSOTEMPO) VALUES (1, 1, :NO, "
                                                           ":V, :P)"));
        for (int k = 1; k <= passos; ++k)
            for (int n = 1; n <= nos; ++n) {
                q.SetParam(QStringLiteral("NO"), n, ftInteger);
                q.SetParam(QStringLiteral("V"), 0.001 * k, ftFloat);
                q.SetParam(QStringLiteral("P"), k, ftInteger);
                q.ExecSQL();
            }
        sp.release();
    });
}

double importacao(int nos, int passos)
{
    std::vector<int> lista;
    for (int n = 1; n <= nos; ++n)
        lista.push_back(n);
    QStringList linhas;
    for (int k = 1; k <= passos; ++k) {
        QString l = QString::number(k);
        for (int n = 1; n <= nos; ++n)
            l += QStringLiteral(" %1").arg(0.001 * k);
        linhas << l;
    }
    return bench::bestOf(3, [&] {
        if (!ImportaElevacoesAbertas(1, 1, lista, linhas).ok())
            std::printf("import failed\n");
    });
}

// A land list along a square-wave shore (east, north, east, south, ...), two
// entries per side: every second entry a corner of 90 or 270 degrees.
double walk(int n)
{
    std::vector<TEntradaTerra> L;
    const double dx[] = {1, 0, 1, 0}, dy[] = {0, 1, 0, -1};
    double x0 = 0, y0 = 0;
    for (int i = 0; i < n; ++i) {
        const int lado = (i / 2) % 4;
        x0 += dx[lado];
        y0 += dy[lado];
        L.push_back({i + 1, x0, y0, false});
    }
    // Triangles over consecutive shore nodes (i, i + 1, i + 2), so that
    // neighbours share elements; the element index is part of the walk.
    const int nElem = n - 2;
    TIntArray nod(static_cast<size_t>(11 * nElem), 0);
    TRealArray x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        x[size_t(i)] = L[size_t(i)].x;
        y[size_t(i)] = L[size_t(i)].y;
    }
    for (int e = 0; e < nElem; ++e)
        for (int k = 0; k < 3; ++k)
            nod[size_t(e + nElem * k)] = e + 1 + k;
    size_t marcas = 0;
    const double t = bench::bestOf(3, [&] {
        const std::vector<TElementosNo> elementos = ElementosDosNos(nod, nElem, n);
        const TMalhaNosMortos malha{nod, nElem, x, y, elementos};
        marcas = PercorreContorno(L, false, malha, 120, false).size();
    });
    std::printf("  walk of %6d entries: %.4f s, %.3f us per entry (%zu marks)\n", n, t, t / n * 1e6, marcas);
    return t / n;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    shelltest::isolateSettings();
    shelltest::ScratchDir scratch;
    const QString file = scratch.path(QStringLiteral("projeto.mdb"));
    shelltest::copyTemplate(file);
    shelltest::execRaw(file,
                       QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID, MDHTITULORODADAMH) VALUES (1, 'b')"));
    shelltest::Recorder recorder;
    auto module = shelltest::openModule(file, recorder);

    const int nos = 100, passos = 8760;
    const double plain = plainInserts(nos, passos);
    const double imp = importacao(nos, passos);
    const double linhas = double(nos) * passos;
    std::printf(
        "elevation rows: %.0f\n  plain prepared inserts: %.3f s, %.0f rows/s\n"
        "  import (one transaction, a savepoint per line): %.3f s, %.0f rows/s, %.2f of the plain rate\n",
        linhas, plain, linhas / plain, imp, linhas / imp, plain / imp);

    std::printf("dead-node walk:\n");
    const double a = walk(10000);
    walk(30000);
    const double b = walk(100000);
    std::printf("  time per entry at 100,000 / at 10,000: %.2f\n", b / a);
    return 0;
}
