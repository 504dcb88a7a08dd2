// Solve of the substance's system (threshold incomplete LU, restarted GMRES
// by reverse communication), the filter passes and the clipping.
#include "sorvel_step.h"

#include "sparse/csr.h"
#include "sparse/gmres.h"
#include "sparse/ilut.h"
#include "sparse/one_based.h"
#include "sparse/runrc.h"

#include <algorithm>
#include <cmath>

namespace corvane::sorvel {

using sparse::at;

namespace {

// Drops the zero-valued entries (keeping the order of the others) and returns
// the number kept.
int32_t compact(SorvelState& s, int32_t slots)
{
    double* a = s.aval.data();
    int32_t *row = s.arow.data(), *col = s.acol.data();
    int32_t kept = 0;
    // Compacting in place works because kept never passes k. A fixed row, stored as (i, i) three
    // times with values 1, 0, 0, leaves one entry and no duplicates.
    for (int32_t k = 0; k < slots; ++k) {
        if (a[k] == 0.0)
            continue;
        a[kept] = a[k];
        row[kept] = row[k];
        col[kept] = col[k];
        ++kept;
    }
    return kept;
}

void setParameters(SorvelState& s, double tolerance)
{
    // The slots follow the SPARSKIT convention: right preconditioning, a residual test against the
    // right-hand side, a restart size of 10 and at most 500 matrix-vector products, then the
    // relative and absolute tolerances.
    std::fill(std::begin(s.ipar), std::end(s.ipar), 0);
    std::fill(std::begin(s.fpar), std::end(s.fpar), 0.0);
    at(s.ipar, 2) = 2;
    at(s.ipar, 3) = 2;
    at(s.ipar, 4) = s.workLength;
    at(s.ipar, 5) = 10;
    at(s.ipar, 6) = 500;
    at(s.fpar, 1) = tolerance;
    at(s.fpar, 2) = 2.22e-16;
}

} // namespace

// The column of fCC0 goes in as the right-hand side and comes out as the solution. The conversion
// overwrites the coordinate storage, with arow then serving as row pointers, so assemble() must
// refill it before another solve. False means that conversion or factorisation failed; how the
// iteration ended is left to status.
bool solve(StepContext& c)
{
    SorvelState& s = c.s;
    const int32_t n = c.n;
    const int32_t nnz = compact(s, 3 * n);
    ensureSolverArrays(s);
    double* col = c.column(c.a.fCC0, c.a.fSubst);
    *c.a.status = SORVEL_CONVERGED;
    int32_t ierr = sparse::coo_to_csr_in_place(n, nnz, s.aval.data(), s.arow.data(), s.acol.data(), s.rowCount.data());
    if (ierr == 0)
        sparse::ILUT(n, s.aval.data(), s.acol.data(), s.arow.data(), c.a.numTermosExec, c.a.tolPermExec, s.alu.data(),
                     s.jlu.data(), s.ju.data(), s.factorCapacity, s.work.data(), s.jw.data(), &ierr);
    if (ierr != 0) {
        // The column holds the right-hand side: give the substance back its
        // start-of-step values.
        const double* start = c.column(c.a.fcc1, c.a.fSubst);
        std::copy(start, start + n, col);
        *c.a.codErro = SORVEL_FACTOR_FAILED;
        return false;
    }
    setParameters(s, c.a.tolConvExec);
    int32_t spare = 0;
    sparse::RUNRC(n, col, s.sol.data(), s.ipar, s.fpar, s.work.data(), s.guess.data(), s.aval.data(), s.acol.data(),
                  s.arow.data(), s.alu.data(), s.jlu.data(), s.ju.data(), sparse::GMRES, &spare, c.a.status,
                  sparse::RunrcBuild::kOneDimensional);
    std::copy(s.sol.begin(), s.sol.begin() + n, col);
    return true;
}

// Reads from col and writes to a buffer, so a section already smoothed does not affect its
// neighbours within the pass. The weights of each formula sum to 1, which leaves a constant field
// unchanged. Types without a branch keep their value.
void filterPass(StepContext& c, double* col, double f)
{
    const auto& a = c.a;
    double* out = c.s.filterBuffer.data();
    auto v = [&](int32_t k) { return at(col, k); };
    auto x = [&](int32_t k) { return at(a.fX, k); };
    for (int32_t i = 1; i <= c.n; ++i) {
        const int32_t j1 = c.J(i, 1), j2 = c.J(i, 2), j3 = c.J(i, 3), type = at(a.fTipo, i);
        double value = v(i);
        if (type == 1) {
            // Only an end with inflow is smoothed; f = 0.4 gives weights 0.7, 0.4 and -0.1 from
            // the end inwards.
            const double u = at(a.fUOld, i);
            if (i == j1 && u > 0.0)
                value = (1 - 0.75 * f) * v(j1) + f * v(j2) - 0.25 * f * v(j3);
            else if (i != j1 && u < 0.0)
                value = -0.25 * f * v(j1) + f * v(j2) + (1 - 0.75 * f) * v(j3);
        } else if (type == 2) {
            const double d1 = std::fabs(x(j2) - x(j1)), d3 = std::fabs(x(j3) - x(j2));
            // Linear interpolation between the neighbours: distances 1 and 3 with values 0 and 4
            // give 1.
            const double mean = (v(j3) * d1 + v(j1) * d3) / (d1 + d3);
            // The wider formula reaches through the neighbours' own stencils, so both neighbours
            // must be interior sections.
            if (at(a.fTipo, j1) == 2 && at(a.fTipo, j3) == 2) {
                const int32_t j11 = at(a.fJ1, j1), j33 = at(a.fJ3, j3);
                const double d11 = std::fabs(x(j2) - x(j11)), d33 = std::fabs(x(j33) - x(j2));
                value = (1 - 0.75 * f) * v(j2) + f * mean - 0.25 * f * (v(j33) * d11 + v(j11) * d33) / (d11 + d33);
                // The negative outer weights can overshoot, so the result is held within the five
                // values used.
                const double lo = std::min({v(j1), v(j2), v(j3), v(j11), v(j33)});
                const double hi = std::max({v(j1), v(j2), v(j3), v(j11), v(j33)});
                value = std::clamp(value, lo, hi);
            } else {
                value = (1 - f) * v(j2) + f * mean;
            }
        } else if (type == 3 || type == 4) {
            // One-sided formula centred on j3; types 5 and 7 mirror it on j1.
            value = -0.125 * f * v(j1) + 0.375 * f * v(j2) + (1 - 0.25 * f) * v(j3);
        } else if (type == 5 || type == 7) {
            value = (1 - 0.25 * f) * v(j1) + 0.375 * f * v(j2) - 0.125 * f * v(j3);
        }
        at(out, i) = value;
    }
    std::copy(out, out + c.n, col);
}

void filterAndClip(StepContext& c)
{
    SorvelState& s = c.s;
    const int32_t m = c.a.fnFiltro;
    double* col = c.column(c.a.fCC0, c.a.fSubst);
    if (m != 0) {
        // The pass count is decided once per step, by its first substance,
        // so every substance of a step is filtered alike.
        if (c.firstSubstance) {
            if (c.firstStep)
                s.filterCounter = 0;
            if (m > 0) {
                s.filterPasses = m;
            } else {
                // A negative m gives one pass every |m| steps. For m = -3 the counter enters
                // successive steps as 0, -2, -1, 0 and the passes come out as 1, -1, 0, 1; a count
                // below 1 skips the loop.
                s.filterPasses = s.filterCounter + 1;
                s.filterCounter = s.filterPasses == 1 ? 1 + m : s.filterPasses;
            }
        }
        for (int32_t p = 0; p < s.filterPasses; ++p)
            filterPass(c, col, c.a.fForcaFiltro);
    }
    for (int32_t i = 0; i < c.n; ++i) {
        // Clipping follows the filter because the filter's negative weights can leave the range.
        // The inner max keeps the bounds ordered, as std::clamp requires; with fCmax below fCmin
        // the limit is fCmin.
        const double v = std::clamp(col[i], c.a.fCmin, std::max(c.a.fCmin, c.a.fCmax));
        // Negative values end as 0 here even when fCmin is negative.
        col[i] = v < 1e-20 ? 0.0 : v;
    }
}

} // namespace corvane::sorvel
