#include "StrGdZv.h"

#include "DatabaseError.h"
#include "GridPrintLayout.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPrinter>
#include <cmath>

namespace {

// A row or column count the grid can take.
void checkLineCount(int n)
{
    if (n < 0)
        throw corvane::ComponentError(QStringLiteral("Too many rows or columns deleted"));
    if (n > 134217725)
        throw corvane::ComponentError(QStringLiteral("Grid too large for operation"));
}

} // namespace

TStringGridZv::TStringGridZv(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    QTableWidget::setColumnCount(5);
    QTableWidget::setRowCount(5);
    paintFixed();
}

void TStringGridZv::setColCount(int n)
{
    checkLineCount(n);
    QTableWidget::setColumnCount(n);
    if (!alignments_.empty())
        alignments_.resize(static_cast<size_t>(n), defaultAlignment_);
    refill();
}

void TStringGridZv::setRowCount(int n)
{
    checkLineCount(n);
    QTableWidget::setRowCount(n);
    refill();
}

void TStringGridZv::setFixedRows(int n)
{
    fixedRows_ = n;
    paintFixed();
}

void TStringGridZv::setFixedCols(int n)
{
    fixedCols_ = n;
    paintFixed();
}

QString TStringGridZv::Cells(int col, int row) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void TStringGridZv::setCells(int col, int row, const QString& text)
{
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
    }
    it->setText(text);
    it->setTextAlignment(row == 0 ? defaultAlignment_ : GetColAlignments(col));
    if (row < fixedRows_ || col < fixedCols_) {
        it->setBackground(QApplication::palette().color(QPalette::Button));
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    }
}

void TStringGridZv::paintFixed()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (r < fixedRows_ || c < fixedCols_)
                setCells(c, r, Cells(c, r));
}

void TStringGridZv::setDefaultColAlignment(Qt::Alignment a)
{
    defaultAlignment_ = a;
    viewport()->update();
}

Qt::Alignment TStringGridZv::GetColAlignments(int index) const
{
    if (!alignments_.empty() && index >= 0 && index < columnCount())
        return alignments_[static_cast<size_t>(index)];
    return defaultAlignment_;
}

void TStringGridZv::SetColAlignments(int index, Qt::Alignment value)
{
    if (alignments_.empty())
        alignments_.assign(static_cast<size_t>(columnCount()), defaultAlignment_);
    if (index < 0 || index >= columnCount())
        throw corvane::ComponentError(QStringLiteral("Grid index out of range"));
    if (alignments_[static_cast<size_t>(index)] == value)
        return;
    alignments_[static_cast<size_t>(index)] = value;
    for (int r = 1; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, index))
            it->setTextAlignment(value);
}

void TStringGridZv::setContents(const QStringList& lines)
{
    contents_ = lines;
    refill();
}

void TStringGridZv::refill()
{
    if (contents_.isEmpty())
        return;
    clearContents();
    int c = 0, r = 0;
    for (const QString& line : contents_) {
        if (line == QLatin1String("\\n")) {
            c = 0;
            ++r;
            continue;
        }
        if (c >= columnCount()) {
            c = 0;
            ++r;
        }
        if (r < rowCount())
            setCells(c, r, line);
        ++c;
    }
    paintFixed();
}

namespace {

// One print of the string grid: the row heights, the pages (every row has
// the same height, so the pages are known ahead), the print widths and the
// strips are worked out once; then each copy prints every page of every strip.
class StringGridPrint {
public:
    StringGridPrint(const TStringGridZv& grid, QPrinter& printer, const TFirstPage& first);

    int stripCount() const { return static_cast<int>(strips_.size()); }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    void printCopy(QPainter& p, int copy) const;

private:
    std::vector<std::pair<int, int>> paginate() const;
    std::vector<int> printWidths() const;
    void printRow(QPainter& p, const std::vector<int>& cols, int& y, int r, int height, bool fixedRow,
                  bool lastRow) const;

