// The printing string grid: per-column alignment, filling from a list of
// texts, a veto on leaving a cell, printing of every cell as a ruled table
// (fixed rows and columns repeated on every page and strip) and a copy of
// all cells to the clipboard. Row 0 and column 0 are the fixed ones by
// default, as cells of the grid (Cells(col, row)).
#pragma once

#include "PrintSettings.h"
#include "ZvCommon.h"

#include <QPageLayout>
#include <QTableWidget>
#include <vector>

class QPrinter;

class TStringGridZv : public QTableWidget, public TPrintRun {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TStringGridZv(QWidget* parent = nullptr);

    int ColCount() const { return columnCount(); }
    // Raises "Too many rows or columns deleted" below 0 and "Grid too large
    // for operation" above 134217725.
    void setColCount(int n);
    int RowCount() const { return rowCount(); }
    void setRowCount(int n);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int n);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int n);
    QString Cells(int col, int row) const;
    void setCells(int col, int row, const QString& text);

    Qt::Alignment DefaultColAlignment() const { return defaultAlignment_; }
    void setDefaultColAlignment(Qt::Alignment a);
    Qt::Alignment GetColAlignments(int index) const;
    // Raises "Grid index out of range" for an index not below the column count.
    void SetColAlignments(int index, Qt::Alignment value);

    // Texts filling the cells row by row; the line "\n" starts a new row.
    const QStringList& Contents() const { return contents_; }
    void setContents(const QStringList& lines);

    TiposAjuste ColSizing = Proportional;
    int HeaderOffset = 10;
    int FooterOffset = 10;
    bool RepeatFixedRows = true;
    TipoUnidade MeasurementUnit = Milimeters;
    int LeftMargin = 0, RightMargin = 0, RowSpacing = 0, ColSpacing = 0;
    QPageLayout::Orientation PaperOrientation = QPageLayout::Portrait;
    TFirstPage FirstPage;
    TPrintColors PrintColors; // FirstRow stands for the fixed rows
    TPrintFonts PrintFonts;
    TLinesWidth LinesWidth;
    QChar ClipboardDelimiter = QLatin1Char('\t');

    void Print(int nCopias, QPrinter* printer = nullptr);
    QString GridText() const;
    void CopyGrid();

    THeaderFooterEvent OnPrintHeader, OnPrintFooter;
    TValidateCellEvent OnValidateCell;

protected:
    bool validateCell();
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void refill();
    void paintFixed();

    int fixedRows_ = 1;
    int fixedCols_ = 1;
    Qt::Alignment defaultAlignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    std::vector<Qt::Alignment> alignments_;
    QStringList contents_;
};
