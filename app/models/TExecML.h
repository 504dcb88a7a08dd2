// The worker threads of the particle model (TExecML) and of the non-cohesive
// sediment model (TExecMS).
#pragma once

#include "CheckedModel.h"
#include "ModelFactory.h"
#include "TExecModelo.h"

#include <optional>

// The arguments with which the particle model is built.
struct TCriaML {
    QObject* windowHnd = nullptr;
    int mtlid = 0;
    std::optional<double> tempoInic, tempoFinal;
    bool iraExecutar = false;
    bool Verifica = false;
    double dtc = 0;
};

class TExecML : public TExecModelo<CheckedModel> {
public:
    using Fabrica = ModelFactory<TExecML, CheckedModel, TCriaML>;
    ~TExecML() override;

    // Builds and, when asked, verifies the model; without a run to follow the
    // model is freed at once. True when it is OK and its error code is 0.
    bool criaML(QObject* windowHnd, int mtlid, bool iraExecutar, bool Verifica, std::optional<double> tempoInic,
                std::optional<double> tempoFinal, double dtc);
    void Configura(bool Continua);

    bool estaCorreto() const { return fModelo && fModelo->isOK(); }
    void setEstaCorreto(bool v);
    void setExecutando(bool v);
};

// The arguments with which the non-cohesive sediment model is built (alone:
// no coupled mesh, no formula imposed by a hydrodynamic model).
struct TCriaMS {
    QObject* windowHnd = nullptr;
    int msdId = 0;
    bool iraExecutar = false;
    std::optional<double> tempoInic, tempoFinal;
    double dtc = 0;
    bool fazVerificacao = false;
    int formulaUsadaPeloMH = -1;
};

class TExecMS : public TExecModelo<TModelo> {
public:
    using Fabrica = ModelFactory<TExecMS, TModelo, TCriaMS>;
    ~TExecMS() override;

    // Builds (and verifies) the model and configures it with the restart flag.
    bool CriaModSed(QObject* windowHnd, int msdId, bool iraExecutar, bool Continua, bool Verifica,
                    std::optional<double> tempoInic, std::optional<double> tempoFinal, double dtc);
};
