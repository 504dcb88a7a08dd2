/*
 * Prints the grid's dataset on paper, copies it as text and pastes text as new records. Print sets
 * up the progress window and a DataGridPrint, which measures the columns once, cuts them into
 * strips and then, for each copy, walks strip, page and row; a record index and a line offset
 * carry the position from page to page. Printing and copying read values by row number, so the
 * dataset's current record does not drive them. The event handlers at the end hold the user in a
 * cell that fails validation and post a pending edit when the focus leaves.
 */
#include "DBGrdPrn.h"

#include "DelphiFormat.h"
#include "FieldText.h"
#include "FormZv.h"
#include "GridClipboard.h"
#include "GridPrintLayout.h"
#include "MessageDlg.h"
#include "globalzv.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <cmath>

namespace {

// Lines of a multi-line field laid out in `width` characters, counted up
// to the last line that is not blank.
QStringList memoLines(const QString& text, int width)
{
    // With a width of 10, a line of 25 characters becomes pieces of 10, 10 and 5. The result has
    // at least one entry, even for an empty field, so a row keeps the height of one line.
    QStringList out;
    for (const QString& raw : QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'))) {
        // A width of zero or less must stay out of the loop below, whose step would then never
        // reach the end of the text.
        if (width <= 0 || raw.size() <= width) {
            out.append(raw);
            continue;
        }
        for (int i = 0; i < raw.size(); i += width)
            out.append(raw.mid(i, width));
    }
    // Trailing blank lines would only make the row taller; blank lines between filled ones stay.
    while (!out.isEmpty() && out.last().trimmed().isEmpty())
        out.removeLast();
    if (out.isEmpty())
        out.append(QString());
    return out;
}

bool isMultiLine(const TField& f)
{
    return f.DataType() == ftMemo || f.DataType() == ftWideMemo || f.DataType() == ftBlob;
}

// The display format reduced to "#", "+", ".", "0", ";" and "E" (quoted
// literal text dropped): no grouping, no units.
QString reducedFormat(const QString& format)
{
    // For example, #,##0.00 "kg" becomes ###0.00: the comma, the space and the quoted unit go, the
    // digit places stay.
    QString out;
    bool quoted = false;
    QChar quote;
    for (QChar c : format) {
        if (quoted) {
            if (c == quote)
                quoted = false;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quoted = true;
            quote = c;
            continue;
        }
        // A quote opened by one kind of mark is closed only by the same kind, so the other kind
        // may stand inside it and is dropped with the rest.
        if (QStringLiteral("#+.0;E").contains(c))
            out += c;
    }
    return out;
}

// The columns printed on one strip: field index and print width.
using StripColumns = std::vector<std::pair<int, int>>;

// One print of the data grid: the visible fields, their print widths and the
// font metrics are worked out once; then each copy prints every strip, and
// each strip its pages, the rows laid out as they come (a multi-line field
// may spread a row over two pages).
class DataGridPrint {
public:
    DataGridPrint(TDBPrintGrid& grid, corvane::SqlDataset& ds, QPrinter& printer);

    std::vector<corvane::PrintStrip> strips() const;
    void printCopy(QPainter& p, int copy, const std::vector<corvane::PrintStrip>& strips, QProgressBar& gauge);

private:
    std::vector<int> printWidths() const;
    StripColumns stripColumns(const corvane::PrintStrip& strip) const;
    int recordLines(int record, const StripColumns& cols) const;
    // Prints the rows of one page of a strip from `y` down to `bottom`,
    // starting at record `rec`, line `resumeLine`; both move on.
    void printRows(QPainter& p, const StripColumns& cols, int y, int bottom, int& rec, int& resumeLine,
                   QProgressBar& gauge);
    void drawRow(QPainter& p, const StripColumns& cols, int top, int height, bool title, int record, int fromLine,
                 int lines, bool lastRow) const;
    void drawCell(QPainter& p, const TField& f, bool title, bool isFixed, const QRect& cell, int record, int fromLine,
                  int lines) const;

