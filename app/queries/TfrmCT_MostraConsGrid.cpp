// The grid page of the run window: column settings kept in CT_CAMPOS, zoom
// windows for long texts, the text export and the printout.
#include "TfrmCT_MostraCons.h"

#include "DBControls.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "FieldText.h"
#include "PlainButtons.h"
#include "ProgramPrinter.h"
#include "RelatorioConsulta.h"
#include "TADOConnectionZV.h"
#include "TField.h"
#include "TMetaConsulta.h"
#include "TfrmFormatoCampos.h"

#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Carries the column settings between CT_CAMPOS and the result's fields, and turns the grid into
// zoom windows, a text file or a printout. SincronizaCampos gives each result field a row,
// AplicaFormatoCampos copies the rows onto the fields, and applyColumnDisplay passes the fields on
// to the grid. The export and the report take their columns from the grid's model, so hidden
// fields stay out of both. While the report prints, printing_ points to its grid; otherwise it is
// null and the header and footer code works on grid_.
bool isMemo(TFieldType t)
{
    return t == ftMemo || t == ftWideMemo || t == ftBlob;
}

// A column whose format is its display format (the others take an edit mask).
bool takesDisplayFormat(TFieldType t)
{
    switch (t) {
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftSmallint:
    case ftInteger:
    case ftFloat:
    case ftCurrency:
        return true;
    default:
        return false;
    }
}

// A long text as its lines ("\n" or "\r\n" apart) with one blank between
// them, so that a record stays on one line of the exported file; the value
// starts where its column starts.
void appendMemoLines(QString& out, const QString& memo)
{
    const QStringView all(memo);
    qsizetype from = 0;
    for (;;) {
        // For "a\r\nb" the first pass finds nl = 2, cuts at 1 and adds "a"; the second starts at 3
        // and adds the blank and "b". An empty text adds nothing, and a final line end leaves one
        // blank at the end.
        const qsizetype nl = all.indexOf(QLatin1Char('\n'), from);
        const qsizetype end = nl < 0 ? all.size() : nl;
        // The test nl > from keeps the look back inside the current line, as an empty line has no
        // character of its own before the "\n".
        const qsizetype cut = nl > from && all[nl - 1] == QLatin1Char('\r') ? end - 1 : end;
        if (from > 0)
            out += QLatin1Char(' ');
        out += all.sliced(from, cut - from);
        if (nl < 0)
            return;
        from = nl + 1;
    }
}

// Uses the same type test as setFormat, so a format stored from a field goes back to the property
// it came from.
QString currentFormat(const TField& f)
{
    return takesDisplayFormat(f.DataType()) ? f.DisplayFormat() : f.EditMask();
}

void setFormat(TField& f, const QString& format)
{
    if (takesDisplayFormat(f.DataType()))
        f.setDisplayFormat(format);
    else
        f.setEditMask(format);
}

// Long texts shown up to their first line end.
class FirstLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        QString text = QStyledItemDelegate::displayText(value, locale);
        // Without a line end the index is -1 and the text stays whole; a text that begins with a
        // line end shows as empty.
        const int cut = text.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
        return cut < 0 ? text : text.left(cut);
    }
};

// One settings row. seq is the zero-based index of the result field it belongs to, and the flags
// stay as the letters stored; relatDisplay and relatTotal matter to printReport alone.
struct CampoRow {
    int seq = 0;
    QString nome, formato, visivel, quebra, icones, relatDisplay, relatTotal;
    int largura = 0, zoom = 0;
};

