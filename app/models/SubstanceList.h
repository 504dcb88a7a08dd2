// The computed substances of a water-quality model kind, with their positions
// in the engine's arrays. Substance codes are the ordinals of TTipoSubstancia
// plus 1.
#pragma once

#include "Substancias.h"

#include <QChar>

#include <vector>

inline int CodigoSubstancia(TTipoSubstancia t)
{
    return static_cast<int>(t) + 1;
}

// The one-letter code of a substance in the input tables ('S' salinity ...);
// a null character for the substances without one.
QChar LetraSubstancia(TTipoSubstancia t);

// Number of substance kinds (TTipoSubstancia's values).
inline constexpr int kNumTiposSubstancia = 19;

// `codigos` receives the n substance codes in the engine's order (kind 0: the
// one generic substance); `posicoes` one entry per substance kind, the
// substance's place in `codigos` (0 where absent).
void MontaListaSubstancias(int tipoModelo, int comSal, int comTemp, int& n, std::vector<int>& codigos,
                           std::vector<int>& posicoes);
