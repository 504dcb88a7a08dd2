// The per-constituent columns of a water-quality model row and the
// constituent tables of the model kinds. Slot k is the constituent whose
// TTipoSubstancia ordinal is k (0 salinity ... 11 organic carbon); organic
// carbon has no columns of its own and reads the BOD columns.
#pragma once

#include <cstdint>

// Number of constituent slots of a water-quality model.
inline constexpr int kNumSlotsQualidade = 12;

// The model-row columns of one slot.
struct ColunasSlotQualidade {
    const char* minimo;
    const char* maximo;
    const char* condInterna;
    const char* modoAberta;
    const char* intervaloAberta;
    const char* modoTerra;
    const char* intervaloTerra;
};
const ColunasSlotQualidade& ColunasSlot(int slot);

// The slots whose boundaries a kind reads and checks (bit k: slot k); kinds
// 0 to 10, only bits 0 to 11 are used.
uint16_t MascaraFronteiras(int tipoModelo);
// Whether slot k's bit is set for the kind.
inline bool SlotNaMascara(int tipoModelo, int slot)
{
    return (MascaraFronteiras(tipoModelo) >> slot) & 1u;
}
