// The names a 1D transport model takes from its kind.
#pragma once

#include <QString>

// The default result sub-folder of model `mt1id`: "ME1D" + id for kind 0
// (one generic tracer), "SORVEL" + id for the water-quality kinds.
QString SubDiretorioPadraoTransp1D(int tipo, int mt1id);
