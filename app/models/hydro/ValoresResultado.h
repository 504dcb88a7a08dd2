// The values the hydrodynamic result files hold: velocities at a chosen depth
// from the layered profile, weighted station values inside an element, dry
// nodes, and times in milliseconds.
#pragma once

#include <cstdint>
#include <vector>

// Model time in whole milliseconds (rounded to nearest, halves to even).
double TempoMilissegundos(double tempo);

// Whether the velocities of a node or station are written as zero: only when
// the rough porous layer asks for null velocities and the column is empty.
bool VelocidadeNula(int32_t velNulasMeioPorosoRugoso, double nivel, double profundidade);

struct Velocidade {
    double u, v;
};

// Velocity at depth d (>= 0 below the surface; < 0 height above the bed) of
// node i, water column H, NP points on the vertical (point k at k·H/(NP-1)
// above the bed, point p of node i at p·numNos + i); the depth-averaged
// velocity when the column is empty, zero outside the profile.
Velocidade VelocidadeNaProfundidade(double d, double H, int32_t NP, int32_t numNos, int32_t i,
                                    const std::vector<double>& U3D, const std::vector<double>& V3D, Velocidade media);

// Weighted values at a station inside an element, over its nodes nos[j]
// (0-based) with weights w[j]. Directions (degrees) are averaged as unit vectors.
struct ValoresEstacao {
    double eta = 0, h = 0, u = 0, v = 0;
    double dpo = 0, ato = 0, ubm = 0, tp = 0;
};
ValoresEstacao MediaEstacao(const std::vector<int32_t>& nos, const std::vector<double>& w,
                            const std::vector<double>& EUV, const std::vector<double>& H);
// The wave fields at the same station (all per node).
void MediaOndasEstacao(const std::vector<int32_t>& nos, const std::vector<double>& w, const std::vector<double>& DPO,
                       const std::vector<double>& HS, const std::vector<double>& UBM, const std::vector<double>& TP,
                       ValoresEstacao& e);
