// Where a control code of a transport model's check or run points in the
// editor: the main page, the substance tab of that page (when the input
// depends on the substance), up to three further sheets (outermost first)
// and the control that takes the focus. One table, shared by every kind;
// codes not in it (0 and below, the gaps, 261 and above) name no place.
#pragma once

#include <array>
#include <vector>

struct TRotaErro {
    int codigo;
    const char* pagina;                // sheet of the main page control
    const char* abas;                  // the page's substance tab control; null when none
    int aba;                           // tab index in the substance tab order; -1 when none
    std::array<const char*, 3> folhas; // further sheets; null ends the list
    const char* controle;
};

// The whole table in code order.
const std::vector<TRotaErro>& RotasErroTransporte();
// The entry of a code; null when the code has none.
const TRotaErro* RotaErro(int codigo);
