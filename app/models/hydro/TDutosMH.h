// Pipes (culverts) of a hydrodynamic model: node pairs joined by a closed
// conduit whose discharge DUTOSOL sets from the levels at its two level
// nodes. The pairs of all pipes lie back to back in NODUTO; IFNODUTO[i] is
// one past pipe i's last entry.
#pragma once

#include "DesenhoMapa.h"

#include <QString>

#include <cstdint>
#include <vector>

class TModelo;

// Hydraulic radius of a circle of area `area`: 0.2821 sqrt(area).
double RaioHidraulicoCircular(double area);

class TDutosMH {
public:
    // Reads the model's pipes. Database errors propagate.
    explicit TDutosMH(int32_t mdhid);

    // Asks about every non-circular pipe whose radius is not below that of a
    // circle of its area (1107); going on notices the cap (1028).
    void Verifica(TModelo& kelvra) const;
    // Caps the hydraulic radius of every such pipe before the first step.
    void LimitaRaioHidraulico();
    // Draws every pipe over the mesh view's map.
    void Desenha(TImageMapDesenho& imgMapa, const TNosDesenho& nos) const;

    int32_t ndimNo = 0;                 // entries of NODUTO (2 per node pair)
    int32_t nDuto = 0;                  // number of pipes
    std::vector<double> fvduto;         // distribution factor of each entry of NODUTO
    std::vector<double> ahDuto;         // hydraulic area, m2
    std::vector<double> RHDuto;         // hydraulic radius, m
    std::vector<double> compDuto;       // length, m
    std::vector<double> RugDuto;        // roughness
    std::vector<double> TempoTransicao; // transition time, s
    std::vector<double> CargaDuto;      // sum of the local head-loss coefficients (0 without roughness)
    std::vector<int32_t> NODUTO, NONIVELADUTO, NONIVELBDUTO;
    std::vector<int32_t> PortaBasculanteDuto; // 0 none, 1 opens towards A, 2 towards B
    std::vector<int32_t> TipoDuto;            // 1 circular section, else 0
    std::vector<int32_t> IFNODUTO;
    std::vector<QString> nomeDuto;

private:
    void Recupera();
    bool RaioExcessivo(size_t i) const;

    int32_t fMDHID;
};
