// The occurrence clause grid: the list edits, and the grid with its buttons
// as the 2DH result page shows it.
#include "GradeClausulas.h"

#include "PlainButtons.h"

#include <QStandardItemModel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QStringList ligacoes(const std::vector<ClausulaOcorrencia>& c)
{
    QStringList l;
    for (const ClausulaOcorrencia& x : c)
        l << x.ligacao;
    return l;
}

TEST(GradeClausulas, InsertRemoveAndToggleKeepTheLinks)
{
    std::vector<ClausulaOcorrencia> c;
    InsereClausula(c);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].tipo, "U");
    EXPECT_EQ(c[0].operador, "<");
    EXPECT_EQ(c[0].valor, 0.0);
    EXPECT_EQ(ligacoes(c), QStringList{""}) << "the first clause gets no link";
    InsereClausula(c);
    InsereClausula(c);
    EXPECT_EQ(ligacoes(c), (QStringList{TextoE(), TextoE(), ""}));

    // The AND text becomes OR, OR becomes AND, the empty last link AND.
    AlternaLigacao(c, 0);
    EXPECT_EQ(c[0].ligacao, TextoOu());
    AlternaLigacao(c, 0);
    EXPECT_EQ(c[0].ligacao, TextoE());
    AlternaLigacao(c, 2);
    EXPECT_EQ(c[2].ligacao, TextoE());
    AlternaLigacao(c, 7); // out of range: nothing
    EXPECT_EQ(c.size(), 3u);

    // Removing the last row clears the link of the new last row.
    AlternaLigacao(c, 1);
    RemoveClausula(c, 2);
    EXPECT_EQ(ligacoes(c), (QStringList{TextoE(), ""}));
    RemoveClausula(c, 0);
    RemoveClausula(c, 5);
    EXPECT_EQ(ligacoes(c), QStringList{""});
    RemoveClausula(c, 0);
    EXPECT_TRUE(c.empty());
    RemoveClausula(c, 0); // an empty list stays empty
    EXPECT_TRUE(c.empty());
}

TEST(GradeClausulas, GridButtonsAndDoubleClickFeedTheOccurrencePass)
{
    QWidget pagina;
    TGradeClausulas grade(&pagina, QStringLiteral("vieFiltro2D"));
    grade.criaBotoes(&pagina, QStringLiteral("btnInsereFiltro2d"), QStringLiteral("btnRemoveFiltro2d"));
    EXPECT_EQ(pagina.findChild<TGradeClausulas*>(QStringLiteral("vieFiltro2D")), &grade);
    EXPECT_EQ(grade.btnRemove->S()->InterfaceLevel(), alDenied) << "nothing to remove yet";
    EXPECT_EQ(grade.Variaveis(), VariaveisOcorrencia(false));

    grade.btnInsere->click();
    EXPECT_EQ(grade.btnRemove->S()->InterfaceLevel(), alFull);
    grade.btnInsere->click();
    // The user edits the second clause: "Mod-Vel" ">" 0.5.
    auto* m = static_cast<QStandardItemModel*>(grade.model());
    m->setData(m->index(1, TGradeClausulas::Tipo), VariaveisOcorrencia(false)[2]);
    m->setData(m->index(1, TGradeClausulas::Operador), QStringLiteral(">"));
    m->setData(m->index(1, TGradeClausulas::Valor), 0.5);
    // Double-clicks: on the threshold nothing, on the link AND -> OR.
    grade.celulaDuploClique(0, TGradeClausulas::Valor);
    EXPECT_EQ(grade.Clausulas()[0].ligacao, TextoE());
    grade.celulaDuploClique(0, TGradeClausulas::Ligacao);
    const std::vector<ClausulaOcorrencia> c = grade.Clausulas();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].ligacao, TextoOu());
    EXPECT_EQ(c[1].tipo, VariaveisOcorrencia(false)[2]);
    EXPECT_EQ(c[1].operador, ">");
    EXPECT_EQ(c[1].valor, 0.5);
    EXPECT_TRUE(c[1].ligacao.isEmpty());

    // Remove the focused (first) row: the remaining one keeps no link.
    grade.setCurrentIndex(m->index(0, 0));
    grade.btnRemove->click();
    ASSERT_EQ(grade.NumClausulas(), 1);
    EXPECT_EQ(grade.Clausulas()[0].tipo, VariaveisOcorrencia(false)[2]);
    EXPECT_TRUE(grade.Clausulas()[0].ligacao.isEmpty());
    grade.btnRemove->click();
    EXPECT_EQ(grade.NumClausulas(), 0);
    EXPECT_EQ(grade.btnRemove->S()->InterfaceLevel(), alDenied);
    // The link column is never edited by hand.
    grade.btnInsere->click();
    EXPECT_FALSE(m->item(0, TGradeClausulas::Ligacao)->isEditable());
}

} // namespace
