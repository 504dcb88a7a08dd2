/* Tolvik: sediment bed engine (bed-level change of a single or layered bed).
 *
 * Public interface of libTolvik.so. TOLVIK_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is. */
#ifndef TOLVIK_H
#define TOLVIK_H

#include "corvane_engine.h"

#define TOLVIK_EXPORTS(X)

CORVANE_BEGIN_DECLS

CORVANE_END_DECLS

#endif
