// Quadratic element shape functions: the 6-node triangle and the 9-node
// quadrilateral, with first and second derivatives in the reference
// coordinates (xi, eta), and the bilinear corner functions of the
// quadrilateral's geometric map.
//
// Local node numbering (the connectivity order of the engines' element table):
//   triangle, reference triangle xi, eta >= 0, xi + eta <= 1 (area 1/2):
//     1 (0, 0), 2 (1, 0), 3 (0, 1); 4 (1/2, 0) edge 1-2, 5 (1/2, 1/2) edge 2-3,
//     6 (0, 1/2) edge 3-1
//   quadrilateral, reference square -1 <= xi, eta <= 1:
//     1 (-1, -1), 2 (1, -1), 3 (1, 1), 4 (-1, 1); 5 (0, -1) edge 1-2,
//     6 (1, 0) edge 2-3, 7 (0, 1) edge 3-4, 8 (-1, 0) edge 4-1; 9 (0, 0) centre
// C++ arrays below are 0-based: entry [i - 1] belongs to local node i.
//
// Everything is constexpr/inline and allocation free; the evaluations write
// into a caller-owned result set.
#ifndef CORVANE_ELEMENTS_SHAPE_FUNCTIONS_H
#define CORVANE_ELEMENTS_SHAPE_FUNCTIONS_H