// Queries the table on each call, so a width stored by GridAfterColumnResize is seen by the next
// caller. The order by SEQCAMPO matters to AplicaFormatoCampos, which pairs rows and fields by
// position.
std::vector<CampoRow> readCampos(int consultaId)
{
    TADOQueryZv q(MetaConsulta().Connection(),
                  QStringLiteral("SELECT * FROM CT_CAMPOS WHERE CONSULTAID = :ID ORDER BY SEQCAMPO"));
    q.SetParam(QStringLiteral("ID"), consultaId);
    q.Open();
    std::vector<CampoRow> out;
    for (q.First(); !q.Eof(); q.Next()) {
        CampoRow r;
        r.seq = q.FieldByName(QStringLiteral("SEQCAMPO")).AsInteger();
        r.nome = q.FieldByName(QStringLiteral("NOME")).AsString();
        r.formato = q.FieldByName(QStringLiteral("FORMATO")).AsString();
        r.largura = q.FieldByName(QStringLiteral("LARGURA")).AsInteger();
        r.visivel = q.FieldByName(QStringLiteral("VISIVEL")).AsString();
        r.zoom = q.FieldByName(QStringLiteral("NUMLINHASZOOM")).AsInteger();
        r.quebra = q.FieldByName(QStringLiteral("IMPRIMIRQUEBRANDOLINHAS")).AsString();
        r.icones = q.FieldByName(QStringLiteral("MEMOVISUALIZARICONES")).AsString();
        r.relatDisplay = q.FieldByName(QStringLiteral("RELATDISPLAY")).AsString();
        r.relatTotal = q.FieldByName(QStringLiteral("RELATTOTAL")).AsString();
        out.push_back(r);
    }
    return out;
}

} // namespace

// Brings the rows in step with the result's present fields. A field without a row gets one holding
// its own label, format and width; existing rows below the field count are left alone, so stored
// settings survive. With 5 fields and rows 0, 1, 2 and 7, it inserts 3 and 4 and deletes 7.
void TfrmCT_MostraCons::SincronizaCampos()
{
    TADOConnectionZV& db = *MetaConsulta().Connection();
    // One reading before the loop is enough, because each index is looked up once and the inserts
    // below never concern an index already passed.
    const std::vector<CampoRow> rows = readCampos(consultaId_);
    auto has = [&rows](int k) {
        return std::any_of(rows.begin(), rows.end(), [k](const CampoRow& r) { return r.seq == k; });
    };
    for (int k = 0; k < sqlMutante_->FieldCount(); ++k) {
        if (has(k))
            continue;
        const TField& f = sqlMutante_->Fields(k);
        TADOQueryZv ins(&db, QStringLiteral("INSERT INTO CT_CAMPOS (CONSULTAID, SEQCAMPO, NOME, FORMATO, LARGURA, "
                                            "VISIVEL, NUMLINHASZOOM) VALUES (:ID, :SEQ, :NOME, :FORMATO, :LARGURA, "
                                            ":VISIVEL, :ZOOM)"));
        ins.SetParam(QStringLiteral("ID"), consultaId_);
        ins.SetParam(QStringLiteral("SEQ"), k);
        ins.SetParam(QStringLiteral("NOME"), f.DisplayLabel());
        ins.SetParam(QStringLiteral("FORMATO"), currentFormat(f));
        ins.SetParam(QStringLiteral("LARGURA"), f.DisplayWidth());
        ins.SetParam(QStringLiteral("VISIVEL"), QStringLiteral("T"));
        // Memo columns start with a zoom of 7 lines; 0 for the others makes GridDblClick open no
        // window for them.
        ins.SetParam(QStringLiteral("ZOOM"), isMemo(f.DataType()) ? 7 : 0);
        ins.ExecSQL();
    }
    TADOQueryZv del(&db, QStringLiteral("DELETE FROM CT_CAMPOS WHERE CONSULTAID = :ID AND SEQCAMPO >= :SEQ  "));
    del.SetParam(QStringLiteral("ID"), consultaId_);
    // Indices end at FieldCount() - 1, so a row numbered with the count itself is already past the
    // end.
    del.SetParam(QStringLiteral("SEQ"), sqlMutante_->FieldCount());
    del.ExecSQL();
}

// Copies the settings rows onto the result's fields and then onto the grid. Row n goes to field n
// by position, without a look at its seq, so the rows must be numbered from 0 without gaps, the
// state SincronizaCampos brings about. Surplus rows or fields are left out by the loop's two
// limits.
void TfrmCT_MostraCons::AplicaFormatoCampos()
{
    const std::vector<CampoRow> rows = readCampos(consultaId_);
    for (size_t n = 0; n < rows.size() && static_cast<int>(n) < sqlMutante_->FieldCount(); ++n) {
        TField& f = sqlMutante_->Fields(static_cast<int>(n));
        const CampoRow& r = rows[n];
        f.setDisplayWidth(r.largura);
        f.setDisplayLabel(r.nome);
        // Only "F" hides a column; a blank flag leaves it visible.
        f.setVisible(r.visivel != QLatin1String("F"));
        setFormat(f, r.formato);
        // The print wrap and the memo display travel on the field's tag:
        // bit 0 wrap in print, bit 1 first line only.
        int tag = r.quebra == QLatin1String("T") ? 1 : 0;
        // Bit 1 is for memo fields only: a memo with wrap on and its icon flag not "T" ends with
        // tag 3, a number field with wrap on with tag 1.
        if (isMemo(f.DataType()) && r.icones != QLatin1String("T"))
            tag |= 2;
        f.setTag(tag);
    }
    QString memoField;
    for (int i = 0; i < sqlMutante_->FieldCount() && memoField.isEmpty(); ++i)
        if (isMemo(sqlMutante_->Fields(i).DataType()))
            memoField = sqlMutante_->Fields(i).FieldName();
    // The control is bound to the first memo field in field order, or to an empty name when the
    // result has none.
    memoNula_->setDataField(memoField);
    // Comes last because it reads the visibility, width, label and tag set above.
    applyColumnDisplay();
}