    TDBPrintGrid& grid_;
    corvane::SqlDataset& ds_;
    QPrinter& printer_;
    corvane::GridPage page_;
    QFontMetrics fmTitle_, fmFixed_, fmData_;
    // In printer units: the padding on one side of a text across and down, what a cell adds to its
    // text width (both paddings and one unit more), and the height of one text line.
    int hpad_ = 0, vpad_ = 0, cellExtra_ = 0, lineH_ = 0;
    // The visible fields in dataset order. The column numbers in strips and in StripColumns index
    // this list, not the dataset; the dataset's own number comes from the field's Index().
    std::vector<TField*> fields_;
    int fixed_ = 0;
    // Text widths parallel to fields_, without cellExtra_; drawRow adds that when it places a
    // cell.
    std::vector<int> widths_;
};

DataGridPrint::DataGridPrint(TDBPrintGrid& grid, corvane::SqlDataset& ds, QPrinter& printer)
    : grid_(grid),
      ds_(ds),
      printer_(printer),
      fmTitle_(grid.PrintFonts.FirstRow, &printer),
      fmFixed_(grid.PrintFonts.FixedCols, &printer),
      fmData_(grid.PrintFonts.Data, &printer)
{
    // Page size, padding and metrics all come from this printer, so its orientation must be set
    // before the object is built.
    const QSizeF pageMm = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    page_ = {printer.width(), printer.height(),        pageMm.width(),
             pageMm.height(), double(printer.width()), double(printer.height())};
    // The added 2 leaves some padding between text and rule even when the spacing is 0.
    hpad_ = page_.H(grid.ColSpacing + 2) / 2;
    vpad_ = page_.V(grid.RowSpacing + 2) / 2;
    cellExtra_ = 2 * hpad_ + 1;
    for (int i = 0; i < ds.FieldCount(); ++i)
        if (ds.Fields(i).Visible())
            fields_.push_back(&ds.Fields(i));
    // Capped at the number of visible fields, so that loops over the leading columns cannot run
    // past fields_.
    fixed_ = std::min(grid.FixedCols, static_cast<int>(fields_.size()));
    // Needs fields_ and fixed_ filled in already, as it picks the font metrics by column position.
    widths_ = printWidths();
    // One line height serves the whole row, the taller of the data and fixed fonts, so lines of
    // neighbouring cells stay level.
    lineH_ = std::max(fmData_.height(), fixed_ > 0 ? fmFixed_.height() : 0);
}

std::vector<int> DataGridPrint::printWidths() const
{
    std::vector<int> widths;
    for (size_t i = 0; i < fields_.size(); ++i) {
        const TField& f = *fields_[i];
        const QFontMetrics& fm = static_cast<int>(i) < fixed_ ? fmFixed_ : fmData_;
        int w = 0;
        switch (grid_.ColSizing) {
        case BestFit:
            // Measures the title and the text of every record, which costs a pass over the dataset
            // for each column; the extra zero leaves a character of slack.
            w = fmTitle_.horizontalAdvance(f.DisplayLabel() + QLatin1Char('0'));
            for (int r = 0; r < ds_.RecordCount(); ++r)
                w = std::max(w,
                             fm.horizontalAdvance(corvane::fieldText(f, ds_.valueAt(r, f.Index())) + QLatin1Char('0')));
            break;
        case Proportional:
            // A title 80 units wide over a field of 10 characters at 7 units each gives max(80,
            // 70) = 80; the user-defined sizing below would give 70, whatever the title needs.
            w = std::max(fmTitle_.horizontalAdvance(f.DisplayLabel()),
                         f.DisplayWidth() * fmData_.horizontalAdvance(QLatin1Char('0')));
            break;
        case UserDefined:
            w = f.DisplayWidth() * fmData_.horizontalAdvance(QLatin1Char('0'));
            break;
        }
        widths.push_back(w);
    }
    return widths;
}

std::vector<corvane::PrintStrip> DataGridPrint::strips() const
{
    // The left and right limits are positions on the page, and cellExtra_ goes separately because
    // widths_ hold the text alone.
    return corvane::layoutStrips(widths_, fixed_, page_.H(grid_.LeftMargin), cellExtra_,
                                 page_.width - page_.H(grid_.RightMargin), corvane::WideColumn::Cut);
}

StripColumns DataGridPrint::stripColumns(const corvane::PrintStrip& strip) const
{
    StripColumns cols;
    // With one fixed column and a strip from 3 up to but not including 6, the result is columns 0,
    // 3, 4 and 5. Column 3 takes the strip's own firstWidth, which may differ from the measured
    // width when a wide column is cut.
    for (int i = 0; i < fixed_; ++i)
        cols.emplace_back(i, widths_[static_cast<size_t>(i)]);
    for (int i = strip.first; i < strip.last; ++i)
        cols.emplace_back(i, i == strip.first ? strip.firstWidth : widths_[static_cast<size_t>(i)]);
    return cols;
}

int DataGridPrint::recordLines(int record, const StripColumns& cols) const
{
    // Only the columns of this strip count, so one record may be five lines high on the strip that
    // holds its memo and one line high on another.
    int lines = 1;
    for (const auto& [fi, w] : cols) {
        (void)w;
        const TField& f = *fields_[static_cast<size_t>(fi)];
        if (isMultiLine(f))
            lines = std::max(
                lines, static_cast<int>(memoLines(ds_.valueAt(record, f.Index()).toString(), f.DisplayWidth()).size()));
    }
    return lines;
}

void DataGridPrint::printCopy(QPainter& p, int copy, const std::vector<corvane::PrintStrip>& strips,
                              QProgressBar& gauge)
{
    // Stays true across the strip loop until the first sheet of the copy is begun. No newPage
    // comes before that sheet, as starting the painter has already opened a page.
    bool firstSheet = true;
    for (size_t si = 0; si < strips.size(); ++si) {
        const StripColumns cols = stripColumns(strips[si]);
        // Every strip starts again at the first record. These two variables are the whole reading
        // position: the record to print next and how many of its lines earlier pages already took.
        int rec = 0;
        int resumeLine = 0;
        int pageInStrip = 0;
        while (rec < ds_.RecordCount()) {
            if (!firstSheet)
                printer_.newPage();
            // True for one sheet per copy, while pageInStrip is 1 at the start of every strip. The
            // title row therefore opens each strip even when it is not repeated on the later
            // pages.
            const bool documentFirst = firstSheet;
            firstSheet = false;
            ++pageInStrip;
            if (grid_.OnPrintHeader)
                grid_.OnPrintHeader(pageInStrip, static_cast<int>(si) + 1, copy);
            const bool title = grid_.RepeatGridTitle || pageInStrip == 1;
            // Read after the header event, which may move the table below
            // what it printed (the first page too, when it takes the grid's
            // offsets).
            const TFirstPage first = grid_.FirstPage.resolved(grid_.HeaderOffset, grid_.FooterOffset);
            int y = page_.top(documentFirst, first, grid_.HeaderOffset);
            if (title) {
                const int th = fmTitle_.height() + 2 * vpad_ + 1;
                drawRow(p, cols, y, th, true, -1, 0, 0, false);
                y += th;
            }
            printRows(p, cols, y, page_.bottom(documentFirst, first, grid_.FooterOffset), rec, resumeLine, gauge);
            if (grid_.OnPrintFooter)
                grid_.OnPrintFooter(pageInStrip, static_cast<int>(si) + 1, copy);
            // Handles waiting events between pages, so the progress window can repaint during the
            // long loop.
            QApplication::processEvents();
        }
    }
}

void DataGridPrint::printRows(QPainter& p, const StripColumns& cols, int y, int bottom, int& rec, int& resumeLine,
                              QProgressBar& gauge)
{
    // On return, rec and resumeLine point at the first line not yet printed, and the caller goes
    // on from there on a new page.
    const int rowExtra = 2 * vpad_ + 1;
    bool anyOnPage = false;
    while (rec < ds_.RecordCount()) {
        const int lines = recordLines(rec, cols);
        const int remaining = lines - resumeLine;
        const int full = remaining * lineH_ + rowExtra;
        // rowFits is also told whether the page is still empty, and may accept a row that passes
        // the bottom; such a row is cut to the lines that fit.
        if (corvane::rowFits(y, full, bottom, !anyOnPage)) {
            int fits = remaining;
            // With 100 units left, rowExtra 5 and lines of 20, a row of 8 lines needs 165 and gets
            // (100 - 5) / 20 = 4. At least one line is taken even when none fits, otherwise a very
            // short page would never advance.
            if (y + full > bottom)
                fits = std::min(std::max(1, (bottom - y - rowExtra) / lineH_), remaining);
            // The closing outer rule belongs to the final part of the last record only; a part
            // that continues overleaf gets the inner rule.
            drawRow(p, cols, y, fits * lineH_ + rowExtra, false, rec, resumeLine, fits,
                    rec + 1 == ds_.RecordCount() && fits == remaining);
            y += fits * lineH_ + rowExtra;
            anyOnPage = true;
            // The gauge moves when the last line of a record is out, so a record split over
            // several pages counts once per strip and copy.
            if (fits == remaining) {
                ++rec;
                resumeLine = 0;
                gauge.setValue(gauge.value() + 1);
                continue;
            }
            resumeLine += fits;
            return;
        }
        // the row does not fit whole: whole lines left take its first part
        const int fits = (bottom - y - rowExtra) / lineH_;
        // A one-line row moves whole to the next page. A longer one may be split again and again,
        // as resumeLine grows with each part.
        if (lines > 1 && fits >= 1) {
            drawRow(p, cols, y, fits * lineH_ + rowExtra, false, rec, resumeLine, fits, false);
            resumeLine += fits;
        }
        return;
    }
}

void DataGridPrint::drawCell(QPainter& p, const TField& f, bool title, bool isFixed, const QRect& cell, int record,
                             int fromLine, int lines) const
{
    const TPrintColors& colors = grid_.PrintColors;
    const TPrintFonts& fonts = grid_.PrintFonts;
    // The title style wins over the fixed-column style, so the title of a fixed column looks like
    // the other titles.
    p.fillRect(cell, title ? colors.FirstRow : isFixed ? colors.FixedCols : colors.Data);
    p.setFont(title ? fonts.FirstRow : isFixed ? fonts.FixedCols : fonts.Data);
    p.setPen(Qt::black);
    // Gets back the text width that drawRow widened by cellExtra_.
    const int w = cell.width() - cellExtra_;
    const QRect textRect(cell.x() + hpad_, cell.y() + vpad_, w, cell.height() - 2 * vpad_);
    if (title) {
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, f.DisplayLabel());
        return;
    }
    const QVariant v = ds_.valueAt(record, f.Index());
    QStringList text;
    if (isMultiLine(f))
        text = memoLines(v.toString(), f.DisplayWidth()).mid(fromLine, lines);
    else if (fromLine == 0)
        text.append(corvane::fieldText(f, v));
    const Qt::Alignment al = corvane::isNumericField(f) ? Qt::AlignRight : Qt::AlignLeft;
    // The clip keeps a text wider than its column out of the next cell; save and restore lift it
    // again before the rules are drawn.
    p.save();
    p.setClipRect(cell);
    for (int l = 0; l < text.size(); ++l)
        p.drawText(QRect(textRect.x(), textRect.y() + l * lineH_, w, lineH_), al | Qt::AlignTop, text[l]);
    p.restore();
}

