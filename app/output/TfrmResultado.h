// The generic result window: the editors write the rows to show into
// "result.cds" of the study's scratch folder and call Mostra with a title and
// a view kind; the one window loads the file, shows the columns of that
// view's fields with their display formats, and shows itself without
// blocking. Closing only hides it.
#pragma once

#include "ClientDataSet.h"
#include "ResultViews.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QHeaderView>

#include <memory>

class QTableView;
class QPushButton;

// The rows of a loaded result file as a read-only table: one column per
// column of the view (hidden when the file lacks its field).
class TResultadoModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TResultadoModel(QObject* parent, const corvane::ClientDataSet& ds);
    // The view's columns, bound to the dataset's fields by name.
    void define(int tipo, const std::vector<TColunaResultado>& colunas);
    const TColunaResultado& coluna(int c) const { return fColunas[c]; }
    bool temCampo(int c) const { return fCampo[c] >= 0; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

private:
    const corvane::ClientDataSet& fDados;
    std::vector<TColunaResultado> fColunas;
    std::vector<int> fCampo;       // field index of each column, -1 when absent
    std::vector<QString> fFormato; // display format of each column
};

// A header of two rows: the band titles above the column titles.
class TCabecalhoFaixas : public QHeaderView {
    Q_OBJECT
public:
    explicit TCabecalhoFaixas(QWidget* parent);
    // Band title of each column; empty: one row only.
    void setFaixas(const QStringList& titulos, const std::vector<int>& faixaDaColuna);
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QStringList fTitulos;
    std::vector<int> fFaixa;
};

class TfrmResultado : public QDialog {
    Q_OBJECT
public:
    explicit TfrmResultado(QWidget* owner = nullptr);
    ~TfrmResultado() override;

    // The program's one result window (made on first use when the start-up
    // did not make it).
    static TfrmResultado* Instancia(QWidget* owner = nullptr);
    // Shows the scratch folder's "result.cds" in the view of tipo.
    static void Mostra(const QString& titulo, int tipo);
    // The same for a given file.
    bool MostraArquivo(const QString& arquivo, const QString& titulo, int tipo);
    // A file of a kind without a view of its own: the given columns, each
    // bound to the file's field of its name (absent fields hidden).
    bool MostraArquivo(const QString& arquivo, const QString& titulo, const std::vector<TColunaResultado>& colunas);

    QTableView* grade() const { return fGrade; }
    TResultadoModel* modelo() const { return fModelo.get(); }
    int tipoVisao() const { return fTipo; }

private:
    void aplicaVisao(const TVisaoResultado& v);
    // Fits the shown columns to their contents and the window to them:
    // larguraVisao when that is enough, never wider than the screen.
    void ajustaLarguras(int larguraVisao);
    // The table shown from its top-left cell.
    void abreNoInicio();

    corvane::ClientDataSet fDados;
    std::unique_ptr<TResultadoModel> fModelo;
    QTableView* fGrade;
    TCabecalhoFaixas* fCabecalho;
    QPushButton* fFechar;
    int fTipo = 0;
    std::vector<int> fLarguraMinima; // per column of the view shown
};
