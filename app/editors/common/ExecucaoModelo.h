// The run of a model as its window drives it: one record of what the model is
// built for, and the interface of the run thread. A window reaches its real
// thread through this interface, so that tests give it a scripted one.
#pragma once

#include <QObject>

#include <optional>

// What a model window asks for when it builds its model: the record, whether
// a run follows, and the times and steps of that run.
struct TCriaModelo {
    QObject* janela = nullptr;       // the window the model reports to
    int id = 0;                      // key of the model record
    int modoIntegracao = 0;          // integration mode of the solver
    bool iraExecutar = false;        // a run follows; without it the model is freed once built
    bool Continua = false;           // the run continues stored results
    bool Verifica = false;           // the model's checks run while it is built
    std::optional<double> TIMINIC{}; // restart time; unset: the record's own
    std::optional<double> TIMLIMC{}; // final time; unset: the record's own
    double dtc = 0;                  // time step of the run
    double dtMQA = 0;                // time step of a coupled water-quality model
    double dtMS = 0;                 // time step of a coupled sediment model
    int metodoSolucao = 0;           // solution method of the transport solver (0 weighted residuals)
};

class TExecucaoModelo {
public:
    virtual ~TExecucaoModelo() = default;
    // Builds the model in the window thread; false when it could not be built
    // (the model reports its error through the window's messages).
    virtual bool Cria(const TCriaModelo& a) = 0;
    // Starts the worker.
    virtual void Inicia() = 0;
    virtual void Cancel() = 0;
    // The model exists and runs.
    virtual bool executando() const = 0;
    // Holds the worker between two steps, or lets it go on.
    virtual void Segura(bool segura) = 0;
};
