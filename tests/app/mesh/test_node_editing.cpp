// Node tools of the mesh window: the bulk depth and roughness edit over the
// whole mesh, a filter on the node table's columns (one bound statement) and
// a filter on a boundary column (one statement per node); the level-area and
// level-volume curve of a 100 m square with its file, checks, axis and plot;
// and the drawn tide and area-volume curves from the graph program.
#include "GraphProgram.h"
#include "MeshFormFixture.h"
#include "MeshStatistics.h"
#include "MeshUnit.h"
#include "NodeEditing.h"
#include "TMalha.h"
#include "TideCurves.h"

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

using meshformtest::MeshBase;
using meshformtest::UserLocale;

namespace {

// One nine-node square of 100 m, depth 2 (node 9 without depth and
// roughness); nodes 1, 5 and 2 on the land boundary.
class NodeEditing : public MeshBase {
protected:
    // The base sets up first, because the statements here need its database. The rows are in place
    // before open().
    void SetUp() override
    {
        MeshBase::SetUp();
        // Depths are 2 except for node 3 with 8 and node 4 with 6, so a filter on depth can tell
        // nodes apart. Node 9 tests how NULL is treated.
        exec(
            "INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (1, 'e');"
            "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'Baía');"
            "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, NORUGOSIDADE) VALUES "
            "(1, 1, 0, 0, 2, 0.02), (1, 2, 100, 0, 2, 0.02), (1, 3, 100, 100, 8, 0.02), (1, 4, 0, 100, 6, 0.02), "
            "(1, 5, 50, 0, 2, 0.02), (1, 6, 100, 50, 2, 0.02), (1, 7, 50, 100, 2, 0.02), (1, 8, 0, 50, 2, 0.02), "
            "(1, 9, 50, 50, NULL, NULL);"
            "INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6, ELENO7, ELENO8, "
            "ELENO9) VALUES (1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9);"
            "INSERT INTO CONTORNO (CONID, MALID, CONTITULO, CONTIPOCONTORNO) VALUES (1, 1, 'Margens', 'EX');"
            "INSERT INTO FRONTEIRA (MALID, NONUMERO, CONID, FROTIPOFRONTEIRA, FROPOSICAO) VALUES (1, 1, 1, 'TE', 1), "
            "(1, 5, 1, 'TE', 2), (1, 2, 1, 'TE', 3);");
        open();
    }
    // One string for each node, in node order: depth, a space, roughness, with NULL spelled out.
    QStringList valores() { return rows("SELECT NOCOORDENADAZ, NORUGOSIDADE FROM [NO] ORDER BY NONUMERO"); }
};

TEST_F(NodeEditing, DepthOverTheWholeMeshLeavesRoughnessAlone)
{
    TEdicaoNos e;
    // The new depth is the old one times the factor plus this value, and the factor defaults to 1:
    // 8 becomes 9. A NULL depth counts as 0, so node 9 gets 1.
    e.cota = 1;
    // The result counts the statements run, not the nodes changed: one covers the whole mesh.
    EXPECT_EQ(EditaNos(1, e, {}, {}), 1);
    EXPECT_EQ(valores(),
              (QStringList{"3 0.02", "3 0.02", "9 0.02", "7 0.02", "3 0.02", "3 0.02", "3 0.02", "3 0.02", "1 NULL"}));
    TEdicaoNos r;
    r.rugosidade = 0.01;
    // 0.02 * 2 + 0.01 = 0.05, while the NULL of node 9 ends as 0.01.
    r.fatorRugosidade = 2;
    EditaNos(1, r, {}, {});
    EXPECT_EQ(rows("SELECT NORUGOSIDADE FROM [NO] WHERE NONUMERO IN (1, 9) ORDER BY NONUMERO"),
              (QStringList{"0.05", "0.01"}));
    EXPECT_EQ(EditaNos(1, {}, {}, {}), 0) << "both boxes empty: nothing written";
}

TEST_F(NodeEditing, FiltersBindTheirValuesOrGoNodeByNode)
{
    TEdicaoNos e;
    e.cota = 10;
    // A factor of 0 cancels the old depth, so the edit sets 10 outright.
    e.fatorZ = 0;
    // Depths 8 and 6 pass the filter. Node 9 does not, because a comparison with NULL is not true
    // in SQL.
    EXPECT_EQ(EditaNos(1, e, {{"NOCOORDENADAZ", ">", 5}}, {}), 1);
    EXPECT_EQ(ConsultaValor("SELECT GROUP_CONCAT(NONUMERO) FROM [NO] WHERE NOCOORDENADAZ = 10"), "3,4");
    // A filter on "TF" (the boundary kind): the nodes the grid shows, one by one.
    EXPECT_EQ(EditaNos(1, e, {{"FROTIPOFRONTEIRA", "=", QString("TE")}}, {1, 5, 2}), 3);
    EXPECT_EQ(ConsultaValor("SELECT GROUP_CONCAT(NONUMERO) FROM (SELECT NONUMERO FROM [NO] WHERE NOCOORDENADAZ = "
                            "10 ORDER BY NONUMERO)"),
              "1,2,3,4,5");
    // A value that would break a spliced statement is only a bound value.
    EXPECT_EQ(EditaNos(1, e, {{"NOVERTICE", "=", QString("T' OR 1=1 --")}}, {}), 1);
    EXPECT_EQ(ConsultaValor("SELECT COUNT(*) FROM [NO] WHERE NOCOORDENADAZ = 10"), "5");
    // The node table does have this column, but the filter accepts just those of the grid and
    // throws for others.
    EXPECT_THROW(EditaNos(1, e, {{"MALID", "=", 2}}, {}), std::runtime_error) << "not a node-grid column";
}

TEST_F(NodeEditing, AreaVolumeCurveOfThe100mSquare)
{
    // A flat bottom, node 9 included, makes the curve easy to work out by hand.
    exec("UPDATE [NO] SET NOCOORDENADAZ = 2, NORUGOSIDADE = 0.02;");
    int cache = 0;
    TMalha malha;
    TRealArray area;
    CarregaMalha(1, cache, malha);
    const TRealArray& h = malha.nos.Profundidade;
    AreasInfluencia(1, malha.Elementos, malha.nos.X, malha.nos.Y, area);
    // Levels are negative depths. At -2 the square is dry, at -1 it holds 10000 * 1, and at 0 it
    // holds 10000 * 2 = 20000.
    const auto niveis = CurvaCotaAreaVolume(area, h, {1, 2, 3, 4, 5, 6, 7, 8, 9}, -2, 0, 1, 0);
    ASSERT_EQ(niveis.size(), 3u);
    const QString f = scratch.path("CotaAV.txt");
    GravaCurvaCotaArea(f, niveis);
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), "Área Volume Cota\n0 0 -2\n10000 10000 -1\n10000 20000 0\n");
    // Levels of a tenth of a metre keep the last one.
    EXPECT_EQ(CurvaCotaAreaVolume(area, h, {1}, -2, 0, 0.1, 0).size(), 21u);
    // The last argument lies above the highest level, so it becomes one more level. The 0 used
    // before was already the top.
    EXPECT_EQ(CurvaCotaAreaVolume(area, h, {1}, -2, 0, 1, 1.5).back().cota, 1.5) << "RNO added";
}

