// A wave-generation run on a rectangular mesh: every GERAONDA argument as a
// member, uniform wind and depth by default, all nodes computed.
#pragma once

#include "onda.h"
#include "wave_mesh.h"

#include <vector>

namespace small_test {

struct WaveCase {
    RectMesh mesh;
    // Per-node inputs.
    std::vector<double> VelMedia, AngMedia, H, Rugosidade;
    std::vector<int32_t> NosCalculo;
    // Outputs and scratch.
    std::vector<double> FETCHV, HSIG, TP, TWM, TWMHRM, UBM, W1, W2, SXX, SYY, SXY;
    int32_t NEFI = 0, PistaRestritaFrontAberta = 0;
    double MassaEspecificaAgua = 1025.0, MassaEspecificaAr = 1.2, Gravidade = 9.81, ViscAgua = 1e-6,
           PassoTempo = 3600.0, NivelMedio = 0.0, DeltaP = 50.0, DuracaoVento = 21600.0, Cw = 1.0, Folga = 0.0;

    // Wind of speed u toward theta, depth h and roughness ks at every node.
    WaveCase(RectMesh m, double u, double theta, double h, double ks);

    OndaInicgeraondaArgs setUpArgs() const; // INICGERAONDA's arguments, by member
    int32_t setUp() const { return setUpArgs().callWith(INICGERAONDA); }
    OndaGeraondaArgs stepArgs(); // GERAONDA's arguments, by member
    int32_t step() { return stepArgs().callWith(GERAONDA); }

    // Every output array, in argument order.
    std::vector<std::vector<double>*> outputs();
};

} // namespace small_test
