// Pre-processing of the mesh and its boundaries before the first step.
#pragma once

#include <cstdint>

namespace corvane::kelvra {

struct PreprocessArgs {
    int32_t NE, NN, NEQ, NN1, NN2, NN2CT, ModoVertices;
    int32_t *codErro, *IELERR, *INOERR, *IMEIO;
    double AnguloNorteX, TaludeMaximo, Latitude, ZCor;
    const int32_t *Elementos, *NBV1, *NN1C, *NN2C, *MNX1, *NBV2;
    int32_t *NN2T, *NODREP, *NODCON, *NSECO, *DryNode;
    double *X, *Y;
    const double *Z, *Rugosidade;
    double *HN, *ANX1, *ANX2;
    const double* SLOPE;
    double *SNX, *CNX;
    const double* EUV1;
    double* CORIF;
};

void preprocessMesh(const PreprocessArgs& a);

} // namespace corvane::kelvra
