// The pair checks of ducts and sills, the duct's reference nodes against the
// land boundary, the sill search.
#include "DutosSoleiras.h"
#include "EntradasFixture.h"

using hydrotest::EntradasProject;

namespace {

// Ducts 1 to 3 of model 12 join nodes 1-11, 2-12 and 3-13, and duct 9 of model 11 joins 4-14. The
// sills repeat the same ids and nodes.
class DuctsAndSills : public EntradasProject {
protected:
    void SetUp() override
    {
        EntradasProject::SetUp();
        exec(QStringLiteral("INSERT INTO DUTOMH (DUTID, MDHID) VALUES (1, 12), (2, 12), (3, 12), (9, 11)"));
        exec(
            QStringLiteral("INSERT INTO NOSDUTOMH (DUTID, NDTNOA, NDTNOB, MALID) VALUES (1, 1, 11, 1), "
                           "(2, 2, 12, 1), (3, 3, 13, 1), (9, 4, 14, 1)"));
        exec(QStringLiteral("INSERT INTO SOLEIRAMH (SOLID, MDHID) VALUES (1, 12), (2, 12), (3, 12), (9, 11)"));
        exec(
            QStringLiteral("INSERT INTO NOSSOLEIRAMH (SOLID, NSLNOA, NSLNOB, MALID) VALUES (1, 1, 11, 1), "
                           "(2, 2, 12, 1), (3, 3, 13, 1), (9, 4, 14, 1)"));
    }
};

TEST_F(DuctsAndSills, DuctPairMessagesInOrder)
{
    EXPECT_EQ(ChecaParDuto(1, 12, 6, 6), QStringLiteral("O nó A deve ser diferente do nó B."));
    // The arguments are duct, model, node A and node B. Node 1 is already an A in duct 1, so it
    // cannot serve as a B there; the next call tries the reverse with node 11.
    EXPECT_EQ(ChecaParDuto(1, 12, 6, 1), QStringLiteral("Já existe um nó A usando o nó B especificado neste duto."));
    EXPECT_EQ(ChecaParDuto(1, 12, 11, 6), QStringLiteral("Já existe um nó B usando o nó A especificado neste duto."));
    // A of one other duct, B of yet another.
    EXPECT_EQ(ChecaParDuto(1, 12, 2, 13),
              QStringLiteral("Já existe um outro duto utilizando um dos nós especificados."));
    // Ducts of another model do not count.
    EXPECT_TRUE(ChecaParDuto(1, 12, 4, 14).isEmpty());
    EXPECT_TRUE(ChecaParDuto(1, 12, 1, 11).isEmpty()); // the stored pair itself
}

TEST_F(DuctsAndSills, SillPairMessagesWithoutAnyDuct)
{
    // Sills and ducts share ids and nodes in this fixture, so a sill check that looked into the
    // duct table by mistake would still pass. Without ducts it cannot.
    exec(QStringLiteral("DELETE FROM DUTOMH"));
    EXPECT_EQ(ChecaParSoleira(1, 12, 6, 6), QStringLiteral("O nó A deve ser diferente do nó B."));
    EXPECT_EQ(ChecaParSoleira(1, 12, 6, 1),
              QStringLiteral("Já existe um nó A usando o nó B especificado nesta soleira."));
    EXPECT_EQ(ChecaParSoleira(1, 12, 11, 6),
              QStringLiteral("Já existe um nó B usando o nó A especificado nesta soleira."));
    // Node 2 belongs to sill 2 and node 13 to sill 3, so the clash need not come from a single
    // sill.
    EXPECT_EQ(ChecaParSoleira(1, 12, 2, 13),
              QStringLiteral("Já existe uma outra soleira utilizando um dos nós especificados."));
    // Nodes 4 and 14 are taken by sill 9, but that one is of model 11.
    EXPECT_TRUE(ChecaParSoleira(1, 12, 4, 14).isEmpty());
}

TEST_F(DuctsAndSills, LandBoundaryReferenceNodesAreRefused)
{
    // Node 1 is on "Costa", node 12 on "Ilha", node 5 is open ("AB"), 8 inside.
    EXPECT_EQ(ChecaReferenciasDuto(1, 1, 8),
              QStringLiteral("O nó A pertence a fronteira de terra, não pode ser usado como referência de nível."));
    // Node A is an inside node here, so the refusal can only come from B.
    EXPECT_EQ(ChecaReferenciasDuto(1, 8, 12),
              QStringLiteral("O nó B pertence a fronteira de terra, não pode ser usado como referência de nível."));
    // Open boundary and inside nodes are both accepted; only land nodes are refused.
    EXPECT_TRUE(ChecaReferenciasDuto(1, 5, 8).isEmpty());
    // Reference nodes are optional, and a missing one has nothing to check.
    EXPECT_TRUE(ChecaReferenciasDuto(1, std::nullopt, std::nullopt).isEmpty());
}

TEST_F(DuctsAndSills, SillSearch)
{
    // Node 12 is the B of sill 2 and node 3 is the A of sill 3, so the search has to look at both
    // ends.
    EXPECT_EQ(SoleiraDoNo(12, 12), 2);
    EXPECT_EQ(SoleiraDoNo(12, 3), 3);
    // The result is an empty optional, which tests as false.
    EXPECT_FALSE(SoleiraDoNo(12, 14)); // another model's sill
    EXPECT_EQ(TextoNoSemSoleira(14), QStringLiteral("O nó 14 não faz parte de nenhuma soleira."));
}

} // namespace
