/*
 * Decides how many filter passes a step makes and runs them, with a counter owned by the caller
 * carrying the schedule from step to step.
 */
#include "smoothing.h"

#include <cstring>

namespace corvane::brisol {

int passCount(int32_t& counter, int32_t setting, bool firstStep)
{
    if (setting == 0)
        return 0;
    if (setting > 0) {
        counter = setting;
        return setting;
    }
    // With setting -3 the first step counts 1, makes one pass and sets the counter to -2; the next
    // two steps reach -1 and 0 and make none, and the fourth reaches 1 again.
    counter = firstStep ? 1 : counter + 1;
    if (counter <= 0)
        return 0;
    const int passes = counter;
    if (counter == 1)
        counter = setting + 1;
    return passes;
}

void SUAVIZA(const SmoothingMesh& m, bool firstStep, int32_t& counter, int32_t setting, double weight, double* field,
             double* work)
{
    const int passes = passCount(counter, setting, firstStep);
    const FilterWeights w = FilterWeights::of(weight);
    for (int p = 0; p < passes; ++p) {
        // Each pass reads field and writes work, so the two must not overlap.
        filterPass(m, w, field, work);
        std::memcpy(field, work, sizeof(double) * static_cast<std::size_t>(m.NN));
    }
}

} // namespace corvane::brisol
