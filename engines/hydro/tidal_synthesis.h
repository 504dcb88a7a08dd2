// Dated harmonic tide at open-boundary points, prepared for the caller's
// two-term recurrence: per constituent and point the contributions one and
// two steps back, with the nodal corrections of the calendar month.
#pragma once

#include <cstdint>

namespace corvane::kelvra {

// The arguments of the export, in its order (see Kelvra.h).
struct TidalSynthesisArgs {
    const double *pha, *amp, *freq, *ampsat, *ph, *coef, *semi;
    double *ch, *chp;
    const double* phabv1;
    double *twoc, *sig;
    const int32_t *kon, *konall, *konco, *ii, *jj, *kk, *ll, *mm, *nn, *nj, *ldel, *mdel, *ndel, *ir;
    int32_t* indx;
    double Latitude, Tempo, passoTempoModelo, TEMPOINICIOSIMULACAO, TempoReinicio, tempoFinal;
    int32_t ntc, ntotal, ntidal, nsat, ncar, nPontos, IDD0, IMM0, IYY0;
    int32_t* IMMP;
};

// Returns 0 (KELVRA_TIDE_OK) or a KELVRA_TIDE_* code of Kelvra.h. Keeps all
// its work data in the call, so concurrent calls for different output
// arrays are independent.
int32_t tidalSynthesis(const TidalSynthesisArgs& a);

} // namespace corvane::kelvra
