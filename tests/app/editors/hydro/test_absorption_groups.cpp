// The absorption page's work on the base: drawn selections, nodes of other
// groups, the automatic choice, a group's values.
#include "EntradasFixture.h"
#include "GruposAbsorcao.h"

using hydrotest::EntradasProject;

namespace {

// Checks the absorption group functions against the database: each test starts from the same three
// groups, calls one or more functions directly and compares the rows left behind or the text
// returned. Groups 1 and 2 belong to model 12 and group 3 to model 11, so a test can tell a
// conflict inside a model from a node shared between models. Questions, messages and progress
// steps go through the interface object from `gravada`, whose `resposta` must be set before a call
// that needs a Yes.
class AbsorptionGroups : public EntradasProject {
protected:
    void SetUp() override
    {
        EntradasProject::SetUp();
        exec(
            QStringLiteral("INSERT INTO GRUPOABSORCAO (GABID, MDHID, GABTITULO, GABTIPOABSORCAO, GABVALORABSORVIDO) "
                           "VALUES (1, 12, 'Norte', '1', 3), (2, 12, 'Sul', '1', 1), (3, 11, 'Outro', '1', 3)"));
        // The coefficients all differ within a model, so a row that changes group can be
        // recognised by the value it brings along. Node 6 is only in the group of model 11.
        exec(
            QStringLiteral("INSERT INTO NOSGRUPOABSORCAO (GABID, NGANO, NGACOEFICIENTE, MDHID) VALUES "
                           "(1,1,0.1,12),(1,2,0.2,12),(1,3,0.3,12),(1,4,0.4,12),(1,5,0.5,12),"
                           "(2,12,0.6,12),(2,15,0.7,12),(3,6,0.5,11)"));
    }
    QStringList nos(int gabid)
    {
        // Sorted by node number, so the expected lists don't depend on insertion order; a null
        // coefficient reads as "-".
        return linhas(
            QStringLiteral("SELECT NGANO, NGACOEFICIENTE FROM NOSGRUPOABSORCAO WHERE GABID=%1 ORDER BY 1").arg(gabid));
    }
};

TEST_F(AbsorptionGroups, SelectionDropsNodesAndMovesThoseOfAnotherGroupOnYes)
{
    gravada.resposta = true;
    // Group 1 holds 1 to 5, so this selection covers all three cases at once: nodes to drop, a
    // free node and nodes held by group 2.
    SalvaSelecaoNos(1, 12, {1, 2, 3, 6, 12, 15}, true, gravada.ui());
    ASSERT_EQ(gravada.perguntas.size(), 2);
    EXPECT_EQ(gravada.perguntas[1], QStringLiteral("Os nós 12, 15 não foram inseridos pois já fazem parte de outro "
                                                   "grupo. Deseja que eles mudem para este grupo?"));
    // 4 and 5 dropped; 6 (a node of another model's group) added without a
    // coefficient; 12 and 15 moved with theirs.
    EXPECT_EQ(nos(1), (QStringList{"1|0.1", "2|0.2", "3|0.3", "6|-", "12|0.6", "15|0.7"}));
    EXPECT_TRUE(nos(2).isEmpty());
}

TEST_F(AbsorptionGroups, SelectionAnsweredNoOnTheMoveKeepsTheOtherGroup)
{
    int n = 0;
    TImportacaoUi ui = gravada.ui();
    // Only the first question gets a Yes. Emptying the group uses it up, so the later question
    // about moving node 12 gets a No.
    ui.confirm = [&](const QString&) { return ++n == 1; };
    SalvaSelecaoNos(1, 12, {}, true, ui);
    EXPECT_TRUE(nos(1).isEmpty()); // an empty selection empties the group
    SalvaSelecaoNos(1, 12, {12}, true, ui);
    EXPECT_EQ(nos(2).size(), 2);
    // With the changed flag false the empty selection is ignored; with true it would empty group
    // 2.
    SalvaSelecaoNos(2, 12, {}, false, gravada.ui()); // unchanged: nothing asked, nothing stored
    EXPECT_EQ(nos(2).size(), 2);
}

TEST_F(AbsorptionGroups, AutomaticChoiceLeavesOutNodesOfGroupsByTitle)
{
    // Nodes 11..15 (y = 20) inside a rectangle around the top row.
    TRetanguloAbsorcao r;
    // The point is the centre of the rectangle: x runs from -5 to 45 and y from 18 to 22, which
    // takes in the whole top row.
    r.x0 = 20;
    r.y0 = 20;
    r.comprimento = 50;
    r.largura = 4;
    std::vector<double> x, y;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 5; ++i) {
            x.push_back(i * 10);
            y.push_back(j * 10);
        }
    gravada.resposta = true;
    // Five nodes lie inside, but 12 and 15 belong to group 2, so the count returned is 3.
    EXPECT_EQ(EscolheNosAutomaticos(1, 12, r, x, y, gravada.ui()), 3);
    // The wait window: one step per mesh node, closed at the end.
    EXPECT_EQ(gravada.inicio, 15);
    EXPECT_EQ(gravada.passos, 15);
    EXPECT_TRUE(gravada.fechou);
    EXPECT_EQ(gravada.perguntas, QStringList{QStringLiteral("Deseja remover os nós já existentes no grupo?")});
    const QStringList avisos{QStringLiteral("O nó 12 não foi incluído pois já faz parte do grupo Sul."),
                             QStringLiteral("O nó 15 não foi incluído pois já faz parte do grupo Sul.")};
    EXPECT_EQ(gravada.mensagens, avisos);
    EXPECT_EQ(gravada.log, avisos);
    // Nodes 1 to 5 are gone because the removal question was answered Yes.
    EXPECT_EQ(linhas(QStringLiteral("SELECT NGANO FROM NOSGRUPOABSORCAO WHERE GABID=1 ORDER BY 1")),
              (QStringList{"11", "13", "14"}));
}

