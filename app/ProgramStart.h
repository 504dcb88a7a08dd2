// The program's start-up wiring, one function for the program body and the
// test that checks it: the window classes the application control creates by
// name, the main window's entry points, the map-output windows and the model
// services and classes.
#pragma once

#include "ProgramaCorvane.h"

namespace corvane {

// Registers the entry points and installs the services and model classes;
// returns the window classes for the application control.
FormClasses installProgram();

} // namespace corvane
