/*
 * Builds the particle and the non-cohesive sediment models and hands them to their worker threads.
 * criaML runs the checks itself, while CriaModSed passes the check flag to the build and
 * configures the model in the same call.
 */
#include "TExecML.h"

#include "ProgramHooks.h"

PROGRAM_HOOK("TExecML::Fabrica", TExecML::Fabrica::defined);
PROGRAM_HOOK("TExecMS::Fabrica", TExecMS::Fabrica::defined);

TExecML::~TExecML()
{
    stopAndWait();
}

bool TExecML::criaML(QObject* windowHnd, int mtlid, bool iraExecutar, bool Verifica, std::optional<double> tempoInic,
                     std::optional<double> tempoFinal, double dtc)
{
    fModelo = Fabrica::build(TCriaML{windowHnd, mtlid, tempoInic, tempoFinal, iraExecutar, Verifica, dtc});
    if (fModelo && Verifica)
        runChecks([&] { fModelo->Verifica(iraExecutar); });
    // A model whose build failed is not OK even when no check recorded a code.
    const bool ok = fModelo && fModelo->isOK() && fModelo->codErro() == 0;
    if (!iraExecutar)
        fModelo.reset();
    return ok;
}

void TExecML::Configura(bool Continua)
{
    // Does nothing after a criaML without a run to follow, which has already freed the model.
    if (fModelo)
        fModelo->ConfiguraExecucao(Continua, 0, 0, 0, 0, 0, 0, 0);
}

void TExecML::setEstaCorreto(bool v)
{
    if (fModelo)
        fModelo->SetisOK(v);
}

void TExecML::setExecutando(bool v)
{
    if (fModelo)
        fModelo->Setexecutando(v);
}

TExecMS::~TExecMS()
{
    stopAndWait();
}

bool TExecMS::CriaModSed(QObject* windowHnd, int msdId, bool iraExecutar, bool Continua, bool Verifica,
                         std::optional<double> tempoInic, std::optional<double> tempoFinal, double dtc)
{
    fModelo = Fabrica::build(TCriaMS{windowHnd, msdId, iraExecutar, tempoInic, tempoFinal, dtc, Verifica, -1});
    if (!fModelo)
        return false;
    // Configured before the code is read, so an error recorded here also gives false. The model
    // stays with the thread whatever the result.
    fModelo->ConfiguraExecucao(Continua, 0, 0, 0, 0, 0, 0, 0);
    return fModelo->codErro() == 0;
}
