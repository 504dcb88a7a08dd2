/*
 * Lets the user pick the stations or sections whose series are wanted, on two pages of one
 * notebook. Stations move between a selected and an unselected grid; sections are added to a
 * single grid from a combo box. The grids themselves hold the selection, with no copy elsewhere,
 * and the free functions keep their layout: a header in row 0, names from row 1 without gaps, and
 * one blank data row when the list is empty. A prepara method fills its page and brings it to the
 * front, and porSecao reads the choice back from the page showing.
 */
#include "ListasSeriesTransp1D.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "StrGdZv.h"
#include "WindowParts.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

TStringGridZv* gradeNomes(QWidget* pai, const char* nome, const char* cabecalho)
{
    auto* g = nomeado<TStringGridZv>(pai, nome);
    g->setColCount(1);
    g->setRowCount(2);
    g->setFixedRows(1);
    g->setCells(0, 0, traduz(cabecalho));
    g->horizontalHeader()->setStretchLastSection(true);
    // Room for six rows, header included, plus the frame above and below.
    g->setMinimumHeight(6 * g->verticalHeader()->defaultSectionSize() + 2 * g->frameWidth());
    return g;
}

void esvazia(TStringGridZv& g)
{
    // The blank data row stays because it is how AcrescentaNaLista recognises an empty list.
    g.setRowCount(2);
    g.setCells(0, 1, QString());
}

// The current data row of `de` to the end of `para`.
void move(TStringGridZv& de, TStringGridZv& para)
{
    // With no current row, or with the header current, the first name is moved. The blank row of
    // an empty list is caught by the name test below.
    const int r = std::max(1, de.currentRow());
    if (r >= de.RowCount())
        return;
    const QString nome = de.Cells(0, r).trimmed();
    if (nome.isEmpty())
        return;
    // The name is already copied out of the grid, so removing its row afterwards cannot lose it.
    AcrescentaNaLista(para, nome);
    RetiraDaLista(de, r);
}

TAccessLevel nivelDe(const TStringGridZv& origem)
{
    // A button that takes names from this grid is only enabled while there is one to take.
    return NomesLista(origem).isEmpty() ? alReadOnly : alFull;
}

} // namespace

QStringList NomesLista(const TStringGridZv& g)
{
    // Skipping blanks keeps the placeholder row of an empty list out of the result.
    QStringList l;
    for (int r = 1; r < g.RowCount(); ++r)
        if (const QString n = g.Cells(0, r).trimmed(); !n.isEmpty())
            l << n;
    return l;
}

void AcrescentaNaLista(TStringGridZv& g, const QString& nome)
{
    if (g.RowCount() < 2)
        esvazia(g);
    // A blank row 1 means an empty list and is filled in place; otherwise the grid grows first.
    // With one name the row count goes from 2 to 3 and the new name lands in row 2.
    if (!g.Cells(0, 1).trimmed().isEmpty())
        g.setRowCount(g.RowCount() + 1);
    g.setCells(0, g.RowCount() - 1, nome);
}

void RetiraDaLista(TStringGridZv& g, int r)
{
    if (r < 1 || r >= g.RowCount())
        return;
    // The last data row is blanked and not removed, so the grid never drops below header plus one
    // row.
    if (g.RowCount() <= 2) {
        g.setCells(0, 1, QString());
        return;
    }
    // Later names shift up one row before the last row goes: removing row 1 of A, B, C leaves B,
    // C, with no gap.
    for (int k = r; k + 1 < g.RowCount(); ++k)
        g.setCells(0, k, g.Cells(0, k + 1));
    g.setRowCount(g.RowCount() - 1);
}

TListasSeriesTransp1D::TListasSeriesTransp1D(QWidget* pai)
{
    bokLista = nomeado<TNotebookZv>(pai, "bokLista");
    tabEstacoes = nomeado<QWidget>(bokLista, "tabEstacoes");
    tabSecoes = nomeado<QWidget>(bokLista, "tabSecoes");
    bokLista->addWidget(tabEstacoes);
    bokLista->addWidget(tabSecoes);

    auto* le = new QGridLayout(tabEstacoes);
    le->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecionadas")), tabEstacoes), 0, 0);
    le->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Não selecionadas")), tabEstacoes), 0, 2);
    grdEstSel = gradeNomes(tabEstacoes, "grdEstSel", QT_TRANSLATE_NOOP("Corvane", "Nome"));
    grdEstNaoSel = gradeNomes(tabEstacoes, "grdEstNaoSel", QT_TRANSLATE_NOOP("Corvane", "Nome"));
    le->addWidget(grdEstSel, 1, 0, 2, 1);
    le->addWidget(grdEstNaoSel, 1, 2, 2, 1);
    // The click handlers of this and the other buttons capture this object, so it must live as
    // long as the widgets do.
    btnSelecionaEstacao =
        botao(tabEstacoes, "btnSelecionaEstacao", "<", QT_TRANSLATE_NOOP("Corvane", "Seleciona a estação"),
              corvane::guarded(tabEstacoes, [this] { btnSelecionaEstacaoClick(); }));
    btnDesselecionaEstacao =
        botao(tabEstacoes, "btnDesselecionaEstacao", ">", QT_TRANSLATE_NOOP("Corvane", "Retira a estação da seleção"),
              corvane::guarded(tabEstacoes, [this] { btnDesselecionaEstacaoClick(); }));
    le->addWidget(btnSelecionaEstacao, 1, 1);
    le->addWidget(btnDesselecionaEstacao, 2, 1);

    auto* ls = new QGridLayout(tabSecoes);
    cmbSecaoSel = nomeado<TComboBoxZv>(tabSecoes, "cmbSecaoSel");
    ls->addWidget(cmbSecaoSel, 0, 0);
    btnInsereNoLista = botao(tabSecoes, "btnInsereNoLista", "+", QT_TRANSLATE_NOOP("Corvane", "Acrescenta a seção"),
                             corvane::guarded(tabSecoes, [this] { btnInsereNoListaClick(); }));
    btnRemoveNoLista = botao(tabSecoes, "btnRemoveNoLista", "-", QT_TRANSLATE_NOOP("Corvane", "Retira a seção"),
                             corvane::guarded(tabSecoes, [this] { btnRemoveNoListaClick(); }));
    ls->addWidget(btnInsereNoLista, 0, 1);
    ls->addWidget(btnRemoveNoLista, 1, 1);
    grdsecaoSel = gradeNomes(tabSecoes, "grdsecaoSel", QT_TRANSLATE_NOOP("Corvane", "Seções Selecionados"));
    ls->addWidget(grdsecaoSel, 1, 0, 2, 1);
}