void DataGridPrint::drawRow(QPainter& p, const StripColumns& cols, int top, int height, bool title, int record,
                            int fromLine, int lines, bool lastRow) const
{
    const TLinesWidth& rules = grid_.LinesWidth;
    const int left = page_.H(grid_.LeftMargin);
    int x = left;
    for (size_t c = 0; c < cols.size(); ++c) {
        const auto [fi, w] = cols[c];
        const bool isFixed = fi < fixed_;
        drawCell(p, *fields_[static_cast<size_t>(fi)], title, isFixed, QRect(x, top, w + cellExtra_, height), record,
                 fromLine, lines);
        // Only the first cell draws a left rule; each later one shares the right rule of the cell
        // before it.
        if (c == 0)
            corvane::drawRule(p, rules.ExternalCol, x, top, x, top + height);
        const int right = x + w + cellExtra_;
        // The last column of the strip closes the table with the outer rule, even when it is a
        // fixed one.
        const int colRule = c + 1 == cols.size() ? rules.ExternalCol : isFixed ? rules.FixedCol : rules.InternalCol;
        corvane::drawRule(p, colRule, right, top, right, top + height);
        x = right;
    }
    // The title draws the top edge and the rule under itself. Data rows draw only their bottom
    // rule, so neighbouring rows do not rule the same line twice.
    if (title) {
        corvane::drawRule(p, rules.ExternalRow, left, top, x, top);
        corvane::drawRule(p, rules.FirstRow, left, top + height, x, top + height);
    } else {
        corvane::drawRule(p, lastRow ? rules.ExternalRow : rules.InternalRow, left, top + height, x, top + height);
    }
}

