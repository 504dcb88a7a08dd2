/*
 * Indexes mesh elements by position, to find the element at a point and to tell whether a segment
 * crosses element sides. Each inner node splits its cell at the centre into four children, and an
 * element's number is stored in every leaf its outline may reach. Cells aren't stored: each
 * descent carries the lower-left corner and derives the centre from the level. Numbers count from
 * 1, so 0 can mean no element. Coordinates are read from the shared node list at each call, so an
 * element must be removed before its nodes move and inserted again afterwards.
 */
#include "quadtree.h"

#include <algorithm>
#include <cmath>

namespace meshview {

namespace {
// One bit per quadrant lets several be combined in an int: UL | LR is 5, UR | LL is 10. The
// position in kOrder is also the index of the child.
enum Quadrant { UL = 1, UR = 2, LR = 4, LL = 8 };
constexpr int kOrder[4] = {UL, UR, LR, LL};

// Ties go left and down: a point exactly on the centre belongs to LL. Insertion and queries must
// share this rule, or a point on a dividing line would be sought in the wrong child.
int quadrantOf(double x, double y, double mx, double my)
{
    if (x <= mx)
        return y > my ? UL : LL;
    return y > my ? UR : LR;
}
} // namespace

bool PontoNoElemento(const TNos& nos, const TElemento& el, double x, double y)
{
    const int n = el.numvertices;
    // The inverted limits make the first vertex replace all four.
    double xmin = 1e308, xmax = -1e308, ymin = 1e308, ymax = -1e308;
    for (int i = 0; i < n; ++i) {
        const TNo& p = nos[el.vertice[i]];
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    if (x < xmin || x > xmax || y < ymin || y > ymax)
        return false;
    // Adds the side of each edge on which the point lies; equal signs all round mean inside, for
    // either vertex order. In the triangle (0,0), (4,0), (0,4) the point (1,1) gives 4, 8, 4 and
    // the sum 3, so it is inside. The point (3,3) gives 12, -8, 12 and the sum 1, so it is
    // outside.
    int sum = 0;
    for (int i = 0; i < n; ++i) {
        const TNo& a = nos[el.vertice[i]];
        const TNo& b = nos[el.vertice[(i + 1) % n]];
        const double c = (a.x - x) * (b.y - y) - (a.y - y) * (b.x - x);
        if (std::abs(c) < 0.0001)
            return true; // on the side's line
        sum += c > 0 ? 1 : -1;
    }
    return std::abs(sum) == n;
}

TQuadTree::TQuadTree(double xMinMalha, double yMinMalha, double xMaxMalha, double yMaxMalha, pTNos pNos,
                     pTElementos pElementos, bool emLongLat)
    : fXMinMalha(xMinMalha),
      fYMinMalha(yMinMalha),
      fXMaxMalha(xMaxMalha),
      fYMaxMalha(yMaxMalha),
      fDistX(std::abs(xMaxMalha - xMinMalha)),
      fDistY(std::abs(yMaxMalha - yMinMalha)),
      fRaiz(std::make_unique<Node>()),
      fNos(pNos),
      fElem(pElementos),
      fEmLongLat(emLongLat)
{
    // The root is an inner node from the start, so it never holds numbers itself and even the
    // first element goes to its children.
    fRaiz->inner = true;
}

TQuadTree::~TQuadTree() = default;

double TQuadTree::midX(double x0, int level) const
{
    // The offset halves with each level: for a mesh 100 wide it is 50 at level 1 and 25 at level
    // 2.
    return x0 + fDistX / std::ldexp(1.0, level);
}
double TQuadTree::midY(double y0, int level) const
{
    return y0 + fDistY / std::ldexp(1.0, level);
}

// Returns the quadrants the outline reaches, taken as unbounded quarters around the centre.
// Vertices alone aren't enough: with the centre at (5,5), the side from (1,4) to (9,8) has its
// ends in LL and UR but passes through UL. It meets x = 5 at y = 6, which adds UL and UR, and y =
// 5 at x = 3, which adds UL and LL.
int TQuadTree::quadrants(int ne, double mx, double my) const
{
    const TElemento& el = (*fElem)[ne - 1];
    const TNos& nos = *fNos;
    int set = 0;
    for (int j = 0; j < el.numvertices; ++j) {
        const double x1 = nos[el.vertice[j]].x, y1 = nos[el.vertice[j]].y;
        const int k = (j + 1) % el.numvertices;
        const double x2 = nos[el.vertice[k]].x, y2 = nos[el.vertice[k]].y;
        set |= quadrantOf(x1, y1, mx, my);
        // Skipping these avoids a division by zero in m or xc. Nothing is lost, as a side parallel
        // to an axis reaches only the quadrants of its ends.
        if (x1 == x2 || y1 == y2)
            continue;
        const double m = (y2 - y1) / (x2 - x1), b = y2 - m * x2;
        const double yc = m * mx + b;
        if (std::min(x1, x2) <= mx && mx <= std::max(x1, x2) && std::min(y1, y2) <= yc && yc <= std::max(y1, y2))
            set |= yc > my ? (UL | UR) : (LL | LR);
        const double xc = (my - b) / m;
        if (std::min(y1, y2) <= my && my <= std::max(y1, y2) && std::min(x1, x2) <= xc && xc <= std::max(x1, x2))
            set |= xc > mx ? (UR | LR) : (UL | LL);
    }
    return set;
}

void TQuadTree::Insere(int ne)
{
    if (fRaiz)
        insere(fXMinMalha, fYMinMalha, ne, fRaiz.get());
}

// Stores the number in a leaf with room, or else splits the leaf and passes its content on. At
// kMaxLevel a leaf grows past its capacity instead; otherwise elements that share a node could be
// split without end.
void TQuadTree::insere(double x0, double y0, int ne, Node* atual)
{
    if (!atual->inner && (static_cast<int>(atual->elements.size()) < kLeafCapacity || atual->level >= kMaxLevel)) {
        atual->elements.push_back(ne);
        return;
    }
    std::vector<int> work;
    if (atual->inner) {
        work.push_back(ne);
    } else {
        // A full leaf turns into an inner node of the same level.
        work = std::move(atual->elements);
        atual->elements.clear();
        work.push_back(ne);
        atual->inner = true;
    }
    const double mx = midX(x0, atual->level), my = midY(y0, atual->level);
    // Lower-left corners of the children in kOrder order. With x0 = y0 = 0 and the centre at
    // (50,50) they are (0,50), (50,50), (50,0) and (0,0).
    const double cx[4] = {x0, mx, mx, x0}, cy[4] = {my, my, y0, y0};
    for (int number : work) {
        const int set = quadrants(number, mx, my);
        for (int q = 0; q < 4; ++q) {
            if (!(set & kOrder[q]))
                continue;
            if (!atual->child[q]) {
                atual->child[q] = std::make_unique<Node>();
                // The level must be set before the recursive call, which uses it for the child's
                // centre and for the depth limit.
                atual->child[q]->level = atual->level + 1;
                atual->child[q]->parent = atual;
            }
            insere(cx[q], cy[q], number, atual->child[q].get());
        }
    }
}

void TQuadTree::Remove(int ne)
{
    if (fRaiz)
        remove(fXMinMalha, fYMinMalha, ne, fRaiz.get());
}

// Follows the quadrants insertion chose, which requires unchanged vertices and coordinates.
// Returns true when the node is left empty, so that its parent deletes it; Remove ignores the
// result for the root, which therefore stays. Sparse leaves aren't merged.
bool TQuadTree::remove(double x0, double y0, int ne, Node* atual)
{
    if (!atual->inner) {
        const auto it = std::find(atual->elements.begin(), atual->elements.end(), ne);
        if (it != atual->elements.end())
            atual->elements.erase(it);
        return atual->elements.empty();
    }
    const double mx = midX(x0, atual->level), my = midY(y0, atual->level);
    const double cx[4] = {x0, mx, mx, x0}, cy[4] = {my, my, y0, y0};
    const int set = quadrants(ne, mx, my);
    for (int q = 0; q < 4; ++q)
        if ((set & kOrder[q]) && atual->child[q] && remove(cx[q], cy[q], ne, atual->child[q].get()))
            atual->child[q].reset();
    return std::all_of(atual->child.begin(), atual->child.end(), [](const auto& c) { return !c; });
}

int TQuadTree::QualElementoContemPonto(double x, double y) const
{
    return fRaiz ? pointQuery(fXMinMalha, fYMinMalha, x, y, fRaiz.get()) : 0;
}

// Walks down a single path, since a point has one quadrant per level, moving the corner to that of
// the chosen child. When a point lies on a side shared by two elements, the first match in the
// leaf wins.
int TQuadTree::pointQuery(double x0, double y0, double x, double y, const Node* atual) const
{
    while (atual && atual->inner) {
        const double mx = midX(x0, atual->level), my = midY(y0, atual->level);
        const int q = quadrantOf(x, y, mx, my);
        const int idx = q == UL ? 0 : (q == UR ? 1 : (q == LR ? 2 : 3));
        if (q == UL || q == UR)
            y0 = my;
        if (q == UR || q == LR)
            x0 = mx;
        atual = atual->child[idx].get();
    }
    // A missing child means that no stored element reaches that quadrant.
    if (!atual)
        return 0;
    for (int ne : atual->elements)
        if (PontoNoElemento(*fNos, (*fElem)[ne - 1], x, y))
            return ne;
    return 0;
}

bool TQuadTree::ExisteElementosSobreReta(double xi, double yi, double xf, double yf) const
{
    bool found = false;
    const double seg[4] = {xi, yi, xf, yf};
    if (fRaiz)
        segmentQuery(fXMinMalha, fYMinMalha, seg, fRaiz.get(), found);
    return found;
}

bool TQuadTree::segmentCrossesLeaf(const Node* leaf, const double seg[4]) const
{
    const TNos& nos = *fNos;
    const double d1x = seg[2] - seg[0], d1y = seg[3] - seg[1];
    bool found = false;
    for (int ne : leaf->elements) {
        const TElemento& el = (*fElem)[ne - 1];
        for (int j = 0; j < el.numvertices; ++j) {
            const TNo& p = nos[el.vertice[j]];
            const TNo& q = nos[el.vertice[(j + 1) % el.numvertices]];
            const double d2x = q.x - p.x, d2y = q.y - p.y;
            const double den = d1x * d2y - d1y * d2x;
            // Zero means parallel lines, collinear ones included, or a side or segment of zero
            // length; none of these counts as a crossing.
            if (den == 0)
                continue;
            const double wx = seg[0] - p.x, wy = seg[1] - p.y;
            // s is the position of the crossing along the element's side and t along the segment,
            // both from 0 to 1. The margins leave out contacts near the ends, such as a segment
            // that starts at a node. For (0,0) to (10,0), the side (5,-1) to (5,1) gives s = t =
            // 0.5 and counts; the side (5,0) to (5,2) gives s = 0 and doesn't.
            const double s = (d1x * wy - d1y * wx) / den;
            const double t = (d2x * wy - d2y * wx) / den;
            if (s >= 0.05 && s <= 0.95 && t >= 0.05 && t <= 0.95)
                found = true;
        }
    }
    return found;
}

void TQuadTree::segmentQuery(double x0, double y0, const double seg[4], const Node* atual, bool& found) const
{
    if (!atual)
        return;
    if (!atual->inner) {
        if (!atual->elements.empty() && segmentCrossesLeaf(atual, seg))
            found = true;
        return;
    }
    const double mx = midX(x0, atual->level), my = midY(y0, atual->level);
    const int a = quadrantOf(seg[0], seg[1], mx, my), b = quadrantOf(seg[2], seg[3], mx, my);
    int set = a | b;
    // Ends in diagonally opposite quadrants: the line passes through one of
    // the two others, above or below the centre.
    if ((a | b) == (UL | LR) || (a | b) == (UR | LL)) {
        // The divisor can't be zero here, because opposite quadrants put one end at x <= mx and
        // the other beyond it. For (1,4) to (9,8) around (5,5), yc is 6, so UL is added.
        const double slope = (seg[3] - seg[1]) / (seg[2] - seg[0]);
        const double yc = seg[1] + slope * (mx - seg[0]);
        if ((a | b) == (UL | LR))
            set |= yc > my ? UR : LL;
        else
            set |= yc > my ? UL : LR;
    }
    const double cx[4] = {x0, mx, mx, x0}, cy[4] = {my, my, y0, y0};
    bool first = true;
    for (int q = 0; q < 4; ++q) {
        if (!(set & kOrder[q]))
            continue;
        // found only ever turns from false to true, so the remaining quadrants are skipped after
        // the first crossing.
        if (first || !found)
            segmentQuery(cx[q], cy[q], seg, atual->child[q].get(), found);
        first = false;
    }
}

// Drops the whole tree. Only the constructor makes a root, so afterwards Insere and Remove do
// nothing and the queries answer 0 and false.
void TQuadTree::Libera()
{
    fRaiz.reset();
}

} // namespace meshview
