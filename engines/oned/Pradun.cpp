// libPradun.so: the exports declared in Pradun.h. Each export checks its
// arguments and runs the engine's routine; no exception leaves the library.
#include "Pradun.h"

#include "geometry.h"
#include "pradun_state.h"
#include "pradun_step.h"

#include "sparse/one_based.h"

#include <new>

using namespace corvane;
using namespace corvane::pradun;

namespace {

// Writes f(k) into out(k) for every section, or nothing when the point runs
// are not inside the point arrays.
template <class F>
void perSection(int32_t n, int32_t numPoints, const int32_t* fPerfilInic, const int32_t* fPerfil, double* out, F f)
{
    // An invalid run leaves out untouched, and the caller gets no other sign of it.
    if (!oned::pointRunsValid(n, numPoints, fPerfilInic, fPerfil))
        return;
    for (int32_t k = 1; k <= n; ++k)
        sparse::at(out, k) = f(k);
}

} // namespace

extern "C" {

// Has no return value: a refusal or a failure shows only in the stored status, which PRADUNSTATUS
// reads.
CORVANE_EXPORT void PRADUNMC(CORVANE_PARAMS(PRADUN_PRADUNMC_ARGS))
{
    const PradunPradunmcArgs args{CORVANE_ARG_NAMES(PRADUN_PRADUNMC_ARGS)};
    PradunState& s = state();
    try {
        // Checked before anything is allocated or stepped, so a refused call changes only the
        // status here.
        if (!argumentsValid(args, s)) {
            s.status = PRADUN_REFUSED;
            return;
        }
        // The working arrays must exist before runStep uses them, so the first step creates them
        // for NumSecoes sections; later steps rely on that allocation.
        if (args.primeiroPasso == 1)
            ALOCAPRADUN(args.NumSecoes);
        runStep(args, s);
    } catch (const std::bad_alloc&) {
        // This handler stands before the catch-all, which would otherwise report a lack of memory
        // as a refusal.
        s.status = PRADUN_OUT_OF_MEMORY;
    } catch (...) {
        s.status = PRADUN_REFUSED;
    }
}

// Each section has its own level, levels(k), and its area goes to area(k).
CORVANE_EXPORT void AREAHID(int32_t n, int32_t NumPontos, const int32_t* fPerfilInic, const int32_t* fPerfil,
                            const double* fDistancia, const double* fProfundidade, const double* levels, double* area)
{
    const oned::SectionProfiles p{fPerfilInic, fPerfil, fDistancia, fProfundidade};
    perSection(n, NumPontos, fPerfilInic, fPerfil, area,
               [&](int32_t k) { return oned::AREASEC1D(k, p, sparse::at(levels, k)); });
}

// Includes the end walls, so the perimeter keeps growing once a level overtops an end segment.
CORVANE_EXPORT void PERIMHID(int32_t n, int32_t NumPontos, const int32_t* fPerfilInic, const int32_t* fPerfil,
                             const double* fDistancia, const double* fProfundidade, const double* levels,
                             double* perimeter)
{
    const oned::SectionProfiles p{fPerfilInic, fPerfil, fDistancia, fProfundidade};
    perSection(n, NumPontos, fPerfilInic, fPerfil, perimeter,
               [&](int32_t k) { return oned::PERIMSEC1D(k, p, sparse::at(levels, k)); });
}

CORVANE_EXPORT void LIBMEMPRADUN(void)
{
    // Fully qualified because the bare name would match this export as well as the engine's
    // routine.
    corvane::pradun::LIBMEMPRADUN();
}

CORVANE_EXPORT int32_t PRADUNSTATUS(void)
{
    // Reading does not reset the status, so repeated calls give the same value until another call
    // changes it.
    return state().status;
}

} // extern "C"
