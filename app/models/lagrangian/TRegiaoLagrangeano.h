// The initial particle regions of a particle model: groups of particles
// present at the start, spread over selected mesh elements on a regular
// spacing or placed at given positions, with their decay. Loaded once from
// the project database when the model is built, read-only afterwards.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class TMalha;

class TRegiaoLagrangeano {
public:
    // Loads the regions of particle model `mtlid` on `malha` (the hydrodynamic
    // model's mesh, whose own geographic flag converts the positions) and,
    // for element regions, asks the engine for the largest particle count.
    // A first-order region with a zero decay constant raises naming it.
    TRegiaoLagrangeano(int mtlid, const TMalha& malha, int TipoDistribuicao, int incluiAreasSecas, double DXMAXGRP,
                       double DYMAXGRP);

    int32_t npm = 0;
    int32_t numRegioes = 0;
    int32_t incluiAreasSecas = 0;
    int32_t ndecai = 1;
    double DXMAXGRP = 0, DYMAXGRP = 0;
    int32_t TipoDistribuicao = 0; // 0 over elements, 1 at given positions
    std::vector<double> coordX, coordY;
    std::vector<int32_t> numParticulas;
    std::vector<int16_t> tolerancia;
    std::vector<int16_t> egrp; // NumElementos entries per region, region after region
    std::vector<int16_t> nelem;
    std::vector<int16_t> iti90;
    std::vector<int16_t> npc;
    std::vector<int16_t> pfix;
    std::vector<int32_t> id;
    std::vector<double> ci;
    std::vector<double> xk;
    std::vector<double> t, decai;
    std::vector<double> valcond;
    std::vector<double> velSed;
    std::vector<double> hc;
    std::vector<QString> nome;

private:
    void dimensiona(int numElementos, int numPosicoes);
    void calculaNpm(const TMalha& malha);
};
