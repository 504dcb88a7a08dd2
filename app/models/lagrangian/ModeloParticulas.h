// What the parts of a particle model (sources, regions, near field) read of
// the model that owns them: its key, the hydrodynamic mesh and level, the
// transport settings and the current field. The particle model class
// implements it; tests give their own.
#pragma once

#include "CheckedModel.h"

#include <memory>

class TCampoVelocidade;

class TMalha;

class ModeloParticulas : public CheckedModel {
public:
    virtual int mtlid() const = 0;
    // The hydrodynamic model's mesh (its own geographic flag included).
    virtual const TMalha& malhaHidro() const = 0;
    // 1 conditioned transport, 0 free, -1 conditioning variable undefined.
    virtual int transpCondicionado() const = 0;
    // 1 when concentrations are computed.
    virtual int calcConc() const = 0;
    // Mean base level of the hydrodynamic model's open boundary.
    virtual double nivelMedioFA() const = 0;
    // Minimum detectable concentration.
    virtual double concMinimaDetectavel() const = 0;
    // Water level at node `no` (1-based) of the velocity field last read.
    virtual double elevacaoNo(int no) const = 0;
    // A reader of the depth-averaged current of the model's hydrodynamic run
    // with the cycle of the model's own reader (the near field's current).
    virtual std::unique_ptr<TCampoVelocidade> leitorCampoProximo() const = 0;
    // Whether advection in the porous layer is considered when reading currents.
    virtual bool consideraAdvMeioPoroso() const = 0;
    // Initial date of the hydrodynamic model, days from 1899-12-30.
    virtual double dataInicialHidro() const = 0;

    // Sends a TStatusML block (the message text, else the model's error
    // text); a question's answer is read back from its `tempo`.
    bool EnviaStatus(int msgId, double tempoExecucao, const QString& msg, std::intptr_t lParam, double tempoInicial,
                     TMsgDlgBtn DefaultBtn, double tempo, bool sincrono) override;

    // An engine's code recorded as the model's error code.
    void defineCodErro(int codigo) { setCodErro(codigo); }
    // The text a reader fills when it fails.
    QString& mensagemErro() { return fmsgErro; }

    int32_t fNumPartRessuspensas = 0, fNumPartLancadas = 0, fNumPartExistentes = 0;
};
