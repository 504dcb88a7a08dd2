// The run thread of the non-cohesive sediment model as its window drives it:
// the model built in the window thread (checking itself when asked), then
// stepped by the worker.
#pragma once

#include "ExecucaoModelo.h"

#include <memory>

class TExecucaoModSed : public TExecucaoModelo {};

// The real run thread (TExecMS).
std::unique_ptr<TExecucaoModSed> CriaExecucaoMS();
