// The wind frame's imports on the project fixture: the uniform series (No
// numbers on), steady stations, one station with its series, node points (a
// listed node skipped, an absent node failing the file) and a node's series;
// every failure leaves the tables as they were.
#include "EntradasFixture.h"
#include "VentoImportacao.h"

using hydrotest::EntradasProject;

namespace {

// The line number counts from 1 over the whole input, comment lines included: after "# c" and one
// good line, a bad third line is reported as 3.
QString formato(int linha)
{
    return QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha %1.").arg(linha);
}

class WindImports : public EntradasProject {
protected:
    void SetUp() override
    {
        EntradasProject::SetUp();
        // Wind 50 belongs to model 12 and is the one imported into; wind 51, on model 11, serves
        // to show that other winds are not touched.
        exec(
            QStringLiteral("INSERT INTO VENTO (VENID, MDHID, VENTIPODIRECAOGERAL, VENTIPODIRECAOESPECIFICO) "
                           "VALUES (50, 12, 1, 1), (51, 11, 1, 1)"));
    }
};

TEST_F(WindImports, UniformSeriesNumbersStepsAndNoKeepsTheOldOnes)
{
    exec(QStringLiteral("INSERT INTO VENTOVARIAVELNOTEMPO VALUES (50, 1, 9, 9)"));
    // The input mixes the accepted separators, blanks, a tab and a comma, with a comment and an
    // empty line, neither of which becomes a step.
    const QStringList l{QStringLiteral("# i v d"), QStringLiteral("1 2.5 90"), QStringLiteral(""),
                        QStringLiteral("2\t3, 180.5")};
    // The recorder answers No by default, so the old step 1 stays and the file's steps 1 and 2 are
    // stored as 2 and 3.
    ASSERT_TRUE(ImportaVentoUniforme(l, 50, gravada.ui()));
    EXPECT_EQ(gravada.perguntas, QStringList{QStringLiteral("Deseja remover os registros existentes?")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT VVTPASSOTEMPO, VVTINTENSIDADE, VVTANGULO FROM VENTOVARIAVELNOTEMPO "
                                    "WHERE VENID=50 ORDER BY 1")),
              (QStringList{"1|9|9", "2|2.5|90", "3|3|180.5"}));
    // With Yes the old rows go first, and the same input is stored as steps 1 and 2.
    gravada.resposta = true;
    ASSERT_TRUE(ImportaVentoUniforme(l, 50, gravada.ui()));
    EXPECT_EQ(linhas(QStringLiteral("SELECT VVTPASSOTEMPO FROM VENTOVARIAVELNOTEMPO WHERE VENID=50 ORDER BY 1")),
              (QStringList{"1", "2"}));
}

TEST_F(WindImports, BadLineOfAnyImportRollsBackEvenTheRemoval)
{
    exec(
        QStringLiteral("INSERT INTO ESTACAOVENTO (EVHID, VENID, EVHESTACAO, EVHCOORDX, EVHCOORDY) "
                       "VALUES (7, 50, 'velha', 1, 2)"));
    exec(QStringLiteral("INSERT INTO VENTOVARIAVELNOTEMPO VALUES (50, 1, 9, 9)"));
    gravada.resposta = true;
    // Both tables are captured as text after the old rows are in, so the comparison at the end
    // notices a lost row as well as a leftover one.
    const QString antes = linhas(QStringLiteral("SELECT * FROM ESTACAOVENTO")).join(';') +
                          linhas(QStringLiteral("SELECT * FROM VENTOVARIAVELNOTEMPO")).join(';');
    // Each input has good lines before the bad one, so some work is already done when it fails:
    // "x" is no number, "2 2" lacks a field and "a" is no number. The single-station import
    // signals failure with 0 because it otherwise returns the new EVHID.
    EXPECT_FALSE(
        ImportaEstacoesVentoPermanentes({QStringLiteral("A 1 2 3 4"), QStringLiteral("B 1 x 3 4")}, 50, gravada.ui()));
    EXPECT_EQ(ImportaEstacaoVento({QStringLiteral("A 1 2"), QStringLiteral("1 2 3"), QStringLiteral("2 2")}, 50,
                                  gravada.ui()),
              0);
    EXPECT_FALSE(ImportaVentoUniforme({QStringLiteral("# c"), QStringLiteral("1 2 3"), QStringLiteral("2 a 3")}, 50,
                                      gravada.ui()));
    EXPECT_EQ(gravada.mensagens, (QStringList{formato(2), formato(3), formato(3)}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT * FROM ESTACAOVENTO")).join(';') +
                  linhas(QStringLiteral("SELECT * FROM VENTOVARIAVELNOTEMPO")).join(';'),
              antes);
    // A transaction left open would keep the failed changes pending and get in the way of the next
    // import.
    EXPECT_FALSE(conn().InTransaction());
}

TEST_F(WindImports, SteadyStationsCutTheirNamesAndYesReplacesThem)
{
    exec(
        QStringLiteral("INSERT INTO ESTACAOVENTO (EVHID, VENID, EVHESTACAO, EVHCOORDX, EVHCOORDY) "
                       "VALUES (7, 50, 'velha', 1, 2), (8, 51, 'outra', 1, 2)"));
    gravada.resposta = true;
    // The fields are name, x, y, angle and intensity, split by blanks or commas. Names are cut to
    // 10 characters, so "EstacaoDoPortoNorte" becomes "EstacaoDoP".
    ASSERT_TRUE(ImportaEstacoesVentoPermanentes(
        {QStringLiteral("EstacaoDoPortoNorte 10.5 20 45 3.5"), QStringLiteral("Sul,1,2,270,0.5")}, 50, gravada.ui()));
    EXPECT_EQ(gravada.perguntas, QStringList{QStringLiteral("Deseja remover as estações de vento existentes?")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT EVHESTACAO, EVHCOORDX, EVHCOORDY, EVHANGULO, EVHINTENSIDADE FROM "
                                    "ESTACAOVENTO WHERE VENID=50 ORDER BY EVHCOORDX DESC")),
              (QStringList{"EstacaoDoP|10.5|20|45|3.5", "Sul|1|2|270|0.5"}));
    // Yes removes only the stations of wind 50; 'outra' on wind 51 must survive.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ESTACAOVENTO WHERE VENID=51")), QStringLiteral("1"));
}

