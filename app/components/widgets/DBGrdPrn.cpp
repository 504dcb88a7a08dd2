#include "DBGrdPrn.h"

#include "DelphiFormat.h"
#include "FieldText.h"
#include "FormZv.h"
#include "GridClipboard.h"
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
    QStringList out;
    for (const QString& raw : QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'))) {
        if (width <= 0 || raw.size() <= width) {
            out.append(raw);
            continue;
        }
        for (int i = 0; i < raw.size(); i += width)
            out.append(raw.mid(i, width));
    }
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
        if (QStringLiteral("#+.0;E").contains(c))
            out += c;
    }
    return out;
}

struct Strip {
    int first = 0;  // printed-field indexes [first, last)
    int last = 0;
    int firstWidth = 0;  // the first field's width on this strip
};

} // namespace

TDBPrintGrid::TDBPrintGrid(QWidget* parent) : QTableView(parent), model_(new TDataSetModel(this))
{
    setModel(model_);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int) {
        if (AfterColumnResize)
            AfterColumnResize(this, col, currentIndex().row());
    });
}

void TDBPrintGrid::Loaded()
{
    if (SecondLanguage)
        model_->setCaptions(ColumnsCaptionI);
}

void TDBPrintGrid::Print(int nCopias, QPrinter* printer)
{
    corvane::SqlDataset* ds = model_->DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty())
        return;
    std::unique_ptr<QPrinter> own;
    printer = corvane::printerOrDefault(printer, own);
    printer->setPageOrientation(PaperOrientation);
    const QSizeF pageMm = printer->pageLayout().fullRect(QPageLayout::Millimeter).size();
    const int pageW = printer->width();
    const int pageH = printer->height();
    auto H = [&](double m) { return static_cast<int>(std::lround(m / pageMm.width() * pageW)); };
    auto V = [&](double m) { return static_cast<int>(std::lround(m / pageMm.height() * pageH)); };

    // progress window
    TFormZv progress(window());
    progress.setWindowTitle(QStringLiteral("Imprimindo..."));
    progress.setGeometry(88, 149, 300, 84);
    auto* gauge = new QProgressBar(&progress);
    gauge->setGeometry(20, 32, 260, 18);
    gauge->setRange(0, 0);
    progress.show();
    setUpdatesEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TFirstPage first = FirstPage.resolved(HeaderOffset, FooterOffset);
    const int startRec = ds->RecNo();
    struct Cleanup {
        TDBPrintGrid* g;
        corvane::SqlDataset* ds;
        int rec;
        ~Cleanup()
        {
            if (ds->Active() && !ds->IsEmpty())
                ds->First();
            (void)rec;
            QApplication::restoreOverrideCursor();
            g->printing_ = false;
            g->setUpdatesEnabled(true);
        }
    } cleanup{this, ds, startRec};

    const QFontMetrics fmTitle(PrintFonts.FirstRow, printer);
    const QFontMetrics fmFixed(PrintFonts.FixedCols, printer);
    const QFontMetrics fmData(PrintFonts.Data, printer);
    const int titleH = fmTitle.height();
    const int hpad = H(ColSpacing + 2) / 2;
    const int vpad = V(RowSpacing + 2) / 2;

    std::vector<TField*> fields;
    for (int i = 0; i < ds->FieldCount(); ++i)
        if (ds->Fields(i).Visible())
            fields.push_back(&ds->Fields(i));
    const int n = static_cast<int>(fields.size());
    const int fixed = std::min(FixedCols, n);

    // print widths
    std::vector<int> widths(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const TField& f = *fields[static_cast<size_t>(i)];
        const QFontMetrics& fm = i < fixed ? fmFixed : fmData;
        int w = 0;
        switch (ColSizing) {
        case BestFit:
            w = fmTitle.horizontalAdvance(f.DisplayLabel() + QLatin1Char('0'));
            for (int r = 0; r < ds->RecordCount(); ++r)
                w = std::max(w, fm.horizontalAdvance(corvane::fieldText(f, ds->valueAt(r, f.Index())) +
                                                     QLatin1Char('0')));
            break;
        case Proportional:
            w = std::max(fmTitle.horizontalAdvance(f.DisplayLabel()),
                         f.DisplayWidth() * fmData.horizontalAdvance(QLatin1Char('0')));
            break;
        case UserDefined:
            w = f.DisplayWidth() * fmData.horizontalAdvance(QLatin1Char('0'));
            break;
        }
        widths[static_cast<size_t>(i)] = w;
    }

    // strips
    const int cellExtra = 2 * hpad + 1;
    int x0 = H(LeftMargin);
    for (int i = 0; i < fixed; ++i)
        x0 += widths[static_cast<size_t>(i)] + cellExtra;
    const int limit = pageW - H(RightMargin);
    std::vector<Strip> strips;
    for (int i = fixed; i < n;) {
        Strip s;
        s.first = i;
        int x = x0;
        s.firstWidth = std::max(1, std::min(widths[static_cast<size_t>(i)], limit - x - cellExtra));
        x += s.firstWidth + cellExtra;
        ++i;
        while (i < n && x + widths[static_cast<size_t>(i)] + cellExtra <= limit) {
            x += widths[static_cast<size_t>(i)] + cellExtra;
            ++i;
        }
        s.last = i;
        strips.push_back(s);
    }
    if (strips.empty())
        strips.push_back(Strip{n, n, 0});
    if (strips.size() > 1) {
        corvane::MessageRequest q;
        q.type = mtWarning;
        q.text = QStringLiteral("A largura da tabela ultrapassa os limites da página. Ela deverá ser quebrada. "
                                "Continua a impressão?");
        q.buttons = mbYes | mbNo;
        if (corvane::askWithArrowCursor(q) != mrYes)
            return;
    }
    beginRun(nCopias, static_cast<int>(strips.size()), 0);  // pages of a strip are not counted ahead
    gauge->setRange(0, ds->RecordCount() * numPagesX_ * std::max(1, nCopias));

    const int lineH = std::max(fmData.height(), fixed > 0 ? fmFixed.height() : 0);

    for (int copy = 1; copy <= nCopias; ++copy) {
        QPainter p;
        corvane::beginCopy(p, printer);
        bool firstSheet = true;
        for (int si = 0; si < numPagesX_; ++si) {
            const Strip& strip = strips[static_cast<size_t>(si)];
            // the columns printed on this strip: fixed fields, then the strip's
            std::vector<std::pair<int, int>> cols;  // field index, width
            for (int i = 0; i < fixed; ++i)
                cols.emplace_back(i, widths[static_cast<size_t>(i)]);
            for (int i = strip.first; i < strip.last; ++i)
                cols.emplace_back(i, i == strip.first ? strip.firstWidth : widths[static_cast<size_t>(i)]);
            int rec = 0;
            int resumeLine = 0;
            int pageInStrip = 0;
            while (rec < ds->RecordCount()) {
                if (!firstSheet)
                    printer->newPage();
                const bool documentFirst = firstSheet;
                firstSheet = false;
                ++pageInStrip;
                if (OnPrintHeader)
                    OnPrintHeader(pageInStrip, si + 1, copy);
                int y = V(documentFirst ? first.HeaderOffset : HeaderOffset);
                const int bottom = pageH - V(documentFirst ? first.FooterOffset : FooterOffset);
                auto drawRow = [&](int top, int height, bool title, int record, int fromLine, int lines,
                                   bool lastRow) {
                    int x = H(LeftMargin);
                    for (size_t c = 0; c < cols.size(); ++c) {
                        const auto [fi, w] = cols[c];
                        const TField& f = *fields[static_cast<size_t>(fi)];
                        const bool isFixed = fi < fixed;
                        const QRect cell(x, top, w + cellExtra, height);
                        p.fillRect(cell, title ? PrintColors.FirstRow : isFixed ? PrintColors.FixedCols
                                                                               : PrintColors.Data);
                        p.setFont(title ? PrintFonts.FirstRow : isFixed ? PrintFonts.FixedCols : PrintFonts.Data);
                        p.setPen(Qt::black);
                        const QRect textRect(x + hpad, top + vpad, w, height - 2 * vpad);
                        if (title) {
                            p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                                       f.DisplayLabel());
                        } else {
                            const QVariant v = ds->valueAt(record, f.Index());
                            QStringList text;
                            if (isMultiLine(f))
                                text = memoLines(v.toString(), f.DisplayWidth()).mid(fromLine, lines);
                            else if (fromLine == 0)
                                text.append(corvane::fieldText(f, v));
                            const Qt::Alignment al =
                                corvane::isNumericField(f) ? Qt::AlignRight : Qt::AlignLeft;
                            p.save();
                            p.setClipRect(cell);
                            for (int l = 0; l < text.size(); ++l)
                                p.drawText(QRect(textRect.x(), textRect.y() + l * lineH, w, lineH),
                                           al | Qt::AlignTop, text[l]);
                            p.restore();
                        }
                        if (c == 0)
                            corvane::drawRule(p, LinesWidth.ExternalCol, x, top, x, top + height);
                        const int right = x + w + cellExtra;
                        const int colRule = c + 1 == cols.size() ? LinesWidth.ExternalCol
                                            : isFixed            ? LinesWidth.FixedCol
                                                                 : LinesWidth.InternalCol;
                        corvane::drawRule(p, colRule, right, top, right, top + height);
                        x = right;
                    }
                    if (title) {
                        corvane::drawRule(p, LinesWidth.ExternalRow, H(LeftMargin), top, x, top);
                        corvane::drawRule(p, LinesWidth.FirstRow, H(LeftMargin), top + height, x,
                                          top + height);
                    } else {
                        corvane::drawRule(p, lastRow ? LinesWidth.ExternalRow : LinesWidth.InternalRow,
                                          H(LeftMargin), top + height, x, top + height);
                    }
                };
                if (RepeatGridTitle || pageInStrip == 1) {
                    const int th = titleH + 2 * vpad + 1;
                    drawRow(y, th, true, -1, 0, 0, false);
                    y += th;
                }
                bool anyOnPage = false;
                while (rec < ds->RecordCount()) {
                    int lines = 1;
                    for (const auto& [fi, w] : cols) {
                        (void)w;
                        const TField& f = *fields[static_cast<size_t>(fi)];
                        if (isMultiLine(f))
                            lines = std::max(lines, static_cast<int>(
                                                        memoLines(ds->valueAt(rec, f.Index()).toString(),
                                                                  f.DisplayWidth())
                                                            .size()));
                    }
                    const int remaining = lines - resumeLine;
                    const int full = remaining * lineH + 2 * vpad + 1;
                    if (y + full <= bottom || !anyOnPage) {
                        int fits = remaining;
                        if (y + full > bottom) {
                            fits = std::max(1, (bottom - y - 2 * vpad - 1) / lineH);
                            fits = std::min(fits, remaining);
                        }
                        drawRow(y, fits * lineH + 2 * vpad + 1, false, rec, resumeLine, fits,
                                rec + 1 == ds->RecordCount() && fits == remaining);
                        y += fits * lineH + 2 * vpad + 1;
                        anyOnPage = true;
                        if (fits == remaining) {
                            ++rec;
                            resumeLine = 0;
                            gauge->setValue(gauge->value() + 1);
                            continue;
                        }
                        resumeLine += fits;
                        break;
                    }
                    // the row does not fit whole: whole lines left take its first part
                    const int fits = (bottom - y - 2 * vpad - 1) / lineH;
                    if (lines > 1 && fits >= 1) {
                        drawRow(y, fits * lineH + 2 * vpad + 1, false, rec, resumeLine, fits, false);
                        resumeLine += fits;
                    }
                    break;
                }
                if (OnPrintFooter)
                    OnPrintFooter(pageInStrip, si + 1, copy);
                QApplication::processEvents();
            }
        }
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
    const auto lines = corvane::clipboardLinesToPaste(this, items);
    if (!lines)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int failed = 0;
    for (const QString& line : *lines) {
        QStringList values = line.split(QLatin1Char('\t'));
        try {
            if (OnBeforeSetPasteData)
                OnBeforeSetPasteData(this, values);
            ds->Append();
            for (int c = 0; c < items; ++c) {
                const QString v = values.value(c);
                if (v.isEmpty())
                    continue;
                corvane::setFieldText(*model_->fieldOf(c), v);
            }
            ds->Post();
            if (OnAfterSetPasteData)
                OnAfterSetPasteData(this, values);
        } catch (const std::exception&) {
            ds->Cancel();
            ++failed;
        }
    }
    QApplication::restoreOverrideCursor();
    corvane::showMessageBox(this, mtInformation,
                            failed == 0 ? QStringLiteral("Importação completada com sucesso.")
                                        : corvane::pasteFailureText(failed));
}

bool TDBPrintGrid::validateCell()
{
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
    if (!validateCell()) {
        e->accept();
        return;
    }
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
    if (!validateCell()) {
        setFocus();
        return;
    }
    if (corvane::SqlDataset* ds = model_->DataSet(); ds && corvane::isEditing(*ds)) {
        try {
            ds->Post();
        } catch (const std::exception& ex) {
            corvane::showException(this, ex);
        }
    }
    QTableView::focusOutEvent(e);
}
