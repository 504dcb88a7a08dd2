// The program's windows: the classes the application control creates by
// name and the entry points the main menu calls in higher layers. The
// program body registers them at start; tests open every one of them.
#pragma once

#include "ProgramaCorvane.h"

namespace corvane {

// Every window class of the program, the main window first.
FormClasses programFormClasses();

// The main window's tools, the mesh and hydrodynamic model windows' class
// operations and the map-output windows.
void registerProgramEntryPoints();

} // namespace corvane
