// The mesh view window on a fixture base: a mixed mesh (a nine-node and an
// eight-node quadrilateral beside a six-node triangle) with land and open
// boundaries, a hydrodynamic model with a station, a coupled 1D mesh, and
// outline files. Entry points open, load and close; the repaint's regions.
#include "ColorMap.h"
#include "EditNum.h"
#include "FileDialogs.h"
#include "MeshViewWindowFixture.h"
#include "TAppControl.h"
#include "TEstruturasFlutuantes.h"
#include "TMalha.h"
#include "TfrmVisualizaMalha.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <cmath>

#include <gtest/gtest.h>

using meshformtest::Boxes;
using meshformtest::MeshBase;
using namespace meshview;

namespace {

using meshviewtest::MeshViewWindow;

// A view closed without a click must still overwrite both arguments, and an unknown 1D model must
// give an empty answer instead of an error.
TEST_F(MeshViewWindow, MarkedPositionUnclickedAndUnknownOneDModel)
{
    open();
    Boxes boxes;
    // Start values that differ from the expected results, so a call that left its arguments alone
    // would be noticed.
    double x = 1, y = 7;
    aoAbrir([](TfrmVisualizaMalha& f) { EXPECT_EQ(f.ModoOperacao, TModoOperacao::MarcarPosicao); });
    TfrmVisualizaMalha::MarcaPosicao(1, x, y);
    // The smallest positive normal double marks "no position chosen". It can be compared exactly,
    // because the value is assigned and not computed.
    EXPECT_EQ(x, 2.2250738585072014E-308);
    EXPECT_EQ(y, 0) << "the last y marked, 0 for a fresh window";
    EXPECT_TRUE(TfrmVisualizaMalha::Estacao1D(99).empty());
}

// The view names itself and tells, over the map, what a contour must hold.
TEST_F(MeshViewWindow, CaptionAndTheMapsHint)
{
    open();
    Boxes boxes;
    // The texts are copied out while the view is up and compared after the entry point has
    // returned.
    QString titulo, dica;
    aoAbrir([&](TfrmVisualizaMalha& f) {
        titulo = f.windowTitle();
        dica = f.imgMapa->toolTip();
    });
    TfrmVisualizaMalha::MostraMalhaHidro(1, 5);
    EXPECT_EQ(titulo, QStringLiteral("Visualiza Malha"));
    EXPECT_EQ(dica, QString::fromUtf8("O contorno deve envolver pelo menos 1 nó da malha"));
}

// Follows one load from the tables to the screen: nodes and elements first, then the window's
// bounds, then the regions the repaint leaves, and last the hover that depends on them.
TEST_F(MeshViewWindow, HydroModelLoadsTheMixedMeshStationsAndCoupledRiver)
{
    open();
    Boxes boxes;
    aoAbrir([](TfrmVisualizaMalha& f) {
        // An ASSERT inside the callback leaves just the callback, so it protects the indexed reads
        // below it but does not stop the test body.
        ASSERT_EQ(f.NosM.size(), 17u);
        ASSERT_EQ(f.Elementos.size(), 3u);
        EXPECT_EQ(f.Elementos[0].numvertices, 4);
        EXPECT_EQ(f.Elementos[1].numvertices, 3);
        // The triangle fills vertex slots 0 to 5, and the unused slots after them hold -1. A loop
        // over the vertices has to stop at or skip that value.
        EXPECT_EQ(f.Elementos[1].vertice[6], -1);
        EXPECT_EQ(f.Elementos[2].numvertices, 4) << "ELENO8 filled, ELENO9 null";
        EXPECT_EQ(f.NosM[0].tipoNoElem, 0);
        EXPECT_EQ(f.NosM[4].tipoNoElem, 5);
        EXPECT_EQ(f.NosM[0].tipo, 1);
        EXPECT_EQ(f.NosM[10].tipo, 3);
        EXPECT_EQ(f.NosM[9].TipoNoAberto, "2");
        EXPECT_DOUBLE_EQ(f.NosM[9].diffase, 1.5);
        // Elements are listed by zero-based index: the node at index 7 lies on the side shared by
        // elements 0 and 2.
        EXPECT_EQ(f.NosM[7].elemento, (std::vector<int>{0, 2}));
        EXPECT_GT(f.NosM[0].areaInfluencia, 0);
        ASSERT_EQ(f.Estacao.size(), 1u);
        EXPECT_EQ(f.Estacao[0].nome, "Centro");
        ASSERT_EQ(f.malha1D.size(), 1u);
        EXPECT_EQ(f.malha1D[0]->NumSecoes(), 2);
        // No picture, no outlines: a square window around the bounds widened by 5 %.
        EXPECT_DOUBLE_EQ(f.imgMapa->RealXI(), -115);
        // The width is 330: 300 of mesh plus 5 %, that is 15, on each side. The height takes the
        // same 330 about its centre at 50, hence -115 to 215 on both axes.
        EXPECT_DOUBLE_EQ(f.imgMapa->RealXF(), 215);
        // The first y is the larger one, because window rows grow downwards while map coordinates
        // grow upwards.
        EXPECT_DOUBLE_EQ(f.imgMapa->RealYI(), 215);
        EXPECT_DOUBLE_EQ(f.imgMapa->RealYF(), -115);
        // Regions after the repaint: 17 nodes, a station, a reach and two sections.
        ASSERT_EQ(f.Regioes.size(), 21u);
        // The image's list runs parallel to Regioes while the mesh is shown: 17 + 1 + 1 + 2 = 21
        // entries.
        EXPECT_EQ(f.imgMapa->Map().size(), 21);
        // The order of regions is fixed: 0 to 16 are the nodes, 17 the station, 18 the reach, 19
        // and 20 its sections. Hover code receives such an index, so a change of drawing order
        // changes what each index means.
        EXPECT_EQ(f.Regioes[4].tipo, 5);
        EXPECT_EQ(f.Regioes[17].tipo, 2);
        EXPECT_EQ(f.Regioes[18].tipo, 7);
        EXPECT_EQ(f.Regioes[19].tipo, 6);
        // The prefix gives the shape of the clickable area: a node and a reach use different ones.
        EXPECT_TRUE(f.imgMapa->Map()[0].startsWith("c,"));
        EXPECT_TRUE(f.imgMapa->Map()[18].startsWith("p,"));
        // "Malha" off clears the image's list and keeps Regioes.
        f.chkMalha->setChecked(false);
        f.AtualizaMapa();
        EXPECT_TRUE(f.imgMapa->Map().isEmpty());
        EXPECT_EQ(f.Regioes.size(), 21u);
        // Switched on again and repainted, so the hover checks below run on a view that shows its
        // mesh.
        f.chkMalha->setChecked(true);
        f.AtualizaMapa();
        // Hovering the triangle shows its area.
        int px = 0, py = 0;
        // The map point (140, 30) lies inside the triangle, and it is turned into pixels because
        // the hover handler takes window coordinates.
        f.imgMapa->RealToWindow(140, 30, px, py);
        // Region -1 means that no region is under the cursor, so the handler has to find the
        // element from the position. The triangle is element index 1, and its legs of 100 give 0.5
        // * 100 * 100 = 5000.
        f.imgMapaOverRegion(px, py, -1);
        EXPECT_EQ(f.sobreElemento, 1);
        EXPECT_TRUE(f.txtInformacao->toPlainText().contains("Área: 5000.0000"))
            << f.txtInformacao->toPlainText().toStdString();
        // The pixel is the same but region 9 is given: the region now decides, and the text is
        // that of the open boundary node.
        f.imgMapaOverRegion(px, py, 9);
        EXPECT_TRUE(f.txtInformacao->toPlainText().contains("Dados de Fronteira de Água:"));
    });
    TfrmVisualizaMalha::MostraMalhaHidro(1, 5);
    // Boxes gathers the texts of message boxes, so an empty list means the load raised no
    // complaint.
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("\n").toStdString();
    // The mesh's .bak file is expected in the scratch folder. With no such folder configured there
    // is nowhere to look, and the check passes.
    EXPECT_TRUE(QFile::exists(DiretorioRascunho() + "/Malha1.bak") || DiretorioRascunho().isEmpty());
}

// A geographic mesh is measured in metres about the view's own frame (the
// lower left corner of its map window): a mesh read meanwhile by another
// window changes none of its figures.
TEST_F(MeshViewWindow, GeographicMeshIsMeasuredAboutTheViewsOwnFrame)
{
    // The fixture's metres as 1e-5 degree each at 48 W, 25 S, without the
    // river (its sections are in metres); a mesh far away.
    exec(
        "UPDATE MALHA SET MALUSALONGLAT = 1 WHERE MALID = 1; DELETE FROM ACOPLAMENTO1D;"
        "UPDATE [NO] SET NOCOORDENADAX = -48 + NOCOORDENADAX * 1e-5, NOCOORDENADAY = -25 + NOCOORDENADAY * 1e-5 "
        "WHERE MALID = 1;"
        "INSERT INTO MALHA (MALID, ESTID, MALNOME, MALUSALONGLAT) VALUES (2, 1, 'Longe', 1);"
        "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ, NORUGOSIDADE) VALUES "
        "(2, 1, 100, 60, 1, 0.02);");
    open();
    Boxes boxes;
    aoAbrir([](TfrmVisualizaMalha& f) {
        ASSERT_TRUE(f.geografico);
        // The minimum of both edges gives the lower left corner whichever way an axis runs, which
        // matters for y, where the first edge is the upper one.
        EXPECT_DOUBLE_EQ(f.origem.longitude, std::min(f.imgMapa->RealXI(), f.imgMapa->RealXF()));
        EXPECT_DOUBLE_EQ(f.origem.latitude, std::min(f.imgMapa->RealYI(), f.imgMapa->RealYF()));
        // Reads the area back from the panel as a user sees it. The text is cleared first so that
        // an old figure cannot be taken for a new one, and a missing label gives -1, which no real
        // area equals.
        auto areaDoTriangulo = [&f] {
            f.txtInformacao->clear();
            f.MostraInfoElemento(1);
            const QString t = f.txtInformacao->toPlainText();
            const int i = t.indexOf("Área: ");
            // "Área: " is six characters long in a QString, the accented letter counting as one.
            // The number then runs to the end of its line.
            return i < 0 ? -1.0 : t.mid(i + 6).section('\n', 0, 0).toDouble();
        };
        // Legs of 0.001 degree of longitude and of latitude on the sphere of 6371230 m.
        const double m = 6371230 * M_PI / 180 * 0.001;
        // A degree of longitude shrinks with the cosine of the latitude. Here m is about 111.2, so
        // the area is 0.5 * 111.2 * 0.9063 * 111.2, about 5603 square metres.
        const double esperada = 0.5 * m * std::cos(25 * M_PI / 180) * m;
        const double antes = areaDoTriangulo();
        // The margin of 0.2 %, about 11 square metres, covers taking the cosine at one latitude
        // for the whole triangle.
        EXPECT_NEAR(antes, esperada, esperada * 2e-3) << f.origem.longitude << " " << f.origem.latitude;
        const double areaNo = f.NosM[9].areaInfluencia;
        EXPECT_GT(areaNo, 0);
        // Building a second mesh while the view is open stands for another window's load. If the
        // two shared one frame, the next call would measure the triangle about the far mesh.
        const TMalha outra(2);
        EXPECT_DOUBLE_EQ(areaDoTriangulo(), antes);
        // This area was stored at load time, so it must be exactly the same number and not merely
        // a close one.
        EXPECT_EQ(f.NosM[9].areaInfluencia, areaNo);
    });
    TfrmVisualizaMalha::MostraMalhaHidro(1, 5);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("\n").toStdString();
}

// An outline that has nothing to do with the mesh must not stretch the window: it is dropped with
// a message, and its check box is disabled.
TEST_F(MeshViewWindow, OutlineWhollyEastOfTheMeshIsDropped)
{
    // The header's first number counts the points that follow. These lie at x 10000 to 10100,
    // while the mesh ends near 200.
    escreveMapa("leste.bln", "3 0\n10000 0\n10100 0\n10100 100\n");
    exec("UPDATE MALHA SET MALNOMEARQTERRA = 'leste.bln' WHERE MALID = 1;");
    open();
    Boxes boxes;
    aoAbrir([](TfrmVisualizaMalha& f) {
        EXPECT_FALSE(f.ExisteMapaContorno);
        EXPECT_FALSE(f.chkContornos->isEnabled());
    });
    TfrmVisualizaMalha::MostraMalha(1, 0);
    // MostraMalha returns with the view still open, unlike the modal entry points, so the test
    // runs the event queue itself to let the callback happen.
    QApplication::processEvents();
    // Nothing else closes a view opened this way, and the instance is shared with whatever uses
    // the view next.
    TfrmVisualizaMalha::Instancia().close();
    EXPECT_TRUE(boxes.texts.contains("O arquivo de contorno esta muito fora da malha. Ele será ignorado."))
        << boxes.texts.join("\n").toStdString();
}

// A mesh without nodes, with a land contour file: the file is its only
// geometry and frames the view; of its stored contours only the points
// within the file's extent widened by 10 % are loaded, and a point placed
// past it is not stored.
TEST_F(MeshViewWindow, ContourFileFramesAMeshWithoutNodesAndBoundsItsContours)
{
    // The extent is x 300000 to 301000 and y 7400000 to 7401000. Widened by 10 % it accepts x from
    // 299900 to 301100 and y from 7399900 to 7401100.
    escreveMapa("costa.bln", "4 0\n300000 7400000\n301000 7400000\n301000 7401000\n300000 7401000\n");
    // Contour 50 has three points inside and one at x 302000, outside. Contour 51 surrounds the
    // file's extent without a single point in it, so a test on bounding boxes would wrongly keep
    // it.
    exec(
        "INSERT INTO MALHA (MALID, ESTID, MALNOME, MALNOMEARQTERRA) VALUES (3, 1, 'Nova', 'costa.bln');"
        "INSERT INTO CONTORNOSMALHA (CMLID, MALID) VALUES (50, 3), (51, 3);"
        "INSERT INTO PONTOSCONTORNOSMALHA (CMLID, PCMORDEM, PCMCOORDX, PCMCOORDY) VALUES "
        "(50, 1, 300100, 7400100), (50, 2, 300900, 7400100), (50, 3, 300500, 7400900), (50, 4, 302000, 7400500), "
        "(51, 1, 1e37, 1e37), (51, 2, -1e37, 1e37), (51, 3, 0, -1e37);");
    open();
    Boxes boxes;
    meshview::TPoligono lidos;
    // -1 cannot come from a count, so it shows if the callback did not run.
    int contornosLidos = -1;
    bool comArquivo = false;
    double xi = 0, xf = 0;
    // Queued before ShowModal, which blocks: the timer fires inside the modal loop. Values are
    // copied out and checked afterwards, because an ASSERT failing in here would return before
    // reject() and leave the loop running.
    QTimer::singleShot(0, [&] {
        auto& f = TfrmVisualizaMalha::Instancia();
        // Lets the events still pending from the opening run before the view's state is read.
        QApplication::processEvents();
        comArquivo = f.ExisteMapaContorno;
        xi = f.imgMapa->RealXI();
        xf = f.imgMapa->RealXF();
        contornosLidos = f.contornos->NumContornos();
        // The contour is read and extended only if exactly one was loaded, so a wrong count ends
        // in a failed check below and not in an invalid index.
        if (contornosLidos == 1) {
            lidos = f.contornos->Items()[0];
            // The first new point is within the widened extent and must be stored. The second is
            // far past it and must leave no trace in the table.
            f.contornos->AcrescentaPonto(300050, 7400050);
            f.contornos->AcrescentaPonto(9e37, 9e37);
        }
        // Ends the modal loop, and with it the ShowModal call below.
        f.reject();
    });
    auto& f = TfrmVisualizaMalha::Instancia();
    // The mesh id and the mode are set by hand, and before ShowModal, because the load on opening
    // depends on them.
    f.MalhaID = 3;
    f.ConfiguraModo(TModoOperacao::EditarMalha, true);
    f.ShowModal();
    EXPECT_FALSE(boxes.texts.contains("O arquivo de contorno esta muito fora da malha. Ele será ignorado."))
        << boxes.texts.join("\n").toStdString();
    EXPECT_TRUE(comArquivo);
    // The file frames the view exactly, without the 5 % margin that a mesh gets when it has no
    // outline.
    EXPECT_DOUBLE_EQ(xi, 300000);
    EXPECT_DOUBLE_EQ(xf, 301000);
    ASSERT_EQ(contornosLidos, 1) << "the contour wholly outside was loaded";
    ASSERT_EQ(lidos.size(), 3u) << "the point 1000 past the file's east side was loaded";
    EXPECT_DOUBLE_EQ(lidos[2].x, 300500);
    // By now the table holds what the view kept: the three loaded points and the accepted new one,
    // in order. The point at 302000 and contour 51 are gone from it, so what is not loaded in edit
    // mode is not preserved.
    EXPECT_EQ(rows("SELECT GROUP_CONCAT(CAST(PCMCOORDX AS INTEGER), ' ') FROM (SELECT PCMCOORDX FROM "
                   "PONTOSCONTORNOSMALHA P JOIN CONTORNOSMALHA C ON C.CMLID = P.CMLID WHERE C.MALID = 3 ORDER BY "
                   "C.CMLID, PCMORDEM)"),
              QStringList{"300100 300900 300500 300050"});
}

// An outline that surrounds the mesh replaces the mesh's own bounds as the window, again made
// square.
TEST_F(MeshViewWindow, OutlinesAroundTheMeshSetTheWindow)
{
    // The outline is 600 by 200 and repeats its first point to close itself. The header carries
    // two more numbers here than in the other outlines.
    escreveMapa("terra.bln", "5 0 255 65280\n-300 -50\n300 -50\n300 150\n-300 150\n-300 -50\n");
    exec("UPDATE MALHA SET MALNOMEARQTERRA = 'terra.bln' WHERE MALID = 1;");
    open();
    Boxes boxes;
    TfrmVisualizaMalha::MostraMalha(1, 0);
    QApplication::processEvents();
    auto& f = TfrmVisualizaMalha::Instancia();
    EXPECT_TRUE(f.ExisteMapaContorno);
    // The outline's own west edge. The mesh alone would have given -115.
    EXPECT_DOUBLE_EQ(f.imgMapa->RealXI(), -300);
    EXPECT_DOUBLE_EQ(f.imgMapa->RealYI(), 350) << "squared about the outline: 150 + (600 - 200) / 2";
    // The header's third number becomes the pen of the first land outline. at() throws if no
    // colour was stored, where operator[] would read past the end.
    EXPECT_EQ(f.mapaContornos.VCorTerra.at(0).pen, 255u);
    f.close();
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("\n").toStdString();
}

// The list of values to show depends on the arguments of the call: two substances for the first,
// and two more for the second.
TEST_F(MeshViewWindow, TransportKindsListTheirSubstances)
{
    open();
    Boxes boxes;
    QStringList itens;
    aoAbrir([&itens](TfrmVisualizaMalha& f) {
        for (int i = 0; i < f.cmbTipoValor->count(); ++i)
            itens << f.cmbTipoValor->itemText(i);
    });
    TfrmVisualizaMalha::MostraMalhaEuleriano(1, 5, 4, 5, true, true);
    EXPECT_EQ(itens, (QStringList{"Salinidade", "Temperatura"}));
    // The second callback appends to the same list, so it has to start empty.
    itens.clear();
    // A callback is registered again for the second opening.
    aoAbrir([&itens](TfrmVisualizaMalha& f) {
        for (int i = 0; i < f.cmbTipoValor->count(); ++i)
            itens << f.cmbTipoValor->itemText(i);
    });
    TfrmVisualizaMalha::MostraMalhaEuleriano(1, 5, 4, 2, false, false);
    EXPECT_EQ(itens, (QStringList{"Salinidade", "Temperatura", "DBO", "OD"}));
}

// Solid discharges must follow the order of the class list and not the order of the class ids.
// Otherwise each class would show another one's figures.
TEST_F(MeshViewWindow, SedimentClassesSortedByNameLineUp)
{
    // Class 3 has 0.5 and class 7 has 0.9, so id order would give {0.5, 0.9}.
    exec(
        "INSERT INTO VAZAOMODSED (MSDID, CONID, NONUMERO, MALID, CLSID, VTSPASSOTEMPO, VTSVAZAOSOLIDA) VALUES "
        "(8, 1, 1, 1, 3, 0, 0.5), (8, 1, 1, 1, 7, 0, 0.9);");
    // The replacement reader returns the classes sorted by name, which puts id 7 before id 3.
    setLeClassesSedimento([](int) { return TClassesSedimento{{7, "Areia"}, {3, "Silte"}}; });
    open();
    Boxes boxes;
    TRealArray vazao;
    aoAbrir([&vazao](TfrmVisualizaMalha& f) {
        ASSERT_FALSE(f.NosFMS.empty());
        vazao = f.NosFMS[0].vazao;
    });
    // The call needs these as arguments, but the check uses the view's own node data, captured
    // above.
    TIntArray nos, tipos;
    std::vector<TRealArray> vazoes;
    TRealArray limites;
    TfrmVisualizaMalha::MostraMalhaModSed(1, 5, 8, false, nos, tipos, vazoes, limites);
    // The reader is global state: without the reset, later tests would get these two classes too.
    setLeClassesSedimento({});
    EXPECT_EQ(vazao, (TRealArray{0.9, 0.5}));
}

// The view rewrites stored contours from the ones it holds. After a failed load it may hold none
// or just some, so writing back would destroy data.
TEST_F(MeshViewWindow, FailedLoadIsShownAndWritesNothingBack)
{
    // The contour is complete and valid. It is the missing element table that makes the load fail.
    exec(
        "INSERT INTO CONTORNOSMALHA (CMLID, MALID) VALUES (40, 1);"
        "INSERT INTO PONTOSCONTORNOSMALHA (CMLID, PCMORDEM, PCMCOORDX, PCMCOORDY) VALUES (40, 1, 0, 0), "
        "(40, 2, 10, 0), (40, 3, 10, 10);"
        "DROP TABLE ELEMENTO;");
    open();
    Boxes boxes;
    bool falhou = false;
    QTimer::singleShot(0, [&falhou] {
        auto& f = TfrmVisualizaMalha::Instancia();
        QApplication::processEvents();
        falhou = f.falhaCarga;
        f.reject();
    });
    auto& f = TfrmVisualizaMalha::Instancia();
    f.MalhaID = 1;
    f.ConfiguraModo(TModoOperacao::EditarMalha, true);
    f.ShowModal();
    EXPECT_TRUE(falhou);
    // Exactly one box: the failure is neither swallowed nor reported again on closing.
    EXPECT_EQ(boxes.texts.size(), 1) << "the failure is shown";
    EXPECT_EQ(rows("SELECT COUNT(*) FROM PONTOSCONTORNOSMALHA WHERE CMLID = 40"), QStringList{"3"})
        << "the stored contours stay";
}

// Two unrelated behaviours share one opening: mesh generation under a decimal comma, and the flag
// that tells whether the node menu is open.
TEST_F(MeshViewWindow, GenerateMeshTakesADecimalCommaAndTheMenuClosesWithoutAChoice)
{
    open();
    Boxes boxes;
    // Set before the view is used, so that its number boxes are read with a comma as decimal sign.
    meshformtest::UserLocale virgula(true);
    bool aberto = true, depois = true;
    QTimer::singleShot(0, [&] {
        auto& f = TfrmVisualizaMalha::Instancia();
        QApplication::processEvents();
        // The mesh has no contour here, so generation must stop at that message.
        f.actGerarMalha->trigger();
        // The menu's signals are emitted by hand, because really popping it up would wait for a
        // choice.
        Q_EMIT f.popEditaNO->aboutToShow();
        aberto = f.popMenuAberto;
        Q_EMIT f.popEditaNO->aboutToHide();
        // The flag is read after pending events have run, so clearing it may be deferred until the
        // chosen action has been handled.
        QApplication::processEvents();
        depois = f.popMenuAberto;
        f.reject();
    });
    auto& f = TfrmVisualizaMalha::Instancia();
    f.MalhaID = 1;
    f.ConfiguraModo(TModoOperacao::EditarMalha, true);
    f.ShowModal();
    // Comparing the whole list also proves that no second message followed.
    EXPECT_EQ(boxes.texts, QStringList{"Defina um contorno antes de gerar a malha."})
        << "the contour test comes first: no decimal-point refusal";
    EXPECT_TRUE(aberto);
    EXPECT_FALSE(depois);
}

// The generation panel on the smaller screen: "Lado Médio (m)" beside its
// box inside the panel, and the densifier buttons wide enough for their
// texts and on the window.
TEST_F(MeshViewWindow, GenerationPanelShowsItsCaptionsAndButtonsWhole)
{
    // With a contour stored, the generate action gets past its first check and opens the panel.
    exec(
        "INSERT INTO CONTORNOSMALHA (CMLID, MALID) VALUES (40, 1);"
        "INSERT INTO PONTOSCONTORNOSMALHA (CMLID, PCMORDEM, PCMCOORDX, PCMCOORDY) VALUES (40, 1, 0, 0), "
        "(40, 2, 10, 0), (40, 3, 10, 10);");
    open();
    Boxes boxes;
    bool visivel = false, aoLado = false;
    QStringList cortados;
    QTimer::singleShot(0, [&] {
        auto& f = TfrmVisualizaMalha::Instancia();
        // The size comes first and the events after it, so that the layout is settled before
        // anything is measured.
        f.resize(1366, 700);
        QApplication::processEvents();
        f.actGerarMalha->trigger();
        QApplication::processEvents();
        visivel = f.pnlGeraMalha->isVisible();
        // Label and box may have different parents, so both rectangles are mapped to the window's
        // coordinates before they are compared.
        const QRect rotulo(f.lblLadoMedio->mapTo(&f, QPoint()), f.lblLadoMedio->size());
        const QRect caixa(f.txtLadoMedio->mapTo(&f, QPoint()), f.txtLadoMedio->size());
        // "Beside" means that the label ends left of the box and that their centres differ by less
        // than the box's height.
        aoLado = f.pnlGeraMalha->isAncestorOf(f.lblLadoMedio) && f.lblLadoMedio->isVisible() &&
                 rotulo.right() < caixa.left() && std::abs(rotulo.center().y() - caixa.center().y()) < caixa.height();
        for (QToolButton* b : {f.btnComecaEdicaoAdensador, f.btnRemovePontoAdensador, f.btnInserePontoAgregador,
                               f.btnMovePontoAdensador}) {
            const QRect r(b->mapTo(&f, QPoint()), b->size());
            // A width below the size hint would cut the text. The second condition catches a
            // button that is wide enough but lies partly outside the window.
            if (b->width() < b->sizeHint().width() || !f.rect().contains(r))
                cortados << b->text();
        }
        f.reject();
    });
    auto& f = TfrmVisualizaMalha::Instancia();
    f.MalhaID = 1;
    f.ConfiguraModo(TModoOperacao::EditarMalha, true);
    f.ShowModal();
    EXPECT_TRUE(visivel) << boxes.texts.join("\n").toStdString();
    EXPECT_TRUE(aoLado) << "\"Lado Médio (m)\" is not beside its box";
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(", ").toStdString();
}

// The contour panel saves the contours to a file and reads them back from
// it through its own buttons, each whole on the panel.
TEST_F(MeshViewWindow, TheContourPanelSavesAndReadsAContourFile)
{
    exec(
        "INSERT INTO CONTORNOSMALHA (CMLID, MALID) VALUES (40, 1);"
        "INSERT INTO PONTOSCONTORNOSMALHA (CMLID, PCMORDEM, PCMCOORDX, PCMCOORDY) VALUES (40, 1, 0, 0), "
        "(40, 2, 10, 0), (40, 3, 10, 10);");
    open();
    Boxes boxes;
    // The answer prepared for the one question that reading the file asks.
    boxes.answers = {mrNo};
    const QString arquivo = estudo + "contornos.txt";
    // Stands in for the file dialog in both directions: it supplies the same path to save and to
    // read, and returning true accepts it.
    TFileDialogZv::setHook([&](TFileDialogZv& d) {
        d.setFileName(arquivo);
        return true;
    });
    int antes = -1, depois = -1;
    QStringList cortados;
    QTimer::singleShot(0, [&] {
        auto& f = TfrmVisualizaMalha::Instancia();
        QApplication::processEvents();
        f.actCriaContorno->trigger();
        QApplication::processEvents();
        antes = f.contornos->NumContornos();
        // The buttons are looked up by object name. A missing one is listed as cut, so it fails
        // the check and is not dereferenced.
        for (const char* nome : {"btnSalvaContorno", "btnRecuperaContorno", "btnRemoveContorno"}) {
            auto* b = f.pnlEdicaoContorno->findChild<QPushButton*>(QLatin1String(nome));
            if (!b || !b->isVisible() || b->width() < b->sizeHint().width())
                cortados << QLatin1String(nome);
        }
        for (QToolButton* b : f.botoesContorno)
            if (!b->isVisible() || b->width() < b->sizeHint().width())
                cortados << b->text();
        if (auto* salva = f.pnlEdicaoContorno->findChild<QPushButton*>(QStringLiteral("btnSalvaContorno")))
            salva->click();
        // "Não" to "Remove os contornos existentes?": the file's come after.
        if (auto* recupera = f.pnlEdicaoContorno->findChild<QPushButton*>(QStringLiteral("btnRecuperaContorno")))
            recupera->click();
        // One contour was there and the file brings the same one again. Since the existing ones
        // were kept, the count goes from 1 to 2.
        depois = f.contornos->NumContornos();
        f.contornos->apaga();
        f.reject();
    });
    auto& f = TfrmVisualizaMalha::Instancia();
    f.MalhaID = 1;
    f.ConfiguraModo(TModoOperacao::EditarMalha, true);
    f.ShowModal();
    // The hook refers to a local of this test and must not outlive it.
    TFileDialogZv::setHook({});
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(", ").toStdString();
    EXPECT_EQ(antes, 1);
    EXPECT_EQ(depois, 2) << boxes.texts.join("\n").toStdString();
    EXPECT_TRUE(QFile::exists(arquivo));
}

// The fixture view with outlines, picture, boundaries, station and river,
// then with depth isolines beside their colour scale, grabbed as pictures
// ("mesh_view_window_shot.png", "mesh_view_isolines_shot.png" in the test's
// temporary folder).
TEST_F(MeshViewWindow, ScreenshotsOfTheFixtureView)
{
    // At 200 by 110 pixels for a map area of 400 by 220, each pixel covers 2 units both ways, so
    // the picture is not distorted. The pale gradient contains neither of the pure colours counted
    // below.
    QImage foto(200, 110, QImage::Format_RGB32);
    for (int y = 0; y < foto.height(); ++y)
        for (int x = 0; x < foto.width(); ++x)
            foto.setPixelColor(x, y, QColor(200 + x / 8, 225, 190 + y / 4));
    foto.save(estudo + "Mapas/foto.png");
    escreveMapa("mar.bln", "5 0\n-140 -50\n240 -50\n240 150\n-140 150\n-140 -50\n");
    escreveMapa("terra.bln", "4 0\n-140 110\n-20 150\n-140 150\n-140 110\n");
    // The two corner points place the picture on the map, from (-150, -60) to (250, 160), and the
    // translation is zero.
    exec(
        "UPDATE MALHA SET MALNOMEARQMAR = 'mar.bln', MALNOMEARQTERRA = 'terra.bln', MALNOMEARQMAPAVISUALIZA = "
        "'foto.png', MALLONGITUDEP1 = -150, MALLATITUDEP1 = -60, MALLONGITUDEP2 = 250, MALLATITUDEP2 = 160, "
        "MALDISTXTRANSLACAOIMAGEM = 0, MALDISTYTRANSLACAOIMAGEM = 0 WHERE MALID = 1;");
    open();
    Boxes boxes;
    const QString pasta = scratch.path(QString()) + QLatin1Char('/');
    aoAbrir([pasta](TfrmVisualizaMalha& f) {
        f.resize(1000, 720);
        f.chkContornoMapa->setChecked(true);
        // The base map is rebuilt first and the repaint follows, so the mesh is drawn over the
        // outlines and the picture.
        f.MontaMapaBase(true, true);
        f.AtualizaMapa();
        QApplication::processEvents();
        EXPECT_TRUE(f.ExisteMapa);
        const QImage vista = f.grab().toImage();
        EXPECT_TRUE(vista.save(pasta + "mesh_view_window_shot.png"));
        // Exact colours are counted, with a threshold of 10 so that a few stray pixels do not pass
        // for a drawn symbol.
        int lima = 0, azul = 0;
        const QImage& mapa = f.imgMapa->Picture();
        for (int y = 0; y < mapa.height(); ++y)
            for (int x = 0; x < mapa.width(); ++x) {
                const QColor c = mapa.pixelColor(x, y);
                lima += c == QColor(0, 255, 0);
                azul += c == QColor(0, 0, 255);
            }
        EXPECT_GT(lima, 10) << "the station";
        EXPECT_GT(azul, 10) << "the river";
        // The land and water map would cover the isolines: the mesh alone.
        f.chkContornos->setChecked(false);
        f.chkImagem->setChecked(false);
        f.rgrIsolinhaZFundo->setChecked(true);
        // Setting a radio button from code emits toggled but not clicked, so the click handler is
        // called directly.
        f.rgIsolinhaClick();
        QApplication::processEvents();
        ASSERT_TRUE(f.flagColorMapExists);
        const QImage comIso = f.grab().toImage();
        // The colour scale is a top-level window of its own, absent from a grab of the view, and
        // is found by its type among the visible ones.
        QWidget* escala = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<TfrmColorMap*>(w))
                escala = w;
        // Without a scale this is a null image of width 0, and the picture is still composed from
        // the view alone.
        const QImage bandas = escala ? escala->grab().toImage() : QImage();
        QImage ambos(comIso.width() + bandas.width() + 10, std::max(comIso.height(), bandas.height()),
                     QImage::Format_RGB32);
        ambos.fill(Qt::lightGray);
        QPainter p(&ambos);
        p.drawImage(0, 0, bandas);
        p.drawImage(bandas.width() + 10, 0, comIso);
        // The painter has to finish before the image it draws on is saved.
        p.end();
        EXPECT_TRUE(ambos.save(pasta + "mesh_view_isolines_shot.png"));
    });
    TfrmVisualizaMalha::MostraMalhaHidro(1, 5);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("\n").toStdString();
}

} // namespace

