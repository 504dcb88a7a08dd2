// The worker threads of the 2DH transport models: plain Eulerian transport of
// one substance (TExecME), water quality (TExecMQA) and cohesive sediment
// (TExecMSC). The transport editor keeps one through the base and creates,
// configures and cancels it there.
#pragma once

#include "CheckedModel.h"
#include "ExecucoesVivas.h"
#include "ModelFactory.h"
#include "TExecModelo.h"

#include <optional>

class HydroModel;

// The arguments with which a transport model is built.
struct TCriaBrisol {
    QObject* windowHnd = nullptr;
    HydroModel* KelvraAcoplado = nullptr; // the running hydrodynamic model of a coupled run
    int mt2Id = 0;
    int modoIntegeracao = 0;
    int metodoSolucao = 0;
    bool Verifica = false;
    bool iraExecutar = false;
    std::optional<double> tempoInic, tempoFinal;
    double dtc = 0;
};

class TExecBrisol : public TExecModelo<CheckedModel> {
public:
    ~TExecBrisol() override;
    // Builds the model and, when asked, verifies it; true when its error code
    // is 0. The model stays with the thread.
    virtual bool CriaBrisol(const TCriaBrisol& args);
    // The model's solver settings: solver 0, minimum terms 0, method 0.
    virtual void Configura(bool Continua, double tolConvergencia, double tolPermanencia, int ntermos,
                           int ModoIntegracao);

protected:
    virtual std::unique_ptr<CheckedModel> build(const TCriaBrisol& args) = 0;

private:
    // The model row's run is live from its building to the thread's end.
    std::unique_ptr<TExecucaoViva> fViva;
};

// Model kinds of the transport editor: 0 Eulerian, 20 cohesive sediment, any
// other water quality.
class TExecME : public TExecBrisol {
public:
    using Fabrica = ModelFactory<TExecME, CheckedModel, TCriaBrisol>;

protected:
    std::unique_ptr<CheckedModel> build(const TCriaBrisol& a) override { return Fabrica::build(a); }
};

class TExecMQA : public TExecBrisol {
public:
    using Fabrica = ModelFactory<TExecMQA, CheckedModel, TCriaBrisol>;

protected:
    std::unique_ptr<CheckedModel> build(const TCriaBrisol& a) override { return Fabrica::build(a); }
};

class TExecMSC : public TExecBrisol {
public:
    using Fabrica = ModelFactory<TExecMSC, CheckedModel, TCriaBrisol>;

protected:
    std::unique_ptr<CheckedModel> build(const TCriaBrisol& a) override { return Fabrica::build(a); }
};

// The thread of a transport model kind.
std::unique_ptr<TExecBrisol> CriaExecTransporte(int tipoModelo);
