// Minimum curvature: the smoothest surface through the data, the solution of
// (1 - T) del^4 z - T del^2 z = 0 with the data as fixed nodes. Solved by
// relaxation from a coarse grid to the fine one; each level starts from the
// interpolated solution of the level below. On the finest level the value
// fixed at a node is corrected from the data point's position to the node's
// by the local gradient, so data between nodes are honoured to second order.
#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "GriddingMethods.h"

namespace corvane::gridding {

namespace {

constexpr int kPad = 2;

struct Level {
    int nx, ny;
    double x0, y0, dx, dy;
    std::vector<double> z; // (nx + 4) x (ny + 4), padded by two ghost lines
    std::vector<signed char> fixed;
    std::vector<double> fixedValue, offX, offY, sumZ;
    std::vector<int> count;

    Level(int nx_, int ny_, double x0_, double y0_, double dx_, double dy_)
        : nx(nx_),
          ny(ny_),
          x0(x0_),
          y0(y0_),
          dx(dx_),
          dy(dy_),
          z(size_t(nx_ + 2 * kPad) * (ny_ + 2 * kPad), 0.0),
          fixed(size_t(nx_) * ny_, 0),
          fixedValue(size_t(nx_) * ny_, 0),
          offX(size_t(nx_) * ny_, 0),
          offY(size_t(nx_) * ny_, 0),
          sumZ(size_t(nx_) * ny_, 0),
          count(size_t(nx_) * ny_, 0)
    {
    }
    int stride() const { return nx + 2 * kPad; }
    double& at(int i, int j) { return z[size_t(j + kPad) * stride() + size_t(i + kPad)]; }
    double at(int i, int j) const { return z[size_t(j + kPad) * stride() + size_t(i + kPad)]; }
    size_t node(int i, int j) const { return size_t(j) * nx + size_t(i); }

    void assign(const std::vector<DataPoint>& pts)
    {
        for (const auto& p : pts) {
            const double fi = (p.x - x0) / dx, fj = (p.y - y0) / dy;
            const int i = int(std::lround(fi)), j = int(std::lround(fj));
            if (i < 0 || j < 0 || i >= nx || j >= ny)
                continue;
            const size_t k = node(i, j);
            sumZ[k] += p.z;
            offX[k] += p.x - (x0 + i * dx);
            offY[k] += p.y - (y0 + j * dy);
            ++count[k];
        }
        for (size_t k = 0; k < count.size(); ++k)
            if (count[k] > 0) {
                fixed[k] = 1;
                sumZ[k] /= count[k];
                offX[k] /= count[k];
                offY[k] /= count[k];
                fixedValue[k] = sumZ[k];
            }
    }

