/*
 * Steps the coupled wave generation model on a thread of its own until it has caught up with the
 * hydrodynamic time. Each step takes its mean level from the sea level object and hands its view
 * over under the shared lock. The object lives for one catch-up, and its destruction waits for the
 * thread.
 */
#include "GeracaoOndasAcoplada.h"

#include "LeitoresOnda.h"
#include "ModelViews.h"
#include "ProgramHooks.h"
#include "TModelo.h"
#include "TNivelMar.h"

namespace {

FabricaCoupledWaveGenerationModel& fabrica()
{
    static FabricaCoupledWaveGenerationModel f;
    return f;
}
PROGRAM_HOOK("DefineFabricaCoupledWaveGenerationModel", [] { return static_cast<bool>(fabrica()); });

} // namespace

void DefineFabricaCoupledWaveGenerationModel(FabricaCoupledWaveGenerationModel f)
{
    fabrica() = std::move(f);
}

const FabricaCoupledWaveGenerationModel& FabricaModeloGeracaoOndas()
{
    return fabrica();
}

TExecutaMGO::TExecutaMGO(CoupledWaveGenerationModel& mgo, TNivelMar& nivelMar, TResultGeracaoOnda* ResultMGO,
                         std::mutex& trava, double tempoMH, double passoTempoMH, const std::vector<double>& H)
    : fmgo(mgo),
      fTempoMH(tempoMH),
      fpassotempoMH(passoTempoMH),
      fResultMGO(ResultMGO),
      fH(H),
      fnivelMar(nivelMar),
      fTrava(trava)
{
    // Must precede the thread, which reads these forecasts through Recupera.
    fnivelMar.PreparaPrevisoes(fmgo.modelo().passoTempoModelo());
    fThread = std::thread([this] { Execute(); });
}

TExecutaMGO::~TExecutaMGO()
{
    Espera();
}

void TExecutaMGO::Espera()
{
    // False once joined, so the destructor may follow an explicit call.
    if (fThread.joinable())
        fThread.join();
}

void TExecutaMGO::Execute()
{
    // An exception leaving a thread's function would terminate the program.
    try {
        TModelo& m = fmgo.modelo();
        // With a step of 600 and Tempo 1200, time 900 still runs (900 > 600).
        while (fTempoMH > m.Tempo() - m.passoTempoModelo()) {
            const double dt = m.passoTempoModelo();
            fmgo.SetNivelMedio(fnivelMar.Recupera(m.Tempo(), dt));
            fmgo.ExecutaUmPassoTempo(fH);
            ++fPassos;
            if (fResultMGO) {
                // The hand-over and the loop's reading never overlap.
                const std::lock_guard<std::mutex> lock(fTrava);
                fResultMGO->Absorve(fmgo.Vista());
            }
            if (!(dt > 0))
                break;
        }
    } catch (...) {
        // The loop goes on with the wave fields it already holds.
    }
}
