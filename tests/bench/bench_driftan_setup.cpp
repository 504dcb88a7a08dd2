// Particle-run set-up on a 20,000-element mixed mesh, phase by phase; point
// location through the quadtree against a scan of every element; near-field
// plume calls per second for a buoyant and a dense effluent.
#include "conc_cells.h"
#include "outfall_case.h"
#include "particle_case.h"
#include "quadtree.h"
#include "setup.h"
#include "state.h"

#include <chrono>
#include <cstdio>
#include <random>

using namespace corvane::driftan;
using driftan_test::Kind;
using driftan_test::SetupCase;
using driftan_test::TestMesh;

namespace {

using Clock = std::chrono::steady_clock;

// Takes any callable as a template parameter, so no std::function call is added to the short
// phases measured here.
template <class F>
double millis(F&& f)
{
    const auto t0 = Clock::now();
    f();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Times the complete set-up once, then repeats its phases one at a time on the same arrays, so
// that the unnamed remainder can be found by subtraction.
void setupPhases()
{
    // 100 x 133 cells, every other one cut into two triangles: 19,950 elements.
    SetupCase s(TestMesh(Kind::Mixed, 100, 133, 10000, 13300));
    std::printf("mesh: %d elements, %d nodes\n", s.mesh.NE, s.mesh.NN);
    std::vector<int> region;
    for (int e = 1; e <= 3000; ++e) // the first 15 columns of cells
        region.push_back(e);
    s.npm = 120000;
    s.setGroups(1, {region});
    s.setCapacity(120000, 400000);
    s.DXMAXGRP = s.DYMAXGRP = 25;
    // The comparison with 0 is exact, as the wall is the mesh's own edge; node numbers are stored
    // 1-based in 16 bits.
    for (int n = 0; n < s.mesh.NN; ++n)
        if (s.mesh.X[n] == 0) // a land wall along x = 0, nodes numbered first
            s.NBV2.push_back(static_cast<int16_t>(n + 1));
    // The count and the coefficients must match the wall list, so they are set only after the loop
    // has finished it.
    s.NN2 = static_cast<int32_t>(s.NBV2.size());
    s.coefAbs.assign(s.NBV2.size(), 0.5);
    // Taken once the arrays are filled and sized: a vector that grew afterwards could move its
    // storage.
    const SetupArgs a = s.args();
    const Mesh m = meshOf(a);

    // The whole set-up first, then its phases again on the tables it left.
    const double whole = millis([&] { setUpRun(a); });
    // Copied now, before the phases run again over the same case.
    const int cells = s.npconc, code = s.ierro;
    Quadtree tree;
    // This tree is needed by the region seeding below, so it has to be built first.
    const double tTree = millis([&] { MONTAARVORE(m, a.ARVORE, tree); });
    const double tAreas = millis([&] { AREAELEMENTOS(m, a.AREAELEM); });
    const double tTables = millis([&] {
        openBoundaryElements(a);
        landBoundaryTables(a);
    });
    const double tSeed = millis([&] { seedRegions(a, tree); });
    std::printf("INILADT             %8.2f ms (error code %d)\n", whole, code);
    std::printf("  quadtree          %8.2f ms\n", tTree);
    std::printf("  element areas     %8.2f ms\n", tAreas);
    std::printf("  boundary tables   %8.2f ms\n", tTables);
    std::printf("  region seeding    %8.2f ms (%d particles)\n", tSeed, s.NPGRP[1]);
    // What remains of the whole after the repeated phases; they run on arrays already touched, so
    // it is approximate.
    std::printf("  cells and rest    %8.2f ms (%d cells)\n", whole - tTree - tAreas - tTables - tSeed, cells);
    releaseRun();
}

// Puts the same random points through the quadtree and a plain scan, and prints how many each
// located as a check of one against the other.
void locationSpeed()
{
    const TestMesh mesh(Kind::Mixed, 100, 133, 10000, 13300);
    const Mesh m{mesh.NE, mesh.NN, mesh.Elementos.data(), mesh.X.data(), mesh.Y.data()};
    std::vector<int16_t> words(24 * static_cast<std::size_t>(mesh.NE));
    Quadtree tree;
    MONTAARVORE(m, words.data(), tree);
    // A fixed seed gives the same points on every execution, so timings can be compared.
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> ux(0, 10000), uy(0, 13300);
    const int queries = 20000;
    std::vector<double> qx(queries), qy(queries);
    for (int i = 0; i < queries; ++i) {
        qx[i] = ux(gen);
        qy[i] = uy(gen);
    }
    long foundTree = 0, foundScan = 0;
    const double tTree = millis([&] {
        for (int i = 0; i < queries; ++i) {
            // A 16-bit element number is enough here: 19,950 elements stay below the limit of
            // 32,767.
            int16_t e = 0;
            foundTree += LOCALIZAELEMENTO(tree, m, qx[i], qy[i], e);
        }
    });
    const double tScan = millis([&] {
        // The scan stops at the first element that accepts the point, so a point found early costs
        // far less than one found late or not at all.
        for (int i = 0; i < queries; ++i)
            for (int e = 1; e <= m.ne; ++e)
                if (elementAccepts(m, e, qx[i], qy[i])) {
                    ++foundScan;
                    break;
                }
    });
    // Times are in milliseconds, so 1e3 / queries turns them into microseconds per query.
    std::printf("point location: quadtree %.3f us, scan %.3f us per query (%.0fx), found %ld / %ld\n",
                1e3 * tTree / queries, 1e3 * tScan / queries, tScan / tTree, foundTree, foundScan);
}

// Repeats the near-field call for one effluent density; only that density tells the buoyant case
// from the dense one.
void nearFieldRate(const char* what, double effluentDensity)
{
    driftan_test::Outfall o;
    o.rho0 = effluentDensity;
    o.contaminante = 1;
    o.calcRad = 1;
    o.thetaB = 30;
    const int calls = 200000;
    double sink = 0;
    const double t = millis([&] {
        for (int i = 0; i < calls; ++i) {
            // The time moves on by 60 per call, so the calls do not all have identical input.
            o.tempo = 60.0 * i;
            o.run();
            sink += o.DM;
        }
    });
    std::printf("CAMPOPROX %-8s %.0f calls/s (mean dilution %.1f)\n", what, calls / (t / 1e3), sink / calls);
}

} // namespace

int main()
{
    setupPhases();
    locationSpeed();
    nearFieldRate("buoyant", 1000);
    nearFieldRate("dense", 1045);
    return 0;
}
