// The mesh view window on a mesh of 200,000 six-node triangles (a 400 x 250
// grid of cells, two triangles each): seconds to load it from the project
// base and draw it (the showing), a full repaint, and repaints while editing
// with the translucent fills made (first) and reused from their caches.
// Usage: bench_mesh_view_window [nx ny]. Runs on the offscreen platform.
#include "LinkedMarquel.h"
#include "Marquel.h"
#include "MeshEngines.h"
#include "ShellState.h"
#include "ShellTestSupport.h"
#include "TfrmVisualizaMalha.h"
#include "bench_timing.h"

#include <QApplication>
#include <QDir>

#include <chrono>
#include <cstdio>

namespace {

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

const corvane::MarquelBinding& marquel()
{
    return meshtest::linkedMarquel();
}

// Nodes on the (2 nx + 1) x (2 ny + 1) half-cell grid; element rows of the
// corners and mid-sides of each triangle.
QString malha(int nx, int ny)
{
    const int cols = 2 * nx + 1;
    auto no = [cols](int i, int j) { return j * cols + i + 1; };
    QString sql = QStringLiteral("BEGIN;");
    sql.reserve(64 * 1024 * 1024);
    for (int j = 0; j <= 2 * ny; ++j)
        for (int i = 0; i < cols; ++i)
            sql += QStringLiteral(
                       "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, "
                       "NORUGOSIDADE) VALUES (1,%1,%2,%3,%4,0.02);")
                       .arg(no(i, j))
                       .arg(5.0 * i)
                       .arg(5.0 * j)
                       .arg(2 + 0.001 * i + 0.002 * j);
    int e = 0;
    auto tri = [&](int a, int b, int c, int ab, int bc, int ca) {
        sql += QStringLiteral(
                   "INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, "
                   "ELENO6) VALUES (1,%1,%2,%3,%4,%5,%6,%7);")
                   .arg(++e)
                   .arg(a)
                   .arg(b)
                   .arg(c)
                   .arg(ab)
                   .arg(bc)
                   .arg(ca);
    };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int I = 2 * i, J = 2 * j;
            tri(no(I, J), no(I + 2, J), no(I + 2, J + 2), no(I + 1, J), no(I + 2, J + 1), no(I + 1, J + 1));
            tri(no(I, J), no(I + 2, J + 2), no(I, J + 2), no(I + 1, J + 1), no(I + 1, J + 2), no(I, J + 1));
        }
    return sql + QStringLiteral("COMMIT;");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int nx = argc > 2 ? std::atoi(argv[1]) : 400, ny = argc > 2 ? std::atoi(argv[2]) : 250;
    shelltest::isolateSettings();
    shelltest::ScratchDir scratch;
    const QString file = scratch.path(QStringLiteral("projeto.mdb"));
    shelltest::copyTemplate(file);
    const QString estudo = scratch.path(QStringLiteral("estudo")) + QLatin1Char('/');
    QDir().mkpath(estudo);
    setDiretorioBase(estudo);
    setMeshEngines(&marquel());
    auto t0 = std::chrono::steady_clock::now();
    shelltest::execRaw(file, QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (1, 'e', "
                                            "'%1');INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'm');")
                                     .arg(estudo) +
                                 malha(nx, ny));
    std::printf("base: %d elements written in %.2f s\n", 2 * nx * ny, seconds(t0));
    shelltest::Recorder rec;
    auto module = shelltest::openModule(file, rec);
    module->SetEstudoID(1);

    auto& f = meshview::TfrmVisualizaMalha::Instancia();
    f.resize(1200, 900);
    f.MalhaID = 1;
    f.ModeloHidroID = 0;
    f.ConfiguraModo(meshview::TModoOperacao::verMalha, false);
    t0 = std::chrono::steady_clock::now();
    f.show();
    QApplication::processEvents();
    std::printf("load and first drawing: %.3f s (%zu nodes, %zu elements, %lld regions)\n", seconds(t0), f.NosM.size(),
                f.Elementos.size(), static_cast<long long>(f.Regioes.size()));
    std::printf("full repaint: %.3f s (best of 3)\n", bench::bestOf(3, [&] { f.AtualizaMapa(); }));
    // Editing, zoomed in to a tenth of the mesh so that the fills have room.
    f.imgMapa->ZoomTo(0.45, 0.45, 0.55, 0.55);
    f.actEdicao->setChecked(true);
    f.funcaoAtiva = meshview::TFuncoes::EditaMalha;
    f.DescartaImagensElementos();
    t0 = std::chrono::steady_clock::now();
    f.AtualizaMapa();
    std::printf("editing repaint, fills made: %.3f s\n", seconds(t0));
    std::printf("editing repaint, cached fills: %.3f s (best of 5)\n", bench::bestOf(5, [&] { f.AtualizaMapa(); }));
    f.close();
    setMeshEngines(nullptr);
    return 0;
}
