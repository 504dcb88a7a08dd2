// The vocabulary (CODIGOSINTERNOS.CITIPO) of the concentration types of
// water-quality kinds 1 to 9, indexed by kind - 1.
#pragma once

#include <array>

inline constexpr std::array<const char*, 9> TiposConcPorModelo = {
    "TPTODOS", "TPOD_DBO", "TPNIT_BIO", "TPSAL", "TPSAL_TEMP", "TPTEMP", "TPFOSFORO", "TPFOS_NIT", "TPOD_COD",
};
