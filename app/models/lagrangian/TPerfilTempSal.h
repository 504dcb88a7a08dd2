// The ambient temperature and salinity over depth at one outfall: one value
// per depth (permanent), or a series per depth sampled at a fixed interval.
#pragma once

#include <cstdint>
#include <vector>

class ModeloParticulas;
class TTubulacaoDifusora;

struct TPerfil {
    double Prof = 0; // depth, m
    std::vector<double> Temp, Sal;
};

class TPerfilTempSal {
public:
    // tipo 2: series per depth; any other code: a permanent profile.
    TPerfilTempSal(int emiid, uint8_t tipo, double intTempo);

    // Depths, salinities and temperatures at `tempo` (s from the model's
    // start), numProf entries each; the outputs are sized by the caller once.
    void getSalTemp(double tempo, double* prof1, double* sal1, double* temp1) const;
    // The profile's checks for outfall `tubDif` (control 42).
    void Verifica(ModeloParticulas& ml, const TTubulacaoDifusora& tubDif) const;

    uint8_t tipo = 1;
    int32_t numProf = 0;
    std::vector<int32_t> NumMaxInf;
    std::vector<TPerfil> item;
    double intTempo = 0;
};
