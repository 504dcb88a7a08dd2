// The printing data grid: prints the whole dataset of its source as a ruled
// table over as many pages as the rows need and, when too wide, over strips
// of pages that repeat the leading fields; copies the table as delimited
// text and pastes delimited text as new records.
#pragma once

#include "DataSetModel.h"
#include "PrintSettings.h"
#include "ZvCommon.h"

#include <QPageLayout>
#include <QTableView>

class QPainter;
class QPrinter;

class TDBPrintGrid : public QTableView, public TPrintRun {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    using TSetPasteDataEvent = std::function<void(TDBPrintGrid*, QStringList& values)>;
    using TAfterColumnResizeEvent = std::function<void(TDBPrintGrid*, int col, int row)>;

    explicit TDBPrintGrid(QWidget* parent = nullptr);

    TDataSource* DataSource() const { return model_->DataSource(); }
    void setDataSource(TDataSource* ds) { model_->setDataSource(ds); }
    TDataSetModel* dataModel() const { return model_; }

    TiposAjuste ColSizing = Proportional;
    int HeaderOffset = 10; // millimetres
    int FooterOffset = 10;
    int FixedCols = 0; // leading printed fields repeated on every strip
    bool RepeatGridTitle = true;
    TipoUnidade MeasurementUnit = Milimeters;
    int LeftMargin = 0, RightMargin = 0, RowSpacing = 0, ColSpacing = 0;
    QPageLayout::Orientation PaperOrientation = QPageLayout::Portrait;
    TFirstPage FirstPage;
    TPrintColors PrintColors;
    TPrintFonts PrintFonts;
    TLinesWidth LinesWidth;
    QChar ClipboardDelimiter = QLatin1Char('\t');
    bool AllowPaste = false;
    QStringList ColumnsCaptionI;

    // The print counts come from TPrintRun; NumPagesY() is always 0 here, as
    // the pages of a strip are known only as they print.

    // Prints the table nCopias times on the printer (the system's default
    // printer when none is given).
    void Print(int nCopias, QPrinter* printer = nullptr);
    // The table as delimited text: titles, then one line per record.
    QString GridText() const;
    void CopyGrid();
    void PasteGrid();
    void Loaded();

    // While a page prints: the painter on the printer and the printer, so
    // the header and footer events can draw (null outside a print).
    QPainter* PrintPainter() const { return printPainter_; }
    QPrinter* PrintPrinter() const { return printer_; }

    THeaderFooterEvent OnPrintHeader, OnPrintFooter;
    TValidateCellEvent OnValidateCell;
    TSetPasteDataEvent OnBeforeSetPasteData, OnAfterSetPasteData;
    TAfterColumnResizeEvent AfterColumnResize;

protected:
    bool validateCell();
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void completePopup();

    TDataSetModel* model_;
    QPainter* printPainter_ = nullptr;
    QPrinter* printer_ = nullptr;
};
