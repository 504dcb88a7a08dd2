// The engine exports that the model classes call. In the program they are the
// binding tables filled at start-up; a test that links an engine library
// directly installs its own table instead.
#pragma once

#include "EngineBindings.h"

const corvane::EngineBindings& modelEngines();
// Installs `tables` in place of the program's (null: back to the program's).
void setModelEngines(const corvane::EngineBindings* tables);
