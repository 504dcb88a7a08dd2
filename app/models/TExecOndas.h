// The worker threads of the wave models: wind-wave generation (TExecMGO) and
// wave propagation (TExecMPO, which frees its model at the end of its run).
#pragma once

#include "CheckedModel.h"
#include "ModelFactory.h"
#include "TExecModelo.h"

#include <optional>

// What the threads use of the wave models; the model classes derive from them.
class WaveGenerationModel : public TModelo {
public:
    virtual void Verifica(bool iraExecutar, bool acoplado) = 0;
    int MensagemFimExecucao() const override { return ModelMessage::FimExecucaoOndas; }
};

class WavePropagationModel : public TModelo {
public:
    virtual void Verifica(bool iraExecutar, bool acopladoKelvra) = 0;
    virtual void Inicializa() = 0;
    // Executa() runs the model alone: no coupled hydrodynamic model, empty
    // work arrays.
};

struct TCriaMGO {
    QObject* windowHnd = nullptr;
    int mgoid = 0;
    bool iraExecutar = false;
    std::optional<double> tempoInic, tempoFinal;
    double dtc = 0;
    bool acoplado = false;
};

class TExecMGO : public TExecModelo<WaveGenerationModel> {
public:
    using Fabrica = ModelFactory<TExecMGO, WaveGenerationModel, TCriaMGO>;
    ~TExecMGO() override;

    bool criaMGO(QObject* windowHnd, int mgoid, bool iraExecutar, bool Continua, bool Verifica,
                 std::optional<double> tempoInic, std::optional<double> tempoFinal, double dtc);
};

struct TCriaMPO {
    QObject* windowHnd = nullptr;
    int mpoid = 0;
    bool acoplado = false;
    int mdhid = 0; // the coupled hydrodynamic model; 0 alone
};

class TExecMPO : public TExecModelo<WavePropagationModel> {
public:
    using Fabrica = ModelFactory<TExecMPO, WavePropagationModel, TCriaMPO>;
    ~TExecMPO() override;

    // UseSurferToInterpolation is accepted and not used.
    bool CriaMPO(QObject* windowHnd, int mpoid, bool iraExecutar, bool Verifica, bool acoplado,
                 bool UseSurferToInterpolation);

protected:
    void run() override;
};
