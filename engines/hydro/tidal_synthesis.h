// Dated harmonic tide at open-boundary points, prepared for the caller's
// two-term recurrence: per constituent and point the contributions one and
// two steps back, with the nodal corrections of the calendar month.
#pragma once

#include "Kelvra.h"

#include <cstdint>

namespace corvane::kelvra {

// The export's arguments, members as its list in Kelvra.h declares them.
using TidalSynthesisArgs = KelvraMontachdArgs;

// Returns 0 (KELVRA_TIDE_OK) or a KELVRA_TIDE_* code of Kelvra.h. Keeps all
// its work data in the call, so concurrent calls for different output
// arrays are independent.
int32_t tidalSynthesis(const TidalSynthesisArgs& a);

// Leaves no stale tide behind a failed call: zero contributions, and a
// rebuild forced on the next call (IMMP = 0). Returns code.
int32_t abandonTidalSynthesis(const TidalSynthesisArgs& a, int32_t code) noexcept;

} // namespace corvane::kelvra
