// The mesh-unit routines: boundary-node lists by kind, the oxygen deficit,
// the removal of result folders (never outside a model's own folder), the
// tide curve's calls to the graph program, and the selection limits.
#include "GraphProgram.h"
#include "MeshFormFixture.h"
#include "MeshModels.h"
#include "MeshUnit.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using meshformtest::MeshBase;

namespace {

// Adds 19 boundary rows of mixed kinds to mesh 1 and a single row to mesh 2 before the base is
// opened.
class MeshUnitBase : public MeshBase {
protected:
    void SetUp() override
    {
        MeshBase::SetUp();
        // 12 "TE", 5 "AG" and 2 "TA" rows, numbered out of order.
        QStringList sql;
        // The kinds are packed two letters each and cut out at offset 2 * i: i = 0 gives "TE", i =
        // 3 gives "AG" and i = 6 gives "TA".
        const char* kinds = "TETETEAGTETETAAGTETEAGTEAGTETETAAGTETE";
        for (int i = 0; i < 19; ++i) {
            // Node numbers fall from 100 to 46 while the position rises from 1 to 19, so a list
            // left in insertion or position order fails the ascending check.
            const int no = 100 - 3 * i;
            sql << QStringLiteral(
                       "INSERT INTO FRONTEIRA (MALID, NONUMERO, CONID, FROTIPOFRONTEIRA, FROPOSICAO) "
                       "VALUES (1, %1, 7, '%2', %3);")
                       .arg(no)
                       .arg(QString::fromLatin1(kinds + 2 * i, 2))
                       .arg(i + 1);
        }
        // A "TE" row of mesh 2: a listing that ignored the mesh would return 20 nodes instead of
        // 19, and 15 land nodes instead of 14.
        sql << "INSERT INTO FRONTEIRA (MALID, NONUMERO, CONID, FROTIPOFRONTEIRA, FROPOSICAO) VALUES (2, 1, 8, 'TE', "
               "1);";
        exec(sql.join(QString()));
        open();
    }
};

} // namespace

TEST_F(MeshUnitBase, BoundaryNodesByKind)
{
    struct Case {
        bool terra, aberta;
        int count;
    };
    // "TA" rows belong to both kinds: land gives 12 + 2 = 14 and open gives 5 + 2 = 7. Asked
    // together they give 19 and not 21, as a "TA" node is listed once.
    for (const Case c : {Case{true, true, 19}, Case{true, false, 14}, Case{false, true, 7}}) {
        TIntArray nos;
        EXPECT_EQ(ListaNosFronteira(1, nos, c.terra, c.aberta), c.count) << c.terra << c.aberta;
        ASSERT_EQ(int(nos.size()), c.count);
        EXPECT_TRUE(std::is_sorted(nos.begin(), nos.end()));
    }
    // With neither kind asked for, the result is 0 and the caller's array keeps its contents
    // instead of being emptied.
    TIntArray kept{4, 5};
    EXPECT_EQ(ListaNosFronteira(1, kept, false, false), 0);
    EXPECT_EQ(kept, (TIntArray{4, 5}));
}

TEST(MeshUnit, OxygenDeficit)
{
    // The expected values read as the first argument less the saturation: 8 - 9.1196 = -1.1196.
    // Whatever lowers the saturation therefore raises the result, which is the direction the next
    // two checks rely on.
    EXPECT_NEAR(ODSaturacao(8, 20, 0, 0), -1.1196, 5e-5);
    // Salt water holds less oxygen; altitude lowers the saturation.
    EXPECT_GT(ODSaturacao(8, 20, 35, 0), ODSaturacao(8, 20, 0, 0));
    // Taking the difference cancels the sea-level value, so the altitude's share can be held to
    // 1e-12 while the value itself is checked to four decimals.
    EXPECT_NEAR(ODSaturacao(8, 20, 0, 1000) - ODSaturacao(8, 20, 0, 0), 0.1148, 1e-12);
}

