// The worker thread of the hydrodynamic model: builds the model in the window
// thread, configures it, runs it, cancels it with its coupled models, and
// tunes its iterative solver while it runs.
//
// Tuning requests (the four messages 32769-32772) go into the thread's
// mailbox from the window thread; the worker applies them between two steps,
// when the model's time loop calls TModelo::EntrePassos, and then reports the
// new values with a progress message (1033).
#pragma once

#include "ModelFactory.h"
#include "TExecModelo.h"
#include "WindowMessages.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

// The arguments with which the hydrodynamic model is built.
struct TCriaMH {
    QObject* windowHnd = nullptr;
    int mdhid = 0;
    int modoIntegeracao = 0;
    bool iraExecutar = false;
    bool Continua = false;
    std::optional<double> TIMINIC{}; // unset: the model's own times
    std::optional<double> TIMLIMC{};
    double dtc = 0;
    double dtMQA = 0;
    double dtMS = 0;
    bool fazVerificacao = false;
    bool comModelosOndasAcoplados = true;
};

// The solver settings of the hydrodynamic model and its coupled water-quality
// and cohesive-sediment models, in the order the editor gives them.
struct TParamExecucaoMH {
    double TolConvergenciaMH = 0, TolPermanenciaMH = 0;
    double TolConvergenciaMQA = 0, TolPermanenciaMQA = 0;
    double TolConvergenciaMSC = 0, TolPermanenciaMSC = 0;
    int ISOLVER = 0, ntermosMH = 0, NTMinimo = 0, ntermosMQA = 0;
    int ModoIntegracaoMH = 0, modoSolucaoMH = 0, ModoIntegracaoMQA = 0;
    int ntermosMSC = 0, ModoIntegracaoMSC = 0;
    bool otimizaGMRES = false;
};

// What the thread uses of the hydrodynamic model; the model class derives
// from it.
class HydroModel : public TModelo {
public:
    using TModelo::AlteraParamExecucao;
    using TModelo::ConfiguraExecucao;
    // Configures the model and its coupled quality and cohesive-sediment models.
    virtual void ConfiguraExecucao(bool Continua, const TParamExecucaoMH& p) = 0;
    virtual void AlteraParamExecucao(const TParamExecucaoMH& p) = 0;

    bool fotimizaGMRES = false;      // the run tunes its GMRES terms itself
    QString fmsgExec;                // current run message
    TModelo* fModGeraOnda = nullptr; // coupled wave-generation model, not owned
    TModelo* mqaAcoplado = nullptr;  // coupled water-quality model, not owned
};

class TExecMH : public TExecModelo<HydroModel> {
public:
    using Fabrica = ModelFactory<TExecMH, HydroModel, TCriaMH>;

    TExecMH() = default;
    ~TExecMH() override;

    // Builds the model (window thread); true when its error code is 0. Without
    // a run to follow (`iraExecutar`) the model is freed at once.
    bool CriaMH(const TCriaMH& args);
    void Configura(bool Continua, const TParamExecucaoMH& p);
    // Changes the solver settings: while a run goes on they wait in the
    // mailbox for the worker, which applies them between two steps.
    void AlteraParamExecucao(const TParamExecucaoMH& p);
    // Clears the running flags of the coupled wave-generation and quality
    // models, then the hydrodynamic model's.
    void Cancel() override;

    // A tuning request from the window (32769-32772; up or down). Dropped
    // when no run is going on.
    void AjustaSolver(int msg, bool up);
    // Holds the worker at its next pause between two steps (while the window
    // asks whether to cancel), or lets it go on. A cancel lets it go as well,
    // so that the run reaches its end.
    void Segura(bool segura);

protected:
    void run() override;

private:
    struct Ajuste {
        int msg;
        bool up;
    };
    // Worker thread: the table of the four tuning messages.
    void AplicaAjustes();
    void aplica(const Ajuste& a);

    corvane::Mailbox<Ajuste> fAjustes;
    corvane::Mailbox<TParamExecucaoMH> fParametros; // new solver settings, applied between steps
    std::atomic<bool> fAceitaAjustes{false};
    // The hold between two steps.
    std::mutex fPausa;
    std::condition_variable fLiberada;
    bool fSegura = false;
};
