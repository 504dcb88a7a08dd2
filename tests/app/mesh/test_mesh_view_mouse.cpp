// Mouse scripts on the mesh view window over the fixture base: dragging and
// merging nodes, polygon and click selection, building elements and a 1D
// network by clicking, the distance trail, the element search, and what a
// Ctrl+Z (the undo list's Desfaz and a repaint) takes back after each.
#include "FileDialogs.h"
#include "MeshEditWriteBack.h"
#include "MeshViewWindowFixture.h"
#include "dlgPerfil.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using meshformtest::Boxes;
using meshviewtest::MeshViewWindow;
using namespace meshview;

namespace {

// Mouse events straight to the map image, as the window system delivers them.
struct Mouse {
    TImageMap* m;
    Qt::MouseButtons botoes;

    void envia(QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers k = {})
    {
        QMouseEvent e(t, QPointF(p), QPointF(m->mapToGlobal(p)), b, botoes, k);
        QApplication::sendEvent(m, &e);
    }
    void move(QPoint p) { envia(QEvent::MouseMove, p, Qt::NoButton); }
    void press(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers k = {})
    {
        botoes |= b;
        envia(QEvent::MouseButtonPress, p, b, k);
    }
    void release(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        botoes &= ~b;
        envia(QEvent::MouseButtonRelease, p, b);
    }
    void click(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        move(p);
        press(p, b);
        release(p, b);
    }
    void dblclick(QPoint p)
    {
        click(p);
        botoes |= Qt::LeftButton;
        envia(QEvent::MouseButtonDblClick, p, Qt::LeftButton);
        release(p);
    }
    void drag(QPoint de, QPoint para, Qt::MouseButton b)
    {
        move(de);
        press(de, b);
        move((de + para) / 2);
        move(para);
        release(para, b);
    }
};

QPoint px(const TfrmVisualizaMalha& f, double x, double y)
{
    int a = 0, b = 0;
    f.imgMapa->RealToWindow(x, y, a, b);
    return {a, b};
}

meshview::TPosicao mundo(const TfrmVisualizaMalha& f, QPoint p)
{
    meshview::TPosicao w;
    f.imgMapa->WindowToReal(p.x(), p.y(), w.x, w.y);
    return w;
}

// What Ctrl+Z does: the last record taken back, the map drawn again.
void desfaz(TfrmVisualizaMalha& f)
{
    f.undo.Desfaz();
    f.AtualizaMapa();
}

bool sobreposicaoVazia(TfrmVisualizaMalha& f)
{
    const QImage& ov = f.imgMapa->Overlay();
    for (int y = 0; y < ov.height(); ++y)
        for (int x = 0; x < ov.width(); ++x)
            if (qAlpha(ov.pixel(x, y)) != 0)
                return false;
    return true;
}

// The map's shapes the scripts run at: the square the window was designed
// with, the taller map the window opens with on a larger screen, and
// whatever size the window opens at here (an empty size).
struct FormaMapa {
    const char* nome;
    QSize tamanho;
};
const FormaMapa kFormas[] = {{"Square530", {530, 530}}, {"Tall530x685", {530, 685}}, {"Natural", {}}};
QSize g_tamanhoMapa;

// The map at the shape of the case, laid out before the script's first pixel.
void formaMapa(TfrmVisualizaMalha& f)
{
    if (!g_tamanhoMapa.isEmpty())
        f.imgMapa->setFixedSize(g_tamanhoMapa);
    QApplication::processEvents();
    ASSERT_TRUE(g_tamanhoMapa.isEmpty() || f.imgMapa->size() == g_tamanhoMapa);
    ASSERT_EQ(f.imgMapa->Picture().size(), f.imgMapa->size()) << "the picture follows the image";
}

class MeshViewMouse : public MeshViewWindow, public ::testing::WithParamInterface<FormaMapa> {
protected:
    void SetUp() override
    {
        MeshViewWindow::SetUp();
        g_tamanhoMapa = GetParam().tamanho;
    }
    // Runs `enquanto` on the open window at the case's map shape, then closes it.
    static void aoAbrir(std::function<void(TfrmVisualizaMalha&)> enquanto)
    {
        MeshViewWindow::aoAbrir([enquanto](TfrmVisualizaMalha& f) {
            formaMapa(f);
            enquanto(f);
        });
    }
    // Opens the view as the mesh form's editing does (the routine installed
    // for AlteraMalha), runs the script with the beeps counted, then closes.
    TEstadoEdicao edita(std::function<void(TfrmVisualizaMalha&, Mouse&)> script)
    {
        TEstadoEdicao estado;
        QTimer::singleShot(0, [this, script] {
            auto& f = TfrmVisualizaMalha::Instancia();
            QApplication::processEvents();
            formaMapa(f);
            f.aoBipar = [this] { ++bipes; };
            Mouse m{f.imgMapa, {}};
            script(f, m);
            f.aoBipar = {};
            f.reject();
        });
        TfrmVisualizaMalha::MostraEdicaoMalha(1, {}, estado);
        return estado;
    }
    int bipes = 0;
};

TEST_P(MeshViewMouse, RightPressOnANodeWhileEditingDragsItUnderTheElementCheck)
{
    open();
    Boxes boxes;
    const TEstadoEdicao estado = edita([](TfrmVisualizaMalha& f, Mouse& m) {
        f.actEdicao->trigger();
        ASSERT_EQ(f.funcaoAtiva, TFuncoes::EditaMalha);
        const QPoint n10 = px(f, 200, 0);
        m.move(n10);
        ASSERT_EQ(f.SobreNo, 9);
        m.press(n10, Qt::RightButton);
        EXPECT_TRUE(f.arrastando);
        EXPECT_EQ(f.imgMapa->cursor().shape(), Qt::UpArrowCursor);
        const QPoint alvo = px(f, 180, 20);
        m.move(alvo);
        EXPECT_TRUE(f.txtInformacao->toPlainText().startsWith("Movendo Nó 10\n  De   : X = 200.00"))
            << f.txtInformacao->toPlainText().toStdString();
        EXPECT_FALSE(sobreposicaoVazia(f)) << "the dragged marker";
        m.release(alvo, Qt::RightButton);
        EXPECT_FALSE(f.arrastando);
        EXPECT_TRUE(sobreposicaoVazia(f));
        const meshview::TPosicao p = mundo(f, alvo);
        EXPECT_DOUBLE_EQ(f.NosM[9].x, p.x);
        EXPECT_DOUBLE_EQ(f.NosM[10].x, (100 + p.x) / 2) << "the mid-side node follows";
        EXPECT_EQ(f.quadtree->QualElementoContemPonto(170, 5), 0) << "the index follows the moved element";
        desfaz(f);
        EXPECT_DOUBLE_EQ(f.NosM[9].x, 200);
        EXPECT_DOUBLE_EQ(f.NosM[10].x, 150);
        EXPECT_EQ(f.quadtree->QualElementoContemPonto(170, 5), 2);
        // Into another element, or turning the triangle clockwise: refused.
        m.drag(n10, px(f, 40, 60), Qt::RightButton);
        m.drag(n10, px(f, 90, 150), Qt::RightButton);
        EXPECT_DOUBLE_EQ(f.NosM[9].x, 200);
        EXPECT_DOUBLE_EQ(f.NosM[9].y, 0);
        // With other tools a right press drags nothing.
        f.actEdicao->trigger();
        f.actCalculaDistancia->trigger();
        for (TFuncoes t : {TFuncoes::CalcDistancia, TFuncoes::EmEspera}) {
            ASSERT_EQ(f.funcaoAtiva, t);
            m.move(n10);
            m.press(n10, Qt::RightButton);
            EXPECT_FALSE(f.arrastando);
            m.release(n10, Qt::RightButton);
            f.actCalculaDistancia->trigger();
        }
    });
    EXPECT_FALSE(estado.otimiza);
    EXPECT_EQ(estado.nosModificados, (TIntArray{10, 11, 12})) << "the moved node, then its mid-side nodes";
    EXPECT_EQ(bipes, 0);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("\n").toStdString();
}

TEST_P(MeshViewMouse, NodeDroppedOnANodeOfAnotherElementMergesAndComesBack)
{
    open();
    Boxes boxes;
    const TEstadoEdicao estado = edita([](TfrmVisualizaMalha& f, Mouse& m) {
        f.actEdicao->trigger();
        // Node 10 onto node 14: the triangle takes node 14 as its corner.
        m.drag(px(f, 200, 0), px(f, -100, 100), Qt::RightButton);
        EXPECT_EQ(f.Elementos[1].vertice[1], 13);
        EXPECT_EQ(f.NosM[9].indRegiao, -1);
        EXPECT_TRUE(f.otimiza);
        EXPECT_EQ(f.quadtree->QualElementoContemPonto(170, 15), 0);
        desfaz(f);
        EXPECT_EQ(f.Elementos[1].vertice[1], 9);
        EXPECT_GE(f.NosM[9].indRegiao, 0);
        EXPECT_EQ(f.quadtree->QualElementoContemPonto(170, 15), 2) << "the index is back with the element";
        // With three nodes selected the others follow the dragged one.
        f.nosSelecionados = {10, 13, 14};
        const QPoint de = px(f, 200, 0), para = de + QPoint(-10, -10);
        m.drag(de, para, Qt::RightButton);
        const meshview::TPosicao novo = mundo(f, para);
        EXPECT_DOUBLE_EQ(f.NosM[9].x, novo.x);
        EXPECT_DOUBLE_EQ(f.NosM[12].x, -100 + (novo.x - 200));
        EXPECT_DOUBLE_EQ(f.NosM[13].y, 100 + novo.y);
        EXPECT_GE(f.NosM[9].indRegiao, 0) << "with several nodes selected nothing merges";
        desfaz(f);
        f.nosSelecionados.clear();
        // Onto a node of its own element: no merge, and the move is refused.
        m.drag(px(f, 200, 0), px(f, 100, 100), Qt::RightButton);
        EXPECT_EQ(f.Elementos[1].vertice[1], 9);
        EXPECT_DOUBLE_EQ(f.NosM[9].x, 200);
        // A press and release on a node without a move merges nothing.
        const QPoint n4 = px(f, 0, 100);
        m.move(n4);
        m.press(n4, Qt::RightButton);
        m.release(n4, Qt::RightButton);
        EXPECT_GE(f.NosM[3].indRegiao, 0);
    });
    EXPECT_TRUE(estado.otimiza);
}

// Nodes by polygon and by click in the node-selection entry point; the same
// polygon twice adds nothing; a click takes a node back to its colour.
TEST_P(MeshViewMouse, PolygonAndClickSelectNodesInAscendingOrder)
{
    open();
    Boxes boxes;
    boxes.answers = {mrNo};
    TIntArray sel;
    bool fez = false;
    aoAbrir([](TfrmVisualizaMalha& f) {
        Mouse m{f.imgMapa, {}};
        auto poligono = [&] {
            f.actSelecionaNos->setChecked(false);
            f.actSelecionaNos->trigger();
            ASSERT_EQ(f.selecionaNos, 1);
            for (auto [x, y] : {std::pair{-10.0, -10.0}, {110.0, -10.0}, {110.0, 110.0}, {-10.0, 110.0}})
                m.click(px(f, x, y));
            EXPECT_EQ(f.selecionaNos, 2);
            EXPECT_EQ(f.polig.size(), 4u);
            m.click(px(f, -10, -10) + QPoint(3, 2));
            EXPECT_EQ(f.selecionaNos, 3);
            m.move(px(f, 160, 160));
        };
        poligono();
        EXPECT_EQ(f.nosSelecionados, (TIntArray{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(f.selecionaNos, 0);
        EXPECT_FALSE(f.actSelecionaNos->isChecked());
        EXPECT_TRUE(f.polig.empty());
        poligono();
        EXPECT_EQ(f.nosSelecionados, (TIntArray{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        // A click on a selected node unselects it and draws it in its boundary colour.
        const QPoint n1 = px(f, 0, 0);
        m.click(n1);
        EXPECT_EQ(f.nosSelecionados, (TIntArray{2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(f.imgMapa->Picture().pixelColor(n1), ToQColor(f.cores.no[1]));
        m.click(px(f, 200, 0));
        EXPECT_EQ(f.nosSelecionados, (TIntArray{2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(f.imgMapa->Picture().pixelColor(px(f, 200, 0)), QColor(255, 0, 0));
    });
    TfrmVisualizaMalha::SelecionaNosMalha(1, sel, fez);
    EXPECT_TRUE(fez);
    EXPECT_EQ(sel, (TIntArray{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(boxes.texts, QStringList{"Remove a seleção dos nós?"});
}

// Land-boundary selection refuses interior and open nodes, by click and by polygon.
TEST_P(MeshViewMouse, LandBoundarySelectionTakesOnlyLandNodes)
{
    open();
    Boxes boxes;
    TIntArray sel;
    bool fez = false;
    aoAbrir([](TfrmVisualizaMalha& f) {
        Mouse m{f.imgMapa, {}};
        ASSERT_EQ(f.funcaoAtiva, TFuncoes::SelNosFrontTerra);
        m.click(px(f, 50, 50)); // interior
        m.click(px(f, 200, 0)); // open boundary
        m.click(px(f, 0, 0));   // land
        EXPECT_EQ(f.nosSelecionados, TIntArray{1});
    });
    TfrmVisualizaMalha::SelecionaNosFrontTerra(1, sel, fez);
    EXPECT_EQ(sel, TIntArray{1});
    EXPECT_TRUE(fez) << "a selection made by clicks is a change the caller keeps";
}

TEST_P(MeshViewMouse, ElementPolygonNeedsEveryCornerAndAClickPicksOne)
{
    open();
    Boxes boxes;
    edita([](TfrmVisualizaMalha& f, Mouse& m) {
        f.actSelElementos->trigger();
        ASSERT_EQ(f.selecionaNos, 1);
        auto poligono = [&](double x0, double x1) {
            for (auto [x, y] : {std::pair{x0, -10.0}, {x1, -10.0}, {x1, 110.0}, {x0, 110.0}, {x0, -10.0}})
                m.click(px(f, x, y));
            m.move(px(f, 50, 160));
        };
        poligono(90, 160); // two of the triangle's corners
        EXPECT_TRUE(f.ElemsSelecionados.empty());
        EXPECT_EQ(f.selecionaNos, 4);
        poligono(90, 210);
        EXPECT_EQ(f.ElemsSelecionados, TIntArray{2});
        EXPECT_TRUE(f.Elementos[1].Selecionado);
        // The editing tool picks an element by a click inside it.
        f.actSelElementos->trigger();
        f.actEdicao->trigger();
        m.click(px(f, 30, 60));
        EXPECT_EQ(f.ElemsSelecionados, TIntArray{1});
        m.move(px(f, -60, 40));
        m.press(px(f, -60, 40), Qt::LeftButton, Qt::ControlModifier);
        m.release(px(f, -60, 40));
        EXPECT_EQ(f.ElemsSelecionados, (TIntArray{1, 3}));
        EXPECT_EQ(f.Elementos.size(), 3u) << "a click in an element builds nothing";
    });
}

TEST_P(MeshViewMouse, ClicksBuildATriangleAndAQuadrilateralThatCtrlZTakesBack)
{
    open();
    Boxes boxes;
    const TEstadoEdicao estado = edita([this](TfrmVisualizaMalha& f, Mouse& m) {
        f.actEdicao->trigger();
        const size_t nos = f.NosM.size();
        // A triangle on nodes 4 and 3 and a new corner, closed by its third corner again.
        m.click(px(f, 0, 100));
        m.click(px(f, 100, 100));
        const QPoint c = px(f, 50, 170);
        m.click(c);
        ASSERT_EQ(f.Elementos.size(), 4u);
        EXPECT_FALSE(f.Elementos[3].fechado);
        EXPECT_EQ(f.Elementos[3].numvertices, 3);
        ASSERT_EQ(f.NosM.size(), nos + 1) << "the clicked nodes are reused";
        EXPECT_GE(f.NosM.back().indRegiao, 0);
        EXPECT_EQ(f.Regioes[f.NosM.back().indRegiao].indice, static_cast<int>(nos));
        m.move(px(f, 70, 190));
        EXPECT_FALSE(sobreposicaoVazia(f)) << "the rubber band";
        m.click(c);
        ASSERT_TRUE(f.Elementos[3].fechado);
        const TElemento& t = f.Elementos[3];
        EXPECT_EQ((std::vector<int>{t.vertice[0], t.vertice[1], t.vertice[2]}),
                  (std::vector<int>{3, 2, static_cast<int>(nos)}))
            << "counter-clockwise from node 4";
        EXPECT_EQ(t.vertice[3], 6) << "the side shared with the quadrilateral keeps its mid-side node 7";
        EXPECT_EQ(f.NosM.size(), nos + 3);
        EXPECT_EQ(f.ElemsSelecionados, TIntArray{4});
        EXPECT_TRUE(sobreposicaoVazia(f));
        desfaz(f);
        EXPECT_EQ(f.Elementos[3].indRegiao, -1);
        EXPECT_EQ(f.NosM[nos].indRegiao, -1) << "the new corner goes with it";
        EXPECT_GE(f.NosM[3].indRegiao, 0);
        // A quadrilateral closes at its fourth corner.
        for (auto [x, y] : {std::pair{-100.0, 130.0}, {-20.0, 130.0}, {-20.0, 200.0}})
            m.click(px(f, x, y));
        EXPECT_FALSE(f.Elementos.back().fechado);
        m.click(px(f, -100, 200));
        ASSERT_TRUE(f.Elementos.back().fechado);
        EXPECT_EQ(f.Elementos.back().numvertices, 4);
        for (int k = 0; k < 9; ++k)
            EXPECT_GE(f.Elementos.back().vertice[k], 0) << k;
        EXPECT_EQ(bipes, 0);
        desfaz(f);
        EXPECT_EQ(f.Elementos.back().indRegiao, -1);
        // A side across an element only beeps.
        m.click(px(f, 50, 150));
        const int aberto = static_cast<int>(f.Elementos.size()) - 1;
        m.click(px(f, 50, -50));
        EXPECT_EQ(bipes, 1);
        EXPECT_EQ(f.Elementos[aberto].numvertices, 1);
        // A double click closes a triangle.
        m.click(px(f, 150, 150));
        m.dblclick(px(f, 120, 200));
        EXPECT_TRUE(f.Elementos[aberto].fechado);
        EXPECT_EQ(f.Elementos[aberto].numvertices, 3);
    });
    EXPECT_TRUE(estado.otimiza);
}

TEST_P(MeshViewMouse, TheFirstCornerClickedAgainClosesTheTriangle)
{
    open();
    Boxes boxes;
    edita([this](TfrmVisualizaMalha& f, Mouse& m) {
        f.actEdicao->trigger();
        for (auto [x, y] : {std::pair{-100.0, 130.0}, {-20.0, 130.0}, {-60.0, 200.0}, {-100.0, 130.0}})
            m.click(px(f, x, y));
        ASSERT_EQ(f.Elementos.size(), 4u);
        EXPECT_TRUE(f.Elementos[3].fechado);
        EXPECT_EQ(f.Elementos[3].numvertices, 3);
        EXPECT_EQ(bipes, 0);
    });
}

TEST_P(MeshViewMouse, TheFirstClickOnAnEmptyOneDMeshMakesAnInitialSection)
{
    exec("INSERT INTO MALHA1D (M1DID, M1DTITULO, ESTID) VALUES (4, 'Canal', 1);");
    open();
    Boxes boxes;
    QStringList nomes;
    std::vector<int> iniciais;
    QTimer::singleShot(0, [&] {
        auto& f = TfrmVisualizaMalha::Instancia();
        QApplication::processEvents();
        formaMapa(f);
        Mouse m{f.imgMapa, {}};
        f.actEdicao->trigger();
        m.click({f.imgMapa->width() / 2, f.imgMapa->height() / 2});
        for (const auto& s : f.malha1D.front()->secao)
            nomes << s->nome;
        iniciais = f.malha1D.front()->SecoesIniciais();
        f.reject();
    });
    int alterou = 0;
    TfrmVisualizaMalha::AlteraMalha1D(4, alterou);
    EXPECT_EQ(nomes, QStringList{"S-0001"});
    EXPECT_EQ(iniciais, std::vector<int>{0});
    EXPECT_EQ(alterou, 2);
}

// A kept change that adds a section asks naming the mesh's models, which it
// removes, apart from the coupled ones, which only lose their results.
TEST_P(MeshViewMouse, AKeptNewSectionNamesTheModelsItRemovesApartFromTheCoupledOnes)
{
    exec("INSERT INTO MALHA1D (M1DID, M1DTITULO, ESTID) VALUES (4, 'Canal', 1);");
    open();
    Boxes boxes;
    QTimer::singleShot(0, [&] {
        auto& f = TfrmVisualizaMalha::Instancia();
        QApplication::processEvents();
        formaMapa(f);
        Mouse m{f.imgMapa, {}};
        f.actEdicao->trigger();
        m.click({f.imgMapa->width() / 2, f.imgMapa->height() / 2});
        f.reject();
    });
    int alterou = 0;
    TfrmVisualizaMalha::AlteraMalha1D(4, alterou, {"Rio (hidrodinâmico 1D)", "Sal (transporte 1D)"},
                                      {"Baía (hidrodinâmico 2DH)"});
    EXPECT_EQ(alterou, 2);
    EXPECT_EQ(boxes.texts, QStringList{"A malha 1D foi alterada, se existirem, os modelos associados serão removidos. "
                                       "Confirma as alterações?\nModelos: Rio (hidrodinâmico 1D), Sal (transporte "
                                       "1D).\nOs resultados dos modelos acoplados também serão removidos: Baía "
                                       "(hidrodinâmico 2DH)."});
}

// On the river A -> B: a section with a downstream link cannot become the
// current one, a terminal one can; clicks in empty space add sections after
// the current one, a double click ends the branch, and a click on an initial
// section joins the current section to it.
TEST_P(MeshViewMouse, ClicksExtendAndJoinTheOneDNetwork)
{
    open();
    Boxes boxes;
    QStringList nomes;
    std::vector<std::vector<int>> ligacoes;
    std::vector<int> iniciais;
    int depoisDeA = 0, corrente = 0;
    QTimer::singleShot(0, [&] {
        auto& f = TfrmVisualizaMalha::Instancia();
        QApplication::processEvents();
        formaMapa(f);
        Mouse m{f.imgMapa, {}};
        f.actEdicao->trigger();
        m.click(px(f, 120, 60)); // A: it has a downstream link
        depoisDeA = f.daSecao;
        m.click(px(f, 120, 80)); // B: terminal
        m.click(px(f, 120, 70));
        m.dblclick(px(f, 112, 75));
        corrente = f.daSecao;
        m.click(px(f, 128, 66));
        m.click(px(f, 120, 60)); // A again, now an initial section to join
        for (const auto& s : f.malha1D.front()->secao) {
            nomes << s->nome;
            std::vector<int> para;
            for (const TConec& k : s->Para)
                para.push_back(k.pos);
            ligacoes.push_back(para);
        }
        iniciais = f.malha1D.front()->SecoesIniciais();
        f.reject();
    });
    int alterou = 0;
    TfrmVisualizaMalha::AlteraMalha1D(3, alterou);
    EXPECT_EQ(depoisDeA, -1);
    EXPECT_EQ(corrente, -1) << "the double click ended the branch";
    EXPECT_EQ(nomes, (QStringList{"A", "B", "S-0003", "S-0004", "S-0005"}));
    EXPECT_EQ(ligacoes, (std::vector<std::vector<int>>{{1}, {2}, {3}, {}, {0}}));
    EXPECT_EQ(iniciais, std::vector<int>{4});
    EXPECT_EQ(alterou, 2);
}

// A click on a 1D section of the model's network opens that section's
// profile dialog (distance, -h); a click beside the network opens none.
TEST_P(MeshViewMouse, AClickOnAOneDSectionShowsItsProfile)
{
    open();
    Boxes boxes;
    QStringList titulos;
    std::vector<std::vector<QPointF>> perfis;
    QTimer::singleShot(0, [&] {
        auto& f = TfrmVisualizaMalha::Instancia();
        QApplication::processEvents();
        formaMapa(f);
        // The profile dialog the program installs, read as it shows.
        f.mostraPerfil = [&](const QString& titulo, const std::vector<QPointF>& pontos) {
            perfis.push_back(pontos);
            meshview::MostraDlgPerfil(titulo, pontos, [&](QDialog& d) {
                titulos << d.windowTitle();
                d.reject();
            });
        };
        Mouse m{f.imgMapa, {}};
        m.click(px(f, 50, 50));  // the 2DH mesh's middle: no section
        m.click(px(f, 120, 60)); // section A
        f.reject();
    });
    TfrmVisualizaMalha::MostraMalha1DHidro(3, 7);
    EXPECT_EQ(titulos, QStringList{"Seção A"});
    ASSERT_EQ(perfis.size(), 1u);
    EXPECT_EQ(perfis[0], (std::vector<QPointF>{{5, -2.5}}));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
}

TEST_P(MeshViewMouse, DistanceBetweenTwoNodesNamesThemAndTheTrailLeavesNoTrace)
{
    open();
    Boxes boxes;
    aoAbrir([](TfrmVisualizaMalha& f) {
        Mouse m{f.imgMapa, {}};
        f.actCalculaDistancia->trigger();
        ASSERT_EQ(f.funcaoAtiva, TFuncoes::CalcDistancia);
        m.click(px(f, 150, 50)); // node 12
        m.move(px(f, 120, 120));
        EXPECT_FALSE(f.imgMapa->Overlay().isNull());
        EXPECT_GT(f.PosFimDistY, 0);
        m.click(px(f, 100, 100)); // node 3
        m.move(px(f, 60, 160));
        const QString texto = f.txtInformacao->toPlainText();
        EXPECT_TRUE(
            texto.contains("  De   :  Nó: 12\n         X = 150.00\n         Y = 50.00\n  Para :  Nó: 3\n"
                           "         X = 100.00\n         Y = 100.00\nDistância: 70.71\n"
                           "Distância Total: 70.71\nÂngulo_X:  135.00°"))
            << texto.toStdString();
        m.click(px(f, 0, 0));
        EXPECT_EQ(f.trilha.SeqPosCalcDist.size(), 2u) << "a third press adds nothing";
        // The trail tool's rubber band goes when the cursor leaves the image.
        f.actTrilhaAng->trigger();
        ASSERT_EQ(f.funcaoAtiva, TFuncoes::TrilhaAngulo);
        m.click(px(f, 0, 0));
        m.move(px(f, 60, 60));
        EXPECT_FALSE(sobreposicaoVazia(f));
        QEvent sai(QEvent::Leave);
        QApplication::sendEvent(f.imgMapa, &sai);
        EXPECT_TRUE(sobreposicaoVazia(f));
        EXPECT_EQ(f.PosFimDistY, -50);
        m.move(px(f, 80, 60));
        EXPECT_FALSE(sobreposicaoVazia(f));
    });
    TfrmVisualizaMalha::MostraMalhaHidro(1, 5);
}

TEST_P(MeshViewMouse, ElementSearchFlashesTheLastElementAndRefusesOneMore)
{
    open();
    Boxes boxes;
    bool piscou = false, apagou = false, noPiscando = false;
    aoAbrir([&](TfrmVisualizaMalha& f) {
        f.cmbelemento->setCurrentText("3");
        f.btnAchaElemento->click();
        piscou = !sobreposicaoVazia(f);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000 && !sobreposicaoVazia(f))
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        apagou = sobreposicaoVazia(f);
        // The node search flashes on the same timer: the click returns at once.
        f.cmbNo->setCurrentText("9");
        f.cmbNoChange(); // the list reacts to the user's edit
        f.btnAchaNo->click();
        noPiscando = !sobreposicaoVazia(f);
        t.restart();
        while (t.elapsed() < 10000 && !sobreposicaoVazia(f))
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        f.cmbelemento->setCurrentText("4");
        f.btnAchaElemento->click();
        f.cmbelemento->setCurrentText("");
        f.btnAchaElemento->click();
    });
    TfrmVisualizaMalha::MostraMalhaHidro(1, 5);
    EXPECT_TRUE(piscou);
    EXPECT_TRUE(apagou) << "the flash ends by itself";
    EXPECT_TRUE(noPiscando);
    EXPECT_EQ(boxes.texts, QStringList{"Número de elemento inválido"});
}

TEST_P(MeshViewMouse, SwitchingTheOutlinesKeepsTheZoom)
{
    escreveMapa("terra.bln", "5 0 255 65280\n-300 -50\n300 -50\n300 150\n-300 150\n-300 -50\n");
    exec("UPDATE MALHA SET MALNOMEARQTERRA = 'terra.bln' WHERE MALID = 1;");
    open();
    Boxes boxes;
    double antes = 1, depois = 0;
    aoAbrir([&](TfrmVisualizaMalha& f) {
        ASSERT_TRUE(f.ExisteMapaContorno);
        f.imgMapa->ZoomTo(0, 100, 100, 0);
        antes = f.imgMapa->Janela().Lado;
        f.chkContornos->click();
        depois = f.imgMapa->Janela().Lado;
    });
    TfrmVisualizaMalha::MostraMalhaHidro(1, 5);
    EXPECT_LT(antes, 1);
    EXPECT_DOUBLE_EQ(depois, antes);
}

// Removing a contour asks first; removing a densifier needs one selected.
TEST_P(MeshViewMouse, SidePanelRemovalsAskFirst)
{
    open();
    Boxes boxes;
    boxes.answers = {mrNo, mrYes, mrYes};
    const QString arquivo = estudo + "contornos.txt";
    {
        QFile c(arquivo);
        ASSERT_TRUE(c.open(QIODevice::WriteOnly));
        c.write("3\n0 0\n10 0\n10 10\n");
    }
    edita([&arquivo](TfrmVisualizaMalha& f, Mouse&) {
        f.contornos->apaga();
        for (auto [x, y] : {std::pair{-50.0, -50.0}, {150.0, -50.0}, {50.0, 150.0}})
            f.contornos->AcrescentaPonto(x, y);
        f.contornos->Fecha();
        f.modoEdicao = 2;
        f.btnRemoveContornoClick();
        EXPECT_EQ(f.contornos->NumContornos(), 1) << "answered No";
        f.btnRemoveContornoClick();
        EXPECT_EQ(f.contornos->NumContornos(), 0);
        EXPECT_EQ(f.modoEdicao, 0);
        EXPECT_EQ(f.selecionaNos, 1);
        try {
            f.btnRemoveAdensadorClick();
            ADD_FAILURE() << "no densifier is selected";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "Selecione antes adensador.");
        }
        f.Adensadores->AcrescentaPonto(10, 10);
        f.Adensadores->AcrescentaPonto(20, 10);
        f.btnRemoveAdensadorClick();
        EXPECT_EQ(f.Adensadores->GetConSel(), -1);
        // Contours read back from a file picked in the open dialog.
        TFileDialogZv::setHook([&arquivo](TFileDialogZv& d) {
            d.setFileName(arquivo);
            return true;
        });
        f.btnRecuperaContornoClick();
        TFileDialogZv::setHook({});
        EXPECT_EQ(f.contornos->NumContornos(), 1);
    });
    EXPECT_EQ(boxes.texts,
              (QStringList{"Confirma a remoção do contorno selecionado?", "Confirma a remoção do contorno selecionado?",
                           "Confirma a remoção do adensador selecionado?"}));
}

// The mesh form's "Visualizar..." through the installed routine: a node moved
// comes back as changed values in first-change order.
TEST_P(MeshViewMouse, TheMeshFormsEditingReturnsTheMovedNodes)
{
    open();
    Boxes boxes;
    meshformtest::ScratchFolder rascunho(estudo);
    const TAlteraMalha altera =
        CriaAlteraMalha(&TfrmVisualizaMalha::MostraEdicaoMalha, [] { return DiretorioRascunho(); });
    QTimer::singleShot(0, [] {
        auto& f = TfrmVisualizaMalha::Instancia();
        QApplication::processEvents();
        formaMapa(f);
        Mouse m{f.imgMapa, {}};
        f.actEdicao->trigger();
        m.drag(px(f, 200, 0), px(f, 180, 20), Qt::RightButton);
        f.reject();
    });
    TIntArray alterados, sel, novos;
    TRealArray x, y, h, rh;
    bool edicao = false, otimiza = false;
    importacao::Telem conec;
    int banda = 0;
    altera(1, alterados, sel, x, y, h, rh, edicao, otimiza, novos, conec, banda);
    EXPECT_EQ(alterados, (TIntArray{10, 11, 12}));
    ASSERT_EQ(x.size(), 3u);
    EXPECT_DOUBLE_EQ(x[1], (100 + x[0]) / 2);
    EXPECT_FALSE(edicao);
    EXPECT_FALSE(otimiza);
}

// An element being built, its sides and rubber band on the overlay, grabbed
// into the test's folder ("mesh_view_building_shot.png").
TEST_P(MeshViewMouse, ScreenshotOfAnElementBeingBuilt)
{
    open();
    Boxes boxes;
    const QString foto = estudo + "mesh_view_building_shot.png";
    edita([&foto](TfrmVisualizaMalha& f, Mouse& m) {
        f.actEdicao->trigger();
        m.click(px(f, 100, 100));
        m.click(px(f, 200, 150));
        m.move(px(f, 120, 190));
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().toImage().save(foto));
    });
    EXPECT_TRUE(QFile::exists(foto));
    std::printf("screenshot: %s\n", qPrintable(foto));
}

// A selection polygon being drawn and a trail being walked, each grabbed
// into the test's folder while its lines are on the overlay.
TEST_P(MeshViewMouse, ScreenshotsOfASelectionPolygonAndATrail)
{
    struct Caso {
        const char* foto;
        std::function<void(TfrmVisualizaMalha&, Mouse&)> desenha;
    };
    const Caso casos[] = {
        {"mesh_view_polygon_shot.png",
         [](TfrmVisualizaMalha& f, Mouse& m) {
             f.actSelecionaNos->setChecked(false);
             f.actSelecionaNos->trigger();
             for (auto [x, y] : {std::pair{-10.0, -10.0}, {110.0, -10.0}, {110.0, 110.0}})
                 m.click(px(f, x, y));
             m.move(px(f, -10, 110));
         }},
        {"mesh_view_trail_shot.png",
         [](TfrmVisualizaMalha& f, Mouse& m) {
             f.actTrilhaAng->trigger();
             m.click(px(f, 0, 0));
             m.click(px(f, 100, 100));
             m.click(px(f, 150, 50));
             m.move(px(f, 200, 150));
         }},
    };
    open();
    Boxes boxes;
    for (const Caso& c : casos) {
        const QString foto = estudo + QString::fromLatin1(c.foto);
        aoAbrir([&](TfrmVisualizaMalha& f) {
            Mouse m{f.imgMapa, {}};
            c.desenha(f, m);
            QApplication::processEvents();
            EXPECT_FALSE(f.imgMapa->Overlay().isNull()) << c.foto;
            EXPECT_TRUE(f.grab().toImage().save(foto));
        });
        TfrmVisualizaMalha::MostraMalhaHidro(1, 5);
        EXPECT_TRUE(QFile::exists(foto)) << c.foto;
        std::printf("screenshot: %s\n", qPrintable(foto));
    }
}

} // namespace

// A new mesh without nodes: the view starts on real coordinates (not on the
// empty bounds' sentinels), and the contour tool's clicks become the points
// of the contour, where they were clicked.
TEST_P(MeshViewMouse, ContourDrawnOnANewEmptyMeshTakesTheClickedPoints)
{
    exec("INSERT INTO MALHA (MALID, ESTID, MALNOME, MALUSALONGLAT) VALUES (2, 1, 'Nova', 0);");
    open();
    Boxes boxes;
    TEstadoEdicao estado;
    const double pontos[][2] = {{100, 100}, {900, 150}, {500, 800}};
    QTimer::singleShot(0, [&] {
        auto& f = TfrmVisualizaMalha::Instancia();
        QApplication::processEvents();
        formaMapa(f);
        const double xi = f.imgMapa->RealXI(), xf = f.imgMapa->RealXF();
        EXPECT_TRUE(std::isfinite(xi) && std::isfinite(xf) && xi < xf && std::abs(xi) < 1e6 && std::abs(xf) < 1e6)
            << xi << " .. " << xf;
        Mouse m{f.imgMapa, {}};
        f.actCriaContorno->trigger();
        EXPECT_EQ(f.funcaoAtiva, TFuncoes::CriaContorno);
        // Each segment shows as soon as its second point is placed: the
        // picture holds the drawing colour halfway along it.
        const auto noMeio = [&](int i) {
            const QPoint a = px(f, pontos[i][0], pontos[i][1]), b = px(f, pontos[i + 1][0], pontos[i + 1][1]);
            const QPoint meio = (a + b) / 2;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (f.imgMapa->Picture().pixelColor(meio + QPoint(dx, dy)) == QColor(0, 128, 0))
                        return true;
            return false;
        };
        for (size_t i = 0; i < std::size(pontos); ++i) {
            m.click(px(f, pontos[i][0], pontos[i][1]));
            if (i > 0) {
                EXPECT_TRUE(noMeio(int(i) - 1)) << "segment " << i << " not drawn";
            }
        }
        ASSERT_EQ(f.contornos->NumContornos(), 1);
        const auto& contorno = f.contornos->Items()[0];
        ASSERT_EQ(contorno.size(), std::size(pontos));
        for (size_t i = 0; i < contorno.size(); ++i) {
            EXPECT_NEAR(contorno[i].x, pontos[i][0], 5) << i;
            EXPECT_NEAR(contorno[i].y, pontos[i][1], 5) << i;
        }
        f.contornos->apaga();
        f.reject();
    });
    TfrmVisualizaMalha::MostraEdicaoMalha(2, {}, estado);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MeshViewMouse, ::testing::ValuesIn(kFormas),
                         [](const ::testing::TestParamInfo<FormaMapa>& i) { return std::string(i.param.nome); });
