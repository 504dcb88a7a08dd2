// The mesh view's node popup commands on the fixture base: the node,
// boundary and sediment dialogs (pages, fields, captions, refusals, what goes
// back to the caller), stations, the 1D section dialog, the keys and the
// wheel, the search lists, and the densifier and structure panels.
#include "DialogZv.h"
#include "EditNum.h"
#include "MeshViewWindowFixture.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "TEstruturasFlutuantes.h"
#include "dlgDefineEstacao.h"
#include "dlgEditaFronteira.h"
#include "dlgEditaNo.h"
#include "dlgEditaSecao.h"
#include "dlgInsereVariosPontosContorno.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using meshformtest::Boxes;
using meshviewtest::MeshViewWindow;
using namespace meshview;

namespace {

// Runs `passo` on the dialog once it shows; one still open afterwards is cancelled.
void noDialogo(TDialogZv* d, std::function<void()> passo)
{
    QTimer::singleShot(0, [d, passo] {
        if (!d->Visible()) {
            ADD_FAILURE() << d->objectName().toStdString() << " did not show";
            return;
        }
        passo();
        if (d->Visible())
            d->Close(mrCancel);
    });
}

bool abaVisivel(QTabWidget* abas, QWidget* aba)
{
    return abas->isTabVisible(abas->indexOf(aba));
}

QString titulo(TDialogZv* d)
{
    return d->FormInstance() ? d->FormInstance()->windowTitle() : QString();
}

// Opens the window in mesh editing.
void editaMalha(std::function<void(TfrmVisualizaMalha&)> enquanto)
{
    QTimer::singleShot(0, [enquanto] {
        auto& f = TfrmVisualizaMalha::Instancia();
        QApplication::processEvents();
        enquanto(f);
        f.reject();
    });
    auto& f = TfrmVisualizaMalha::Instancia();
    f.MalhaID = 1;
    f.ConfiguraModo(TModoOperacao::EditarMalha, true);
    f.funcaoAtiva = TFuncoes::EmEspera;
    f.ShowModal();
}

} // namespace

// Pages by the selection's kinds; a node of tipo 2 takes the water angle; a
// node edited twice is listed once; the caller gets the changed nodes.
TEST_F(MeshViewWindow, HydrodynamicBoundaryDialogPagesAndWhatGoesBack)
{
    open();
    Boxes boxes;
    aoAbrir([](TfrmVisualizaMalha& f) {
        ASSERT_TRUE(f.permiteEdicaoFronteira);
        TDialogosFronteira& d = *f.dialogosFronteira;
        f.selecionaNos = 4;
        f.nosSelecionados = {1, 11}; // land, and both kinds
        noDialogo(d.dlgEditaFronteira, [&d] {
            EXPECT_TRUE(abaVisivel(d.bokFronteira, d.tabNoTerra));
            EXPECT_TRUE(abaVisivel(d.bokFronteira, d.tabNoAgua)) << "a tipo-3 node shows both pages";
            EXPECT_EQ(d.bokFronteira->currentWidget(), d.tabNoTerra);
            EXPECT_EQ(titulo(d.dlgEditaFronteira), "Edição do nós");
            EXPECT_TRUE(d.txtTalude->text().isEmpty());
            d.txtAngulo->setText("30");
            d.txtAnguloAgua->setText("75");
            d.btnAceitaEdicaoFronteira->click();
        });
        f.MnuEditaFronteiraClick();
        EXPECT_DOUBLE_EQ(f.NosM[0].angulo, 30);
        EXPECT_DOUBLE_EQ(f.NosM[10].angulo, 30) << "tipo 3 takes the land page's angle";
        EXPECT_DOUBLE_EQ(f.NosM[0].talude, 0) << "an empty field is not applied";
        f.nosSelecionados = {1, 5};
        noDialogo(d.dlgEditaFronteira, [&d] {
            EXPECT_TRUE(abaVisivel(d.bokFronteira, d.tabNoTerra));
            EXPECT_FALSE(abaVisivel(d.bokFronteira, d.tabNoAgua));
        });
        f.MnuEditaFronteiraClick();
        // The popup's node alone: its values, its own caption, only the water page.
        f.selecionaNos = 0;
        f.imgMapaOverRegion(5, 5, 9);
        ASSERT_EQ(f.tagPopEditaNO, 10);
        noDialogo(d.dlgEditaFronteira, [&d] {
            EXPECT_EQ(titulo(d.dlgEditaFronteira), "Edição do nó 10");
            EXPECT_FALSE(abaVisivel(d.bokFronteira, d.tabNoTerra));
            EXPECT_EQ(d.bokFronteira->currentWidget(), d.tabNoAgua);
            EXPECT_EQ(d.txtTipoNoAgua->Value(), 2);
            EXPECT_DOUBLE_EQ(d.txtDifFase->Value(), 1.5);
            EXPECT_TRUE(d.txtTipoNoTerra->text().isEmpty()) << "no land type given";
            d.txtAnguloAgua->setText("45");
            d.btnAceitaEdicaoFronteira->click();
        });
        f.MnuEditaFronteiraClick();
        EXPECT_EQ(f.nosSelecionados, TIntArray{10});
        EXPECT_DOUBLE_EQ(f.NosM[9].angulo, 45);
        EXPECT_EQ(f.NosM[9].TipoNoAberto, "2");
        EXPECT_EQ(f.NosM[9].TipoNo, "") << "the empty land type stays empty";
    });
    TIntArray nos, terra, agua;
    TRealArray angulo, nivel, vazao, fase, talude, cota;
    TfrmVisualizaMalha::MostraMalhaHidro(1, 5, true, nos, terra, agua, angulo, nivel, vazao, fase, talude, cota);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("\n").toStdString();
    EXPECT_EQ(nos, (TIntArray{1, 11, 10})) << "node 1, edited twice, is listed once";
    EXPECT_EQ(angulo, (TRealArray{30, 30, 45}));
    EXPECT_EQ(agua, (TIntArray{0, 0, 2}));
}

