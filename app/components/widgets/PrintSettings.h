// Settings shared by the printing grids: fonts, colours, first-page offsets
// and rule widths, the events raised while printing and the counts those
// events may read.
#pragma once

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;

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

    // The offsets the first page prints with: its own when it has them,
    // else the grid's.
    TFirstPage resolved(int headerOffset, int footerOffset) const
    {
        TFirstPage out = *this;
        if (!out.DifferentHeaderFooter) {
            out.HeaderOffset = headerOffset;
            out.FooterOffset = footerOffset;
        }
        return out;
    }
};

// Pen widths of the rules in printer pixels.
struct TLinesWidth {
    int ExternalRow = 3;
    int ExternalCol = 3;
    int InternalRow = 2;
    int InternalCol = 2;
    int FixedCol = 2;
    int FirstRow = 2; // below the title row (FixedRow of the string grid)
};

// Page number within the strip, strip number, copy number, all from 1.
using THeaderFooterEvent = std::function<void(int py, int px, int pc)>;
using TValidateCellEvent = std::function<void(int col, int row, bool& validate)>;

// The counts of the print under way. Read outside a print they raise an
// error box and give -1.
class TPrintRun {
public:
    int NumCopies() const;
    int NumPagesX() const;
    int NumPagesY() const;
    bool IsPrinting() const { return printing_; }

protected:
    bool printingRead(const char* name) const;
    // The print starts: its counts become readable.
    void beginRun(int copies, int pagesX, int pagesY)
    {
        numCopies_ = copies;
        numPagesX_ = pagesX;
        numPagesY_ = pagesY;
        printing_ = true;
    }

    bool printing_ = false;
    int numCopies_ = 0, numPagesX_ = 0, numPagesY_ = 0;
};

namespace corvane {

// The printer to print on: the given one, else the program's printer once it
// can print (null when the user cancelled its set-up).
QPrinter* printerOrDefault(QPrinter* given);
// Keeps a printer's orientation while a print sets its own.
class OrientationScope {
public:
    OrientationScope(QPrinter& printer, QPageLayout::Orientation o);
    ~OrientationScope();
    OrientationScope(const OrientationScope&) = delete;
    OrientationScope& operator=(const OrientationScope&) = delete;

private:
    QPrinter& printer_;
    QPageLayout::Orientation before_;
};
// Opens `p` on the printer for one copy; raises "Não foi possível iniciar a
// impressão" when the printer cannot start.
void beginCopy(QPainter& p, QPrinter* printer);
// One black rule `width` printer pixels wide; none for a width of 0.
void drawRule(QPainter& p, int width, int x1, int y1, int x2, int y2);

} // namespace corvane
