// The one-letter code of each substance (TTipoSubstancia from Sal to ODSat,
// in order): the value the tables keyed by substance store.
#pragma once

#include <QChar>

inline constexpr char CodigosSubstancia[] = "STANZGIFDOCREKLPX";

// The TTipoSubstancia ordinal whose code is `letra` (case as stored); -1 when
// no substance has that code.
inline int SubstanciaDaLetra(QChar letra)
{
    for (int i = 0; CodigosSubstancia[i] != '\0'; ++i)
        if (letra == QLatin1Char(CodigosSubstancia[i]))
            return i;
    return -1;
}
