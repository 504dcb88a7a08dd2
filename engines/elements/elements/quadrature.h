// Quadrature rules on the reference elements. Points are stored and used in
// the order given; weights are for the reference element itself (the
// triangle rules' weights sum to 1/2, the square rules' to 4).
//   T7   7-point degree-5 triangle rule
//   T13  13-point degree-7 triangle rule (negative centroid weight)
//   G3G3 3 x 3 Gauss-Legendre product rule, point k = a * 3 + b for xi_a, eta_b
//   G4G4 4 x 4 Gauss-Legendre product rule, point k = a * 4 + b for xi_a, eta_b
// select_triangle_rule / select_quad_rule give the pair used by an integration
// mode: 0 selects T7 and G3G3, any other value T13 and G4G4.
#ifndef CORVANE_ELEMENTS_QUADRATURE_H
#define CORVANE_ELEMENTS_QUADRATURE_H

namespace corvane::elements {

struct QuadratureRule {
    int points;
    const double* xi;
    const double* eta;
    const double* weight;
};

namespace detail {
inline constexpr double kT7a = 0.101286507323456, kT7b = 0.797426985353087;
inline constexpr double kT7c = 0.470142064105115, kT7d = 0.05971587178977;
inline constexpr double kT7w1 = 0.0629695902724135, kT7w2 = 0.066197076394253, kT7w3 = 0.1125;
inline constexpr double kT7Xi[7] = {kT7a, kT7b, kT7a, kT7c, kT7c, kT7d, 0.333333333333333};
inline constexpr double kT7Eta[7] = {kT7a, kT7a, kT7b, kT7d, kT7c, kT7c, 0.333333333333333};
inline constexpr double kT7W[7] = {kT7w1, kT7w1, kT7w1, kT7w2, kT7w2, kT7w2, kT7w3};

inline constexpr double kT13a = 0.0651301029022, kT13b = 0.8697397941956;
inline constexpr double kT13c = 0.3128654960049, kT13d = 0.0486903154253, kT13e = 0.6384441885698;
inline constexpr double kT13f = 0.260345966079, kT13g = 0.4793080678419, kT13h = 0.3333333333333;
inline constexpr double kT13w1 = 0.0266736178044, kT13w2 = 0.03855688044515;
inline constexpr double kT13w3 = 0.0878076287166, kT13w4 = -0.07478502223385;
inline constexpr double kT13Xi[13] = {kT13a, kT13b, kT13a, kT13c, kT13e, kT13d, kT13e,
                                      kT13c, kT13d, kT13f, kT13g, kT13f, kT13h};
inline constexpr double kT13Eta[13] = {kT13a, kT13a, kT13b, kT13d, kT13c, kT13e, kT13d,
                                       kT13e, kT13c, kT13f, kT13f, kT13g, kT13h};
inline constexpr double kT13W[13] = {kT13w1, kT13w1, kT13w1, kT13w2, kT13w2, kT13w2, kT13w2,
                                     kT13w2, kT13w2, kT13w3, kT13w3, kT13w3, kT13w4};

// 3-point rule: abscissae -g, 0, g; weights 5/9, 8/9, 5/9. Product weights to
// 15 digits: corner-type 25/81, edge-type 40/81, centre 64/81.
inline constexpr double kG3 = 0.774596669241483;
inline constexpr double kG3c = 0.308641975308643, kG3e = 0.493827160493828, kG3m = 0.790123456790124;
inline constexpr double kG3Xi[9] = {-kG3, -kG3, -kG3, 0.0, 0.0, 0.0, kG3, kG3, kG3};
inline constexpr double kG3Eta[9] = {-kG3, 0.0, kG3, -kG3, 0.0, kG3, -kG3, 0.0, kG3};
inline constexpr double kG3W[9] = {kG3c, kG3e, kG3c, kG3e, kG3m, kG3e, kG3c, kG3e, kG3c};

// 4-point rule: abscissae -g1, -g2, g2, g1 (increasing).
inline constexpr double kG4o = 0.861136311594053, kG4i = 0.339981043584856;
inline constexpr double kG4oo = 0.121002993285602, kG4oi = 0.226851851851851, kG4ii = 0.425293303010694;
inline constexpr double kG4Xi[16] = {-kG4o, -kG4o, -kG4o, -kG4o, -kG4i, -kG4i, -kG4i, -kG4i,
                                     kG4i,  kG4i,  kG4i,  kG4i,  kG4o,  kG4o,  kG4o,  kG4o};
inline constexpr double kG4Eta[16] = {-kG4o, -kG4i, kG4i, kG4o, -kG4o, -kG4i, kG4i, kG4o,
                                      -kG4o, -kG4i, kG4i, kG4o, -kG4o, -kG4i, kG4i, kG4o};
inline constexpr double kG4W[16] = {kG4oo, kG4oi, kG4oi, kG4oo, kG4oi, kG4ii, kG4ii, kG4oi,
                                    kG4oi, kG4ii, kG4ii, kG4oi, kG4oo, kG4oi, kG4oi, kG4oo};
} // namespace detail

inline constexpr QuadratureRule kT7{7, detail::kT7Xi, detail::kT7Eta, detail::kT7W};
inline constexpr QuadratureRule kT13{13, detail::kT13Xi, detail::kT13Eta, detail::kT13W};
inline constexpr QuadratureRule kG3G3{9, detail::kG3Xi, detail::kG3Eta, detail::kG3W};
inline constexpr QuadratureRule kG4G4{16, detail::kG4Xi, detail::kG4Eta, detail::kG4W};

// Largest point count of any rule (sizes of per-element quadrature tables).
inline constexpr int kMaxQuadraturePoints = 16;

constexpr const QuadratureRule& select_triangle_rule(int integrationMode)
{
    return integrationMode == 0 ? kT7 : kT13;
}
constexpr const QuadratureRule& select_quad_rule(int integrationMode)
{
    return integrationMode == 0 ? kG3G3 : kG4G4;
}

} // namespace corvane::elements

#endif
