// The one export of a stand-in engine library; FAKE_ENGINE_VALUE tells the
// libraries apart.
#include "FakeEngines.h"

extern "C" CORVANE_EXPORT int32_t SHAREDNAME(void)
{
    return FAKE_ENGINE_VALUE;
}