// "Edita Nó" from the popup edits the node under it; "Sel. Nós" released
// opens the dialog for the selection, emptied, and unselects afterwards.
TEST_F(MeshViewWindow, NodeDialogFromThePopupAndFromTheSelection)
{
    open();
    Boxes boxes;
    editaMalha([](TfrmVisualizaMalha& f) {
        TDialogosEditaNo& d = *f.dialogosNo;
        f.imgMapaOverRegion(5, 5, 8); // node 9
        ASSERT_EQ(f.tagDlgEditaNo, 9);
        noDialogo(d.dlgEditaNo, [&d] {
            EXPECT_EQ(titulo(d.dlgEditaNo), "Edição do nó 9");
            EXPECT_DOUBLE_EQ(d.txtCotaDoFundo->Value(), 4.25);
            d.txtCotaDoFundo->setText("1");
            d.txtRugosidade->setText(QString());
            d.btnAceitaEdicaoNo->click();
        });
        f.mnuEditaNoClick();
        EXPECT_DOUBLE_EQ(f.NosM[8].z, 5.25);
        EXPECT_DOUBLE_EQ(f.NosM[8].rugosidade, 0.02);
        EXPECT_TRUE(f.nosSelecionados.empty()) << "the selection is as it was";
        f.actSelecionaNos->trigger();
        ASSERT_EQ(f.selecionaNos, 4);
        f.nosSelecionados = {2, 3};
        f.NosM[1].Selecionado = f.NosM[2].Selecionado = true;
        noDialogo(d.dlgEditaNo, [&d] {
            EXPECT_EQ(titulo(d.dlgEditaNo), "Edição do nós");
            EXPECT_TRUE(d.txtCotaDoFundo->text().isEmpty());
            d.txtFatorRugosidade->setText("0");
            d.txtRugosidade->setText("0.5");
            d.btnAceitaEdicaoNo->click();
        });
        f.actSelecionaNos->trigger();
        EXPECT_DOUBLE_EQ(f.NosM[1].rugosidade, 0.5);
        EXPECT_DOUBLE_EQ(f.NosM[2].rugosidade, 0.5);
        EXPECT_DOUBLE_EQ(f.NosM[1].z, 2.5) << "the emptied depth is not applied";
        EXPECT_TRUE(f.nosSelecionados.empty());
        EXPECT_FALSE(f.NosM[1].Selecionado);
        EXPECT_EQ(f.selecionaNos, 0);
        EXPECT_EQ(f.nosModificados, (TIntArray{9, 2, 3}));
    });
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("\n").toStdString();
}

