// The wave propagation script: the file read with its titles, the steps
// stored, and the wave parameter file and graph.
#include "AcopladosFixture.h"
#include "DatabaseError.h"
#include "GraphProgram.h"
#include "Grapher.h"
#include "RoteiroOndas.h"

#include <sqlite3.h>
#include <QFile>

namespace {

class WaveScript : public hydrotest::AcopladosProject {
protected:
    // Gives the text of the refusal, or an empty string when the lines are accepted. Exceptions of
    // other types pass through and fail the test.
    static QString falha(const QStringList& l)
    {
        try {
            LeRoteiro(l, 1);
        } catch (const corvane::ComponentError& e) {
            return e.message();
        }
        return {};
    }
};

TEST_F(WaveScript, RepeatedTitleGivesOneWorkRowAndQuotedTitlesMatch)
{
    // The titles come in single quotes, in double quotes and bare, with spaces, commas and tabs
    // between the fields. The comment and the blank line give no step but still count as lines.
    const TRoteiroLido r = LeRoteiro({"# roteiro", "'Baia Norte' 3600 0.5 8 1.2 90", "", "\"Sul\",7200,0.4,9,1,180",
                                      "'Baia Norte'\t10800\t0.3\t7\t0.8\t45", "Oeste 14400 0 6 0.5 10"},
                                     1);
    ASSERT_EQ(r.titulos.size(), 3u);
    EXPECT_EQ(r.titulos[0].NOME, "Baia Norte");
    EXPECT_EQ(r.titulos[0].ID, 41);
    EXPECT_EQ(r.titulos[1].NOME, "Sul");
    EXPECT_EQ(r.titulos[1].ID, 42);
    // Oeste has no stored title, so it keeps ID 0, and TituloSemModelo() names it below.
    EXPECT_EQ(r.titulos[2].ID, 0);
    ASSERT_EQ(r.passos.size(), 4u);
    // pos is an index into titulos: the third step points back to the first title instead of
    // adding another. Its linha is 5, counted in the file and not among the steps.
    EXPECT_EQ(r.passos[2].pos, 0);
    EXPECT_EQ(r.passos[2].linha, 5);
    EXPECT_DOUBLE_EQ(r.passos[1].azimute, 180);
    EXPECT_EQ(TituloSemModelo(r), "Oeste");
}

TEST_F(WaveScript, CommentLinesKeepTheNumberingAndAnIndentedHashIsAStep)
{
    EXPECT_EQ(falha({"#a", "", "Sul 1 2 3 4"}), "Arquivo com formato incorreto. Erro encontrado na linha 3.");
    EXPECT_EQ(falha({"Sul 1 2 3 4 5", "  # nota"}), "Arquivo com formato incorreto. Erro encontrado na linha 2.");
    EXPECT_EQ(falha({"Sul 1 2 x 4 5"}), "Arquivo com formato incorreto. Erro encontrado na linha 1.");
}

TEST_F(WaveScript, StoredStepsWithRefusedRowsReportedByTheirLine)
{
    // An older step at time 1, which must be gone from the final list because the removal is
    // accepted.
    exec(QStringLiteral("INSERT INTO PROPAGONDAACOPLADOMH (MDHID, POHTEMPOFINAL, RDFID) VALUES (12, 1, 42)"));
    const TRoteiroLido r =
        LeRoteiro({"Sul 3600 0.5 8 1.2 90", "#", "Sul 3600 0.4 9 1 180", "'Baia Norte' 7200 0.3 7 0.8 45"}, 1);
    QStringList avisos;
    gravada.resposta = true;
    GravaRoteiro(r, 12, gravada.ui(), [&](const QString& m) { avisos << m; });
    EXPECT_EQ(gravada.perguntas, QStringList{"Deseja remover os roteiros existentes?"});
    // The two Sul steps share the final time 3600. The first is kept, and the second is reported
    // with its file line, 3, the comment line included; the step after it is still stored.
    EXPECT_EQ(avisos, QStringList{"Registro duplicado na linha 3."});
    EXPECT_EQ(linhas(QStringLiteral("SELECT POHTEMPOFINAL, RDFID, POHNIVELMARE, POHPERIODO, POHAMPLITUDE, POHAZIMUTE "
                                    "FROM PROPAGONDAACOPLADOMH ORDER BY 1")),
              (QStringList{"3600|42|0.5|8|1.2|90", "7200|41|0.3|7|0.8|45"}));
    EXPECT_FALSE(conn().InTransaction());
}

TEST_F(WaveScript, ABaseAnotherInstanceHoldsIsNamedAfterTheWaitAndNothingIsStored)
{
    // Read before the base is locked, since reading a script looks up its titles there and would
    // fail as well.
    const TRoteiroLido lido = LeRoteiro({"Sul 3600 0.5 8 1.2 90"}, 1);
    // Another program's connection holds the base; ours waits a short
    // bounded time here (the program's own wait is longer).
    sqlite3* outra = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.toUtf8().constData(), &outra, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // An exclusive lock and not just a write lock, because the reading of the titles has to be
    // held back too.
    ASSERT_EQ(sqlite3_exec(outra, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(module->bdKqzADO.handle(), 200);
    // Reading the titles, and storing the steps.
    EXPECT_EQ(falha({"Oeste 3600 0.5 8 1.2 90"}), corvane::busyDatabaseMessage(file));
    QStringList avisos;
    gravada.resposta = true;
    try {
        GravaRoteiro(lido, 12, gravada.ui(), [&](const QString& m) { avisos << m; });
        // Reached only if GravaRoteiro() returns without throwing, which the test must not let
        // pass silently.
        ADD_FAILURE() << "stored in a held base";
    } catch (const corvane::DatabaseError& e) {
        EXPECT_EQ(e.message(), corvane::busyDatabaseMessage(file));
    }
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_FALSE(module->bdKqzADO.InTransaction());
    // The lock has to go before the last query, which would otherwise run into it itself.
    ASSERT_EQ(sqlite3_exec(outra, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(outra);
    EXPECT_TRUE(linhas(QStringLiteral("SELECT * FROM PROPAGONDAACOPLADOMH")).isEmpty());
}

TEST_F(WaveScript, ParameterFileNamesItsNineColumns)
{
    // The later time is inserted first: the lines must come out ordered by time. The values after
    // the title's ID are period, level, amplitude and azimuth, another order than that of the
    // file.
    exec(
        QStringLiteral("INSERT INTO PROPAGONDAACOPLADOMH VALUES (12, 7200, 41, 8, 0.5, 1.25, 90), "
                       "(12, 3600, 42, 9, 0.25, 1, 180)"));
    const QStringList l = LinhasParametrosOnda(12, 45000);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].split(' ').size(), 9);
    EXPECT_EQ(l[0],
              "Tempo_seg Tempo_horas Tempo_dias Tempo_data Nivel_Maré Altura_Significativa Amplitude Periodo "
              "Azimute");
    // 3600 s is 1 hour and 1 / 24 = 0.0417 day, added to the start date 45000. The significant
    // height is twice the amplitude: 2 * 1 = 2.
    EXPECT_EQ(l[1], "3600 1 0.0416666666666667 45000.0416666667 0.25 2 1 9 180");
    EXPECT_EQ(l[2].split(' ').size(), 9);
    // The fields from the fifth on: level 0.5, height 2 * 1.25 = 2.5, amplitude, period and
    // azimuth.
    EXPECT_EQ(l[2].section(' ', 4), "0.5 2.5 1.25 8 90");
}

TEST_F(WaveScript, GraphCallsWithASymbolEverySecondPointOfSixtyTwoRows)
{
    std::shared_ptr<corvane::GraphApplication> feito;
    // Keeps hold of the recording application, so its calls can be read after the drawing. The
    // factory has to be in place before anything is drawn.
    corvane::GraphProgram::setFactory([&] {
        feito = std::make_shared<corvane::GraphApplication>();
        return feito;
    });
    const QString arquivo = scratch.path(QStringLiteral("ParametrosOnda.TXT"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The header holds plain letters, so the names Nível Maré and Período expected below can't
        // have come from the file.
        QStringList l{QStringLiteral("a b c d e f g h i")};
        for (int i = 0; i < 62; ++i)
            l << QStringLiteral("%1 1 1 1 1 2 1 8 90").arg(i * 3600);
        f.write(l.join('\n').toUtf8());
    }
    TGrapher app;
    DesenhaParametrosOnda(app, arquivo, 4, 62, {TParametroOnda::NivelMare, TParametroOnda::Periodo});
    ASSERT_TRUE(feito);
    const QString chamadas = feito->callTexts().join(QLatin1Char('\n'));
    for (const char* c :
         {"Visible = false", "PageUnits = 1", "pageSize = 9", "symbolFreq = 2", "Line.ForeColor = 16711680",
          "Line.ForeColor = 10526303", "Line.width = 0.05", "Name = Nível Maré", "Name = Período", "xMaxMode = 1",
          "Title.Text = Tempo", "Title.Font.Size = 14", "MajorFormat.DateTimeFormat = 25", "MajorAngle = 90",
          "WindowState = 1", "ViewFitToWindow()"})
        EXPECT_TRUE(chamadas.contains(QString::fromUtf8(c))) << c << "\n" << chamadas.toStdString();
    EXPECT_TRUE(chamadas.contains("AddLinePlotGraph(") && chamadas.contains("AddLinePlot(")) << chamadas.toStdString();
    // The factory is shared by the whole program and refers to the local feito, so it must be
    // cleared before the test returns.
    corvane::GraphProgram::setFactory({});
}

} // namespace
