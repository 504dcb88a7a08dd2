// The text import of a wave-propagation model's bathymetry and current
// points: one point per data line (x, y and the point's values as its first
// columns; blank lines and lines beginning with "#" skipped), the model's
// old points replaced in one transaction. A line that cannot be read or
// stored rolls everything back, so the old points stay, and names its line.
#pragma once

#include "TextImport.h"

#include <QStringList>

enum class PontosMPO {
    Batimetria, // REFDIFBATIMETRIA: x, y, depth
    Corrente,   // REFDIFCORRENTE: x, y, u, v
};

// Imports `linhas` as the points of model `rdfid`; true when committed. The
// failure shows the format message of its line (TextoFormatoIncorreto)
// through `ui` and writes its cause to the log.
bool ImportaPontosMPO(PontosMPO tipo, int rdfid, const QStringList& linhas, const TImportacaoUi& ui);
