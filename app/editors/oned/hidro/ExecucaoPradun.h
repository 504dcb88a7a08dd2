// The 1D hydrodynamic run as the window drives it: the run thread behind the
// framework's run interface plus the run settings, and the one run of the
// program (a second window or a second start finds it).
#pragma once

#include "ExecucaoModelo.h"

#include <memory>

class TExecucaoPradun : public TExecucaoModelo {
public:
    // Solver settings of the run just built (before Inicia).
    virtual void Configura(bool Continua, double tolConvergencia, double tolPermanencia, int solver, int termos) = 0;
};

// The run thread over TExecPradun (created suspended).
std::unique_ptr<TExecucaoPradun> CriaExecucaoPradun();

// The program-wide reference to the current 1D hydrodynamic run thread:
// set at each verification or start, released by the end page's button.
std::unique_ptr<TExecucaoPradun>& ExecucaoPradunAtual();