TEST_F(NodeEditing, ChecksOfTheCurveDialog)
{
    auto sim = [](const QString&) { return true; };
    // With depths from 2 to 8, the lowest level must lie between -8 and -2. Each row breaks one
    // rule, and those breaking the order of the limits expect that message.
    const struct {
        double zMin, zMax, dz;
        QString message;
    } cases[] = {
        {-9, 0, 1, "O valor do Z mínimo não pode ser menor que " + QString("-8").rightJustified(15) + "."},
        {-1, 0, 1, "O valor do Z mínimo não pode ser maior que " + QString("-2").rightJustified(15) + "."},
        {-5, -6, 1, "O valor do Z mínimo não pode ser maior que o valor do Z máximo."},
        {-8, -9, 1, "O valor do Z mínimo não pode ser maior que o valor do Z máximo."},
        {-8, -2, 0, "O valor do Delta Z deve ser maior que 0."},
        {-8, -2, -1, "O valor do Delta Z deve ser maior que 0."},
    };
    UserLocale c(false);
    for (const auto& k : cases) {
        try {
            VerificaCurvaCotaArea(k.zMin, k.zMax, k.dz, 8, 2, sim);
            // Reached if no exception came, which is a failure for these inputs.
            ADD_FAILURE() << k.message.toStdString();
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), k.message);
        }
    }
    QStringList perguntas;
    // A span of 6 in steps of 0.1 makes 60 levels, above 50, so the user is asked. The suggested
    // steps are 6 / 50 = 0.12 and 6 / 10 = 0.6, and a "no" becomes the result.
    EXPECT_FALSE(VerificaCurvaCotaArea(-8, -2, 0.1, 8, 2, [&](const QString& q) {
        perguntas << q;
        return false;
    }));
    EXPECT_EQ(perguntas, QStringList{"Com o Delta Z escolhido haverá mais de 50 niveis. Recomenda-se um valor de delta "
                                     "z entre " +
                                     QString("0.12").rightJustified(10) + " e " + QString("0.6").rightJustified(10) +
                                     ". Continua como está?"});
    EXPECT_TRUE(VerificaCurvaCotaArea(-8, -2, 1, 8, 2, sim));
}

