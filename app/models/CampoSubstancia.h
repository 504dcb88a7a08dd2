// The result field name of each TTipoSubstancia ordinal (the composed
// substances list their parts, each followed by ";"), and the two fields of
// a cohesive-sediment result after them.
#pragma once

#include <array>

inline constexpr std::array<const char*, 20> CampoSubstancia = {
    "CONC_SALINIDADE",
    "CONC_TEMPERATURA",
    "CONC_AMONIA",
    "CONC_NITRATO",
    "CONC_ZOOPLANCTON",
    "CONC_NITROGENIOORG",
    "CONC_FOSFOROINORG",
    "CONC_FOSFOROORG",
    "CONC_DBO",
    "CONC_OD",
    "CONC_CLOROFILA",
    "CONC_CARBORG",
    "CONC",
    "CONC_NITROGENIOORG;CONC_AMONIA;",
    "CONC_NITROGENIOORG;CONC_NITRATO;CONC_AMONIA;",
    "CONC_FOSFOROORG;CONC_FOSFOROINORG;",
    "CONC_OD-ODSAT",
    "CONCENTRACAO",
    "CONCENTRACAO",
    "HCORR",
};