// The window that shows a print under way; the grid and the cursor come back
// when it goes.
class PrintProgress {
public:
    PrintProgress(TDBPrintGrid& grid) : grid_(grid), window_(grid.window())
    {
        window_.setWindowTitle(QStringLiteral("Imprimindo..."));
        window_.setGeometry(88, 149, 300, 84);
        gauge_ = new QProgressBar(&window_);
        gauge_->setGeometry(20, 32, 260, 18);
        // An empty range shows a busy bar until Print knows how many rows there are to count.
        gauge_->setRange(0, 0);
        window_.show();
        grid_.setUpdatesEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~PrintProgress()
    {
        // Runs on every way out of Print, also when the user declines the strips or an exception
        // passes through.
        QApplication::restoreOverrideCursor();
        grid_.setUpdatesEnabled(true);
    }
    QProgressBar& gauge() { return *gauge_; }

private:
    TDBPrintGrid& grid_;
    TFormZv window_;
    QProgressBar* gauge_;
};

bool confirmStrips(size_t strips)
{
    // A table that fits in one strip needs no question.
    if (strips <= 1)
        return true;
    corvane::MessageRequest q;
    q.type = mtWarning;
    q.text = QStringLiteral(
        "A largura da tabela ultrapassa os limites da página. Ela deverá ser quebrada. "
        "Continua a impressão?");
    q.buttons = mbYes | mbNo;
    return corvane::askWithArrowCursor(q) == mrYes;
}

} // namespace