TEST_F(MeshBase, ResultFoldersRemovedOnlyInsideResultados)
{
    // Joined to the results folder, '..' would reach the study folder, '' and '.' the results
    // folder itself, '../Malhas' a sibling folder, and '/tmp' is an absolute path. Only MH1 and
    // MT7 are plain names of mesh 1; MT8 belongs to mesh 2.
    exec(
        "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID, MDHDIRETORIO) VALUES (1, 1, 1, 'MH1');"
        "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID, MDHDIRETORIO) VALUES (2, 1, 1, '..');"
        "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID, MDHDIRETORIO) VALUES (3, 1, 1, '');"
        "INSERT INTO MODELOLAGRANGEANO (MTLID, MALID, ESTID, MTLDIRETORIO) VALUES (4, 1, 1, '../Malhas');"
        "INSERT INTO MODELOSEDIMENTO (MSDID, MALID, ESTID, MSDDIRETORIO) VALUES (5, 1, 1, '.');"
        "INSERT INTO MODGERACAOONDA (MGOID, MALID, ESTID, MGODIRETORIO) VALUES (6, 1, 1, '/tmp');"
        "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, MALID, ESTID, MT2DIRETORIO) VALUES (7, 1, 1, 'MT7');"
        "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, MALID, ESTID, MT2DIRETORIO) VALUES (8, 2, 1, 'MT8');"
        // Names the program's folder-name rule refuses everywhere else.
        "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, MALID, ESTID, MT2DIRETORIO) VALUES (9, 1, 1, 'a/b');"
        "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, MALID, ESTID, MT2DIRETORIO) VALUES (10, 1, 1, 'a:b');"
        "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, MALID, ESTID, MT2DIRETORIO) VALUES (11, 1, 1, 'NUL');");
    open();
    // The folders with refused names are really created and filled, so that their survival shows a
    // refusal and not just a missing folder.
    for (const char* d : {"Resultados/MH1", "Resultados/MT7/sub", "Resultados/MT8", "Resultados/a/b", "Resultados/a:b",
                          "Resultados/NUL"})
        QDir().mkpath(estudo + d);
    for (const char* f :
         {"Resultados/MH1/a.cds", "Resultados/MT7/b.cds", "Resultados/MT8/c.cds", "Malhas/m.exp", "Resultados/keep.txt",
          "Resultados/a/b/d.cds", "Resultados/a:b/e.cds", "Resultados/NUL/f.cds"})
        shelltest::writeFile(estudo + f, "x");
    // The study path is joined to "Resultados" without a separator throughout, so it has to end in
    // one.
    RemoveDiretoriosModelos(1, estudo);
    EXPECT_FALSE(QDir(estudo + "Resultados/MH1").exists());
    // MT7 is a valid name, so its own files go even though its sub-folder keeps the folder in
    // place.
    EXPECT_FALSE(QFile::exists(estudo + "Resultados/MT7/b.cds"));
    EXPECT_TRUE(QDir(estudo + "Resultados/MT7/sub").exists()) << "a folder with sub-folders stays";
    EXPECT_TRUE(QFile::exists(estudo + "Resultados/MT8/c.cds")) << "another mesh's model";
    EXPECT_TRUE(QFile::exists(estudo + "Malhas/m.exp")) << "an escaping name";
    EXPECT_TRUE(QFile::exists(estudo + "Resultados/keep.txt")) << "'.', '..' or empty names";
    EXPECT_TRUE(QDir(estudo + "Resultados").exists());
    for (const char* f : {"Resultados/a/b/d.cds", "Resultados/a:b/e.cds", "Resultados/NUL/f.cds"})
        EXPECT_TRUE(QFile::exists(estudo + f)) << "a name the folder-name rule refuses: " << f;
}

