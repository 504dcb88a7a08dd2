// One 1D hydrodynamic step: the stages in order, around the sparse solve.
#include "pradun_step.h"

#include "pradun_solve.h"

#include <cstddef>

namespace corvane::pradun {

namespace {

// Preconditioner of the step: ILUT with six entries per row.
constexpr int32_t kStepOption = 5;
constexpr int32_t kStepFill = 6;

void clearSystem(PradunState& s, int32_t n)
{
    const std::size_t slots = static_cast<std::size_t>(n) * kEntriesPerSection;
    for (std::size_t i = 0; i < slots; ++i) {
        s.aval[i] = 0.0;
        s.arow[i] = s.acol[i] = 0;
    }
    for (auto& v : s.rhs)
        v = 0.0;
}

} // namespace

void runStep(const PradunPradunmcArgs& a, PradunState& s)
{
    StepContext c(a, s);
    if (a.primeiroPasso == 1)
        prepareRun(c);
    estimateAndShift(c);
    clearSystem(s, c.n);
    sectionHydraulics(c);
    assembleRows(c);

    const int32_t N = 2 * c.n;
    compactAndConvert(s, N, c.n * kEntriesPerSection);
    int32_t spare = 0, status = PRADUN_OK, fill = kStepFill;
    double dropTolerance = a.tolConvExec;
    SOLVEPRADUN(s, N, kStepOption, &spare, &status, a.tolPermExec, &dropTolerance, &fill);
    s.status = status;

    applySolution(c);
    balanceJunctions(c);
    finishOutputs(c);
}

} // namespace corvane::pradun
