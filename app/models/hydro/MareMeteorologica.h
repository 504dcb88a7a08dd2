// The synthetic meteorological tide that the undated open boundary adds to
// the harmonic tide: one long-period wave of the mesh, its value at the
// nodes with the smallest and largest lags, linearly between them.
#pragma once

struct MareMeteorologica {
    double freqMareMet;       // cycles per hour
    double ampMareMet;        // A, m
    double phaMareMet;        // φ, radians
    double fatorAmplificacao; // F, multiplies the node lags
};

// The term at a node of lag `defasagem` (s) at `tempoModelo`, the boundary's
// lags spanning [defasagemMin, defasagemMax]. The older formulation uses the
// sine and adds the phase; the current one the cosine and subtracts it.
// Equal lags give the value at the smallest lag.
double TermoMareMeteorologica(const MareMeteorologica& m, double tempoModelo, double defasagem, double defasagemMin,
                              double defasagemMax, bool formaAntiga);