TEST_F(AbsorptionGroups, PivotRecomputesEveryNodeOfTheGroup)
{
    std::vector<double> x(15), y(15);
    for (int n = 1; n <= 15; ++n) {
        // Nodes count from 1 and the arrays from 0: node 15 has index 14, so x = 4 * 10 and y = 2
        // * 10.
        x[n - 1] = ((n - 1) % 5) * 10;
        y[n - 1] = ((n - 1) / 5) * 10;
    }
    RecalculaCoeficientesPivot(2, 12, 1, 2, 1, x, y);
    // Node 12 has no offset from the pivot in x, so the stored 0.6 becomes exactly 1.
    EXPECT_EQ(valor(QStringLiteral("SELECT NGACOEFICIENTE FROM NOSGRUPOABSORCAO WHERE NGANO=12")), QStringLiteral("1"));
    // 30 m from the pivot in x, the group's largest offset scaled by 1.05.
    EXPECT_NEAR(valor(QStringLiteral("SELECT NGACOEFICIENTE FROM NOSGRUPOABSORCAO WHERE NGANO=15")).toDouble(),
                1 - (30 / 31.5) * (30 / 31.5), 1e-12);
}

TEST_F(AbsorptionGroups, ChecksAndRefusalMessages)
{
    EXPECT_FALSE(ChecaGrupoAbsorcao(0).isEmpty());
    EXPECT_TRUE(ChecaGrupoAbsorcao(2).isEmpty());
    EXPECT_EQ(ChecaNoAbsorcao(QVariant(), 0.5), QStringLiteral("O número do nó é de preenchimento obrigatório."));
    EXPECT_EQ(ChecaNoAbsorcao(3, 1.2),
              QStringLiteral("O Coeficiente de Absorção deve ser preenchido com um valor compreendido entre 0 e 1."));
    // An empty coefficient is accepted, as selections also store nodes without one.
    EXPECT_TRUE(ChecaNoAbsorcao(3, QVariant()).isEmpty());
    // The arguments are node, model and group: node 2 is in group 1 itself, 12 in group 2 and 9 in
    // none.
    EXPECT_EQ(MensagemNoRecusado(2, 12, 1), QStringLiteral("O nó especificado já faz parte do grupo."));
    EXPECT_EQ(MensagemNoRecusado(12, 12, 1), QStringLiteral("O nó especificado já faz parte de outro grupo 'Sul'."));
    EXPECT_TRUE(MensagemNoRecusado(9, 12, 1).isEmpty());
}

