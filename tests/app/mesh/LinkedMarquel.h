// Marquel's exports from the library linked into the test program, as the
// binding table the mesh code calls through.
#pragma once

#include "EngineBindings.h"
#include "Marquel.h"

namespace meshtest {

inline const corvane::MarquelBinding& linkedMarquel()
{
    static const corvane::MarquelBinding b = [] {
        corvane::MarquelBinding m;
#define CORVANE_LINK_SLOT(name) m.name = &::name;
        MARQUEL_EXPORTS(CORVANE_LINK_SLOT)
#undef CORVANE_LINK_SLOT
        return m;
    }();
    return b;
}

} // namespace meshtest