// The sediment node dialog refuses a type outside 0-3 and stays open; the
// sediment boundary dialog stores the discharge of the class chosen.
TEST_F(MeshViewWindow, SedimentDialogsRefuseATypeAboveThreeAndTakeTheClassDischarge)
{
    setLeClassesSedimento([](int) { return TClassesSedimento{{7, "Areia"}, {3, "Silte"}}; });
    open();
    Boxes boxes;
    aoAbrir([&boxes](TfrmVisualizaMalha& f) {
        TDialogosEditaNo& n = *f.dialogosNo;
        TDialogosFronteira& d = *f.dialogosFronteira;
        f.imgMapaOverRegion(5, 5, 0); // node 1, land boundary
        ASSERT_TRUE(f.mnuEditaFronteira->isVisible());
        noDialogo(n.dlgEditaNoModSed, [&] {
            EXPECT_EQ(n.dlgEditaNoModSed->height(), 147);
            EXPECT_EQ(titulo(n.dlgEditaNoModSed), "Edição do nó 1");
            EXPECT_FALSE(n.txtTipoNoFrontTerraMS->isHidden());
            n.txtLimiteErosao->setText("0.3");
            n.txtTipoNoFrontTerraMS->setText("5");
            n.btnAceitaEdicaoNoModSed->click();
            EXPECT_TRUE(n.dlgEditaNoModSed->Visible()) << "the refusal keeps the dialog open";
            EXPECT_EQ(boxes.texts, QStringList{"O tipo do nó deve ser um valor entre 0 e 3"});
            n.txtTipoNoFrontTerraMS->setText("2");
            n.btnAceitaEdicaoNoModSed->click();
            EXPECT_FALSE(n.dlgEditaNoModSed->Visible());
        });
        f.mnuEditaNoClick();
        ASSERT_GE(f.NosFMS.size(), 1u);
        EXPECT_EQ(f.NosFMS[0].TipoNo, "2");
        EXPECT_DOUBLE_EQ(f.NosFMS[0].limiteErosao, 0.3);
        noDialogo(d.dlgEditaFrontMS, [&] {
            EXPECT_EQ(titulo(d.dlgEditaFrontMS), "Edição do nó 1");
            EXPECT_EQ(d.txtTipoNoFrontMS->Value(), 2);
            f.cmbSedimento->setCurrentIndex(1);
            d.txtVazaoSolida->setText("0.7");
            d.btnAceitaEdicaoFrontMS->click();
        });
        f.MnuEditaFronteiraClick();
    });
    TIntArray nos, tipos;
    std::vector<TRealArray> vazoes;
    TRealArray limites;
    TfrmVisualizaMalha::MostraMalhaModSed(1, 5, 8, true, nos, tipos, vazoes, limites);
    setLeClassesSedimento({});
    EXPECT_EQ(nos, TIntArray{1});
    EXPECT_EQ(tipos, TIntArray{2});
    ASSERT_EQ(vazoes.size(), 1u);
    ASSERT_EQ(vazoes[0].size(), 2u);
    EXPECT_DOUBLE_EQ(vazoes[0][1], 0.7);
    EXPECT_EQ(limites, TRealArray{0.3});
}

// "Sel. Nós" released in a transport model opens its boundary dialog with
// every page empty, and unselects the nodes afterwards.
TEST_F(MeshViewWindow, TransportDialogForTheSelectionStartsEmpty)
{
    open();
    Boxes boxes;
    aoAbrir([](TfrmVisualizaMalha& f) {
        TDialogosFronteira& d = *f.dialogosFronteira;
        ASSERT_EQ(f.cmbTipoValor->count(), 2);
        ASSERT_FALSE(f.NosT.empty());
        // A single node first: its values fill the pages of both kinds.
        f.NosT[10].subst[f.indConc[1]].valor = 9;
        f.selecionaNos = 0;
        f.imgMapaOverRegion(5, 5, 10);
        noDialogo(d.dlgEditaFrontEuleriano, [&d] {
            EXPECT_DOUBLE_EQ(d.valorTerraPagina[1]->Value(), 9);
            EXPECT_EQ(titulo(d.dlgEditaFrontEuleriano), "Edição do nó 11");
        });
        f.MnuEditaFronteiraClick();
        f.actSelecionaNos->trigger();
        f.nosSelecionados = {10, 11};
        noDialogo(d.dlgEditaFrontEuleriano, [&f, &d] {
            EXPECT_TRUE(abaVisivel(d.bokFrontModTransp, d.tabTerraFront));
            EXPECT_TRUE(abaVisivel(d.bokFrontModTransp, d.tabAguaFront));
            EXPECT_EQ(titulo(d.dlgEditaFrontEuleriano), "Edição do nós");
            EXPECT_TRUE(d.valorTerraPagina[1]->text().isEmpty()) << "no value of the node before";
            f.cmbTipoValor->setCurrentIndex(1);
            EXPECT_EQ(d.bokFrontEulerianoAgua->currentIndex(), 1);
            d.valorAguaPagina[0]->setText("35");
            d.txtPeriodo->setText("100");
            d.txtTempoTransicaoFT->setText("300");
            d.btnAceitaEdicaoFrontEuleriano->click();
        });
        f.actSelecionaNos->trigger();
        EXPECT_TRUE(f.nosSelecionados.empty());
    });
    TIntArray nos;
    TIntArrays tipos;
    std::vector<TRealArray> fluxo, limite;
    TRealArray periodo;
    TfrmVisualizaMalha::MostraMalhaEuleriano(1, 5, 4, 5, true, true, true, nos, tipos, fluxo, limite, periodo);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("\n").toStdString();
    EXPECT_EQ(nos, (TIntArray{10, 11}));
    ASSERT_EQ(limite.size(), 2u);
    EXPECT_DOUBLE_EQ(limite[0][0], 35);
    EXPECT_EQ(periodo, (TRealArray{300, 300})) << "the land page's transition time prevails";
    EXPECT_DOUBLE_EQ(fluxo[1][1], 9) << "a kind not typed keeps its value";
}

