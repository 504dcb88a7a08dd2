// The coupled wave nodes: the row check, the selection on the mesh stored in
// one transaction with its conflicts, and the import.
#include "AcopladosFixture.h"
#include "NosAcoplados.h"

namespace {

// Checks the functions that keep the nodes coupled to wave generation and to wave propagation, two
// lists held in one table and told apart by NOATIPO. poe() writes rows straight into the table and
// lista() reads one kind back, so the results do not rest on the functions under test. Notices
// about nodes already coupled are collected in avisos, while questions, messages, log and progress
// go to gravada. Both stores accumulate until a test clears them.
class CoupledNodes : public hydrotest::AcopladosProject {
protected:
    void poe(int tipo, std::initializer_list<int> nos)
    {
        // The values go in by position: mesh 1, node, model 12, kind.
        for (int n : nos)
            exec(QStringLiteral("INSERT INTO NOSMODELOONDAACOPLADOS VALUES (1,%1,12,%2)").arg(n).arg(tipo));
    }
    QStringList lista(int tipo)
    {
        return linhas(QStringLiteral("SELECT NONUMERO FROM NOSMODELOONDAACOPLADOS WHERE MDHID=12 AND NOATIPO=%1 "
                                     "ORDER BY 1")
                          .arg(tipo));
    }
    QStringList avisos;
    TAvisosNosAcoplados aviso{[this](const QString& m) { avisos << m; }};
};

TEST_F(CoupledNodes, NodeOfTheOtherListIsRefusedWithThatListsText)
{
    poe(NosOnda::Propagacao, {4});
    poe(NosOnda::Geracao, {6});
    EXPECT_EQ(RecusaNoAcoplado(12, 4, NosOnda::Geracao),
              QStringLiteral("O nó 4 já esta acoplado ao modelo de propagação de onda."));
    EXPECT_EQ(RecusaNoAcoplado(12, 6, NosOnda::Propagacao),
              QStringLiteral("O nó 6 já esta acoplado ao modelo de geração de onda."));
    EXPECT_TRUE(RecusaNoAcoplado(12, 4, NosOnda::Propagacao).isEmpty());
    EXPECT_TRUE(RecusaNoAcoplado(11, 4, NosOnda::Geracao).isEmpty()) << "another model's nodes";
}

TEST_F(CoupledNodes, SelectionAddsNewNodesAndReturnsTheOtherListsAsConflicts)
{
    poe(NosOnda::Geracao, {2, 3});
    poe(NosOnda::Propagacao, {7});
    // Node 3 is already listed and is passed over, 7 belongs to the other list and comes back as
    // the conflict, and 9, given twice, is stored once.
    EXPECT_EQ(GravaSelecaoNosAcoplados(12, 1, NosOnda::Geracao, {3, 7, 9, 9}, false), std::vector<int>{7});
    EXPECT_EQ(lista(NosOnda::Geracao), (QStringList{"2", "3", "9"}));
    // Removing first keeps only the selection.
    EXPECT_TRUE(GravaSelecaoNosAcoplados(12, 1, NosOnda::Geracao, {5}, true).empty());
    EXPECT_EQ(lista(NosOnda::Geracao), QStringList{"5"});
    // An empty selection deletes every node of its kind, and only those.
    EXPECT_TRUE(GravaSelecaoNosAcoplados(12, 1, NosOnda::Geracao, {}, false).empty());
    EXPECT_TRUE(lista(NosOnda::Geracao).isEmpty());
    EXPECT_EQ(lista(NosOnda::Propagacao), QStringList{"7"});
}

TEST_F(CoupledNodes, FailedSelectionKeepsTheOldListWhole)
{
    poe(NosOnda::Geracao, {2, 3});
    // Node 99 is not on the mesh: the removal done before it comes back.
    EXPECT_THROW(GravaSelecaoNosAcoplados(12, 1, NosOnda::Geracao, {4, 99}, true), std::exception);
    EXPECT_EQ(lista(NosOnda::Geracao), (QStringList{"2", "3"}));
    // The function must also end its transaction when it throws, or later statements on this
    // connection would run inside it.
    EXPECT_FALSE(conn().InTransaction());
}

TEST_F(CoupledNodes, ConflictChoices)
{
    struct Caso {
        int escolha;
        QStringList geracao, propagacao;
    };
    // Choice 1 leaves node 7 in the propagation list, 2 moves it to generation, and 3 keeps it in
    // both.
    for (const Caso& c : {Caso{1, {}, {"7"}}, Caso{2, {"7"}, {}}, Caso{3, {"7"}, {"7"}}}) {
        exec(QStringLiteral("DELETE FROM NOSMODELOONDAACOPLADOS"));
        poe(NosOnda::Propagacao, {7});
        ResolveConflitosNosAcoplados(12, 1, NosOnda::Geracao, {7}, c.escolha);
        EXPECT_EQ(lista(NosOnda::Geracao), c.geracao) << c.escolha;
        EXPECT_EQ(lista(NosOnda::Propagacao), c.propagacao) << c.escolha;
    }
}

TEST_F(CoupledNodes, ImportWhoseThirdLineHasNoNumberKeepsNoneOfTheFile)
{
    // Text after the number is tolerated, so "3 x" reads as node 3. Nodes 2 and 3 were therefore
    // good when "abc" failed, and still neither may stay.
    EXPECT_FALSE(ImportaNosAcoplados({"2", "3 x", "abc"}, 12, 1, NosOnda::Geracao, gravada.ui(), aviso));
    EXPECT_TRUE(lista(NosOnda::Geracao).isEmpty());
    EXPECT_EQ(gravada.mensagens, QStringList{"Arquivo com formato incorreto. Erro encontrado na linha 3."});
    EXPECT_EQ(gravada.log.size(), 1);
    EXPECT_TRUE(gravada.fechou);
    EXPECT_FALSE(conn().InTransaction());
    // A node the mesh lacks fails its line as well.
    gravada.mensagens.clear();
    EXPECT_FALSE(ImportaNosAcoplados({"# nós", "2", "99"}, 12, 1, NosOnda::Geracao, gravada.ui(), aviso));
    EXPECT_EQ(gravada.mensagens, QStringList{"Arquivo com formato incorreto. Erro encontrado na linha 3."});
    EXPECT_TRUE(lista(NosOnda::Geracao).isEmpty());
}

TEST_F(CoupledNodes, ImportReportsListedNodesOnceAndOffersToMoveTheOtherLists)
{
    poe(NosOnda::Geracao, {2});
    poe(NosOnda::Propagacao, {7, 8});
    gravada.resposta = false; // keep the list; do not move
    // Node 2 was coupled before and 4 repeats within the file, so both are named in one notice,
    // each once although 2 appears twice. "7, 1" reads as node 7, which with 8 belongs to
    // propagation and goes into the question.
    EXPECT_TRUE(
        ImportaNosAcoplados({"2", "4\t0.5", "2", "4", "7, 1", "8"}, 12, 1, NosOnda::Geracao, gravada.ui(), aviso));
    EXPECT_EQ(lista(NosOnda::Geracao), (QStringList{"2", "4"}));
    EXPECT_EQ(avisos, QStringList{"Os nós 2,4 não foram inseridos, pois já estavam acoplados."});
    EXPECT_EQ(gravada.perguntas,
              (QStringList{"Deseja remover os nós já existentes?",
                           "Os nó(s) 7,8 não foi(ram) inserido(s), pois esta(o) acoplado(s) ao MPO. Deseja "
                           "passa-lo(s) para o MGO?"}));
    // One step per line of the file, skipped nodes included.
    EXPECT_EQ(gravada.passos, 6);

    // Importing propagation nodes: Yes removes the list and moves node 2.
    avisos.clear();
    gravada.perguntas.clear();
    gravada.resposta = true;
    EXPECT_TRUE(ImportaNosAcoplados({"2", "9", "9"}, 12, 1, NosOnda::Propagacao, gravada.ui(), aviso));
    EXPECT_EQ(gravada.perguntas.last(),
              "Os nó(s) 2 não foi(ram) inserido(s), pois esta(o) acoplado(s) ao MGO. "
              "Deseja passa-lo(s) para o MPO?");
    EXPECT_EQ(avisos, QStringList{"O nó 9 não foi inserido, pois já estava acoplado."});
    // The old 7 and 8 went with the first Yes. The second moved node 2 over, which leaves 4 alone
    // in the generation list.
    EXPECT_EQ(lista(NosOnda::Propagacao), (QStringList{"2", "9"}));
    EXPECT_EQ(lista(NosOnda::Geracao), QStringList{"4"});
}

} // namespace
