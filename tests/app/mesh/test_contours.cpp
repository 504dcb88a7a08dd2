/*
 * Takes contours and densifiers from points placed on a map to a gmsh script, a gmsh run and
 * contour files. Most tests share ContourFixture, whose map has one pixel per world unit and whose
 * hook collects message texts instead of showing boxes. TContornos holds the editing operations,
 * and TContornosMalha is used where a script or a file is needed, with TAdensadores supplying the
 * size fields. Small programs take the place of gmsh to reach the failure and cancel paths, and
 * one test runs the real gmsh when it is installed.
 */
#include "Adensadores.h"
#include "ContornosMalha.h"
#include "DelphiFormat.h"
#include "ImageMap.h"
#include "ImportLine.h"
#include "MessageDlg.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

using namespace meshview;

TEST(Contours, PointOnSegmentTolerance)
{
    struct Case {
        const char* name;
        int x1, y1, x2, y2, x, y;
        bool on;
    };
    // At y 150 the near-vertical edge lies at x 100.5, so 102 is 1.5 away and accepted while 104
    // is 3.5 away and refused. Along the edge, y 204 is more than 3 past the end at 200.
    const Case cases[] = {
        {"2 px off a near-vertical edge", 100, 100, 101, 200, 102, 150, true},
        {"3 px off a near-vertical edge", 100, 100, 101, 200, 104, 150, false},
        {"near-vertical, beyond its extent plus 3", 100, 100, 101, 200, 100, 204, false},
        {"on a horizontal edge", 0, 50, 100, 51, 40, 52, true},
        {"on a diagonal", 0, 0, 100, 100, 50, 51, true},
        {"off a diagonal", 0, 0, 100, 100, 50, 60, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PontoSobreSegmento(c.x1, c.y1, c.x2, c.y2, c.x, c.y), c.on) << c.name;
}

TEST(Contours, EvenlySpacedPoints)
{
    struct Case {
        double spacing;
        size_t count;
        double step;
    };
    // The count is Round(length / spacing - 0.5), with halves going to the even number, and the
    // edge is then divided evenly. Spacing 30 gives Round(2.83) = 3 points 100 / 4 = 25 apart.
    // Spacings 25 and 20 give 3.5 and 4.5, which both round to 4. A spacing longer than the edge,
    // zero or negative gives no point.
    const Case cases[] = {{30, 3, 25}, {25, 4, 20}, {20, 4, 20}, {200, 0, 0}, {0, 0, 0}, {-5, 0, 0}};
    for (const Case& c : cases) {
        const auto pts = PontosIntermediarios({0, 0}, {100, 0}, c.spacing, false);
        ASSERT_EQ(pts.size(), c.count) << c.spacing;
        for (size_t k = 0; k < pts.size(); ++k)
            EXPECT_NEAR(pts[k].x, c.step * (k + 1), 1e-9) << c.spacing;
    }
}

namespace {

// A 1000 x 1000 world shown 1:1 on a 1000 x 1000 map image.
struct ContourFixture : ::testing::Test {
    TImageMap map;
    QStringList messages;
    // The answer returned for each message box; a test may change it before the box appears.
    int answer = mrYes;
    void SetUp() override
    {
        map.resize(1000, 1000);
        map.setOriginalWidth(1000);
        map.setOriginalHeight(1000);
        // World y runs from 1000 down to 0 while image rows run from 0 to 1000, so the vertical
        // axis is flipped. The scale stays 1:1, which lets tests treat a pixel tolerance as world
        // units.
        map.SetRealXI(0);
        map.SetRealYI(1000);
        map.SetRealXF(1000);
        map.SetRealYF(0);
        map.ClearTransformation();
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            messages << r.text;
            return answer;
        });
    }
    // The hook holds this fixture's address, so it must be cleared before the fixture is
    // destroyed.
    void TearDown() override { corvane::setMessageBoxHook({}); }
    void closed(TContornos& c, std::initializer_list<TPosicao> pts)
    {
        // A contour still being drawn is closed first; otherwise the points would be added to it
        // instead of starting a new one.
        if (!c.SelecionadoFechado())
            c.Fecha();
        for (const TPosicao& p : pts)
            c.AcrescentaPonto(p.x, p.y);
        c.Fecha();
    }
};

} // namespace

