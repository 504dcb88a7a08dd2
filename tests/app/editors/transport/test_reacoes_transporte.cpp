// The buttons that act on the current row of a list follow that list: a
// bed region's, node's or stratum's, an absorption group's, node's or
// value's, a source's or its series step's, an internal condition's or its
// step's buttons are denied while their list is empty.
#include "TransporteFixture.h"

#include "PaginaCondicoesInternasTransporte.h"
#include "PaginaFontesTransporte.h"

#include <QAbstractButton>
#include <QStackedWidget>
#include <QTabBar>

namespace {

using transptest::Transporte;

// Adds models 24 and 25 of kind 20 and model 26 of kind 2 to the rows of the base. The lists get a
// parent with a child row and one without: region 1 and group 1 have a node, region 2 and group 2
// have none, and models 25 and 26 have no parent rows at all.
class ReacoesTransporte : public Transporte {
protected:
    void preenche() override
    {
        // The base rows come first, since the groups below belong to model 21, which is not
        // inserted here.
        Transporte::preenche();
        exec(QStringLiteral(
            "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, ESTID, MALID, MDHID, MT2TIPOMODELO, MT2TITULO, MT2DIRETORIO, "
            "MT2ESTADOEXECUCAO) VALUES (24, 1, 1, 5, 20, 'sc', 'MSC24', 'NT'), (25, 1, 1, 5, 20, 'vazio', 'MSC25', "
            "'NT'), (26, 1, 1, 5, 2, 'sem grupos', 'MQA26', 'NT')"));
        exec(QStringLiteral(
            "INSERT INTO REGIAOLEITOBRISOL (RLTID, MT2ID, RLTNOME) VALUES (1, 24, 'r1'), (2, 24, 'r2')"));
        exec(QStringLiteral("INSERT INTO NOSDAREGIAOLEITO (RLTID, MALID, NONUMERO, MT2ID) VALUES (1, 1, 3, 24)"));
        exec(
            QStringLiteral("INSERT INTO GRUPOABSORCAOMT (GRAID, MT2ID, GRATIPOABSORCAO, GRATITULO) VALUES (1, 21, 0, "
                           "'a'), (2, 21, 0, 'b')"));
        exec(
            QStringLiteral("INSERT INTO NOSGRUPOABSORCAOMT (GRAID, NGQNO, MALID, NGQCOEFICIENTE, MT2ID) VALUES (1, 8, "
                           "1, 0.5, 21)"));
    }
    // Which of the named buttons can be clicked now.
    QStringList habilitados(std::initializer_list<const char*> nomes)
    {
        // The result keeps the order of nomes, and the list comparisons below depend on it, so an
        // expected list must name its buttons in the same sequence.
        QStringList r;
        for (const char* n : nomes) {
            auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(n));
            EXPECT_NE(b, nullptr) << n;
            // A missing button is reported by name and then skipped, so the rest are still
            // examined. isEnabled is also false when a parent widget is disabled.
            if (b && b->isEnabled())
                r << QString::fromLatin1(n);
        }
        return r;
    }
};

TEST_F(ReacoesTransporte, BedButtonsFollowTheirRegionNodeAndStratumLists)
{
    const auto botoes = {"btnremoveRegiao",       "btnInsereEstrato",    "btnImportaNos",   "btnInsereNosRegiao",
                         "btnSelecionaNosRegiao", "btnremoveNoDaRegiao", "btnRemoveEstrato"};
    // These need only a current region; the two buttons that remove a node or a stratum also need
    // a row in their own list.
    const QStringList daRegiao{"btnremoveRegiao", "btnInsereEstrato", "btnImportaNos", "btnInsereNosRegiao",
                               "btnSelecionaNosRegiao"};
    janela(20, true);
    vaiPara(24);
    EXPECT_EQ(habilitados(botoes), daRegiao + QStringList({"btnremoveNoDaRegiao"}))
        << "region 1 has a node and no stratum";
    exec(
        QStringLiteral("INSERT INTO ESTRATOSREGIAOLEITO (RLTID, ERLALTURA, ERLTENSAOCRITICA, ERLMASSAESPECIFICA) "
                       "VALUES (1, 0.1, 0.2, 300)"));
    // The row went straight into the database, so the open list learns of it only through Requery.
    w->dados().sqlEstratos.Requery();
    EXPECT_TRUE(habilitados(botoes).contains(QStringLiteral("btnRemoveEstrato")));
    // The second region has no stratum and its own node list.
    ASSERT_TRUE(w->dados().sqlRegiao.Locate(QStringLiteral("RLTID"), {2}));
    // Moving to region 2 reloads both child lists. Both are empty, so removing a node or a stratum
    // is denied although region 1 still has a row of each.
    EXPECT_EQ(habilitados(botoes), daRegiao);
    vaiPara(25);
    EXPECT_TRUE(habilitados(botoes).isEmpty()) << "a model without regions";
}

