#include "TMare.h"

#include <new>
#include <stdexcept>

void TMare::setDim(int32_t numAlt, int32_t numExt)
{
    try {
        if (numAlt < 0 || numExt < 0 || static_cast<int64_t>(numAlt) + numExt > INT32_MAX)
            throw std::length_error("tide series size");
        const auto n = static_cast<size_t>(numAlt) + static_cast<size_t>(numExt);
        VDate.resize(n, 0);
        VValue.resize(n, 0.0);
        VTime.resize(n, 0.0);
        VAltMare = numAlt;
        VExtMare = numExt;
        VSize = static_cast<int32_t>(n);
    } catch (const std::exception&) {
        // The readers go by the counts: none may promise more than the arrays hold.
        VSize = 0;
        VAltMare = 0;
        VExtMare = 0;
    }
}
