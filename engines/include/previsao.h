/* previsao: tide prediction from harmonic constants.
 *
 * Public interface of libprevisao.so. PREVISAO_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is. */
#ifndef PREVISAO_H
#define PREVISAO_H

#include "corvane_engine.h"

#define PREVISAO_EXPORTS(X)

CORVANE_BEGIN_DECLS

CORVANE_END_DECLS

#endif