// Stations: the preset names count from "A"; an empty name is refused and
// the dialog stays open; a free position becomes a station without a node.
TEST_F(MeshViewWindow, StationsGetTheNextLetterAndNeedAName)
{
    open();
    Boxes boxes;
    aoAbrir([&boxes](TfrmVisualizaMalha& f) {
        TDialogoDefineEstacao& d = *f.dialogoEstacao;
        ASSERT_EQ(f.Estacao.size(), 1u);
        f.imgMapaOverRegion(5, 5, 1); // node 2
        noDialogo(d.dlgDefineEstacao, [&] {
            EXPECT_EQ(d.txtNomeEstacao->text(), "B");
            d.txtNomeEstacao->clear();
            d.btnAceitaEstacao->click();
            EXPECT_TRUE(d.dlgDefineEstacao->Visible());
            EXPECT_EQ(boxes.texts, QStringList{"O nome da estação é de preenchimento obrigatório."});
            d.txtNomeEstacao->setText("Foz");
            d.btnAceitaEstacao->click();
        });
        f.mnuDefineEstacaoClick();
        ASSERT_EQ(f.Estacao.size(), 2u);
        EXPECT_EQ(f.Estacao[1].no, 2);
        EXPECT_EQ(f.Estacao[1].nome, "Foz");
        EXPECT_EQ(f.Regioes.back().tipo, 2);
        EXPECT_EQ(f.Regioes.back().indice, 1);
        int px = 0, py = 0;
        f.imgMapa->RealToWindow(40, 20, px, py);
        f.imgMapaOverRegion(px, py, -1);
        noDialogo(d.dlgDefineEstacao, [&d] { d.btnAceitaEstacao->click(); });
        f.mnuDefineEstacaoClick();
        ASSERT_EQ(f.Estacao.size(), 3u);
        EXPECT_EQ(f.Estacao[2].no, 0);
        EXPECT_EQ(f.Estacao[2].nome, "C");
        EXPECT_NEAR(f.Estacao[2].x, 40, 1);
        QString quarta;
        noDialogo(d.dlgDefineEstacao, [&] { quarta = d.txtNomeEstacao->text(); });
        f.mnuDefineEstacaoClick();
        EXPECT_EQ(quarta, "D");
        EXPECT_EQ(f.Estacao.size(), 3u) << "a cancelled dialog adds nothing";
        EXPECT_FALSE(f.popMenuAberto);
    });
    TfrmVisualizaMalha::MostraMalhaHidro(1, 5);
}

// The 1D search lists; the section dialog: a profile row added, the angle
// set to 90 degrees.
TEST_F(MeshViewWindow, SectionDialogStoresTheProfileAndTurnsTheSection)
{
    open();
    Boxes boxes;
    aoAbrir([](TfrmVisualizaMalha& f) {
        f.permiteEdicao = true;
        f.imgMapaOverRegion(5, 5, 19);
        ASSERT_EQ(f.SobreMalha1D, 0);
        const int s = f.SobreSecao1D;
        ASSERT_GE(s, 0);
        TSecao1D& sec = *f.malha1D[0]->secao[s];
        const double xc = sec.GetXC(), yc = sec.GetYC();
        const size_t linhas = sec.perfil.size();
        // The 1D lists: the river's sections, marked by their key.
        ASSERT_EQ(f.cmbMalha1d->count(), 1);
        f.cmbMalha1d->setCurrentIndex(0);
        f.cmbMalha1dPropertiesChange();
        EXPECT_EQ(f.malha1dMarcada, 0);
        ASSERT_EQ(f.cmbSecao1d->count(), 2);
        f.cmbSecao1d->setCurrentIndex(1);
        f.cmbSecao1dPropertiesChange();
        EXPECT_EQ(f.Secao1dMarcada, f.malha1D[0]->IndiceDoId(32));
        TDialogoEditaSecao& d = *f.dialogoSecao;
        noDialogo(d.dlgEditaSecao, [&] {
            EXPECT_EQ(d.viePerfil1D.rowCount(), static_cast<int>(linhas));
            EXPECT_EQ(d.txtNomeSecao1D->text(), sec.nome);
            d.btnInsereItemPerfil->click();
            EXPECT_EQ(d.grdPerfil1D->currentIndex().row(), static_cast<int>(linhas));
            QString texto;
            f.viePerfil1DColumn1GetDisplayText(d.viePerfil1D.item(static_cast<int>(linhas), 1)->data(Qt::EditRole),
                                               texto);
            EXPECT_EQ(texto, "0.0000");
            d.txtAnguloSecao1D->setText("90");
            d.txtLarguraSecao1D->setText("10");
            d.BitBtnZv6->click();
        });
        f.mnuEditaSecaoClick();
        EXPECT_EQ(sec.perfil.size(), linhas + 1);
        EXPECT_EQ(sec.tpModificacao, 2);
        EXPECT_NEAR(sec.XDireita, xc, 1e-9);
        EXPECT_NEAR(sec.XEsquerda, xc, 1e-9);
        EXPECT_NEAR(sec.YDireita, yc + 5, 1e-9);
        EXPECT_NEAR(sec.YEsquerda, yc - 5, 1e-9);
        EXPECT_NE(f.malha1D[0]->tipoAlteracao, 0);
        f.malha1D[0]->tipoAlteracao = 0; // nothing is saved on close
    });
    TfrmVisualizaMalha::MostraMalhaHidro(1, 5);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("\n").toStdString();
}

