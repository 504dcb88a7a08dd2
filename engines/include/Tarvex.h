/* Tarvex: water-quality transport engine (2DH advection-diffusion-reaction of water-quality constituents).
 *
 * Public interface of libTarvex.so. TARVEX_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is. */
#ifndef TARVEX_H
#define TARVEX_H

#include "corvane_engine.h"

#define TARVEX_EXPORTS(X)

CORVANE_BEGIN_DECLS

CORVANE_END_DECLS

#endif