TEST_F(WindImports, StationWithSeriesAfterLeadingCommentsIsReturned)
{
    // The first line that is no comment describes the station, and the rest are its series as
    // step, intensity and angle, the reverse of the angle and intensity order of steady stations.
    // The name is cut to 15 characters here.
    const int evhid = ImportaEstacaoVento(
        {QStringLiteral("# estação"), QStringLiteral("# x y"), QStringLiteral("PontaDaPraiaGrande 100 200"),
         QStringLiteral("1 4 350"), QStringLiteral("# meio"), QStringLiteral("2 5 10")},
        50, gravada.ui());
    ASSERT_NE(evhid, 0);
    EXPECT_TRUE(gravada.perguntas.isEmpty());
    // SQLite joins the columns itself here and writes a real number as "100.0", unlike linhas,
    // whose QVariant text would drop the ".0".
    EXPECT_EQ(valor(QStringLiteral("SELECT EVHESTACAO || '|' || EVHCOORDX || '|' || EVHCOORDY FROM ESTACAOVENTO "
                                   "WHERE EVHID=%1")
                        .arg(evhid)),
              QStringLiteral("PontaDaPraiaGra|100.0|200.0"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT EVTPASSOTEMPO, EVTINTENSIDADE, EVTANGULO FROM ESTACAOVENTOVARTEMPO "
                                    "WHERE EVHID=%1 ORDER BY 1")
                         .arg(evhid)),
              (QStringList{"1|4|350", "2|5|10"}));
}

TEST_F(WindImports, NodePointsSkipAListedNodeAndFailOnOneTheMeshLacks)
{
    // Node 3 is listed beforehand and the default answer No keeps it, so the input's line for node
    // 3 meets an existing row.
    exec(
        QStringLiteral("INSERT INTO ESTACAOVENTONOESP (EVEID, VENID, MALID, NONUMERO, EVEANGULO, EVEINTENSIDADE) "
                       "VALUES (70, 50, 1, 3, 0, 1)"));
    ASSERT_TRUE(ImportaNosVentoPermanentes(
        {QStringLiteral("5 90 2"), QStringLiteral("3 45 7"), QStringLiteral("6\t180\t2.5")}, 50, 1, gravada.ui()));
    EXPECT_EQ(gravada.perguntas, QStringList{QStringLiteral("Deseja remover as informações de vento existentes?")});
    // A listed node costs only its own line: the old row keeps angle 0 and intensity 1, and node 6
    // after it is still stored.
    EXPECT_EQ(gravada.mensagens,
              QStringList{QStringLiteral("Já existe um nó com número 3 cadastrado. Linha ignorada.")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT NONUMERO, MALID, EVEANGULO, EVEINTENSIDADE FROM ESTACAOVENTONOESP "
                                    "WHERE VENID=50 ORDER BY 1")),
              (QStringList{"3|1|0|1", "5|1|90|2", "6|1|180|2.5"}));
    gravada.mensagens.clear();
    // Node 7 is good, but the mesh has only 15 nodes, so 99 fails the whole input. The count stays
    // at 3 because node 7 is rolled back as well.
    EXPECT_FALSE(ImportaNosVentoPermanentes({QStringLiteral("7 1 1"), QStringLiteral("99 1 1")}, 50, 1, gravada.ui()));
    EXPECT_EQ(gravada.mensagens, QStringList{formato(2)});
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ESTACAOVENTONOESP WHERE VENID=50")), QStringLiteral("3"));
}

TEST_F(WindImports, NodeSeriesNoAppendsAfterTheCountYesStartsAtOne)
{
    exec(QStringLiteral("INSERT INTO ESTACAOVENTONOESP (EVEID, VENID, MALID, NONUMERO) VALUES (70, 50, 1, 3)"));
    exec(QStringLiteral("INSERT INTO VENTOVARTEMPONOESP VALUES (70, 1, 1, 1), (70, 2, 2, 2)"));
    // Two steps exist and the answer is No, so the file's step 1 is stored as 3; after Yes below
    // it is stored as 1.
    ASSERT_TRUE(ImportaSerieNoVento({QStringLiteral("1 6 30")}, 70, gravada.ui()));
    EXPECT_EQ(
        linhas(QStringLiteral("SELECT VVEPASSOTEMPO, VVEINTENSIDADE, VVEANGULO FROM VENTOVARTEMPONOESP ORDER BY 1")),
        (QStringList{"1|1|1", "2|2|2", "3|6|30"}));
    gravada.resposta = true;
    ASSERT_TRUE(ImportaSerieNoVento({QStringLiteral("1 6 30")}, 70, gravada.ui()));
    EXPECT_EQ(linhas(QStringLiteral("SELECT VVEPASSOTEMPO FROM VENTOVARTEMPONOESP")), QStringList{"1"});
}

} // namespace
