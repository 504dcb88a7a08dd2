// Gridding of a data file into a grid file as the map program's gridding
// members take it: their arguments (an unset optional is an omitted argument,
// for which the program's own default holds), the settings they give, and
// the whole operation. No window and no Qt: a worker thread may call it.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Gridding.h"
#include "SurferGrid.h"

namespace corvane {

// The variogram component handed to kriging.
struct VarioComponent {
    Variogram variogram;
};

// Arguments of the gridding members.
struct GridDataArgs {
    std::string DataFile;
    int xCol = 1, yCol = 2, zCol = 3;
    std::string ExclusionFilter;
    std::optional<int> DupMethod;
    std::optional<double> xDupTol, yDupTol;
    std::optional<int> NumCols, NumRows;
    std::optional<double> xMin, xMax, yMin, yMax;
    std::optional<int> Algorithm;
    bool ShowReport = false;
    std::optional<int> SearchEnable, SearchNumSectors;
    std::optional<double> SearchRad1, SearchRad2, SearchAngle;
    std::optional<int> SearchMinData, SearchDataPerSect, SearchMaxEmpty;
    std::string FaultFileName, BreakFileName;
    std::optional<double> AnisotropyRatio, AnisotropyAngle;
    std::optional<double> IDPower, IDSmoothing;
    std::optional<int> KrigType, KrigDriftType;
    std::string KrigStdDevGrid;
    std::vector<VarioComponent> KrigVariogram;
    std::optional<double> MCMaxResidual;
    std::optional<int> MCMaxIterations;
    std::optional<double> MCInternalTension, MCBoundaryTension, MCRelaxationFactor;
    std::optional<double> ShepSmoothFactor, ShepQuadraticNeighbors, ShepWeightingNeighbors, ShepRange1, ShepRange2;
    std::optional<double> RegrMaxXOrder, RegrMaxYOrder, RegrMaxTotalOrder, RBBasisType, RBRSquared;
    std::string OutGrid;
    std::optional<int> OutFmt;
    std::optional<int> SearchMaxData;
    std::string KrigStdDevFormat, DataMetric, LocalPolyOrder;
    std::optional<double> LocalPolyPower;
    std::string TriangleFileName;
    std::optional<int> TriangleFileOptions, DataFileOptions;
    std::optional<bool> BlankOutsideHull;
    std::optional<double> InflateHull, xSize, ySize;
    std::string SaveReportAs;
    std::optional<int> ReportFormat;
    std::optional<int> ZLimitMinMethod, ZLimitMaxMethod;
    std::optional<double> ZLimitMin, ZLimitMax;
    std::optional<int> ZTransformMethod;
    std::string SaveSettingsAs, LoadSettingsAs, OutGridOptions;
};

// Reads x, y, z columns (1-based) of a data file; rows whose columns are not numbers are skipped.
std::vector<DataPoint> readDataPoints(const std::string& fileName, int xCol, int yCol, int zCol);

// Gridding settings of the members' arguments over the data read; throws
// GridError for codes out of range.
GridSettings gridSettings(const GridDataArgs& args, const std::vector<DataPoint>& data);

// The grid file format of an output format code (1 to 3); GridError otherwise.
GridFormat gridFileFormat(int code);

// Reads the data file, grids it and writes the grid file (`OutGrid`, or the
// data file's name with ".grd"). Throws GridError (inadequate data, bad
// settings) or std::runtime_error (files).
void gridDataFile(const GridDataArgs& args, const std::function<void(double)>& progress = {},
                  const std::atomic<bool>* cancel = nullptr);

} // namespace corvane
