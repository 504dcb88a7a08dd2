// The worker thread of a 1D hydrodynamic run: builds (and maybe checks) the
// model in the window thread, then runs its loop. The thread owns the model;
// releasing the thread releases the model and the engine's working arrays.
#pragma once

#include "TExecModelo.h"
#include "TKelvra1D.h"

#include <optional>

class TExecPradun : public TExecModelo<TKelvra1D> {
public:
    // Builds model mh1id and, when asked, checks it; true when its error code
    // is 0. A call that is not followed by a run leaves no model.
    // Exceptions of the construction propagate.
    bool CriaPradun(QObject* windowHnd, int mh1id, bool Verifica, bool Continua, bool iraExecutar,
                    std::optional<double> TIMINIC = std::nullopt, std::optional<double> TIMLIMC = std::nullopt,
                    double dtc = 0);
    void Configura(bool Continua, double tolConvergencia, double tolPermanencia, int ISOLVER, int ntermos);
    TKelvra1D* fPradun() const { return modelo(); }
};
