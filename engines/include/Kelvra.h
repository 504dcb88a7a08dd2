/* Kelvra: 2DH/3D hydrodynamic engine on quadratic finite elements.
 *
 * Public interface of libKelvra.so. KELVRA_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is. */
#ifndef KELVRA_H
#define KELVRA_H

#include "corvane_engine.h"

#define KELVRA_EXPORTS(X)

CORVANE_BEGIN_DECLS

CORVANE_END_DECLS

#endif
