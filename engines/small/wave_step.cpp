/*
 * Runs one wave step as a fixed chain: check the arguments, zero the outputs, mark the nodes, grow
 * the waves, smooth them, then derive velocities and stresses. The stages share the caller's
 * output arrays and the role array of the state. A node becomes free only after growWaves has
 * found water and wind there, and the later stages work from that role. Node numbers are 1-based,
 * so the nodal arrays are read at i - 1.
 */
#include "wave_step.h"

#include "fetch.h"
#include "mesh_smoothing.h"
#include "wave_physics.h"

#include <chrono>
#include <cmath>
#include <cstring>

namespace corvane::onda {

namespace {

int32_t checkStep(const OndaState* s, const OndaGeraondaArgs& a)
{
    // Must come first, since the mesh comparison below reads s.
    if (!s)
        return ONDA_NOT_SET_UP;
    if (a.NE != s->NE || a.NN != s->NN)
        return ONDA_OTHER_MESH;
    if (a.NN1 < 0 || a.NN2 < 0 || a.NC < 0 || a.NumNosCalculo < 0 || a.NumNosCalculo > a.NN)
        return ONDA_BAD_COUNT;
    // The stages index nodal arrays with these numbers unchecked, so each list is tested here,
    // after its count and before anything is written.
    if (!small::elementNodesInRange(small::ElementTable{a.Elementos, a.NE}, a.NN) ||
        !small::nodesInRange(a.NBV1, a.NN1, a.NN) || !small::nodesInRange(a.NBV2, a.NN2, a.NN) ||
        !small::nodesInRange(a.NosCalculo, a.NumNosCalculo, a.NN))
        return ONDA_NODE_OUT_OF_RANGE;
    if (!(a.DeltaP > 0.0) || !std::isfinite(a.DeltaP))
        return ONDA_BAD_DELTAP;
    if (!(a.Gravidade > 0.0) || !std::isfinite(a.Gravidade))
        return ONDA_BAD_GRAVITY;
    return ONDA_OK;
}

void clearOutputs(const OndaGeraondaArgs& a)
{
    // All-zero bytes are 0.0 in IEEE doubles. Nodes that growWaves skips rely on this clearing to
    // report no waves.
    const size_t bytes = sizeof(double) * static_cast<size_t>(a.NN);
    for (double* out : {a.FETCHV, a.HSIG, a.TP, a.TWM, a.TWMHRM, a.UBM, a.SXX, a.SYY, a.SXY})
        std::memset(out, 0, bytes);
}

// Boundary flags of this step's lists; every node starts outside the field.
void markNodes(OndaState& s, const OndaGeraondaArgs& a)
{
    for (int32_t i = 0; i < a.NN; ++i) {
        // Keeps the land bit and drops the open and transition bits of the previous step, whose
        // boundary lists may have differed.
        s.flags[i] &= kLandNode;
        s.role[i] = small::kExcludedNode;
    }
    for (int32_t j = 0; j < a.NN1; ++j) {
        s.flags[a.NBV1[j] - 1] |= kOpenNode;
        if (a.NOTerraAguaFA[j] == 1)
            s.flags[a.NBV1[j] - 1] |= kTransitionNode;
    }
    for (int32_t j = 0; j < a.NN2; ++j)
        if (a.NOTerraAguaFT[j] == 1)
            s.flags[a.NBV2[j] - 1] |= kTransitionNode;
}

double waterDepth(const OndaGeraondaArgs& a, int32_t i)
{
    // Still-water depth plus the mean level: H = -0.2 with a level of 0.5 gives 0.3 and a wet
    // node, while a level of 0.1 leaves it dry.
    return a.H[i - 1] + a.NivelMedio;
}

double windSpeed(const OndaGeraondaArgs& a, int32_t i)
{
    return std::sqrt(a.Cw) * a.VelMedia[i - 1];
}

// Fetch, height and period of every computation node in the water under
// wind; those nodes become the smoothing's field.
void growWaves(OndaState& s, const OndaGeraondaArgs& a, StepCounters* counters)
{
    const FetchRules rules{a.DeltaP, a.PistaRestritaFrontAberta == 1, a.Folga};
    long locations = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int32_t j = 0; j < a.NumNosCalculo; ++j) {
        const int32_t i = a.NosCalculo[j];
        const double d = waterDepth(a, i), U = windSpeed(a, i);
        // Dry, calm and NaN nodes stay excluded with zero outputs. This also keeps a zero U out of
        // the divisions in durationLimitedFetch and growth.
        if (!(d > 0.0) || !(U > 0.0))
            continue;
        const double fetch = nodeFetch(s, rules, i, a.X[i - 1], a.Y[i - 1], a.AngMedia[i - 1], &locations);
        // The shorter of the geometric and the duration-limited fetch governs; an infinite
        // duration leaves the geometric one in force.
        const double F = std::fmin(fetch, durationLimitedFetch(U, a.Gravidade, a.DuracaoVento));
        const SeaState sea = growth(F, d, U, a.Gravidade);
        a.FETCHV[i - 1] = F;
        a.HSIG[i - 1] = sea.Hs;
        a.TP[i - 1] = sea.Tp;
        s.role[i - 1] = small::kFreeNode;
    }
    if (counters) {
        counters->locations = locations;
        counters->fetchSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
}

void smoothSeaState(const OndaState& s, const OndaGeraondaArgs& a)
{
    if (a.NEFI <= 0)
        return;
    const small::SmoothingMesh m{small::ElementTable{a.Elementos, a.NE}, a.NN, a.X, a.Y};
    for (double* field : {a.HSIG, a.TP})
        small::smoothingPasses(m, small::NeighbourWeights::Uniform, 0.5, a.NEFI, field, a.W1, a.W2, s.role.data());
    // Smoothing may lift a height above what a shallower node can carry.
    for (int32_t i = 1; i <= a.NN; ++i)
        if (s.role[i - 1] == small::kFreeNode)
            a.HSIG[i - 1] = std::fmin(a.HSIG[i - 1], 0.78 * waterDepth(a, i));
}

// Orbital velocity, bed stresses and radiation stresses from the final
// height and period.
void bedAndRadiation(const OndaState& s, const OndaGeraondaArgs& a)
{
    const double rho = a.MassaEspecificaAgua, g = a.Gravidade;
    for (int32_t i = 1; i <= a.NN; ++i) {
        const double Hs = a.HSIG[i - 1], Tp = a.TP[i - 1];
        // Only free nodes are known to have positive depth, and dispersionKd divides by the
        // period, so both tests must precede it.
        if (s.role[i - 1] != small::kFreeNode || !(Hs > 0.0) || !(Tp > 0.0))
            continue;
        const double kd = dispersionKd(Tp, waterDepth(a, i), g), ks = a.Rugosidade[i - 1];
        // UBM and TWM use Hs, whereas TWMHRM and the radiation stresses use Hrms. Hs = 1 gives
        // Hrms = 0.707, which halves the wave energy in radiationStress.
        const double Hrms = Hs / std::sqrt(2.0);
        a.UBM[i - 1] = orbitalVelocity(Hs, Tp, kd);
        a.TWM[i - 1] = bedStress(Hs, Tp, kd, ks, a.ViscAgua, rho);
        a.TWMHRM[i - 1] = bedStress(Hrms, Tp, kd, ks, a.ViscAgua, rho);
        const RadiationStress r = radiationStress(Hrms, kd, a.AngMedia[i - 1], rho, g);
        a.SXX[i - 1] = r.Sxx;
        a.SYY[i - 1] = r.Syy;
        a.SXY[i - 1] = r.Sxy;
    }
}

} // namespace

int32_t waveStep(OndaState* s, const OndaGeraondaArgs& a, StepCounters* counters)
{
    if (int32_t code = checkStep(s, a))
        return code;
    // An empty mesh succeeds without touching the outputs or the counters.
    if (a.NN == 0)
        return ONDA_OK;
    clearOutputs(a);
    markNodes(*s, a);
    growWaves(*s, a, counters);
    smoothSeaState(*s, a);
    bedAndRadiation(*s, a);
    return ONDA_OK;
}

} // namespace corvane::onda
