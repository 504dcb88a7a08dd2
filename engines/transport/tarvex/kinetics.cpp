/*
 * Computes the reaction terms of constituent a.ISUB at the wet nodes from the local
 * concentrations, temperature, depth and flow. algalFactors stores light, nutrient and uptake
 * factors in the shared state, and rate reads them, so it must run before kinetics. kinetics
 * evaluates rate at two time levels and extrapolates the results into SCIN and KCIN, per second.
 * Temperature is handed to heatBudget, and organic carbon sets only KCIN and ODREL.
 */
#include "stages.h"

#include <algorithm>
#include <cmath>

namespace corvane::tarvex {

namespace {

// Concentrations, temperature, depth and flow of one node at one time level.
struct Level {
    double S, T, NH4, NO3, Zoo, Norg, PO4, Porg, BOD, DO, Chl, Carbon, H, speed;
    // Temperature correction, equal to 1 at 20 degrees; th(1.08) at 30 degrees is 1.08^10, about
    // 2.16.
    double th(double a) const { return std::pow(a, T - 20.0); }
};

// Concentrations, velocity and depth all come from the same level, so one call of rate never mixes
// the two. The flag picks conc, U, V and HT, or else c1, UOLD, VOLD and HTOLD.
Level levelAt(const TarvexState& s, const StepArgs& a, int i, bool predicted)
{
    auto c = [&](int k) { return predicted ? a.conc(i, k) : a.c1(i, k); };
    const std::size_t j = static_cast<std::size_t>(i - 1);
    const double u = predicted ? a.U[j] : a.UOLD[j], v = predicted ? a.V[j] : a.VOLD[j];
    return {c(kSalinity),
            c(kTemperature),
            c(kAmmonium),
            c(kNitrate),
            c(kZooplankton),
            c(kOrganicN),
            c(kPhosphate),
            c(kOrganicP),
            c(kBOD),
            c(kOxygen),
            c(kChlorophyll),
            c(kOrganicCarbon),
            predicted ? s.HT[j] : s.HTOLD[j],
            std::hypot(u, v)};
}

double ratio(double num, double den)
{
    // Keeps 0/0 from spreading NaN when a nutrient and its half-saturation constant are both zero.
    return den != 0.0 ? num / den : 0.0;
}

// Reaeration coefficient per day.
double reaeration(const StepArgs& a, const Level& L, double wind)
{
    // A given BETA1 replaces the formula entirely; CALIBRABETA1, flow and wind then have no
    // effect.
    if (a.BETA1 >= 1e-20)
        return a.BETA1;
    // The terms stand for depth alone, current and wind. In still water without wind only the
    // first is left: at depth 3 it is 0.8 / 8 = 0.1, times CALIBRABETA1.
    return a.CALIBRABETA1 * (0.8 / (L.H + 5.0) + 5.34 * std::pow(L.speed, 0.67) / std::pow(L.H, 1.85) +
                             0.0986 * std::pow(std::abs(wind), 1.64) / L.H);
}

// The concentration c changes at the rate S + K c, so a loss is a negative K.
struct Rate {
    double S, K;
};

// Source S and first-order coefficient K (per day) of the constituent at one
// level; Tn is the temperature of the start of the step.
Rate rate(const TarvexState& s, const StepArgs& a, int i, const Level& L, double Tn)
{
    const std::size_t j = static_cast<std::size_t>(i - 1);
    const double rn = s.RNCHL[j], rp = s.RPCHL[j], fc = s.FCRESC[j], c14 = a.cont14, c16 = a.cont16;
    const double t08 = L.th(1.08), t01 = L.th(1.01), t02 = L.th(1.02);
    const double fFON = 1.0 - a.FON, fETA6 = 1.0 - a.ETA6;
    const double grazing = L.Chl * L.Chl * L.Zoo / (a.CONT12 + L.Chl);
    // Per unit of ammonium: the ammonium case subtracts it in K and the nitrate case adds it times
    // NH4 in S, so what one loses the other gains.
    const double nitrification = a.BETA4 * t08 * L.DO / (L.DO + a.BETA5);
    const double excretion = L.Chl * (a.ETA3 * t08 + a.GAMA1) + L.Zoo * (a.ETA4 * t08 + a.CONT7) / c14;
    switch (a.ISUB) {
    case kAmmonium:
        // Dividing uptake by NH4 + c16 makes K times NH4 the ammonium share of algal uptake.
        // Nitrate covers the remaining 1 - NH4 / (c16 + NH4); with NH4 equal to c16 each supplies
        // half.
        return {t08 * (a.ETA3 * fFON * rn * L.Chl + a.CONT3 * L.Norg + a.ETA4 * fFON * (rn / c14) * L.Zoo) +
                    a.GAMA1 * fFON * rn * L.Chl + a.CONT7 * fFON * (rn / c14) * L.Zoo,
                -t01 * rn * s.FUPN[j] * fc * L.Chl / (L.NH4 + c16) - nitrification};
    case kNitrate: {
        // Uptake takes the start-of-step temperature at both levels, unlike the other terms, which
        // use L.T.
        const double U = std::pow(1.01, Tn - 20.0) * s.FUPN[j] * rn * fc;
        return {nitrification * L.NH4 - U * L.Chl * (1.0 - L.NH4 / (c16 + L.NH4)), -a.ALFA3 * L.th(1.045)};
    }
    case kZooplankton:
        // Growth by grazing is proportional to the zooplankton itself, so it sits in K and S stays
        // 0.
        return {0.0, t08 * (a.ETA1 * a.ETA6 * c14 * L.Chl * L.Chl / (a.CONT12 + L.Chl) - a.ETA4 - a.ETA5) - a.CONT7};
    case kOrganicN:
        return {a.FON * rn *
                    (L.Chl * ((a.ETA1 * fETA6 * L.Chl * L.Zoo / (L.Chl + a.CONT12) + a.ETA3) * t08 + a.GAMA1) +
                     L.Zoo * (a.ETA4 * t08 + a.CONT7) / c14),
                -a.CONT3 * t08 - a.ALFA2 * (1.0 - a.CONT5) / L.H};
    case kPhosphate:
        return {(1.0 - a.FOP) * rp * excretion - t01 * s.FUPP[j] * rp * fc * L.Chl + a.CONT6 * t08 * L.Porg,
                -a.CONT18 / L.H};
    case kOrganicP:
        return {a.FOP * rp * excretion + t08 * a.ETA1 * fETA6 * rp * grazing,
                -a.CONT6 * t08 - a.ALFA2 * (1.0 - a.CONT8) / L.H};
    case kBOD:
        return {t08 * a.ETA1 * fETA6 * a.CONT13 * c14 * grazing + a.CONT13 * a.GAMA1 * c14 * L.Chl +
                    a.CONT13 * a.CONT7 * L.Zoo,
                -a.BETA2 * t02 * L.DO / (L.DO + a.BETA3) - a.ALFA2 * (1.0 - a.CONT11) / L.H};
    case kOxygen: {
        // ka enters S times the saturation value and K with a minus sign, which together give ka
        // (saturation - DO).
        const double ka = reaeration(a, L, a.VENTO[j]) * L.th(1.008);
        // The oxygen demand of organic carbon follows the organic carbon.
        return {ka * oxygenSaturation(L.T, L.S) - a.COMD * a.KMCOD * std::exp(-a.KMCOD * a.DT / 86400.0) * L.Carbon +
                    c14 * a.CONT13 * L.Chl * (t01 * fc - a.ETA3 * t08) - t08 * a.CONT10 / L.H -
                    a.CONT13 * a.ETA4 * t08 * L.Zoo,
                -ka - a.BETA2 * t02 * L.BOD / (a.BETA3 + L.DO) - 4.5714 * a.BETA4 * t08 * L.NH4 / (L.DO + a.BETA5)};
    }
    case kChlorophyll:
        return {0.0, t01 * fc - a.GAMA1 - a.ETA2 / L.H - t08 * (a.ETA3 + a.ETA1 * L.Chl * L.Zoo / (a.CONT12 + L.Chl))};
    default:
        return {0.0, 0.0};
    }
}

} // namespace

double oxygenSaturation(double T, double S)
{
    const double TK = T + 273.0, TK2 = TK * TK;
    // The exponent is a polynomial in the inverse absolute temperature, with T in degrees Celsius.
    // At 20 degrees it gives about 9.2 for S = 0 and about 7.5 for S = 35.
    return std::exp(-139.34 + 1.5757e5 / TK - 6.6423e7 / TK2 + 1.2438e10 / (TK2 * TK) - 8.6219e11 / (TK2 * TK2) -
                    S * (0.017674 - 10.754 / TK + 2140.7 / TK2));
}

void algalFactors(TarvexState& s, const StepArgs& a)
{
    const double radiation = s.clock.RADSOL;
    for (int i = 1; i <= a.NN; ++i) {
        const std::size_t j = static_cast<std::size_t>(i - 1);
        const double Chl = a.c1(i, kChlorophyll), N = a.c1(i, kAmmonium) + a.c1(i, kNitrate), P = a.c1(i, kPhosphate),
                     H = s.HT[j];
        // Light extinction grows with the algae's own shading. Chl = 8 gives 0.3 + 0.054 * 4 +
        // 0.0704 = 0.586.
        const double ke = 0.3 + 0.054 * std::cbrt(Chl * Chl) + 0.0088 * Chl;
        const double a0 = 0.5 * radiation / a.RIS;
        // Light limitation averaged over the depth, from the light at the bottom and at the
        // surface relative to the optimum RIS. H must be positive, and no radiation gives 0.
        const double FL = (2.718 / (ke * H)) * (std::exp(-a0 * std::exp(-ke * H)) - std::exp(-a0));
        const double fN = ratio(N, a.aksn + N), fP = ratio(P, a.aksp + P);
        // The scarcer nutrient alone limits growth; the two factors are not multiplied.
        s.FCRESC[j] = a.BETA6 * FL * std::min(fN, fP);
        // The nitrogen content of the algae moves from c15min without nutrient towards c15max as
        // fN approaches 1.
        s.RNCHL[j] = a.c15min + fN * (a.c15max - a.c15min);
        s.RPCHL[j] = a.c17min + fP * (a.c17max - a.c17min);
        // (max - ratio) / (max - min) is 1 - f.
        s.FUPN[j] = (1.0 - fN) * ratio(N, N + a.AKUN);
        s.FUPP[j] = (1.0 - fP) * ratio(P, P + a.AKUP);
    }
}

void kinetics(TarvexState& s, const StepArgs& a)
{
    if (a.ISUB == kTemperature) {
        heatBudget(s, a);
        return;
    }
    if (a.ISUB < kAmmonium || a.ISUB > kOrganicCarbon)
        return;
    for (int i = 1; i <= a.NN; ++i) {
        // Dry nodes are skipped, so this loop leaves their SCIN, KCIN and ODREL as they were.
        if (!a.wet(i))
            continue;
        const std::size_t j = static_cast<std::size_t>(i - 1);
        const Level now = levelAt(s, a, i, true);
        // Decay follows the relative oxygen at the predicted level only, without extrapolation.
        // ODREL is kept because massSource scales its releases with it.
        if (a.ISUB == kOrganicCarbon) {
            s.ODREL[j] = now.DO / oxygenSaturation(now.T, now.S);
            s.KCIN[j] = -2.0 * a.KMCOD * s.ODREL[j] / 86400.0;
            continue;
        }
        const Level old = levelAt(s, a, i, false);
        const Rate r1 = rate(s, a, i, now, old.T), r0 = rate(s, a, i, old, old.T);
        // Extrapolates half a step beyond the newer level: rates of 4 now and 2 before give 6 - 1
        // = 5. The division turns per day into per second.
        s.SCIN[j] = (1.5 * r1.S - 0.5 * r0.S) / 86400.0;
        s.KCIN[j] = (1.5 * r1.K - 0.5 * r0.K) / 86400.0;
        if (a.ISUB == kOxygen)
            s.ODREL[j] = now.DO / oxygenSaturation(now.T, now.S);
    }
}

} // namespace corvane::tarvex
