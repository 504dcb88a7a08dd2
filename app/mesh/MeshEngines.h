// The utility-library exports the mesh window calls (element checks, nodal
// areas, volume). In the program they come from the binding table filled at
// start-up; a test that links Marquel directly installs its own table.
#pragma once

#include "EngineBindings.h"

const corvane::MarquelBinding& meshEngines();
// Installs `table` in place of the program's (null: back to the program's).
void setMeshEngines(const corvane::MarquelBinding* table);

// The smoothing exports of the filtro library, the same way.
const corvane::FiltroBinding& filtroEngines();
void setFiltroEngines(const corvane::FiltroBinding* table);
