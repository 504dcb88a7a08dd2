/*
 * Turns the optional arguments of a gridding call into complete settings and runs the job from
 * data file to grid file. gridDataFile reads the points first because gridSettings derives the
 * default limits and search radius from their extent; the points and settings then go to gridData,
 * and its grid is written out. Unsupported codes and column numbers end in GridError.
 */
#include "GridDataFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "DataTable.h"

namespace corvane {

std::vector<DataPoint> readDataPoints(const std::string& fileName, int xCol, int yCol, int zCol)
{
    if (xCol < 1 || yCol < 1 || zCol < 1)
        throw GridError(fmt::format("Colunas de dados inválidas: {}, {}, {}.", xCol, yCol, zCol));
    std::vector<DataPoint> pts;
    // Each row comes back in the order the columns were asked for, so r[0] is x even when xCol
    // lies to the right of yCol.
    for (const auto& r : DataTable::read(fileName).numericRows({xCol, yCol, zCol}))
        pts.push_back({r[0], r[1], r[2]});
    return pts;
}

GridSettings gridSettings(const GridDataArgs& a, const std::vector<DataPoint>& pts)
{
    GridSettings s;
    // With no points the extent stays the unit square, so the limits and the radius below still
    // get finite defaults.
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    if (!pts.empty()) {
        x0 = x1 = pts[0].x;
        y0 = y1 = pts[0].y;
        for (const auto& p : pts) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    }
    s.algorithm = GridAlgorithm(a.Algorithm.value_or(int(GridAlgorithm::Kriging)));
    s.xMin = a.xMin.value_or(x0);
    s.xMax = a.xMax.value_or(x1);
    s.yMin = a.yMin.value_or(y0);
    s.yMax = a.yMax.value_or(y1);
    s.nx = a.NumCols.value_or(100);
    s.ny = a.NumRows.value_or(100);
    const int dup = a.DupMethod.value_or(int(DuplicateMethod::KeepAll));
    // The range is tested before the cast, since a cast from int would accept any number as a
    // DuplicateMethod.
    if (dup < 1 || dup > 6)
        throw GridError(fmt::format("Método de duplicatas {} inválido.", dup));
    s.dupMethod = DuplicateMethod(dup);
    s.xDupTol = a.xDupTol.value_or(0);
    s.yDupTol = a.yDupTol.value_or(0);
    s.searchEnable = a.SearchEnable.value_or(0) != 0;
    s.numSectors = a.SearchNumSectors.value_or(1);
    // The diagonal is that of the data, not of the grid limits asked for: points spanning 30 by 40
    // give a default radius of 50 even if xMin or xMax is set.
    const double diag = std::hypot(x1 - x0, y1 - y0);
    s.rad1 = a.SearchRad1.value_or(diag);
    // A second radius that is absent, zero or negative falls back to the first, which makes the
    // search area a circle.
    s.rad2 = a.SearchRad2.value_or(0) > 0 ? *a.SearchRad2 : s.rad1;
    s.searchAngle = a.SearchAngle.value_or(0);
    s.minData = a.SearchMinData.value_or(1);
    s.dataPerSect = a.SearchDataPerSect.value_or(0);
    s.maxEmpty = a.SearchMaxEmpty.value_or(s.numSectors);
    s.maxData = a.SearchMaxData.value_or(0);
    s.anisotropyRatio = a.AnisotropyRatio.value_or(1);
    s.anisotropyAngle = a.AnisotropyAngle.value_or(0);
    // Written as a negation so that NaN is refused along with zero and negative ratios.
    if (!(s.anisotropyRatio > 0))
        throw GridError("Razão de anisotropia inválida.");
    s.idPower = a.IDPower.value_or(2);
    s.idSmoothing = a.IDSmoothing.value_or(0);
    s.krigType = a.KrigType.value_or(1);
    s.krigDriftType = a.KrigDriftType.value_or(1);
    // The first component alone is used; with an empty list the settings keep the variogram they
    // were constructed with.
    if (!a.KrigVariogram.empty())
        s.variogram = a.KrigVariogram.front().variogram;
    s.mcMaxResidual = a.MCMaxResidual.value_or(0);
    s.mcMaxIterations = a.MCMaxIterations.value_or(100000);
    s.mcInternalTension = a.MCInternalTension.value_or(0);
    s.mcBoundaryTension = a.MCBoundaryTension.value_or(0);
    s.mcRelaxation = a.MCRelaxationFactor.value_or(1);
    const int zmin = a.ZLimitMinMethod.value_or(0), zmax = a.ZLimitMaxMethod.value_or(0);
    if (zmin < 0 || zmin > 2 || zmax < 0 || zmax > 2)
        throw GridError(fmt::format("Método de limite Z inválido: {}, {}.", zmin, zmax));
    s.zLimitMinMethod = ZLimitMethod(zmin);
    s.zLimitMaxMethod = ZLimitMethod(zmax);
    s.zLimitMin = a.ZLimitMin.value_or(0);
    s.zLimitMax = a.ZLimitMax.value_or(0);
    return s;
}

GridFormat gridFileFormat(int code)
{
    if (code < 1 || code > 3)
        throw GridError(fmt::format("Formato de grade {} inválido.", code));
    return GridFormat(code);
}

void gridDataFile(const GridDataArgs& a, const std::function<void(double)>& progress, const std::atomic<bool>* cancel)
{
    // Refused before the file is read, because gridding with the filter ignored would silently
    // include rows the caller meant to leave out.
    if (!a.ExclusionFilter.empty())
        throw GridError("Filtro de exclusão não disponível.");
    const auto pts = readDataPoints(a.DataFile, a.xCol, a.yCol, a.zCol);
    GridSettings s = gridSettings(a, pts);
    s.progress = progress;
    s.cancel = cancel;
    const SurferGrid g = gridData(pts, s);
    // Without OutGrid the result lands beside the data: "a/pocos.dat" gives "a/pocos.grd".
    const std::string out =
        a.OutGrid.empty() ? std::filesystem::path(a.DataFile).replace_extension(".grd").string() : a.OutGrid;
    writeSurferGrid(g, out, gridFileFormat(a.OutFmt.value_or(3)));
}

} // namespace corvane
