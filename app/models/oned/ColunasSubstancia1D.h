// The columns of each substance of a 1D transport model in the tables that
// hold its inputs and bounds, and what the checks call it. One table for the
// model and the 1D transport editor.
#pragma once

#include "Substancias.h"

#include <QString>

struct TColunasSubstancia1D {
    const char* distribuicao; // FRONTEIRA1D: distribution kind
    const char* intervalo;    // FRONTEIRA1D: series interval
    const char* constante;    // CONDFRONTEIRASORVEL: constant boundary value
    const char* serie;        // CONDFRONTSORVELVARTEMPO: series value
    const char* condInicial;  // CONDICAOINICIALSORVEL
    const char* minimo;       // MODTRANSP1D: lower concentration bound
    const char* maximo;       // MODTRANSP1D: upper concentration bound
    const char* nome;         // name in the check texts
    int codCtrlBase;          // control of the lower bound; the upper one is next
};

// Ordinals 0 (salinity) to 12 (the generic substance); organic carbon (11)
// shares the DBO columns of the boundaries and the bounds. Any other ordinal
// raises std::out_of_range.
const TColunasSubstancia1D& ColunasSubstancia1D(int ordinal);
inline const TColunasSubstancia1D& ColunasSubstancia1D(TTipoSubstancia t)
{
    return ColunasSubstancia1D(static_cast<int>(t));
}
