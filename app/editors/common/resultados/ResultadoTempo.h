// The node fields of one stored 2DH output time ("M" file): velocity,
// elevation and the wave fields, with 3D velocities at a chosen level or depth.
#pragma once

#include "VelocidadeVertical3D.h"

#include <functional>
#include <vector>

// Per-node wave fields of one output time.
struct CamposOnda {
    std::vector<double> UBM, DPO, TP, HS; // orbital velocity (m/s), direction (rad), period (s), height (m)
};

struct CamposTempo {
    std::vector<double> U, V, E;
    CamposOnda ondas;
};

// Reads the spatial result of t (seconds) from `pasta` into `campos`, one value
// per file row; values below 1e-20 in magnitude read as 0. With a DPO column
// UBM and DPO are read, with an HS column too HS and TP; without DPO and with
// `ondasGeracao` (a model with waves and a linked wave generation) the wave
// fields come from it. With `vertical`, U and V become the velocities at its
// level or depth for nodes 1 .. profundidade.size(). Returns whether the file
// has a DPO column. A missing file or column throws.
bool LeResultadoTempo(const QString& pasta, double t, const EscolhaVertical3D* vertical,
                      const std::vector<double>& profundidade,
                      const std::function<void(double t, CamposOnda& ondas)>& ondasGeracao, CamposTempo& campos);
