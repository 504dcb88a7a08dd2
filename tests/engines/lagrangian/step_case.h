// A particle run assembled in memory for the step's tests: a set-up case
// (mesh, sources, regions and every INILADT array) plus every array and
// scalar LADT takes, with a uniform layered current at rest by default.
#pragma once

#include "particle_case.h"

#include <cstdint>
#include <vector>

namespace driftan_test {

struct StepCase {
    SetupCase setup;

    // Scalars of LADT (defaults: no deposit grid, barriers, booms or cells).
    int32_t ipasso = 1, icontinua = 0, ifonte1 = 1, iconcfonte = 1, ncolconc = 1, NFORA = 3000;
    int32_t isemconc = 1, idistconc = 0, ndivSedX = 0, ndivSedY = 0;
    int32_t itipocamada = 1, ncamadas = 1, ncamabs = 0, nptsvert = 1;
    int32_t nbarreiras = 0, ncontencao = 0, iressusp = 0, iconcmax = 0;
    int32_t NREGFORA = 0, ierro = 0;
    int16_t itranspcond = 0, itipocond = 1;
    double alfa = 0, ampl = 0, alfal = 1, alfat = 1, cd = 0, hmin = 0;
    double xminsed = 0, yminsed = 0, xmaxsed = 0, ymaxsed = 0;
    double g = 9.81, kappa = 0.4, porosidade = 0.4, erosaomin = 0, rhosed = 2650, velerosao = 1e-4;
    double taucrit = 0.1, velsedsed = 1e-4, prandtl = 1, rhoagua = 1025, limelim = 0, concmax = 1e30;

    // Per source-table entry.
    std::vector<int16_t> iti90, npc, elemento, ielipse, tolerancia, SECOELEM, GRPFORA, numPtos;
    std::vector<double> ang, xf, yf, xk, t, decai, til, tfl, valcond, velSed, Prof, PROFCAMADA;
    // Flow per node (and layer).
    std::vector<double> TAUONDA, UCAM, VCAM, DUDT, DVDT, UMED, VMED, MASSATERRA;
    // Per particle, exits, cells, barriers, booms and resuspended particles.
    std::vector<double> MASSAABS, VARX, VARY, CONC, XFORA, YFORA, MASSAFORA, IDADEFORA, xbarreira, ybarreira,
        POSCONTENCAO, volcont, tempoparada, vazaomax, espmeiasat, VOLRECOLHIDO, TPARADA, VELSEDRES, MASSARES;

    // A run on mesh m with nf sources and the given regions, room for
    // `particles` particles and `cells` concentration cells.
    StepCase(TestMesh m, int nf, const std::vector<std::vector<int>>& regions, int particles, int cells = 0);

    int entries() const { return setup.ngrpfonte + setup.nregioes; }
    int NN() const { return setup.mesh.NN; }
    // A source e (1-based) releasing n particles of mass m per step from
    // (x, y) over the window [til, tfl) and a point area.
    void source(int e, int n, double m, double x, double y, double from = 0, double to = 1e30);
    // The same current (u, v) in every layer and at every node, depth-averaged too.
    void current(double u, double v);
    void layers(int n); // n velocity layers
    // Deposit grid over the mesh box in nx x ny cells.
    void depositGrid(int nx, int ny, double x0, double y0, double x1, double y1);
    void booms(int n); // n containment barriers (corners to be set)
    void boom(int b, const std::vector<double>& x, const std::vector<double>& y); // P1..P5

    // INILADT and LADT through the engine's core, whose run state the test
    // reads, or through the library's exports (a run state of its own).
    bool viaExports = false;
    int32_t init();
    int32_t step(); // LADT at ipasso, then ipasso + 1 and XP -> XPANT
    DriftanLadtArgs args();

    int total() const;                              // particles in use
    double sum(const std::vector<double>& v) const; // over the particles in use
};

} // namespace driftan_test
