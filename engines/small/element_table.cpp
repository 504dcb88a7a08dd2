/*
 * Range checks to run before node numbers serve as array indices. Both stop at the first number
 * outside 1..NN, and an empty table or list passes.
 */
#include "element_table.h"

namespace corvane::small {

bool elementNodesInRange(const ElementTable& t, int32_t NN)
{
    for (int32_t e = 1; e <= t.NE; ++e) {
        const int n = t.nodeCount(e);
        for (int c = 1; c <= n; ++c) {
            const int32_t k = t.node(e, c);
            if (k < 1 || k > NN)
                return false;
        }
    }
    return true;
}

bool nodesInRange(const int32_t* list, int32_t n, int32_t NN)
{
    for (int32_t i = 0; i < n; ++i)
        if (list[i] < 1 || list[i] > NN)
            return false;
    return true;
}

} // namespace corvane::small