    // Values of the fixed nodes moved from the data position to the node;
    // returns the largest change.
    double correctFixedValues()
    {
        double maxChange = 0;
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const size_t k = node(i, j);
                if (!fixed[k])
                    continue;
                const double gx = (at(i + 1, j) - at(i - 1, j)) / (2 * dx);
                const double gy = (at(i, j + 1) - at(i, j - 1)) / (2 * dy);
                const double v = sumZ[k] - gx * offX[k] - gy * offY[k];
                maxChange = std::max(maxChange, std::abs(v - fixedValue[k]));
                fixedValue[k] = v;
                at(i, j) = v;
            }
        return maxChange;
    }
};

// Ghost value beyond the edge from the edge value e and the value inside it:
// (1 - Tb) d2z/dn2 + Tb dz/dn = 0 in central differences.
inline double ghost(double edge, double inside, double tb)
{
    return (2 * (1 - tb) * edge - (1 - tb) * inside + 0.5 * tb * inside) / (1 - 0.5 * tb);
}

void refreshGhosts(Level& L, double tb)
{
    for (int j = 0; j < L.ny; ++j) {
        L.at(-1, j) = ghost(L.at(0, j), L.at(1, j), tb);
        L.at(-2, j) = ghost(L.at(-1, j), L.at(0, j), tb);
        L.at(L.nx, j) = ghost(L.at(L.nx - 1, j), L.at(L.nx - 2, j), tb);
        L.at(L.nx + 1, j) = ghost(L.at(L.nx, j), L.at(L.nx - 1, j), tb);
    }
    for (int i = -kPad; i < L.nx + kPad; ++i) {
        L.at(i, -1) = ghost(L.at(i, 0), L.at(i, 1), tb);
        L.at(i, -2) = ghost(L.at(i, -1), L.at(i, 0), tb);
        L.at(i, L.ny) = ghost(L.at(i, L.ny - 1), L.at(i, L.ny - 2), tb);
        L.at(i, L.ny + 1) = ghost(L.at(i, L.ny), L.at(i, L.ny - 1), tb);
    }
}

// Relaxation sweeps until the largest change is below `tol`; returns the sweeps made.
int relax(Level& L, double t, double tb, double omega, double tol, int maxSweeps, const GridSettings& s)
{
    const double a = 1 / (L.dx * L.dx), b = 1 / (L.dy * L.dy);
    const double c4 = 1 - t;
    const double cc = c4 * (6 * a * a + 6 * b * b + 8 * a * b) + t * (2 * a + 2 * b);
    const int st = L.stride();
    for (int sweep = 1; sweep <= maxSweeps; ++sweep) {
        refreshGhosts(L, tb);
        double maxChange = 0;
        for (int j = 0; j < L.ny; ++j) {
            double* row = &L.at(0, j);
            for (int i = 0; i < L.nx; ++i) {
                if (L.fixed[L.node(i, j)])
                    continue;
                double* p = row + i;
                const double zc = *p;
                const double xe = p[1] + p[-1], ye = p[st] + p[-st];
                const double d4x = a * a * (p[2] + p[-2] - 4 * xe + 6 * zc);
                const double d4y = b * b * (p[2 * st] + p[-2 * st] - 4 * ye + 6 * zc);
                const double dxy =
                    2 * a * b * (p[st + 1] + p[st - 1] + p[-st + 1] + p[-st - 1] - 2 * (xe + ye) + 4 * zc);
                const double lap = a * (xe - 2 * zc) + b * (ye - 2 * zc);
                const double change = omega * (c4 * (d4x + d4y + dxy) - t * lap) / cc;
                *p = zc - change;
                maxChange = std::max(maxChange, std::abs(change));
            }
        }
        if (!std::isfinite(maxChange))
            throw GridError("Curvatura mínima divergiu: reduza o fator de relaxação.");
        if (maxChange < tol)
            return sweep;
        if (s.cancel && s.cancel->load())
            throw GridError("Interpolação cancelada.");
    }
    return maxSweeps;
}

} // namespace

