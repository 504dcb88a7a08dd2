/* Brisol: Eulerian transport engine (transport pre-processing and the 2DH transport of a scalar or suspended sediment).
 *
 * Public interface of libBrisol.so. BRISOL_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is. */
#ifndef BRISOL_H
#define BRISOL_H

#include "corvane_engine.h"

#define BRISOL_EXPORTS(X)

CORVANE_BEGIN_DECLS

CORVANE_END_DECLS

#endif