    const TStringGridZv& grid_;
    QPrinter& printer_;
    TFirstPage first_;
    corvane::GridPage page_;
    QFontMetrics fmData_, fmFixedCols_, fmFixedRows_;
    int espacoCol_ = 0, espacoRow_ = 0;
    int alturaRow_ = 0, rowStep_ = 0, fixedStep_ = 0;
    int nRows_ = 0, nCols_ = 0, fr_ = 0, fc_ = 0;
    std::vector<std::pair<int, int>> pages_; // first row, end row
    std::vector<int> widths_;
    std::vector<corvane::PrintStrip> strips_;
};

StringGridPrint::StringGridPrint(const TStringGridZv& grid, QPrinter& printer, const TFirstPage& first)
    : grid_(grid),
      printer_(printer),
      first_(first),
      fmData_(grid.PrintFonts.Data, &printer),
      fmFixedCols_(grid.PrintFonts.FixedCols, &printer),
      fmFixedRows_(grid.PrintFonts.FirstRow, &printer)
{
    // The millimetre settings map onto an A4 sheet widened by a fixed allowance.
    page_ = {
        printer.width(), printer.height(), 210.0, 297.0, double(printer.width() + 150), double(printer.height() + 300)};
    espacoCol_ = page_.H(grid.ColSpacing + 2) / 2;
    espacoRow_ = page_.V(grid.RowSpacing + 2) / 2;
    alturaRow_ = fmData_.height();
    if (grid.FixedCols() > 0)
        alturaRow_ = std::max(alturaRow_, fmFixedCols_.height());
    const int alturaFixedRow = grid.FixedRows() > 0 ? fmFixedRows_.height() : 0;
    rowStep_ = alturaRow_ + 2 * espacoRow_ + 1;
    fixedStep_ = alturaFixedRow + 2 * espacoRow_ + 1;
    nRows_ = grid.RowCount();
    nCols_ = grid.ColCount();
    fr_ = std::min(grid.FixedRows(), nRows_);
    fc_ = std::min(grid.FixedCols(), nCols_);
    pages_ = paginate();
    widths_ = printWidths();
    strips_ =
        corvane::layoutStrips(widths_, fc_, page_.H(grid.LeftMargin), 2 * espacoCol_ + 1,
                              page_.width - page_.H(grid.RightMargin) + 4 * espacoCol_, corvane::WideColumn::Kept);
}

std::vector<std::pair<int, int>> StringGridPrint::paginate() const
{
    std::vector<std::pair<int, int>> pages;
    int r = fr_;
    bool firstPage = true;
    while (r < nRows_ || (firstPage && r == nRows_)) {
        const int bottom = page_.bottom(firstPage, first_, grid_.FooterOffset);
        int y = page_.top(firstPage, first_, grid_.HeaderOffset);
        if (grid_.RepeatFixedRows || firstPage)
            y += fr_ * fixedStep_;
        const int start = r;
        while (r < nRows_ && corvane::rowFits(y, rowStep_, bottom, r == start)) {
            y += rowStep_;
            ++r;
        }
        pages.emplace_back(start, r);
        firstPage = false;
        if (start == r)
            break;
    }
    return pages;
}

std::vector<int> StringGridPrint::printWidths() const
{
    std::vector<int> widths(static_cast<size_t>(nCols_));
    for (int c = 0; c < nCols_; ++c) {
        const QFontMetrics& colFm = c < fc_ ? fmFixedCols_ : fmData_;
        int w = 0;
        switch (grid_.ColSizing) {
        case Proportional: {
            const QFontMetrics& fm = fr_ > 0 ? fmFixedRows_ : fmFixedCols_;
            w = std::max(grid_.columnWidth(c), static_cast<int>(grid_.Cells(c, 0).size()) *
                                                   (c >= fc_ ? fmData_ : fm).horizontalAdvance(QLatin1Char('X')));
            break;
        }
        case UserDefined:
            w = static_cast<int>(colFm.horizontalAdvance(QLatin1Char('X')) * grid_.columnWidth(c) /
                                 std::max(1.0, grid_.font().pointSizeF()));
            break;
        case BestFit:
            for (int r = 0; r < nRows_; ++r) {
                const QFontMetrics& fm = r < fr_ ? fmFixedRows_ : colFm;
                w = std::max(w, fm.horizontalAdvance(grid_.Cells(c, r) + QLatin1Char(' ')));
            }
            break;
        }
        widths[static_cast<size_t>(c)] = w;
    }
    return widths;
}

void StringGridPrint::printRow(QPainter& p, const std::vector<int>& cols, int& y, int r, int height, bool fixedRow,
                               bool lastRow) const
{
    const TLinesWidth& rules = grid_.LinesWidth;
    const int left = page_.H(grid_.LeftMargin);
    int x = left;
    for (size_t k = 0; k < cols.size(); ++k) {
        const int c = cols[k];
        const int w = widths_[static_cast<size_t>(c)] + 2 * espacoCol_ + 1;
        const bool fixedCol = c < fc_;
        const QRect cell(x, y, w, height);
        p.fillRect(cell, fixedRow   ? grid_.PrintColors.FirstRow
                         : fixedCol ? grid_.PrintColors.FixedCols
                                    : grid_.PrintColors.Data);
        p.setFont(fixedRow ? grid_.PrintFonts.FirstRow : fixedCol ? grid_.PrintFonts.FixedCols : grid_.PrintFonts.Data);
        p.setPen(Qt::black);
        p.save();
        p.setClipRect(cell);
        p.drawText(QRect(x + espacoCol_, y + espacoRow_, w, height), Qt::AlignLeft | Qt::AlignTop, grid_.Cells(c, r));
        p.restore();
        if (k == 0)
            corvane::drawRule(p, rules.ExternalCol, x, y, x, y + height);
        const int right = x + w;
        corvane::drawRule(p,
                          k + 1 == cols.size() ? rules.ExternalCol
                          : fixedCol           ? rules.FixedCol
                                               : rules.InternalCol,
                          right, y, right, y + height);
        x = right;
    }
    if (r == 0)
        corvane::drawRule(p, rules.ExternalRow, left, y, x, y);
    corvane::drawRule(p,
                      fixedRow  ? rules.FirstRow
                      : lastRow ? rules.ExternalRow
                                : rules.InternalRow,
                      left, y + height, x, y + height);
    y += height;
}

void StringGridPrint::printCopy(QPainter& p, int copy) const
{
    bool firstSheet = true;
    for (int si = 0; si < stripCount(); ++si) {
        std::vector<int> cols;
        for (int c = 0; c < fc_; ++c)
            cols.push_back(c);
        for (int c = strips_[static_cast<size_t>(si)].first; c < strips_[static_cast<size_t>(si)].last; ++c)
            cols.push_back(c);
        for (int pi = 0; pi < pageCount(); ++pi) {
            if (!firstSheet)
                printer_.newPage();
            firstSheet = false;
            if (grid_.OnPrintHeader)
                grid_.OnPrintHeader(pi + 1, si + 1, copy);
            int y = page_.top(pi == 0 && si == 0, first_, grid_.HeaderOffset);
            if (grid_.RepeatFixedRows || pi == 0)
                for (int r = 0; r < fr_; ++r)
                    printRow(p, cols, y, r, fixedStep_, true, false);
            const auto [from, to] = pages_[static_cast<size_t>(pi)];
            for (int r = from; r < to; ++r)
                printRow(p, cols, y, r, rowStep_, false, r + 1 == nRows_ && pageCount() == 1);
            if (grid_.OnPrintFooter)
                grid_.OnPrintFooter(pi + 1, si + 1, copy);
        }
    }
}

} // namespace

