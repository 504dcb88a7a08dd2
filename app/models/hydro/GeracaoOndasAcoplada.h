// What the hydrodynamic model uses of the wind-wave generation model it
// couples, and the thread that steps it beside each hydrodynamic step. The
// wave-generation model implements the interface and registers its builder
// (DefineFabricaCoupledWaveGenerationModel); without one, a model that asks
// for the coupling cannot be verified or run.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class TModelo;
class THidro;
class TModGeracaoOndaVista;
class TNivelMar;
class TResultGeracaoOnda;
class TVentoMH;

class CoupledWaveGenerationModel {
public:
    virtual ~CoupledWaveGenerationModel() = default;
    // Its clock (Tempo: the time of its next wave step), step, times,
    // running flag, result folder, code and message.
    virtual TModelo& modelo() = 0;
    virtual const QString& EstadoExecucao() const = 0;
    // The fields of its last wave step.
    virtual const TModGeracaoOndaVista& Vista() const = 0;
    virtual void Verifica(bool iraExecutar, bool acoplado) = 0;
    // The nodes (1-based) it computes: the hydrodynamic model's coupled nodes.
    virtual void DefineNosCalculo(const std::vector<int32_t>& nos) = 0;
    virtual void CopiaVento(const TVentoMH& vento) = 0;
    virtual void Inicializa(bool continua) = 0;
    virtual void SetNivelMedio(double nivel) = 0;
    // The wave field at its clock from the depths per node, stored in its
    // own result file; its clock then advances by one wave step.
    virtual void ExecutaUmPassoTempo(const std::vector<double>& H) = 0;
    virtual void Finaliza() = 0;
    virtual void AlteraTempoInicialeFinal(double tempoInicial, double tempoFinal) = 0;
};

// Builds wave-generation model mgoid coupled to `kelvra` for its window,
// run flag and the simulation's start and end.
using FabricaCoupledWaveGenerationModel = std::function<std::unique_ptr<CoupledWaveGenerationModel>(
    QObject* janela, THidro& kelvra, int32_t mgoid, bool iraExecutar, double tempoInicial, double tempoFinal)>;
void DefineFabricaCoupledWaveGenerationModel(FabricaCoupledWaveGenerationModel f);
const FabricaCoupledWaveGenerationModel& FabricaModeloGeracaoOndas();

// One wave step thread: advances the wave model until it covers tempoMH
// (every wave time below tempoMH + its step not yet computed), with the sea
// level of each wave time and a copy of the depths; each wave step is
// handed to the result object (when there is one) under `trava`, the lock
// the loop takes to read that object. Started by the constructor; an
// exception inside ends the thread only.
class TExecutaMGO {
public:
    TExecutaMGO(CoupledWaveGenerationModel& mgo, TNivelMar& nivelMar, TResultGeracaoOnda* ResultMGO, std::mutex& trava,
                double tempoMH, double passoTempoMH, const std::vector<double>& H);
    // Waits for the thread.
    ~TExecutaMGO();
    TExecutaMGO(const TExecutaMGO&) = delete;
    TExecutaMGO& operator=(const TExecutaMGO&) = delete;

    void Espera();
    int passosCalculados() const { return fPassos; } // after Espera

private:
    void Execute();

    CoupledWaveGenerationModel& fmgo;
    double fTempoMH;
    double fpassotempoMH;
    TResultGeracaoOnda* fResultMGO;
    std::vector<double> fH;
    TNivelMar& fnivelMar;
    std::mutex& fTrava;
    int fPassos = 0;
    std::thread fThread;
};
