/*
 * Holds the data of one wave run and lends it to the engine calls. The constructor takes over the
 * mesh and sizes every per-node array to its node count; setUpArgs and stepArgs then fill argument
 * structs with counts and raw pointers into those arrays. The structs own nothing, so they must
 * not outlive the case or a resize of its vectors.
 */
#include "wave_case.h"

#include <cstddef>
#include <utility>

namespace small_test {

// The parameter m is moved from, so the body reads the node count from the member mesh.
WaveCase::WaveCase(RectMesh m, double u, double theta, double h, double ks) : mesh(std::move(m))
{
    const std::size_t nn = static_cast<std::size_t>(mesh.NN);
    VelMedia.assign(nn, u);
    AngMedia.assign(nn, theta);
    H.assign(nn, h);
    Rugosidade.assign(nn, ks);
    // Node numbers are 1-based, as in the mesh tables: 9 nodes give 1 to 9.
    for (int32_t k = 1; k <= mesh.NN; ++k)
        NosCalculo.push_back(k);
    for (auto* v : outputs())
        v->assign(nn, 0.0);
    W1.assign(nn, 0.0);
    W2.assign(nn, 0.0);
}

// Leaves out W1 and W2, which are scratch; the constructor sizes those two separately.
std::vector<std::vector<double>*> WaveCase::outputs()
{
    return {&FETCHV, &HSIG, &TP, &TWM, &TWMHRM, &UBM, &SXX, &SYY, &SXY};
}

OndaInicgeraondaArgs WaveCase::setUpArgs() const
{
    // Value initialisation zeroes any field that is not assigned below.
    OndaInicgeraondaArgs a{};
    a.NE = mesh.NE;
    a.NN = mesh.NN;
    a.NC = static_cast<int32_t>(mesh.nn2c.size());
    a.NN2 = static_cast<int32_t>(mesh.NBV2.size());
    a.Elementos = mesh.Elementos.data();
    a.NBV2 = mesh.NBV2.data();
    a.nn1c = mesh.nn1c.data();
    a.nn2c = mesh.nn2c.data();
    a.X = mesh.X.data();
    a.Y = mesh.Y.data();
    return a;
}

// Not const, because the struct carries writable pointers to the outputs and scratch. It is built
// anew for each step, so changes made to the members between steps take effect.
OndaGeraondaArgs WaveCase::stepArgs()
{
    OndaGeraondaArgs a{};
    a.NE = mesh.NE;
    a.NN = mesh.NN;
    a.NEFI = NEFI;
    a.NC = static_cast<int32_t>(mesh.nn2c.size());
    a.NN1 = static_cast<int32_t>(mesh.NBV1.size());
    a.NN2 = static_cast<int32_t>(mesh.NBV2.size());
    a.NumNosCalculo = static_cast<int32_t>(NosCalculo.size());
    a.PistaRestritaFrontAberta = PistaRestritaFrontAberta;
    a.Elementos = mesh.Elementos.data();
    a.NBV1 = mesh.NBV1.data();
    a.NBV2 = mesh.NBV2.data();
    a.nn1c = mesh.nn1c.data();
    a.nn2c = mesh.nn2c.data();
    a.NOTerraAguaFA = mesh.NOTerraAguaFA.data();
    a.NOTerraAguaFT = mesh.NOTerraAguaFT.data();
    a.NosCalculo = NosCalculo.data();
    a.MassaEspecificaAgua = MassaEspecificaAgua;
    a.MassaEspecificaAr = MassaEspecificaAr;
    a.Gravidade = Gravidade;
    a.ViscAgua = ViscAgua;
    a.PassoTempo = PassoTempo;
    a.NivelMedio = NivelMedio;
    a.DeltaP = DeltaP;
    a.DuracaoVento = DuracaoVento;
    a.Cw = Cw;
    a.Folga = Folga;
    a.VelMedia = VelMedia.data();
    a.AngMedia = AngMedia.data();
    a.X = mesh.X.data();
    a.Y = mesh.Y.data();
    a.H = H.data();
    a.Rugosidade = Rugosidade.data();
    a.FETCHV = FETCHV.data();
    a.HSIG = HSIG.data();
    a.TP = TP.data();
    a.TWM = TWM.data();
    a.TWMHRM = TWMHRM.data();
    a.UBM = UBM.data();
    a.W1 = W1.data();
    a.W2 = W2.data();
    a.SXX = SXX.data();
    a.SYY = SYY.data();
    a.SXY = SXY.data();
    return a;
}

} // namespace small_test
