// Sampling of a 4,000 x 4,000 Surfer 7 grid (122 MiB, read in blocks of at
// most 20 MiB) onto a 1,000 x 1,000 propagation grid rotated 30 degrees,
// the work of InterpolaGrade. Prints the best time of three runs and the
// rate at which the grid file is read.
#include "AmostraGrade.h"
#include "SurferGrid.h"
#include "bench_timing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

int main()
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("BAT-1.grd"));
    {
        corvane::SurferGrid g(4000, 4000, 0, 39990, 0, 39990, 0); // 10 m spacing
        for (int j = 0; j < g.ny; ++j)
            for (int i = 0; i < g.nx; ++i)
                g.at(i, j) = 5 + 20 * std::sin(i / 300.0) * std::cos(j / 450.0);
        corvane::writeSurferGrid(g, arquivo.toStdString(), corvane::GridFormat::Binary7);
    }
    const double mb = QFileInfo(arquivo).size() / (1024.0 * 1024.0);
    // 1,000 x 1,000 points, 25 km by 25 km, rotated 30 degrees inside the grid.
    const GeometriaGPO gpo = GeometriaGPO::De(15000, 2000, 25000, 25000, 1000, 1000, 30);
    std::vector<double> valor;
    int blocos = 0;
    const double s = bench::bestOf(3, [&] {
        TLeituraGradeSurfer leitura;
        valor.clear();
        if (AmostraGrade(arquivo, gpo, valor, leitura) != ResultadoAmostra::Ok)
            std::printf("sampling failed\n");
        blocos = (leitura.nLinhas * int64_t(leitura.nColunas) * 8 + kChunkGradeSurfer - 1) / kChunkGradeSurfer;
    });
    std::printf(
        "InterpolaGrade 4000 x 4000 grid (%.1f MiB, %d blocks) onto a 1000 x 1000 GPO rotated 30 deg: "
        "%.3f s, %.1f MiB/s read\n",
        mb, blocos, s, mb / s);
    std::printf("check: value at the GPO centre %.6f\n", valor[500 * 1000 + 500]);
    return 0;
}