TDBPrintGrid::TDBPrintGrid(QWidget* parent) : QTableView(parent), model_(new TDataSetModel(this))
{
    setModel(model_);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int) {
        // The row is that of the current cell, or -1 when there is none.
        if (AfterColumnResize)
            AfterColumnResize(this, col, currentIndex().row());
    });
}

void TDBPrintGrid::Loaded()
{
    // Reads the language flag and the captions once, so both must be set before the call.
    if (SecondLanguage)
        model_->setCaptions(ColumnsCaptionI);
}

void TDBPrintGrid::Print(int nCopias, QPrinter* printer)
{
    corvane::SqlDataset* ds = model_->DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty())
        return;
    printer = corvane::printerOrDefault(printer);
    if (!printer)
        return;
    // Must come before the DataGridPrint below, which reads the page size in its constructor.
    const corvane::OrientationScope orientation(*printer, PaperOrientation);

    PrintProgress progress(*this);
    // Declared after the progress window and so destroyed before it: the dataset goes back to its
    // first record while the grid's repainting is still off. It also covers the early return when
    // the user declines.
    struct Cleanup {
        TDBPrintGrid* g;
        corvane::SqlDataset* ds;
        ~Cleanup()
        {
            if (ds->Active() && !ds->IsEmpty())
                ds->First();
            g->printing_ = false;
        }
    } cleanup{this, ds};

    DataGridPrint job(*this, *ds, *printer);
    const std::vector<corvane::PrintStrip> strips = job.strips();
    if (!confirmStrips(strips.size()))
        return;
    beginRun(nCopias, static_cast<int>(strips.size()), 0); // pages of a strip are not counted ahead
    // 200 records on 2 strips in 3 copies make 1200 steps. The lower bound of one copy avoids an
    // empty range, which would leave the bar in its busy state.
    progress.gauge().setRange(0, ds->RecordCount() * numPagesX_ * std::max(1, nCopias));
    for (int copy = 1; copy <= nCopias; ++copy) {
        QPainter p;
        corvane::beginCopy(p, printer);
        printPainter_ = &p;
        printer_ = printer;
        // Declared after the painter, so the pointers handed to the header and footer events are
        // cleared before the painter is destroyed, also when an event throws.
        struct Forget {
            TDBPrintGrid* g;
            ~Forget()
            {
                g->printPainter_ = nullptr;
                g->printer_ = nullptr;
            }
        } forget{this};
        job.printCopy(p, copy, strips, progress.gauge());
        p.end();
    }
}

QString TDBPrintGrid::GridText() const
{
    QString out;
    corvane::SqlDataset* ds = model_->DataSet();
    if (!ds || !ds->Active())
        return out;
    const QChar d = ClipboardDelimiter;
    QStringList titles;
    for (int c = 0; c < model_->columnCount(); ++c)
        titles.append(model_->headerData(c, Qt::Horizontal).toString());
    out += titles.join(d) + QStringLiteral("\r\n");
    for (int r = 0; r < ds->RecordCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model_->columnCount(); ++c) {
            TField* f = model_->fieldOf(c);
            const QVariant v = ds->valueAt(r, f->Index());
            if (corvane::isNumericField(*f) && !f->DisplayFormat().isEmpty() && !v.isNull())
                cells.append(FormatFloat(reducedFormat(f->DisplayFormat()), v.toDouble()));
            else
                cells.append(corvane::fieldText(*f, v));
        }
        out += cells.join(d) + QStringLiteral("\r\n");
    }
    return out;
}

void TDBPrintGrid::CopyGrid()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString text = GridText();
    QApplication::clipboard()->setText(text);
    QApplication::restoreOverrideCursor();
}

