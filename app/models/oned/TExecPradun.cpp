/*
 * Builds the hydrodynamic model, checks it on request and keeps it only when a run is to follow;
 * Configura then hands the run settings to the kept model.
 */
#include "TExecPradun.h"

bool TExecPradun::CriaPradun(QObject* windowHnd, int mh1id, bool Verifica, bool, bool iraExecutar,
                             std::optional<double> TIMINIC, std::optional<double> TIMLIMC, double)
{
    fModelo = std::make_unique<TKelvra1D>(windowHnd, mh1id, false, TIMINIC, TIMLIMC);
    if (Verifica)
        fModelo->Verifica(iraExecutar);
    // Read before the reset below destroys the model.
    const bool ok = fModelo->codErro() == 0;
    if (!iraExecutar)
        fModelo.reset();
    return ok;
}

void TExecPradun::Configura(bool Continua, double tolConvergencia, double tolPermanencia, int ISOLVER, int ntermos)
{
    if (fModelo)
        fModelo->ConfiguraExecucao(Continua, tolConvergencia, tolPermanencia, ISOLVER, ntermos, 0);
}
