// Velocities of 3D results at one Z level or one depth below the free surface,
// interpolated linearly in the vertical between the stored levels ("N" files)
// and stored depth planes ("P" files) of one output time.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The vertical choice of the 3D result page and what the model stores.
struct EscolhaVertical3D {
    QString pastaResultados;          // the model's results folder
    bool porNivel = true;             // a Z level (else a depth)
    int numPontosVertical = 2;        // vertical points of the model
    QString textoNivel;               // level name ("Superfície", "3 Abaixo", "Fundo")
    QString textoProfundidade;        // depth in the user's number format; > 0 below the surface, else above the bottom
    std::vector<int32_t> niveis;      // stored levels, ascending
    std::vector<float> profundidades; // stored plane depths, ascending
};

// U and V at the chosen level or depth of every node of `nos` (numbers from
// 1, in any order), returned in the order of `nos`. `profundidade` and
// `elevacao` are node arrays (node k at k - 1); the water column is
// profundidade + elevacao, the vertical points lie at j × H / (n - 1) below
// the surface. A point below the bottom or above the surface, deeper than
// the deepest stored level or on a dry node gives 0. Each level or plane used
// is read once, forward, from its file at time t (seconds); a missing file
// throws.
void InterpolaVelocidade3D(const std::vector<int>& nos, const EscolhaVertical3D& escolha, double t,
                           const std::vector<double>& profundidade, const std::vector<double>& elevacao,
                           std::vector<double>& U, std::vector<double>& V);