// Keys: the wheel over the map zooms it; arrows pan by 15 pixels whatever
// the modifiers; Delete removes the selected elements with one undo entry
// each; Esc drops only the element being built; Ctrl+C and Ctrl+A.
TEST_F(MeshViewWindow, KeysPanDeleteCancelCopyAndSelect)
{
    open();
    Boxes boxes;
    editaMalha([](TfrmVisualizaMalha& f) {
        const double largura = f.imgMapa->WindowXF() - f.imgMapa->WindowXI();
        const QPoint sobre = f.imgMapa->mapTo(&f, f.imgMapa->rect().center());
        QWheelEvent roda(sobre, f.mapToGlobal(sobre), {}, {0, 240}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                         false);
        QCoreApplication::sendEvent(&f, &roda);
        EXPECT_LT(f.imgMapa->WindowXF() - f.imgMapa->WindowXI(), largura) << "the wheel zooms the map";
        auto pixelX = [&f] {
            int px = 0, py = 0;
            f.imgMapa->RealToWindow(50, 50, px, py);
            return px;
        };
        // The zoomed window lies at the map's left edge: left first.
        const int x0 = pixelX();
        QTest::keyClick(&f, Qt::Key_Left);
        const int x1 = pixelX();
        EXPECT_EQ(std::abs(x1 - x0), 15);
        QTest::keyClick(&f, Qt::Key_Right, Qt::ShiftModifier);
        EXPECT_EQ(pixelX(), x0);
        QTest::keyClick(&f, Qt::Key_4, Qt::KeypadModifier);
        EXPECT_EQ(pixelX(), x1) << "numeric-pad 4 pans as the left arrow";
        // Ctrl+C: the selected nodes; nothing selected and no information: unchanged.
        QGuiApplication::clipboard()->setText("antes");
        f.MostrandoInfo = false;
        QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "antes");
        f.nosSelecionados = {3, 9};
        QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "3,9");
        f.nosSelecionados.clear();
        // Ctrl+A in element selection.
        f.funcaoAtiva = TFuncoes::SelElementos;
        QTest::keyClick(&f, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(f.ElemsSelecionados, (TIntArray{1, 2, 3}));
        EXPECT_TRUE(f.Elementos[2].Selecionado);
        // Delete: one undo entry per element.
        ASSERT_TRUE(f.actEdicao->isVisible());
        f.ElemsSelecionados = {1, 2};
        const size_t entradas = f.undo.Op.size();
        QTest::keyClick(&f, Qt::Key_Delete);
        EXPECT_EQ(f.undo.Op.size(), entradas + 2);
        EXPECT_LT(f.Elementos[0].indRegiao, 0);
        EXPECT_LT(f.Elementos[1].indRegiao, 0);
        EXPECT_TRUE(f.ElemsSelecionados.empty());
        // Esc while an element is being built.
        f.funcaoAtiva = TFuncoes::EditaMalha;
        TElemento aberto;
        aberto.numvertices = 2;
        aberto.vertice[0] = 12;
        aberto.vertice[1] = 13;
        f.Elementos.push_back(aberto);
        const size_t depois = f.undo.Op.size();
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_EQ(f.Elementos.size(), 3u) << "the open element is dropped";
        EXPECT_EQ(f.undo.Op.size(), depois);
        EXPECT_TRUE(f.isVisible()) << "Esc does not close the view";
        // Ctrl+Z takes the last deletion back.
        QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_GE(f.Elementos[1].indRegiao, 0);
        f.funcaoAtiva = TFuncoes::EmEspera;
        f.actEdicao->setChecked(false);
    });
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("\n").toStdString();
}

// The node list marks the node typed; text that is no number is refused and
// keeps the mark; rebuilding the lists after the marked node went clears it.
TEST_F(MeshViewWindow, SearchListsMarkAndForgetDeletedNodes)
{
    open();
    Boxes boxes;
    editaMalha([](TfrmVisualizaMalha& f) {
        EXPECT_EQ(f.cmbNo->count(), 17);
        EXPECT_EQ(f.cmbelemento->count(), 3);
        f.cmbNo->setCurrentText("17");
        f.cmbNoChange();
        EXPECT_EQ(f.NoMarcado, 16);
        f.cmbNo->setCurrentText("x");
        EXPECT_THROW(f.cmbNoChange(), std::exception);
        EXPECT_EQ(f.NoMarcado, 16);
        f.cmbNo->setCurrentText("17");
        f.cmbelemento->setCurrentText("2");
        f.cmbelementoChange();
        EXPECT_EQ(f.ElementoMarcado, 2);
        f.RemoveElemento(3, false);
        f.MontaCombos();
        EXPECT_EQ(f.NoMarcado, -1);
        EXPECT_TRUE(f.cmbNo->currentText().isEmpty());
        EXPECT_EQ(f.cmbNo->count(), 12) << "the element's own five nodes went with it";
        EXPECT_EQ(f.cmbelemento->count(), 2);
    });
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("\n").toStdString();
}

