/*
 * Translates stored texts and numbers into engine terms, without state or database access; a term
 * switched off becomes zero.
 */
#include "TermosEquacao.h"

ModoVertical DefineModoVertical(const QString& fModoCalculoPerfil, int32_t numPontosVertical)
{
    // "MA" with 5 points gives {5, 1}, but with 4 points it gives {2, 0}: the stored number is
    // then ignored.
    if (fModoCalculoPerfil != QLatin1String("NC") && numPontosVertical > 4)
        return {numPontosVertical, fModoCalculoPerfil == QLatin1String("MA") ? 1 : 2};
    return {2, 0};
}

TermosEquacao DefineTermosEquacao(const ColunasTermos& c)
{
    const auto sim = [](const QString& s) { return s == QLatin1String("Y"); };
    TermosEquacao t;
    t.fCteVonKarman = c.cteVonKarman;
    // The eddy-viscosity scale times von Kármán's constant over 6 is the
    // depth-averaged parabolic viscosity coefficient (κ u* h / 6).
    t.fSedv = sim(c.termoEDV) ? c.escalaViscosidade * c.cteVonKarman / 6 : 0.0;
    t.fZBST = sim(c.termoBST) ? 1.0 : 0.0;
    t.fSfwx = sim(c.termoSFI) ? c.escalaFiltroX : 0.0;
    t.fSfwy = sim(c.termoSFI) ? c.escalaFiltroY : 0.0;
    t.fSfwt = sim(c.termoTFI) ? c.escalaFiltroTemporal : 0.0;
    t.fZCor = sim(c.termoCOR) ? 1.0 : 0.0;
    t.fComAdveccao = c.termoADV.toUpper() == QLatin1String("Y") ? 1 : 0;
    return t;
}

int32_t TermosFiltro(const QString& modo, int32_t termos)
{
    if (modo == QLatin1String("O"))
        return 0;
    // The sign carries the mode: 3 terms give -3 for "U" and 3 for any other text except "O".
    return modo == QLatin1String("U") ? -termos : termos;
}
