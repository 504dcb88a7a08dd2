/*
 * Builds a transport model, checks it if asked, passes on its solver settings and picks the thread
 * class for a model kind; the run itself is the base's.
 */
#include "TExecBrisol.h"

#include "ProgramHooks.h"

PROGRAM_HOOK("TExecME::Fabrica", TExecME::Fabrica::defined);
PROGRAM_HOOK("TExecMQA::Fabrica", TExecMQA::Fabrica::defined);
PROGRAM_HOOK("TExecMSC::Fabrica", TExecMSC::Fabrica::defined);

TExecBrisol::~TExecBrisol()
{
    // Needed here because fViva is destroyed before the base destructor runs, and the worker must
    // have ended by then.
    stopAndWait();
}

bool TExecBrisol::CriaBrisol(const TCriaBrisol& args)
{
    fViva = std::make_unique<TExecucaoViva>(QStringLiteral("MODELOTRANSPORTE2DH"), args.mt2Id);
    fModelo = build(args);
    // A build that failed with a code has sent its message: no checks follow.
    if (fModelo && args.Verifica && fModelo->codErro() == 0)
        runChecks([&] { fModelo->Verifica(args.iraExecutar); });
    // The code is read again after the checks, so an error recorded by Verifica also gives false.
    return fModelo && fModelo->codErro() == 0;
}

void TExecBrisol::Configura(bool Continua, double tolConvergencia, double tolPermanencia, int ntermos,
                            int ModoIntegracao)
{
    if (fModelo)
        fModelo->ConfiguraExecucao(Continua, tolConvergencia, tolPermanencia, 0, ntermos, 0, ModoIntegracao, 0);
}

std::unique_ptr<TExecBrisol> CriaExecTransporte(int tipoModelo)
{
    if (tipoModelo == 0)
        return std::make_unique<TExecME>();
    if (tipoModelo == 20)
        return std::make_unique<TExecMSC>();
    return std::make_unique<TExecMQA>();
}