namespace corvane::elements {

inline constexpr int kTriangleNodes = 6;
inline constexpr int kQuadNodes = 9;
inline constexpr int kQuadCorners = 4;

// Reference coordinates of the local nodes, by connectivity number - 1.
inline constexpr double kTriangleNodeXi[kTriangleNodes] = {0.0, 1.0, 0.0, 0.5, 0.5, 0.0};
inline constexpr double kTriangleNodeEta[kTriangleNodes] = {0.0, 0.0, 1.0, 0.0, 0.5, 0.5};
inline constexpr double kQuadNodeXi[kQuadNodes] = {-1.0, 1.0, 1.0, -1.0, 0.0, 1.0, 0.0, -1.0, 0.0};
inline constexpr double kQuadNodeEta[kQuadNodes] = {-1.0, -1.0, 1.0, 1.0, -1.0, 0.0, 1.0, 0.0, 0.0};

// Local node numbers (1-based) met when the reference grid is walked row by
// row, eta outer and xi inner, each increasing: grid values {0, 1/2, 1} with
// xi + eta <= 1 for the triangle, {-1, 0, 1} for the quadrilateral.
inline constexpr int kTriangleGridOrder[kTriangleNodes] = {1, 4, 2, 6, 5, 3};
inline constexpr int kQuadGridOrder[kQuadNodes] = {1, 5, 2, 8, 9, 6, 4, 7, 3};

// Values and derivatives of the shape functions at one point. For a triangle
// only the first six entries of each array are meaningful; the bilinear
// corner functions (M) are filled for a quadrilateral only.
struct ShapeSet {
    double n[kQuadNodes];        // N_i
    double dxi[kQuadNodes];      // dN_i/dxi
    double deta[kQuadNodes];     // dN_i/deta
    double dxixi[kQuadNodes];    // d2N_i/dxi2
    double dxieta[kQuadNodes];   // d2N_i/dxi deta
    double detaeta[kQuadNodes];  // d2N_i/deta2
    double m[kQuadCorners];      // bilinear M_c
    double mxi[kQuadCorners];    // dM_c/dxi
    double meta[kQuadCorners];   // dM_c/deta
    double mxieta[kQuadCorners]; // d2M_c/dxi deta
};

// Values only of the six triangle functions at (xi, eta).
constexpr void triangle_values(double xi, double eta, double n[kTriangleNodes])
{
    const double l = 1.0 - xi - eta;
    n[0] = l * (2.0 * l - 1.0);
    n[1] = xi * (2.0 * xi - 1.0);
    n[2] = eta * (2.0 * eta - 1.0);
    n[3] = 4.0 * xi * l;
    n[4] = 4.0 * xi * eta;
    n[5] = 4.0 * eta * l;
}

// Triangle functions with first and second derivatives; fills the first six
// entries of the N tables of s and leaves the bilinear tables alone.
constexpr void triangle_shape(double xi, double eta, ShapeSet& s)
{
    triangle_values(xi, eta, s.n);
    const double a = 4.0 * (xi + eta) - 3.0;
    s.dxi[0] = a;
    s.deta[0] = a;
    s.dxi[1] = 4.0 * xi - 1.0;
    s.deta[1] = 0.0;
    s.dxi[2] = 0.0;
    s.deta[2] = 4.0 * eta - 1.0;
    s.dxi[3] = 4.0 - 8.0 * xi - 4.0 * eta;
    s.deta[3] = -4.0 * xi;
    s.dxi[4] = 4.0 * eta;
    s.deta[4] = 4.0 * xi;
    s.dxi[5] = -4.0 * eta;
    s.deta[5] = 4.0 - 4.0 * xi - 8.0 * eta;
    constexpr double xx[kTriangleNodes] = {4.0, 4.0, 0.0, -8.0, 0.0, 0.0};
    constexpr double xe[kTriangleNodes] = {4.0, 0.0, 0.0, -4.0, 4.0, -4.0};
    constexpr double ee[kTriangleNodes] = {4.0, 0.0, 4.0, 0.0, 0.0, -8.0};
    for (int i = 0; i < kTriangleNodes; ++i) {
        s.dxixi[i] = xx[i];
        s.dxieta[i] = xe[i];
        s.detaeta[i] = ee[i];
    }
}

namespace detail {
// One-dimensional quadratic Lagrange functions on the points -1, 0, 1, with
// first and second derivatives: index 0 is l-, 1 is l0, 2 is l+.
struct Lagrange1D {
    double v[3], d[3], dd[3];
};
constexpr Lagrange1D lagrange3(double t)
{
    return Lagrange1D{
        {0.5 * (t * t - t), 1.0 - t * t, 0.5 * (t * t + t)}, {t - 0.5, -2.0 * t, t + 0.5}, {1.0, -2.0, 1.0}};
}
// Position (0: -1, 1: 0, 2: +1) of each quadrilateral node along xi and eta.
inline constexpr int kQuadXiPos[kQuadNodes] = {0, 2, 2, 0, 1, 2, 1, 0, 1};
inline constexpr int kQuadEtaPos[kQuadNodes] = {0, 0, 2, 2, 0, 1, 2, 1, 1};
} // namespace detail

// Values only of the nine quadrilateral functions at (xi, eta).
constexpr void quad_values(double xi, double eta, double n[kQuadNodes])
{
    const detail::Lagrange1D a = detail::lagrange3(xi), b = detail::lagrange3(eta);
    for (int i = 0; i < kQuadNodes; ++i)
        n[i] = a.v[detail::kQuadXiPos[i]] * b.v[detail::kQuadEtaPos[i]];
}

// Bilinear corner functions of the quadrilateral's geometric map and their
// derivatives at (xi, eta).
constexpr void bilinear_shape(double xi, double eta, ShapeSet& s)
{
    const double xm = 1.0 - xi, xp = 1.0 + xi, em = 1.0 - eta, ep = 1.0 + eta;
    s.m[0] = 0.25 * xm * em;
    s.m[1] = 0.25 * xp * em;
    s.m[2] = 0.25 * xp * ep;
    s.m[3] = 0.25 * xm * ep;
    s.mxi[0] = -0.25 * em;
    s.mxi[1] = 0.25 * em;
    s.mxi[2] = 0.25 * ep;
    s.mxi[3] = -0.25 * ep;
    s.meta[0] = -0.25 * xm;
    s.meta[1] = -0.25 * xp;
    s.meta[2] = 0.25 * xp;
    s.meta[3] = 0.25 * xm;
    s.mxieta[0] = 0.25;
    s.mxieta[1] = -0.25;
    s.mxieta[2] = 0.25;
    s.mxieta[3] = -0.25;
}

// Quadrilateral functions with first and second derivatives, and the
// bilinear corner functions.
constexpr void quad_shape(double xi, double eta, ShapeSet& s)
{
    const detail::Lagrange1D a = detail::lagrange3(xi), b = detail::lagrange3(eta);
    for (int i = 0; i < kQuadNodes; ++i) {
        const int p = detail::kQuadXiPos[i], q = detail::kQuadEtaPos[i];
        s.n[i] = a.v[p] * b.v[q];
        s.dxi[i] = a.d[p] * b.v[q];
        s.deta[i] = a.v[p] * b.d[q];
        s.dxixi[i] = a.dd[p] * b.v[q];
        s.dxieta[i] = a.d[p] * b.d[q];
        s.detaeta[i] = a.v[p] * b.dd[q];
    }
    bilinear_shape(xi, eta, s);
}

// Evaluation by element kind: 6 is the triangle, any other value the
// quadrilateral.
constexpr void shape_functions(double xi, double eta, int kind, ShapeSet& s)
{
    if (kind == kTriangleNodes)
        triangle_shape(xi, eta, s);
    else
        quad_shape(xi, eta, s);
}

// Values only, by node count: 6 is the triangle, any other the quadrilateral.
constexpr void shape_values(double xi, double eta, int kind, double n[kQuadNodes])
{
    if (kind == kTriangleNodes)
        triangle_values(xi, eta, n);
    else
        quad_values(xi, eta, n);
}

} // namespace corvane::elements

#endif
