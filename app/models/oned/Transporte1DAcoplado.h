// The 1D transport model (TModTransporte1D) as a 2DH transport model couples
// it: built for one coupling of the hydrodynamic model, on that coupling's
// 1D hydrodynamic model (the running one when the hydrodynamic model runs,
// else one read for its stored results), stepped with the 2DH
// concentrations at the coupled sections. RegistraTransporte1DAcoplado
// registers its builder.
#pragma once

#include "HidroTransporte.h"
#include "Modelo1DAcoplado.h"

#include <memory>

class TKelvra1D;
class TModTransporte1D;

class Transporte1DAcoplado : public TModTransporte1DVista {
public:
    // Builds model a.mt1id for coupling a.acoplamento; completes the
    // coupling's section indices from the 1D mesh when they are not known.
    explicit Transporte1DAcoplado(const TCriaTransporte1D& a);
    ~Transporte1DAcoplado() override;

    void ConfiguraExecucao(bool Continua, double tolConv, double tolPerm, int ntermos, int modoInt) override;
    void Inicializa(TAcoplamentoTransporte1D& acp, const std::vector<double>& conc, int numNos) override;
    void ExecutaUmPassoTempo(TAcoplamentoTransporte1D& acp, const std::vector<double>& conc, int numNos) override;
    void AlteraTempos(double tempoInicial, double tempoFinal, double PassoTempo, double intTempoEspacial,
                      double intTempoTemporal) override;
    int codErro() const override;
    bool executando() const override;
    const std::vector<double>& fCC0() const override;
    double TempoInicialModelo() const override;
    double TempoFinalModelo() const override;
    double passoTempoModelo() const override;
    double intResultEspacial() const override;
    double intResultTemporal() const override;

    TModTransporte1D& modelo() { return *fModelo; }

private:
    // The coupling as the 1D model reads it: the central nodes and sections.
    void copiaAcoplamento(const TAcoplamentoTransporte1D& acp);

    std::unique_ptr<TKelvra1D> fKelvraLeitura; // the 1D hydrodynamics read from its stored run
    std::unique_ptr<TModTransporte1D> fModelo;
    TAcoplamento1D fAcp;
};

// Makes the 2DH transport models build their coupled 1D transport models as
// Transporte1DAcoplado.
void RegistraTransporte1DAcoplado();
