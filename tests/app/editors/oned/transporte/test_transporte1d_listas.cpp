// The station and section lists of the series dialog: names moved between
// the two station lists (rows below move up, a single row emptied, the move
// buttons' access), sections added once and removed.
#include "Extensions.h"
#include "ListasSeriesTransp1D.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "StrGdZv.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

QStringList linhas(const TStringGridZv& g)
{
    QStringList l;
    for (int r = 0; r < g.RowCount(); ++r)
        l << g.Cells(0, r);
    return l;
}

TAccessLevel nivel(TBitBtnZv* b)
{
    return b->S()->InterfaceLevel();
}

TEST(ListasSeriesTransp1D, StationsMoveOneAtATimeAndAnEmptyListKeepsOneEmptyRow)
{
    QWidget pai;
    TListasSeriesTransp1D l(&pai);
    l.preparaEstacoes({" A ", "B", "C"}, {"A"});
    EXPECT_EQ(linhas(*l.grdEstSel), (QStringList{"Nome", "A"}));
    EXPECT_EQ(linhas(*l.grdEstNaoSel), (QStringList{"Nome", "B", "C"}));
    EXPECT_EQ(nivel(l.btnSelecionaEstacao), alFull);

    // The only selected station goes: one empty row stays, its button is
    // read-only.
    l.grdEstSel->setCurrentCell(1, 0);
    l.btnDesselecionaEstacaoClick();
    EXPECT_EQ(linhas(*l.grdEstSel), (QStringList{"Nome", ""}));
    EXPECT_EQ(linhas(*l.grdEstNaoSel), (QStringList{"Nome", "B", "C", "A"}));
    EXPECT_EQ(nivel(l.btnDesselecionaEstacao), alReadOnly);
    EXPECT_EQ(nivel(l.btnSelecionaEstacao), alFull);
    EXPECT_TRUE(l.estacoesSelecionadas().isEmpty());

    // A middle row moves: the rows below move up; the first move fills the
    // empty row instead of adding one.
    l.grdEstNaoSel->setCurrentCell(2, 0);
    l.btnSelecionaEstacaoClick();
    EXPECT_EQ(linhas(*l.grdEstSel), (QStringList{"Nome", "C"}));
    EXPECT_EQ(linhas(*l.grdEstNaoSel), (QStringList{"Nome", "B", "A"}));
    EXPECT_EQ(nivel(l.btnDesselecionaEstacao), alFull);
    for (int i = 0; i < 2; ++i) {
        l.grdEstNaoSel->setCurrentCell(1, 0);
        l.btnSelecionaEstacaoClick();
    }
    EXPECT_EQ(l.estacoesSelecionadas(), (QStringList{"C", "B", "A"}));
    EXPECT_EQ(linhas(*l.grdEstNaoSel), (QStringList{"Nome", ""}));
    EXPECT_EQ(nivel(l.btnSelecionaEstacao), alReadOnly);
}

TEST(ListasSeriesTransp1D, NoStationLeftToSelectStartsItsButtonReadOnly)
{
    QWidget pai;
    TListasSeriesTransp1D l(&pai);
    l.preparaEstacoes({"A", "B"}, {"A", "B"});
    EXPECT_EQ(linhas(*l.grdEstNaoSel), (QStringList{"Nome", ""}));
    EXPECT_EQ(nivel(l.btnSelecionaEstacao), alReadOnly);
    EXPECT_FALSE(l.porSecao());
}

TEST(ListasSeriesTransp1D, SectionsAreAddedOnceAndRemoved)
{
    QWidget pai;
    TListasSeriesTransp1D l(&pai);
    l.preparaSecoes({"S1", "S2", "S3"}, QStringLiteral("S2"));
    EXPECT_TRUE(l.porSecao());
    EXPECT_EQ(l.secoesSelecionadas(), (QStringList{"S2"}));
    // Listed once even when the dialog opens again with it.
    l.preparaSecoes({"S1", "S2", "S3"}, QStringLiteral("S2"));
    EXPECT_EQ(l.secoesSelecionadas(), (QStringList{"S2"}));

    const auto falha = [&l] {
        try {
            l.btnInsereNoListaClick();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    l.cmbSecaoSel->setCurrentIndex(-1);
    EXPECT_EQ(falha(), QStringLiteral("Selecione primeiro uma seção."));
    l.cmbSecaoSel->setCurrentIndex(1);
    EXPECT_EQ(falha(), QStringLiteral("Esta seção já foi selecionada."));
    l.cmbSecaoSel->setCurrentIndex(2);
    EXPECT_EQ(falha(), QString());
    EXPECT_EQ(l.cmbSecaoSel->currentIndex(), -1);
    l.cmbSecaoSel->setCurrentIndex(0);
    l.btnInsereNoListaClick();
    EXPECT_EQ(linhas(*l.grdsecaoSel), (QStringList{"Seções Selecionados", "S2", "S3", "S1"}));

    l.grdsecaoSel->setCurrentCell(1, 0);
    l.btnRemoveNoListaClick();
    EXPECT_EQ(l.secoesSelecionadas(), (QStringList{"S3", "S1"}));
    for (int i = 0; i < 3; ++i) {
        l.grdsecaoSel->setCurrentCell(1, 0);
        l.btnRemoveNoListaClick();
    }
    EXPECT_EQ(linhas(*l.grdsecaoSel), (QStringList{"Seções Selecionados", ""}));
}

} // namespace
