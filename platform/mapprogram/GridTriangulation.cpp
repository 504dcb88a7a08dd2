// Triangulation with linear interpolation and natural neighbour
// interpolation over the Delaunay triangulation of the data. Nodes outside
// the convex hull of the data are blanked; both reproduce a plane exactly.
#include <cmath>
#include <iterator>

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <CGAL/function_objects.h>
#include <CGAL/natural_neighbor_coordinates_2.h>

#include "GriddingMethods.h"

namespace corvane::gridding {

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vb = CGAL::Triangulation_vertex_base_with_info_2<double, Kernel>;
using Tds = CGAL::Triangulation_data_structure_2<Vb>;
using Delaunay = CGAL::Delaunay_triangulation_2<Kernel, Tds>;
using Point = Kernel::Point_2;

// Coordinates are shifted to the data's lower-left corner so that the
// triangulation of geographic or UTM data keeps its precision.
struct Shift {
    double x0, y0;
};

// Builds the triangulation with each point's z stored as vertex info. The origin written to shift
// must be subtracted from every query position, since the vertices hold shifted coordinates.
Delaunay triangulate(const std::vector<DataPoint>& pts, Shift& shift, const char* method)
{
    if (pts.size() < 3)
        throw GridError(std::string("Dados insuficientes: ") + method + " precisa de ao menos 3 pontos distintos.");
    // The first point serves as the local origin, which keeps the coordinates small when the data
    // lie close together far from zero.
    shift = {pts[0].x, pts[0].y};
    std::vector<std::pair<Point, double>> in;
    in.reserve(pts.size());
    for (const auto& p : pts)
        in.emplace_back(Point(p.x - shift.x0, p.y - shift.y0), p.z);
    Delaunay dt(in.begin(), in.end());
    // A dimension below 2 means that no triangle exists, which happens when the points are
    // collinear even if there are many of them.
    if (dt.dimension() < 2)
        throw GridError(std::string("Dados inadequados: todos os pontos estão sobre uma reta; ") + method +
                        " não é possível.");
    return dt;
}

} // namespace

void gridTriangulation(const std::vector<DataPoint>& pts, const GridSettings& s, SurferGrid& grid)
{
    Shift sh{};
    const Delaunay dt = triangulate(pts, sh, "a triangulação");
    forEachRow(grid.ny, s, [&](int j) {
        // Each search starts from the face found for the previous node of the row. Consecutive
        // nodes are close, so the walk is short. The handle is local to the row because rows run
        // on different threads.
        Delaunay::Face_handle hint;
        const double y = grid.y(j) - sh.y0;
        for (int i = 0; i < grid.nx; ++i) {
            const Point q(grid.x(i) - sh.x0, y);
            Delaunay::Locate_type lt;
            int li;
            const auto f = dt.locate(q, lt, li, hint);
            // Without a finite triangle there are no three data values to interpolate between, so
            // the node is left as it was.
            if (lt == Delaunay::OUTSIDE_CONVEX_HULL || lt == Delaunay::OUTSIDE_AFFINE_HULL || dt.is_infinite(f))
                continue;
            hint = f;
            const Point& a = f->vertex(0)->point();
            const Point& b = f->vertex(1)->point();
            const Point& c = f->vertex(2)->point();
            // Twice the signed area of the triangle. The quotients l1 and l2 are the barycentric
            // weights of b and c, and a takes the rest. For a = (0, 0), b = (4, 0), c = (0, 4) and
            // q = (1, 2), det is 16, l1 is 0.25 and l2 is 0.5, so values 10, 20 and 30 give 22.5.
            const double det = (b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y());
            const double l1 = ((q.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (q.y() - a.y())) / det;
            const double l2 = ((b.x() - a.x()) * (q.y() - a.y()) - (q.x() - a.x()) * (b.y() - a.y())) / det;
            grid.at(i, j) =
                (1 - l1 - l2) * f->vertex(0)->info() + l1 * f->vertex(1)->info() + l2 * f->vertex(2)->info();
        }
    });
}

void gridNaturalNeighbor(const std::vector<DataPoint>& pts, const GridSettings& s, SurferGrid& grid)
{
    Shift sh{};
    const Delaunay dt = triangulate(pts, sh, "o vizinho natural");
    forEachRow(grid.ny, s, [&](int j) {
        std::vector<std::pair<Delaunay::Vertex_handle, double>> coords;
        const double y = grid.y(j) - sh.y0;
        Delaunay::Face_handle hint;
        for (int i = 0; i < grid.nx; ++i) {
            const Point q(grid.x(i) - sh.x0, y);
            Delaunay::Locate_type lt;
            int li;
            const auto f = dt.locate(q, lt, li, hint);
            if (lt == Delaunay::OUTSIDE_CONVEX_HULL || lt == Delaunay::OUTSIDE_AFFINE_HULL)
                continue;
            hint = f;
            // The node coincides with a data point, whose value is taken directly. For this locate
            // type li is the index of the vertex within the face.
            if (lt == Delaunay::VERTEX) {
                grid.at(i, j) = f->vertex(li)->info();
                continue;
            }
            // The vector is reused along the row and the call below appends to it, so neighbours
            // of the previous node must be removed first.
            coords.clear();
            // The identity functor keeps each result as a vertex handle with its weight, so that z
            // can be read from the vertex info. Passing f spares a second point location.
            const auto res = CGAL::natural_neighbor_coordinates_2(
                dt, q, std::back_inserter(coords), CGAL::Identity<std::pair<Delaunay::Vertex_handle, double>>(), f);
            if (!res.third || !(res.second > 0))
                continue;
            double v = 0;
            for (const auto& [vh, w] : coords)
                v += w * vh->info();
            // The coordinates come unnormalised. Dividing by their sum, checked above to be
            // positive, makes the weights add up to one.
            grid.at(i, j) = v / res.second;
        }
    });
}

} // namespace corvane::gridding
