// The run of a transport model as its window drives it: the model of the
// kind built (and verified when asked) in the window thread, the solver's
// settings of the run, then the worker. Tests give a scripted one.
#pragma once

#include "ExecucaoModelo.h"

#include <memory>

class TExecucaoTransporte : public TExecucaoModelo {
public:
    // The solver settings of the run about to start.
    virtual void Configura(bool Continua, double tolConvergencia, double tolPermanencia, int ntermos,
                           int ModoIntegracao) = 0;
    // The transport loop has no hold between steps.
    void Segura(bool) override {}
};

// The real worker of model kind `tipo`: kind 0 Eulerian transport, 20
// cohesive sediment, any other water quality. Created suspended.
std::unique_ptr<TExecucaoTransporte> CriaExecucaoTransporte(int tipo);
