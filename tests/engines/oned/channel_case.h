// A 1D transport case built in memory: a straight channel of rectangular
// sections (or a small confluence network), every argument array of
// SORVELMC owned here, and a step that calls the export for each active
// substance.
#pragma once

#include "Sorvel.h"

#include <cstdint>
#include <vector>

namespace sorvel_test {

struct ChannelCase {
    int32_t n = 0;
    double width = 10.0, depth = 3.0;
    std::vector<double> x, upstream, open, K, dist, bed, rough;
    std::vector<double> cc2, cc1, cc0; // n x 12
    std::vector<double> latOld, lat, qLatOld, qLat, transition;
    std::vector<double> eOld, e, uOld, u, qOld, q, aOld, a, rhOld, rh;
    std::vector<double> D1, D, T0Rio, T0Mar, C0Rio, C0Mar, df, d2f;
    std::vector<int32_t> J1, J2, J3, tipo, con1, con2, perfil, perfilInic;
    std::vector<int32_t> substances, positions;
    SorvelSorvelmcArgs args{}; // scalars; the pointers are set by call()
    int32_t codErro = -1, status = -1;
    int32_t stepsDone = 0;

    // n sections dx apart, upstream end (type 6) at section 1, open end
    // (type 1) at section n, velocity U everywhere.
    static ChannelCase straight(int32_t n, double dx, double U);

    // Sets one time level of a constituent column (code c, 13 -> column 1)
    // in all three matrices.
    void setColumn(int32_t code, const std::vector<double>& values);
    void setUniform(int32_t code, double value);
    double& conc(int32_t code, int32_t section); // fCC0, 1-based section
    double& weight(std::vector<double>& m, int32_t section, int32_t j) { return m[(j - 1) * n + section - 1]; }

    // The arguments of one SORVELMC call for one substance at the current step.
    SorvelSorvelmcArgs argsFor(int32_t code, bool firstStep);
    // One SORVELMC call for one substance at the current step.
    void call(int32_t code, bool firstStep);
    // One step of every active substance (time advanced by the time step);
    // stops at the first non-zero error code.
    void step();
};

} // namespace sorvel_test
