// Meshes and argument sets of transport-step tests: a channel of
// quadrilaterals (or of triangle pairs), or one quadrilateral with one
// triangle, pre-processed by PREPROC, with every caller array of ADTM owned
// here and filled by member name.
#pragma once

#include "Brisol.h"
#include "mesh_fixture.h"

#include <cstdint>
#include <vector>

namespace brisol_test {

using transport_test::channel;
using transport_test::Mesh;
using transport_test::quadAndTriangle;

struct StepCase {
    Mesh mesh;
    // Pre-processing results.
    std::vector<int32_t> NODREP, NODCON, NN2T, NBV1, NBV2, NN2C, nosComVazao, landNodes, landCodes;
    std::vector<double> anx1, anx2, TIND, CNX, SNX, AREA;
    // Node data and fields.
    std::vector<double> Z, fhp, rough, CV2, TempoTrans, PERID, CONCP, cnf, CIN, conc, C1, C2, HCORR, HLim, zero, uOld,
        u, eOld, e, vOld, v, UBM, DPO;
    std::vector<int32_t> regionNo, LISTA, NCI;
    std::vector<double> COEFABSOR, CONCABS, PNCI, strata, dryDensity, erosionLimit, erosionStress, strataCount;
    std::vector<int32_t> strataCountInt;
    double csfwx = 0.0, csfwy = 0.0, csfwt = 0.0;
    int32_t codErro = 0, iterations = 0;
    BrisolAdtmArgs a{};

    explicit StepCase(Mesh m, double depth = 2.0);
    // Open boundary: the nodes with x = xmin, outward normal angle in degrees.
    void openBoundaryAt(double x, double angle, double concentration, double period);
    // One land-boundary contour: the nodes with y = y in increasing x, with
    // the normal angle, code and discharge flag of every entry.
    void landBoundaryAlong(double y, double angle, int32_t code, int32_t discharge, double value);
    // Sources, internal condition, absorption, filter, waves and (cohesive)
    // a stratified bed with its smoothings: most paths of a step at once.
    void everyProcess(bool cohesive);
    // Runs PREPROC; returns its code.
    int32_t preprocess();
    // Uniform velocity at both levels.
    void flow(double U, double V);
    // Points the array members of `a` at the vectors (after any resize).
    void bind();
    // One ADTM call at time t (first: primeiroPasso).
    int32_t step(double t, bool first);
};

} // namespace brisol_test
