// The arguments of one time step, gathered once by the export so that the
// phases of the step share them by reference. Members, names and meanings are
// those of the export's argument list in Kelvra.h.
#pragma once

#include "Kelvra.h"

namespace corvane::kelvra {

struct StepArgs : KelvraPassomhArgs {
    // Set by the driver: this call is the first of a run.
    bool firstCall = false;
};

} // namespace corvane::kelvra
