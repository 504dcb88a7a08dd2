// What the hydrodynamic model uses of its coupled wave propagation script:
// the wave conditions in time, each computed by a propagation model when the
// run reaches it, blended between two conditions at every step. The wave
// propagation side implements it over the running model and registers its
// builder (DefineFabricaCoupledWaveScript); without one, a model whose script
// has rows cannot be verified or run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class THidro;

// The row's settings the script takes when it is built.
struct TParamRoteiroMPO {
    int32_t tipoTransfValores = 0;    // MDHTIPOTRANSFVALORES: 2 grids the fields, else by node
    double valorLimiteBatimetria = 0; // MDHVALORLIMITEBATIMETRIA: a node depth that moves more re-grids
    bool comFiltro = false;           // MDHCOMFILTROMPO = 1: smooth the fields on the mesh
    int32_t numVezesFiltro = 0;       // MDHNUMVEZFILTRAMPO
    double pesoFiltro = 0;            // MDHPESOPONDMPO
};

// The run's wave arrays the script writes, one value per mesh node: the
// radiation stresses, the direction (radians), period, bottom orbital
// velocity, set-up level, height and breaking flags.
struct TCamposOndasMH {
    std::vector<double>& SXX;
    std::vector<double>& SYY;
    std::vector<double>& SXY;
    std::vector<double>& direcao;
    std::vector<double>& periodo;
    std::vector<double>& UBM;
    std::vector<double>& wmsl;
    std::vector<double>& altura;
    std::vector<int16_t>& arrebentou;
};

class CoupledWaveScript {
public:
    virtual ~CoupledWaveScript() = default;
    // The script's rows; the propagation coupling is on only with one or more.
    virtual int32_t NumLinhas() const = 0;
    // The script's checks through the hydrodynamic model's TestaCondicao,
    // then VerificaMPOs.
    virtual void Verifica() = 0;
    // Each propagation model's own checks; a failed one stops with its code.
    virtual void VerificaMPOs() = 0;
    // The starting rows' models run with the depths per node.
    virtual void Inicializa(double tempo, const std::vector<double>& H) = 0;
    // Runs the rows the time has reached, then writes the fields blended at
    // `tempo` into `campos` (sized to the mesh; nothing is allocated). A
    // propagation run that fails raises.
    virtual void Recupera(double tempo, const std::vector<double>& H, const TCamposOndasMH& campos) = 0;
    // The breaking index of the current row's model (0 without one).
    virtual double indArrebentacaoAtual() const = 0;
    // Wall seconds of the last Recupera; estimated seconds of the runs to come.
    virtual double fintTempo() const = 0;
    virtual double fTempoRestante() const = 0;
};

// Builds the script of `kelvra` (read from the project base). A database,
// mesh or model failure raises.
using FabricaCoupledWaveScript =
    std::function<std::unique_ptr<CoupledWaveScript>(THidro& kelvra, const TParamRoteiroMPO& p)>;
void DefineFabricaCoupledWaveScript(FabricaCoupledWaveScript f);
const FabricaCoupledWaveScript& FabricaRoteiroMPO();
