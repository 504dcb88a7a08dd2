/*
 * Builds the transport model, on a given hydrodynamic model or without one, and reports whether
 * its error code is 0. Only a call made for a run keeps the model.
 */
#include "TExecSorvel.h"

bool TExecSorvel::criaSorvel(QObject* windowHnd, TKelvra1D* KelvraAcoplado, int mt1id, bool Verifica, bool iraExecutar,
                             std::optional<double> TIMINIC, std::optional<double> TIMLIMC, double)
{
    fModelo = std::make_unique<TModTransporte1D>(windowHnd, KelvraAcoplado, mt1id, false, TIMINIC, TIMLIMC);
    if (Verifica)
        fModelo->Verifica(iraExecutar);
    const bool ok = fModelo->codErro() == 0;
    if (!iraExecutar)
        fModelo.reset();
    return ok;
}

void TExecSorvel::Configura(bool Continua, double tolConvergencia, double tolPermanencia, int ntermos)
{
    // After a call that was not for a run there is no model to configure.
    if (fModelo)
        fModelo->ConfiguraExecucao(Continua, tolConvergencia, tolPermanencia, ntermos, 0);
}
