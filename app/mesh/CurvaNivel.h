// Level curves of scattered values: the points are triangulated, triangles
// with an over-long side may be dropped, the triangle edges are collected with
// the triangles on either side, and each level's crossings are chained into
// polylines through the triangles and drawn as smoothed curves.
//
// A value equal to a level counts as above it, so every triangle is crossed
// on none or two of its sides. Inconsistencies of the input go to the program
// log, each text once per drawing; the drawing goes on with what it has.
#pragma once

#include "ColorMap.h"

#include <QPoint>
#include <QString>
#include <set>
#include <vector>

namespace meshview {

class TImageMap;

struct Tpoint3D {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct TTriangle {
    int Endpoint[3] = {0, 0, 0};
    // Edge[0] joins endpoints 0 and 1, Edge[1] endpoints 1 and 2, Edge[2] 2 and 0.
    int Edge[3] = {0, 0, 0};
};
using TTriangArray = std::vector<TTriangle>;

struct TEdge {
    int EndPoint0 = 0; // EndPoint0 < EndPoint1
    int EndPoint1 = 0;
    bool Intersected = false;
    double IntersectionX = 0;
    double IntersectionY = 0;
    // The other two edges of the first triangle with this edge, and of the
    // second (-1 on the hull).
    int Adj0 = -1, Adj1 = -1, Adj2 = -1, Adj3 = -1;
};
using TEdgeArray = std::vector<TEdge>;

struct Tpoint2D {
    double x = 0;
    double y = 0;
};
using TAlignedPoints = std::vector<Tpoint2D>;
using TAlignedPointsArray = std::vector<TAlignedPoints>;

// The distinct texts of the inconsistencies met in one drawing.
struct TCurveErrors {
    std::set<QString> texts;
    void ShowInternalError(const QString& text) { texts.insert(text); }
    // Writes each text once to the program log and forgets them.
    void Flush();
};

TTriangArray DelaunayTriangles(const std::vector<Tpoint3D>& points);
// Drops the triangles whose largest squared side exceeds the limit; order kept.
void RemoveLongTriangles(TTriangArray& triangles, const std::vector<Tpoint3D>& points, double maxSquaredSide);
// Distinct edges in the order of their first appearance in the triangles.
void BuildEdges(TEdgeArray& edges, TTriangArray& triangles);
void ComputeIntersections(TEdgeArray& edges, double level, const std::vector<Tpoint3D>& points);
void FindNextIntersected(int& next1, int& next2, int e, const TEdgeArray& edges, TCurveErrors& errors);
void SortIntersectedPoints(TAlignedPointsArray& polylines, const TEdgeArray& edges, TCurveErrors& errors);

// The level curves of every level, without drawing.
std::vector<TAlignedPointsArray> CurvasNivel(const std::vector<Tpoint3D>& points, const std::vector<double>& levels,
                                             bool longTriangles, double maxSquaredSide, TCurveErrors& errors);

// The pixel path of a polyline given in pixels: the middle 70 % of every side
// straight, every interior corner a quadratic curve, a closed polyline (first
// point equal to the last) smoothed at its closing corner too.
std::vector<QPoint> SmoothPolylinePath(std::vector<QPoint> pixels, bool closed);

void DrawTriangles(const TTriangArray& triangles, const std::vector<Tpoint3D>& points, TImageMap& map);
void DrawSmoothPolyline(const TAlignedPoints& polyline, TImageMap& map, TColor colour);

// Triangulates, builds the edge table once and draws each level in its colour
// (`colours` has at least one entry per level).
void DesenhaCurvasNivel(const std::vector<Tpoint3D>& points, TImageMap& map, const std::vector<double>& levels,
                        const std::vector<TColor>& colours, bool drawTriangles, bool longTriangles,
                        double maxSquaredSide);

} // namespace meshview
