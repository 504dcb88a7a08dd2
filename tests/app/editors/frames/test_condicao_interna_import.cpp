// The importers of internal conditions and of their time series, on the
// project fixture: kinds, NULL columns, failures by line, comments, the
// transport variant's questions.
#include "EntradasFixture.h"
#include "ImportaCondicoesInternas.h"

using hydrotest::EntradasProject;

namespace {

// %1 takes the value type, the argument the importer gets right after the model id, so a read sees
// one value type of model 12. In the rows returned, fields are joined with '|' and a NULL shows as
// '-', which tells an unset coefficient from a stored zero.
const QString kSelMH = QStringLiteral(
    "SELECT CIHNONUMERO, CIHNOA, CIHNOB, CIHTIPO, CIHCOEFA, CIHCOEFB, CIHCOEFC, CIHINTVARIACAO "
    "FROM CONDICAOINTERNAMH WHERE MDHID=12 AND CIHTIPOVALOR=%1 ORDER BY CIHNONUMERO");

QString formato(int linha)
{
    return QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha %1.").arg(linha);
}

class CondicaoInternaImport : public EntradasProject {};

// A line gives the node, nodes A and B and the kind, then what the kind takes: kind 0 fills three
// coefficients, kind 1 the interval, kind 2 a single value, kind 3 nothing. "9 8 10 2 -1.25" puts
// its value in CIHCOEFC, not in CIHCOEFA. The last line mixes tab, comma and blank as separators,
// and a comma followed by a blank yields no empty field.
TEST_F(CondicaoInternaImport, EachKindStoresItsFieldsAndNullForTheRest)
{
    // An interval on the first line must not leak into the next lines.
    ImportaCondicoesInternasMH(
        {QStringLiteral("# titulo"), QStringLiteral("5 4 6 1 3600"), QStringLiteral("7 6 8 0 0.25 0.75 1.5"),
         QStringLiteral(""), QStringLiteral("9 8 10 2 -1.25"), QStringLiteral("12\t11, 13 3")},
        12, 1, gravada.ui());
    EXPECT_EQ(linhas(kSelMH.arg(1)), (QStringList{"5|4|6|1|-|-|-|3600", "7|6|8|0|0.25|0.75|1.5|-",
                                                  "9|8|10|2|-|-|-1.25|-", "12|11|13|3|-|-|-|-"}));
    EXPECT_TRUE(gravada.mensagens.isEmpty());
    EXPECT_TRUE(gravada.perguntas.isEmpty()); // no rows before: nothing asked
    // Six is the number of lines in the file, title and empty line included, although four rows
    // are stored.
    EXPECT_EQ(gravada.inicio, 6);
    EXPECT_EQ(gravada.passos, 6); // skipped lines advance the gauge too
    EXPECT_TRUE(gravada.fechou);
    EXPECT_FALSE(conn().InTransaction());
}

struct CasoFalha {
    const char* nome;
    QStringList arquivo;
    int linha;
    QStringList ficam; // conditioned nodes stored afterwards
};

class CondicaoInternaFalha : public EntradasProject, public ::testing::WithParamInterface<CasoFalha> {};

// Node 2 is stored beforehand and its removal is agreed to, so the list left tells the outcomes
// apart: {"2"} means the removal and the new rows were rolled back together, {"5", "7"} that the
// removal and the lines before the failing last one were committed. In both the user gets one
// message and no transaction stays open.
TEST_P(CondicaoInternaFalha, BadLineKeepsOldRowsOrTheLinesBeforeALastOne)
{
    exec(
        QStringLiteral("INSERT INTO CONDICAOINTERNAMH (MDHID, CIHNONUMERO, CIHTIPOVALOR, CIHNOA, CIHNOB, CIHTIPO) "
                       "VALUES (12, 2, 0, 1, 3, 3)"));
    gravada.resposta = true; // the old rows are removed ... and come back on a rollback
    const CasoFalha& c = GetParam();
    ImportaCondicoesInternasMH(c.arquivo, 12, 0, gravada.ui());
    EXPECT_EQ(linhas(QStringLiteral("SELECT CIHNONUMERO FROM CONDICAOINTERNAMH WHERE MDHID=12 ORDER BY 1")), c.ficam);
    EXPECT_EQ(gravada.mensagens, QStringList{formato(c.linha)});
    ASSERT_EQ(gravada.log.size(), 1);
    EXPECT_FALSE(conn().InTransaction());
}

// In the first four cases a good line follows the bad one, so nothing new may stay. Kind 0 fails
// with one coefficient instead of three, node 5 fails when given twice, and a '#' after blanks is
// read as data, not as a comment. The last case lacks coefficients too, but on the final line.
INSTANTIATE_TEST_SUITE_P(
    Casos, CondicaoInternaFalha,
    ::testing::Values(
        CasoFalha{"KindZeroWithFiveFields", {"5 4 6 3", "7 6 8 0 0.5", "9 8 10 3"}, 2, {"2"}},
        CasoFalha{"LineThreeOfSix", {"# t", "5 4 6 3", "7 6 x 3", "9 8 10 3", "11 10 12 3", "13 12 14 3"}, 3, {"2"}},
        CasoFalha{"RepeatedNode", {"5 4 6 3", "5 6 8 3", "9 8 10 3"}, 2, {"2"}},
        CasoFalha{"BlankThenHash", {"5 4 6 3", "  # comentario", "9 8 10 3"}, 2, {"2"}},
        CasoFalha{"LastLineKeepsTheRest", {"5 4 6 3", "7 6 8 3", "# c", "9 8 10 0 1"}, 4, {"5", "7"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// A file without data lines still asks and commits the removal. A line of blanks is skipped here,
// not taken as a bad last line.
TEST_F(CondicaoInternaImport, CommentOnlyFileAnsweredYesEmptiesTheList)
{
    exec(
        QStringLiteral("INSERT INTO CONDICAOINTERNAMH (MDHID, CIHNONUMERO, CIHTIPOVALOR, CIHNOA, CIHNOB, CIHTIPO) "
                       "VALUES (12, 2, 0, 1, 3, 3), (12, 2, 1, 1, 3, 3)"));
    gravada.resposta = true;
    ImportaCondicoesInternasMH({QStringLiteral("# so comentario"), QStringLiteral("   ")}, 12, 0, gravada.ui());
    EXPECT_EQ(gravada.perguntas, QStringList{QStringLiteral("Remove as condições internas existentes ?")});
    // Only the value type imported is touched.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CIHTIPOVALOR FROM CONDICAOINTERNAMH WHERE MDHID=12")), QStringList{"1"});
    EXPECT_TRUE(gravada.mensagens.isEmpty());
}

// The answer is not set, so the test relies on its initial value meaning no: node 2 stays beside
// the new node 5.
TEST_F(CondicaoInternaImport, NoExtendsTheOldList)
{
    exec(
        QStringLiteral("INSERT INTO CONDICAOINTERNAMH (MDHID, CIHNONUMERO, CIHTIPOVALOR, CIHNOA, CIHNOB, CIHTIPO) "
                       "VALUES (12, 2, 0, 1, 3, 3)"));
    ImportaCondicoesInternasMH({QStringLiteral("5 4 6 3")}, 12, 0, gravada.ui());
    EXPECT_EQ(linhas(QStringLiteral("SELECT CIHNONUMERO FROM CONDICAOINTERNAMH ORDER BY 1")), (QStringList{"2", "5"}));
}

// The stored step is the position among the data lines, not the first column: the lines starting
// with 0 and 3600 become steps 1 and 2, the comment and the empty line taking no number. A second
// import replaces the steps without asking, instead of going on at 3.
TEST_F(CondicaoInternaImport, SeriesImportedTwiceGivesTheSameSteps)
{
    exec(
        QStringLiteral("INSERT INTO CONDICAOINTERNAMH (MDHID, CIHNONUMERO, CIHTIPOVALOR, CIHNOA, CIHNOB, CIHTIPO) "
                       "VALUES (12, 5, 0, 4, 6, 1)"));
    const QStringList serie{QStringLiteral("# t a b c"), QStringLiteral("0 0.5 0.5 1"), QStringLiteral(""),
                            QStringLiteral("3600 0.25 0.75 2.5")};
    const QString sel = QStringLiteral(
        "SELECT CIHPASSOTEMPO, CVHCOEFA, CVHCOEFB, CVHCOEFC, CVHNOA, CVHNOB FROM "
        "CONDINTERNAMHVARTEMPO WHERE MDHID=12 AND CIHNONUMERO=5 ORDER BY 1");
    ImportaCondInternaVarTempoMH(serie, 12, 5, 0, gravada.ui());
    const QStringList primeira = linhas(sel);
    EXPECT_EQ(primeira, (QStringList{"1|0.5|0.5|1|-|-", "2|0.25|0.75|2.5|-|-"}));
    ImportaCondInternaVarTempoMH(serie, 12, 5, 0, gravada.ui());
    EXPECT_EQ(linhas(sel), primeira);
    EXPECT_TRUE(gravada.perguntas.isEmpty());
}

TEST_F(CondicaoInternaImport, SeriesWithoutItsConditionStoresNothing)
{
    ImportaCondInternaVarTempoMH({QStringLiteral("1 0.5 0.5 1"), QStringLiteral("2 0.5 0.5 1")}, 12, 99, 0,
                                 gravada.ui());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONDINTERNAMHVARTEMPO")), QStringLiteral("0"));
    EXPECT_EQ(gravada.mensagens, QStringList{formato(1)});
}

// One row of each substance letter is stored first. The salt import replaces node 2 and the
// Eulerian one node 3, while node 4 of 'T' stays: the removal is limited to the substance
// imported.
TEST_F(CondicaoInternaImport, TransportVariantAsksWithTheSubstanceName)
{
    exec(
        QStringLiteral("INSERT INTO NOSRECIRCULACAO (MT2ID, NRENORESULT, NRETIPOSUBSTANCIA, NRETIPORECIRCULACAO) "
                       "VALUES (21, 2, 'S', '3'), (21, 3, 'E', '3'), (21, 4, 'T', '3')"));
    gravada.resposta = true;
    ImportaCondicoesInternas({QStringLiteral("5 4 6 2 1.5")}, 21, TTipoSubstancia::Sal, gravada.ui());
    ImportaCondicoesInternas({QStringLiteral("7 6 8 0 1 2 3")}, 21, TTipoSubstancia::Euleriano, gravada.ui());
    ASSERT_EQ(gravada.perguntas.size(), 2);
    // The placeholder brings its own leading blank, as the question is written.
    EXPECT_EQ(gravada.perguntas[0], QStringLiteral("Remove as condições internas existentes  de Salinidade?"));
    EXPECT_EQ(gravada.perguntas[1], QStringLiteral("Remove as condições internas existentes ?"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT NRENORESULT, NRETIPOSUBSTANCIA, NRETIPORECIRCULACAO, NRENO_A, NRENO_B, "
                                    "NREA, NREB, NREC, NREINTVARIACAO FROM NOSRECIRCULACAO ORDER BY 1")),
              (QStringList{"4|T|3|-|-|-|-|-|-", "5|S|2|4|6|-|-|1.5|-", "7|E|0|6|8|1|2|3|-"}));

    // The series is for node 5 of substance S, the condition the salt import above has just
    // stored.
    ImportaCondInternaVarTempo({QStringLiteral("1 0.1 0.2 0.3"), QStringLiteral("2 0.4 0.5 0.6")}, 21, 5,
                               QStringLiteral("S"), gravada.ui());
    EXPECT_EQ(linhas(QStringLiteral("SELECT NVTPASSOTEMPO, NVTA, NVTB, NVTC FROM NOSRECIRCVARTEMPO ORDER BY 1")),
              (QStringList{"1|0.1|0.2|0.3", "2|0.4|0.5|0.6"}));
}

} // namespace
