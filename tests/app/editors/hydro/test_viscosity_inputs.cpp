// The turbulent viscosity table: import, value dialog on the visible rows,
// region selection.
#include "EntradasFixture.h"
#include "ViscosidadeHidro.h"

using hydrotest::EntradasProject;

namespace {

// Model 12 starts with elements 3, 7 and 12; model 11 has a row for element 3 too, to show whether
// a change leaks into another model.
class ViscosityInputs : public EntradasProject {
protected:
    void SetUp() override
    {
        // Comes first, because the rows below go into the project the base class prepares.
        EntradasProject::SetUp();
        exec(
            QStringLiteral("INSERT INTO VISCOSIDADEMH (MDHID, MALID, ELENUMERO, VISVISCOSIDADE) VALUES "
                           "(12,1,3,0.1),(12,1,7,0.2),(12,1,12,0.3),(11,1,3,0.9)"));
    }
    QStringList tabela()
    {
        return linhas(QStringLiteral("SELECT ELENUMERO, VISVISCOSIDADE FROM VISCOSIDADEMH WHERE MDHID=12 ORDER BY 1"));
    }
};

TEST_F(ViscosityInputs, LineUpdatesOrAddsItsElementAndTheLastValueWins)
{
    // The lines use a space, a comma and a tab as separators. Element 12 is updated and 4 is
    // added, then overwritten by its second line; 3 and 7 remain, so the old rows were not
    // removed.
    ASSERT_TRUE(ImportaViscosidade({QStringLiteral("# elemento viscosidade"), QStringLiteral("12 0.5"),
                                    QStringLiteral("4,0.25"), QStringLiteral("4\t0.75")},
                                   12, 1, gravada.ui()));
    EXPECT_EQ(tabela(), (QStringList{"3|0.1", "4|0.75", "7|0.2", "12|0.5"}));
    EXPECT_EQ(gravada.perguntas, QStringList{QStringLiteral("Deseja remover os registros existentes?")});
}

TEST_F(ViscosityInputs, AbsentElementOrBlankLineFailsAtItsLineWithTheTableUnchanged)
{
    // With the removal accepted, an unchanged table shows that the deletion is undone along with
    // the valid lines read before the bad one.
    gravada.resposta = true; // the removal comes back too
    const QStringList antes = tabela();
    EXPECT_FALSE(ImportaViscosidade({QStringLiteral("# t"), QStringLiteral("12 0.5"), QStringLiteral("99 0.5")}, 12, 1,
                                    gravada.ui()));
    EXPECT_FALSE(ImportaViscosidade({QStringLiteral("12 0.5"), QStringLiteral("")}, 12, 1, gravada.ui()));
    EXPECT_EQ(tabela(), antes);
    EXPECT_EQ(gravada.mensagens,
              (QStringList{QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha 3."),
                           QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha 2.")}));
    EXPECT_FALSE(conn().InTransaction());
}

TEST_F(ViscosityInputs, DialogChangesTheFilteredRowsOrEveryRowOfTheModel)
{
    // The list limits the change to elements 3 and 7; nullopt means every row of model 12.
    AplicaValorViscosidade(12, 0.004, std::vector<int>{3, 7});
    EXPECT_EQ(tabela(), (QStringList{"3|0.004", "7|0.004", "12|0.3"}));
    AplicaValorViscosidade(12, 0.5, std::nullopt);
    EXPECT_EQ(tabela(), (QStringList{"3|0.5", "7|0.5", "12|0.5"}));
    EXPECT_EQ(valor(QStringLiteral("SELECT VISVISCOSIDADE FROM VISCOSIDADEMH WHERE MDHID=11")), QStringLiteral("0.9"));
}

TEST_F(ViscosityInputs, RegionAddingTenAndElevenGivesNewRowsAtTheDefault)
{
    // Leaves element 12 without a row, for the negative check at the end.
    exec(QStringLiteral("DELETE FROM VISCOSIDADEMH WHERE ELENUMERO=12"));
    // Returns just the elements that had no row; 3 and 7 keep their values.
    EXPECT_EQ(AplicaRegiaoViscosidade(12, 1, {3, 7, 10, 11}), (std::vector<int>{10, 11}));
    EXPECT_EQ(tabela(), (QStringList{"3|0.1", "7|0.2", "10|1e-06", "11|1e-06"}));
    EXPECT_TRUE(ViscosidadeExiste(12, 10));
    EXPECT_FALSE(ViscosidadeExiste(12, 12));
}

} // namespace
