// The page and strip layout shared by the printing grids: millimetres to
// printer pixels, the printable band of a page, and the cutting of a table
// too wide for one page into strips that repeat its fixed columns.
#pragma once

#include "PrintSettings.h"

#include <vector>

namespace corvane {

// A page of the print in printer pixels, with the scale that turns the
// grid's millimetre settings into pixels: mm / mmWidth * pixelsForWidth.
struct GridPage {
    int width = 0, height = 0;
    double mmWidth = 1, mmHeight = 1;
    double pixelsForWidth = 0, pixelsForHeight = 0;

    int H(double mm) const;
    int V(double mm) const;
    // The printable band between the header and the footer offsets; the
    // first page takes the first-page offsets.
    int top(bool firstPage, const TFirstPage& first, int headerOffset) const
    {
        return V(firstPage ? first.HeaderOffset : headerOffset);
    }
    int bottom(bool firstPage, const TFirstPage& first, int footerOffset) const
    {
        return height - V(firstPage ? first.FooterOffset : footerOffset);
    }
};

// A row of `height` goes on the page when it ends on or above `bottom`;
// the first row of a page always goes.
inline bool rowFits(int y, int height, int bottom, bool pageEmpty)
{
    return pageEmpty || y + height <= bottom;
}

// Columns [first, last) of one strip; firstWidth is the print width of its
// first column (cut to the page for a column wider than it).
struct PrintStrip {
    int first = 0;
    int last = 0;
    int firstWidth = 0;
};

enum class WideColumn { Cut, Kept };

// Cuts the columns after the `fixed` leading ones into strips. Each strip
// starts at `left` plus the fixed columns and takes columns while a column's
// right edge (its width plus `cellExtra`) stays within `limit`; its first
// column always goes, cut to the page or kept whole. A table with no column
// to cut gives one empty strip.
std::vector<PrintStrip> layoutStrips(const std::vector<int>& widths, int fixed, int left, int cellExtra, int limit,
                                     WideColumn wide);

} // namespace corvane
