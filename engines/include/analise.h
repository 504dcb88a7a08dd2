/* analise: harmonic analysis of tide records.
 *
 * Public interface of libanalise.so. ANALISE_EXPORTS lists every export; the
 * build derives the library's version script from it and the program's
 * binding table is filled from it, so a name declared here is exported and
 * bound, and nothing else is. */
#ifndef ANALISE_H
#define ANALISE_H

#include "corvane_engine.h"

#define ANALISE_EXPORTS(X)

CORVANE_BEGIN_DECLS

CORVANE_END_DECLS

#endif
