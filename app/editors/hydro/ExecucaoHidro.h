// The run thread as the hydrodynamic window drives it: the model's run with
// the configuration of its solvers and their tuning while it runs.
#pragma once

#include "ExecucaoModelo.h"
#include "TExecMH.h"

#include <memory>

class TExecucaoHidro : public TExecucaoModelo {
public:
    virtual void Configura(bool Continua, const TParamExecucaoMH& p) = 0;
    // One tuning request of the progress page (ModelMessage::Ajuste...).
    virtual void AjustaSolver(int msg, bool up) = 0;
};

// The arguments of the hydrodynamic model for what the window asks.
TCriaMH ArgumentosMH(const TCriaModelo& a);

// The real run thread.
std::unique_ptr<TExecucaoHidro> CriaExecucaoMH();
