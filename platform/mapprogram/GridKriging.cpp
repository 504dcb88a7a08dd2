// Ordinary point kriging. With the neighbourhood search each node solves its
// own system over the neighbours found (a node whose neighbour set equals the
// previous node's reuses that factorisation); without it one system over all
// data is solved once in dual form and every node is a weighted sum.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <Eigen/Dense>

#include "GriddingMethods.h"

namespace corvane::gridding {

namespace {

// The dense matrix grows with the square of the points: 6000 of them need 6001 x 6001 doubles,
// about 288 MB, before the factorisation's own copy.
constexpr size_t kMaxGlobalPoints = 6000;

// Measures the variogram between two places, with anisotropy applied to the offset. It keeps a
// reference, so the Variogram must outlive it; the sine and cosine are computed once because
// operator() runs for every pair.
struct VarioFrame {
    const Variogram& v;
    double ca, sa;
    explicit VarioFrame(const Variogram& vg) : v(vg)
    {
        const double a = vg.anisotropyAngle * M_PI / 180.0;
        ca = std::cos(a);
        sa = std::sin(a);
    }
    double operator()(const DataPoint& p, double x, double y) const { return at(p.x - x, p.y - y); }
    double operator()(const DataPoint& p, const DataPoint& q) const { return at(p.x - q.x, p.y - q.y); }
    double at(double dx, double dy) const
    {
        if (v.anisotropyRatio == 1.0)
            return v.gamma(std::sqrt(dx * dx + dy * dy));
        // The offset is turned onto the anisotropy axes and its cross component stretched by the
        // ratio. With angle 90 and ratio 2, an offset of (0, 3) counts as distance 3, while (3, 0)
        // counts as 6.
        const double u = dx * ca + dy * sa, w = (-dx * sa + dy * ca) * v.anisotropyRatio;
        return v.gamma(std::sqrt(u * u + w * w));
    }
};

Eigen::MatrixXd krigingMatrix(const std::vector<DataPoint>& pts, const std::vector<int>& ids, const VarioFrame& g)
{
    const int n = int(ids.size());
    Eigen::MatrixXd m(n + 1, n + 1);
    for (int a = 0; a < n; ++a) {
        m(a, a) = 0;
        for (int b = a + 1; b < n; ++b)
            m(a, b) = m(b, a) = g(pts[size_t(ids[size_t(a)])], pts[size_t(ids[size_t(b)])]);
        // The border of ones, with the zero corner, adds the condition that the weights sum to
        // one. It also makes the matrix indefinite, so it needs a pivoting LU; a Cholesky
        // factorisation would not do.
        m(a, n) = m(n, a) = 1.0;
    }
    m(n, n) = 0;
    return m;
}

} // namespace

void gridKriging(const std::vector<DataPoint>& pts, const GridSettings& s, SurferGrid& grid)
{
    if (s.krigType != 1 || s.krigDriftType != 1)
        throw GridError(fmt::format("Krigagem tipo {} com deriva {} não disponível.", s.krigType, s.krigDriftType));
    if (!(s.variogram.param1 > 0))
        throw GridError("Variograma inválido: a inclinação deve ser maior que zero.");
    if (pts.size() < 2)
        throw GridError("Dados insuficientes: a krigagem precisa de ao menos 2 pontos distintos.");
    const VarioFrame g(s.variogram);

    if (!s.searchEnable) {
        if (pts.size() > kMaxGlobalPoints)
            throw GridError(
                fmt::format("Krigagem sem busca por vizinhança limitada a {} pontos ({} dados): ative a busca.",
                            kMaxGlobalPoints, pts.size()));
        std::vector<int> ids(pts.size());
        for (size_t k = 0; k < ids.size(); ++k)
            ids[k] = int(k);
        const Eigen::MatrixXd m = krigingMatrix(pts, ids, g);
        // The last entry stays zero, which forces the point coefficients to sum to zero. For z =
        // 10 and 20 at distance 1 and gamma(h) = h, the solution is 5, -5 and the constant 15; at
        // the first point that gives 15 + 0 - 5 = 10.
        Eigen::VectorXd rhs = Eigen::VectorXd::Zero(Eigen::Index(pts.size()) + 1);
        for (size_t k = 0; k < pts.size(); ++k)
            rhs(Eigen::Index(k)) = pts[k].z;
        const Eigen::VectorXd ab = m.partialPivLu().solve(rhs);
        // partialPivLu does not report a singular matrix, so non-finite coefficients are the sign
        // looked for before any node is written.
        if (!ab.allFinite())
            throw GridError("Sistema de krigagem singular.");
        forEachRow(grid.ny, s, [&](int j) {
            const double y = grid.y(j);
            for (int i = 0; i < grid.nx; ++i) {
                const double x = grid.x(i);
                double v = ab(Eigen::Index(pts.size()));
                for (size_t k = 0; k < pts.size(); ++k)
                    v += ab(Eigen::Index(k)) * g(pts[k], x, y);
                grid.at(i, j) = v;
            }
        });
        return;
    }

    const PointIndex index(pts);
    const SearchParams sp = searchParams(s);
    // At least one neighbour is required even when the setting is 0, so ids is never empty below.
    const int minData = std::max(1, s.minData);
    forEachRow(grid.ny, s, [&](int j) {
        std::vector<Neighbour> nb;
        // The factorisation and its id list belong to one row, so reuse happens between nodes of
        // the same row and each row starts afresh with an empty lastIds.
        std::vector<int> ids, lastIds;
        Eigen::PartialPivLU<Eigen::MatrixXd> lu;
        Eigen::VectorXd rhs;
        const double y = grid.y(j);
        for (int i = 0; i < grid.nx; ++i) {
            const double x = grid.x(i);
            int empty = 0;
            index.search(x, y, sp, nb, &empty);
            // A skipped node keeps the value the grid held on entry.
            if (int(nb.size()) < minData || empty > s.maxEmpty)
                continue;
            ids.clear();
            for (const auto& n : nb)
                ids.push_back(n.index);
            // Sorting makes the comparison with lastIds depend on the set alone: 9, 3, 8 and 3, 8,
            // 9 share one factorisation. The matrix and the right-hand side both follow this
            // order, so they stay matched.
            std::sort(ids.begin(), ids.end());
            if (ids.size() == 1) {
                // A single neighbour must get weight one, so its z is the answer. lu and lastIds
                // are left untouched and still agree for the next node.
                grid.at(i, j) = pts[size_t(ids[0])].z;
                continue;
            }
            if (ids != lastIds) {
                lu.compute(krigingMatrix(pts, ids, g));
                lastIds = ids;
            }
            const Eigen::Index n = Eigen::Index(ids.size());
            rhs.resize(n + 1);
            for (Eigen::Index a = 0; a < n; ++a)
                rhs(a) = g(pts[size_t(ids[size_t(a)])], x, y);
            rhs(n) = 1.0;
            const Eigen::VectorXd w = lu.solve(rhs);
            double v = 0;
            // The sum stops at n: the extra element of w is the multiplier of the weight
            // condition, not a weight.
            for (Eigen::Index a = 0; a < n; ++a)
                v += w(a) * pts[size_t(ids[size_t(a)])].z;
            if (std::isfinite(v))
                grid.at(i, j) = v;
        }
    });
}

} // namespace corvane::gridding