// Opens the format dialog, which gets one memo flag per result field, in field order. The callback
// puts a row it is handed on the field and refreshes the grid at once, with the same tag bits as
// AplicaFormatoCampos. It captures this and is held by a dialog that lives only for this call.
void TfrmCT_MostraCons::btnFormatoClick()
{
    std::vector<bool> memo;
    for (int i = 0; i < sqlMutante_->FieldCount(); ++i)
        memo.push_back(isMemo(sqlMutante_->Fields(i).DataType()));
    TfrmFormatoCampos dlg(
        *MetaConsulta().Connection(), consultaId_, memo,
        [this](const TCampoFormato& r) {
            // A row may number a field the present result doesn't have; it is ignored here, as
            // Fields is indexed with it next.
            if (r.seq < 0 || r.seq >= sqlMutante_->FieldCount())
                return;
            TField& f = sqlMutante_->Fields(r.seq);
            f.setVisible(r.visivel);
            f.setDisplayWidth(r.largura);
            f.setDisplayLabel(r.nome);
            setFormat(f, r.formato);
            int tag = r.quebra ? 1 : 0;
            if (isMemo(f.DataType()) && !r.icones)
                tag |= 2;
            f.setTag(tag);
            applyColumnDisplay();
        },
        this);
    dlg.ShowModal();
}

// Rebuilds the grid's columns from the visible fields. Hiding a field shifts the columns after it,
// so from here on a grid column number and a field index can differ, and fieldOf or Index() must
// translate between them.
void TfrmCT_MostraCons::applyColumnDisplay()
{
    QStringList shown;
    for (int i = 0; i < sqlMutante_->FieldCount(); ++i)
        if (sqlMutante_->Fields(i).Visible())
            shown.append(sqlMutante_->Fields(i).FieldName());
    TDataSetModel* model = grid_->dataModel();
    model->setFieldNames(shown);
    QHeaderView* header = grid_->horizontalHeader();
    // Marks the header for as long as widths are set by code and not by a user's drag; it is
    // cleared after the last column.
    header->setProperty("applying", true);
    const int x = grid_->fontMetrics().horizontalAdvance(QLatin1Char('X'));
    for (int c = 0; c < model->columnCount(); ++c) {
        TField* f = model->fieldOf(c);
        if (!f)
            continue;
        // The column's width in characters, and never less than its title:
        // a title wider than its values shows whole.
        grid_->setColumnWidth(c, std::max(f->DisplayWidth() * x, columnTitleWidth(c)));
        // The grid is the delegate's parent because a view doesn't take ownership of a delegate.
        // The other branch clears the column's delegate, since after a change of visible fields
        // the same column number may show a different field.
        if (f->Tag() & 2)
            grid_->setItemDelegateForColumn(c, new FirstLineDelegate(grid_));
        else
            grid_->setItemDelegateForColumn(c, nullptr);
    }
    header->setProperty("applying", false);
}

int TfrmCT_MostraCons::columnTitleWidth(int column) const
{
    // Qt gives -1 for a section the header doesn't have, which the lower limit turns into 0.
    return std::max(0, grid_->horizontalHeader()->sectionSizeHint(column));
}

