/*
 * Builds the Delaunay triangulation with CGAL and returns its triangles as indices into the
 * caller's points. An index array is sorted by coordinates so that repeats become neighbours and
 * can be dropped in one pass. Each remaining point carries its input index through CGAL as vertex
 * info, which is read back from the faces.
 */
#include "Triangulate.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <algorithm>
#include <numeric>
#include <utility>

namespace corvane {

namespace {
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vb = CGAL::Triangulation_vertex_base_with_info_2<int, Kernel>;
using Tds = CGAL::Triangulation_data_structure_2<Vb>;
using Delaunay = CGAL::Delaunay_triangulation_2<Kernel, Tds>;
} // namespace

std::vector<std::array<int, 3>> triangulate(const std::vector<TriPoint>& points)
{
    // A repeated point keeps the index of its first occurrence; the distinct
    // points go in at once, which lets CGAL sort them spatially.
    std::vector<int> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&points](int a, int b) {
        if (points[a].x != points[b].x)
            return points[a].x < points[b].x;
        if (points[a].y != points[b].y)
            return points[a].y < points[b].y;
        // std::sort is not stable, so the index breaks ties and puts the first occurrence at the
        // head of its run.
        return a < b;
    });
    std::vector<std::pair<Kernel::Point_2, int>> distinct;
    distinct.reserve(points.size());
    for (size_t k = 0; k < order.size(); ++k) {
        const TriPoint& p = points[order[k]];
        // Comparing with the sorted predecessor, kept or not, drops every later copy in a run of
        // three or more.
        if (k > 0 && p.x == points[order[k - 1]].x && p.y == points[order[k - 1]].y)
            continue;
        distinct.emplace_back(Kernel::Point_2(p.x, p.y), order[k]);
    }
    Delaunay dt;
    dt.insert(distinct.begin(), distinct.end());
    std::vector<std::array<int, 3>> out;
    out.reserve(dt.number_of_faces());
    // Finite faces leave out those joined to CGAL's infinite vertex, which has no input index.
    for (auto f = dt.finite_faces_begin(); f != dt.finite_faces_end(); ++f)
        out.push_back({f->vertex(0)->info(), f->vertex(1)->info(), f->vertex(2)->info()});
    return out;
}

} // namespace corvane
