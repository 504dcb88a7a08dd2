// Point location inside an element and inverse-distance interpolation of
// station values.
#include "Marquel.h"
#include "mesh_access.h"

#include "elements/shape_functions.h"

#include <cmath>
#include <limits>

using corvane::marquel::at;
using corvane::marquel::Connectivity;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

inline double frac(double t)
{
    return t - std::trunc(t);
}

// Pulls local coordinates that lie beyond +-1 back inside by q in [0, 0.1),
// drawn from a short sequence seeded by the element's corner-1 x coordinate,
// so the same element always gives the same q.
void keep_near_element(double x1, double& xi, double& eta)
{
    if (std::abs(xi) <= 1.0 && std::abs(eta) <= 1.0)
        return;
    const double s = std::abs(0.73562391876 + frac(x1));
    const double r1 = frac(9821.0 * s + 0.211327);
    const double r2 = frac(9821.0 * r1 + 0.211327);
    const double q = 0.1 * r2;
    auto pull = [q](double& t) {
        if (t > 1.0)
            t = 1.0 - q;
        else if (t < -1.0)
            t = -1.0 + q;
    };
    pull(xi);
    pull(eta);
}

// Local coordinates of (x, y) in the triangle of corners 1-3 by Cramer's
// rule; false for a degenerate (or non-finite) corner triangle.
bool triangle_local(const double* cx, const double* cy, double x, double y, double& xi, double& eta)
{
    const double ax = cx[1] - cx[0], ay = cy[1] - cy[0], bx = cx[2] - cx[0], by = cy[2] - cy[0];
    const double d = ax * by - bx * ay;
    if (d == 0.0 || !std::isfinite(d))
        return false;
    const double px = x - cx[0], py = y - cy[0];
    xi = (by * px - bx * py) / d;
    eta = (ax * py - ay * px) / d;
    return true;
}

// Local coordinates of (x, y) in the quadrilateral of corners 1-4, inverting
// the bilinear map. Coordinates are taken relative to corner 1 so that large
// map coordinates do not cancel; the quadratic in xi is solved in the form
// without cancellation, preferring the root (sqrt(disc) - b) / (2a) and
// taking the other when that one lies beyond +-1; eta comes from whichever
// of the two map equations has the larger divisor. False when the quadratic
// has no real root or the result is not finite.
bool quad_local(const double* cx, const double* cy, double x, double y, double& xi, double& eta)
{
    double rx[4], ry[4];
    for (int c = 0; c < 4; ++c) {
        rx[c] = cx[c] - cx[0];
        ry[c] = cy[c] - cy[0];
    }
    const double px = x - cx[0], py = y - cy[0];
    const double A = 4.0 * px - (rx[0] + rx[1] + rx[2] + rx[3]);
    const double B = rx[0] - rx[1] - rx[2] + rx[3];
    const double C = rx[0] - rx[1] + rx[2] - rx[3];
    const double D = -rx[0] - rx[1] + rx[2] + rx[3];
    const double E = 4.0 * py - (ry[0] + ry[1] + ry[2] + ry[3]);
    const double F = -ry[0] - ry[1] + ry[2] + ry[3];
    const double G = -ry[0] + ry[1] + ry[2] - ry[3];
    const double H = ry[0] - ry[1] + ry[2] - ry[3];
    // A = -B xi + D eta + C xi eta and E = G xi + F eta + H xi eta.
    const double a = B * H + G * C;
    const double b = A * H + B * F - C * E + G * D;
    const double c = A * F - D * E;
    if (a == 0.0) {
        xi = -c / b;
    } else {
        const double disc = b * b - 4.0 * a * c;
        if (disc < 0.0)
            return false;
        const double sq = std::sqrt(disc);
        // first = (sq - b) / (2a), second = -(b + sq) / (2a); first * second = c / a.
        const double first = b >= 0.0 ? -2.0 * c / (b + sq) : (sq - b) / (2.0 * a);
        const double second = b >= 0.0 ? -(b + sq) / (2.0 * a) : 2.0 * c / (sq - b);
        xi = std::abs(first) <= 1.0 ? first : second;
    }
    const double d1 = F + H * xi, d2 = D + C * xi;
    eta = std::abs(d1) >= std::abs(d2) ? (E - G * xi) / d1 : (A + B * xi) / d2;
    return std::isfinite(xi) && std::isfinite(eta);
}

inline double distance(double x, double y, double sx, double sy)
{
    const double dx = x - sx, dy = y - sy;
    return std::sqrt(dx * dx + dy * dy);
}

