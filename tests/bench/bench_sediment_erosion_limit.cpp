// The erosion limit of a sediment model interpolated from a point cloud:
// a cloud of 100,000 points of a plane over the bounding box of a channel of
// about 20,000 nodes, gridded by linear triangulation, sampled at the nodes
// and stored, each phase timed; the storing against a plain UPDATE of the
// same rows in one transaction.
//
//   bench_sediment_erosion_limit [points]   (default 100,000)
#include "SedimentFixture.h"
#include "bench_channel.h"
#include "bench_timing.h"

#include "ComposicaoMapa.h"
#include "ConstrutorForm.h"
#include "DepthInterpolation.h"
#include "InterpolacaoLimiteSed.h"
#include "Isolinhas.h"
#include "MapProgram.h"
#include "MapProgramDocument.h"
#include "MeshExport.h"
#include "SqliteStatement.h"
#include "TAppSurfer.h"
#include "TMalha.h"
#include "TdmKqz.h"

#include <QApplication>
#include <QDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

class Canal : public bench::CanalBench<sedtest::SedimentFixture> {
public:
    using SedimentFixture::escreveCanalSed;
    using SedimentFixture::escreveLimite;
    using SedimentFixture::escreveModeloSed;
};

double segundos(const std::function<void()>& f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int pontos = argc > 1 ? std::max(100, std::atoi(argv[1])) : 100000;
    Canal c;
    c.SetUp();
    c.dimensiona(1111, 4); // 2,223 x 9 = 20,007 nodes
    c.escreveCanalSed(0);
    c.escreveModeloSed();
    c.escreveLimite([](int) { return 5.0; });
    c.open();
    DefineSurferDoModulo(std::make_unique<TAppSurfer>(
        corvane::MapServerFactory{nullptr, nullptr, [] { return std::make_shared<corvane::MapApplication>(); }}));
    SurferDoModulo().Connect(true, false);

    const TMalha malha(1);
    const std::vector<double>& x = malha.nos.XOriginal;
    const std::vector<double>& y = malha.nos.YOriginal;
    const auto [x0, x1] = std::minmax_element(x.begin(), x.end());
    const auto [y0, y1] = std::minmax_element(y.begin(), y.end());
    const double lx = *x1 - *x0, ly = *y1 - *y0;

    // The cloud: a regular lattice of about `pontos` points slightly wider than the mesh.
    const int ny = std::max(2, static_cast<int>(std::sqrt(pontos * ly / lx)));
    const int nx = std::max(2, pontos / ny);
    QStringList linhas{QStringLiteral("X,Y,LIMITE")};
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const double px = *x0 - 1 + (lx + 2) * i / (nx - 1), py = *y0 - 1 + (ly + 2) * j / (ny - 1);
            linhas << QStringLiteral("%1,%2,%3").arg(px, 0, 'f', 4).arg(py, 0, 'f', 4).arg(1 + 0.001 * px + 0.01 * py);
        }
    QDir pasta(QDir::tempPath() + QStringLiteral("/bench_sediment_erosion_limit"));
    pasta.mkpath(QStringLiteral("."));
    const QString nuvem = pasta.filePath(QStringLiteral("nuvem.txt"));
    GravaLinhas(linhas, nuvem);

    const TNuvemLimiteSed analise = AnalisaNuvemLimiteSed(linhas);
    const TGeometriaLimiteSed g = GeometriaNuvemSed(analise, 0, 1, 0, 0);
    TParamGrade p;
    p.arquivoDados = nuvem.toStdString();
    p.arquivoGrade = pasta.filePath(QStringLiteral("GRID_sed.GRD")).toStdString();
    p.xMin = g.xMin;
    p.xMax = g.xMax;
    p.yMin = g.yMin;
    p.yMax = g.yMax;
    p.valorMax = 1;
    p.subDivisoesX = g.nx;
    p.subDivisoesY = g.ny;
    p.extensaoX = lx;
    p.extensaoY = ly;
    p.numPontos = analise.pontos;
    int32_t metodo = mgTriangulacaoLinear;
    const double tGrade = segundos([&] { GeraGradeSurfer(nullptr, metodo, p); });

    const QString arquivoNos = pasta.filePath(QStringLiteral("NOSSed1.TXT"));
    std::shared_ptr<corvane::WksDocument> residuos;
    const double tResiduos = segundos([&] {
        EscreveArquivoNos(arquivoNos, x, y, false);
        residuos = SurferDoModulo().GridResiduals(p.arquivoGrade, arquivoNos.toStdString(), 1, 2, 3, 4, "");
    });

    std::vector<int> numeros(x.size());
    for (size_t i = 0; i < numeros.size(); ++i)
        numeros[i] = static_cast<int>(i) + 1;
    std::vector<int> semValor;
    TADOConnectionZV& con = ProjectConnection();
    // The same values, already numbers, through the same statement.
    std::vector<double> valores;
    for (const auto& linha : residuos->Cells)
        valores.push_back(-std::stod(linha.at(3)));
    auto simples = [&] {
        con.BeginTrans();
        corvane::SqliteStatement up(con.handle(), QStringLiteral("UPDATE LIMITEEROSAOSED SET LESLIMITE = ?1 WHERE "
                                                                 "MSDID = ?2 AND MALID = ?3 AND NONUMERO = ?4"));
        for (size_t i = 0; i < numeros.size(); ++i) {
            up.reset();
            VinculaValores(up, {valores[i], 1, 1, numeros[i]});
            up.step();
        }
        con.CommitTrans();
    };
    // Rounds alternate the two, so that a busy machine slows both alike; the
    // best round of each counts. The window's gauge processes pending events
    // after every node.
    double tGrava = 1e300, tSimples = 1e300, tGravaGauge = 1e300;
    for (int rodada = 0; rodada < 9; ++rodada) {
        tGrava =
            std::min(tGrava, segundos([&] { semValor = GravaLimitesInterpoladosSed(con, 1, 1, numeros, *residuos); }));
        tSimples = std::min(tSimples, segundos(simples));
        tGravaGauge = std::min(tGravaGauge, segundos([&] {
                                   GravaLimitesInterpoladosSed(con, 1, 1, numeros, *residuos,
                                                               [] { QApplication::processEvents(); });
                               }));
    }
    std::printf(
        "erosion limit of %zu nodes from %d points (grid %d x %d, linear triangulation):\n"
        "  gridding %.3f s, residuals %.3f s, storing %.3f s (plain UPDATE %.3f s, %.2fx; with the gauge's "
        "event processing %.3f s); %zu nodes without a value\n",
        x.size(), analise.pontos, g.nx, g.ny, tGrade, tResiduos, tGrava, tSimples, tGrava / tSimples, tGravaGauge,
        semValor.size());
    pasta.removeRecursively();
    DefineSurferDoModulo(nullptr);
    c.TearDown();
    return 0;
}
