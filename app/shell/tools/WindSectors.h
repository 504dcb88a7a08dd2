// The 16 compass sectors of a wind record, its dominant wind (the largest
// product of frequency and squared maximum speed) and its prevailing wind
// (the most frequent), and the direction conventions both wind tools use:
// azimuth clockwise from north, where the wind comes from; angle X counter-
// clockwise from east, where it blows toward; components U (east), V (north).
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Compass name of a sector 0..15 ("N", "NNE", ..., "NNO"); "" above 15.
std::string NomeSetorVento(uint8_t setor);

// Dominant and prevailing sector names of the paired azimuths and speeds
// (speeds holds at least as many values as azimuths). Ties go to the higher
// sector. An empty record gives two empty names.
void CalculaVentoDominanteReinante(std::span<const double> azimutes, std::span<const double> velocidades,
                                   std::string& dominante, std::string& reinante);

// Angle X in [0, 360) of the components (U, V).
double AnguloXDeComponentes(double u, double v);
// Azimuth from angle X and back: 270 - a when positive, else 630 - a; a wind
// from due north gets 360.
double AzimuteDeAnguloX(double anguloX);
double AnguloXDeAzimute(double azimute);
