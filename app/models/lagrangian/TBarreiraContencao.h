// The containment booms of a particle model: collection equipment with a
// saturation volume, a stop time, a half-saturation thickness and a maximum
// collection discharge, each moving in time (TPosicaoBarreira).
#pragma once

#include "TPosicaoBarreira.h"

#include <cstdint>
#include <memory>
#include <vector>

class TMalha;

class TBarreiraContencao {
public:
    TBarreiraContencao(int mtlid, const TMalha& malha);
    ~TBarreiraContencao();

    // Ten coordinates per boom at `tempo`: boom i at entries 10 i .. 10 i + 9.
    void RecuperaPosicao(double tempo, std::vector<double>& PosBarreiras);

    int32_t fNumBarreiras = 0;
    std::vector<std::unique_ptr<TPosicaoBarreira>> fPosicao;
    std::vector<double> fVolume;           // saturation volume, m3
    std::vector<double> fTempoParada;      // stop time, s
    std::vector<double> fVazaoMaxima;      // maximum collection discharge, m3/s
    std::vector<double> fEspMeiaSaturacao; // half-saturation thickness, m
    std::vector<int32_t> fid;
};
