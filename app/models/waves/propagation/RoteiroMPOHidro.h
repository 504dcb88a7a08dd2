// The coupled wave script as the running hydrodynamic model (THidro) holds
// it: TRoteiroMPO over that model through MHAcopladoMPO. RegistraRoteiroMPO
// registers the builder with the hydrodynamic model; the program body calls
// it at start-up.
#pragma once

#include "MHAcopladoMPO.h"
#include "PropagacaoAcoplada.h"
#include "TRoteiroMPO.h"

class THidro;

// What the script and its propagation runs read of a THidro: its mesh, its
// levels, its checks and the row's settings given at construction.
class MHAcopladoMPOHidro : public MHAcopladoMPO {
public:
    MHAcopladoMPOHidro(THidro& kelvra, const TParamRoteiroMPO& p);

    int32_t IdMH() const override;
    QObject* JanelaMH() const override;
    TMalhaAcopladaMPO MalhaMH() const override;
    TFiltroMPO FiltroMPO() const override;
    double NivelNo(int32_t i) const override;
    double ValorLimiteBatimetria() const override { return fParam.valorLimiteBatimetria; }
    double TempoInicialSimulacaoMH() const override;
    double TempoFinalSimulacaoMH() const override;
    bool TestaCondicaoMH(bool condicao, int codCtrl, int codErro, const QString& msg, int msgErr,
                         TMsgDlgBtn DefaultBtn) override;
    int CodErroMH() const override;
    void DefineErroMH(int codigo, const QString& texto) override;

private:
    THidro& fHidro;
    TParamRoteiroMPO fParam;
};

class RoteiroMPOHidro : public CoupledWaveScript {
public:
    RoteiroMPOHidro(THidro& kelvra, const TParamRoteiroMPO& p);
    // Over another view of a hydrodynamic model, which must outlive it.
    RoteiroMPOHidro(MHAcopladoMPO& kelvra, int32_t tipoTransfValores);

    int32_t NumLinhas() const override { return static_cast<int32_t>(fRoteiro.fRoteiro.size()); }
    // Both stop (EAbort) when a check recorded a code in the hydrodynamic model.
    void Verifica() override;
    void VerificaMPOs() override;
    void Inicializa(double tempo, const std::vector<double>& H) override;
    void Recupera(double tempo, const std::vector<double>& H, const TCamposOndasMH& campos) override;
    double indArrebentacaoAtual() const override { return fRoteiro.indArrebentacaoAtual(); }
    double fintTempo() const override { return fRoteiro.fintTempo; }
    double fTempoRestante() const override { return fRoteiro.fTempoRestante; }

    TRoteiroMPO& roteiro() { return fRoteiro; }

private:
    void paraComErro();

    std::unique_ptr<MHAcopladoMPO> fDono; // the view over THidro, when built over one
    MHAcopladoMPO& fMH;
    TRoteiroMPO fRoteiro;
    // The blending writes the run's own arrays: they are moved in for the
    // call and back after it, so nothing is copied or allocated.
    TCamposRoteiroMPO fCampos;
};

void RegistraRoteiroMPO();
