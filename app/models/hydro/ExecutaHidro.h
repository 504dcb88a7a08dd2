// What the hydrodynamic time loop keeps for one run: its own arrays (sized
// once at set-up, so a step allocates nothing), the run label, the engine's
// last code, the progress and step-control state, and where the stations
// read the fields. THidro holds it while Executa runs.
#pragma once

#include "GeracaoOndasAcoplada.h"
#include "LeitoresOnda.h"
#include "ResultadosHidro.h"
#include "TNivelMar.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

struct EstadoLacoHidro {
    QString rotulo;        // "MH" and the labels of the coupled models
    QString msgExecutando; // "Executando " and the label, built once
    int32_t codigo = 0;
    // Waves (sum of propagated and generated), zero without wave models.
    std::vector<double> SXX, SYY, SXY, periodo, altura, wmsl;
    std::vector<int16_t> arrebentou;
    // Density at the middle of the step and the quality model's three levels.
    std::vector<double> RHO, RHOt0, RHOt1, RHOt2, RHO3D, TEMP;
    std::vector<double> H0, fluxoVertical, areaNos;
    std::vector<double> courantElem, auxElem;
    std::vector<double> auxSoleira1, auxSoleira2, auxDuto1, auxDuto2;
    bool comEstruturas = false; // weirs or pipes: DUTOSOL before every step
    // Fixed for the run: the engine keeps what its first step was given.
    int32_t solver = 0, metodoSolucao = 0, modoIntegracao = 0;
    double razaoPassoSed = 0;
    double razaoBaciaExterna = 0;
    int32_t indPassoLimite = 0;
    int32_t indPassoTeto = 0;
    double tempoPassoCalculado = 0;
    double CourantMaxAnterior = 0;
    double tempoMudancaPasso = 0;
    // The times of the last results written (the start's for a new run).
    double ultimoResultadoEspacial = -1e300;
    double ultimoResultadoEstacoes = -1e300;
    double razaoDesempenho = 0;
    bool otimizaAtivo = false;
    bool primeiroProgresso = true;
    int32_t passosRodada = 0; // steps taken by this run, for its end figures
    double tempoMPOAcumulado = 0;
    double indArreb = 0;
    TCamposArquivo camposEspaciais; // the M file's columns, fixed for the run
    // The coupled wave generation: the sea level it reads, the wave steps
    // handed over, the current step thread and the lock of the hand-over.
    std::unique_ptr<TNivelMar> nivelMar;
    std::unique_ptr<TResultGeracaoOnda> ResultMGO;
    std::unique_ptr<TExecutaMGO> threadMGO;
    std::mutex travaMGO;
    // Station placement, found at the first station time.
    bool estacoesLocalizadas = false;
    std::vector<PosicaoEstacao> posicoes;
};

// The run's estimate of the wall time left (s): the elapsed wall time scaled
// by the model time still to go; 0 before any model time has passed.
double TempoRestanteEstimado(double decorridoSeg, double tempoFinal, double tempo, double tempoInicial);
