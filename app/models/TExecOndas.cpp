/*
 * Prepares the wave generation and propagation models for their worker threads, with optional
 * checks after the build; the propagation thread also initialises its model inside the run.
 */
#include "TExecOndas.h"

#include "ProgramHooks.h"

PROGRAM_HOOK("TExecMGO::Fabrica", TExecMGO::Fabrica::defined);
PROGRAM_HOOK("TExecMPO::Fabrica", TExecMPO::Fabrica::defined);

TExecMGO::~TExecMGO()
{
    stopAndWait();
}

bool TExecMGO::criaMGO(QObject* windowHnd, int mgoid, bool iraExecutar, bool Continua, bool Verifica,
                       std::optional<double> tempoInic, std::optional<double> tempoFinal, double dtc)
{
    // The last argument, acoplado, is false, as in the check below: this thread runs the model
    // alone.
    fModelo = Fabrica::build(TCriaMGO{windowHnd, mgoid, iraExecutar, tempoInic, tempoFinal, dtc, false});
    if (!fModelo)
        return false;
    if (Verifica)
        runChecks([&] { fModelo->Verifica(iraExecutar, false); });
    fModelo->ConfiguraExecucao(Continua, 0, 0, 0, 0, 0, 0, 0);
    return fModelo->codErro() == 0;
}

TExecMPO::~TExecMPO()
{
    stopAndWait();
}

bool TExecMPO::CriaMPO(QObject* windowHnd, int mpoid, bool iraExecutar, bool Verifica, bool acoplado,
                       bool /*UseSurferToInterpolation*/)
{
    fModelo = Fabrica::build(TCriaMPO{windowHnd, mpoid, acoplado, 0});
    if (fModelo && Verifica)
        runChecks([&] { fModelo->Verifica(iraExecutar, false); });
    return fModelo && fModelo->codErro() == 0;
}

void TExecMPO::run()
{
    if (!fModelo)
        return;
    // Inicializa runs inside the wrapper too, so its failure reaches the window like one of
    // Executa.
    executaRelatando([this] {
        fModelo->Inicializa();
        fModelo->Executa();
    });
    // Freed only after the wrapper, which still needs the model to report a failure.
    fModelo.reset();
}
