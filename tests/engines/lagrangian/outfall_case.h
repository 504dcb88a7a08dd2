// One outfall's near-field call assembled in memory: a buoyant effluent from
// 20 diffusers in a stratified sea 30 m deep, every argument by name.
#pragma once

#include "Driftan.h"

#include <vector>

namespace driftan_test {

// A buoyant outfall in a stratified sea: 20 diffusers of 4 ports, 30 m deep.
struct Outfall {
    int32_t numDifusores = 20, orificios = 4, contaminante = 3, calcRad = 0;
    double tempo = 3600, diaInicial = 100.5, g = 9.81, d = 0.1, s = 4, depth = 30, thetaB = 0;
    double lat = -23, lon = -46.5, vx = 0.05, vy = 0.02, elevacao = 0.5, Q = 0.5, secchiMar = 5, secchiPluma = 2;
    double rho0 = 1000, dew = 18, cloud = 30, t90Lim = 1e7;
    // The segment from (0, 0) to (76, 0) fits 20 points at spacing s = 4, since 19 gaps x 4 = 76.
    // It is not recomputed when numDifusores or s changes.
    double x0 = 0, y0 = 0, x1 = 76, y1 = 0;
    // The four columns describe the same levels, so they must keep equal lengths: run() takes the
    // count from prof alone, and dens starts with a fixed size of 3. The last level, 40, lies
    // below H() = 30.5.
    std::vector<double> prof{0, 15, 40}, sal{35, 35.5, 36}, temp{24, 20, 16}, dens = std::vector<double>(3);
    // In/out values.
    double rate = -7, DM = -7, HE = -7, HF = -7, PSUB = -7, ZE = -7, XI = -7, T90 = 7200, RADSUP = 40, RADTOPO = -7;
    double TEMP = -7, SAL = -7;

    double H() const { return depth + elevacao; }
    // Hands over the addresses of the in/out members, so results land in this object. A second
    // run() starts from whatever the first one left there, T90 and RADSUP included.
    void run()
    {
        DriftanCampoproxArgs a{};
        a.indiceFonte = 1;
        a.numProf = static_cast<int32_t>(prof.size());
        a.qtdDifusores = numDifusores;
        a.numOrificiosPorDif = orificios;
        a.contaminante = contaminante;
        a.CalcRadiacaoSolar = calcRad;
        a.taxaDecaimento = &rate;
        a.DM = &DM;
        a.HE = &HE;
        a.HF = &HF;
        a.PSUB = &PSUB;
        a.ZE = &ZE;
        a.XI = &XI;
        a.T90 = &T90;
        a.RADSUP = &RADSUP;
        a.RADTOPO = &RADTOPO;
        a.TEMP = &TEMP;
        a.SAL = &SAL;
        a.tempo = tempo;
        a.diaInicial = diaInicial;
        a.gravidade = g;
        a.diametroOrificios = d;
        a.espacamentoOrificios = s;
        a.xInicial = x0;
        a.yInicial = y0;
        a.xFinal = x1;
        a.yFinal = y1;
        a.profundidade = depth;
        a.thetaB = thetaB;
        a.latitude = lat;
        a.longitude = lon;
        a.vx = vx;
        a.vy = vy;
        a.elevacao = elevacao;
        a.vazao = Q;
        a.ProfSecchiMar = secchiMar;
        a.ProfSecchiPluma = secchiPluma;
        a.densidade = rho0;
        a.tempPtoOrvalho = dew;
        a.cobNebulosa = cloud;
        a.t90Limitante = t90Lim;
        a.profPerfil = prof.data();
        a.salPerfil = sal.data();
        a.tempPerfil = temp.data();
        a.densPerfil = dens.data();
        a.callWith(CAMPOPROX);
    }
    // Copies the twelve in/out values in declaration order, so two runs can be compared entry by
    // entry. T90 sits at index 7 and RADSUP at 8; the other ten start at -7.
    std::vector<double> outputs() const { return {rate, DM, HE, HF, PSUB, ZE, XI, T90, RADSUP, RADTOPO, TEMP, SAL}; }
};

} // namespace driftan_test
