// Water-quality step cases: a generated mesh pre-processed by Tarvex's
// PREPROC, every caller array of ADTMMQ owned here and filled by member
// name, and a calm, wet default set of fields and kinetic parameters.
#pragma once

#include "Tarvex.h"
#include "mesh_fixture.h"

#include <cstdint>
#include <vector>

namespace tarvex_test {

using transport_test::Mesh;

struct PreprocTables {
    int32_t NBANDA = 0, codErro = 0, IELERRO = 0, INOERRO = 0;
    std::vector<int32_t> NODREP, NODCON, NN2T;
    std::vector<double> TIND, DFXNOT, DFYNOT, DFXNOQ, DFYNOQ, FIPGQ, DFXPGQ, DFYPGQ, FIPGT, DFXPGT, DFYPGT, DETJPG, CNX,
        SNX, AREA;
};

// Runs PREPROC on the mesh and its boundary lists (NBV2: NN2 x 2).
PreprocTables preprocess(const Mesh& m, const std::vector<int32_t>& NBV1, const std::vector<int32_t>& NBV2,
                         const std::vector<double>& anx1, const std::vector<double>& anx2, int IREGRA = 0);

struct WqCase {
    Mesh mesh;
    std::vector<int32_t> NBV1, NBV2, NN2C, NOSCOMVAZAO, NODREP, NODCON, NN2T, NCI, ISUBST, LISTA;
    std::vector<double> anx1, anx2, Z, HP, RUGOSIDADE, CV2, TEMPOTRANS, CONCP, PERID, CNF, TIND, CNX, SNX, AREA, ELEOLD,
        ELE, UOLD, U, VOLD, V, VENTO, CONC, C2, C1, CIN, PNCI, EVAP, PRECIP, INFILT, INFILTC, CONCABS, COEFABSOR, COPF,
        KOXF, unused;
    std::vector<int32_t> landNodes, landCodes; // per land-boundary entry; codes used for every constituent
    double csfwx = 0.0, csfwy = 0.0, csfwt = 0.0;
    int32_t CODERRO = 0, NUMITER = 0;
    TarvexAdtmmqArgs a{};

    // Active constituents in calling order; depth of still water.
    WqCase(Mesh m, std::vector<int32_t> active, double depth = 2.0);
    // Open boundary: the nodes with x = x, normal angle in degrees, boundary
    // value and transition period.
    void openBoundaryAt(double x, double angle, double value, double period);
    // Land boundary along y = y (increasing x), one line, code and discharge flag.
    void landBoundaryAlong(double y, double angle, int32_t code, int32_t discharge);
    // Uniform velocity at both levels.
    void flow(double u, double v);
    // Every node of constituent k at value c (all three levels).
    void fill(int k, double c);
    double& conc(int i, int k) { return CONC[static_cast<std::size_t>((k - 1) * mesh.NN + i - 1)]; }
    double& c1(int i, int k) { return C1[static_cast<std::size_t>((k - 1) * mesh.NN + i - 1)]; }
    // Pre-processing of the boundary lists in place; returns PREPROC's code.
    int32_t prepare();
    // Points the array members of `a` at the vectors (after any resize).
    void bind();
    // One ADTMMQ call for constituent isub at time t; returns CODERRO.
    int32_t step(int32_t isub, double t, bool first);
    // One whole step: every active constituent in order; the first failing code.
    int32_t stepAll(double t, bool first);
};

} // namespace tarvex_test
