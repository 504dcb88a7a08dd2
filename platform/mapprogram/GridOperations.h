// Operations on grids: blanking by outline polygons, convolution filters and
// residuals of data against a grid.
#pragma once

#include <cstdint>
#include <vector>

#include "BlnFile.h"
#include "Gridding.h"
#include "SurferGrid.h"

namespace corvane {

// Blanks the nodes inside the polylines of flag 1 and, when there are
// polylines of flag 0, the nodes outside all of them.
void blankGrid(SurferGrid& grid, const std::vector<BlnPolyline>& polygons);

// Filter codes.
enum class GridFilterType : int32_t {
    MovingAverage = 1, // uniform weights over the rows x columns window
    User = 4,          // the caller's weights
    Gaussian = 9,      // binomial low-pass weights (1 2 1 over 3 x 3)
};
// How a window that leaves the grid is treated.
enum class FilterEdgeOp : int32_t { Blank = 1, Ignore = 2, Replicate = 3, Mirror = 4, Fill = 5 };
// How blank nodes in a window are treated.
enum class FilterBlankOp : int32_t { Expand = 1, Ignore = 2, Fill = 3 };

struct GridFilterSettings {
    GridFilterType filter = GridFilterType::User;
    FilterEdgeOp edgeOp = FilterEdgeOp::Replicate;
    FilterBlankOp blankOp = FilterBlankOp::Ignore;
    int passes = 1;
    double edgeFill = 0, blankFill = 0;
    int rows = 3, cols = 3;                       // odd window sizes
    std::vector<std::vector<double>> userWeights; // rows x cols, for GridFilterType::User
};

// Filters the grid in place; throws GridError on bad settings.
void filterGrid(SurferGrid& grid, const GridFilterSettings& settings);

// Data value minus the grid's bilinear value at each point (blank outside the grid).
std::vector<double> gridResiduals(const SurferGrid& grid, const std::vector<DataPoint>& points);

} // namespace corvane