// Turns a dragged width into whole characters and stores it in the column's settings row and on
// the field. A missing row or an unchanged character count writes nothing.
void TfrmCT_MostraCons::GridAfterColumnResize(int column, int pixels, int zeroWidth)
{
    TField* f = grid_->dataModel()->fieldOf(column);
    if (column < 0 || !f || zeroWidth <= 0)
        return;
    // The division drops the remainder: 85 pixels at 8 per character store 10, and so does any
    // width from 80 to 87.
    const int chars = pixels / zeroWidth;
    TADOQueryZv q(MetaConsulta().Connection(),
                  QStringLiteral("SELECT * FROM CT_CAMPOS WHERE CONSULTAID=:CONSULTAID AND SEQCAMPO=:SEQCAMPO"));
    q.SetParam(QStringLiteral("CONSULTAID"), consultaId_);
    // The row is found by the field's index, not by the grid column, which is lower when fields
    // before it are hidden.
    q.SetParam(QStringLiteral("SEQCAMPO"), f->Index());
    q.Open();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("LARGURA")).AsInteger() == chars)
        return;
    q.Close();
    TADOQueryZv upd(MetaConsulta().Connection(), QStringLiteral("UPDATE CT_CAMPOS SET LARGURA = :LARGURA WHERE "
                                                                "CONSULTAID = :CONSULTAID AND SEQCAMPO = :SEQCAMPO"));
    upd.SetParam(QStringLiteral("LARGURA"), chars);
    upd.SetParam(QStringLiteral("CONSULTAID"), consultaId_);
    upd.SetParam(QStringLiteral("SEQCAMPO"), f->Index());
    upd.ExecSQL();
    f->setDisplayWidth(chars);
}

