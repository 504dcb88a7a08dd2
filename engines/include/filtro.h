/* filtro: smoothing of mesh fields.
 *
 * Public interface of libfiltro.so. FILTRO_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is. */
#ifndef FILTRO_H
#define FILTRO_H

#include "corvane_engine.h"

#define FILTRO_EXPORTS(X)

CORVANE_BEGIN_DECLS

CORVANE_END_DECLS

#endif
