// The water-quality substances of the transport models and their display
// names.
#pragma once

#include <QString>

enum class TTipoSubstancia {
    Sal,
    Temp,
    Amonia,
    Nitrato,
    Zooplancton,
    NitOrg,
    FosfInorg,
    FosfOrg,
    DBO,
    OD,
    Clorofila,
    CarbonoOrganico,
    Euleriano,
    NitrogenioKjeldahl,
    NitrogenioTotal,
    FosforoTotal,
    ODSat,
    CarbonoInorganico,
    Detrito
};

// Substances that have a display name: Sal to ODSat.
inline constexpr int kNomeSubstanciaCount = 17;

// The display name of a substance, in the program's language (the texts go
// through the translator, so a second-language module replaces them).
// Euleriano has an empty name; CarbonoInorganico and Detrito have none and
// raise std::out_of_range.
QString NomeSubstancia(TTipoSubstancia t);
