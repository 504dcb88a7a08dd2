// Bucket index of scattered points for neighbourhood searches by sector.
#pragma once

#include <limits>
#include <vector>

#include "Gridding.h"

namespace corvane {

struct SearchParams {
    double rad1 = std::numeric_limits<double>::infinity();
    double rad2 = std::numeric_limits<double>::infinity();
    double angleDeg = 0;
    int sectors = 1;
    int perSector = 0; // 0: no limit
    int maxTotal = 0;  // 0: no limit
};

struct Neighbour {
    int index;
    double dist; // normalised by the search ellipse (raw distance when unbounded)
};

class PointIndex {
public:
    explicit PointIndex(const std::vector<DataPoint>& points);

    // Neighbours of (x, y) inside the search ellipse, the nearest per sector,
    // sorted by increasing distance. `emptySectors` receives the number of
    // sectors without a neighbour.
    void search(double x, double y, const SearchParams& p, std::vector<Neighbour>& out,
                int* emptySectors = nullptr) const;

    // The nearest point (index) or -1 when none lies inside the ellipse.
    int nearest(double x, double y, const SearchParams& p) const;

private:
    const std::vector<DataPoint>& pts_;
    double x0_ = 0, y0_ = 0, cell_ = 1;
    int nx_ = 1, ny_ = 1;
    std::vector<int> start_; // cell -> first slot in order_
    std::vector<int> order_;
};

} // namespace corvane
