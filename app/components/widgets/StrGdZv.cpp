#include "StrGdZv.h"

#include "DatabaseError.h"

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

void TStringGridZv::Print(int nCopias, QPrinter* printer)
{
    std::unique_ptr<QPrinter> own;
    printer = corvane::printerOrDefault(printer, own);
    printer->setPageOrientation(PaperOrientation);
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

    const int pageW = printer->width();
    const int pageH = printer->height();
    auto H = [&](double m) { return static_cast<int>(std::lround(m / 210.0 * (pageW + 150))); };
    auto V = [&](double m) { return static_cast<int>(std::lround(m / 297.0 * (pageH + 300))); };
    const int espacoCol = H(ColSpacing + 2) / 2;
    const int espacoRow = V(RowSpacing + 2) / 2;
    const QFontMetrics fmData(PrintFonts.Data, printer);
    const QFontMetrics fmFixedCols(PrintFonts.FixedCols, printer);
    const QFontMetrics fmFixedRows(PrintFonts.FirstRow, printer);
    int alturaRow = fmData.height();
    if (fixedCols_ > 0)
        alturaRow = std::max(alturaRow, fmFixedCols.height());
    const int alturaFixedRow = fixedRows_ > 0 ? fmFixedRows.height() : 0;
    const int rowStep = alturaRow + 2 * espacoRow + 1;
    const int fixedStep = alturaFixedRow + 2 * espacoRow + 1;
    const int nRows = rowCount(), nCols = columnCount();
    const int fr = std::min(fixedRows_, nRows), fc = std::min(fixedCols_, nCols);

    // pages: the rows of each page
    std::vector<std::pair<int, int>> pages;  // first row, end row
    {
        int r = fr;
        bool firstPage = true;
        while (r < nRows || (firstPage && r == nRows)) {
            const int bottom = pageH - V(firstPage ? first.FooterOffset : FooterOffset);
            int y = V(firstPage ? first.HeaderOffset : HeaderOffset);
            if (RepeatFixedRows || firstPage)
                y += fr * fixedStep;
            const int start = r;
            while (r < nRows && (y < bottom - alturaRow - 2 * espacoRow || r == start)) {
                y += rowStep;
                ++r;
            }
            pages.emplace_back(start, r);
            firstPage = false;
            if (start == r)
                break;
        }
    }
    // print widths
    std::vector<int> widths(static_cast<size_t>(nCols));
    for (int c = 0; c < nCols; ++c) {
        const QFontMetrics& colFm = c < fc ? fmFixedCols : fmData;
        int w = 0;
        switch (ColSizing) {
        case Proportional: {
            const QFontMetrics& fm = fr > 0 ? fmFixedRows : fmFixedCols;
            w = std::max(columnWidth(c),
                         static_cast<int>(Cells(c, 0).size()) *
                             (c >= fc ? fmData : fm).horizontalAdvance(QLatin1Char('X')));
            break;
        }
        case UserDefined:
            w = static_cast<int>(colFm.horizontalAdvance(QLatin1Char('X')) * columnWidth(c) /
                                 std::max(1.0, font().pointSizeF()));
            break;
        case BestFit:
            for (int r = 0; r < nRows; ++r) {
                const QFontMetrics& fm = r < fr ? fmFixedRows : colFm;
                w = std::max(w, fm.horizontalAdvance(Cells(c, r) + QLatin1Char(' ')));
            }
            break;
        }
        widths[static_cast<size_t>(c)] = w;
    }
    // strips
    std::vector<std::pair<int, int>> strips;
    int x0 = H(LeftMargin);
    for (int c = 0; c < fc; ++c)
        x0 += widths[static_cast<size_t>(c)] + 2 * espacoCol + 1;
    for (int c = fc; c < nCols;) {
        const int start = c;
        int x = x0;
        while (c < nCols &&
               (c == start || x < pageW + 2 * espacoCol - H(RightMargin) - widths[static_cast<size_t>(c)])) {
            x += widths[static_cast<size_t>(c)] + 2 * espacoCol + 1;
            ++c;
        }
        strips.emplace_back(start, c);
    }
    if (strips.empty())
        strips.emplace_back(nCols, nCols);
    beginRun(nCopias, static_cast<int>(strips.size()), static_cast<int>(pages.size()));

    for (int copy = 1; copy <= nCopias; ++copy) {
        QPainter p;
        corvane::beginCopy(p, printer);
        bool firstSheet = true;
        for (int si = 0; si < numPagesX_; ++si) {
            std::vector<int> cols;
            for (int c = 0; c < fc; ++c)
                cols.push_back(c);
            for (int c = strips[static_cast<size_t>(si)].first; c < strips[static_cast<size_t>(si)].second; ++c)
                cols.push_back(c);
            for (int pi = 0; pi < numPagesY_; ++pi) {
                if (!firstSheet)
                    printer->newPage();
                firstSheet = false;
                if (OnPrintHeader)
                    OnPrintHeader(pi + 1, si + 1, copy);
                int y = V(pi == 0 && si == 0 ? first.HeaderOffset : HeaderOffset);
                auto printRow = [&](int r, int height, bool fixedRow, bool lastRow) {
                    int x = H(LeftMargin);
                    for (size_t k = 0; k < cols.size(); ++k) {
                        const int c = cols[k];
                        const int w = widths[static_cast<size_t>(c)] + 2 * espacoCol + 1;
                        const bool fixedCol = c < fc;
                        const QRect cell(x, y, w, height);
                        p.fillRect(cell, fixedRow   ? PrintColors.FirstRow
                                         : fixedCol ? PrintColors.FixedCols
                                                    : PrintColors.Data);
                        p.setFont(fixedRow ? PrintFonts.FirstRow : fixedCol ? PrintFonts.FixedCols : PrintFonts.Data);
                        p.setPen(Qt::black);
                        p.save();
                        p.setClipRect(cell);
                        p.drawText(QRect(x + espacoCol, y + espacoRow, w, height), Qt::AlignLeft | Qt::AlignTop,
                                   Cells(c, r));
                        p.restore();
                        if (k == 0)
                            corvane::drawRule(p, LinesWidth.ExternalCol, x, y, x, y + height);
                        const int right = x + w;
                        corvane::drawRule(p, k + 1 == cols.size() ? LinesWidth.ExternalCol
                                             : fixedCol           ? LinesWidth.FixedCol
                                                                  : LinesWidth.InternalCol,
                                          right, y, right, y + height);
                        x = right;
                    }
                    if (r == 0)
                        corvane::drawRule(p, LinesWidth.ExternalRow, H(LeftMargin), y, x, y);
                    corvane::drawRule(p, fixedRow  ? LinesWidth.FirstRow
                                         : lastRow ? LinesWidth.ExternalRow
                                                   : LinesWidth.InternalRow,
                                      H(LeftMargin), y + height, x, y + height);
                    y += height;
                };
                if (RepeatFixedRows || pi == 0)
                    for (int r = 0; r < fr; ++r)
                        printRow(r, fixedStep, true, false);
                const auto [from, to] = pages[static_cast<size_t>(pi)];
                for (int r = from; r < to; ++r)
                    printRow(r, rowStep, false, r + 1 == nRows && numPagesY_ == 1);
                if (OnPrintFooter)
                    OnPrintFooter(pi + 1, si + 1, copy);
            }
        }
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
