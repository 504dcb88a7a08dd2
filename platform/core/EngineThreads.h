// The thread count of the hydrodynamic engine's steps: the user's setting
// "\Software\Corvane\Kelvra", value "Threads", handed to the engine through
// the environment variable CORVANE_KELVRA_THREADS, which the engine reads at
// the first step of every run (without either, the engine takes the
// machine's cores, at most 8).
#pragma once

namespace corvane {

// Exports the setting when it is a whole number from 1 to 64 and the
// variable is not set already (a value given by whoever started the program
// stays). Called at start-up, before any worker thread exists.
void applyEngineThreadSetting();

} // namespace corvane
