// The worker thread of a 1D transport or water-quality run: builds (and
// maybe checks) the model in the window thread, then runs its loop. The
// thread owns the model; releasing the thread releases the model and the
// engine's working arrays.
#pragma once

#include "TExecModelo.h"
#include "TModTransporte1D.h"

#include <optional>

class TExecSorvel : public TExecModelo<TModTransporte1D> {
public:
    // Builds the model (KelvraAcoplado null: it builds its own hydrodynamic
    // model) and, when asked, checks it; true when its error code is 0. A
    // call that is not followed by a run leaves no model.
    bool criaSorvel(QObject* windowHnd, TKelvra1D* KelvraAcoplado, int mt1id, bool Verifica, bool iraExecutar,
                    std::optional<double> TIMINIC = std::nullopt, std::optional<double> TIMLIMC = std::nullopt,
                    double dtc = 0);
    void Configura(bool Continua, double tolConvergencia, double tolPermanencia, int ntermos);
    TModTransporte1D* fMT1D() const { return modelo(); }
};