void gridMinimumCurvature(const std::vector<DataPoint>& pts, const GridSettings& s, SurferGrid& grid)
{
    const double t = s.mcInternalTension, tb = s.mcBoundaryTension;
    if (t < 0 || t > 1 || tb < 0 || tb > 1)
        throw GridError("Curvatura mínima: as tensões devem estar entre 0 e 1.");
    if (!(s.mcRelaxation > 0 && s.mcRelaxation < 2))
        throw GridError("Curvatura mínima: o fator de relaxação deve estar entre 0 e 2.");
    if (s.mcMaxIterations < 1)
        throw GridError("Curvatura mínima: o número máximo de iterações deve ser positivo.");
    double zlo = pts[0].z, zhi = zlo;
    for (const auto& p : pts) {
        zlo = std::min(zlo, p.z);
        zhi = std::max(zhi, p.z);
    }
    // The residual bounds the error of the surface; the change of one
    // relaxation sweep underestimates that error by far when the relaxation
    // converges slowly, so the sweeps go on to a fiftieth of it.
    const double tol = (s.mcMaxResidual > 0 ? s.mcMaxResidual : (zhi - zlo) * 1e-3) * 0.02;

    // Least-squares plane as the first guess.
    double sx = 0, sy = 0, sz = 0, sxx = 0, sxy = 0, syy = 0, sxz = 0, syz = 0;
    const double cx = grid.xMin, cy = grid.yMin;
    for (const auto& p : pts) {
        const double x = p.x - cx, y = p.y - cy;
        sx += x;
        sy += y;
        sz += p.z;
        sxx += x * x;
        sxy += x * y;
        syy += y * y;
        sxz += x * p.z;
        syz += y * p.z;
    }
    const double n = double(pts.size());
    double pa = 0, pb = 0, pc = sz / n;
    {
        const double m00 = sxx - sx * sx / n, m01 = sxy - sx * sy / n, m11 = syy - sy * sy / n;
        const double r0 = sxz - sx * sz / n, r1 = syz - sy * sz / n;
        const double det = m00 * m11 - m01 * m01;
        if (std::abs(det) > 1e-12 * (std::abs(m00 * m11) + 1e-300)) {
            pa = (r0 * m11 - r1 * m01) / det;
            pb = (m00 * r1 - m01 * r0) / det;
            pc = (sz - pa * sx - pb * sy) / n;
        }
    }

    // Levels: spacing multiplied by 2 while the coarse grid keeps 8 intervals.
    std::vector<int> factors{1};
    while ((grid.nx - 1) / (factors.back() * 2) >= 8 && (grid.ny - 1) / (factors.back() * 2) >= 8)
        factors.push_back(factors.back() * 2);
    std::unique_ptr<Level> prev;
    const int perLevel = s.mcMaxIterations;
    for (size_t li = factors.size(); li-- > 0;) {
        const int f = factors[li];
        const int lnx = (grid.nx - 1 + f - 1) / f + 1, lny = (grid.ny - 1 + f - 1) / f + 1;
        auto L = std::make_unique<Level>(lnx, lny, grid.xMin, grid.yMin, grid.dx() * f, grid.dy() * f);
        for (int j = 0; j < lny; ++j)
            for (int i = 0; i < lnx; ++i) {
                const double x = L->x0 + i * L->dx, y = L->y0 + j * L->dy;
                double v = pa * (x - cx) + pb * (y - cy) + pc;
                if (prev) {
                    // Bilinear from the coarser level (extended by its ghosts).
                    const double fi = std::min((x - prev->x0) / prev->dx, double(prev->nx - 1));
                    const double fj = std::min((y - prev->y0) / prev->dy, double(prev->ny - 1));
                    const int i0 = std::min(int(fi), prev->nx - 2), j0 = std::min(int(fj), prev->ny - 2);
                    const double u = fi - i0, w = fj - j0;
                    v = (1 - u) * (1 - w) * prev->at(i0, j0) + u * (1 - w) * prev->at(i0 + 1, j0) +
                        (1 - u) * w * prev->at(i0, j0 + 1) + u * w * prev->at(i0 + 1, j0 + 1);
                }
                L->at(i, j) = v;
            }
        L->assign(pts);
        for (int j = 0; j < lny; ++j)
            for (int i = 0; i < lnx; ++i)
                if (L->fixed[L->node(i, j)])
                    L->at(i, j) = L->fixedValue[L->node(i, j)];
        if (li == 0 && std::count(L->fixed.begin(), L->fixed.end(), 1) == 0)
            throw GridError("Dados insuficientes: nenhum dado dentro dos limites da grade.");
        relax(*L, t, tb, s.mcRelaxation, tol, perLevel, s);
        for (int round = 0; round < 40; ++round) {
            refreshGhosts(*L, tb);
            if (L->correctFixedValues() < tol)
                break;
            relax(*L, t, tb, s.mcRelaxation, tol, perLevel, s);
        }
        if (s.progress)
            s.progress(double(factors.size() - li) / double(factors.size()));
        prev = std::move(L);
    }
    for (int j = 0; j < grid.ny; ++j)
        for (int i = 0; i < grid.nx; ++i)
            grid.at(i, j) = prev->at(i, j);
}

} // namespace corvane::gridding
