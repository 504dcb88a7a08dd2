// Tidal runs of the quarter annulus (inner radius 60.96 km, outer 152.4 km,
// depth 3.048 m to 19.05 m growing with the square of the radius, an M2 tide
// of 0.3048 m at the outer arc, walls elsewhere; no advection, no friction)
// on 1,225 and 4,753 nodes of 9-node quadrilaterals, through the engine's own
// step. Per run: milliseconds per node and tidal cycle, products per step
// (mean and largest), factorisations, solves redone with a new factor, and
// the largest error of the tide's harmonic of the level over the last cycle
// against the analytic solution, as a fraction of the tide (the initial state
// is the analytic one, but without friction the free oscillation it starts
// never dies out and leaks a little into the harmonic).
//
// Steps of T/64, T/128 and T/256 with the solver settings of the model's run
// (convergence 1e-10, drop 1e-8, fill 30, and the run's tighter settings of
// its first ten steps), the run dialog's defaults (1e-5, 1e-12, 50) and a few
// other fill and drop values.
//
//   bench_kelvra_annulus [cycles] [mesh: 0 both, 1 small, 2 large] [settings: 0 all, 1 the run's only]
//                        [numbering: 0 shorter side first, 1 longer side first]
//                        [start: 0 the analytic tide, 1 at rest]
#include "hydro_case.h"
#include "state.h"
#include "time_step.h"

#include <chrono>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>

using namespace hydro_test;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kInner = 60960.0, kOuter = 152400.0;
constexpr double kDepthInner = 3.048, kTide = 0.3048, kPeriod = 44712.0, kG = 9.81;

// Linear frictionless waves over h = h0 r^2: the level r^s with
// s^2 + 2 s + w^2 / (g h0) = 0, no radial velocity at the inner wall and the
// tide at the outer arc.
struct AnnulusSolution {
    using C = std::complex<double>;
    double h0 = kDepthInner / (kInner * kInner), w = 2.0 * kPi / kPeriod;
    C s1, s2, c1, c2;

    AnnulusSolution()
    {
        const C root = std::sqrt(C(1.0 - w * w / (kG * h0), 0.0));
        s1 = -1.0 + root;
        s2 = -1.0 - root;
        const C k = -s1 * std::pow(C(kInner), s1 - 1.0) / (s2 * std::pow(C(kInner), s2 - 1.0));
        c1 = kTide / (std::pow(C(kOuter), s1) + k * std::pow(C(kOuter), s2));
        c2 = k * c1;
    }
    C level(double r) const { return c1 * std::pow(C(r), s1) + c2 * std::pow(C(r), s2); }
    // Radial velocity from i w u = -g d(level)/dr.
    C radialVelocity(double r) const
    {
        const C slope = c1 * s1 * std::pow(C(r), s1 - 1.0) + c2 * s2 * std::pow(C(r), s2 - 1.0);
        return C(0.0, 1.0) * kG * slope / w;
    }
    double at(C amplitude, double t) const { return std::real(amplitude * std::exp(C(0.0, w * t))); }
};

// The quarter annulus of na radial by nb angular cells. The nodes are
// numbered along the shorter side first, as the program's renumbering of a
// mesh would have them (the longer side first when longFirst).
struct AnnulusGrid {
    bool radialFast; // the radial index runs fastest in the numbering
    const ChannelMesh* mesh;
    // Node at radius index i (0..2na) and angle index j (0..2nb).
    int node(int i, int j) const { return radialFast ? mesh->node(mesh->nx * 2 - j, i) : mesh->node(i, j); }
};