TEST(MeshUnit, SelectionLimits)
{
    QStandardItemModel model(6, 1);
    for (int r = 0; r < 6; ++r)
        model.setData(model.index(r, 0), 10.5 * r);
    QItemSelectionModel sel(&model);
    double first = -1, last = -1;
    // Nothing is selected yet: the two limits must keep the -1 they came in with, which lets a
    // caller tell an empty selection from a range.
    LimitesSelecao(sel, model, first, last);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(last, -1);
    // Rows are selected out of order and with a gap at row 2. The limits are still those of rows 1
    // and 4: 10.5 * 1 = 10.5 and 10.5 * 4 = 42.
    for (int r : {4, 1, 3})
        sel.select(model.index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    LimitesSelecao(sel, model, first, last);
    EXPECT_DOUBLE_EQ(first, 10.5);
    EXPECT_DOUBLE_EQ(last, 42);
}

TEST(MeshUnit, TideCurveCallsTheGraphProgram)
{
    std::shared_ptr<corvane::GraphApplication> made;
    // The factory keeps a second reference to the application it hands out, so the recorded calls
    // can still be read once the plotting routine has returned.
    corvane::GraphProgram::setFactory([&] {
        made = std::make_shared<corvane::GraphApplication>();
        return made;
    });
    QTemporaryDir dir;
    const QString data = dir.filePath("curva.dat");
    shelltest::writeFile(data, "0 0.5\n1 0.7\n2 0.1\n");
    PlotaSerieGrapher(nullptr, data, 3);
    // The factory holds references to locals of this test. It is cleared before the first ASSERT,
    // which would leave the function early and keep a factory pointing at dead variables.
    corvane::GraphProgram::setFactory({});
    ASSERT_TRUE(made);
    const QStringList calls = made->callTexts();
    // Entries are matched as endings, so the object path in front of a call and the temporary
    // folder before "curva.dat" do not matter. Case does: "title.Text" is used for the axis titles
    // and "Title.Text" for the curve's title.
    const QStringList expected = {
        "Visible = true",
        "Orientation = 1",
        "pageSize = 9",
        "BottomMargin = 25000",
        "curva.dat, 1, 2)",
        "EditAxis(Graph 1:X Axis 1)",
        "EditAxis(Graph 1:Y Axis 1)",
        "TickLabels.MajorFormat.DateTimeFormat = 25",
        "TickLabels.MajorAngle = 90",
        "title.Text = Tempo (dias)",
        "title.Text = Elevação (m)",
        "Line.ForeColor = 16711680",
        "Line.width = 500",
        "clipping.xMaxMode = 1",
        "Title.Text = Curva de Maré ",
        "Title.Line.Style = Invisible",
        "Minimize()",
        "WindowState = 1",
        "ViewFitToWindow()",
    };
    // Each expected call appears, in this order, as the tail of a recorded one.
    int at = 0;
    // The index only moves forward, and the step after a match keeps one recorded call from
    // serving two expected ones. Other calls may lie between the matches; an expected call that
    // comes too early in the record is reported as missing.
    for (const QString& e : expected) {
        while (at < calls.size() && !calls[at].endsWith(e))
            ++at;
        ASSERT_LT(at, calls.size()) << "missing or out of order: " << e.toStdString() << "\n"
                                    << calls.join('\n').toStdString();
        ++at;
    }
}

TEST(MeshUnit, TideCurveWithoutTheGraphProgram)
{
    // A factory that yields a null pointer stands for a computer without the graph program.
    corvane::GraphProgram::setFactory([] { return std::shared_ptr<corvane::GraphApplication>(); });
    try {
        PlotaSerieGrapher(nullptr, "/tmp/curva.dat", 0);
        // This failure does not leave the test, so the factory is still reset below.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "O Programa Grapher não esta instalado.");
    }
    corvane::GraphProgram::setFactory({});
}

TEST_F(MeshBase, ModelRemovalIsOneTransactionAndFoldersGoAfter)
{
    // Mesh 1 has one model of each of the five kinds, and its hydrodynamic model 5 refers to
    // sediment model 6 and wave model 7. Hydrodynamic model 8 on mesh 2 is the one that must
    // survive.
    exec(
        "INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (1, 'e');"
        "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'a'), (2, 1, 'b');"
        "INSERT INTO MODELOSEDIMENTO (MSDID, MALID, ESTID, MSDDIRETORIO) VALUES (6, 1, 1, 'SD6');"
        "INSERT INTO MODGERACAOONDA (MGOID, MALID, ESTID, MGODIRETORIO) VALUES (7, 1, 1, 'GO7');"
        "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID, MDHDIRETORIO, MSDID, MGOID) VALUES (5, 1, 1, 'MH5', "
        "6, 7), (8, 2, 1, 'MH8', NULL, NULL);"
        "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, MALID, ESTID, MT2DIRETORIO) VALUES (9, 1, 1, 'MT9');"
        "INSERT INTO MODELOLAGRANGEANO (MTLID, MALID, ESTID, MTLDIRETORIO) VALUES (10, 1, 1, 'LG10');"
        "INSERT INTO [NO] (MALID, NONUMERO) VALUES (1, 1);"
        "INSERT INTO CONDICOESFRONTEIRA (MDHID, MALID, NONUMERO) VALUES (5, 1, 1);"
        "INSERT INTO CONDICAOINICIAL (MDHID, MALID, NONUMERO) VALUES (5, 1, 1);");
    open();
    for (const char* d : {"MH5", "SD6", "GO7", "MT9", "LG10", "MH8"}) {
        QDir().mkpath(estudo + "Resultados/" + d);
        shelltest::writeFile(estudo + "Resultados/" + d + "/r.cds", "x");
    }
    // Gives one row with five counts, in the order hydrodynamic, sediment, wave, 2DH transport and
    // Lagrangian.
    auto models = [] {
        return rows(
            "SELECT (SELECT COUNT(*) FROM MODELOHIDRODINAMICO) || ' ' || (SELECT COUNT(*) FROM "
            "MODELOSEDIMENTO) || ' ' || (SELECT COUNT(*) FROM MODGERACAOONDA) || ' ' || (SELECT COUNT(*) "
            "FROM MODELOTRANSPORTE2DH) || ' ' || (SELECT COUNT(*) FROM MODELOLAGRANGEANO)");
    };
    // A failure late in the sequence: everything stays, results too.
    module->bdKqzADO.ExecuteNative(
        "CREATE TRIGGER falha BEFORE DELETE ON MODELOHIDRODINAMICO BEGIN SELECT "
        "RAISE(ABORT, 'falha'); END");
    // The trigger aborts the delete of the hydrodynamic model. Unchanged counts mean that deletes
    // made before it were rolled back, and the file still in LG10 means that folders are not
    // touched until the database work has succeeded.
    EXPECT_THROW(RemoveModelosDaMalha(1, estudo), std::exception);
    EXPECT_EQ(models(), QStringList{"2 1 1 1 1"});
    EXPECT_TRUE(QFile::exists(estudo + "Resultados/LG10/r.cds"));
    // Without the trigger the same call goes through, which also shows that the failed attempt
    // left nothing behind that blocks a second one.
    module->bdKqzADO.ExecuteNative("DROP TRIGGER falha");
    RemoveModelosDaMalha(1, estudo);
    // The one model left is number 8, of mesh 2.
    EXPECT_EQ(models(), QStringList{"1 0 0 0 0"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID = 5"), QStringList{"0"})
        << "rows naming a model without a key go with it";
    EXPECT_EQ(rows("SELECT COUNT(*) FROM CONDICAOINICIAL WHERE MDHID = 5"), QStringList{"0"});
    module->bdKqzADO.ExecuteNative("DELETE FROM [NO] WHERE MALID = 1");
    for (const char* d : {"MH5", "SD6", "GO7", "MT9", "LG10"})
        EXPECT_FALSE(QDir(estudo + "Resultados/" + d).exists()) << d;
    EXPECT_TRUE(QFile::exists(estudo + "Resultados/MH8/r.cds")) << "another mesh's model";
}
