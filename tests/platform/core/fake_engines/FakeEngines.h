/* Two stand-in engine libraries for the binding tests, libFakeTarvex.so and
 * libFakeBrisol.so: each exports SHAREDNAME, as two real engines export one name (PREPROC),
 * and returns its own value (FAKE_TARVEX_VALUE, FAKE_BRISOL_VALUE). */
#ifndef CORVANE_TESTS_FAKE_ENGINES_H
#define CORVANE_TESTS_FAKE_ENGINES_H

#include "corvane_engine.h"

#define FAKETARVEX_EXPORTS(X) X(SHAREDNAME)
#define FAKEBRISOL_EXPORTS(X) X(SHAREDNAME)

#define FAKE_TARVEX_VALUE 11
#define FAKE_BRISOL_VALUE 22

CORVANE_BEGIN_DECLS

CORVANE_EXPORT int32_t SHAREDNAME(void);

CORVANE_END_DECLS

#endif