void TListasSeriesTransp1D::preparaEstacoes(const QStringList& estacoes, const QStringList& selecionadas)
{
    QStringList sel, outras;
    // Both grids keep the order of estacoes. Names are trimmed before the comparison, so those in
    // selecionadas must come trimmed; one that is not in estacoes is dropped.
    for (const QString& e : estacoes)
        (selecionadas.contains(e.trimmed()) ? sel : outras) << e.trimmed();
    for (auto [g, nomes] : {std::pair{grdEstSel, sel}, std::pair{grdEstNaoSel, outras}}) {
        esvazia(*g);
        for (const QString& n : nomes)
            AcrescentaNaLista(*g, n);
    }
    btnDesselecionaEstacao->S()->setInterfaceLevel(alFull);
    btnSelecionaEstacao->S()->setInterfaceLevel(nivelDe(*grdEstNaoSel));
    bokLista->setCurrentWidget(tabEstacoes);
}

void TListasSeriesTransp1D::preparaSecoes(const QStringList& secoes, const QString& escolhida)
{
    cmbSecaoSel->clear();
    cmbSecaoSel->addItems(secoes);
    // Starts with no section chosen, so the add button asks for one instead of taking the first in
    // the list.
    cmbSecaoSel->setCurrentIndex(-1);
    const QString s = escolhida.trimmed();
    // The grid is not cleared here: sections picked earlier stay, and the given one is added only
    // if it is not among them.
    if (!s.isEmpty() && !NomesLista(*grdsecaoSel).contains(s))
        AcrescentaNaLista(*grdsecaoSel, s);
    bokLista->setCurrentWidget(tabSecoes);
}

void TListasSeriesTransp1D::btnSelecionaEstacaoClick()
{
    move(*grdEstNaoSel, *grdEstSel);
    // The move may have emptied the source list, so its button is checked again; the opposite
    // button is enabled because its list has just been able to gain a name.
    btnSelecionaEstacao->S()->setInterfaceLevel(nivelDe(*grdEstNaoSel));
    btnDesselecionaEstacao->S()->setInterfaceLevel(alFull);
}

void TListasSeriesTransp1D::btnDesselecionaEstacaoClick()
{
    move(*grdEstSel, *grdEstNaoSel);
    btnDesselecionaEstacao->S()->setInterfaceLevel(nivelDe(*grdEstSel));
    btnSelecionaEstacao->S()->setInterfaceLevel(alFull);
}

void TListasSeriesTransp1D::btnInsereNoListaClick()
{
    const QString s = cmbSecaoSel->currentText().trimmed();
    if (s.isEmpty()) {
        // The focus is set before the throw, which leaves the method at once, so the user is back
        // at the combo box after the message.
        cmbSecaoSel->setFocus();
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione primeiro uma seção.")));
    }
    // The comparison is exact, including upper and lower case.
    if (NomesLista(*grdsecaoSel).contains(s)) {
        cmbSecaoSel->setFocus();
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "Esta seção já foi selecionada.")));
    }
    AcrescentaNaLista(*grdsecaoSel, s);
    cmbSecaoSel->setCurrentIndex(-1);
    cmbSecaoSel->setFocus();
}

void TListasSeriesTransp1D::btnRemoveNoListaClick()
{
    // With no current row the first section is removed; on an empty list this only blanks a row
    // that is already blank.
    RetiraDaLista(*grdsecaoSel, std::max(1, grdsecaoSel->currentRow()));
}

QStringList TListasSeriesTransp1D::estacoesSelecionadas() const
{
    return NomesLista(*grdEstSel);
}

QStringList TListasSeriesTransp1D::secoesSelecionadas() const
{
    return NomesLista(*grdsecaoSel);
}

bool TListasSeriesTransp1D::porSecao() const
{
    // Follows the page in front, not which lists hold names: both pages keep their contents when
    // the other is shown.
    return bokLista->currentWidget() == tabSecoes;
}
