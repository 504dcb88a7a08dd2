// Internal: the gridding methods behind gridData(), each filling `grid`
// (already sized, every node blank) from points without duplicates handled
// further. Each throws GridError on inadequate data.
#pragma once

#include <functional>

#include "Gridding.h"
#include "PointIndex.h"

namespace corvane::gridding {

// Runs body(row) for every row on helper threads; reports progress and
// honours cancellation on the calling thread.
void forEachRow(int rows, const GridSettings& s, const std::function<void(int)>& body);

// Search parameters of the settings (an unbounded single sector when the search is off).
SearchParams searchParams(const GridSettings& s);

void gridInverseDistance(const std::vector<DataPoint>& pts, const GridSettings& s, SurferGrid& grid);
void gridNearestNeighbor(const std::vector<DataPoint>& pts, const GridSettings& s, SurferGrid& grid);
void gridMovingAverage(const std::vector<DataPoint>& pts, const GridSettings& s, SurferGrid& grid);
void gridKriging(const std::vector<DataPoint>& pts, const GridSettings& s, SurferGrid& grid);
void gridMinimumCurvature(const std::vector<DataPoint>& pts, const GridSettings& s, SurferGrid& grid);
void gridTriangulation(const std::vector<DataPoint>& pts, const GridSettings& s, SurferGrid& grid);
void gridNaturalNeighbor(const std::vector<DataPoint>& pts, const GridSettings& s, SurferGrid& grid);

} // namespace corvane::gridding