// The densifier buttons need a densifier with points; the grid shows
// "#0.0000" with the user's separator; focusing a row selects its densifier.
TEST_F(MeshViewWindow, DensifierPanelAndGrid)
{
    open();
    Boxes boxes;
    editaMalha([&boxes](TfrmVisualizaMalha& f) {
        f.modoEdicao = 3;
        f.btnMovePontoAdensador->click();
        EXPECT_EQ(boxes.texts, QStringList{"Selecione antes adensador."});
        EXPECT_FALSE(f.btnMovePontoAdensador->isChecked()) << "the button pops up again";
        EXPECT_EQ(f.modoEdicao, 3) << "the mode is left as it was";
        f.btnComecaEdicaoAdensador->click();
        EXPECT_EQ(f.modoEdicao, 6);
        f.Adensadores->AcrescentaPonto(10, 10);
        f.Adensadores->SetConSel(-1);
        f.vieAdensadoresFocusedRecordChanged(0);
        EXPECT_EQ(f.Adensadores->GetConSel(), 0);
        EXPECT_EQ(f.selecionaNos, 2);
        f.btnInserePontoAgregador->click();
        EXPECT_EQ(f.modoEdicao, 1);
        EXPECT_FALSE(f.btnComecaEdicaoAdensador->isChecked());
        f.btnInserePontoAgregador->click();
        EXPECT_EQ(f.modoEdicao, 0);
        EXPECT_EQ(f.PosFimDistY, -50);
        f.vieAdensadoresFocusedRecordChanged(f.Adensadores->GetNumAdensadores() + 1);
        EXPECT_EQ(f.Adensadores->GetConSel(), -1) << "a new empty row selects no densifier";
        QString texto;
        f.vieAdensadoresColumn1GetDisplayText(QVariant(), texto);
        EXPECT_TRUE(texto.isEmpty());
        {
            meshformtest::UserLocale virgula(true);
            f.vieAdensadoresColumn1GetDisplayText(2.5, texto);
            EXPECT_EQ(texto, "2,5000");
        }
        f.vieAdensadoresColumn1GetDisplayText(2.5, texto);
        EXPECT_EQ(texto, "2.5000");
        // A grid cell edited goes into its densifier.
        f.Adensadores->Model()->item(0, 1)->setData(40.0, Qt::EditRole);
        EXPECT_DOUBLE_EQ(f.Adensadores->items()[0].DistMax, 40);
        // "Lado Médio" 0 is refused before anything runs.
        boxes.texts.clear();
        f.txtLadoMedio->setValue(0);
        f.btnFazMalha->click();
        EXPECT_EQ(boxes.texts, QStringList{"O valor do lado médio não pode ser 0."});
    });
}

// The structure list selects an outline and leaves the point modes; the
// fifth button empties the selected outline, which keeps its place.
TEST_F(MeshViewWindow, StructureListAndTheRemovalOfAnOutline)
{
    open();
    Boxes boxes;
    TEstruturasFlutuantes estrut(5);
    meshviewtest::duasEstruturas(estrut);
    aoAbrir([](TfrmVisualizaMalha& f) {
        f.botoesEstrutura[0]->click();
        ASSERT_EQ(f.modoEdicao, 1);
        f.cmbEstrutura->setCurrentIndex(0);
        f.cmbEstruturaChange();
        EXPECT_EQ(f.estruturas->Selected(), 0);
        EXPECT_EQ(f.modoEdicao, 0);
        EXPECT_FALSE(f.botoesEstrutura[0]->isChecked());
        EXPECT_EQ(f.estruturas->NoSel(), -1);
        f.botoesEstrutura[4]->click();
        EXPECT_EQ(f.modoEdicao, 0) << "removing the outline is no point mode";
        EXPECT_FALSE(f.botoesEstrutura[4]->isChecked());
        ASSERT_EQ(f.estruturas->NumEstruturas(), 2);
        EXPECT_TRUE(f.estruturas->Items()[0].empty());
        EXPECT_EQ(f.estruturas->Items()[1].size(), 3u);
        // "Sel. Nós" released here opens the hydrodynamic boundary dialog, and
        // its accept closes it.
        TDialogosFronteira& d = *f.dialogosFronteira;
        f.actSelecionaNos->trigger();
        f.nosSelecionados = {1};
        bool fechou = false;
        noDialogo(d.dlgEditaFronteira, [&] {
            d.btnAceitaEdicaoFronteira->click();
            fechou = !d.dlgEditaFronteira->Visible();
        });
        f.actSelecionaNos->trigger();
        EXPECT_TRUE(fechou);
        EXPECT_TRUE(f.nosSelecionados.empty());
    });
    TfrmVisualizaMalha::EditaEstrutura(1, estrut);
    EXPECT_TRUE(estrut.GetItems(0).Poligono.empty());
    EXPECT_EQ(estrut.GetItems(1).Poligono.size(), 3u) << "the other structure keeps its own outline";
}

