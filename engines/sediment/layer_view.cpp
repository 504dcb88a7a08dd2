/*
 * Sorts a node's class changes in descending order and measures runs of equal values, each of
 * which workLayers treats as one layer.
 */
#include "layer_view.h"

namespace corvane::tolvik {

void buildLayerView(const double* dsem, int NCLS, double* NIVCLS, int32_t* ORDCLS)
{
    for (int k = 1; k <= NCLS; ++k) {
        const double v = dsem[k - 1];
        int at = k - 1;
        for (int j = 0; j < k - 1; ++j)
            if (NIVCLS[j] < v) {
                at = j;
                break;
            }
        // Shifts from the end, so no entry is overwritten before it is copied.
        for (int j = k - 1; j > at; --j) {
            NIVCLS[j] = NIVCLS[j - 1];
            ORDCLS[j] = ORDCLS[j - 1];
        }
        NIVCLS[at] = v;
        ORDCLS[at] = k;
    }
}

int layerLength(const double* NIVCLS, int NCLS, int s)
{
    int t = 1;
    while (s + t <= NCLS && NIVCLS[s + t - 1] == NIVCLS[s - 1])
        ++t;
    return t;
}

} // namespace corvane::tolvik
