// One monochromatic propagation run of one grid: every Swelkin export's
// argument list is filled once, when the run's arrays are in place; a row
// step changes only the frequency, the row and the sub-row count.
#pragma once

#include "CorridaMPO.h"
#include "Swelkin.h"

#include <memory>
#include <vector>

namespace corvane {
class ClientDataSet;
}

class TCorridaMPO1 : public TCorridaBaseMPO {
public:
    TCorridaMPO1(TSwelkin& m, TArgsExecucaoMPO& args);
    ~TCorridaMPO1();
    bool Executa();

    // The values at (xg, yg) between the previous and the current row.
    struct TPonto {
        double direcao = 0; // radians, global axes
        double sxx = 0, syy = 0, sxy = 0, altura = 0, nivel = 0, ubm = 0;
    };
    TPonto InterpolaPonto(double xg, double yg) const;

private:
    bool prepara();
    void criaArquivos();
    void aloca();
    void preencheArgumentos();
    void frequencia(int j);
    bool passoLinha(int j, int k);
    void dimensionaBloco();
    void guardaLinhaAnterior();
    void gravaPrimeiraLinha(int j);
    void gravaLinha(int j, int k);
    void gravaEstacoes(int j, int k);
    void gravaNos(int k);
    void gravaTextoLinha(int k);
    void gravaUltimaLinha();
    void LiberaRecursosMPO1();
    bool naJanelaLTC(int linha) const;

    int32_t md = 1, status = 0;
    std::vector<double> depth;
    std::vector<double> workA, workB;
    std::vector<double> angAnt, syyAnt, altAnt, ubmAnt, sxxAnt, sxyAnt, nivel, nivelAnt;
    double omega = 0, kbar1 = 0, dxs = 0, rflag = 0;
    int32_t iflag = 0;

    SwelkinInimodelArgs inimodel{};
    SwelkinGridArgs grid{};
    SwelkinGrid2Args grid2{};
    SwelkinConArgs con{};
    SwelkinFdcalcArgs fdcalc{};

    std::vector<std::unique_ptr<corvane::ClientDataSet>> superficies;
    std::unique_ptr<corvane::ClientDataSet> numDiv, linhaAmpl;
    bool liberado = false;
};
