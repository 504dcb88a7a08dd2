// The position in time of one containment boom: its position records (the
// ten coordinates X of corners A, B, C, D, A then Y of A, B, C, D, A) loaded
// once when the model is built, so the run reads no database. The boom at
// time t lies linearly between the two records whose times bracket t
// (earlier < t <= later); before the first record it is the first record's,
// after the last the last record's; no record gives zeros.
#pragma once

#include "Georeferencia.h"

#include <array>
#include <vector>

class TPosicaoBarreira {
public:
    using TCoordenadas = std::array<double, 10>;

    // Corners of a mesh in longitude and latitude are converted with the
    // mesh's own origin (particles move in metres).
    TPosicaoBarreira(int CTTID, const TGeoreferencia& geo);
    // Records given directly, in increasing time.
    TPosicaoBarreira(std::vector<double> tempos, std::vector<TCoordenadas> posicoes);

    // The ten coordinates at time t into destino[0..9]. Times asked in
    // non-decreasing order walk the records forward only.
    void Recupera(double t, double* destino);

    double fTempo1 = -1, fTempo2 = 0;
    TCoordenadas fpos1{}, fpos2{};

private:
    void Posiciona(double t);

    std::vector<double> fTempos;
    std::vector<TCoordenadas> fPosicoes;
    std::size_t fPosterior = 0; // the later bracketing record
};
