// The continuity sequence that both steps run, per formula column of a
// single sediment or per class of a layered bed: filtered transport
// magnitudes, cross-shore components, internal conditions, discharge vectors,
// the time-centred divergence on the elements and the sediment through the
// contour; and the nodal gradient of total depth.
#pragma once

#include "mesh_view.h"

#include <cstdint>

namespace corvane::tolvik {

// What every stage reads of a step's arguments, and the filter passes the
// step decided for each filter kind.
struct StepContext {
    MeshView mesh;
    NodeState nodes;
    BoundaryView boundary;
    const double* Z = nullptr;
    const double* RUG = nullptr;
    const double* DPO = nullptr;
    const double* FIX = nullptr;
    const double* FIY = nullptr;
    double* TRAB = nullptr;
    int32_t COMTRANSV = 0, COMCINT = 0, NNOSCOND = 0;
    const int32_t* NCI = nullptr;
    const double* PNCI = nullptr;
    double PESOVSFI = 0, PESODFI = 0, PESODAFI = 0;
    int passesVS = 0, passesDH = 0, passesDAH = 0;

    double totalDepth(int i, double hcorr) const { return nodes.level(i) + Z[i - 1] + hcorr; }
    // Wet: total depth at least min(0.05, roughness).
    bool wet(int i, double hcorr) const
    {
        const double r = RUG[i - 1];
        return totalDepth(i, hcorr) >= (r < 0.05 ? r : 0.05);
    }
    bool moving(int i) const
    {
        const double u = nodes.u(i), v = nodes.v(i);
        return (u < 0 ? -u : u) + (v < 0 ? -v : v) >= 1e-4;
    }
};

// The arrays of one column or class: node arrays (contiguous, NN values) and
// the caller's discharge and imposed-discharge columns.
struct TransportColumns {
    double* QSMOD = nullptr;
    double* QTRANSV = nullptr;
    int16_t* SINALT = nullptr;
    double* QTX = nullptr;
    double* QTY = nullptr;
    double* QSXANT = nullptr;
    double* QSYANT = nullptr;
    double* DIVX = nullptr;
    double* DIVY = nullptr;
    DoubleColumn QSX, QSY;
    ConstColumn VAZSOL; // by boundary position
};

// Half the nodal gradient of total depth (level + Z + hcorr) into GX, GY;
// 0 at dry nodes and at nodes in no element.
void halfDepthGradient(const StepContext& c, ConstColumn hcorr, double* GX, double* GY);
// Solid-discharge filter of QSMOD (mask QSMOD, no protection).
void filterAlongCurrent(const StepContext& c, const TransportColumns& t);
// Cross-shore components from QTRANSV and SINALT, filtered, and QTRANSV
// their magnitude again.
void crossShoreComponents(const StepContext& c, const TransportColumns& t);
// Internal conditions in condition order: linear ones set node A from the
// reference nodes, coded ones (sills 100 + a, ducts 200) copy the transport
// from one node of the pair to the other.
void internalConditions(const StepContext& c, const TransportColumns& t);
// QSXANT, QSYANT := QSX, QSY; the new discharge vectors along the current
// plus the cross-shore components; imposed discharges at boundary types 1, 3.
void dischargeVectors(const StepContext& c, const TransportColumns& t);
// d(mean QSX)/dx into DIVX and d(mean QSY)/dy into DIVY, with the discharge
// centred in time; 0 at dry nodes and nodes in no element.
void divergence(const StepContext& c, const TransportColumns& t, ConstColumn hcorr);
// Bed volume through the contour sides by Simpson's rule on the normal
// discharge, times `factor` (the volume per unit of mass discharge and
// length); a side whose mid-side normal velocity is below 1e-5, or whose
// length is 0, adds nothing.
double contourVolume(const StepContext& c, ConstColumn QSX, ConstColumn QSY, double factor);

} // namespace corvane::tolvik
