// The substances of model kinds 0 to 10: bit i is set when TTipoSubstancia
// member i belongs to the kind.
#pragma once

#include <array>
#include <cstdint>

inline constexpr std::array<uint16_t, 11> MascaraSubstancias = {1, 2047, 768, 1084, 1, 3, 2, 224, 1276, 2560, 14335};

// Whether substance `i` belongs to kind `tipo` (false outside kinds 0 to 10).
inline bool SubstanciaNoModelo(int tipo, int i)
{
    if (tipo < 0 || tipo >= static_cast<int>(MascaraSubstancias.size()) || i < 0 || i > 15)
        return false;
    return (MascaraSubstancias[static_cast<size_t>(tipo)] >> i) & 1;
}
