// Settings shared by the printing grids: fonts, colours, first-page offsets
// and rule widths, and the events raised while printing.
#pragma once

#include <QColor>
#include <QFont>
#include <functional>

enum TiposAjuste { BestFit, Proportional, UserDefined };
enum TipoUnidade { Milimeters, Inches };

struct TPrintFonts {
    QFont FixedCols, FirstRow, Data;
};

struct TPrintColors {
    QColor FixedCols = QColor(0xFF, 0xFF, 0xFF);
    QColor FirstRow = QColor(0xFF, 0xFF, 0xFF);
    QColor Data = QColor(0xFF, 0xFF, 0xFF);
};

struct TFirstPage {
    bool DifferentHeaderFooter = false;
    int HeaderOffset = 10;
    int FooterOffset = 10;
};

// Pen widths of the rules in printer pixels.
struct TLinesWidth {
    int ExternalRow = 3;
    int ExternalCol = 3;
    int InternalRow = 2;
    int InternalCol = 2;
    int FixedCol = 2;
    int FirstRow = 2;  // below the title row (FixedRow of the string grid)
};

// Page number within the strip, strip number, copy number, all from 1.
using THeaderFooterEvent = std::function<void(int py, int px, int pc)>;
using TValidateCellEvent = std::function<void(int col, int row, bool& validate)>;
