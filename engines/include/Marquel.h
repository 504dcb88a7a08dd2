/* Marquel: numerical utility library (element checks, nodal areas, water volume, point location, interpolation, low-pass filter).
 *
 * Public interface of libMarquel.so. MARQUEL_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is. */
#ifndef MARQUEL_H
#define MARQUEL_H

#include "corvane_engine.h"

#define MARQUEL_EXPORTS(X)

CORVANE_BEGIN_DECLS

CORVANE_END_DECLS

#endif
