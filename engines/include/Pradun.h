/* Pradun: 1D hydrodynamic engine.
 *
 * Public interface of libPradun.so. PRADUN_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is. */
#ifndef PRADUN_H
#define PRADUN_H

#include "corvane_engine.h"

#define PRADUN_EXPORTS(X)

CORVANE_BEGIN_DECLS

CORVANE_END_DECLS

#endif
