// The run thread as the hydrodynamic window drives it: build the model,
// configure its solvers, start it, cancel it and tune it. The window reaches
// the real thread (TExecMH) through this interface, so that the tests give it
// a scripted one.
#pragma once

#include "TExecMH.h"

#include <QObject>

#include <memory>
#include <optional>

class TExecucaoHidro {
public:
    virtual ~TExecucaoHidro() = default;
    // Builds the model in the window thread; false when it could not be
    // built (the model reports its error through the window's messages).
    virtual bool CriaMH(QObject* windowHnd, int mdhid, int modoIntegeracao, bool iraExecutar, bool Continua,
                        bool Verifica, std::optional<double> TIMINIC, std::optional<double> TIMLIMC, double dtc,
                        double dtMQA, double dtMS) = 0;
    virtual void Configura(bool Continua, const TParamExecucaoMH& p) = 0;
    // Starts the worker.
    virtual void Inicia() = 0;
    virtual void Cancel() = 0;
    // The model exists and runs.
    virtual bool executando() const = 0;
    // One tuning request of the progress page (32769-32772).
    virtual void AjustaSolver(int msg, bool up) = 0;
    // Holds the worker between two steps, or lets it go on.
    virtual void Segura(bool segura) = 0;
};

// The real run thread.
std::unique_ptr<TExecucaoHidro> CriaExecucaoMH();