void TStringGridZv::Print(int nCopias, QPrinter* printer)
{
    printer = corvane::printerOrDefault(printer);
    if (!printer)
        return;
    const corvane::OrientationScope orientation(*printer, PaperOrientation);
    const TFirstPage first = FirstPage.resolved(HeaderOffset, FooterOffset);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Cleanup {
        TStringGridZv* g;
        ~Cleanup()
        {
            QApplication::restoreOverrideCursor();
            g->printing_ = false;
        }
    } cleanup{this};

    const StringGridPrint job(*this, *printer, first);
    beginRun(nCopias, job.stripCount(), job.pageCount());
    for (int copy = 1; copy <= nCopias; ++copy) {
        QPainter p;
        corvane::beginCopy(p, printer);
        job.printCopy(p, copy);
        p.end();
    }
}

QString TStringGridZv::GridText() const
{
    QString out;
    for (int r = 0; r < rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columnCount(); ++c)
            cells.append(Cells(c, r));
        out += cells.join(ClipboardDelimiter) + QStringLiteral("\r\n");
    }
    return out;
}

void TStringGridZv::CopyGrid()
{
    QApplication::clipboard()->setText(GridText());
}

bool TStringGridZv::validateCell()
{
    bool ok = true;
    if (OnValidateCell)
        OnValidateCell(currentColumn(), currentRow(), ok);
    return ok;
}

void TStringGridZv::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!validateCell()) {
            e->accept();
            return;
        }
        break;
    default:
        break;
    }
    QTableWidget::keyPressEvent(e);
}

void TStringGridZv::mousePressEvent(QMouseEvent* e)
{
    if (!validateCell())
        return;
    QTableWidget::mousePressEvent(e);
}

void TStringGridZv::focusOutEvent(QFocusEvent* e)
{
    if (!validateCell()) {
        setFocus();
        return;
    }
    QTableWidget::focusOutEvent(e);
}
