// Absorbing node groups of a 2DH transport model: nodes at which the engine
// draws the computed concentrations towards prescribed ones, each node with
// its own coefficient. A group's concentrations are constant or a series
// stored every `intervalo` seconds, interpolated to the model time. Node
// rows lie in group order (group g from NNAG[0] + ... + NNAG[g - 1] on).
#pragma once

#include "HidroTransporte.h"

#include <QString>

#include <memory>

class TConsultaAmostra;

class TAbsorcaoMT : public TAbsorcaoTransporte {
public:
    // The groups of transport model mt2id for `numSubstancias` substances on
    // a mesh of `numNosMalha` nodes; intTempo: MT2INTTEMPOABSORCAO. Database
    // errors propagate.
    TAbsorcaoMT(int32_t mt2id, int32_t numSubstancias, double intTempo);
    ~TAbsorcaoMT() override;

    // CONCABS of the groups with a series at `tempo`; the window reads as
    // many series steps as the time needs.
    void Recupera(const TModelo& modTransp, double tempo) override;

    // The series columns the tables hold, in the substances' order.
    static constexpr int32_t kColunas = 11;

    int32_t fNumMaxInf = 0; // fewest stored steps of a group with a series
    int32_t PassoTempo = 0; // last step read; 0 before the first evaluation
    double intervalo = 0;
    std::vector<int32_t> NNAG, GRAID;
    std::vector<QString> Titulo;
    std::vector<double> CONC1, CONC2, CONC3; // per group and substance: g · substances + k

private:
    void LeProximoPasso();
    int32_t fNumSubstancias;
    std::unique_ptr<TConsultaAmostra> sqlConcAbs;
};

// Makes the transport models build their absorbing groups as TAbsorcaoMT.
void RegistraAbsorcaoMT();
