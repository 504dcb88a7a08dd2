// Run settings shared by the hydrodynamic run tests and benchmark: the
// direct solver with tight tolerances.
#pragma once

#include "TExecMH.h"

namespace hidrotest {

inline TParamExecucaoMH ParametrosSolverDireto()
{
    TParamExecucaoMH p;
    p.TolConvergenciaMH = 1e-10;
    p.TolPermanenciaMH = 1e-8;
    p.ISOLVER = 1;
    p.ntermosMH = 30;
    p.NTMinimo = 10;
    return p;
}

} // namespace hidrotest
