// libKelvra.so: the exports declared in Kelvra.h. Each export gathers its
// arguments and runs the engine's routine; no exception leaves the library.
#include "Kelvra.h"

#include "density_depth.h"
#include "pipes_sills.h"
#include "preprocess.h"
#include "state.h"
#include "step_args.h"
#include "tidal_synthesis.h"
#include "time_step.h"

#include <new>

using namespace corvane::kelvra;

extern "C" {

// An exception reaches the caller only as a value in codErro, which the handler writes through, so
// that pointer must be valid even when the step fails.
CORVANE_EXPORT void PREPROCMH(CORVANE_PARAMS(KELVRA_PREPROCMH_ARGS))
{
    try {
        preprocessMesh(PreprocessArgs{CORVANE_ARG_NAMES(KELVRA_PREPROCMH_ARGS)});
    } catch (...) {
        *codErro = KELVRA_INTERNAL_FAILURE;
    }
}

CORVANE_EXPORT void PASSOMH(CORVANE_PARAMS(KELVRA_PASSOMH_ARGS))
{
    StepArgs a{{CORVANE_ARG_NAMES(KELVRA_PASSOMH_ARGS)}};
    try {
        runTimeStep(a);
    } catch (...) {
        *codErro = KELVRA_INTERNAL_FAILURE;
    }
}

// Each RO[i] depends only on SAL[i] and TEMP[i], so the arrays need at least NN entries; with NN
// zero or negative the loop does not run and RO keeps its contents.
CORVANE_EXPORT void CALCRO(int32_t NN, double* RO, const double* SAL, const double* TEMP)
{
    for (int32_t i = 0; i < NN; ++i)
        RO[i] = waterDensity(SAL[i], TEMP[i]);
}

// The depth goes out twice, as the return value and through HTOT, which is written unconditionally
// and so must not be null.
CORVANE_EXPORT double TOTALDEPTH(double H, double ELEV, double PermeabilidadeMeioPoroso, double EspessuraMeioPoroso,
                                 double EspessuraZonaTrans, double AssimetriaTransicao, double Rugosidade, double* HTOT)
{
    const double d = porousTotalDepth(H, ELEV, PermeabilidadeMeioPoroso, EspessuraMeioPoroso, EspessuraZonaTrans,
                                      AssimetriaTransicao, Rugosidade);
    *HTOT = d;
    return d;
}

// The status is the return value here, so a caught exception becomes a return code instead of a
// write to codErro.
CORVANE_EXPORT int32_t DUTOSOL(CORVANE_PARAMS(KELVRA_DUTOSOL_ARGS))
{
    try {
        return pipesAndSills(PipesSillsArgs{CORVANE_ARG_NAMES(KELVRA_DUTOSOL_ARGS)});
    } catch (...) {
        return KELVRA_STRUCTURES_INTERNAL_FAILURE;
    }
}

CORVANE_EXPORT int32_t MONTACHD(CORVANE_PARAMS(KELVRA_MONTACHD_ARGS))
{
    // Built before the try block so that the handler can still pass the same arguments to
    // abandonTidalSynthesis.
    const TidalSynthesisArgs args{CORVANE_ARG_NAMES(KELVRA_MONTACHD_ARGS)};
    try {
        return tidalSynthesis(args);
    } catch (...) {
        return abandonTidalSynthesis(args, KELVRA_TIDE_INTERNAL_FAILURE);
    }
}

CORVANE_EXPORT void LIBERAMEM(void)
{
    releaseState();
}

} // extern "C"
