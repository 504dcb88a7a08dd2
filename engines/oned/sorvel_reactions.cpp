// The reaction stage of the step: the meteorology and phytoplankton factors
// of the first substance, then S and Kr of the substance per section with
// the two time levels weighted 1.5 and -0.5.
#include "sorvel_kinetics.h"
#include "sorvel_step.h"

#include "sparse/one_based.h"

#include <algorithm>

namespace corvane::sorvel {

using sparse::at;

namespace {

// Turns rates per day into rates per second: 1 / 86400.
constexpr double kPerDay = 1.1574074074074073e-05;

Constituents levelOf(const StepContext& c, const double* m, int32_t i, const double* H, const double* U)
{
    // Column numbers are substance codes. The list follows the field order of Constituents, which
    // is why 5, 1 and 2 come late; reordering the struct would mix up the values without a compile
    // error.
    auto v = [&](int32_t col) { return m[(col - 1) * c.n + i - 1]; };
    return {v(3), v(4), v(6), v(7), v(8), v(9), v(10), v(11), v(5), v(1), v(2), at(H, i), at(U, i)};
}

// Clock, radiation and the phytoplankton factors of every wet section.
void stepMeteorology(StepContext& c, const KineticConstants& k, double RH)
{
    MetState& m = c.s.met;
    advanceClock(m, c.a, c.firstStep);
    m.radiation = c.a.fTipoMet == 2 ? c.a.fRadiacao : solarRadiation(m, c.a, RH);
    for (int32_t i = 1; i <= c.n; ++i) {
        // Dry sections store zeros instead of keeping the factors of an earlier step.
        PhytoFactors p{};
        if (sectionWet(c, i) && at(c.a.fRaioHid, i) > 0.0)
            p = phytoFactors(levelOf(c, c.a.fcc1, i, c.a.fRaioHidOld, c.a.fUOld), at(c.a.fRaioHid, i), m.radiation,
                             c.a.fRIs, k);
        at(c.s.G.data(), i) = p.G;
        at(c.s.upN.data(), i) = p.upN;
        at(c.s.upP.data(), i) = p.upP;
        at(c.s.nChl.data(), i) = p.nChl;
        at(c.s.pChl.data(), i) = p.pChl;
    }
}

} // namespace

void reactions(StepContext& c)
{
    const auto& a = c.a;
    // With ln 10 / fT90 the substance decays to a tenth in the time fT90.
    c.decay = a.fSubst == 13 && a.fT90 != 0.0 ? 2.302585092994046 / a.fT90 : 0.0;
    const bool noKinetics = a.fNSubAtivas == 1 && (a.fISubst[0] == 1 || a.fISubst[0] == 13);
    c.r = noKinetics ? 0.0 : kPerDay;
    if (noKinetics)
        return;
    double RH = a.fTEMP3;
    if (a.fTipoMet == 2) {
        // advanceClock() sets the air temperature for kind 1 only, so this value survives it.
        c.s.met.airTemperature = a.fTempAr;
        RH = std::max(a.fUmidade, 1.0);
    }
    const KineticConstants k = kineticConstants(a);
    // Runs before the code check below: even a first substance without kinetics must move the
    // clock and store the factors that later substances reuse.
    if (c.firstSubstance)
        stepMeteorology(c, k, RH);
    const int32_t code = a.fSubst;
    if (code < 2 || code > 11)
        return;
    const double rhoCp = a.fmassaEspAgua * a.fTEMP1;
    for (int32_t i = 1; i <= c.n; ++i) {
        // Both depths are divisors below. S and Kr of a skipped section are not written here.
        if (!sectionWet(c, i) || at(a.fRaioHid, i) <= 0.0 || at(a.fRaioHidOld, i) <= 0.0)
            continue;
        const Constituents oldv = levelOf(c, a.fcc1, i, a.fRaioHidOld, a.fUOld);
        // Has to be read before assemble(), which puts the right-hand side into this substance's
        // column of fCC0.
        const Constituents newv = levelOf(c, a.fCC0, i, a.fRaioHid, a.fU);
        double& S = at(c.s.S.data(), i);
        double& Kr = at(c.s.Kr.data(), i);
        if (code == 2) {
            if (rhoCp == 0.0) // no heat capacity given: no surface exchange
                continue;
            const double flux = heatFlux(a, oldv.T, c.s.met.airTemperature, RH, c.s.met.hour);
            // One flux serves both levels and only the depth differs; at equal depths the bracket
            // reduces to 1 / (rhoCp H).
            S = c.r * flux * (1.5 / (rhoCp * newv.H) - 0.5 / (rhoCp * oldv.H));
            continue;
        }
        const PhytoFactors p{at(c.s.G.data(), i), at(c.s.upN.data(), i), at(c.s.upP.data(), i), at(c.s.nChl.data(), i),
                             at(c.s.pChl.data(), i)};
        const Rates rn = levelRates(code, newv, p, k, oldv.T), ro = levelRates(code, oldv, p, k, oldv.T);
        // A new rate of 4 and an old one of 2 give 5, before the change to seconds.
        S = c.r * (1.5 * rn.fS - 0.5 * ro.fS);
        Kr = c.r * (1.5 * rn.fK - 0.5 * ro.fK);
    }
}

} // namespace corvane::sorvel
