/*
 * Runs the engine's incidence building and filter pass on arrays owned by the caller.
 */
#include "auxiliary.h"

#include "preproc.h"

#include <algorithm>
#include <cstring>

namespace corvane::brisol {

void PREPROCBASICO(int NE, int numNos, int NN1, int NN2, const int32_t* Elementos, int32_t* NODCON, int32_t* NODREP,
                   const int32_t* NBV1, const int32_t* NBV2, int32_t* NN2T, double* A, double* B, double* C, double* D,
                   double* s1, double* s2, double* s3)
{
    buildIncidence(numNos, NE, NN1, NN2, Elementos, NBV1, NBV2, NODREP, NODCON, NN2T);
    std::fill(A, A + std::max(numNos, 0), 0.0);
    std::fill(B, B + std::max(numNos, 0), 0.0);
    for (int k = 1; k <= NN1; ++k) {
        C[NBV1[k - 1] - 1] = 1.0;
        D[NBV1[k - 1] - 1] = 0.0;
    }
    for (int k = 1; k <= NN2; ++k) {
        C[NBV2[k - 1] - 1] = 1.0;
        D[NBV2[k - 1] - 1] = 0.0;
    }
    // The widths are overwritten, so a second call on the same variables converts them again: 6
    // becomes 3, then 0.75.
    for (double* s : {s1, s2, s3})
        *s = *s * *s / 12.0;
}

void FILTRAPASSO(const SmoothingMesh& m, const FilterWeights& w, double* field, double* work)
{
    // The pass leaves its result in work, which therefore must not overlap field for the copy
    // back.
    filterPass(m, w, field, work);
    std::memcpy(field, work, sizeof(double) * static_cast<std::size_t>(m.NN));
}

} // namespace corvane::brisol