TEST_F(ContourFixture, InsertingSeveralPointsRefusesANonPositiveSpacing)
{
    TContornos c(&map);
    closed(c, {{100, 500}, {200, 500}, {200, 600}});
    for (double spacing : {0.0, -1.0}) {
        // The callback stands for the spacing question: it receives the edge length, writes the
        // spacing and returns whether it was accepted. Here it accepts, so the refusal comes from
        // the value itself and the contour must keep its 3 points.
        EXPECT_FALSE(c.InsereVariosPontos(150, 500, [spacing](double, double& d) {
            d = spacing;
            return true;
        }));
        EXPECT_EQ(c.Items()[0].size(), 3u);
    }
    EXPECT_TRUE(c.InsereVariosPontos(150, 500, [](double L, double& d) {
        EXPECT_NEAR(L, 100, 1e-9);
        d = 25;
        return true;
    }));
    // The edge of 100 at spacing 25 gets 4 points 20 apart, so there are 3 + 4 = 7 points and the
    // first new one is at x 120.
    ASSERT_EQ(c.Items()[0].size(), 7u);
    EXPECT_NEAR(c.Items()[0][1].x, 120, 1e-9);
    // The closing edge puts its new points after the last point.
    EXPECT_TRUE(c.InsereVariosPontos(150, 550, [](double, double& d) {
        d = 50;
        return true;
    }));
    // 141.4 m at 50 m: Round(2.83 - 0.5) = 2 points, a third of the edge apart.
    ASSERT_EQ(c.Items()[0].size(), 9u);
    // The closing edge runs from the last point (200, 600) back to the first (100, 500), so x
    // falls from 200 in steps of 33.3.
    EXPECT_NEAR(c.Items()[0][7].x, 200 - 100.0 / 3, 1e-9);
    EXPECT_NEAR(c.Items()[0][8].x, 200 - 200.0 / 3, 1e-9);
}

TEST_F(ContourFixture, RemovingPointsAndContours)
{
    TContornos c(&map);
    closed(c, {{100, 100}, {200, 100}, {200, 200}});
    closed(c, {{500, 500}});
    closed(c, {{700, 700}, {800, 700}, {800, 800}});
    TContornos two(&map);
    // This contour is left open with its second point selected. Removing that point would leave a
    // single one, so the whole contour goes and the selection becomes -1.
    two.AcrescentaPonto(100, 900);
    two.AcrescentaPonto(300, 900);
    two.RemovePontoSelecionado();
    EXPECT_EQ(two.NumContornos(), 0) << "a two-point contour goes with its selected point";
    EXPECT_EQ(two.Selected(), -1);

    // The only point of the second of three contours: the first and the
    // third stay, the third closed.
    EXPECT_TRUE(c.MovePonto(500, 500)); // grabs the single point: selects contour 1
    // Dropping the point where it was picked up changes no coordinate and leaves its contour
    // selected for the removal.
    c.FixaPonto(500, 500);
    EXPECT_EQ(c.Selected(), 1);
    EXPECT_TRUE(c.RemovePonto(500, 500));
    ASSERT_EQ(c.NumContornos(), 2);
    // The third contour has moved down to index 1 and is recognised by its first point at 700.
    EXPECT_NEAR(c.Items()[1][0].x, 700, 1e-9);
    EXPECT_TRUE(c.Fechado(1));
    EXPECT_FALSE(c.ExisteContornoAberto());
}

