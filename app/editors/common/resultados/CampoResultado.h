// The writer of a per-node result field of one output time (or of the
// occurrence percentages): a client-dataset file for the result viewer or a
// comma-separated text file for the map program.
#pragma once

#include <QString>

#include <array>
#include <span>

// Per-node arrays, node k at index k - 1. Arrays a kind does not use may be empty.
struct CampoNos {
    std::span<const double> x, y;             // node coordinates
    std::span<const double> U, V, E;          // velocity (m/s) and elevation (m)
    std::span<const double> H;                // water depth below the reference level (m)
    std::span<const double> rugosidade;       // bottom roughness amplitude (m)
    std::span<const double> P;                // occurrence percentage
    std::span<const double> UBM, DPO, TP, HS; // waves: orbital velocity, direction (rad), period, height
};

struct OpcoesCampo {
    bool tresD = false;
    bool probabilidade = false;
    bool texto = false;      // the map program's text file instead of the client dataset
    bool ondas = false;      // the model includes wave effects
    bool vazao = false;      // unit discharges instead of velocities ("Vazão (m³/s/m)")
    double rhoG = 9810;      // water density × gravity
    double deslocamento = 0; // added to every elevation written
    int divisor = 2;         // the discharge is U × column / (divisor - 1)
};

// Largest and smallest values written, by index: probability 0 percentage;
// 3D 0 elevation, 1 modulus, 2 U, 3 V; 2DH 0 elevation, 1 modulus, 2 bottom
// stress, 3 water column, 4 HS, 5 UBM. Maxima start at 0 (index 0 at
// -1e100), minima at 1e100.
struct ExtremosCampo {
    std::array<double, 6> maximos{}, minimos{};
};

// Writes `arquivo` (replacing it) and fills the extremes. A dry node (water
// column H + E at or below min(0.5, roughness)) is written with that column
// and no current. Throws when the file cannot be written.
void GravaCampoResultado(const QString& arquivo, const OpcoesCampo& opcoes, const CampoNos& campo,
                         ExtremosCampo& extremos);
