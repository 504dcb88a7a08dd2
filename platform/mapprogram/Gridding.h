// Gridding of scattered x, y, z data onto a regular grid. Runs without any
// window; safe to call from a worker thread (it starts helper threads of its
// own and joins them before it returns).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "SurferGrid.h"

namespace corvane {

// Algorithm codes of the gridding operation.
enum class GridAlgorithm : int32_t {
    InverseDistance = 1,
    Kriging = 2,
    MinCurvature = 3,
    Shepards = 4,
    NaturalNeighbor = 5,
    NearestNeighbor = 6,
    Regression = 7,
    RadialBasis = 8,
    Triangulation = 9,
    MovingAverage = 10,
};

// Handling of points that share a position (within the duplicate tolerance).
enum class DuplicateMethod : int32_t {
    KeepAll = 1,
    Average = 2,
    KeepFirst = 3,
    KeepLast = 4,
    KeepMin = 5,
    KeepMax = 6
};

// Z limits applied to the gridded values.
enum class ZLimitMethod : int32_t { None = 0, DataRange = 1, Custom = 2 };

struct DataPoint {
    double x = 0, y = 0, z = 0;
};

// Variogram models of kriging; gamma(h) for lag h (after anisotropy).
enum class VariogramType : int32_t { Linear = 3, Power = 5 };

struct Variogram {
    VariogramType type = VariogramType::Linear;
    double param1 = 1.0; // slope
    double param2 = 1.0; // not used by the linear and power models
    double power = 1.0;  // exponent of the power model
    double nugget = 0.0;
    double anisotropyRatio = 1.0;
    double anisotropyAngle = 0.0; // degrees, counter-clockwise from east
    double gamma(double h) const;
};

struct GridSettings {
    GridAlgorithm algorithm = GridAlgorithm::Kriging;
    int nx = 0, ny = 0;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;

    DuplicateMethod dupMethod = DuplicateMethod::KeepAll;
    double xDupTol = 0, yDupTol = 0; // 0: 1e-9 of the data extent

    // Search neighbourhood (an ellipse of radii rad1 along the search angle and rad2 across).
    bool searchEnable = false;
    int numSectors = 1;
    double rad1 = 0, rad2 = 0;
    double searchAngle = 0; // degrees
    int minData = 0;        // fewer neighbours found: the node is blanked
    int dataPerSect = 0;    // 0: no limit per sector
    int maxEmpty = 0;       // more empty sectors: the node is blanked
    int maxData = 0;        // 0: no limit overall

    double anisotropyRatio = 1.0, anisotropyAngle = 0.0;

    double idPower = 2.0, idSmoothing = 0.0;

    int krigType = 1;      // 1 point kriging
    int krigDriftType = 1; // 1 no drift (ordinary kriging)
    Variogram variogram;

    double mcMaxResidual = 0; // 0: 1e-3 of the data range
    int mcMaxIterations = 100000;
    double mcInternalTension = 0, mcBoundaryTension = 0, mcRelaxation = 1.0;

    ZLimitMethod zLimitMinMethod = ZLimitMethod::None, zLimitMaxMethod = ZLimitMethod::None;
    double zLimitMin = 0, zLimitMax = 0;

    // Called on the calling thread with the fraction done; set `cancel` to stop.
    std::function<void(double)> progress;
    const std::atomic<bool>* cancel = nullptr;
    int threads = 0; // 0: one per processor
};

// A gridding failure; the text is shown to the user as it stands.
class GridError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message of a data set whose values are all equal.
inline constexpr const char* kHorizontalPlaneMessage =
    "Inadequate data after filtering (all data lie in a horizontal plane)";

// Grids the points; throws GridError on inadequate data or settings.
SurferGrid gridData(std::vector<DataPoint> points, const GridSettings& settings);

// Applies the duplicate method (exposed for tests).
std::vector<DataPoint> removeDuplicates(std::vector<DataPoint> points, DuplicateMethod method, double xTol,
                                        double yTol);

} // namespace corvane
