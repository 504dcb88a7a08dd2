#include "Triangulate.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

namespace corvane {

namespace {
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vb = CGAL::Triangulation_vertex_base_with_info_2<int, Kernel>;
using Tds = CGAL::Triangulation_data_structure_2<Vb>;
using Delaunay = CGAL::Delaunay_triangulation_2<Kernel, Tds>;
} // namespace

std::vector<std::array<int, 3>> triangulate(const std::vector<TriPoint>& points)
{
    Delaunay dt;
    // Inserted one by one in input order: a duplicate returns the vertex of
    // the first point, whose index stays.
    Delaunay::Face_handle hint;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        const auto before = dt.number_of_vertices();
        const auto v = dt.insert(Kernel::Point_2(points[i].x, points[i].y), hint);
        if (dt.number_of_vertices() > before)
            v->info() = i;
        hint = v->face();
    }
    std::vector<std::array<int, 3>> out;
    out.reserve(dt.number_of_faces());
    for (auto f = dt.finite_faces_begin(); f != dt.finite_faces_end(); ++f)
        out.push_back({f->vertex(0)->info(), f->vertex(1)->info(), f->vertex(2)->info()});
    return out;
}

} // namespace corvane
