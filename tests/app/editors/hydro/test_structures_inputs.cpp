// Bottom and surface structures: the bottom import, a movement's import and
// step removal, the grid's per-row presentation, the polygon round trip.
#include "EntradasFixture.h"
#include "EstruturasHidro.h"
#include "TEstruturasFlutuantes.h"

using hydrotest::EntradasProject;

namespace {

// Every test starts with surface structure 5 of model 12 already stored, with no movement steps.
// The tests call the import, removal and edit functions directly and then read the tables back as
// rows joined with "|". The texts those functions show or ask end up in gravada, where the tests
// compare them.
class StructuresInputs : public EntradasProject {
protected:
    void SetUp() override
    {
        EntradasProject::SetUp();
        exec(
            QStringLiteral("INSERT INTO ESTRUTURASUPERFICIE (ESUID, MDHID, ESUTIPO, ESUTIPODISTRIBUICAO, ESUNOME, "
                           "ESUINTERVALOTEMPO) VALUES (5, 12, 0, 2, 'balsa', 60)"));
        // The vertices take positions 1 to 3, so a vertex appended by a test is expected at
        // position 4. The parent row above goes in first because these rows refer to it by ESUID.
        exec(
            QStringLiteral("INSERT INTO GEOMETRIAESTRUTURASUP (ESUID, GESPOSICAO, GESXINICIAL, GESYINICIAL, "
                           "GESCALADO) VALUES (5,1,0,0,1),(5,2,10,0,1),(5,3,10,10,1)"));
    }
    QStringList movimento()
    {
        return linhas(
            QStringLiteral("SELECT MESPASSOTEMPO, MESDIRECAO, MESINTENSIDADE FROM MOVIMENTOESTRUTSUPERFICIE "
                           "WHERE ESUID=5 ORDER BY 1"));
    }
};

TEST_F(StructuresInputs, BottomImportReportsBadLinesByNumber)
{
    const QString arquivo = scratch.path(QStringLiteral("fundo.txt"));
    shelltest::writeFile(arquivo, "# no cd h l n a\n3 1.2 5 0.5 4 0.2\n7 1.0 4 0.4 2 0.1\n");
    // The "#" line is skipped. "3 1.2 5 0.5 4 0.2" comes back as "3|1|1.2|5|0.5|4|0.2": the extra
    // 1 after the node is the mesh, which has no column in the file.
    ASSERT_TRUE(ImportaEstruturasFundo(arquivo, 12, 1, 0, gravada.ui()));
    EXPECT_EQ(linhas(QStringLiteral("SELECT NONUMERO, MALID, ETRCOEFARRASTO, ETRALTURA, ETRLARGURA, ETRQUANTIDADE, "
                                    "ETRAREASECAO FROM ESTRUTURASMH WHERE MDHID=12 ORDER BY 1")),
              (QStringList{"3|1|1.2|5|0.5|4|0.2", "7|1|1|4|0.4|2|0.1"}));
    // A fractional number of structures (an integer column) and a node outside
    // the mesh fail their lines; nothing of those files stays.
    shelltest::writeFile(arquivo, "3 1.2 5 0.5 4 0.2\n# c\n9 1.0 4 0.4 2.5 0.1\n");
    EXPECT_FALSE(ImportaEstruturasFundo(arquivo, 12, 1, 0, gravada.ui()));
    shelltest::writeFile(arquivo, "3 1.2 5 0.5 4 0.2\n99 1.0 4 0.4 2 0.1\n");
    EXPECT_FALSE(ImportaEstruturasFundo(arquivo, 12, 1, 0, gravada.ui()));
    EXPECT_EQ(gravada.mensagens,
              (QStringList{QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha 3."),
                           QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha 2.")}));
    // Both failing files begin with a valid row for node 3. The count of 2 shows that this row was
    // not added and that the rows of the first import survived.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ESTRUTURASMH")), QStringLiteral("2"));
}

TEST_F(StructuresInputs, MovementImportNoContinuesTheNumbering)
{
    ASSERT_TRUE(ImportaMovimentoEstrutura({QStringLiteral("0 90 1.5"), QStringLiteral("1 180 2")}, 5, gravada.ui()));
    // The first import found no steps and asked nothing, so only this one raises the question. It
    // is answered no, and the new row goes in as step 3 after the two that are kept.
    ASSERT_TRUE(ImportaMovimentoEstrutura({QStringLiteral("# t d v"), QStringLiteral("2 270 0.5")}, 5, gravada.ui()));
    EXPECT_EQ(gravada.perguntas, QStringList{QStringLiteral("Deseja remover os registros existentes?")});
    EXPECT_EQ(movimento(), (QStringList{"1|90|1.5", "2|180|2", "3|270|0.5"}));
    gravada.resposta = true;
    EXPECT_FALSE(ImportaMovimentoEstrutura(
        {QStringLiteral("# t d v"), QStringLiteral("0 10 1"), QStringLiteral("1 20")}, 5, gravada.ui()));
    EXPECT_EQ(gravada.mensagens,
              QStringList{QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha 3.")});
    EXPECT_EQ(movimento().size(), 3);
}

TEST_F(StructuresInputs, RemovingStepThreeOfSixLeavesOneToFive)
{
    // The direction is ten times the step, so it still identifies a row after renumbering: the old
    // step 4 is expected as "3|40|1".
    for (int k = 1; k <= 6; ++k)
        exec(QStringLiteral("INSERT INTO MOVIMENTOESTRUTSUPERFICIE (MESPASSOTEMPO, ESUID, MESDIRECAO, MESINTENSIDADE) "
                            "VALUES (%1, 5, %2, 1)")
                 .arg(k)
                 .arg(k * 10));
    RemoveMovimentoEstrutura(5, 3);
    EXPECT_EQ(movimento(), (QStringList{"1|10|1", "2|20|1", "3|40|1", "4|50|1", "5|60|1"}));
}

TEST(StructuresPresentation, FixedHidesTheMovementAndShowsTheDashes)
{
    const TApresentacaoEstrutura nova = ApresentacaoEstrutura(0, 0);
    EXPECT_FALSE(nova.grupoMovimento);
    EXPECT_TRUE(nova.intervaloEditavel);
    EXPECT_FALSE(nova.movimentoTracos);
    EXPECT_TRUE(ApresentacaoEstrutura(0, 2).grupoMovimento);
    // The second argument is 2 here as well, which shows the movement group when the first is 0.
    // The fixed type therefore wins over the distribution.
    const TApresentacaoEstrutura fixa = ApresentacaoEstrutura(1, 2);
    EXPECT_FALSE(fixa.grupoMovimento);
    EXPECT_TRUE(fixa.movimentoTracos);
    EXPECT_TRUE(fixa.intervaloTracos);
    EXPECT_FALSE(fixa.intervaloEditavel);
    EXPECT_EQ(fixa.colunaCota, QStringLiteral("Cota de Base"));
    EXPECT_EQ(nova.colunaCota, QStringLiteral("Calado"));
    EXPECT_TRUE(ApresentacaoEstrutura(0, 1).intervaloTracos);
    EXPECT_EQ(TracosCampoDesabilitado(), QStringLiteral("------------------"));
}

TEST_F(StructuresInputs, PolygonEditedInTheMeshViewIsWrittenThroughSave)
{
    int marcada = 0;
    // The mesh view's structure mode, scripted: a fourth vertex added.
    EditaPoligonosEstrutura(12, 5, [&](TEstruturasFlutuantes& lista) {
        for (int i = 0; i < lista.Count(); ++i) {
            TEstruturaFlutuante e = lista.GetItems(i);
            // Only the structure whose id was passed to the call carries this mark; marcada stays
            // 0 if none does.
            if (!e.editou)
                continue;
            marcada = e.id;
            TVertEstrut p;
            p.x = 0;
            p.y = 10;
            p.param = 2;
            e.Poligono.push_back(p);
            // e is a local copy, so the new vertex reaches the list only through SetItems.
            lista.SetItems(i, e);
        }
    });
    EXPECT_EQ(marcada, 5);
    EXPECT_EQ(linhas(QStringLiteral("SELECT GESPOSICAO, GESXINICIAL, GESYINICIAL FROM GEOMETRIAESTRUTURASUP WHERE "
                                    "ESUID=5 ORDER BY 1")),
              (QStringList{"1|0|0", "2|10|0", "3|10|10", "4|0|10"}));
}

} // namespace