// Marking from the popup in node selection: the list stays ascending, a node
// marked twice is listed once, unmarking one or all.
TEST_F(MeshViewWindow, MarkingNodesFromThePopup)
{
    open();
    Boxes boxes;
    aoAbrir([](TfrmVisualizaMalha& f) {
        f.imgMapaOverRegion(5, 5, 8); // node 9
        ASSERT_TRUE(f.mnuMarcaNO->isVisible());
        f.mnuMarcaNOClick();
        f.imgMapaOverRegion(5, 5, 2); // node 3
        f.mnuMarcaNOClick();
        f.mnuMarcaNOClick();
        EXPECT_EQ(f.nosSelecionados, (TIntArray{3, 9}));
        EXPECT_TRUE(f.NosM[2].Selecionado);
        EXPECT_TRUE(f.RegiaoFoiModificada);
        f.imgMapaOverRegion(5, 5, 8);
        ASSERT_TRUE(f.mnuDesmarcaNO->isVisible());
        f.mnuDesmarcaNOClick();
        EXPECT_EQ(f.nosSelecionados, TIntArray{3});
        EXPECT_FALSE(f.NosM[8].Selecionado);
        f.nosSelecionados.push_back(12);
        f.mnuDesmarcaTodosClick();
        EXPECT_TRUE(f.nosSelecionados.empty());
        EXPECT_FALSE(f.NosM[2].Selecionado);
        f.imgMapaOverRegion(5, 5, 4); // node 5
        f.mnuMarcaNOClick();
        EXPECT_FALSE(f.popMenuAberto);
    });
    TIntArray sel;
    bool fez = false;
    TfrmVisualizaMalha::SelecionaNosMalha(1, sel, fez);
    EXPECT_EQ(sel, TIntArray{5});
    EXPECT_TRUE(fez);
}

// The distance tools: the red line drawn twice leaves the overlay clear;
// Backspace steps the trail back point by point.
TEST_F(MeshViewWindow, DistanceLineAndBackspace)
{
    open();
    Boxes boxes;
    aoAbrir([](TfrmVisualizaMalha& f) {
        auto pintados = [&f] {
            int n = 0;
            const QImage& ov = f.imgMapa->Overlay();
            for (int y = 0; y < ov.height(); ++y)
                for (int x = 0; x < ov.width(); ++x)
                    n += ov.pixel(x, y) != 0;
            return n;
        };
        f.imgMapa->ClearOverlay();
        f.DesenhaLinhaDistancia(10, 10, 80, 60);
        EXPECT_GT(pintados(), 50);
        f.DesenhaLinhaDistancia(10, 10, 80, 60);
        EXPECT_EQ(pintados(), 0) << "drawn twice, the line is gone";
        f.DesenhaLinhaDistancia(10, 10, 80, 60);
        f.LinhaDistVisivel = true;
        f.strDistancia << "12.0";
        int xf = 80, yf = 60;
        f.ApagaLinhaDistancia(10, 10, xf, yf);
        EXPECT_EQ(pintados(), 0);
        EXPECT_EQ(xf, 0);
        EXPECT_EQ(yf, -50);
        EXPECT_TRUE(f.strDistancia.isEmpty());
        EXPECT_FALSE(f.LinhaDistVisivel);
        f.funcaoAtiva = TFuncoes::TrilhaAngulo;
        f.trilha.EstadoCalcDist = EmEsperaAtePos;
        f.trilha.SeqPosCalcDist = {{0, 0}, {50, 50}};
        f.PosFimDistX = 30;
        f.PosFimDistY = 40;
        QTest::keyClick(&f, Qt::Key_Backspace);
        EXPECT_EQ(f.trilha.SeqPosCalcDist.size(), 1u);
        EXPECT_EQ(f.trilha.EstadoCalcDist, EmEsperaAtePos);
        QTest::keyClick(&f, Qt::Key_Backspace);
        EXPECT_TRUE(f.trilha.SeqPosCalcDist.empty());
        EXPECT_EQ(f.trilha.EstadoCalcDist, EmEsperaDePos);
        QTest::keyClick(&f, Qt::Key_Backspace);
        EXPECT_EQ(f.trilha.EstadoCalcDist, EmEsperaDePos) << "no longer measuring: nothing";
        f.funcaoAtiva = TFuncoes::EmEspera;
    });
    TfrmVisualizaMalha::MostraMalhaHidro(1, 5);
}

// "Insere Seção" puts a section on the reach where the menu was opened;
// "Remove Seção" takes the section under the menu away.
TEST_F(MeshViewWindow, SectionsInsertedWhereTheMenuOpenedAndRemoved)
{
    open();
    Boxes boxes;
    aoAbrir([](TfrmVisualizaMalha& f) {
        TMesh1D& m = *f.malha1D[0];
        int px = 0, py = 0;
        f.imgMapa->RealToWindow(120, 70, px, py);
        f.imgMapaOverRegion(px, py, 18); // the reach
        f.popMenuAberto = true;
        f.imgMapaOverRegion(px + 40, py + 40, 18); // the cursor moves onto the menu
        f.mnuInsereSecaoClick();
        ASSERT_EQ(m.NumSecoes(), 3);
        double x = 0, y = 0;
        f.imgMapa->WindowToReal(px, py, x, y);
        EXPECT_NEAR(m.secao[2]->GetXC(), x, 1e-9);
        EXPECT_NEAR(m.secao[2]->GetYC(), y, 1e-9);
        EXPECT_FALSE(f.popMenuAberto);
        f.imgMapaOverRegion(5, 5, 19); // a section
        const int sob = f.SobreSecao1D;
        const QString nome = m.secao[sob]->nome;
        f.mnuRemoveSecaoClick();
        EXPECT_EQ(m.NumSecoes(), 2);
        for (const auto& s : m.secao)
            EXPECT_NE(s->nome, nome);
        m.tipoAlteracao = 0; // nothing is saved on close
    });
    TfrmVisualizaMalha::MostraMalhaHidro(1, 5);
}

