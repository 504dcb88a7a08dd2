// The station and section lists of the 1D transport series dialog: the
// notebook `bokLista` with the stations to plot ("Selecionadas") and the
// others ("Não selecionadas"), moved one at a time, and the sections chosen
// one by one from the mesh's names. Each list is a one-column grid whose
// row 0 is its header; an empty list is one empty data row.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class TBitBtnZv;
class TComboBoxZv;
class TNotebookZv;
class TStringGridZv;

class TListasSeriesTransp1D {
public:
    // Builds the notebook inside `pai` (the caller places `bokLista`).
    explicit TListasSeriesTransp1D(QWidget* pai);

    // Before the dialog shows: every station of the result page in grid
    // order, the `selecionadas` ones (trimmed) in "Selecionadas" and the
    // others in "Não selecionadas"; the station page shown.
    void preparaEstacoes(const QStringList& estacoes, const QStringList& selecionadas);
    // The section page shown, its choices the mesh's `secoes`; `escolhida`
    // (the result page's section) listed when it is not listed yet.
    void preparaSecoes(const QStringList& secoes, const QString& escolhida);

    // The current station of one list moves to the end of the other.
    void btnSelecionaEstacaoClick();
    void btnDesselecionaEstacaoClick();
    // The section chosen in `cmbSecaoSel` is added ("Selecione primeiro uma
    // seção." without one, "Esta seção já foi selecionada." when listed).
    void btnInsereNoListaClick();
    // The current section leaves the list.
    void btnRemoveNoListaClick();

    QStringList estacoesSelecionadas() const;
    QStringList secoesSelecionadas() const;
    bool porSecao() const;

    TNotebookZv* bokLista = nullptr;
    QWidget *tabEstacoes = nullptr, *tabSecoes = nullptr;
    TStringGridZv *grdEstSel = nullptr, *grdEstNaoSel = nullptr, *grdsecaoSel = nullptr;
    TBitBtnZv *btnSelecionaEstacao = nullptr, *btnDesselecionaEstacao = nullptr;
    TComboBoxZv* cmbSecaoSel = nullptr;
    TBitBtnZv *btnInsereNoLista = nullptr, *btnRemoveNoLista = nullptr;
};

// The list rules on their own: the names of a list's data rows, a name put
// in the last row (a row added unless the list is empty), and the row `r`
// taken out (the rows below move up; a single row is emptied).
QStringList NomesLista(const TStringGridZv& g);
void AcrescentaNaLista(TStringGridZv& g, const QString& nome);
void RetiraDaLista(TStringGridZv& g, int r);
