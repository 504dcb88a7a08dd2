// What the hydrodynamic model uses of the water-quality model it couples for
// the density (baroclinic) effect. The water-quality model implements it and
// registers its builder (DefineFabricaCoupledQualityModel); without one, a
// model that asks for the coupling cannot be verified or run.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TModelo;
class THidro;
class THidroVista;

class CoupledQualityModel {
public:
    virtual ~CoupledQualityModel() = default;
    // Its clock (Tempo, the time of its next step), steps, times, running
    // flag, code and message.
    virtual TModelo& modelo() = 0;
    virtual double IntResultEspacial() const = 0;
    // Its own checks, through its TestaCondicao (no closing 1034 while coupled).
    virtual void Verifica(bool iraExecutar) = 0;
    virtual void ConfiguraExecucao(bool continua, double tolConv, double tolPerm, int32_t solver, int32_t ntermos,
                                   int32_t modoInt) = 0;
    // Its velocity reader takes the hydrodynamic model's fields and depths.
    virtual void AbsorveDados(const THidroVista& hidro, const std::vector<double>& H) = 0;
    // Takes the boundary normals the hydrodynamic run has just stored (it
    // was built before them).
    virtual void AdotaAngulosHidro() {}
    virtual void Inicializa() = 0;
    // One step at its clock with the depths per node; sets its code and may
    // clear its running flag; its clock then moves to its next step.
    virtual void ExecutaUmPassoTempo(const std::vector<double>& H) = 0;
    virtual void Finaliza() = 0;
    // Stores new start and final times in its row and object.
    virtual void AlteraTempoInicialeFinal(double tempoInicial, double tempoFinal) = 0;
    // Concentrations, numNos per substance: salinity first, temperature second.
    virtual const std::vector<double>& C1() const = 0;
    // 1: fRHO3D holds the density per vertical point.
    virtual int32_t fBaroclinico() const = 0;
    virtual const std::vector<double>& fRHO3D() const = 0;
};

// Builds water-quality model mt2id coupled to `kelvra` (its window, run and
// check flags, the simulation's start and end, the step dtc; 0 takes its
// stored step). Failures are recorded in the built model's codErro().
using FabricaCoupledQualityModel = std::function<std::unique_ptr<CoupledQualityModel>(
    QObject* janela, THidro& kelvra, int32_t mt2id, bool iraExecutar, bool fazVerificacao, double tempoInicial,
    double tempoFinal, double dtc)>;
void DefineFabricaCoupledQualityModel(FabricaCoupledQualityModel f);
const FabricaCoupledQualityModel& FabricaModeloQualidade();