// The largest value picks the divisor, which keeps axis numbers short: 5e5 is shown as 500 and
// 2.5e6 as 2.5.
TEST(AreaVolumeAxis, TitleAndDivisorByTheLargestArea)
{
    EXPECT_EQ(EixoCotaArea(10000, false).titulo, "Área (m²)");
    EXPECT_EQ(EixoCotaArea(10000, false).divisor, 1);
    EXPECT_EQ(EixoCotaArea(5e5, true).titulo, "Volume (10³ m³)");
    EXPECT_EQ(EixoCotaArea(5e5, true).divisor, 1000);
    EXPECT_EQ(EixoCotaArea(2.5e6, false).titulo, "Área (10\\up30 \\fs60 6\\dn50 \\fs166.67 m²)");
    EXPECT_EQ(EixoCotaArea(2.5e6, false).divisor, 1e6);
}

// The graph program's documents drawn as pictures.
TEST_F(NodeEditing, DrawnAreaVolumeAndTideCurves)
{
    std::shared_ptr<corvane::GraphApplication> app;
    // The factory creates the application on first use and then returns the same one, so both
    // plots land in one list of documents. The test's own pointer keeps it alive for inspection.
    corvane::GraphProgram::setFactory([&] {
        if (!app)
            app = std::make_shared<corvane::GraphApplication>();
        return app;
    });
    UserLocale c(false);
    const QString av = scratch.path("CotaAV.txt");
    // The fields are in the file's order: area, volume, level.
    GravaCurvaCotaArea(av, {{0, 0, -2}, {1.5e6, 1e6, -1}, {2.5e6, 3.5e6, 0}});
    PlotaCurvaCotaArea(nullptr, av, false, 2.5e6);
    ASSERT_TRUE(app);
    ASSERT_EQ(app->Documents().Count(), 1);
    // The largest area, 2.5e6, needs a divisor other than 1, so the axis labels must have been
    // given one.
    EXPECT_TRUE(app->callTexts().join("\n").contains("LabelDivisor")) << app->callTexts().join("\n").toStdString();
    // Documents are numbered from 1.
    EXPECT_TRUE(app->Documents().item(1).render(800).save(scratch.path(QStringLiteral("mesh_area_volume_curve.png"))));

    exec(
        "INSERT INTO ESTACOESDEMARE (EDMID, EDMNOME, MALID) VALUES (1, 'A', 1);"
        "INSERT INTO CONSTANTEDEMARE (EDMID, CTMPERIODO, CTMAMPLITUDE, CTMFASE) VALUES (1, 44714.16, 0.8, 30), "
        "(1, 43200, 0.3, 60);");
    TRealArray elev, horas;
    TIntArray dias;
    // From 0 to 172800 in steps of 1800 is 96 steps, enough for four cycles of the 43200
    // constituent.
    CalculaCurvaMare(1, false, false, false, 0, 172800, 1800, 0, QVariant(), elev, horas, dias, nullptr);
    const QString mare = scratch.path("NIVEISDEMARE.TXT");
    GravaCurvaMare(mare, 1, 0, elev, horas, dias, false, true, 0);
    PlotaSerieGrapher(nullptr, mare, 1);
    ASSERT_EQ(app->Documents().Count(), 2);
    EXPECT_TRUE(app->Documents().item(2).render(800).save(scratch.path(QStringLiteral("mesh_tide_curve.png"))));
    // The factory refers to the local pointer, so it is removed before that goes out of scope.
    corvane::GraphProgram::setFactory({});
}

} // namespace
