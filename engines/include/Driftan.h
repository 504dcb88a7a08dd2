/* Driftan: Lagrangian particle engine (release, advection, random-walk dispersion, decay, near-field plume).
 *
 * Public interface of libDriftan.so. DRIFTAN_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is. */
#ifndef DRIFTAN_H
#define DRIFTAN_H

#include "corvane_engine.h"

#define DRIFTAN_EXPORTS(X)

CORVANE_BEGIN_DECLS

CORVANE_END_DECLS

#endif