TEST_F(ReacoesTransporte, AbsorptionButtonsFollowTheirGroupNodeAndValueLists)
{
    const auto botoes = {"btnRemoveGrupoAbsorcao",   "btnInsereConcVariavel", "btnAutoNos",
                         "btnInsereNoAbsorcao",      "btnSelecionaNos",       "btnCalculaCoefNosAbsorcao",
                         "btnRemoveNoGrupoAbsorcao", "btnRemoveConcVariavel", "btnInsereGrupo"};
    const QStringList doGrupo{"btnRemoveGrupoAbsorcao", "btnInsereConcVariavel", "btnAutoNos", "btnInsereNoAbsorcao",
                              "btnSelecionaNos"};
    janela(2);
    vaiPara(21);
    auto* valores = w->findChild<QStackedWidget*>(QStringLiteral("bokAbsorcao"));
    ASSERT_NE(valores, nullptr);
    ASSERT_TRUE(w->dados().sqlGrupoAbsorcao.Locate(QStringLiteral("GRAID"), {1}));
    // Group 1 has a node but no value, so btnRemoveConcVariavel is the one name left out.
    EXPECT_EQ(habilitados(botoes),
              doGrupo + QStringList({"btnCalculaCoefNosAbsorcao", "btnRemoveNoGrupoAbsorcao", "btnInsereGrupo"}));
    // isHidden tells whether this widget itself was hidden, so the check holds even when its page
    // is not the one on screen.
    EXPECT_FALSE(valores->isHidden());
    ASSERT_TRUE(w->dados().sqlGrupoAbsorcao.Locate(QStringLiteral("GRAID"), {2}));
    EXPECT_EQ(habilitados(botoes), doGrupo + QStringList({"btnInsereGrupo"})) << "group 2 has no node";
    vaiPara(26);
    // Inserting a group needs no current row, so this button alone stays enabled.
    EXPECT_EQ(habilitados(botoes), QStringList({"btnInsereGrupo"})) << "a model without groups";
    EXPECT_TRUE(valores->isHidden()) << "no group, no values";
}

TEST_F(ReacoesTransporte, SourceAndInternalConditionButtonsFollowTheirLists)
{
    // Both rows carry the letter O and have no steps yet. They are written before the window
    // opens, so no Requery is needed for them.
    exec(
        QStringLiteral("INSERT INTO FONTEBRISOL (FOEID, MT2ID, MALID, NONUMERO, FOETIPOCONC) VALUES (71, 21, 1, 6, "
                       "'O')"));
    exec(
        QStringLiteral("INSERT INTO NOSRECIRCULACAO (MT2ID, NRENORESULT, NRETIPOSUBSTANCIA, NRENO_A, NRENO_B, "
                       "NRETIPORECIRCULACAO) VALUES (21, 3, 'O', 1, 2, '1')"));
    const auto botoes = {"btnRemoveFonte",
                         "btnEditaFonte",
                         "btnInsereConcentracaoFonte",
                         "btnImportarConcentracaoFonte",
                         "btnRemoveConcentracaoFonte",
                         "btnRemoveCondInterna",
                         "btnremoveVarTempoCondInt"};
    janela(2);
    vaiPara(21);
    // Oxygen on both pages.
    w->paginaDe<TPaginaFontesTransporte>()->abas()->setCurrentIndex(2);
    // The two pages keep separate tab bars, so each has to be moved to the substance.
    w->paginaDe<TPaginaCondicoesInternasTransporte>()->abas()->setCurrentIndex(2);
    ASSERT_EQ(w->dados().sqlFonte.RecordCount(), 1);
    EXPECT_EQ(habilitados(botoes), QStringList({"btnRemoveFonte", "btnEditaFonte", "btnInsereConcentracaoFonte",
                                                "btnImportarConcentracaoFonte", "btnRemoveCondInterna"}))
        << "a source and a condition without steps";
    exec(QStringLiteral("INSERT INTO VALORCONCFONTE (VCFID, FOEID, VCFPASSOTEMPO, VCFVALOR) VALUES (1, 71, 1, 2)"));
    exec(
        QStringLiteral("INSERT INTO NOSRECIRCVARTEMPO (MT2ID, NRENORESULT, NRETIPOSUBSTANCIA, NVTPASSOTEMPO, NVTA, "
                       "NVTB, NVTC) VALUES (21, 3, 'O', 1, 1, 0, 0)"));
    w->dados().sqlValorConcFonte.Requery();
    w->dados().sqlNosRecircVar.Requery();
    EXPECT_TRUE(habilitados(botoes).contains(QStringLiteral("btnRemoveConcentracaoFonte")));
    EXPECT_TRUE(habilitados(botoes).contains(QStringLiteral("btnremoveVarTempoCondInt")));
    // BOD has neither.
    w->paginaDe<TPaginaFontesTransporte>()->abas()->setCurrentIndex(11);
    // The source and the condition are stored for O only, so at index 11 their lists are empty,
    // and even the buttons that insert a step are denied.
    w->paginaDe<TPaginaCondicoesInternasTransporte>()->abas()->setCurrentIndex(11);
    EXPECT_TRUE(habilitados(botoes).isEmpty()) << habilitados(botoes).join(' ').toStdString();
}

} // namespace
