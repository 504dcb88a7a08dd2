// 1D channel networks assembled in memory the way the network loader lays
// them out (reach after reach, stencils shifted inward at reach ends,
// junction partners and their shared position), with the arrays of the
// hydrodynamic step and one PRADUNMC call per step.
#pragma once

#include "Pradun.h"

#include <cstdint>
#include <vector>

namespace oned_test {

struct ProfilePoint {
    double y, z, r; // lateral position, bed level, roughness height
};

// The rectangular channel of width w with its bed at zb: points (0, zb),
// (w/2, zb), (w, zb).
std::vector<ProfilePoint> rectangle(double width, double zb, double roughness = 0.05);

struct Network {
    int32_t n = 0;
    std::vector<int32_t> J1, J2, J3, Tipo, Perfil, PerfilInic, Con1, Con2, is1;
    std::vector<double> X, Rugosidade, Distancia, Profundidade;
    std::vector<double> QL, QLF, elev, qf, tmf, EA, E1, EF, UA, u, UF, VAZFIL, AHF, RH;

    int32_t filtroElev = 0, filtroVazao = 0;
    double g = 9.81, dt = 60.0, tolConv = 1e-8, tolPerm = 1e-10, forcaElev = 0.5, forcaVazao = 0.5;
    int32_t steps = 0;

    // Appends a reach of sections at positions xs (at least three), typed
    // firstType, 2, ..., 2, lastType, each with its own profile. Returns the
    // number of its first section.
    int32_t addReach(const std::vector<double>& xs, int32_t firstType, int32_t lastType,
                     const std::vector<std::vector<ProfilePoint>>& profiles);
    // Links the junction section j with its partners a and b as the loader
    // does for a bifurcation (j of type 3, a and b of type 7) or a
    // confluence (j of type 5, a and b of type 4); a and b take j's position.
    void linkBifurcation(int32_t j, int32_t a, int32_t b);
    void linkConfluence(int32_t j, int32_t a, int32_t b);
    // Marks section k an open boundary with imposed level h.
    void openBoundary(int32_t k, double h);

    // Every time level of every section at level h and velocity v; areas
    // and radii as the model's set-up computes them.
    void rest(double h, double v = 0.0);
    // Sets the start state from per-section levels (velocity from discharge q).
    void setState(const std::vector<double>& h, const std::vector<double>& q);

    // Bed level of the deepest point of section k.
    double deepestBed(int32_t k) const;

    PradunPradunmcArgs args(bool first);
    // One step; the first call of the network (steps == 0) is flagged first.
    void step();
};

// Y networks of 15 sections: a 5-section reach from the open boundary (level
// h0) to a junction and two 5-section branches to upstream ends, 100 m
// between sections, rectangular sections 10 m wide with the bed at zb.
// reversed = false: x grows from the open boundary upstream (open boundary
// 1, bifurcation 3 with branches 7 ... 6); true: x grows downstream
// (branches 6 ... 4 into a confluence 5 ... 1).
struct YNetwork {
    Network net;
    int32_t junction = 0, branchA = 0, branchB = 0; // the three junction sections
    int32_t upstreamA = 0, upstreamB = 0, open = 0;
    bool reversed = false;
};
YNetwork makeY(bool reversed, double zb, double h0);

} // namespace oned_test