TEST_F(AbsorptionGroups, ValuesImportNoContinuesAfterTheExistingSteps)
{
    exec(QStringLiteral(
        "INSERT INTO VELABSORCAOVARIAVEL (GABID, VAVPASSOTEMPO, VAVELEVACAO) VALUES (2,1,0.1),(2,2,0.2)"));
    // The "#" line is skipped and the file's times 0 and 1 are not kept: the rows become steps 3
    // and 4.
    ASSERT_TRUE(ImportaValoresAbsorcao({QStringLiteral("# t nivel"), QStringLiteral("0 1.5"), QStringLiteral("1 2.5")},
                                       2, 1, gravada.ui()));
    EXPECT_EQ(linhas(QStringLiteral("SELECT VAVPASSOTEMPO, VAVELEVACAO, VAVVELOCIDADEX FROM VELABSORCAOVARIAVEL "
                                    "WHERE GABID=2 ORDER BY 1")),
              (QStringList{"1|0.1|-", "2|0.2|-", "3|1.5|-", "4|2.5|-"}));
    gravada.resposta = true;
    ASSERT_TRUE(ImportaValoresAbsorcao({QStringLiteral("0 1 0.5 -0.5")}, 1, 3, gravada.ui()));
    EXPECT_EQ(linhas(QStringLiteral("SELECT VAVPASSOTEMPO, VAVELEVACAO, VAVVELOCIDADEX, VAVVELOCIDADEY FROM "
                                    "VELABSORCAOVARIAVEL WHERE GABID=1")),
              QStringList{"1|1|0.5|-0.5"});
}

TEST_F(AbsorptionGroups, ValuesFileWithAnEmptyMiddleLineFailsWithItsOwnMessage)
{
    exec(QStringLiteral("INSERT INTO VELABSORCAOVARIAVEL (GABID, VAVPASSOTEMPO, VAVELEVACAO) VALUES (2,1,0.1)"));
    gravada.resposta = true;
    EXPECT_FALSE(ImportaValoresAbsorcao({QStringLiteral("0 1.5"), QStringLiteral(""), QStringLiteral("2 2.5")}, 2, 1,
                                        gravada.ui()));
    EXPECT_EQ(gravada.mensagens, QStringList{QStringLiteral("Formato de arquivo incorreto")});
    // The stored step survives the failed import, even with every question answered Yes.
    EXPECT_EQ(linhas(QStringLiteral("SELECT VAVPASSOTEMPO FROM VELABSORCAOVARIAVEL WHERE GABID=2")), QStringList{"1"});
}

TEST_F(AbsorptionGroups, RemovingStepTwoOfFiveRenumbersTheLaterOnes)
{
    // Each elevation equals its old step, which shows the rows that moved: elevation 3 ends at
    // step 2. Group 1's step 3 must stay, as renumbering is limited to one group.
    exec(
        QStringLiteral("INSERT INTO VELABSORCAOVARIAVEL (GABID, VAVPASSOTEMPO, VAVELEVACAO) VALUES "
                       "(2,1,1),(2,2,2),(2,3,3),(2,4,4),(2,5,5),(1,3,9)"));
    RemoveValorAbsorcao(2, 2);
    EXPECT_EQ(
        linhas(QStringLiteral("SELECT VAVPASSOTEMPO, VAVELEVACAO FROM VELABSORCAOVARIAVEL WHERE GABID=2 ORDER BY 1")),
        (QStringList{"1|1", "2|3", "3|4", "4|5"}));
    EXPECT_EQ(valor(QStringLiteral("SELECT VAVPASSOTEMPO FROM VELABSORCAOVARIAVEL WHERE GABID=1")),
              QStringLiteral("3"));
}

} // namespace