void TDBPrintGrid::PasteGrid()
{
    corvane::SqlDataset* ds = model_->DataSet();
    if (!AllowPaste || editTriggers() == QAbstractItemView::NoEditTriggers || !ds)
        return;
    const int items = model_->columnCount();
    // No value means there is nothing to paste, and no record is touched.
    const auto lines = corvane::clipboardLinesToPaste(this, items);
    if (!lines)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int failed = 0;
    for (const QString& line : *lines) {
        QStringList values = line.split(QLatin1Char('\t'));
        try {
            // The handler gets the list by reference and may change, add or drop values before
            // they reach the record; an exception from it makes the line count as failed.
            if (OnBeforeSetPasteData)
                OnBeforeSetPasteData(this, values);
            ds->Append();
            for (int c = 0; c < items; ++c) {
                // value() gives an empty text beyond the end of a short line, so the missing
                // columns are left as Append set them. Values beyond the last column are ignored.
                const QString v = values.value(c);
                if (v.isEmpty())
                    continue;
                corvane::setFieldText(*model_->fieldOf(c), v);
            }
            ds->Post();
            if (OnAfterSetPasteData)
                OnAfterSetPasteData(this, values);
        } catch (const std::exception&) {
            // Gives up the record under way, so that one bad line does not stop the following
            // ones; the count goes into the closing message.
            ds->Cancel();
            ++failed;
        }
    }
    QApplication::restoreOverrideCursor();
    corvane::showMessageBox(
        this, mtInformation,
        failed == 0 ? QStringLiteral("Importação completada com sucesso.") : corvane::pasteFailureText(failed));
}

bool TDBPrintGrid::validateCell()
{
    // Without a handler the cell passes. Keys, mouse presses and loss of focus all go through this
    // check.
    bool ok = true;
    if (OnValidateCell)
        OnValidateCell(currentIndex().column(), currentIndex().row(), ok);
    return ok;
}

void TDBPrintGrid::completePopup()
{
    QMenu* menu = S()->PopupMenu();
    if (!menu) {
        menu = new QMenu(this);
        S()->setPopupMenu(menu);
    }
    // This runs at every mouse press and context menu, so the separator is added only while the
    // copy item is still absent and the menu already has other items.
    bool hasCopy = false;
    for (QAction* a : menu->actions())
        hasCopy = hasCopy || a->objectName() == QLatin1String("popInternalExportItem");
    if (!hasCopy && !menu->actions().isEmpty())
        menu->addSeparator()->setObjectName(QStringLiteral("popInternalSeparatorItem"));
    AdicionaItemMenu(menu, QStringLiteral("Copiar &tabela"), QStringLiteral("popInternalExportItem"),
                     [this] { CopyGrid(); });
    if (AllowPaste)
        AdicionaItemMenu(menu, QStringLiteral("Colar &tabela"), QStringLiteral("popInternalImportItem"),
                         [this] { PasteGrid(); });
}

void TDBPrintGrid::keyPressEvent(QKeyEvent* e)
{
    // A refused cell swallows the key, so the arrows cannot leave it either.
    if (!validateCell()) {
        e->accept();
        return;
    }
    // The keys are consumed even when pasting is off, as PasteGrid itself decides whether to act.
    if ((e->key() == Qt::Key_V && e->modifiers() == Qt::ControlModifier) ||
        (e->key() == Qt::Key_Insert && e->modifiers() == Qt::ShiftModifier)) {
        PasteGrid();
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void TDBPrintGrid::mousePressEvent(QMouseEvent* e)
{
    completePopup();
    if (!validateCell()) {
        e->accept();
        return;
    }
    QTableView::mousePressEvent(e);
}

void TDBPrintGrid::contextMenuEvent(QContextMenuEvent* e)
{
    completePopup();
    QTableView::contextMenuEvent(e);
}

void TDBPrintGrid::focusOutEvent(QFocusEvent* e)
{
    // Takes the focus back before anything is posted, so a refused value does not reach the
    // dataset from here.
    if (!validateCell()) {
        setFocus();
        return;
    }
    // A failed post is shown to the user, and the base class still handles the loss of focus.
    if (corvane::SqlDataset* ds = model_->DataSet(); ds && corvane::isEditing(*ds)) {
        try {
            ds->Post();
        } catch (const std::exception& ex) {
            corvane::showException(this, ex);
        }
    }
    QTableView::focusOutEvent(e);
}
