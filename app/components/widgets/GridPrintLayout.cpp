/*
 * Scales millimetres to the nearest pixel and packs table columns greedily into page-wide strips.
 */
#include "GridPrintLayout.h"

#include <algorithm>
#include <cmath>

namespace corvane {

int GridPage::H(double mm) const
{
    return static_cast<int>(std::lround(mm / mmWidth * pixelsForWidth));
}

int GridPage::V(double mm) const
{
    return static_cast<int>(std::lround(mm / mmHeight * pixelsForHeight));
}

std::vector<PrintStrip> layoutStrips(const std::vector<int>& widths, int fixed, int left, int cellExtra, int limit,
                                     WideColumn wide)
{
    const int n = static_cast<int>(widths.size());
    int x0 = left;
    for (int i = 0; i < fixed; ++i)
        x0 += widths[static_cast<size_t>(i)] + cellExtra;
    std::vector<PrintStrip> strips;
    for (int i = fixed; i < n;) {
        PrintStrip s;
        s.first = i;
        const int w = widths[static_cast<size_t>(i)];
        // A column too wide is cut so its right edge lands on the limit; at least one pixel stays
        // when the fixed columns leave no room.
        s.firstWidth = wide == WideColumn::Cut ? std::max(1, std::min(w, limit - x0 - cellExtra)) : w;
        int x = x0 + s.firstWidth + cellExtra;
        ++i;
        // With widths 50, 100, 100, 100, one fixed column, a limit of 260 and no offset or extra,
        // the strips are [1, 3) and [3, 4).
        while (i < n && x + widths[static_cast<size_t>(i)] + cellExtra <= limit) {
            x += widths[static_cast<size_t>(i)] + cellExtra;
            ++i;
        }
        s.last = i;
        strips.push_back(s);
    }
    if (strips.empty())
        strips.push_back(PrintStrip{n, n, 0});
    return strips;
}

} // namespace corvane
