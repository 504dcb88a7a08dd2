/*
 * Turns scattered x, y, z points into polylines of constant z and paints them on a map picture.
 * CurvasNivel and DesenhaCurvasNivel triangulate and build the edge table once, then for each
 * level run ComputeIntersections and SortIntersectedPoints. The edge table is the shared state:
 * its neighbours stay fixed while its crossings are rewritten per level, so a level must be
 * chained before the next is computed. Triangles and edges hold indices into the point vector,
 * which must not change in between.
 */
#include "CurvaNivel.h"

#include "DelphiFormat.h"
#include "ImageMap.h"
#include "TAppControl.h"
#include "Triangulate.h"
#include "U_Sort.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <numeric>

namespace meshview {

void TCurveErrors::Flush()
{
    for (const QString& t : texts)
        if (AppControl)
            AppControl->AddLog(QStringLiteral("Erro Interno: ") + t);
    texts.clear();
}

// The corners that come back are used as indices into `points`, so `in` has to keep its order and
// length, with nothing filtered or sorted on the way.
TTriangArray DelaunayTriangles(const std::vector<Tpoint3D>& points)
{
    std::vector<corvane::TriPoint> in;
    in.reserve(points.size());
    for (const Tpoint3D& p : points)
        in.push_back({p.x, p.y});
    TTriangArray out;
    for (const auto& t : corvane::triangulate(in)) {
        TTriangle tr;
        for (int k = 0; k < 3; ++k)
            tr.Endpoint[k] = t[k];
        out.push_back(tr);
    }
    return out;
}

// Has to run before BuildEdges, which takes edges and neighbours from the triangles that are left.
// A triangle with sides 3, 4 and 5 has a largest square of 25: it stays with a limit of 25 and
// goes with 24.
void RemoveLongTriangles(TTriangArray& triangles, const std::vector<Tpoint3D>& points, double maxSquaredSide)
{
    auto sq = [&points](int a, int b) {
        const double dx = double(points[a].x) - points[b].x, dy = double(points[a].y) - points[b].y;
        return dx * dx + dy * dy;
    };
    std::erase_if(triangles, [&](const TTriangle& t) {
        const int* e = t.Endpoint;
        return std::max({sq(e[0], e[1]), sq(e[0], e[2]), sq(e[2], e[1])}) > maxSquaredSide;
    });
}

// Equal sides are merged by sorting. Triangles (0,1,2) and (2,1,3) give the sides 0-1, 1-2, 0-2,
// 1-2, 1-3, 2-3; the fourth repeats the second, so newOf becomes 0, 1, 2, 1, 3, 4 and five edges
// remain.
void BuildEdges(TEdgeArray& edges, TTriangArray& triangles)
{
    TEdgeArray all;
    all.reserve(triangles.size() * 3);
    for (size_t i = 0; i < triangles.size(); ++i) {
        TTriangle& t = triangles[i];
        for (int k = 0; k < 3; ++k) {
            const int a = t.Endpoint[k], b = t.Endpoint[(k + 1) % 3];
            TEdge e;
            e.EndPoint0 = std::min(a, b);
            e.EndPoint1 = std::max(a, b);
            t.Edge[k] = static_cast<int>(all.size());
            all.push_back(e);
        }
    }
    // One sort of all sides brings each edge's copies together.
    std::vector<int> origin(all.size());
    std::iota(origin.begin(), origin.end(), 0);
    QuickSortRecords(
        all.data(), static_cast<int>(all.size()), sizeof(TEdge), 0,
        [](const void* a, const void* b) {
            // The key is read as the first two ints of the record, so EndPoint0 and EndPoint1 have
            // to stay the first members of TEdge, in this order.
            int ka[2], kb[2];
            std::memcpy(ka, a, sizeof ka);
            std::memcpy(kb, b, sizeof kb);
            if (ka[0] != kb[0])
                return ka[0] < kb[0] ? -1 : 1;
            return ka[1] < kb[1] ? -1 : (ka[1] > kb[1] ? 1 : 0);
        },
        [&all, &origin](int i, int j) {
            // Positions come in counted from 1. `origin` is swapped along, so origin[s] still
            // tells which unsorted side now stands at s.
            std::swap(all[i - 1], all[j - 1]);
            std::swap(origin[i - 1], origin[j - 1]);
        });
    std::vector<int> sortedOf(all.size());
    for (size_t s = 0; s < all.size(); ++s) {
        // sortedOf leads from an unsorted side to the first sorted copy of it. The predecessor in
        // a run is already resolved, so its entry carries that position through the run: copies at
        // 2 and 3 both get 2.
        size_t first = s;
        if (s > 0 && all[s].EndPoint0 == all[s - 1].EndPoint0 && all[s].EndPoint1 == all[s - 1].EndPoint1)
            first = sortedOf[origin[s - 1]];
        sortedOf[origin[s]] = static_cast<int>(first);
    }
    std::vector<int> number(all.size(), -1);
    std::vector<int> newOf(all.size());
    edges.clear();
    for (size_t p = 0; p < all.size(); ++p) {
        const int s = sortedOf[p];
        if (number[s] < 0) {
            number[s] = static_cast<int>(edges.size());
            edges.push_back(all[s]);
        }
        newOf[p] = number[s];
    }
    for (TTriangle& t : triangles)
        for (int& e : t.Edge)
            e = newOf[e];
    for (const TTriangle& t : triangles) {
        for (int k = 0; k < 3; ++k) {
            const int a = t.Edge[k == 0 ? 1 : 0], b = t.Edge[k == 2 ? 1 : 2];
            TEdge& e = edges[t.Edge[k]];
            // Adj0 at -1 means that no triangle has claimed this edge yet; the next one fills the
            // second pair. An edge with a single triangle keeps Adj2 and Adj3 at -1, which is
            // where open chains end.
            if (e.Adj0 == -1) {
                e.Adj0 = a;
                e.Adj1 = b;
            } else {
                e.Adj2 = a;
                e.Adj3 = b;
            }
        }
    }
}

// An uncrossed edge may still hold the point of an earlier level, so Intersected has to be tested
// before the coordinates are read.
void ComputeIntersections(TEdgeArray& edges, double level, const std::vector<Tpoint3D>& points)
{
    for (TEdge& e : edges) {
        const Tpoint3D& p = points[e.EndPoint0];
        const Tpoint3D& q = points[e.EndPoint1];
        // A value on the level counts as above it: the crossing lies at the
        // point itself and every triangle stays crossed on none or two sides.
        e.Intersected = (p.z >= level) != (q.z >= level);
        if (!e.Intersected)
            continue;
        // The two z values lie on different sides of the level, so the divisor is not zero. With
        // p.z = 10, q.z = 2 and level 4, t is 0.25: a quarter of the way from q to p.
        const double t = (level - q.z) / (double(p.z) - q.z);
        e.IntersectionX = t * (double(p.x) - q.x) + q.x;
        e.IntersectionY = t * (double(p.y) - q.y) + q.y;
    }
}

// Finds the chain's neighbours of `e`, at most one per triangle beside it. next1 is filled first,
// so next2 is -1 at the end of an open chain and callers can test it alone. Inconsistencies are
// only noted; the result is still what could be found.
void FindNextIntersected(int& next1, int& next2, int e, const TEdgeArray& edges, TCurveErrors& errors)
{
    next1 = next2 = -1;
    const TEdge& ed = edges[e];
    auto crossed = [&edges](int k) { return k >= 0 && edges[k].Intersected; };
    if (ed.Adj0 < 0 || ed.Adj1 < 0)
        errors.ShowInternalError(QString::fromUtf8(
            "FindNextIntersected: Adj0 ou Adj1 menor do que zero (Cada aresta pertence a pelo menos um triângulo)"));
    if (!ed.Intersected)
        errors.ShowInternalError(QString::fromUtf8(
            "FindNextIntersected: Aresta passada sem interseção com plano de nível. (violação do formato da função)"));
    auto checkTriangle = [&](int a, int b) {
        if (a < 0 || b < 0)
            return;
        if (crossed(a) && crossed(b))
            errors.ShowInternalError(QString::fromUtf8("Triângulo com três interseções com o plano de nível."));
        else if (!crossed(a) && !crossed(b))
            errors.ShowInternalError(QString::fromUtf8("Triângulo com apenas uma interseção com o plano de nível."));
    };
    if (ed.Adj0 >= 0 && ed.Adj1 >= 0 && ed.Intersected) {
        checkTriangle(ed.Adj0, ed.Adj1);
        checkTriangle(ed.Adj2, ed.Adj3);
    }
    if (crossed(ed.Adj0))
        next1 = ed.Adj0;
    else if (crossed(ed.Adj1))
        next1 = ed.Adj1;
    if (crossed(ed.Adj2))
        next2 = ed.Adj2;
    else if (crossed(ed.Adj3))
        next2 = ed.Adj3;
    if (next1 == -1) {
        next1 = next2;
        next2 = -1;
    }
}

namespace {

// Visited marks cleared in O(1): a mark is current when it equals the stamp.
struct Marks {
    std::vector<unsigned> stamp;
    unsigned current = 0;
    // Stamps and `current` both start at 0, so every entry reads as marked until the first
    // clear().
    explicit Marks(size_t n) : stamp(n, 0) {}
    void clear() { ++current; }
    bool has(int k) const { return stamp[k] == current; }
    void set(int k) { stamp[k] = current; }
};

// One end of the chain through e, and the chain's point count.
void FindBoundaryEdge(int& e, int& count, const TEdgeArray& edges, Marks& visited, TCurveErrors& errors)
{
    if (!edges[e].Intersected)
        errors.ShowInternalError(
            QString::fromUtf8("FindBoundaryEdge: Aresta passada sem interseção com plano de nível."));
    // The starting edge is counted in both walks, hence the -1. An open chain of 3 edges entered
    // at its middle counts 2 on each walk: -1 + 4 = 3.
    count = -1;
    visited.clear();
    const int s = e;
    int cur = s;
    // The second walk starts again at `s` with the marks kept, so it can only go the other way. On
    // a closed chain the first walk has taken every edge and the second stops at `s` at once.
    for (int walk = 0; walk < 2; ++walk) {
        cur = s;
        for (;;) {
            visited.set(cur);
            ++count;
            int n1, n2;
            FindNextIntersected(n1, n2, cur, edges, errors);
            if (n1 >= 0 && !visited.has(n1))
                cur = n1;
            else if (n2 >= 0 && !visited.has(n2))
                cur = n2;
            else
                break;
        }
    }
    e = cur;
    int n1, n2;
    FindNextIntersected(n1, n2, e, edges, errors);
    // A closed chain still has two neighbours here. The extra point repeats the first at the end:
    // a ring of 4 edges gives 5 points.
    if (n2 != -1)
        ++count;
}

} // namespace

void SortIntersectedPoints(TAlignedPointsArray& polylines, const TEdgeArray& edges, TCurveErrors& errors)
{
    polylines.clear();
    // `visited` lasts for the whole level and keeps a chain from being output twice, while
    // `walkMarks` is cleared for each chain.
    std::vector<char> visited(edges.size(), 0);
    Marks walkMarks(edges.size());
    for (int j = 0; j < static_cast<int>(edges.size()); ++j) {
        if (!edges[j].Intersected || visited[j])
            continue;
        int e = j, count = 0;
        FindBoundaryEdge(e, count, edges, walkMarks, errors);
        TAlignedPoints line(std::max(count, 0));
        for (int k = 0; k < count; ++k) {
            line[k] = {edges[e].IntersectionX, edges[e].IntersectionY};
            visited[e] = 1;
            int n1, n2;
            FindNextIntersected(n1, n2, e, edges, errors);
            // An unvisited neighbour goes before the return to `j`; otherwise the second edge of a
            // ring would turn back. A ring's walk starts at `j`, so its last step lands there and
            // copies the same point again.
            if (n1 >= 0 && !visited[n1])
                e = n1;
            else if (n2 >= 0 && !visited[n2])
                e = n2;
            else if (n1 == j)
                e = n1;
            else if (n2 == j)
                e = n2;
            else if (k + 1 != count)
                errors.ShowInternalError(QStringLiteral("SortIntersectedPoints: Should not occur... (?!)"));
        }
        polylines.push_back(std::move(line));
    }
}

std::vector<TAlignedPointsArray> CurvasNivel(const std::vector<Tpoint3D>& points, const std::vector<double>& levels,
                                             bool longTriangles, double maxSquaredSide, TCurveErrors& errors)
{
    TTriangArray triangles = DelaunayTriangles(points);
    if (longTriangles)
        RemoveLongTriangles(triangles, points, maxSquaredSide);
    TEdgeArray edges;
    BuildEdges(edges, triangles);
    // One entry per level, in the order of `levels`, empty where no edge is crossed. The texts
    // stay in `errors` for the caller to flush.
    std::vector<TAlignedPointsArray> out(levels.size());
    for (size_t k = 0; k < levels.size(); ++k) {
        ComputeIntersections(edges, levels[k], points);
        SortIntersectedPoints(out[k], edges, errors);
    }
    return out;
}

std::vector<QPoint> SmoothPolylinePath(std::vector<QPoint> px, bool closed)
{
    std::vector<QPoint> path;
    // The second point is appended so that the closing corner has a side after it and is rounded
    // like the others.
    if (closed && px.size() > 1)
        px.push_back(px[1]);
    if (px.size() < 2)
        return path;
    auto along = [](QPoint a, QPoint b, double f) {
        return QPointF(a.x() + f * (b.x() - a.x()), a.y() + f * (b.y() - a.y()));
    };
    auto nearest = [](QPointF p) { return QPoint(int(Round(p.x())), int(Round(p.y()))); };
    const size_t last = px.size() - 1;
    for (size_t i = 1; i <= last; ++i) {
        const QPoint a = px[i - 1], b = px[i];
        // Later sides begin where the curve before them ends, so only the first needs a start
        // point. A lone side from (0,0) to (100,0) is drawn from (15,0) to (85,0).
        if (i == 1)
            path.push_back(nearest(along(a, b, 0.15)));
        const QPoint s = nearest(along(a, b, 0.85));
        path.push_back(s);
        if (i < last) {
            const QPoint e = nearest(along(b, px[i + 1], 0.15));
            // k = 0 would repeat s, and k = 8 lands on e. With s = (85,0), b = (100,0) and e =
            // (100,15), t = 0.5 gives (96.25, 3.75), drawn at (96,4).
            for (int k = 1; k <= 8; ++k) {
                const double t = k / 8.0;
                const QPointF q = along(s, b, t) * (1 - t) + along(b, e, t) * t;
                path.push_back(nearest(q));
            }
        }
    }
    return path;
}

void DrawTriangles(const TTriangArray& triangles, const std::vector<Tpoint3D>& points, TImageMap& map)
{
    QPainter p(&map.Picture());
    p.setPen(ToQColor(0x008000));
    for (const TTriangle& t : triangles) {
        QPoint c[4];
        for (int k = 0; k < 3; ++k)
            map.RealToWindow(points[t.Endpoint[k]].x, points[t.Endpoint[k]].y, c[k].rx(), c[k].ry());
        c[3] = c[0];
        p.drawPolyline(c, 4);
    }
    // The points come after all the triangles, so that no side is drawn over them.
    p.setPen(Qt::white);
    for (const Tpoint3D& pt : points) {
        int x = 0, y = 0;
        map.RealToWindow(pt.x, pt.y, x, y);
        p.drawPoint(x, y);
    }
}

void DrawSmoothPolyline(const TAlignedPoints& polyline, TImageMap& map, TColor colour)
{
    if (polyline.empty())
        return;
    // Compared exactly and in real coordinates: a closed chain repeats the very same point,
    // whereas the two ends of an open one may merely share a pixel.
    const bool closed = polyline.front().x == polyline.back().x && polyline.front().y == polyline.back().y;
    std::vector<QPoint> px(polyline.size());
    for (size_t i = 0; i < polyline.size(); ++i)
        map.RealToWindow(polyline[i].x, polyline[i].y, px[i].rx(), px[i].ry());
    const std::vector<QPoint> path = SmoothPolylinePath(std::move(px), closed);
    if (path.size() < 2)
        return;
    QPainter p(&map.Picture());
    p.setPen(QPen(ToQColor(colour), 1, Qt::SolidLine));
    p.drawPolyline(path.data(), static_cast<int>(path.size()));
}

void DesenhaCurvasNivel(const std::vector<Tpoint3D>& points, TImageMap& map, const std::vector<double>& levels,
                        const std::vector<TColor>& colours, bool drawTriangles, bool longTriangles,
                        double maxSquaredSide)
{
    TCurveErrors errors;
    TTriangArray triangles = DelaunayTriangles(points);
    if (longTriangles)
        RemoveLongTriangles(triangles, points, maxSquaredSide);
    if (drawTriangles)
        DrawTriangles(triangles, points, map);
    TEdgeArray edges;
    BuildEdges(edges, triangles);
    TAlignedPointsArray polylines;
    for (size_t k = 0; k < levels.size() && k < colours.size(); ++k) {
        ComputeIntersections(edges, levels[k], points);
        SortIntersectedPoints(polylines, edges, errors);
        for (const TAlignedPoints& line : polylines)
            DrawSmoothPolyline(line, map, colours[k]);
    }
    // Flushed after the last level, so a text met at ten levels is logged once.
    errors.Flush();
    map.update();
}

} // namespace meshview
