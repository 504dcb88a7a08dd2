/* Sorvel: 1D water-quality engine.
 *
 * Public interface of libSorvel.so. SORVEL_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is. */
#ifndef SORVEL_H
#define SORVEL_H

#include "corvane_engine.h"

#define SORVEL_EXPORTS(X)

CORVANE_BEGIN_DECLS

CORVANE_END_DECLS

#endif
