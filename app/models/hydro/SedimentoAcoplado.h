// What the hydrodynamic model uses of the sediment models it carries: the
// non-cohesive model (bed load and suspended sand over the hydrodynamic
// mesh) and the cohesive model (suspended mud with erosion and deposition).
// Both change the bed; the run adds their bed change to its depths. The
// sediment models implement these interfaces and register their builders;
// without one, a model that asks for the coupling cannot be verified or run.
#pragma once

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TEstacoes;
class TMalha;
class TModelo;
class THidro;
class THidroVista;

class CoupledSedimentModel {
public:
    virtual ~CoupledSedimentModel() = default;
    // Its clock (Tempo, the time of its next step), times, step, code and
    // message; its solver settings are set through it.
    virtual TModelo& modelo() = 0;
    virtual double IntResultEspacial() const = 0;
    // The formula codes it computes, in its order.
    virtual const std::vector<int32_t>& Formulas() const = 0;
    // Its stations, null when it holds none (a model that failed its building).
    virtual const TEstacoes* Estacoes() const = 0;
    // Its own checks, through its TestaCondicao (no 1037 nor 1034 while coupled).
    virtual void Verifica(bool iraExecutar) = 0;
    virtual void Inicializa() = 0;
    // The hydrodynamic model's current field and depths.
    virtual void AbsorveCampoVelocidade(const THidroVista& kelvra) = 0;
    // One step at its clock; its clock then moves to its next step.
    virtual void ExecutaUmPassoTempo(int32_t comOndas, double indArreb, const std::vector<double>& UBM,
                                     const std::vector<double>& DPO, const std::vector<double>& tp,
                                     const std::vector<int16_t>& arrebentou) = 0;
    virtual void Finaliza() = 0;
    // Stores a new final time in its row and object.
    virtual void AlteraTempoFinal(double tempoFinal) = 0;
    // Bed change: one block of numNos values per formula (a layered bed has
    // one block).
    virtual const std::vector<double>& fHCORR() const = 0;
};

class CoupledCohesiveSedimentModel {
public:
    virtual ~CoupledCohesiveSedimentModel() = default;
    virtual TModelo& modelo() = 0;
    virtual double IntResultEspacial() const = 0;
    // Its own checks (it sends its 1037, no 1034 while coupled).
    virtual void Verifica(bool iraExecutar) = 0;
    virtual void ConfiguraExecucao(bool continua, double tolConv, double tolPerm, int32_t solver, int32_t ntermos,
                                   int32_t modoInt) = 0;
    // Takes the boundary normals the hydrodynamic run has just stored (it
    // was built before them).
    virtual void AdotaAngulosHidro() {}
    virtual void Inicializa() = 0;
    // One step at its clock with the hydrodynamic model's running flag (its
    // 1D couplings may clear it), wave kind, wave fields and depths.
    virtual void ExecutaUmPassoTempo(bool& executando, int32_t comOndas, const std::vector<double>& UBM,
                                     const std::vector<double>& DPO, const std::vector<double>& H) = 0;
    virtual void Finaliza() = 0;
    virtual void AlteraTempoInicialeFinal(double tempoInicial, double tempoFinal) = 0;
    // Bed change per node (positive: the bed lies below its initial depth).
    virtual const std::vector<double>& fHCORR() const = 0;
};

// Builds non-cohesive sediment model msdid on `malha`, coupled to `kelvra`
// (its window, run flag, the simulation's start and end, the step dtc (0
// takes its stored step), the check flag and the formula to add, -1 none).
// A building that fails leaves its code and message in modelo().
using FabricaCoupledSedimentModel = std::function<std::unique_ptr<CoupledSedimentModel>(
    QObject* janela, THidro& kelvra, const TMalha& malha, int32_t msdid, bool iraExecutar, double tempoInicial,
    double tempoFinal, double dtc, bool fazVerificacao, int32_t formulaUsadaPeloMH)>;
void DefineFabricaCoupledSedimentModel(FabricaCoupledSedimentModel f);
const FabricaCoupledSedimentModel& FabricaModeloSedimento();

// Builds cohesive-sediment model mt2id coupled to `kelvra` (its window, run
// and check flags, the simulation's start and end; it takes its stored
// step). A building that fails leaves its code and message in modelo().
using FabricaCoupledCohesiveSedimentModel = std::function<std::unique_ptr<CoupledCohesiveSedimentModel>(
    QObject* janela, THidro& kelvra, int32_t mt2id, bool iraExecutar, bool fazVerificacao, double tempoInicial,
    double tempoFinal)>;
void DefineFabricaCoupledCohesiveSedimentModel(FabricaCoupledCohesiveSedimentModel f);
const FabricaCoupledCohesiveSedimentModel& FabricaModeloSedimentoCoesivo();

// Whether two models' stations differ: in count, or at some position in
// node, number or element, or, for a station numbered 0, in a coordinate by
// more than 0.001.
bool EstacoesDiferem(const TEstacoes& a, const TEstacoes& b);

// Where the bed change of formula position `indice` starts in a bed-change
// array of `tamanho` values over `numNos` nodes: its block when the array
// holds one, else the first (a layered bed, or no formula chosen).
size_t InicioBlocoFormula(size_t tamanho, size_t numNos, int32_t indice);
