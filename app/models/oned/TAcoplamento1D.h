// The coupling of a 1D hydrodynamic model to a 2DH hydrodynamic model, as
// the 1D model reads it in a coupled step: for each coupled pair, the entry
// of the 1D open boundary (0-based, TFrontAbertaPradun::Posicao) that takes
// the level of the pair's central 2DH node (1-based). The 2DH model builds
// and owns it (Modelo1DAcoplado.h, with the 2DH side's own fields); the 1D
// model only reads it. A coupled 1D transport model takes the pair's 2DH
// concentration at the pair's section.
#pragma once

#include "Modelo1DAcoplado.h"