HydroCase annulus(int na, int nb, bool longFirst)
{
    const bool radialFast = (na < nb) != longFirst;
    // With the radial index fastest the channel's x runs along the angle,
    // from the y axis down to the x axis, so the elements stay counter-clockwise.
    ChannelMesh m(Shape::Quadrilaterals, radialFast ? nb : na, radialFast ? na : nb, 1.0, 1.0);
    for (int n = 0; n < m.NN; ++n) {
        const double fr = radialFast ? m.Y[n] : m.X[n], ft = radialFast ? 1.0 - m.X[n] : m.Y[n];
        const double r = kInner + (kOuter - kInner) * fr, theta = 0.5 * kPi * ft;
        m.X[n] = r * std::cos(theta);
        m.Y[n] = r * std::sin(theta);
    }
    HydroCase c(std::move(m));
    const AnnulusGrid g{radialFast, &c.mesh};
    const int I = 2 * na, J = 2 * nb;
    // The outer arc is open, counter-clockwise.
    c.NBV1.clear(), c.MNX1.clear(), c.BV1.clear(), c.TEMPORAD.clear(), c.ANX1.clear();
    for (int j = 0; j <= J; ++j) {
        c.NBV1.push_back(g.node(I, j));
        c.MNX1.push_back(0);
        c.BV1.push_back(0.0);
        c.TEMPORAD.push_back(0.0);
        c.ANX1.push_back(0.0);
    }
    // One land piece from the open arc's last node round to its first; the
    // inner corners hold no velocity.
    std::vector<int32_t> nodes, kinds;
    auto land = [&](int n, int kind) { nodes.push_back(n), kinds.push_back(kind); };
    for (int i = I; i >= 1; --i)
        land(g.node(i, J), 0);
    land(g.node(0, J), 3);
    for (int j = J - 1; j >= 1; --j)
        land(g.node(0, j), 0);
    land(g.node(0, 0), 3);
    for (int i = 1; i <= I; ++i)
        land(g.node(i, 0), 0);
    const int NN2 = static_cast<int>(nodes.size());
    c.NBV2 = nodes;
    c.NBV2.insert(c.NBV2.end(), kinds.begin(), kinds.end());
    c.NN2C = {NN2};
    c.NN1C = {1};
    c.NN2T.assign(NN2, 0);
    c.BV2.assign(NN2, 0.0);
    c.ANX2.assign(NN2, 0.0);
    c.ZALAGA.assign(NN2, 100.0);
    c.SLOPE.assign(NN2, 1.0);
    c.ends = Ends::Channel; // the boundary lists above are passed whole
    c.TipoFA = 1;
    return c;
}

struct Settings {
    const char* name;
    double tolConv, tolPerm;
    int fill;
    bool runStart; // the model run's first ten steps: at most 1e-8 and 1e-12, at least 30 terms
};

struct Outcome {
    double msPerNodeCycle = 0, productsPerStep = 0, error = 0;
    int largest = 0, code = 0, stoppedAt = 0;
    long factorisations = 0, redone = 0;
};

