// Readings of model-row columns that hold numbers, flags or modes.
#pragma once

#include "TField.h"

#include <optional>

// The number, or nothing for a null column.
std::optional<double> opcional(const TField& f);
// An integer column, or a flag stored as text: a number reads as itself,
// "T", "S" or "Y" as 1, anything else (null included) as 0.
int inteiro(const TField& f);
// A filter's applications from its mode letter: "O" off (0), "U" minus the
// count, any other mode the count.
int modoFiltro(const TField& modo, const TField& vezes);
// A kind or mode stored as text ("0".."3"): its number, 0 when it is none.
int inteiroTexto(const QString& s);