TEST_F(ContourFixture, MeanSideUsesEveryContour)
{
    TContornos c(&map);
    EXPECT_EQ(c.LadoMedio(), 0);
    // The small island comes first to show that the result does not rest on the first contour
    // alone: the expected value is a tenth of the square root of 1000 x 900, about 94.9. Without
    // contours the mean side is 0.
    closed(c, {{400, 400}, {500, 400}, {500, 500}}); // an island drawn first
    closed(c, {{0, 0}, {1000, 0}, {1000, 900}, {0, 900}});
    EXPECT_NEAR(c.LadoMedio(), 0.1 * std::sqrt(1000.0 * 900), 1e-9);
}

TEST_F(ContourFixture, Densifiers)
{
    TAdensadores a(&map);
    EXPECT_EQ(a.GetConSel(), -1) << "selected but empty";
    a.AcrescentaPonto(100, 100);
    a.AcrescentaPonto(200, 100);
    // DistMin serves as a mark, 1 for the first densifier and 2 for the second, to tell which one
    // is left after the removal.
    a.items()[0].DistMin = 1;
    a.NovoAdensador();
    a.AcrescentaPonto(500, 500);
    a.items()[1].DistMin = 2;
    a.items()[1].DistMax = 3;
    EXPECT_EQ(a.GetNumAdensadores(), 2);
    EXPECT_EQ(a.Model()->rowCount(), 2);
    // A value typed in the grid lands in its densifier.
    a.Model()->item(1, 3)->setData(42.0, Qt::EditRole);
    EXPECT_EQ(a.items()[1].LadoMedioMax, 42.0);
    // Removing the first entry moves the second to index 0 with its values intact. The grid loses
    // a row, and nothing stays selected.
    a.SetConSel(0);
    a.RemoveAdensadorSelecionado();
    ASSERT_EQ(a.GetNumAdensadores(), 1);
    EXPECT_EQ(a.items()[0].DistMin, 2);
    EXPECT_EQ(a.items()[0].DistMax, 3);
    EXPECT_EQ(a.Model()->rowCount(), 1);
    EXPECT_EQ(a.GetConSel(), -1);
}