// Inverse-distance weighting seen from one point: w = 1 / (r + dMin)^p.
// A station at zero weighted distance (r + dMin = 0, p > 0) would have an
// infinite weight: such stations then share the weight and all others get
// none, so a point on a station takes its value. Otherwise the weights are
// scaled by the largest one, (nearest / (r + dMin))^p, which leaves the
// weighted means unchanged and keeps all weights from underflowing together
// for large distances or powers.
class IdwWeighting {
public:
    IdwWeighting(int32_t n, double dMin, double p, double x, double y, const double* sx, const double* sy)
        : dMin_(dMin), p_(p), x_(x), y_(y), sx_(sx), sy_(sy)
    {
        for (int32_t j = 0; j < n; ++j)
            nearest_ = std::fmin(nearest_, distance(x, y, sx[j], sy[j]) + dMin);
        onStation_ = p > 0.0 && nearest_ == 0.0;
        scale_ = p > 0.0 && nearest_ > 0.0 && std::isfinite(nearest_);
    }
    double weight(int32_t j) const
    {
        const double d = distance(x_, y_, sx_[j], sy_[j]) + dMin_;
        if (onStation_)
            return d == 0.0 ? 1.0 : 0.0;
        return scale_ ? std::pow(nearest_ / d, p_) : 1.0 / std::pow(d, p_);
    }

private:
    double dMin_, p_, x_, y_;
    const double *sx_, *sy_;
    double nearest_ = std::numeric_limits<double>::infinity();
    bool onStation_ = false, scale_ = false;
};

double idw_scalar(int32_t n, double dMin, double p, double x, double y, const double* sx, const double* sy,
                  const double* v)
{
    if (n < 1)
        return kNaN;
    const IdwWeighting wt(n, dMin, p, x, y, sx, sy);
    double sw = 0.0, swv = 0.0;
    for (int32_t j = 0; j < n; ++j) {
        const double w = wt.weight(j);
        sw += w;
        swv += w * v[j];
    }
    return swv / sw;
}

// Weighted mean magnitude and mean direction of the weighted unit vectors.
void idw_vector(int32_t n, double dMin, double p, double x, double y, const double* sx, const double* sy,
                const double* mag, const double* dir, double& m, double& d)
{
    if (n < 1) {
        m = d = kNaN;
        return;
    }
    const IdwWeighting wt(n, dMin, p, x, y, sx, sy);
    double sw = 0.0, swm = 0.0, ss = 0.0, sc = 0.0;
    for (int32_t j = 0; j < n; ++j) {
        const double w = wt.weight(j);
        sw += w;
        swm += w * mag[j];
        ss += w * std::sin(dir[j]);
        sc += w * std::cos(dir[j]);
    }
    m = swm / sw;
    d = std::atan2(ss / sw, sc / sw);
}

} // namespace

extern "C" {

void CALCEST(int32_t elem, int32_t nElem, int32_t /*nNodes*/, int32_t* nn, int32_t* status, double x, double y,
             const double* X, const double* Y, double* N, const int32_t* conn)
{
    const Connectivity table{conn, nElem};
    const bool quad = table.is_quad(elem);
    *nn = quad ? 9 : 6;
    double cx[4], cy[4];
    corvane::marquel::element_coordinates(table, elem, quad ? 4 : 3, X, Y, cx, cy);
    double xi = 0.0, eta = 0.0;
    if (quad ? !quad_local(cx, cy, x, y, xi, eta) : !triangle_local(cx, cy, x, y, xi, eta)) {
        *status = quad ? 2 : 1;
        return;
    }
    *status = 0;
    keep_near_element(cx[0], xi, eta);
    corvane::elements::shape_values(xi, eta, *nn, N);
}

void DISTMARE(int32_t n, double dMin, double p, double x, double y, const double* sx, const double* sy, const double* v,
              double* result)
{
    *result = idw_scalar(n, dMin, p, x, y, sx, sy, v);
}

void ESTEMNOS(int32_t mode, int32_t nNodes, int32_t nSta, double dMin, double p, const double* X, const double* Y,
              const double* sx, const double* sy, const double* v, double* out)
{
    for (int32_t i = 0; i < nNodes; ++i) {
        if (mode == 1)
            idw_vector(nSta, dMin, p, X[i], Y[i], sx, sy, v, v + (nSta > 0 ? nSta : 0), out[i], out[nNodes + i]);
        else
            out[i] = idw_scalar(nSta, dMin, p, X[i], Y[i], sx, sy, v);
    }
}

void ESTVENTOELEM(int32_t /*unused1*/, int32_t nElem, int32_t nSta, int32_t /*unused4*/, const int32_t* conn,
                  double dMin, double p, const double* X, const double* Y, const double* sx, const double* sy,
                  const double* mag, const double* dir, double* out)
{
    const Connectivity table{conn, nElem};
    for (int32_t e = 1; e <= nElem; ++e) {
        double x, y;
        if (table.is_quad(e)) {
            x = at(X, table(e, 9));
            y = at(Y, table(e, 9));
        } else {
            x = (at(X, table(e, 4)) + at(X, table(e, 5)) + at(X, table(e, 6))) / 3.0;
            y = (at(Y, table(e, 4)) + at(Y, table(e, 5)) + at(Y, table(e, 6))) / 3.0;
        }
        idw_vector(nSta, dMin, p, x, y, sx, sy, mag, dir, out[e - 1], out[nElem + e - 1]);
    }
}

} // extern "C"
