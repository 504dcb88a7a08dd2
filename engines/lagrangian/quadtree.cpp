/*
 * Indexes mesh elements in a quadtree stored as 16-bit words, and uses it to find the element
 * holding a point and the elements around another. A cell takes 12 words: a state, a level, and
 * ten words for elements or, once split, four child numbers. MONTAARVORE must run before the
 * searches; it inserts elements through insert, splitLeaf and distribute, which call one another.
 * Cells do not store their position, so every descent from cell 1 carries the lower-left corner
 * along. Elements are filed in each quadrant found to overlap them, so one element may sit in
 * several leaves.
 */
#include "quadtree.h"

#include "Driftan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvane::driftan {

namespace {

// The values are offsets into a split cell's child words, 3 + q, and distribute loops over them in
// this order.
enum Quadrant { UpperLeft, UpperRight, LowerRight, LowerLeft };

// Points on a midline go left and down. Insertion and search share this rule, so a node is looked
// up in a leaf where its elements were filed.
Quadrant quadrantOf(double x, double y, double xm, double ym)
{
    if (x <= xm)
        return y > ym ? UpperLeft : LowerLeft;
    return y > ym ? UpperRight : LowerRight;
}

// The root has level 1, so its midpoint is half the box away. With W = 80, a level 3 cell is 20
// wide and xm = x0 + 10.
void midpoint(const Quadtree& t, int cell, double x0, double y0, double& xm, double& ym)
{
    const double f = std::ldexp(1.0, -t.word(cell, 2)); // 1 / 2^level
    xm = x0 + t.box.W * f;
    ym = y0 + t.box.H * f;
}

void childCorner(Quadrant q, double x0, double y0, double xm, double ym, double& cx, double& cy)
{
    cx = (q == UpperLeft || q == LowerLeft) ? x0 : xm;
    cy = (q == LowerRight || q == LowerLeft) ? y0 : ym;
}

// The quadrants of a cell's children that element e overlaps: those of its
// corners, and those an inclined edge crosses on its way over a midline.
void overlappedQuadrants(const Mesh& m, int e, double xm, double ym, bool flags[4])
{
    const int nc = m.corners(e);
    for (int k = 1; k <= nc; ++k)
        flags[quadrantOf(m.x(m.corner(e, k)), m.y(m.corner(e, k)), xm, ym)] = true;
    for (int k = 1; k <= nc; ++k) {
        const double x1 = m.x(m.corner(e, k)), y1 = m.y(m.corner(e, k));
        const double x2 = m.x(m.corner(e, k + 1)), y2 = m.y(m.corner(e, k + 1));
        // An axis-parallel edge reaches no quadrant beyond those of its two ends, and its slope
        // would be infinite or a zero divisor.
        if (x1 == x2 || y1 == y2)
            continue;
        const double slope = (y2 - y1) / (x2 - x1), b = y2 - slope * x2;
        const double xlo = std::min(x1, x2), xhi = std::max(x1, x2);
        const double ylo = std::min(y1, y2), yhi = std::max(y1, y2);
        // Flags both sides of each midline crossing. The edge (0,0) to (10,6) with xm = 4 and ym =
        // 5 has ends in LowerLeft and UpperRight; it meets x = 4 at y = 2.4, which adds
        // LowerRight.
        if (xlo <= xm && xm <= xhi) {
            const double ys = slope * xm + b;
            if (ys >= ylo && ys <= yhi) {
                flags[ys > ym ? UpperLeft : LowerLeft] = true;
                flags[ys > ym ? UpperRight : LowerRight] = true;
            }
        }
        if (ylo <= ym && ym <= yhi) {
            const double xs = (ym - b) / slope;
            if (xs >= xlo && xs <= xhi) {
                flags[xs > xm ? UpperRight : UpperLeft] = true;
                flags[xs > xm ? LowerRight : LowerLeft] = true;
            }
        }
    }
}

// Declared ahead because distribute and insert call each other.
int insert(Quadtree& t, const Mesh& m, double x0, double y0, int e, int cell);

int distribute(Quadtree& t, const Mesh& m, double x0, double y0, int e, int cell)
{
    double xm, ym;
    midpoint(t, cell, x0, y0, xm, ym);
    bool flags[4] = {false, false, false, false};
    overlappedQuadrants(m, e, xm, ym, flags);
    for (int q = UpperLeft; q <= LowerLeft; ++q) {
        if (!flags[q])
            continue;
        double cx, cy;
        childCorner(static_cast<Quadrant>(q), x0, y0, xm, ym, cx, cy);
        if (const int code = insert(t, m, cx, cy, e, t.word(cell, 3 + q)))
            return code;
    }
    return 0;
}

// Room for four more cells: the cells left, or the tree's storage grown.
bool roomForChildren(Quadtree& t)
{
    if (t.used + 4 <= t.capacity)
        return true;
    // Without a room vector the storage is the caller's fixed array and cannot grow.
    if (!t.room || t.used + 4 > kMaxTreeCells)
        return false;
    // Doubles the storage but stays within the cell limit: 100 cells with 98 used become 200.
    const int cells = std::min(std::max(2 * t.capacity, t.used + 4), kMaxTreeCells);
    t.room->resize(static_cast<std::size_t>(cells) * 12, 0);
    // resize may move the data, so the pointer must be renewed before another word is read or
    // written.
    t.words = t.room->data();
    t.capacity = cells;
    return true;
}

int splitLeaf(Quadtree& t, const Mesh& m, double x0, double y0, int e, int cell)
{
    const int level = t.word(cell, 2);
    // Elements meeting at one node stay together however often the cell is split, so more than ten
    // of them would recurse without end but for the level limit. The test comes before the cell is
    // altered.
    if (level + 1 > kMaxTreeLevel || !roomForChildren(t))
        return DRIFTAN_TREE_FULL;
    // Copied first because the child numbers overwrite words 3 to 6.
    int held[10];
    for (int i = 0; i < 10; ++i)
        held[i] = t.word(cell, 3 + i);
    for (int q = 0; q < 4; ++q) {
        const int child = t.used + 1 + q;
        t.word(child, 1) = 0;
        t.word(child, 2) = static_cast<int16_t>(level + 1);
        t.word(cell, 3 + q) = static_cast<int16_t>(child);
    }
    // Must be raised before elements are handed down, since a child may split in turn and claim
    // the next four cells.
    t.used += 4;
    t.word(cell, 1) = 11;
    for (int i = 0; i < 10; ++i)
        if (const int code = distribute(t, m, x0, y0, held[i], cell))
            return code;
    return distribute(t, m, x0, y0, e, cell);
}

int insert(Quadtree& t, const Mesh& m, double x0, double y0, int e, int cell)
{
    // 0 to 9 means a leaf with room, 10 a full leaf, and 11 a split cell whose elements belong to
    // its children.
    const int count = t.word(cell, 1);
    if (count <= 9) {
        t.word(cell, 3 + count) = static_cast<int16_t>(e);
        t.word(cell, 1) = static_cast<int16_t>(count + 1);
        return 0;
    }
    if (count == 10)
        return splitLeaf(t, m, x0, y0, e, cell);
    return distribute(t, m, x0, y0, e, cell);
}

// The leaf whose region holds (x, y), with its lower-left corner.
int leafOf(const Quadtree& t, double x, double y)
{
    // A point outside the box still ends in some leaf; callers that need containment test the
    // elements themselves.
    int cell = 1;
    double x0 = t.box.xmin, y0 = t.box.ymin;
    while (t.split(cell)) {
        double xm, ym;
        midpoint(t, cell, x0, y0, xm, ym);
        const Quadrant q = quadrantOf(x, y, xm, ym);
        // Passing x0 and y0 as both input and output works because the inputs are taken by value.
        childCorner(q, x0, y0, xm, ym, x0, y0);
        cell = t.word(cell, 3 + q);
    }
    return cell;
}

// Area from the three side lengths, so the node order does not matter: sides 3, 4 and 5 give s = 6
// and area 6.
double heron(double ax, double ay, double bx, double by, double cx, double cy)
{
    const double a = std::hypot(cx - ax, cy - ay), b = std::hypot(bx - ax, by - ay), c = std::hypot(cx - bx, cy - by);
    const double s = (a + b + c) / 2;
    return std::sqrt(s * (s - a) * (s - b) * (s - c));
}

} // namespace

