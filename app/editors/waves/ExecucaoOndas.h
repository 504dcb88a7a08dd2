// The run threads of the two wave models as their windows drive them.
#pragma once

#include "ExecucaoModelo.h"

#include <memory>

// The wave-generation run alone (TExecMGO): built and verified in the
// window thread, the time loop in the worker.
std::unique_ptr<TExecucaoModelo> CriaExecucaoMGO();
// The wave-propagation run alone (TExecMPO), never coupled to a
// hydrodynamic model.
std::unique_ptr<TExecucaoModelo> CriaExecucaoMPO();
