// Which data lines of the editors' text-file imports are skipped (their
// fields are read through TLinhaImportacao, ImportLine.h).
#pragma once

#include <QString>

// A line carries no data when nothing is left of it after trimming blanks and
// control characters at both ends, or when its very first character is "#"
// (a "#" after leading blanks is data).
bool LinhaSemDados(const QString& linha);
