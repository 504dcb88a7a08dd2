// One spectral propagation run of one grid: every frequency and directional
// component in one march, each row step split into the sub-row steps the
// run drives itself. The argument lists are filled once.
#pragma once

#include "CorridaMPO.h"

#include <memory>
#include <vector>

namespace corvane {
class ClientDataSet;
}

class TCorridaMPOS : public TCorridaBaseMPO {
public:
    TCorridaMPOS(TSwelkin& m, TArgsExecucaoMPO& args);
    ~TCorridaMPOS();
    bool Executa();

private:
    bool prepara();
    void criaArquivos();
    void aloca();
    void leAmplitudes();
    void preencheArgumentos();
    bool passoLinha(int j);
    void gravaPrimeiraLinha();
    void gravaSubLinha(int j);
    void gravaUltimaLinha();
    void LiberaRecursosMPOS();

    int32_t F = 0, C = 0, T = 0, P = 0, md = 2, shallow = 0, status = 0, iflag = 0;
    double omega = 0, kbar1 = 0, dxs = 0;
    const double* depth = nullptr;
    std::vector<double> height, angle, pointDir, sxx, sxy, syy, meanLevel, line1, line2;
    std::vector<double> depthSub, subA, subB, rowWork, freqWork, S1, S2, S3, S4, S5, fator, fator2;
    std::vector<SwelkinComplex> amplitudes, amplitudes2;
    std::vector<int> linhaEst, colunaEst; // stations' nearest row and line

    SwelkinInimodelsArgs inimodels{};
    SwelkinGridsArgs grids{};
    SwelkinGrids2Args grids2{};
    SwelkinConsArgs cons{};
    SwelkinRadstressArgs radstress{};
    SwelkinFdcalcsArgs fdcalcs{};
    SwelkinRbconArgs rbcon{};

    std::unique_ptr<corvane::ClientDataSet> linhaAmpl;
    bool liberado = false;
};