// Hovering a node, a station, a section and a reach prepares the node popup
// menu; an open boundary lists the transport data; the information panel
// keeps 320 pixels for short texts and scrolls a text taller than its room.
TEST_F(MeshViewWindow, HoverPreparesTheMenuTransportLinesAndPanelHeight)
{
    open();
    Boxes boxes;
    aoAbrir([](TfrmVisualizaMalha& f) {
        ASSERT_EQ(f.Regioes.size(), 21u);
        QStringList itens;
        // The exact list guards the order as well as the texts of the nine menu entries.
        for (const QAction* a : f.popEditaNO->actions())
            itens << a->text();
        EXPECT_EQ(itens, QStringList({"Edita Nó", "Define Estação", "Edita Fronteira", "Marca Nó", "Desmarca Nó",
                                      "Desmarca Todos Nós", "Edita Seção", "Remove Seção", "Insere Seção"}));
        // The permissions are switched on by hand, because they decide which menu entries a hover
        // may show.
        f.permiteEdicao = f.permiteEdicaoFronteira = f.flagMostraTipoNo = true;
        // Transport data is indexed like the nodes, so it gets the same length before entry 9 is
        // filled.
        f.NosT.assign(f.NosM.size(), TNoT{});
        f.NosT[9].tempoTransicao = 2.5;
        f.NosT[9].subst[1].limite = 35;
        f.cmbTipoValor->clear();
        f.cmbTipoValor->addItem("Salinidade");
        // Row 0 of the combo box stands for substance 1, which is why the limit 35 put in subst[1]
        // appears under "Salinidade".
        f.indConc = {1};
        // The pixel stays the same throughout, so what changes between calls comes from the region
        // index.
        auto sobre = [&f](int regiao) { f.imgMapaOverRegion(5, 5, regiao); };
        sobre(9); // node 10, open boundary
        const QString texto = f.txtInformacao->toPlainText();
        EXPECT_TRUE(f.imagemComMenu);
        // The two tags count differently: the menu keeps the node's number, 10, and the station
        // dialog its index, 9.
        EXPECT_EQ(f.tagPopEditaNO, 10);
        EXPECT_EQ(f.tagDlgDefineEstacao, 9);
        EXPECT_TRUE(f.mnuEditaNo->isVisible());
        EXPECT_TRUE(f.mnuEditaFronteira->isVisible());
        EXPECT_FALSE(f.mnuMarcaNO->isVisible());
        EXPECT_TRUE(
            texto.contains("     __Modelo de Transporte__\n            Tempo Transição = 2.5000\n"
                           "             Escalar: Limite\n             Salinidade: 35.0000"))
            << texto.toStdString();
        sobre(0); // node 1, land boundary without a hydrodynamic kind: no model lines
        EXPECT_FALSE(f.txtInformacao->toPlainText().contains("Modelo de Transporte"));
        sobre(17); // the station on node 9
        EXPECT_EQ(f.mnuDefineEstacaoNo->isVisible(), f.mostraEstacao) << "the node block shows it again";
        EXPECT_FALSE(f.mnuEditaFronteira->isVisible()) << "node 9 is interior";
        EXPECT_EQ(f.tagDlgEditaFronteira, 0);
        EXPECT_EQ(f.tagPopEditaNO, 9);
        sobre(19); // a section of the river
        // Editing a section is offered if exactly one 1D mesh is coupled, and the check follows
        // the fixture's state.
        EXPECT_EQ(f.mnuEditaSecao->isVisible(), f.MalhaID1D.size() == 1);
        EXPECT_FALSE(f.mnuEditaNo->isVisible());
        EXPECT_FALSE(f.mnuInsereSecao->isVisible());
        // For a section the tag holds the region index, 19, and not a node.
        EXPECT_EQ(f.tagDlgDefineEstacao, 19);
        sobre(18); // the reach
        EXPECT_EQ(f.mnuInsereSecao->isVisible(), f.MalhaID1D.size() == 1);
        EXPECT_FALSE(f.mnuEditaSecao->isVisible());
        sobre(-1);
        EXPECT_FALSE(f.imagemComMenu) << "plain coordinates: no menu";
        EXPECT_EQ(f.tagPopEditaNO, -1);
        // Node marking in the selection modes.
        f.ModoOperacao = TModoOperacao::selecaoNos;
        // The selection holds node numbers, not indices.
        f.nosSelecionados = {3, 9};
        sobre(8); // node 9
        EXPECT_TRUE(f.mnuDesmarcaNO->isVisible());
        EXPECT_TRUE(f.mnuDesmarcaTodos->isVisible());
        EXPECT_FALSE(f.mnuMarcaNO->isVisible());
        // To unmark, the action carries the position in the selection: node 9 is second in {3, 9},
        // hence 1.
        EXPECT_EQ(f.mnuDesmarcaNO->data().toInt(), 1);
        sobre(0);
        EXPECT_TRUE(f.mnuMarcaNO->isVisible());
        // To mark, the action carries the node's number. It is also 1 here, but with another
        // meaning than above.
        EXPECT_EQ(f.mnuMarcaNO->data().toInt(), 1);
        EXPECT_FALSE(f.mnuDesmarcaNO->isVisible());
        // While the menu is open the hover keeps the dialog's item.
        f.popMenuAberto = true;
        sobre(17);
        EXPECT_EQ(f.tagDlgDefineEstacao, 0) << "node 1's index, from before the menu opened";
        f.popMenuAberto = false;
        // Panel height: at least 320 for a short text, capped by the room left with a scroll bar.
        f.pnlInformacao->setFixedHeight(600);
        sobre(-1);
        EXPECT_EQ(f.pnlInformacao->height(), 320);
        EXPECT_EQ(f.txtInformacao->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // In this mode the panel shows the distance lines, and 400 of them are taller than any
        // room it can have.
        f.funcaoAtiva = TFuncoes::CalcDistancia;
        for (int k = 0; k < 400; ++k)
            f.strDistancia << QString::number(k);
        sobre(-1);
        EXPECT_LT(f.pnlInformacao->height(), 400 * QFontMetrics(f.txtInformacao->font()).lineSpacing());
        EXPECT_LE(f.pnlInformacao->height(), f.height());
        EXPECT_EQ(f.txtInformacao->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // Lines and mode are put back, so the view closes in its idle state.
        f.strDistancia.clear();
        f.funcaoAtiva = TFuncoes::EmEspera;
    });
    TfrmVisualizaMalha::MostraMalhaHidro(1, 5);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("\n").toStdString();
}

// The floating structures come in as outlines, the one being edited selected;
// a point added on the map goes back into its structure, the other vertex
// data kept. The point buttons set the sub-mode, at most one down.
TEST_F(MeshViewWindow, StructureOutlinesAreEditedAndStoredBack)
{
    open();
    Boxes boxes;
    TEstruturasFlutuantes estrut(5);
    meshviewtest::duasEstruturas(estrut);
    aoAbrir([](TfrmVisualizaMalha& f) {
        EXPECT_EQ(f.ModoOperacao, TModoOperacao::EditarEstrutura);
        ASSERT_EQ(f.cmbEstrutura->count(), 2);
        // The call below passes index 1, and that structure is the one shown and selected.
        EXPECT_EQ(f.cmbEstrutura->currentText(), "Balsa");
        ASSERT_EQ(f.estruturas->NumEstruturas(), 2);
        EXPECT_TRUE(f.estruturas->Fechado(0));
        EXPECT_FALSE(f.estruturas->Fechado(1));
        EXPECT_EQ(f.estruturas->Selected(), 1);
        // The point goes to the selected outline, here the open one, which is then written back
        // when the view closes.
        f.estruturas->AcrescentaPonto(10, 20);
        // Point buttons: "Move Pontos" then "Inclui Pontos"; releasing all keeps
        // the rubber band of the open outline.
        f.PosFimDistY = 30;
        f.botoesEstrutura[2]->click();
        // The sub-mode is the button's index plus one, and 0 stands for no button down.
        EXPECT_EQ(f.modoEdicao, 3);
        EXPECT_EQ(f.PosFimDistY, -50);
        f.botoesEstrutura[0]->click();
        EXPECT_EQ(f.modoEdicao, 1);
        EXPECT_FALSE(f.botoesEstrutura[2]->isChecked());
        f.PosFimDistY = 30;
        // A second click on the pressed button releases it, which ends the sub-mode.
        f.botoesEstrutura[0]->click();
        EXPECT_EQ(f.modoEdicao, 0);
        EXPECT_EQ(f.PosFimDistY, 30) << "the selected outline is open";
        // The contour buttons use the same numbering and set the same field.
        f.botoesContorno[3]->click();
        EXPECT_EQ(f.modoEdicao, 4);
        f.botoesContorno[3]->click();
        EXPECT_EQ(f.modoEdicao, 0);
        // Repaints once with structure editing active, so that this way of drawing runs as well.
        f.funcaoAtiva = TFuncoes::EditaEstruturas;
        f.AtualizaMapa();
        f.funcaoAtiva = TFuncoes::EmEspera;
    });
    TfrmVisualizaMalha::EditaEstrutura(1, estrut);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("\n").toStdString();
    // The edited structures come back through the object that was passed in.
    const ::TEstruturaFlutuante pier = estrut.GetItems(0), balsa = estrut.GetItems(1);
    EXPECT_EQ(pier.Poligono.size(), 4u);
    // Three vertices plus the added one. The other structure keeps its four.
    ASSERT_EQ(balsa.Poligono.size(), 4u);
    // A value the map does not edit. Rebuilding the vertices from coordinates alone would lose it.
    EXPECT_DOUBLE_EQ(balsa.Poligono[1].param, 1.5);
    EXPECT_DOUBLE_EQ(balsa.Poligono[3].x, 10);
    EXPECT_DOUBLE_EQ(balsa.Poligono[3].y, 20);
    EXPECT_EQ(balsa.nome, "Balsa");
}