// The generation panel with the real gmsh: a square beside the mesh becomes
// closed quadratic elements appended to it; the tool is switched off. The
// view is grabbed ("mesh_view_generated_shot.png" in the test's temporary
// folder).
TEST_F(MeshViewWindow, GenerationPanelMeshesAContourWithGmsh)
{
    if (QStandardPaths::findExecutable(QStringLiteral("gmsh")).isEmpty())
        GTEST_SKIP() << "gmsh is not installed";
    meshformtest::ScratchFolder rascunho(estudo);
    open();
    Boxes boxes;
    const QString foto = scratch.path(QStringLiteral("mesh_view_generated_shot.png"));
    editaMalha([&foto](TfrmVisualizaMalha& f) {
        for (auto [x, y] : {std::pair{300.0, 0.0}, {400.0, 0.0}, {400.0, 100.0}, {300.0, 100.0}})
            f.contornos->AcrescentaPonto(x, y);
        f.contornos->Fecha();
        f.actGerarMalha->trigger();
        ASSERT_EQ(f.funcaoAtiva, TFuncoes::GeraMalha);
        EXPECT_NEAR(f.txtLadoMedio->Value(), 10, 1e-9) << "the contours' mean side preset";
        f.txtLadoMedio->setValue(25);
        f.txtTamMinElemento->setValue(10);
        f.txtTamMaxElemento->setValue(40);
        f.rgrTipoMalha->setItemIndex(0);
        f.btnFazMalha->click();
        ASSERT_GT(f.Elementos.size(), 3u);
        for (size_t e = 3; e < f.Elementos.size(); ++e) {
            EXPECT_TRUE(f.Elementos[e].fechado);
            EXPECT_EQ(f.Elementos[e].numvertices, 3);
            EXPECT_GE(f.Elementos[e].vertice[5], 0) << "quadratic: mid-side nodes made";
        }
        EXPECT_TRUE(f.otimiza);
        EXPECT_EQ(f.funcaoAtiva, TFuncoes::EmEspera);
        EXPECT_FALSE(f.actGerarMalha->isChecked());
        EXPECT_EQ(f.cmbelemento->count(), static_cast<int>(f.Elementos.size()));
        f.resize(1000, 720);
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().toImage().save(foto));
    });
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join("\n").toStdString();
}

// "Insere Vários Pontos" asks the mean distance in "Insere Pontos", offered
// with the edge's length to 4 decimals on a metric mesh and 6 on a
// geographic one; the distance typed goes back, a cancel inserts nothing.
TEST_F(MeshViewWindow, InsertSeveralPointsAsksTheMeanDistance)
{
    struct Caso {
        bool geografica;
        double comprimento, oferecido;
        const char* digitado; // null: cancelled
        bool aceita;
        double distancia;
    };
    const Caso casos[] = {
        {false, 123.456789, 123.4568, "25", true, 25},
        {true, 0.0123456789, 0.012346, "0.004", true, 0.004},
        {false, 80, 80, nullptr, false, -1},
    };
    open();
    Boxes boxes;
    editaMalha([&](TfrmVisualizaMalha& f) {
        auto* d = f.findChild<TDialogoInserePontos*>();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(f.pedeEspacamento) << "the window asks through its own dialog";
        for (const Caso& c : casos) {
            setMalhaGeografica(c.geografica);
            double oferecido = -1;
            int decimais = -1;
            noDialogo(d->dlgInsereVariosPontosContorno, [&] {
                EXPECT_EQ(titulo(d->dlgInsereVariosPontosContorno), "Insere Pontos");
                oferecido = d->txtDistMedia->Value();
                decimais = d->txtDistMedia->DecimalPlaces();
                if (c.digitado) {
                    d->txtDistMedia->setValue(QString::fromLatin1(c.digitado).toDouble());
                    d->btnIniciaInsercaoVariosPontos->click();
                }
            });
            double distancia = -1;
            EXPECT_EQ(f.pedeEspacamento(c.comprimento, distancia), c.aceita) << c.comprimento;
            EXPECT_NEAR(oferecido, c.oferecido, 1e-9) << c.comprimento;
            EXPECT_EQ(decimais, c.geografica ? 6 : 4);
            EXPECT_NEAR(distancia, c.distancia, 1e-12) << c.comprimento;
        }
        setMalhaGeografica(false);
    });
}
