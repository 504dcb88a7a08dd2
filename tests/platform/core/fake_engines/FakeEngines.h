/* Two stand-in engine libraries for the binding tests, libFakeTarvex.so and
 * libFakeBrisol.so: each exports PREPROC, as two real engines export one name,
 * and returns its own value (FAKE_TARVEX_VALUE, FAKE_BRISOL_VALUE). */
#ifndef CORVANE_TESTS_FAKE_ENGINES_H
#define CORVANE_TESTS_FAKE_ENGINES_H

#include "corvane_engine.h"

#define FAKETARVEX_EXPORTS(X) X(PREPROC)
#define FAKEBRISOL_EXPORTS(X) X(PREPROC)

#define FAKE_TARVEX_VALUE 11
#define FAKE_BRISOL_VALUE 22

CORVANE_BEGIN_DECLS

CORVANE_EXPORT int32_t PREPROC(void);

CORVANE_END_DECLS

#endif
