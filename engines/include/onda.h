/* onda: wind-wave generation.
 *
 * Public interface of libonda.so. ONDA_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is. */
#ifndef ONDA_H
#define ONDA_H

#include "corvane_engine.h"

#define ONDA_EXPORTS(X)

CORVANE_BEGIN_DECLS

CORVANE_END_DECLS

#endif
