// One wave-generation step over the computation nodes (GERAONDA).
#pragma once

#include "onda_state.h"

namespace corvane::onda {

// Figures of the last step, for the benchmark.
struct StepCounters {
    long locations = 0;        // point locations of the fetch marching
    double fetchSeconds = 0.0; // time spent marching
};

// Checks the arguments against the run s (null: no run set up) and, when
// they pass, writes every output; otherwise returns the code and touches
// no output. Allocates nothing.
int32_t waveStep(OndaState* s, const OndaGeraondaArgs& a, StepCounters* counters);

} // namespace corvane::onda
