// Two derived node fields of the result maps: the time mean of the fields
// over an interval of output times (the residual flow) and the occurrence
// counts of a set of filter clauses, time by time, turned into percentages.
#pragma once

#include "AvaliaClausulas.h"
#include "ResultadoTempo.h"

#include <functional>
#include <span>
#include <vector>

// Reads the fields of output time t (seconds) into `campos` (one value per
// node for U, V, E and the four wave fields), as the map reads its own time.
using LeCamposTempo = std::function<void(double t, CamposTempo& campos)>;

// The trapezoid mean of U, V, E and the wave fields over the output times
// `tempos` (equally spaced rows of the time list, in order): weights 1/2 at
// the two ends and 1 inside, divided by N - 1, so a steady field is its own
// mean and a field linear in time gives its value at mid-interval. One time
// gives its own fields; no time gives zeros. Every field of `media` gets
// `numNos` values; `trabalho` holds each time's fields (sized once, reused).
// Failures of the reader reach the caller.
void MediaTemporal(std::span<const double> tempos, std::size_t numNos, const LeCamposTempo& le, CamposTempo& media,
                   CamposTempo& trabalho);

// What the occurrence counting needs of the model besides the fields.
struct ParametrosOcorrenciaMapa {
    bool vazao = false;    // discharge maps: U, V and their modulus per unit width
    int numVert = 2;       // vertical points (2 in 2DH): the discharge is U × column / (numVert - 1)
    bool comOndas = false; // the model includes wave effects (bottom stress)
    double rhoG = 9810;    // water density × gravity
};

// Adds 1 to contagem[i] at every node where the clauses hold at this time.
// `profundidade` and `rugosidade` are the depth and corrected roughness of
// the time; the water column is profundidade + E. "T.Fundo" is 0 where the
// current is 0. No clause counts nothing.
void ContaOcorrencia(const std::vector<ClausulaAvaliada>& clausulas, const ParametrosOcorrenciaMapa& p,
                     const CamposTempo& campos, std::span<const double> profundidade,
                     std::span<const double> rugosidade, std::span<double> contagem);

// contagem[i] := contagem[i] / tempos × 100, the percentage of the times counted.
void PercentualOcorrencia(std::span<double> contagem, int tempos);