TEST_F(ContourFixture, DensifierChecks)
{
    TAdensadores a(&map);
    a.AcrescentaPonto(1, 1);
    struct Case {
        double distMin, distMax, ladoMin, ladoMax, tamMin;
        const char* message;
    };
    // Each refused row breaks a single rule, so exactly one message is expected. Equal distances
    // are refused. The last two rows differ only in the minimum element size: 2 refuses a side of
    // 3, while 0 switches that check off.
    const Case cases[] = {
        {10, 10, 1, 2, 0, "A distância mínima do adensador deve ser menor que a distância máxima."},
        {1, 10, 3, 2, 0, "O lado médio mínimo do adensador deve ser menor ou igual ao lado médio máximo."},
        {1, 10, 3, 5, 2, "O lado médio mínimo do adensador deve ser menor ou igual ao tamanho mínimo do elemento."},
        {1, 10, 3, 5, 0, nullptr},
    };
    for (const Case& c : cases) {
        messages.clear();
        a.items()[0] = {c.distMin, c.distMax, c.ladoMin, c.ladoMax, {{1, 1}}};
        EXPECT_EQ(a.Verifica(c.tamMin), c.message == nullptr);
        EXPECT_EQ(messages, c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
    }
}

namespace {
// The example: a square outer contour, an island triangle, a two-point
// densifier and the empty densifier entry.
void example(ContourFixture& f, TContornosMalha& c, TAdensadores& a)
{
    // With the island first, the outer contour has to be found by its extent and not by its place
    // in the list.
    f.closed(c, {{100, 500}, {200, 500}, {200, 600}}); // island first
    f.closed(c, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    a.AcrescentaPonto(300, 300);
    a.AcrescentaPonto(700, 300);
    // The whole densifier is replaced, so its own points are passed back in to keep them.
    a.items()[0] = {10, 200, 20, 100, a.items()[0].pontos};
    // This adds an entry without points, which must leave no trace in the script.
    a.NovoAdensador();
}
} // namespace

TEST_F(ContourFixture, GoldenScript)
{
    TContornosMalha c(&map);
    TAdensadores a(&map);
    example(*this, c, a);
    TOpcoesScriptGmsh op;
    op.tipoElemento = 1;
    op.ladoMedio = 100;
    op.fatorEscala = 1.2;
    // Starts true so that the check below proves ScriptGmsh wrote to it: with an outer contour
    // present it comes back false.
    bool outer = true;
    const QStringList s = c.ScriptGmsh(op, a, outer);
    EXPECT_FALSE(outer);
    const QStringList expected{"lc = 100;",
                               "Point(1) = {100,500,0,lc};",
                               "Point(2) = {200,500,0,lc};",
                               "Point(3) = {200,600,0,lc};",
                               "Point(4) = {0,0,0,lc};",
                               "Point(5) = {1000,0,0,lc};",
                               "Point(6) = {1000,1000,0,lc};",
                               "Point(7) = {0,1000,0,lc};",
                               "Point(8) = {300,300,0,lc};",
                               "Point(9) = {700,300,0,lc};",
                               "Line(1) = {1,2};",
                               "Line(2) = {2,3};",
                               "Line(3) = {3,1};",
                               "Line(4) = {4,5};",
                               "Line(5) = {5,6};",
                               "Line(6) = {6,7};",
                               "Line(7) = {7,4};",
                               "Line(8) = {8,9};",
                               "Curve Loop(1) = {1,2,3};",
                               "Curve Loop(2) = {4,5,6,7};",
                               "Plane Surface(1) = {2,1};",
                               "Recombine Surface{1};",
                               "Field[1] = Distance;",
                               "Field[1].Sampling = 100;",
                               "Field[1].CurvesList = {8};",
                               "Field[2] = Threshold;",
                               "Field[2].IField = 1;",
                               "Field[2].LcMin = 20;",
                               "Field[2].LcMax = 100;",
                               "Field[2].DistMin = 10;",
                               "Field[2].DistMax = 200;",
                               "Field[3] = Min;",
                               "Field[3].FieldsList = {1,2};",
                               "Background Field = 3;",
                               "Mesh.CharacteristicLengthFactor = 1.2;",
                               "Mesh.Algorithm = 6;",
                               "Mesh.Smoothing = 5;"};
    EXPECT_EQ(s, expected);
}

TEST_F(ContourFixture, ScriptAndFilesUseAPointUnderACommaLocale)
{
    const TFormatSettings saved = FormatSettings();
    FormatSettings().DecimalSeparator = ',';
    FormatSettings().ThousandSeparator = '.';
    TContornosMalha c(&map);
    TAdensadores none(&map);
    // 0.5 and 1000.25 would show either separator of the format settings. In the script a decimal
    // comma would split one coordinate into two.
    closed(c, {{0.5, 0}, {1000.25, 0}, {1000, 1000}});
    TOpcoesScriptGmsh op;
    op.ladoMedio = 12.5;
    op.fatorEscala = 1.2;
    bool outer = false;
    const QStringList s = c.ScriptGmsh(op, none, outer);
    QTemporaryDir dir;
    c.SalvaArquivo(dir.filePath("c.txt"));
    TContornosMalha back(&map);
    back.LeArquivo(dir.filePath("c.txt"));
    // The settings are global, so they are restored before the checks: a failing ASSERT leaves the
    // test at once and would pass the comma on to later tests.
    FormatSettings() = saved;
    EXPECT_EQ(s[0], "lc = 12.5;");
    EXPECT_EQ(s[1], "Point(1) = {0.5,0,0,lc};");
    EXPECT_TRUE(s.contains("Mesh.CharacteristicLengthFactor = 1.2;"));
    ASSERT_EQ(back.NumContornos(), 1);
    EXPECT_EQ(back.Items()[0][1].x, 1000.25);
}

TEST_F(ContourFixture, ScriptVariants)
{
    TContornosMalha c(&map);
    TAdensadores none(&map);
    closed(c, {{0, 0}, {1000, 0}, {1000, 1000}});
    TOpcoesScriptGmsh op;
    op.tipoElemento = 1;
    op.ladoMedio = 50.5;
    // A minimum of 0 leaves out both size limits, even though the maximum is 80. The filter text
    // below matches the Min and Max keys but not the Factor key.
    op.tamMin = 0;
    op.tamMax = 80;
    bool outer = false;
    QStringList s = c.ScriptGmsh(op, none, outer);
    EXPECT_TRUE(s.filter("Field").isEmpty());
    EXPECT_TRUE(s.contains("Mesh.Algorithm = 6;"));
    EXPECT_TRUE(s.filter("CharacteristicLengthM").isEmpty());
    EXPECT_EQ(s[0], "lc = 50.5;");

    // A single-point densifier after a two-point one names its own point.
    TAdensadores a(&map);
    a.AcrescentaPonto(100, 100);
    a.AcrescentaPonto(200, 200);
    a.NovoAdensador();
    a.AcrescentaPonto(500, 500);
    // The sampling key is written as given, in place of the default "Sampling" seen in
    // GoldenScript.
    op.chaveAmostragem = "NumPointsPerCurve";
    op.tamMin = 5;
    s = c.ScriptGmsh(op, a, outer);
    EXPECT_TRUE(s.contains("Field[1].CurvesList = {4};"));
    EXPECT_TRUE(s.contains("Field[3].PointsList = {6};"));
    EXPECT_TRUE(s.contains("Field[1].NumPointsPerCurve = 100;"));
    EXPECT_TRUE(s.contains("Field[5].FieldsList = {1,2,3,4};"));
    EXPECT_TRUE(s.contains("Mesh.CharacteristicLengthMin = 5;"));
    EXPECT_TRUE(s.contains("Mesh.Algorithm = 6;"));
}

TEST_F(ContourFixture, NoOuterContourWritesNoScript)
{
    QTemporaryDir dir;
    TContornosMalha c(&map);
    TAdensadores a(&map);
    // The contours span x 0 to 500 and 400 to 900, so neither encloses the other and there is no
    // outer contour.
    closed(c, {{0, 0}, {500, 0}, {500, 500}});
    closed(c, {{400, 100}, {900, 100}, {900, 200}}); // reaches further right, not as far left
    // A script from an earlier run is already there. The refusal has to delete it, or it could
    // pass for the script of the present contours.
    QFile old(dir.filePath("Malha.geo"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    EXPECT_FALSE(c.GeraScriptGmsh(dir.filePath("Malha.msh"), {}, a));
    EXPECT_EQ(messages, QStringList{QString::fromUtf8("Defina um contorno externo antes de gerar uma malha.")});
    EXPECT_FALSE(QFile::exists(dir.filePath("Malha.geo")));
}

TEST_F(ContourFixture, GmshFailuresAreReported)
{
    QTemporaryDir dir;
    TContornosMalha c(&map);
    TAdensadores a(&map);
    closed(c, {{0, 0}, {1000, 0}, {1000, 1000}});
    TOpcoesScriptGmsh op;
    op.ladoMedio = 100;
    // Three failures, each with its own message: a program that cannot be started, one that ends
    // with an error code, and one that ends well but leaves no mesh file.
    EXPECT_FALSE(c.GeraScriptGmsh(dir.filePath("Malha.msh"), op, a, dir.filePath("no-such-gmsh")));
    EXPECT_TRUE(c.UltimoErro().startsWith(QString::fromUtf8("Não foi possível executar o gmsh")));
    EXPECT_FALSE(c.GeraScriptGmsh(dir.filePath("Malha.msh"), op, a, "false"));
    EXPECT_TRUE(c.UltimoErro().startsWith(QString::fromUtf8("O gmsh terminou com erro")));
    EXPECT_FALSE(c.GeraScriptGmsh(dir.filePath("Malha.msh"), op, a, "true"));
    EXPECT_TRUE(c.UltimoErro().startsWith(QString::fromUtf8("O gmsh não gerou a malha")));
}

// gmsh runs under a progress box modal over its owner, with no window of its
// own and its input closed; a second start while it runs is refused, and
// "Cancelar" ends it and keeps nothing of its run.
TEST_F(ContourFixture, CancellingTheProgressBoxEndsGmshAndKeepsNothing)
{
    QTemporaryDir dir;
    // A gmsh that notes its arguments, reads its input to the end, leaves a
    // partial mesh and then runs until it is ended.
    const QString falso = dir.filePath("gmsh-lento");
    QFile script(falso);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The steps depend on each other: cat returns only at the end of input, so entrada.txt and
    // pid.txt appear only if the input was closed. The exec keeps the shell's process number, so
    // the one in pid.txt is that of the running sleep.
    script.write(
        "#!/bin/sh\necho \"$@\" > args.txt\ncat > /dev/null\necho lido > entrada.txt\n"
        "echo parcial > Malha.msh\necho $$ > pid.txt\nexec sleep 60\n");
    // The file must be closed and marked executable before it can be started as a program.
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    TContornosMalha c(&map);
    TAdensadores a(&map);
    closed(c, {{0, 0}, {1000, 0}, {1000, 1000}});
    TOpcoesScriptGmsh op;
    op.ladoMedio = 100;
    QWidget dono;
    dono.show();
    // The starting values are the failing ones, so the test cannot pass if the timer never runs.
    bool modal = false, segunda = true, lido = false;
    // The timer fires inside the event loop that GeraScriptGmsh keeps running while it waits. It
    // is set before the call because the call returns only when the run is over.
    QTimer::singleShot(0, [&] {
        QElapsedTimer t;
        t.start();
        // pid.txt is the script's last output, so the partial mesh exists by then. The limit of 10
        // seconds keeps a script that never gets there from hanging the test.
        while (!QFile::exists(dir.filePath("pid.txt")) && t.elapsed() < 10000)
            QThread::msleep(20);
        auto* caixa = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        modal = caixa && caixa->parentWidget() == &dono && caixa->isVisible();
        segunda = c.GeraScriptGmsh(dir.filePath("Malha.msh"), op, a, falso, &dono);
        lido = QFile::exists(dir.filePath("entrada.txt"));
        if (auto* b = caixa ? caixa->findChild<QPushButton*>() : nullptr)
            b->click();
    });
    EXPECT_FALSE(c.GeraScriptGmsh(dir.filePath("Malha.msh"), op, a, falso, &dono));
    // The refused second call came earlier, so the text left at the end is the cancellation of the
    // first.
    EXPECT_EQ(c.UltimoErro(), QString::fromUtf8("Geração da malha cancelada."));
    EXPECT_TRUE(modal) << "no progress box modal over the owner";
    EXPECT_FALSE(segunda) << "a second run started while the first ran";
    EXPECT_TRUE(lido) << "gmsh's input was left open";
    QFile args(dir.filePath("args.txt"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_TRUE(args.readAll().split(' ').contains("-nopopup"));
    EXPECT_FALSE(QFile::exists(dir.filePath("Malha.msh"))) << "the cancelled run's mesh was kept";
    QFile pid(dir.filePath("pid.txt"));
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    // An ended process keeps its entry under /proc until its parent has collected it, so a missing
    // entry shows that gmsh was both ended and waited for.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/%1").arg(QString::fromLatin1(pid.readAll().trimmed()))))
        << "gmsh still runs";
}

TEST_F(ContourFixture, RealGmshMeshesTheExampleIntoQuadrilaterals)
{
    if (QStandardPaths::findExecutable("gmsh").isEmpty())
        GTEST_SKIP() << "gmsh is not installed";
    QTemporaryDir dir;
    TContornosMalha c(&map);
    TAdensadores a(&map);
    example(*this, c, a);
    TOpcoesScriptGmsh op;
    op.tipoElemento = 1;
    op.ladoMedio = 100;
    // The real gmsh has to know the sampling key, so it comes from ChaveAmostragemGmsh instead of
    // the default.
    op.chaveAmostragem = ChaveAmostragemGmsh();
    ASSERT_TRUE(c.GeraScriptGmsh(dir.filePath("Malha.msh"), op, a)) << c.UltimoErro().toStdString();
    QFile msh(dir.filePath("Malha.msh"));
    ASSERT_TRUE(msh.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(msh.readAll());
    EXPECT_TRUE(text.startsWith("$MeshFormat\n4.1 0 8"));
    // Element blocks: "entityDim entityTag elementType count"; type 3 is a 4-node quadrangle.
    EXPECT_TRUE(text.contains(QRegularExpression("\\n2 1 3 [1-9][0-9]*\\n"))) << text.left(400).toStdString();
}

TEST_F(ContourFixture, ContourFilesRoundTripAndNameTheBadHeader)
{
    QTemporaryDir dir;
    TContornosMalha c(&map);
    // The coordinates are exact in binary and need no more than the 8 decimals written, so they
    // can be compared for equality after reading.
    closed(c, {{0.5, 0.25}, {1000, 0}, {1000, 1000.125}});
    const QString file = dir.filePath("contornos.txt");
    c.SalvaArquivo(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.startsWith("3\n    0.50000000\t    0.25000000\n"));
    f.close();
    TContornosMalha back(&map);
    back.LeArquivo(file);
    ASSERT_EQ(back.NumContornos(), 1);
    EXPECT_EQ(back.Items()[0].size(), 3u);
    EXPECT_EQ(back.Items()[0][2].y, 1000.125);
    EXPECT_TRUE(back.Fechado(0));

    // The second header promises 5 points and 4 lines follow.
    const QString bad = dir.filePath("ruim.txt");
    QFile b(bad);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write("#\n2\n0 0\n1, 1\n\n5\n1\t1\n2 2\n3 3\n4 4\n");
    b.close();
    TContornosMalha r(&map);
    try {
        r.LeArquivo(bad);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QString::fromUtf8("Arquivo com formato incorreto. Erro encontrado na linha 6."));
    }
    EXPECT_EQ(r.NumContornos(), 1) << "contours read before stay";
    // A huge count never sizes anything.
    ASSERT_TRUE(b.open(QIODevice::WriteOnly | QIODevice::Truncate));
    b.write("2000000000\n1 1\n");
    b.close();
    TContornosMalha huge(&map);
    EXPECT_THROW(huge.LeArquivo(bad), std::runtime_error);
}

// The contour file goes through the program's one line reader: a decimal
// comma is refused with that reader's message, naming its own line, and
// never read as two values; blanks, TABs and a comma followed by a blank
// separate fields.
TEST_F(ContourFixture, AContourFileIsReadWithTheImportsRules)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("contornos.txt");
    // Writes the text as a fresh file, reads it into c and returns the error text, or an empty
    // string on success. c belongs to the caller, so what was read before an error can be
    // examined.
    const auto le = [&](const QByteArray& texto, TContornosMalha& c) {
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
        f.close();
        try {
            c.LeArquivo(arquivo);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    TContornosMalha c(&map);
    // The three lines separate their fields in the three accepted ways: a blank, a TAB, and a
    // comma followed by a blank.
    EXPECT_EQ(le("3\n0 0\n100.5\t0\n100, 50\n", c), QString());
    ASSERT_EQ(c.NumContornos(), 1);
    EXPECT_DOUBLE_EQ(c.Items()[0][1].x, 100.5);
    EXPECT_DOUBLE_EQ(c.Items()[0][2].y, 50);
    TContornosMalha virgula(&map);
    EXPECT_EQ(le("3\n0 0\n100,5 0\n1 1\n", virgula), TextoFormatoIncorreto(3, TextoVirgulaDecimal()));
    EXPECT_EQ(virgula.NumContornos(), 0) << "a contour read as other numbers";
}
