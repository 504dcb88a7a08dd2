/*
 * Turns flow, waves and bed state into nodal diffusivities and a bed sink, and then moves the bed.
 * In cohesive runs landElementVelocities has to come before bedExchangeLoop, because
 * frictionVelocity reads the element means at land nodes at rest. The loop leaves the bed change
 * in DZLEITO, which updateBed smooths and adds to the bed correction. Near a critical stress, the
 * choice between the two regimes is made by a draw from the state.
 */
#include "bed_exchange.h"

#include "smoothing.h"

#include <algorithm>
#include <cmath>

namespace corvane::brisol {

namespace {

constexpr double kPi = 3.141592653589793;

// True when a draw in the band [c (1 - T), c (1 + T)] around the critical
// stress c says "below" (deposition) for stress tau: certain below the band,
// impossible above, linear inside.
bool depositsInBand(BrisolState& s, double tau, double crit, double T)
{
    if (tau > crit * (1.0 + T))
        return false;
    if (tau < crit * (1.0 - T))
        return true;
    // With T = 0.1 and tau equal to crit, the draw must exceed 0.1 / 0.2 = 0.5; at 0.95 crit it
    // must exceed only 0.25. With T = 0 a stress equal to crit counts as not below.
    return s.draw() * 2.0 * T > tau / crit - 1.0 + T;
}

// Enlarges the roughness by the wave factor f, derives the Chezy coefficient C from depth over
// roughness, and returns the length of the velocity times sqrt(g) / C. The component floors of
// 0.001 keep the result above zero in still water.
double frictionVelocity(BrisolState& s, const StepArgs& a, std::size_t i, double H, double ks)
{
    const double u = a.U[i], v = a.V[i];
    double f = 1.0;
    if (a.fTipoOnda != 0 && H > std::max(ks, 0.05)) {
        const double speed = std::hypot(u, v);
        double phi = speed == 0.0 ? std::abs(a.fDPO[i]) : std::abs(a.fDPO[i] - std::atan2(u, v));
        // An angle between waves and current above pi is folded back: 1.5 pi becomes 0.5 pi.
        if (phi > kPi)
            phi = 2.0 * kPi - phi;
        // 2.30258509 is ln 10, so waves raise the roughness at most tenfold; the speed floor
        // avoids a division by zero in still water.
        f = std::exp(std::min(std::abs(0.8 + phi - 0.3 * phi * phi) * a.fUBM[i] / std::max(0.01, speed), 2.30258509));
    }
    // The floor is 10 to the power 10/18, so C does not fall below 10 however shallow or rough the
    // node is.
    const double C = 18.0 * std::log10(std::max(6.0 * (a.Elevacao[i] + a.fhp[i]) / (ks * f), 3.593813664));
    const double r = std::sqrt(a.g) / C;
    double ux = std::max(std::abs(u), 0.001) * r, uy = std::max(std::abs(v), 0.001) * r;
    const int32_t land = s.ELEMNO[i];
    // A land node with zero velocity would otherwise see only the floor, so the mean speeds of its
    // land element take over.
    if (a.ehCoesivo == 1 && land > 0 && u == 0.0 && v == 0.0) {
        ux = s.UMEDTERRA[land - 1] * r;
        uy = s.VMEDTERRA[land - 1] * r;
    }
    return std::hypot(ux, uy);
}

// Rotates the coefficients along and across the flow into x and y. The plain arctangent is enough,
// since the squares and the product of sine and cosine are the same for opposite flow directions.
void dispersion(BrisolState& s, const StepArgs& a, std::size_t i, double ustar)
{
    const double u = a.U[i], v = a.V[i];
    double theta = std::abs(u) <= 1e-5 ? kPi / 2.0 : (std::abs(v) < 1e-5 ? 0.0 : std::atan(v / u));
    // Near rest the direction means nothing, so the longitudinal axis is put along x.
    if (std::abs(u) < 1e-4 && std::abs(v) < 1e-4)
        theta = 0.0;
    const double DL = 5.93 * a.fBL * s.PROFNOVA[i] * ustar, DT = 0.15 * a.fBT * s.PROFNOVA[i] * ustar;
    const double c = std::cos(theta), sn = std::sin(theta);
    s.DIFXX[i] = DL * c * c + DT * sn * sn + a.fDXX + 1e-6;
    s.DIFYY[i] = DL * sn * sn + DT * c * c + a.fDYY + 1e-6;
    s.DIFXY[i] = std::abs(sn * c * (DL - DT)) + a.fDXY + 1e-6;
}

double suspendedDecay(BrisolState& s, const StepArgs& a, std::size_t i, double tau)
{
    if (a.fVS <= 0.0)
        return 0.0;
    const double crit = a.fBSTC, T = a.fTolera;
    // Above the band crit - tau is negative, so with a positive resuspension factor the
    // coefficient becomes a source instead of a sink.
    if (tau > crit * (1.0 + T))
        return a.fVS / s.PROFNOVA[i] * a.fFatorRessuspensao * (crit - tau);
    return depositsInBand(s, tau, crit, T) ? 1.5847453 * a.fVS / s.PROFNOVA[i] : 0.0;
}

// A positive fVS is used as a constant velocity, while a negative one selects the concentration
// law: a power law up to fCH and hindered settling above it. With fVS negative and no
// concentration the negative value comes back, but it goes unused because nearBedRatio then gives
// 0.
double settlingVelocity(const StepArgs& a, double cb)
{
    double ws = a.fVS;
    if (a.fVS < 0.0 && cb > 0.0) {
        if (cb <= a.fCH) {
            ws = a.fPARALFA * std::pow(cb, a.fPARN);
        } else {
            // A zero gel concentration or grain density switches its factor off. The floor on 1 -
            // r keeps the power from getting a negative base above the gel concentration.
            const double r = a.fCONCGEL != 0.0 ? cb / a.fCONCGEL : 0.0;
            const double hindered = a.fMASSAESPSED != 0.0 ? 1.0 - cb / a.fMASSAESPSED : 1.0;
            ws = hindered * a.fPARALFA * std::pow(a.fCH, a.fPARN) * std::pow(std::max(1.0 - r, 0.0), a.fPARM) /
                 (1.0 + 2.5 * r);
        }
        ws = std::max(ws, a.fVelSedMin);
    }
    return std::abs(ws) < 1e-10 ? 0.0 : ws;
}

// Returns the factor that scales deposition by the near-bed concentration; TROCALEITO takes 0 as
// no deposition.
double nearBedRatio(const StepArgs& a, const CohesiveNode& n, double ws)
{
    if (n.cb <= 0.0)
        return 0.0;
    if (a.fCalculaConcFundo != 1)
        return 1.0;
    if (ws <= 0.0)
        return 0.0;
    const double beta = std::min(a.fNUMPRANDTL * ws / (std::max(n.ustar, 1e-6) * a.fCteVonKarman), 0.4);
    const double pb = kPi * beta, shape = pb > 0.0 ? std::abs(std::sin(pb) / pb) : 1.0;
    // With h = 2, ks = 0.01 and beta = 0.2 the reference height is 0.06, the base is 33.3 - 1 =
    // 32.3, its power is 2.00 and the shape 0.935, which gives about 1.87.
    return std::max(1.001, std::pow(std::max(1.5, n.h / std::max(0.03 * n.h, 2.0 * n.ks)) - 1.0, beta) * shape);
}

// Erosion of the stratified bed (mass flux E, thickness de) and the density
// that fresh deposit takes: the top level's, replaced by the start density of
// each layer the erosion walk reaches.
struct StrataErosion {
    double E = 0.0, de = 0.0, rhoStar = 0.0;
};

// Finds the critical stress at the exposed depth, walks down the strata to where the stress no
// longer erodes, and turns the mean stress and density of that stretch into a flux and a
// thickness. The thickness is limited by the erodible thickness B and by the room left above the
// erosion limit.
StrataErosion strataErosion(const StepArgs& a, const CohesiveNode& n, double room)
{
    StrataErosion out;
    const double rs = a.fMASSAESPSED, rw = a.fMASSAESPH2O;
    auto lv = [&](int k, int c) { return n.strata[3 * (k - 1) + (c - 1)]; };
    if (n.levels < 1 || rs == 0.0)
        return out;
    // Porosity of the top level; it stays the porosity of the eroded
    // material unless the erosion reaches the strata below.
    const double topPorosity = 1.0 - (lv(1, 3) - rw) / rs;
    out.rhoStar = (1.0 - topPorosity) * rs;
    // d is the deepest level reached, measured from the initial bed, and zb is the present bed
    // depth. A deposit lies on the strata when hlim exceeds zb.
    const double d = n.hlim - n.z, zb = n.hcorr + n.z, tau = n.tau;
    double tx = 0.0;
    for (int k = 1; k < n.levels; ++k)
        if (lv(k, 1) <= d && d < lv(k + 1, 1) && lv(k + 1, 1) != lv(k, 1))
            tx = lv(k, 2) + (d - lv(k, 1)) * (lv(k + 1, 2) - lv(k, 2)) / (lv(k + 1, 1) - lv(k, 1));
    const bool fresh = n.hlim > zb;
    const bool erodes = (fresh && tau > n.tauErosion) || (!fresh && tau > tx);
    if (room < 1e-6) {
        out.rhoStar = 0.0;
        return out;
    }
    // Erodible thickness B: with the stress above the critical stress at the
    // exposed depth, the fresh layer plus the strata the walk erodes, or
    // nothing when the walk erodes no stratum (a single level included);
    // otherwise the fresh layer alone.
    double S = 0.0, stressInt = 0.0, densityInt = 0.0, B;
    if (tau > tx) {
        for (int k = 1; k < n.levels; ++k) {
            const double ak = lv(k, 1), ak1 = lv(k + 1, 1), dl = ak1 - ak;
            if (ak1 < d || dl == 0.0) {
                out.rhoStar = 0.0; // above the exposed depth: nothing
                continue;
            }
            // Part of the layer that is already gone, so that the integrals start at the exposed
            // depth.
            const double dE = ak <= d && d < ak1 ? d - ak : 0.0;
            const double bk = lv(k, 2), bk1 = lv(k + 1, 2), rk = lv(k, 3), rk1 = lv(k + 1, 3);
            // Stress and density where the layer's erosion starts; that density
            // is also the one fresh deposit takes.
            const double t0 = bk + dE * (bk1 - bk) / dl, r0 = rk + dE * (rk1 - rk) / dl;
            out.rhoStar = r0;
            // The walk ends inside this layer, where the critical stress reaches tau. For a layer
            // from 0 to 1 with stress 0.2 to 0.6, d = 0.25 and tau = 0.4: t0 = 0.3, delta = 0.5, S
            // = 0.25, and the mean stress is 0.35.
            if (tau < bk1 && bk1 != bk) {
                const double delta = (tau - bk) * dl / (bk1 - bk), rd = rk + delta * (rk1 - rk) / dl;
                S += delta - dE;
                stressInt += 0.5 * (t0 + tau) * (delta - dE);
                densityInt += 0.5 * (rd + r0) * (delta - dE);
                break;
            }
            S += dl - dE;
            stressInt += 0.5 * (t0 + bk1) * (dl - dE);
            densityInt += 0.5 * (r0 + rk1) * (dl - dE);
        }
        B = S > 0.0 ? n.hlim - zb + S : 0.0;
    } else {
        B = std::max(n.hlim - zb, 0.0);
    }
    const double rhoBar = S > 0.0 ? densityInt / S : 0.0, tauBar = S > 0.0 ? stressInt / S : 0.0;
    if (!erodes)
        return out;
    double E = 0.0, de = 0.0, por = topPorosity;
    if (fresh && n.tauErosion != 0.0 && n.rhoDry != 0.0) {
        E = std::min(std::max(0.0, (tau - n.tauErosion) / n.tauErosion) * a.fVEROSAO, B / a.dt) * n.rhoDry;
        de = a.dt * E / n.rhoDry;
    }
    // True when the erodible thickness reaches below the fresh layer, so the porosity comes from
    // the mean density of the walked strata.
    if (zb + B > n.hlim && rs != rw) {
        por = 1.0 - (rhoBar - rw) / (rs - rw);
        if (tauBar != 0.0)
            E = (1.0 - por) * (tau - tauBar) / tauBar * rs * a.fVEROSAO;
        if ((1.0 - por) * rs != 0.0)
            de += a.dt * E / ((1.0 - por) * rs);
    }
    // Flux and thickness are cut together, so that both still describe the same eroded mass.
    if (de > B) {
        de = B;
        E = B * rs * (1.0 - por) / a.dt;
    }
    if (de > room) {
        de = room;
        E = (1.0 - por) * rs * room / a.dt;
    }
    out.E = E;
    out.de = de;
    return out;
}

double flush(double v)
{
    return std::abs(v) < 1e-10 ? 0.0 : v;
}

} // namespace

// Weighs deposition against erosion for one node. The two tests are separate, so one step can do
// both, and dz is their net result.
BedExchange TROCALEITO(BrisolState& s, const StepArgs& a, const CohesiveNode& n)
{
    BedExchange r;
    const double T = a.fTolera, tau = n.tau;
    const double ws = settlingVelocity(a, n.cb);
    const double P = nearBedRatio(a, n, ws);
    const double td = a.fDEPTC;
    // The draw comes last in the condition, so a node that cannot deposit does not ask for one.
    const bool deposits = P != 0.0 && td != 0.0 && depositsInBand(s, tau, td, T);
    const double room = n.limit - n.hcorr;
    double E = 0.0, de = 0.0, rhoD = n.rhoDry;
    if (a.fTipoLeito == 0) {
        const double te = n.tauErosion;
        const bool erodes = room >= 1e-6 && te != 0.0 && n.rhoDry != 0.0 && !depositsInBand(s, tau, te, T);
        if (erodes) {
            E = std::min(std::max(0.0, (tau - te) / te) * a.fVEROSAO, room / a.dt) * n.rhoDry;
            de = a.dt * E / n.rhoDry;
            if (de > room) {
                de = room;
                E = a.fMASSAESPSED * room / a.dt;
            }
        }
    } else {
        const StrataErosion st = strataErosion(a, n, room);
        E = st.E;
        de = st.de;
        rhoD = st.rhoStar;
    }
    double dI = 0.0, dd = 0.0;
    if (deposits) {
        dI = (td - tau) / td * ws * P;
        // Deposition raises the bed, hence the minus sign: cb = 0.5, dt = 60, dI = 0.001 and rhoD
        // = 300 give -0.0001.
        dd = n.cb > 0.0 && rhoD != 0.0 ? flush(-n.cb * a.dt * dI / rhoD) : 0.0;
    }
    r.dz = flush(dd + flush(de));
    r.flux = flush(1000.0 * E);
    r.decay = n.h != 0.0 ? flush(dI / n.h) : 0.0;
    return r;
}

// Averages the signed components before taking the magnitude, so opposing nodal velocities cancel.
// The floor matches the one in frictionVelocity.
void landElementVelocities(BrisolState& s, const StepArgs& a)
{
    for (int e = 1; e <= a.NumElementos; ++e) {
        double su = 0.0, sv = 0.0;
        const int n = a.nodes(e);
        if (s.ELEMTERRA[e - 1] == 1) {
            for (int c = 1; c <= n; ++c) {
                su += a.U[a.node(e, c) - 1];
                sv += a.V[a.node(e, c) - 1];
            }
            s.UMEDTERRA[e - 1] = std::max(std::abs(su) / n, 0.001);
            s.VMEDTERRA[e - 1] = std::max(std::abs(sv) / n, 0.001);
        } else {
            s.UMEDTERRA[e - 1] = s.VMEDTERRA[e - 1] = 0.0;
        }
    }
}

// First strata level of region R among the levels of all regions.
static const double* regionStrata(const StepArgs& a, int R)
{
    std::ptrdiff_t before = 0;
    // Regions lie one after another with three values per level: after regions of 4 and 5 levels,
    // the third starts at value 27.
    for (int r = 1; r < R; ++r)
        before += a.fQdtEstRegiao[r - 1];
    return a.fParamEstrat + 3 * before;
}

void bedExchangeLoop(BrisolState& s, const StepArgs& a)
{
    const bool cohesive = a.ehCoesivo == 1;
    for (int k = 1; k <= a.numNos; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        const double H = a.Elevacao[i] + a.Z[i], ks = a.Rugosidade[i];
        s.COEFDECAI[i] = 0.0;
        const bool friction = a.fMDIFF == 1 || a.fVS > 0.0 || cohesive;
        const double ustar = friction ? frictionVelocity(s, a, i, H, ks) : 0.0;
        if (a.fMDIFF == 1) {
            dispersion(s, a, i, ustar);
        } else {
            s.DIFXX[i] = a.fDXX;
            s.DIFYY[i] = a.fDYY;
            s.DIFXY[i] = a.fDXY;
        }
        if (!friction)
            continue;
        // Nearly dry nodes have their diffusivities set but exchange nothing with the bed; their
        // COEFDECAI stays at the zero set above.
        if (H + a.fHCORR[i] <= std::max(2.0 * ks, 0.1))
            continue;
        const double tau = 1000.0 * ustar * ustar;
        if (!cohesive) {
            s.COEFDECAI[i] = suspendedDecay(s, a, i, tau);
            continue;
        }
        const int R = a.fRegiaoNo[i];
        if (R <= 0)
            continue;
        // The factor 0.001 brings the concentration to kg/m3, and TROCALEITO applies the inverse
        // factor to its erosion flux.
        const CohesiveNode n{s.CEXTRAP[i] * 0.001,
                             s.PROFNOVA[i],
                             ks,
                             ustar,
                             tau,
                             a.fHCORR[i],
                             a.fTipoLeito != 0 ? a.fHLim[i] : 0.0,
                             a.Z[i],
                             a.fMASSAESPSECO[R - 1],
                             a.fLimiteErosao[R - 1],
                             a.fETC[R - 1],
                             a.fTipoLeito != 0 ? regionStrata(a, R) : nullptr,
                             a.fTipoLeito != 0 ? a.fQdtEstRegiao[R - 1] : 0};
        const BedExchange r = TROCALEITO(s, a, n);
        // Only nodes that get this far have DZLEITO and FLUXEROSAO written; the others keep what
        // they held before the loop.
        s.DZLEITO[i] = r.dz;
        s.FLUXEROSAO[i] = r.flux;
        s.COEFDECAI[i] = r.decay;
    }
}

void updateBed(BrisolState& s, const StepArgs& a)
{
    const SmoothingMesh m{a.numNos, a.NumElementos, a.Elementos, a.NODREP, a.X, a.Y};
    if (a.fDHFI != 0)
        SUAVIZA(m, a.first(), s.counters.bedChange, a.fDHFI, a.fpowerDHFI, s.DZLEITO.data(), s.SMOOTHW.data());
    // The old correction is smoothed before the new change is added, so this pass does not touch
    // the change, which has its own filter settings.
    SUAVIZA(m, a.first(), s.counters.bedCorrection, a.fDHAFI, a.fpowerDHAFI, a.fHCORR, s.SMOOTHW.data());
    for (int k = 0; k < a.numNos; ++k) {
        double& h = a.fHCORR[k];
        h += s.DZLEITO[k];
        // A node without a region has no erosion limit to bound it.
        if (a.fRegiaoNo[k] > 0)
            h = std::min(h, a.fLimiteErosao[a.fRegiaoNo[k] - 1]);
        // fHLim never decreases here, so later deposition leaves hlim above the bed depth, which
        // strataErosion reads as a fresh layer.
        if (a.fTipoLeito != 0)
            a.fHLim[k] = std::max(a.fHLim[k], a.Z[k] + h);
        if (std::abs(h) < 1e-7)
            h = 0.0;
    }
}

} // namespace corvane::brisol
