// The stored cloud of one output time as tables for the result window: every
// particle with its origin, position, mass, life time and absorption mark;
// the extent of the cloud of each origin; the settled mass of each cell of
// the sedimentation grid.
#pragma once

#include "NuvemML.h"

#include <QString>

#include <vector>

// The cloud table of time `tempo` (s) into `destino`: the particles of the
// cloud file numbered from 1, then those absorbed at the boundary by then
// (number 0, no absorption mark).
void EscreveTabelaNuvem(const QString& resultados, TListaFontes& fonteID, int mtlid, double tempo,
                        const QString& destino);

// The extent of the cloud per id stored in the file, in first-seen order.
struct TLimiteNuvem {
    int fonte = 0;
    double minx = 0, maxx = 0, miny = 0, maxy = 0;
};
std::vector<TLimiteNuvem> LimitesNuvemPorFonte(const QString& resultados, double tempo);

// The settled mass per cell at the cell centres of the model's grid.
struct TGradeSedimentacao {
    double minx = 0, miny = 0, maxx = 0, maxy = 0;
    int nx = 1, ny = 1;
};
void EscreveGradeSedimentacao(const QString& resultados, double tempo, const TGradeSedimentacao& grade,
                              const QString& destino);
