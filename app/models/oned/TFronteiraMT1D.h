// One boundary of a 1D transport model (upstream, open or lateral): the
// concentration imposed at its sections for each active substance, constant,
// a series read from the project base, or taken from a coupled 2DH transport
// model. The series are read when the model is built (window thread); during
// the run the boundary only interpolates them.
#pragma once

#include "TAcoplamento1D.h"

#include <QString>

#include <cstdint>
#include <vector>

class TModTransporte1D;

enum class TTipoFronteira1D { Montante = 0, Aberta = 1, Lateral = 2 };
// "Montante", "Aberta", "Lateral".
QString NomeFronteira1D(TTipoFronteira1D t);

class TFronteiraMT1D {
public:
    // Distribution kinds of a substance at a boundary.
    enum : uint8_t { Permanente = 0, Variavel = 1, Acoplada = 2 };

    // Reads the boundary `tipo` of the model; a row whose section is not in
    // the network fails the model's check 50 (which ends the construction).
    TFronteiraMT1D(TModTransporte1D& modTransp1D, TTipoFronteira1D tipo);

    // Counts the series steps available for substance ordinal `tipo` (kind 1
    // only): the smallest count over the boundary's series sections.
    void CalculaQtdInformacoes(int tipo, double tempoSimulacao);
    // Whether the series of `tipo` reach tempoSimulacao, counted from the
    // model's initial time.
    bool ExistemValoresSuficientes(int tipo, double tempoSimulacao) const;
    // Brings fValor of substance ordinal `subst` to tempoModelo.
    void Recupera(const TModTransporte1D& modTransp1D, double tempoModelo, int subst,
                  const TAcoplamento1D* acp = nullptr, const double* conc = nullptr, int numNos = 0);
    void Verifica(TModTransporte1D&) {}
    bool temTipoAcoplamento() const;

    int32_t fNumMaxInf = 0;
    int32_t fNumValores = 0;
    std::vector<uint8_t> fTipoDist;      // per substance
    std::vector<double> fIntervaloTempo; // per substance
    TTipoFronteira1D fTipo;
    std::vector<int32_t> fPassoTempo;                        // per substance
    std::vector<int32_t> fPosicao;                           // per boundary row
    std::vector<double> fTempoTransicao;                     // per boundary row
    std::vector<double> fVazao;                              // lateral: per section
    std::vector<std::vector<double>> fValorCte, fValor;      // per substance, per section
    std::vector<std::vector<double>> fValT1, fValT2, fValT3; // per substance, per series section

private:
    void leDistribuicoes();
    void leValores();
    void leSeries();
    void lePasso(int i);

    TModTransporte1D& fmodTransp;
    int32_t fNumSecoes = 0;
    // The series of each substance of kind 1, read once: step k (from 1) at
    // index k - 1, one value per series section in SE1ID order.
    std::vector<std::vector<std::vector<double>>> fSerie;
};
