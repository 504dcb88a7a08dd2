// Meshes and particle-run set-ups assembled in memory for the particle
// engine's tests: rectangles of 9-node quadrilaterals, 6-node triangles or
// both, fans of triangles around one node, and every array INILADT takes.
#pragma once

#include "Driftan.h"

#include <cstdint>
#include <vector>

namespace driftan_test {

enum class Kind { Quadrilaterals, Triangles, Mixed };

// [x0, x0 + length] x [y0, y0 + width] in nx x ny cells; nodes on the
// (2nx+1) x (2ny+1) grid, numbered column by column. A triangle cell is cut
// along its diagonal from lower-left to upper-right; a mixed mesh alternates
// quadrilateral and triangle cells like a chessboard.
struct TestMesh {
    int NE = 0, NN = 0;
    std::vector<int32_t> Elementos; // NE x 9, column-major
    std::vector<double> X, Y;

    TestMesh() = default;
    TestMesh(Kind kind, int nx, int ny, double length, double width, double x0 = 0, double y0 = 0);
    // k triangles around node 1 at the origin, radius 100.
    static TestMesh fan(int k);
    // One element given by its corners (3 or 4), mid-side and centre nodes
    // placed on the straight edges.
    static TestMesh single(const std::vector<double>& cx, const std::vector<double>& cy);

    int node(int e, int col) const { return Elementos[(e - 1) + static_cast<std::size_t>(col - 1) * NE]; }
    int addNode(double x, double y);
    void addElement(const std::vector<int32_t>& nodes); // 6 or 9 nodes
    void finish();                                      // transposes the element rows into the column-major table

private:
    std::vector<std::vector<int32_t>> rows_;
};

// Every argument of INILADT, sized for a mesh; run() passes them by name.
struct SetupCase {
    TestMesh mesh;
    int32_t icontinua = 0, NN1 = 0, NN2 = 0, NPM = 100, NRCONC = 0, nentfonte = 0, nregioes = 0;
    int32_t ngrpfonte = 0, npm = 100, NVIZMAX = 50, nsubdiv = 8, iressusp = 0, ndivSedX = 0, ndivSedY = 0;
    int32_t TipoDistribuicao = 0, incluiAreasSecas = 1;
    int32_t NELEMABERTA = 0, npconc = 0, ierro = 0, nviz = 0;
    double dt = 60, t0 = 3600, DXMAXGRP = 10, DYMAXGRP = 10;
    double dxmalha = 0, dymalha = 0, xminmalha = 0, yminmalha = 0;

    std::vector<int32_t> np, NPLANC, NPGRP, NPREG, SLOTREG, numParticulas;
    std::vector<int16_t> VIZELEM, ARVORE, NBV1, NBV2, ELEMP, nelem, egrp, ELEMABERTA, ELEMCELULA, MARCAELEM, pfix,
        pluma;
    std::vector<double> HNO, PROFNO, Rugosidade, xcf, ycf, qe, ci, hc, MASSAPART, ETA, XPANT, YPANT, XP, YP, XREG, YREG,
        MASSAP, TNASC, RCONC, AREAELEM, DXELEM, DYELEM, MASSAORIG, coordX, coordY, coefAbs, trabNo, TRESID, MASSASEDP,
        SEDGRID;

    explicit SetupCase(TestMesh m);
    // Sizes the per-source, per-region and per-particle arrays: nf sources
    // (one group each), regions listed element by element.
    void setGroups(int nf, const std::vector<std::vector<int>>& regions);
    void setCapacity(int particles, int cells);
    int32_t ngrp() const { return ngrpfonte + nregioes; }
    // INILADT's set-up through the engine's core (whose run state the test
    // can read), or through the library's export.
    int32_t run();
    int32_t runExport();
    DriftanIniladtArgs args();
};

} // namespace driftan_test
