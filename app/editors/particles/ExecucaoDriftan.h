// The run of a particle model as its window drives it: the model built (and
// verified) in the window thread, its correctness mark, the configuration of
// a continued run and the worker. Tests give a scripted one.
#pragma once

#include "ExecucaoModelo.h"

#include <memory>

class TExecucaoML : public TExecucaoModelo {
public:
    // The model's correctness mark (a question answered No clears it).
    virtual bool estaCorreto() const = 0;
    virtual void setEstaCorreto(bool v) = 0;
    virtual void Configura(bool Continua) = 0;
    void Segura(bool) override {}
};

// The real run thread over the particle model's worker.
std::unique_ptr<TExecucaoML> CriaExecucaoML();