// Opens a zoom window that follows the current record. The column serves as settings number, as
// field index and as index into dlgVisible_, whose 51 entries limit it to 50. Returns null when
// the column is out of range, has no zoom lines set or already has its window open; a sixth window
// throws instead.
QDialog* TfrmCT_MostraCons::GridDblClick(int column)
{
    if (column < 0 || column >= static_cast<int>(dlgVisible_.size()) || column >= sqlMutante_->FieldCount())
        return nullptr;
    int zoom = 0;
    for (const CampoRow& r : readCampos(consultaId_))
        if (r.seq == column)
            zoom = r.zoom;
    if (zoom <= 0 || dlgVisible_[static_cast<size_t>(column)] != 0)
        return nullptr;
    int slot = 0, free = 0;
    for (int s = 1; s <= 5; ++s)
        if (!dlgMemo_[static_cast<size_t>(s - 1)]) {
            // The loop doesn't stop at the first free slot, so slot ends as the highest free one
            // and free as their number. With no window open both are 5; slot 0 means that all five
            // are taken.
            slot = s;
            ++free;
        }
    if (slot == 0)
        throw corvane::ComponentError(
            QStringLiteral("São permitidas no máximo 5 janelas para visualização de \"memos\""));
    int top = 130, left = 75;
    // Windows opened one after another from none first take slot 5 at left 330, top 130 + (5 - 4)
    // * 158 = 288, then slot 4 at top 130. Slots 3, 2 and 1 follow at left 75 with tops 446, 288
    // and 130.
    if (slot <= 3) {
        top += (free - 1) * 158;
    } else {
        top += (free - 4) * 158;
        left = 330;
    }
    TField& f = sqlMutante_->Fields(column);
    auto* dlg =
        new QDialog(this, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dlg->setObjectName(QStringLiteral("DlgMemo%1").arg(slot));
    dlg->setWindowTitle(f.DisplayLabel());
    dlg->setProperty("tag", column);
    // Closing the window deletes it, which sets off the destroyed handler below.
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(dlg);
    layout->setContentsMargins(14, 14, 14, 0);
    auto* memo = new QPlainTextEdit(dlg);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(memo, 1);
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    auto* exit = new TBitBtnZv(dlg);
    exit->setObjectName(QStringLiteral("BtnMemo"));
    exit->setText(QStringLiteral("Sai"));
    exit->setMinimumSize(33, 33);
    bar->addWidget(exit);
    layout->addLayout(bar);
    // Refills the text from the current record, or empties it when the query is closed or has no
    // records. It is called once for the first text and then on each change of row; the connection
    // ends with the memo, its context object.
    const auto follow = [this, memo, column] {
        memo->setPlainText(sqlMutante_->Active() && !sqlMutante_->IsEmpty() ? sqlMutante_->Fields(column).AsString()
                                                                            : QString());
    };
    follow();
    connect(grid_->dataModel(), &TDataSetModel::currentRowChanged, memo, follow);
    connect(exit, &QPushButton::clicked, dlg, &QDialog::close);
    // Frees the slot for another window and lets the same column be zoomed again; without it
    // dlgVisible_ would keep the column blocked.
    connect(dlg, &QObject::destroyed, this, [this, slot, column] {
        dlgMemo_[static_cast<size_t>(slot - 1)] = nullptr;
        dlgVisible_[static_cast<size_t>(column)] = 0;
    });
    // The height grows by 17 pixels per zoom line: 7 lines give 7 * 17 + 70 = 189.
    dlg->setGeometry(left, top, 357, zoom * 17 + 70);
    dlgMemo_[static_cast<size_t>(slot - 1)] = dlg;
    dlgVisible_[static_cast<size_t>(column)] = slot;
    dlg->show();
    // setGeometry places the client area while move places the frame, so the frame's corner ends
    // up at left, top.
    dlg->move(left, top);
    return dlg;
}

// Writes a title line and then the records as tab-separated UTF-8 lines ending in "\r\n",
// replacing an existing file. Text is gathered in memory and written in portions; failure to open
// or a short write throws, and a short write can leave part of the records in the file.
void TfrmCT_MostraCons::SalvaGradeTexto(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw corvane::ComponentError(
            QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(fileName, file.errorString()));
    TDataSetModel* model = grid_->dataModel();
    // The grid's columns, in its order, resolved once.
    std::vector<TField*> fields;
    QStringList line;
    for (int c = 0; c < model->columnCount(); ++c) {
        fields.push_back(model->fieldOf(c));
        line.append(model->headerData(c, Qt::Horizontal).toString());
    }
    QString text = line.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    auto flush = [&file, &text, &fileName] {
        const QByteArray bytes = text.toUtf8();
        if (file.write(bytes) != bytes.size())
            throw corvane::ComponentError(
                QStringLiteral("Erro de gravação no arquivo %1: %2").arg(fileName, file.errorString()));
        text.clear();
    };
    const int rows = sqlMutante_->RecordCount();
    for (int r = 0; r < rows; ++r) {
        for (size_t c = 0; c < fields.size(); ++c) {
            if (c > 0)
                text += QLatin1Char('\t');
            const TField* f = fields[c];
            // The tab is already written, so a column without a field leaves an empty cell and
            // later values stay under their titles.
            if (!f)
                continue;
            // Index() leads from the grid's column to the field's place in the result, which
            // differ once a field is hidden.
            const QVariant v = sqlMutante_->valueAt(r, f->Index());
            if (isMemo(f->DataType())) {
                appendMemoLines(text, v.toString());
            } else {
                text += corvane::fieldText(*f, v, true);
            }
        }
        text += QStringLiteral("\r\n");
        // Writes out once the text passes 1,048,576 characters, which limits the memory a large
        // result takes.
        if (text.size() > (1 << 20))
            flush();
    }
    // Writes what is left since the last portion; for a result without records this is the title
    // line alone.
    flush();
}

void TfrmCT_MostraCons::btnArquivoGridClick()
{
    const QString file = QFileDialog::getSaveFileName(this, QString(), QDir::homePath(),
                                                      QStringLiteral("Arquivo texto (*.txt);;Todos os Arquivos (*.*)"));
    // An empty name means that the dialog was cancelled.
    if (file.isEmpty())
        return;
    // Painting of the grid stops during the export, and the destructor below resumes it even when
    // SalvaGradeTexto throws.
    grid_->setUpdatesEnabled(false);
    struct Release {
        QWidget* w;
        ~Release() { w->setUpdatesEnabled(true); }
    } release{grid_};
    SalvaGradeTexto(file);
}

// Only the exact letters "R" and "P" decide; a blank or other value leaves the orientation the
// printer has.
QPageLayout::Orientation TfrmCT_MostraCons::orientationOf(const QString& letter, const QPrinter& printer)
{
    if (letter == QLatin1String("R"))
        return QPageLayout::Portrait;
    if (letter == QLatin1String("P"))
        return QPageLayout::Landscape;
    return printer.pageLayout().orientation();
}

void TfrmCT_MostraCons::printGrid(QPrinter* printer)
{
    printer = corvane::printerOrDefault(printer);
    if (!printer)
        return;
    grid_->PaperOrientation = orientationOf(consultaValue("ORIENTACAOPAPEL"), *printer);
    // The list holds the texts of one printout, so both print methods empty it before they start.
    printed_.clear();
    // GridPrintHeader may have left a larger offset from an earlier printout, so the starting
    // value is set again.
    grid_->HeaderOffset = 25;
    grid_->Print(1, printer);
}

void TfrmCT_MostraCons::btnRelatorioClick()
{
    printReport();
}

// Groups the result's rows through TRelatorioConsulta and prints them on reportGrid_. Nothing is
// printed when the query is closed or there is no printer. The grouped rows live only in this
// call, so the data source is attached for the printing and detached before they go.
void TfrmCT_MostraCons::printReport(QPrinter* printer)
{
    if (!sqlMutante_->Active())
        return;
    printer = corvane::printerOrDefault(printer);
    if (!printer)
        return;
    // The report's columns: the grid's, in its order, each as its settings
    // row says (a value column "V", else a group column).
    std::vector<ColunaRelatorio> colunas;
    const std::vector<CampoRow> rows = readCampos(consultaId_);
    TDataSetModel* model = grid_->dataModel();
    for (int c = 0; c < model->columnCount(); ++c) {
        const TField* f = model->fieldOf(c);
        if (!f)
            continue;
        ColunaRelatorio col;
        col.campo = f->Index();
        for (const CampoRow& r : rows)
            if (r.seq == f->Index()) {
                col.grupo = r.relatDisplay != QLatin1String("V");
                // A total needs both a value column and the flag "T"; the flag on a group column
                // has no effect. A column without a settings row keeps the defaults of
                // ColunaRelatorio.
                col.total = !col.grupo && r.relatTotal == QLatin1String("T");
            }
        colunas.push_back(col);
    }
    TRelatorioConsulta relatorio(*sqlMutante_, colunas);
    srcRelatorio_->setDataSet(&relatorio.linhas());
    // Must be declared after relatorio: locals are destroyed in reverse order, so the data source
    // lets go of the rows before they are destroyed, also when Print throws. Clearing printing_
    // hands the header and footer code back to grid_.
    struct Release {
        TfrmCT_MostraCons* w;
        ~Release()
        {
            w->printing_ = nullptr;
            w->srcRelatorio_->setDataSet(nullptr);
        }
    } release{this};
    // Has to be set before Print, as the header and footer code finds its painter, margins and
    // offset through printingGrid().
    printing_ = reportGrid_;
    // The report takes its orientation from TIPORELATORIO, while grid and chart use
    // ORIENTACAOPAPEL.
    reportGrid_->PaperOrientation = orientationOf(consultaValue("TIPORELATORIO"), *printer);
    printed_.clear();
    reportGrid_->HeaderOffset = 25;
    reportGrid_->Print(1, printer);
}

void TfrmCT_MostraCons::btnSetupPrintGridClick()
{
    // When the set-up returns false, the stored orientation stays as it is.
    if (!corvane::runPrinterSetup(this))
        return;
    storeOrientation(corvane::programPrinter().pageLayout().orientation());
}

void TfrmCT_MostraCons::storeOrientation(QPageLayout::Orientation o)
{
    const QString letter = o == QPageLayout::Portrait    ? QStringLiteral("R")
                           : o == QPageLayout::Landscape ? QStringLiteral("P")
                                                         : QStringLiteral("D");
    // Skips the update when the letter is already the stored one.
    if (letter == QLatin1String("D") || letter == consultaValue("ORIENTACAOPAPEL"))
        return;
    TADOQueryZv upd(MetaConsulta().Connection(),
                    QStringLiteral("UPDATE CT_CONSULTAS SET ORIENTACAOPAPEL = :O WHERE CONSULTAID = :ID"));
    upd.SetParam(QStringLiteral("O"), letter);
    upd.SetParam(QStringLiteral("ID"), consultaId_);
    upd.ExecSQL();
    // The query is located again because its stored row has just changed.
    locate(consultaId_);
}

namespace {

// Page metrics of the printer: the printable area in millimetres and pixels.
struct PageMetrics {
    double wMm, hMm;
    int wPx, hPx;
    explicit PageMetrics(QPrinter& printer)
    {
        const QRectF mm = printer.pageLayout().paintRect(QPageLayout::Millimeter);
        wMm = mm.width();
        hMm = mm.height();
        wPx = printer.width();
        hPx = printer.height();
    }
    // Scales by the printable area: with 4000 pixels across 200 mm, 8 mm become 160 pixels.
    int hPixels(double mm) const { return static_cast<int>(std::lround(mm * wPx / wMm)); }
    int vPixels(double mm) const { return static_cast<int>(std::lround(mm / hMm * hPx)); }
    // Rounds to whole millimetres: 150 pixels on a page of 5600 pixels and 280 mm are 7.5 mm and
    // count as 8.
    double vMm(int px) const { return std::round(px * hMm / hPx); }
};

} // namespace

// Draws one line of text at a place in millimetres and records it in printed_. The painter's font
// must be set beforehand, since the width and height come from it. An xMm of 0 means the middle of
// the page for centred text and its right edge for right-aligned text; other values are the point
// to centre on or end at.
void TfrmCT_MostraCons::printText(const QString& text, double xMm, double yMm, int align, int down, int across)
{
    QPainter* p = printingGrid().PrintPainter();
    QPrinter* printer = printingGrid().PrintPrinter();
    if (!p || !printer)
        return;
    const PageMetrics m(*printer);
    const int w = p->fontMetrics().horizontalAdvance(text);
    int x = m.hPixels(xMm);
    // On a page 4000 pixels wide, a centred text of 600 pixels with xMm 0 starts at 2000 - 300 =
    // 1700.
    if (align == Qt::AlignHCenter)
        x = (xMm == 0 ? m.wPx / 2 : x) - w / 2;
    else if (align == Qt::AlignRight)
        x = (xMm == 0 ? m.wPx : x) - w;
    // drawText expects the baseline, so the ascent is added to make yMm the top of the text.
    p->drawText(QPoint(x, m.vPixels(yMm) + p->fontMetrics().ascent()), text);
    // Records the position as asked for, before alignment moves the text.
    printed_.push_back({down, across, text, xMm, yMm});
}

// Prints the title on each page and the parameter lines on the first one only, and sets
// HeaderOffset to the room they take.
void TfrmCT_MostraCons::GridPrintHeader(int down, int across)
{
    QPainter* p = printingGrid().PrintPainter();
    QPrinter* printer = printingGrid().PrintPrinter();
    if (!p || !printer)
        return;
    const PageMetrics m(*printer);
    p->setPen(Qt::black);
    p->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    const QString title = lblTitulo_->text();
    printText(title, 0, 8, Qt::AlignHCenter, down, across);
    // Set back on each page, as the first may have raised it for the parameter lines.
    printingGrid().HeaderOffset = 25;
    if (down == 1 && across == 1 && NumParam > 0) {
        // Measured while the title's font is still set, before the change to 9 points. A title 7
        // mm high gives 23; two lines of 4 mm bring y to 31 and the offset to 39.
        double y = m.vMm(p->fontMetrics().height()) + 16;
        p->setFont(QFont(QStringLiteral("Arial"), 9));
        for (const QString& line : ParamPrint) {
            if (line.isEmpty())
                continue;
            printText(line, printingGrid().LeftMargin, y, Qt::AlignLeft, down, across);
            y += m.vMm(p->fontMetrics().height());
        }
        printingGrid().HeaderOffset = static_cast<int>(y + 8);
        // Kept apart because the next page sets HeaderOffset back to 25.
        firstHeaderOffset_ = printingGrid().HeaderOffset;
    }
}

void TfrmCT_MostraCons::GridPrintFooter(int down, int across)
{
    QPainter* p = printingGrid().PrintPainter();
    QPrinter* printer = printingGrid().PrintPrinter();
    if (!p || !printer)
        return;
    const PageMetrics m(*printer);
    p->setPen(Qt::black);
    p->setFont(QFont(QStringLiteral("Arial"), 9));
    const QString date = QStringLiteral("Impressão: ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // The top of a text line that would end at the lower edge of the printable area; both texts
    // are then raised 2 mm more.
    const double y = m.hMm - m.vMm(p->fontMetrics().height());
    printText(date, m.wMm - printingGrid().RightMargin, y - 2, Qt::AlignRight, down, across);
    // The number counts pages downwards and the letter pages across: down 2 with across 1 prints
    // 2A, with across 3 prints 2C.
    const QString page = QStringLiteral("Página : %1%2").arg(down).arg(QChar(QLatin1Char('A').unicode() + across - 1));
    printText(page, printingGrid().LeftMargin, y - 2, Qt::AlignLeft, down, across);
}
