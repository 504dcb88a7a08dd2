// The 2DH Eulerian transport model stepped by Brisol's ADTM: the run loop of
// a model run alone, the step that brings the velocity field, depths,
// boundaries, sources and 1D couplings up to date before each engine call,
// the progress reports, the results at their instants and the release of the
// engine at the end. The generic substance and the cohesive sediment derive
// from it.
#pragma once

#include "Brisol.h"
#include "TModTransporte.h"

class TADOQueryZv;

class TBrisol : public TModTransporte {
public:
    using TModTransporte::TModTransporte;

    void Verifica(bool iraExecutar) override;
    void ConfiguraExecucao(bool Continua, double tolConv, double tolPerm, int ISOLVER, int ntermos, int NTMinimo,
                           int modoInt, int modoSolucao) override;
    using TModTransporte::ConfiguraExecucao;
    void Executa() override;
    // The step of a coupled model: wave fields first, then the step.
    void ExecutaUmPassoTempo(bool& executando, int EfeitoOndas, const std::vector<double>& UBM,
                             const std::vector<double>& DPO, const std::vector<double>* HReal);
    // One time step; HReal: the depths of a coupled hydrodynamic model.
    void ExecutaUmPassoTempo(bool& executando, const std::vector<double>* HReal);
    void Finaliza() override;
    void leCondicaoInicial() override;

    // ---- slots of the subclasses
    virtual void CriaTabelasResultado() = 0;
    virtual void SincronizaEstacoes() = 0;
    // One engine call.
    virtual void ExecutaPassoMotor(int primeiroPasso, int32_t& iteracoes) = 0;
    virtual bool Inicializa();
    // The label of the progress text ("Modelo de Transporte Euleriano").
    virtual QString NomeModelo() const = 0;

    double fVS = 0;
    std::vector<double> fHCORR;

protected:
    // What both single-quantity models read alike from their row: limits,
    // source, infiltration, boundaries, internal conditions and absorption
    // of the one substance.
    void CriaObjetosSubstancia(TADOQueryZv& q);
    // The ADTM arguments that every model passes alike (no bed, no
    // resuspension, T90, critical stress or tolerance); `codigo` receives the
    // model's code and the engine's answer.
    void PreencheAdtm(BrisolAdtmArgs& a, int primeiroPasso, int32_t& codigo, int32_t& iteracoes);
    // Work arrays of the engine call where a model has no bed: regions per
    // node (zeros) and empty lists.
    std::vector<int32_t> fRegiaoNo, fVazioInt;
    std::vector<double> fVazioReal;

private:
    void entradasDoPasso();
    void trataErro();
    void guardaResultados();
};