namespace {

int buildTree(const Mesh& m, Quadtree& tree)
{
    double xmin = std::numeric_limits<double>::max(), ymin = xmin;
    double xmax = -std::numeric_limits<double>::max(), ymax = xmax;
    for (int i = 1; i <= m.nn; ++i) {
        xmin = std::min(xmin, m.x(i));
        xmax = std::max(xmax, m.x(i));
        ymin = std::min(ymin, m.y(i));
        ymax = std::max(ymax, m.y(i));
    }
    if (m.nn == 0)
        tree.box = {xmin, ymin, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    else
        tree.box = {xmin, ymin, std::abs(xmax - xmin), std::abs(ymax - ymin)};
    // With no cells, used stays 0, which the searches take as an empty tree.
    if (tree.capacity < 1)
        return 0;
    tree.word(1, 1) = 0;
    tree.word(1, 2) = 1;
    tree.used = 1;
    if (m.nn == 0)
        return 0; // no node to place an element by
    for (int e = 1; e <= m.ne; ++e)
        if (const int code = insert(tree, m, tree.box.xmin, tree.box.ymin, e, 1))
            return code;
    return 0;
}

} // namespace

int MONTAARVORE(const Mesh& m, int16_t* ARVORE, Quadtree& tree, std::vector<int16_t>* room)
{
    // Starts with two cells per element: 500 elements give 1000 cells, or 12000 words, which
    // ARVORE must hold when no room is given.
    const int cells = std::min(2 * std::max(m.ne, 0), kMaxTreeCells);
    tree.room = room;
    tree.used = 0;
    if (!room) {
        tree.words = ARVORE;
        tree.capacity = cells;
        return buildTree(m, tree);
    }
    // At least one cell, so data() points at real storage even for an empty mesh. The tree keeps
    // pointing into room, which must outlive it.
    room->assign(static_cast<std::size_t>(std::max(cells, 1)) * 12, 0);
    tree.words = room->data();
    tree.capacity = cells;
    const int code = buildTree(m, tree);
    // Copied even after a failed build, and cut to the starting size if the tree grew beyond it;
    // the searches use room, not this copy.
    if (ARVORE)
        std::copy_n(room->begin(), static_cast<std::size_t>(std::min(tree.used, cells)) * 12, ARVORE);
    return code;
}

void AREAELEMENTOS(const Mesh& m, double* AREAELEM)
{
    for (int e = 1; e <= m.ne; ++e) {
        const int c1 = m.node(e, 1), c2 = m.node(e, 2), c3 = m.node(e, 3);
        double a = heron(m.x(c1), m.y(c1), m.x(c2), m.y(c2), m.x(c3), m.y(c3));
        // A quadrilateral is cut along the diagonal from corner 1 to corner 3.
        if (m.isQuad(e)) {
            const int c4 = m.node(e, 4);
            a += heron(m.x(c1), m.y(c1), m.x(c3), m.y(c3), m.x(c4), m.y(c4));
        }
        AREAELEM[e - 1] = a;
    }
}

bool elementAccepts(const Mesh& m, int e, double x, double y)
{
    double xlo = m.x(m.node(e, 1)), xhi = xlo, ylo = m.y(m.node(e, 1)), yhi = ylo;
    for (int col = 2; col <= 4; ++col) {
        const int n = m.node(e, col);
        xlo = std::min(xlo, m.x(n));
        xhi = std::max(xhi, m.x(n));
        ylo = std::min(ylo, m.y(n));
        yhi = std::max(yhi, m.y(n));
    }
    // Needed for the edge test below, which would otherwise accept points on the extension of an
    // edge.
    if (x < xlo || x > xhi || y < ylo || y > yhi)
        return false;
    const int nc = m.corners(e);
    int sum = 0;
    bool onEdge = false;
    for (int k = 1; k <= nc; ++k) {
        const int a = m.corner(e, k), b = m.corner(e, k + 1);
        // The sign tells the side of the edge, and equal signs all round mean inside for either
        // node order. In the triangle (0,0), (4,0), (0,4) the point (1,1) gives 4, 8, 4 and a sum
        // of 3; (3,3) gives 12, -8, 12 and a sum of 1.
        const double c = (m.x(a) - x) * (m.y(b) - y) - (m.y(a) - y) * (m.x(b) - x);
        if (std::abs(c) < kEdgeBand)
            onEdge = true;
        else
            sum += c > 0 ? 1 : -1;
    }
    return std::abs(sum) == nc || onEdge;
}

int LOCALIZAELEMENTO(const Quadtree& tree, const Mesh& m, double x, double y, int16_t& elem)
{
    if (tree.used < 1)
        return 0;
    const int leaf = leafOf(tree, x, y);
    const int count = tree.word(leaf, 1);
    for (int i = 0; i < count; ++i) {
        const int e = tree.word(leaf, 3 + i);
        // LOCALIZAPARTICULA has already tested this element. If no other accepts the point, elem
        // is left unchanged.
        if (e == elem)
            continue;
        if (elementAccepts(m, e, x, y)) {
            elem = static_cast<int16_t>(e);
            return 1;
        }
    }
    return 0;
}

int VIZINHOSELEMENTO(const Quadtree& tree, const Mesh& m, int e, int16_t* list, int capacity, int32_t& count)
{
    count = 0;
    if (tree.used < 1)
        return 0;
    const int nc = m.corners(e);
    for (int k = 1; k <= nc; ++k) {
        const int n = m.corner(e, k);
        // Elements sharing this node were filed in its leaf by their corners, so one leaf per
        // corner is enough.
        const int leaf = leafOf(tree, m.x(n), m.y(n));
        const int held = tree.word(leaf, 1);
        for (int i = 0; i < held; ++i) {
            const int cand = tree.word(leaf, 3 + i);
            // An element sharing an edge turns up at both of its ends.
            if (std::find(list, list + count, cand) != list + count)
                continue;
            bool shares = false;
            // The element e passes this test too, so it appears in its own list.
            for (int a = 1; a <= nc && !shares; ++a)
                for (int b = 1; b <= m.corners(cand) && !shares; ++b)
                    shares = m.corner(e, a) == m.corner(cand, b);
            if (!shares)
                continue;
            // On this return the list is full and count equals capacity.
            if (count >= capacity)
                return DRIFTAN_NEIGHBOURS_FULL;
            list[count++] = static_cast<int16_t>(cand);
        }
    }
    return 0;
}

} // namespace corvane::driftan
