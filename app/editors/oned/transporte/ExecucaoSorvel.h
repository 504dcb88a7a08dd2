// The 1D transport run as its window drives it: the run thread behind the
// framework's run interface plus the solver settings, and the one 1D
// transport run of the program.
#pragma once

#include "ExecucaoModelo.h"

#include <memory>

class TExecucaoSorvel : public TExecucaoModelo {
public:
    // Solver settings of the run just built (before Inicia).
    virtual void Configura(bool Continua, double tolConvergencia, double tolPermanencia, int termos) = 0;
};

// The run thread over TExecSorvel (created suspended); it owns its model, so
// releasing it on any path releases the model too.
std::unique_ptr<TExecucaoSorvel> CriaExecucaoSorvel();

// The program-wide reference to the current 1D transport run thread: set at
// each verification or start, released when a verification ends, when a run
// is not started after all, and by the end page's button.
std::unique_ptr<TExecucaoSorvel>& ExecucaoSorvelAtual();
