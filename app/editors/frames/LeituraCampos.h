// Reading the data lines of the editors' text-file imports: which lines are
// skipped, and the reals of a line's fields.
#pragma once

#include <QString>

// A line carries no data when nothing is left of it after trimming blanks and
// control characters at both ends, or when its very first character is "#"
// (a "#" after leading blanks is data).
bool LinhaSemDados(const QString& linha);

// The real of field `indice` (1-based, the component library's field
// splitter) through the editors' one reader of reals (LeituraReal.h).
double CampoReal(const QString& linha, int indice);
