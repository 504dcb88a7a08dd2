// Absorbing node groups of a hydrodynamic model: nodes at which the engine
// draws the computed velocities and level towards prescribed ones, each node
// with its own coefficient. A group's values are constant or a series stored
// every `intervaloTempo` seconds, interpolated to the model time.
//
// The node rows lie in group order: group g holds the positions from
// NNAG[0] + ... + NNAG[g - 1] on, NNAG[g] of them.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TModelo;
class TADOQueryZv;

// The parabola through A, B, C at s = 0, delta, 2 delta, evaluated at s and
// clamped into [min, max] of the three.
double ParabolaAbsorcao(double A, double B, double C, double delta, double s);

// Absorption mode of a node from the group's absorbed quantities (1 level +
// 2 velocities): 1 velocities, 2 both, 3 level, else 0.
int32_t ModoAbsorcao(int32_t valorAbsorvido);

class TAbsorcao {
public:
    // intTempo: the interval of the groups' series (MDHINTTEMPABSORCAO).
    // Database errors propagate.
    TAbsorcao(int32_t mdhid, double intTempo);
    ~TAbsorcao();

    // The groups' checks (error 44, control 36), through the model's TestaCondicao.
    void Verifica(TModelo& kelvra) const;
    // UAB, VAB, EAB of the groups with a series at `tempo`.
    void Recupera(TModelo& kelvra, double tempo);

    std::vector<int32_t> fModoAbsorcao; // per node, mode 0-3
    int32_t fNumMaxInf = 0;             // fewest stored steps of a group with a series
    double intervaloTempo = 0;
    int32_t PassoTempo = 0; // last step read; 0 before the first evaluation
    int32_t fNumNos = 0;
    int32_t fNumGrupos = 0;
    std::vector<QString> Titulo;       // per group
    std::vector<int32_t> NNAG;         // per group, its node count
    std::vector<int32_t> LISTA;        // per node, node number
    std::vector<int32_t> TIPOABS;      // per group, 0 constant, 1 series
    std::vector<int32_t> GABID;        // per group
    std::vector<double> UAB, VAB, EAB; // per node, prescribed U, V, level
    std::vector<double> CABSOR;        // per node, coefficient (-1 when unset)
    std::vector<double> ELEV1, ELEV2, ELEV3;
    std::vector<double> VEL1X, VEL1Y, VEL2X, VEL2Y, VEL3X, VEL3Y;

private:
    void RecuperaNumMaxInf();
    void RecuperaGrupos();
    void LeProximoPasso();
    void Interpola(TModelo& kelvra, double tempo, double t0);

    int32_t fMDHID;
    std::unique_ptr<TADOQueryZv> sqlVelAbs;
};
