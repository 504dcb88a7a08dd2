// The per-area flux imports: permanent stations and node values through
// ImportaTabelaFluxos, the station series, the node series and the series of
// one node, on the input-page fixture (flux rows 301-303 of model 12).
#include "EntradasFixture.h"
#include "ImportaTabelaFluxos.h"

using hydrotest::EntradasProject;

namespace {

QString formato(int linha)
{
    return QStringLiteral("Arquivo com formato incorreto. Erro encontrado na linha %1.").arg(linha);
}

// The last name is the rate column. The node layout leaves three names empty because its rows have
// no station name or coordinates; a node is looked up by its number instead.
const TTabelaFluxos kEstacoes{"ESTACAODEFLUXOS", "FLUID", "EFLID", "EFLESTACAO", "EFLCOORDX", "EFLCOORDY", "EFLTAXA"};
const TTabelaFluxos kNos{"ESTACAOFLUXOSNOESP", "FLUID", "EFEID", {}, {}, {}, "EFETAXA"};

class FluxImports : public EntradasProject {
protected:
    // The base fixture goes first, since the inserts use its connection and model 12. Flux 301
    // then gets one station and one node row, and node row 2 gets a series of two steps, so every
    // import below meets old data to keep or remove.
    void SetUp() override
    {
        EntradasProject::SetUp();
        exec(QStringLiteral(
            "INSERT INTO FLUXOSPORAREA (FLUID, MDHID, FLUTIPO) VALUES (301,12,1),(302,12,2),(303,12,3)"));
        exec(
            QStringLiteral("INSERT INTO ESTACAODEFLUXOS (EFLID, FLUID, EFLESTACAO, EFLCOORDX, EFLCOORDY, EFLTAXA) "
                           "VALUES (1, 301, 'velha', 0, 0, 1)"));
        exec(
            QStringLiteral("INSERT INTO ESTACAOFLUXOSNOESP (EFEID, FLUID, MALID, NONUMERO, EFETAXA) VALUES "
                           "(2, 301, 1, 4, 0.5)"));
        exec(QStringLiteral("INSERT INTO FLUXOSVARTEMPONOESP (EFEID, FVTPASSOTEMPO, FVTTAXA) VALUES (2,1,9),(2,2,8)"));
    }
    // Ordered by the row id, so the old station comes before the imported ones, which follow in
    // file order.
    QStringList estacoes()
    {
        return linhas(QStringLiteral(
            "SELECT EFLESTACAO, EFLCOORDX, EFLCOORDY, EFLTAXA FROM ESTACAODEFLUXOS WHERE FLUID=301 ORDER BY EFLID"));
    }
    QStringList nos()
    {
        return linhas(
            QStringLiteral("SELECT NONUMERO, EFETAXA, MALID FROM ESTACAOFLUXOSNOESP WHERE FLUID=301 ORDER BY EFEID"));
    }
};

// The name is cut to ten characters, "EstacaoMuitoLonga" to "EstacaoMui", and blanks or commas
// separate the fields.
TEST_F(FluxImports, PermanentStationsKeepTenCharactersAndAnsweredRemoval)
{
    gravada.resposta = false; // keep the old station
    ASSERT_TRUE(ImportaTabelaFluxosLinhas({"# estacao x y taxa", "EstacaoMuitoLonga 10.5 20 0.25", "", "B,1,2,3"},
                                          false, 301, kEstacoes, true, 1, gravada.ui()));
    EXPECT_EQ(estacoes(), (QStringList{"velha|0|0|1", "EstacaoMui|10.5|20|0.25", "B|1|2|3"}));
    EXPECT_EQ(gravada.perguntas, QStringList{"Deseja remover as estações existentes?"});

    // Only comments: nothing imported, the answered removal committed.
    gravada.resposta = true;
    ASSERT_TRUE(ImportaTabelaFluxosLinhas({"# a", "   ", "#b"}, false, 301, kEstacoes, true, 1, gravada.ui()));
    EXPECT_TRUE(estacoes().isEmpty());
}

// Node 99 is on the last line and still nothing of the file stays, unlike the import of internal
// conditions, where a failing last line keeps those before it. An unknown node has its own message
// without a line number; a missing rate gives the format message with its line.
TEST_F(FluxImports, NodeValuesLookUpTheirNodesAndFailWhole)
{
    gravada.resposta = true;
    EXPECT_FALSE(ImportaTabelaFluxosLinhas({"3 1.5", "# x", "99 2"}, true, 301, kNos, true, 1, gravada.ui()));
    EXPECT_EQ(gravada.mensagens, QStringList{"O nó 99 não existe"});
    EXPECT_EQ(nos(), QStringList{"4|0.5|1"}) << "the removal rolled back too";
    EXPECT_FALSE(gravada.log.isEmpty());

    EXPECT_FALSE(ImportaTabelaFluxosLinhas({"3 1.5", "5"}, true, 301, kNos, false, 1, gravada.ui()));
    EXPECT_EQ(gravada.mensagens.back(), formato(2));

    ASSERT_TRUE(ImportaTabelaFluxosLinhas({"3 1.5", "15\t2"}, true, 301, kNos, true, 1, gravada.ui()));
    EXPECT_EQ(nos(), (QStringList{"3|1.5|1", "15|2|1"}));
    EXPECT_FALSE(conn().InTransaction());
}

// Table and column names become part of the SQL text, as they cannot be bound like values, so a
// name that is not plain has to be refused before any statement runs. The 15 nodes still counted
// show that the statement inside the name had no effect.
TEST_F(FluxImports, TableAndColumnNamesMustBePlain)
{
    TTabelaFluxos t = kNos;
    t.campoTaxa = "EFETAXA) VALUES (1,2); DROP TABLE [NO]; --";
    EXPECT_THROW(ImportaTabelaFluxosLinhas({"3 1"}, true, 301, t, false, 1, gravada.ui()), std::invalid_argument);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM [NO]"), "15");
}

// The first line that is no comment is the station, the rest its steps. The name is not cut to ten
// characters here, and the station's own rate stays NULL because the rates are in the series.
// Steps are numbered by position: "  # 0.3" has no number in its first column and still becomes
// step 3. The result is the id of the new station, or 0 on failure.
TEST_F(FluxImports, StationSeriesHeaderThenStepsNameKeptWhole)
{
    gravada.resposta = true;
    const int nova = ImportaEstacaoSerieFluxo(
        {"# estacao com serie", "EstacaoMuitoLonga 5 6 3", "1 0.1", "", "2 0.2", "  # 0.3"}, 301, gravada.ui());
    ASSERT_NE(nova, 0);
    EXPECT_EQ(estacoes(), QStringList{"EstacaoMuitoLonga|5|6|-"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT EFTPASSOTEMPO, EFTTAXA FROM ESTACAOFLUXOVARTEMPO WHERE EFLID=%1 ORDER BY 1")
                         .arg(nova)),
              (QStringList{"1|0.1", "2|0.2", "3|0.3"}))
        << "a '#' after blanks is data";

    // The answer is still yes, so this import removes the station stored above before failing on
    // "x".
    EXPECT_EQ(ImportaEstacaoSerieFluxo({"Outra 1 2", "1 x"}, 301, gravada.ui()), 0);
    EXPECT_EQ(gravada.mensagens.back(), formato(2));
    EXPECT_EQ(estacoes(), QStringList{"EstacaoMuitoLonga|5|6|-"}) << "the removal rolled back";

    // No header, or a blank line where the header goes: a format error there.
    EXPECT_EQ(ImportaEstacaoSerieFluxo({"# only comments"}, 301, gravada.ui()), 0);
    EXPECT_EQ(gravada.mensagens.back(), formato(2));
    EXPECT_EQ(ImportaEstacaoSerieFluxo({"#", "", "A 1 2"}, 301, gravada.ui()), 0);
    EXPECT_EQ(gravada.mensagens.back(), formato(2));
}

// The header's opening 2 is not stored as a node; nodes 3 and 7 follow it. In each later line the
// first field is the step and the others are rates in header order, so "2 0.3 0.4" gives node 3
// the rate 0.3 and node 7 the rate 0.4. An unknown node in the header brings the old node row
// back.
TEST_F(FluxImports, NodeSeriesLooksUpTheHeaderNodes)
{
    gravada.resposta = true;
    EXPECT_FALSE(ImportaNosSerieFluxo({"2 3 77", "1 0.1 0.2"}, 301, 1, gravada.ui()));
    EXPECT_EQ(gravada.mensagens.back(), "O nó 77 não existe");
    EXPECT_EQ(nos(), QStringList{"4|0.5|1"});

    ASSERT_TRUE(ImportaNosSerieFluxo({"# nos", "2 3 7", "1 0.1 0.2", "2 0.3 0.4"}, 301, 1, gravada.ui()));
    EXPECT_EQ(nos(), (QStringList{"3|-|1", "7|-|1"}));
    EXPECT_EQ(linhas("SELECT N.NONUMERO, S.FVTPASSOTEMPO, S.FVTTAXA FROM FLUXOSVARTEMPONOESP S JOIN ESTACAOFLUXOSNOESP "
                     "N ON N.EFEID=S.EFEID WHERE N.FLUID=301 ORDER BY 1, 2"),
              (QStringList{"3|1|0.1", "3|2|0.3", "7|1|0.2", "7|2|0.4"}));
}

TEST_F(FluxImports, SeriesOfOneNodeContinuesOrRestarts)
{
    gravada.resposta = false;
    ASSERT_TRUE(ImportaSerieNoFluxo({"1 7", "2 6"}, 2, gravada.ui()));
    const QString serie = "SELECT FVTPASSOTEMPO, FVTTAXA FROM FLUXOSVARTEMPONOESP WHERE EFEID=2 ORDER BY 1";
    EXPECT_EQ(linhas(serie), (QStringList{"1|9", "2|8", "3|7", "4|6"}));
    EXPECT_EQ(gravada.perguntas, QStringList{"Deseja remover as informações existentes?"});
    gravada.resposta = true;
    ASSERT_TRUE(ImportaSerieNoFluxo({"1 5"}, 2, gravada.ui()));
    EXPECT_EQ(linhas(serie), QStringList{"1|5"});
}

} // namespace