Outcome run(int na, int nb, int stepsPerCycle, int cycles, const Settings& st, bool longFirst, bool atRest)
{
    HydroCase c = annulus(na, nb, longFirst);
    const AnnulusSolution exact;
    const int NN = c.mesh.NN;
    std::vector<double> r(NN);
    std::vector<AnnulusSolution::C> level(NN), speed(NN), harmonic(NN);
    for (int n = 0; n < NN; ++n) {
        r[n] = std::hypot(c.mesh.X[n], c.mesh.Y[n]);
        c.H[n] = exact.h0 * r[n] * r[n];
        level[n] = exact.level(r[n]);
        speed[n] = exact.radialVelocity(r[n]);
    }
    c.HANT = c.H;
    c.Solver = 2;
    c.ComAdveccao = 0;
    c.ZBST = 0.0;
    c.DT = kPeriod / stepsPerCycle;
    auto exactState = [&](std::vector<double>& s, double t) {
        for (int n = 0; n < NN; ++n) {
            const double ur = exact.at(speed[n], t);
            s[3 * n] = exact.at(level[n], t);
            s[3 * n + 1] = ur * c.mesh.X[n] / r[n];
            s[3 * n + 2] = ur * c.mesh.Y[n] / r[n];
        }
    };
    if (!atRest) {
        exactState(c.GRHS, 0.0);
        exactState(c.EUV1, -c.DT);
        exactState(c.EUV2, -2.0 * c.DT);
    }

    Outcome o;
    if (c.preprocess() != 0) {
        o.code = -1;
        return o;
    }
    auto& reuse = corvane::kelvra::state().reuse;
    using Clock = std::chrono::steady_clock;
    double seconds = 0;
    long products = 0, factorisations0 = 0, redone0 = 0;
    const int steps = stepsPerCycle * cycles;
    for (int k = 1; k <= steps; ++k) {
        const bool start = st.runStart && k <= 10;
        c.TolConv = start ? std::min(st.tolConv, 1e-8) : st.tolConv;
        c.TolPerm = start ? std::min(st.tolPerm, 1e-12) : st.tolPerm;
        c.NumTermos = start ? std::max(st.fill, 30) : st.fill;
        std::fill(c.BV1.begin(), c.BV1.end(), kTide * std::cos(exact.w * (c.Tempo + c.DT)));
        const auto t0 = Clock::now();
        const int code = c.step();
        const double dt = std::chrono::duration<double>(Clock::now() - t0).count();
        if (code != 0) {
            o.code = code;
            o.stoppedAt = k;
            break;
        }
        if (k == 1) {
            // The first call also builds the tables.
            factorisations0 = reuse.factorisations, redone0 = reuse.redone;
            continue;
        }
        seconds += dt;
        products += c.NumIteracoes;
        o.largest = std::max(o.largest, static_cast<int>(c.NumIteracoes));
        if (k > steps - stepsPerCycle) {
            const AnnulusSolution::C phase = std::exp(AnnulusSolution::C(0.0, -exact.w * c.Tempo));
            for (int n = 1; n <= NN; ++n)
                harmonic[n - 1] += c.level(n) * phase;
        }
    }
    for (int n = 0; n < NN; ++n)
        o.error = std::max(o.error, std::abs(2.0 / stepsPerCycle * harmonic[n] - level[n]) / kTide);
    if (o.code == 0) {
        o.msPerNodeCycle = 1000.0 * seconds / (steps - 1) * stepsPerCycle / NN;
        o.productsPerStep = static_cast<double>(products) / (steps - 1);
        o.factorisations = reuse.factorisations - factorisations0;
        o.redone = reuse.redone - redone0;
    }
    LIBERAMEM();
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    const int cycles = argc > 1 ? std::max(2, std::atoi(argv[1])) : 2;
    const int meshes = argc > 2 ? std::atoi(argv[2]) : 0;
    const int which = argc > 3 ? std::atoi(argv[3]) : 0;
    const bool longFirst = argc > 4 && std::atoi(argv[4]) == 1;
    const bool atRest = argc > 5 && std::atoi(argv[5]) == 1;
    const Settings all[] = {
        {"run 1e-10/1e-8/30", 1e-10, 1e-8, 30, true}, {"dialog 1e-5/1e-12/50", 1e-5, 1e-12, 50, true},
        {"1e-10/1e-8/10", 1e-10, 1e-8, 10, false},    {"1e-10/1e-8/50", 1e-10, 1e-8, 50, false},
        {"1e-10/1e-4/30", 1e-10, 1e-4, 30, false},    {"1e-10/1e-12/30", 1e-10, 1e-12, 30, false},
        {"1e-5/1e-8/30", 1e-5, 1e-8, 30, false},
    };
    struct Mesh {
        int na, nb;
    };
    const Mesh sizes[] = {{17, 17}, {24, 48}};
    for (int m = 0; m < 2; ++m) {
        if (meshes != 0 && meshes != m + 1)
            continue;
        const int nodes = (2 * sizes[m].na + 1) * (2 * sizes[m].nb + 1);
        std::printf("quarter annulus, %d nodes, %d cycles\n", nodes, cycles);
        std::printf("  %-22s %5s %12s %9s %7s %8s %7s %9s\n", "conv/drop/fill", "T/n", "ms/node/cyc", "prod/step",
                    "largest", "factors", "redone", "error");
        for (const Settings& st : all) {
            if (which == 1 && &st != &all[0])
                continue;
            for (int per : {64, 128, 256}) {
                const Outcome o = run(sizes[m].na, sizes[m].nb, per, cycles, st, longFirst, atRest);
                std::printf("  %-22s %5d ", st.name, per);
                if (o.code != 0)
                    std::printf("stopped with code %d at step %d\n", o.code, o.stoppedAt);
                else
                    std::printf("%12.4f %9.1f %7d %8ld %7ld %9.2e\n", o.msPerNodeCycle, o.productsPerStep, o.largest,
                                o.factorisations, o.redone, o.error);
                std::fflush(stdout);
            }
        }
    }
}
