// The mouse on the mesh view's map image: presses, moves, releases, clicks
// and double clicks dispatched by the active tool, the drag of nodes,
// sections, barrier and polygon vertices and outline points, outlines drawn
// by pressing, the trail, node and element selection by click and polygon,
// and the element flash. Feedback of moves goes on the image's overlay; only
// releases and completed edits repaint the map.
#include "TfrmVisualizaMalha.h"

#include "DelphiFormat.h"
#include "FileDialogs.h"
#include "MeshDragging.h"
#include "MeshEngines.h"
#include "MeshSelection.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>

namespace meshview {

namespace {

// The low byte is red and the high byte blue, so 0x0000FF is red; ToQColor turns these values into
// Qt's order.
constexpr TColor kVermelho = 0x0000FF, kVerde = 0x008000, kBranco = 0xFFFFFF;

QString txt(const char* t)
{
    return QCoreApplication::translate("Corvane", t);
}

bool ferramentaTrilha(TFuncoes f)
{
    return f == TFuncoes::CalcDistancia || f == TFuncoes::TrilhaAngulo;
}

// The tools whose objects (contours, densifiers, structure outlines) own
// their points.
bool ferramentaContorno(TFuncoes f)
{
    return f == TFuncoes::CriaContorno || f == TFuncoes::GeraMalha || f == TFuncoes::EditaEstruturas;
}

bool ferramentaSelNos(TFuncoes f)
{
    return f == TFuncoes::SelNos || f == TFuncoes::SelNosFrontTerra;
}

// The view's undo list as the editing routines record into it.
class TUndoVista : public TRegistroUndo {
public:
    // Keeps a reference, so the undo list must outlive the adapter. soltaNoOuSecao creates one on
    // the stack just for a merge.
    explicit TUndoVista(TUndo& u) : u_(u) {}
    // The editing routines pass the operation as a plain int, which must be a value of TOperacoes
    // since the cast does not check it.
    void Insere(int op, int no, double x, double y) override { u_.Insere(static_cast<TOperacoes>(op), no, x, y); }
    void Insere(int op, int a, int b) override { u_.Insere(static_cast<TOperacoes>(op), a, b); }
    void ApagaUltimo() override { u_.ApagaUltimo(); }

private:
    TUndo& u_;
};

} // namespace

// Connects the image's events, the tool actions and the element search to the handlers below. It
// needs imgMapa and the actions to exist already.
void TfrmVisualizaMalha::ligaMouse()
{
    Adensadores = std::make_unique<TAdensadores>(imgMapa);
    piscaTimer_ = new QTimer(this);
    piscaTimer_->setInterval(50);
    connect(piscaTimer_, &QTimer::timeout, this, [this] { piscaElemento(); });
    // Handlers run inside Qt's event delivery: a refusal is shown, never thrown on.
    auto protegido = [this](auto&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            // The drag ends before the message box opens, because the box may swallow the release
            // that would have ended it; otherwise the object would still follow the mouse
            // afterwards.
            terminaArrasto();
            MessageDlg(QString::fromUtf8(e.what()), mtError, mbOK, 0);
        }
    };
    auto pos = [](QMouseEvent* e) { return e->position().toPoint(); };
    // The outer lambda copies protegido and pos, which are locals of this function, as the handler
    // runs long after it returned. The inner one may capture by reference because it is called at
    // once.
    imgMapa->setOnMouseDown([=, this](TImageMap*, QMouseEvent* e) {
        protegido([&] { imgMapaMouseDown(e->button(), e->modifiers(), pos(e).x(), pos(e).y()); });
    });
    imgMapa->setOnMouseMove([=, this](TImageMap*, QMouseEvent* e) {
        protegido([&] { imgMapaMouseMove(e->modifiers(), pos(e).x(), pos(e).y()); });
    });
    imgMapa->setOnMouseUp([=, this](TImageMap*, QMouseEvent* e) {
        protegido([&] { imgMapaMouseUp(e->button(), e->modifiers(), pos(e).x(), pos(e).y()); });
    });
    imgMapa->setOnClick(
        [=, this](TImageMap*, QMouseEvent* e) { protegido([&] { imgMapaClick(pos(e).x(), pos(e).y()); }); });
    imgMapa->setOnDblClick([=, this](TImageMap*, QMouseEvent*) { protegido([&] { imgMapaDblClick(); }); });
    imgMapa->setOnMouseLeave([=, this](TImageMap*) { protegido([&] { imgMapaMouseLeave(); }); });
    imgMapa->setOnClickRegion(
        [=, this](TImageMap*, int x, int y, int r) { protegido([&] { imgMapaClickRegion(x, y, r); }); });
    // Entering a measuring tool starts a new trail (after the action's own handler).
    for (QAction* a : {actCalculaDistancia, actTrilhaAng})
        connect(a, &QAction::triggered, this, [this] {
            // The same signal serves entering and leaving. If the tool now active measures, the
            // trail restarts; otherwise measuring is switched off. Both ways the old rubber band
            // goes.
            if (ferramentaTrilha(funcaoAtiva))
                trilha.Inicia();
            else
                trilha.EstadoCalcDist = Desativado;
            LimpaSobreposicao();
        });
    // Leaving the editing tool ends the element or 1D branch being built.
    connect(actEdicao, &QAction::triggered, this, [this] {
        if (actEdicao->isChecked())
            return;
        doNo = 0;
        daSecao = -1;
        LimpaSobreposicao();
    });
    connect(btnAchaElemento, &QPushButton::clicked, this, [=, this] {
        protegido([this] {
            bool ok = false;
            // Text that is not a whole number, such as "12a", becomes 0, which
            // btnAchaElementoClick ignores without an error.
            const int n = cmbelemento->currentText().trimmed().toInt(&ok);
            ElementoMarcado = ok ? n : 0;
            btnAchaElementoClick();
        });
    });
}

// ---------------------------------------------------------------- overlay

void TfrmVisualizaMalha::mostraSobreposicao()
{
    // There may be no overlay image yet; the state is kept and shows up at a later call.
    QImage& ov = imgMapa->Overlay();
    if (ov.isNull())
        return;
    ov.fill(Qt::transparent);
    QPainter p(&ov);
    for (const TLinhaSobreposta& l : linhasSobrepostas_) {
        p.setPen(QPen(l.cor, l.largura));
        p.drawLine(l.linha);
    }
    // A negative y means no marker, which is how terminaArrasto and LimpaSobreposicao remove it. A
    // marker dragged above the top edge is skipped by the same test.
    if (marcaArrasto_.y() >= 0) {
        const int r = RaioNo();
        p.setPen(ToQColor(kVerde));
        p.setBrush(ToQColor(kVerde));
        p.drawEllipse(QRect(marcaArrasto_.x() - r, marcaArrasto_.y() - r, 2 * r, 2 * r));
    }
    if (!quadradoPisca_.isNull()) {
        p.setPen(QPen(QColor(0, 128, 128), 2));
        p.setBrush(Qt::NoBrush);
        if (piscaCirculo_)
            p.drawEllipse(quadradoPisca_);
        else
            p.drawRect(quadradoPisca_);
    }
    // The painter lets go of the image before the widget is asked to repaint with it.
    p.end();
    imgMapa->update();
}

// Drops the rubber band and the drag marker but leaves the flash alone, so an element being
// flashed goes on through a tool change. The -50 in PosFimDistY means the band has no end point;
// readers test for a value above zero.
void TfrmVisualizaMalha::LimpaSobreposicao()
{
    linhasSobrepostas_.clear();
    marcaArrasto_ = {-1, -1};
    PosFimDistY = -50;
    LinhaDistVisivel = false;
    mostraSobreposicao();
}

// ---------------------------------------------------------------- press

void TfrmVisualizaMalha::imgMapaMouseDown(Qt::MouseButton botao, Qt::KeyboardModifiers shift, int x, int y)
{
    const TFuncoes f = funcaoAtiva;
    const bool esquerdo = botao == Qt::LeftButton;
    static const TFuncoes semPan[] = {TFuncoes::CriaContorno, TFuncoes::EditaMalha,      TFuncoes::CalcDistancia,
                                      TFuncoes::GeraMalha,    TFuncoes::EditaEstruturas, TFuncoes::TrilhaAngulo};
    // Panning is turned on before it is known whether an object was caught; iniciaArrasto turns it
    // off again when one was.
    if (!moveuObj && esquerdo && std::find(std::begin(semPan), std::end(semPan), f) == std::end(semPan))
        arrasto(true);
    if (f == TFuncoes::EditaMalha && botao != Qt::RightButton) {
        // While an element or branch is being built, a press belongs to the construction done in
        // imgMapaClick and must not change the element selection.
        const bool construindo = doNo > 0 || (!Elementos.empty() && !Elementos.back().fechado);
        if (!Elementos.empty() && !construindo && sobreElemento >= 0 && SobreNo < 0)
            selecionaElementoClique(sobreElemento, shift.testFlag(Qt::ControlModifier));
        return;
    }
    if (ferramentaTrilha(f)) {
        pressionaTrilha(x, y);
        return;
    }
    if (ferramentaContorno(f) && modoEdicao == 3) {
        // In mode 3 MovePonto on the press tells whether a point was caught, and the same call
        // then moves it in imgMapaMouseMove. Passing the press position as the object makes the
        // offsets zero.
        const bool pegou =
            f == TFuncoes::GeraMalha ? Adensadores->MovePonto(x, y) : contornoDaFerramenta()->MovePonto(x, y);
        if (pegou)
            iniciaArrasto({x, y}, x, y);
        return;
    }
    const bool zoom = imgMapa->ZoomIn();
    // In the mesh tool the left button selects and builds, so nodes and sections are dragged with
    // the right one.
    const bool botaoArrasta = esquerdo || (botao == Qt::RightButton && f == TFuncoes::EditaMalha);
    // While a selection polygon is open, a press adds a vertex, so it must not start a drag.
    if (!zoom && botaoArrasta && !(ferramentaSelNos(f) && selecionaNos == 2)) {
        const bool barreiraValida = Selected >= 0 && Selected < static_cast<int>(barreira.size());
        // While a node is being picked, the press writes its number in the combo box and no drag
        // starts. SobreNo counts from 0, the box from 1.
        if (SobreNo >= 0 && flagMarcandoNo) {
            cmbNo->setCurrentText(QString::number(SobreNo + 1));
        } else if (SobreNo >= 0 &&
                   ((permiteEdicao && selecionaNos != 4) || ModoOperacao == TModoOperacao::EditarBarreira)) {
            // The object's own pixel is needed for the grab offset. SobreNo indexes barrier
            // vertices or mesh nodes depending on the tool, hence the separate range checks; if
            // none applies, the press position stays and the offset is zero.
            QPoint objeto(x, y);
            if (f == TFuncoes::EditaBarreira) {
                if (barreiraValida && SobreNo < static_cast<int>(barreira[Selected].pontos.size()))
                    objeto = pixel(barreira[Selected].pontos[SobreNo].x, barreira[Selected].pontos[SobreNo].y);
            } else if (!ferramentaSelNos(f)) {
                if (SobreNo < static_cast<int>(NosM.size()))
                    objeto = pixel(NosM[SobreNo].x, NosM[SobreNo].y);
            } else if (!polig.empty()) {
                // Of a selection polygon just the last vertex can be dragged; imgMapaMouseUp
                // writes the new position to that same vertex.
                objeto = pixel(polig.back().x, polig.back().y);
            }
            iniciaArrasto(objeto, x, y);
        } else if (SobreNo < 0 && SobreSecao1D >= 0 && permiteEdicao && SobreMalha1D >= 0 &&
                   SobreMalha1D < static_cast<int>(malha1D.size()) &&
                   SobreSecao1D < malha1D[SobreMalha1D]->NumSecoes()) {
            const TSecao1D& s = *malha1D[SobreMalha1D]->secao[SobreSecao1D];
            iniciaArrasto(pixel(s.GetXC(), s.GetYC()), x, y);
            // Cleared on the press and set by a move, so that imgMapaClick can tell a plain click
            // on a section, which opens its profile, from the end of a drag.
            MoveuSecao = false;
        }
    }
    // selecionaNos is the outline's state: 1 waits for the first point, 2 is drawing, 3 is closed,
    // 4 is finished and ready for another. A press in state 4 therefore begins a new outline right
    // here, unless it zooms or catches a barrier vertex.
    if (selecionaNos == 4 && !zoom && !(ModoOperacao == TModoOperacao::EditarBarreira && SobreNo >= 0))
        selecionaNos = 1;
    if (selecionaNos < 1 || selecionaNos > 3) {
        if (SobreNo < 0 && !zoom) {
            Xant = x;
            Yant = y;
        }
        return;
    }
    pressionaContorno(x, y);
}

// Starts a drag with the object's distance from the cursor kept, so it does not jump. A node at
// (100, 80) pressed at (103, 78) gives offsets 3 and -2; a release at (150, 120) then puts it at
// (147, 122).
void TfrmVisualizaMalha::iniciaArrasto(QPoint objeto, int x, int y)
{
    arrasto(false);
    arrastando = true;
    // A right press also asks for the node menu: not during a drag.
    imagemComMenu = false;
    imgMapa->setCursor(Qt::UpArrowCursor);
    Xoff = x - objeto.x();
    Yoff = y - objeto.y();
    Xant = x;
    Yant = y;
}

// Resets the drag state without redrawing the overlay. moveuObj is left as it is because
// imgMapaMouseUp reads it afterwards to decide on fimArrastoNo.
void TfrmVisualizaMalha::terminaArrasto()
{
    arrastando = false;
    marcaArrasto_ = {-1, -1};
    imgMapa->setCursor(imgMapa->NoMapCursor());
}

// Falls back to the contours when the structure tool is active but no structures exist. The view
// keeps ownership of the object returned.
TContornos* TfrmVisualizaMalha::contornoDaFerramenta()
{
    if (funcaoAtiva == TFuncoes::EditaEstruturas && estruturas)
        return estruturas.get();
    return contornos.get();
}

void TfrmVisualizaMalha::pressionaTrilha(int x, int y)
{
    imgMapa->setCursor(Qt::ArrowCursor);
    // tagPopEditaNO is the node of the last hover. Values outside the node list, -1 included,
    // become 0, which means the press was not on a node.
    const int no = tagPopEditaNO > 0 && tagPopEditaNO <= static_cast<int>(NosM.size()) ? tagPopEditaNO : 0;
    TPosicao posNo, posPress;
    if (no > 0)
        posNo = {NosM[no - 1].x, NosM[no - 1].y};
    imgMapa->WindowToReal(x, y, posPress.x, posPress.y);
    // A true result means the shown trail is out of date: the distance text is dropped and the map
    // repainted.
    if (trilha.Pressiona(funcaoAtiva == TFuncoes::CalcDistancia, no, posNo, posPress)) {
        strDistancia.clear();
        AtualizaMapa();
    }
}

// A press while an outline (selection polygon, contour, barrier, densifier)
// is drawn: it starts, extends or closes it.
void TfrmVisualizaMalha::pressionaContorno(int x, int y)
{
    imgMapa->setCursor(Qt::ArrowCursor);
    const TFuncoes f = funcaoAtiva;
    const bool zoom = imgMapa->ZoomIn();
    // The closing test comes before the block that starts an outline; in the other order the first
    // press would set the starting point and close on it at once.
    if (selecionaNos == 2) {
        if (f == TFuncoes::CriaContorno || f == TFuncoes::EditaEstruturas) {
            TContornos& c = *contornoDaFerramenta();
            // With contours the starting point is that of the selected contour, which need not be
            // the one last begun, so it is fetched again on each press.
            if (c.Selected() < 0)
                c.SelecionaContorno(x, y);
            if (c.Selected() >= 0)
                c.coordPrimeiroPontoContornoSelecionado(PosIniDistX, PosIniDistY);
        }
        // The starting point is stored in world coordinates and converted now, so it is still
        // found after a zoom. Closing takes less than 8 pixels on both axes: with the start at
        // (200, 150), (207, 143) closes and (208, 150) does not.
        const QPoint inicio = pixel(PosIniDistX, PosIniDistY);
        if (std::abs(x - inicio.x()) < 8 && std::abs(y - inicio.y()) < 8)
            selecionaNos = 3;
    }
    double X = 0, Y = 0;
    imgMapa->WindowToReal(x, y, X, Y);
    if (selecionaNos == 1 && !zoom) {
        polig.clear();
        // A new barrier outline replaces the vertices of the selected barrier; this must happen
        // before aplicaPressaoContorno appends the first one.
        if (f == TFuncoes::EditaBarreira && Selected >= 0 && Selected < static_cast<int>(barreira.size()))
            barreira[Selected].pontos.clear();
        selecionaNos = 2;
        PosIniDistX = X;
        PosIniDistY = Y;
    }
    // The point is added first because marcaVerticePoligono takes its index from the list's size.
    // The call can also change selecionaNos, so the state is tested after it.
    aplicaPressaoContorno(x, y, X, Y);
    if (selecionaNos != 3)
        marcaVerticePoligono(x, y);
}

// What the press at pixel (x, y), world (X, Y), does to the tool's outline.
void TfrmVisualizaMalha::aplicaPressaoContorno(int x, int y, double X, double Y)
{
    const TFuncoes f = funcaoAtiva;
    const bool zoom = imgMapa->ZoomIn();
    // The point placed, and the segment from the one before it, at once.
    auto marcaPonto = [&](const std::vector<TPosicao>& pontos) {
        // Paints straight on the map picture, sparing a full repaint for each point. The new point
        // must already be in the list: a list of one gets the larger starting dot, a longer one a
        // line from the last but one.
        QPainter p(&imgMapa->Picture());
        p.setPen(ToQColor(kVerde));
        p.setBrush(ToQColor(kVerde));
        const int r = pontos.size() == 1 ? 4 : 2;
        p.drawEllipse(QRect(x - r, y - r, 2 * r, 2 * r));
        if (pontos.size() > 1) {
            const TPosicao& antes = pontos[pontos.size() - 2];
            p.drawLine(pixel(antes.x, antes.y), QPoint(x, y));
        }
        imgMapa->update();
    };
    bool mudou = false;
    if (f == TFuncoes::CriaContorno || f == TFuncoes::EditaEstruturas) {
        TContornos& c = *contornoDaFerramenta();
        // World coordinates go to the calls that add points, pixels to those that look for
        // something under the cursor.
        switch (modoEdicao) {
        case 1:
            mudou = c.InserePonto(X, Y);
            break;
        case 2: {
            mudou = c.RemovePonto(x, y);
            // When the removal leaves no contour selected, the tool's second button is released
            // and its click handler run by hand. State 4 is set after the handler so that it is
            // the one that remains.
            if (c.Selected() < 0) {
                const auto& botoes = f == TFuncoes::EditaEstruturas ? botoesEstrutura : botoesContorno;
                if (botoes.size() > 1)
                    botoes[1]->setChecked(false);
                if (f == TFuncoes::EditaEstruturas)
                    EditaPontosEstruturaClick();
                else
                    EditaPontosContornoClick();
                selecionaNos = 4;
            }
            break;
        }
        case 3:
            mudou = c.SelecionaContorno(x, y);
            break;
        case 4:
            // pedeEspacamento is tested first: without a callback to ask for the spacing, nothing
            // is inserted and nothing repainted.
            mudou = pedeEspacamento && c.InsereVariosPontos(X, Y, pedeEspacamento);
            break;
        case 0:
            if (zoom)
                break;
            // A press on an existing contour selects it, or closes it when the press came back to
            // the starting point. Elsewhere it adds a point, and the drawing below counts on a
            // contour being selected by then.
            if (c.SelecionaContorno(x, y)) {
                if (selecionaNos == 3)
                    c.Fecha();
                else
                    AtualizaMapa();
            } else {
                c.AcrescentaPonto(X, Y);
                marcaPonto(c.Items()[c.Selected()]);
            }
            break;
        default:
            break;
        }
    } else if (f == TFuncoes::EditaBarreira) {
        // The closing press adds no vertex, so the barrier does not repeat its first point; it
        // just drops the rubber band.
        if (selecionaNos == 3 || zoom)
            PosFimDistY = -50;
        else if (Selected >= 0 && Selected < static_cast<int>(barreira.size())) {
            barreira[Selected].pontos.push_back({X, Y});
            barreira[Selected].editou = true;
        }
    } else if (f == TFuncoes::GeraMalha) {
        TAdensadores& a = *Adensadores;
        if (modoEdicao == 6 && !zoom) {
            if (selecionaNos == 3)
                a.NovoAdensador();
            else if (a.SelecionaAdensador(x, y))
                AtualizaMapa();
            else {
                a.AcrescentaPonto(X, Y);
                marcaPonto(a.items()[a.GetConSel()].pontos);
            }
        } else if (modoEdicao == 1) {
            mudou = a.InserePonto(X, Y);
        } else if (modoEdicao == 2) {
            mudou = a.RemovePonto(x, y);
        } else if (modoEdicao == 5) {
            // In mode 5 a second press on the same densifier deselects it. With 2 selected, a
            // press on 2 leaves -1, while a press on 4 selects 4 and sets state 2.
            const int antes = a.GetConSel();
            if (a.SelecionaAdensador(x, y)) {
                if (antes >= 0 && a.GetConSel() == antes)
                    a.SetConSel(-1);
                else
                    selecionaNos = 2;
                mudou = true;
            }
        }
    } else if (f == TFuncoes::SelNos || f == TFuncoes::SelElementos || f == TFuncoes::SelNosFrontTerra) {
        // The closing press is added as well, so a polygon closed by hand ends with a vertex near
        // its first.
        polig.push_back({X, Y});
    }
    if (mudou)
        AtualizaMapa();
}

// The press's red marker and its region: a barrier vertex or a polygon vertex.
void TfrmVisualizaMalha::marcaVerticePoligono(int x, int y)
{
    const TFuncoes f = funcaoAtiva;
    const bool zoom = imgMapa->ZoomIn();
    const bool barreiraTool = f == TFuncoes::EditaBarreira && !zoom;
    // The node tools mark a vertex just where no node is under the cursor; on a node the click
    // that follows may toggle it instead.
    const bool marca = (f == TFuncoes::SelElementos && !zoom) || barreiraTool || (ferramentaSelNos(f) && SobreNo < 0);
    if (!marca)
        return;
    const int r = RaioNo();
    {
        // The inner block ends the painter before the picture is shown by the update.
        QPainter p(&imgMapa->Picture());
        p.setPen(ToQColor(kVermelho));
        p.setBrush(ToQColor(kVermelho));
        p.drawEllipse(QRect(x - r, y - r, 2 * r, 2 * r));
    }
    imgMapa->update();
    if (barreiraTool) {
        if (Selected < 0 || Selected >= static_cast<int>(barreira.size()) || barreira[Selected].pontos.empty())
            return;
        // Barrier vertices are numbered in one run through the barriers. With 5 and 3 vertices in
        // the first two and 4 in the selected third, the new one gets 8 + 4 - 1 = 11.
        int corrido = 0;
        for (int b = 0; b < Selected; ++b)
            corrido += static_cast<int>(barreira[b].pontos.size());
        InsereRegiao(corrido + static_cast<int>(barreira[Selected].pontos.size()) - 1, 3, Selected, 0);
    } else if (!polig.empty()) {
        InsereRegiao(static_cast<int>(polig.size()) - 1, 4, 0, 0);
    }
}

// ---------------------------------------------------------------- move

void TfrmVisualizaMalha::imgMapaMouseMove(Qt::KeyboardModifiers, int x, int y)
{
    const TFuncoes f = funcaoAtiva;
    if (arrastando) {
        if (ferramentaContorno(f) && modoEdicao == 3) {
            if (f == TFuncoes::GeraMalha)
                Adensadores->MovePonto(x, y);
            else
                contornoDaFerramenta()->MovePonto(x, y);
        } else {
            mostraArrasto(x, y);
            // Set for whatever is being dragged, though just the section test in imgMapaClick
            // reads it.
            MoveuSecao = true;
        }
        imgMapa->setCursor(Qt::UpArrowCursor);
        return;
    }
    if (MostrandoInfo || (f != TFuncoes::EditaBarreira && f != TFuncoes::EmEspera)) {
        if (ferramentaTrilha(f) && trilha.Medindo()) {
            moveTrilha(x, y);
        } else if (selecionaNos == 2) {
            elasticoContorno(x, y);
        } else if (selecionaNos == 3) {
            // The node polygon sets the state itself: in the node-selection
            // entry points it ends the tool's polygon (0, action released).
            if (ferramentaSelNos(f)) {
                // The press that closed the polygon did no selecting: it left state 3, and the
                // next move gets here and runs the selection once, as the state then changes.
                SelecionaNosPoligono();
            } else {
                SelecionaElementosPoligono();
                // The element routine leaves 0, or leaves 3 in the contour tool; 4 lets the next
                // press start another outline.
                selecionaNos = 4;
            }
        } else if (f == TFuncoes::EditaMalha) {
            elasticoConstrucao(x, y);
            if (SobreNo < 0)
                imgMapa->setCursor(Qt::ArrowCursor);
        }
        return;
    }
    double X = 0, Y = 0;
    imgMapa->WindowToReal(x, y, X, Y);
    // Degrees get eight decimals, since two would be about a kilometre on the ground; projected
    // coordinates get two.
    const QString fmt = geografico ? QStringLiteral("0.00000000") : QStringLiteral("0.00");
    txtInformacao->clear();
    txtInformacao->appendPlainText(txt("Coordenadas do Cursor:"));
    txtInformacao->appendPlainText(QStringLiteral("  ") +
                                   (geografico ? QStringLiteral("Longitude") : QStringLiteral("X")) +
                                   QStringLiteral(" = ") + FormatFloat(fmt, X));
    txtInformacao->appendPlainText(QStringLiteral("  ") +
                                   (geografico ? QStringLiteral(" Latitude") : QStringLiteral("Y")) +
                                   QStringLiteral(" = ") + FormatFloat(fmt, Y));
}

// The dragged node's or section's marker and the panel's "from / to" lines.
void TfrmVisualizaMalha::mostraArrasto(int x, int y)
{
    // With the barrier and selection tools SobreNo refers to vertices, not nodes, so those tools
    // are ruled out before NosM is read with it.
    const bool no = SobreNo >= 0 && SobreNo < static_cast<int>(NosM.size()) && funcaoAtiva != TFuncoes::EditaBarreira &&
                    !ferramentaSelNos(funcaoAtiva) && funcaoAtiva != TFuncoes::SelElementos;
    const bool secao = !no && SobreNo < 0 && SobreSecao1D >= 0 && SobreMalha1D >= 0 &&
                       SobreMalha1D < static_cast<int>(malha1D.size()) &&
                       SobreSecao1D < malha1D[SobreMalha1D]->NumSecoes();
    if (no || secao) {
        double xv = 0, yv = 0;
        QString titulo;
        if (no) {
            xv = NosM[SobreNo].x;
            yv = NosM[SobreNo].y;
            // The undo entry is written on the first move of a drag, with the old position; NosM
            // is not changed before the release, so later moves need no entry.
            if (!moveuObj)
                undo.Insere(TOperacoes::AlterouPosicaoNO, SobreNo + 1, xv, yv);
            moveuObj = true;
            titulo = txt("Movendo Nó ") + QString::number(SobreNo + 1);
        } else {
            const TSecao1D& s = *malha1D[SobreMalha1D]->secao[SobreSecao1D];
            xv = s.GetXC();
            yv = s.GetYC();
            titulo = txt("Movendo Seção ") + s.nome;
        }
        double xn = 0, yn = 0;
        // The offset is taken off here as in the release, so the panel's target position is where
        // the object would land.
        imgMapa->WindowToReal(x - Xoff, y - Yoff, xn, yn);
        const QString fmt = geografico ? QStringLiteral("0.00000000") : QStringLiteral("0.00");
        const QString cx = geografico ? QStringLiteral("Longitude") : QStringLiteral("X");
        const QString cy = geografico ? QStringLiteral(" Latitude") : QStringLiteral("Y");
        txtInformacao->clear();
        for (const QString& l : {titulo, txt("  De   : ") + cx + QStringLiteral(" = ") + FormatFloat(fmt, xv),
                                 QStringLiteral("         ") + cy + QStringLiteral(" = ") + FormatFloat(fmt, yv),
                                 txt("  Para : ") + cx + QStringLiteral(" = ") + FormatFloat(fmt, xn),
                                 QStringLiteral("         ") + cy + QStringLiteral(" = ") + FormatFloat(fmt, yn)})
            txtInformacao->appendPlainText(l);
    }
    marcaArrasto_ = {x - Xoff, y - Yoff};
    mostraSobreposicao();
    Xant = x;
    Yant = y;
}

void TfrmVisualizaMalha::moveTrilha(int x, int y)
{
    TPosicao cursor;
    imgMapa->WindowToReal(x, y, cursor.x, cursor.y);
    strDistancia = trilha.Texto(funcaoAtiva == TFuncoes::CalcDistancia, cursor, origemMetrica());
    if (trilha.EstadoCalcDist == EmEsperaAtePos && !trilha.SeqPosCalcDist.empty()) {
        const TPosicao& ultimo = trilha.SeqPosCalcDist.back();
        // Assigning the list replaces the previous band, so a single line follows the cursor.
        linhasSobrepostas_ = {{QLine(pixel(ultimo.x, ultimo.y), QPoint(x, y)), ToQColor(kVermelho), 1}};
        LinhaDistVisivel = true;
        PosFimDistX = x;
        PosFimDistY = y;
        mostraSobreposicao();
    }
    // The panel lists the block just computed (the hover ran before it).
    imgMapaOverRegion(x, y, imgMapa->ActiveRegion());
}

// The rubber band from the outline's current point to the cursor.
void TfrmVisualizaMalha::elasticoContorno(int x, int y)
{
    const TFuncoes f = funcaoAtiva;
    if (f == TFuncoes::CriaContorno || f == TFuncoes::EditaEstruturas) {
        TContornos& c = *contornoDaFerramenta();
        const bool desenha = (modoEdicao == 0 || modoEdicao == 6) &&
                             !(f == TFuncoes::CriaContorno && c.Selected() >= 0 && c.SelecionadoFechado());
        // Contours draw their own rubber band, and a y of -50 tells them to draw none. A closed
        // contour gets none either, as no point can follow its last.
        c.MostraPontos(x, desenha ? y : -50);
        PosFimDistX = x;
        PosFimDistY = desenha ? y : -50;
        return;
    }
    if (f == TFuncoes::GeraMalha) {
        const bool desenha = modoEdicao == 0 || modoEdicao == 6;
        Adensadores->MostraPontos(x, desenha ? y : -50);
        PosFimDistX = x;
        PosFimDistY = desenha ? y : -50;
        return;
    }
    QPoint inicio;
    if (f == TFuncoes::EditaBarreira) {
        if (Selected < 0 || Selected >= static_cast<int>(barreira.size()) || barreira[Selected].pontos.empty())
            return;
        inicio = pixel(barreira[Selected].pontos.back().x, barreira[Selected].pontos.back().y);
    } else {
        if (polig.empty())
            return;
        inicio = pixel(polig.back().x, polig.back().y);
    }
    if (PosFimDistY > 0)
        LinhaDistVisivel = true;
    // The old band is removed even when no new one is drawn, which happens in other modes or when
    // the last vertex lies at or above the top edge.
    linhasSobrepostas_.clear();
    if ((modoEdicao == 0 || modoEdicao == 6) && inicio.y() > 0) {
        linhasSobrepostas_.push_back({QLine(inicio, QPoint(x, y)), ToQColor(kVermelho), 1});
        PosFimDistX = x;
        PosFimDistY = y;
    }
    mostraSobreposicao();
}

// ---------------------------------------------------------------- release

void TfrmVisualizaMalha::imgMapaMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    if (!arrastando)
        return;
    const TFuncoes f = funcaoAtiva;
    if (ferramentaContorno(f) && modoEdicao == 3) {
        if (f == TFuncoes::GeraMalha)
            Adensadores->FixaPonto(x, y);
        else
            contornoDaFerramenta()->FixaPonto(x, y);
        terminaArrasto();
        AtualizaMapa();
    } else if (f == TFuncoes::EditaMalha || f == TFuncoes::EmEspera) {
        soltaNoOuSecao(x, y);
    } else if (SobreMalha1D < 0) {
        double X = 0, Y = 0;
        // The press offset is removed before converting, so the object lands where its marker was
        // and not at the cursor.
        imgMapa->WindowToReal(x - Xoff, y - Yoff, X, Y);
        if (f == TFuncoes::EditaBarreira) {
            if (Selected >= 0 && Selected < static_cast<int>(barreira.size()) && SobreNo >= 0 &&
                SobreNo < static_cast<int>(barreira[Selected].pontos.size())) {
                barreira[Selected].pontos[SobreNo] = {X, Y};
                barreira[Selected].editou = true;
            }
        } else if (ferramentaSelNos(f) || f == TFuncoes::SelElementos) {
            if (!polig.empty())
                polig.back() = {X, Y};
        } else if (SobreNo >= 0 && SobreNo < static_cast<int>(NosM.size())) {
            MoveNo({NosM, Elementos, quadtree.get(), nosSelecionados, nosModificados, origemMetrica(), meshEngines()},
                   SobreNo, X, Y, false);
        }
        terminaArrasto();
        AtualizaMapa();
    } else {
        terminaArrasto();
    }
    // moveuObj is set when mostraArrasto moved a mesh node, so vertices and sections do not get
    // here by their own drag. It comes after the drop so that the clean-up sees the final
    // geometry.
    if (moveuObj)
        fimArrastoNo();
}

// A node dropped (merged into the node under the release, or moved under
// the element check with the other selected nodes), or a 1D section dropped
// (merged with a section under the release, or moved).
void TfrmVisualizaMalha::soltaNoOuSecao(int x, int y)
{
    const auto paraJanela = [this](double X, double Y, int& px, int& py) { imgMapa->RealToWindow(X, Y, px, py); };
    if (SobreNo >= 0 && SobreNo < static_cast<int>(NosM.size())) {
        const int d = SobreNo;
        // A press and release without a move drags nothing (and has no
        // position entry for the merge to take back).
        int proprio = -1;
        // A merge needs a real move and at most one selected node. With several selected the drop
        // is treated as a move, which takes the selection along.
        const int alvo =
            moveuObj && nosSelecionados.size() <= 1 ? AlvoJuncao(NosM, Elementos, d, x, y, paraJanela, &proprio) : -1;
        if (alvo >= 0) {
            // The elements leave the spatial index with the geometry they were indexed with.
            const std::vector<int> afetados = NosM[d].elemento;
            if (quadtree)
                for (int e : afetados)
                    if (Elementos[e].fechado && Elementos[e].indRegiao >= 0)
                        quadtree->Remove(e + 1);
            TUndoVista registro(undo);
            JuntaNos(NosM, Elementos, d, alvo, registro, nosModificados, otimiza);
            // The test is repeated after the merge, since an element may no longer be closed or
            // have a region; such an element stays out. The index numbers elements from 1.
            if (quadtree)
                for (int e : afetados)
                    if (Elementos[e].fechado && Elementos[e].indRegiao >= 0)
                        quadtree->Insere(e + 1);
            // A merge changes element shapes and the node list, so stored element images and the
            // nodes' mouse regions no longer match and are renewed.
            DescartaImagensElementos();
            RefazRegioesNos();
        } else if (moveuObj) {
            double X = 0, Y = 0;
            imgMapa->WindowToReal(x - Xoff, y - Yoff, X, Y);
            // Dropped onto a node of its own element: the move is judged
            // where that node lies, not a fraction of a pixel beside it (a
            // sliver the element check would let through at some scales).
            if (proprio >= 0) {
                X = NosM[proprio].x;
                Y = NosM[proprio].y;
            }
            // The stored images are dropped only when MoveNo reports success; after a refused move
            // they still match the mesh.
            if (MoveNo(
                    {NosM, Elementos, quadtree.get(), nosSelecionados, nosModificados, origemMetrica(), meshEngines()},
                    d, X, Y, true))
                DescartaImagensElementos();
        }
        terminaArrasto();
        AtualizaMapa();
        return;
    }
    if (SobreSecao1D >= 0 && SobreMalha1D >= 0 && SobreMalha1D < static_cast<int>(malha1D.size()) &&
        SobreSecao1D < malha1D[SobreMalha1D]->NumSecoes()) {
        TMesh1D& m = *malha1D[SobreMalha1D];
        // Sections merge within twice the node radius in pixels, so the reach on the ground grows
        // as the view zooms out.
        const int alvo = AlvoJuncaoSecao(m, SobreSecao1D, x, y, 2 * RaioNo(), paraJanela);
        if (alvo >= 0) {
            JuntaSecoes(m, SobreSecao1D, alvo);
            // The dragged section was merged away, so its index must not be used again; the click
            // that may follow then opens no profile.
            SobreSecao1D = -1;
        } else {
            double X = 0, Y = 0;
            imgMapa->WindowToReal(x - Xoff, y - Yoff, X, Y);
            TSecao1D& s = *m.secao[SobreSecao1D];
            if (X != s.GetXC() || Y != s.GetYC()) {
                s.SetXC(X);
                s.SetYC(Y);
            }
        }
    }
    terminaArrasto();
    AtualizaMapa();
}

// Ends a node's drag: clearing moveuObj allows panning again and lets the next drag write its own
// undo entry.
void TfrmVisualizaMalha::fimArrastoNo()
{
    const int d = SobreNo;
    moveuObj = false;
    doNo = 0;
    PosFimDistY = -50;
    if (!Elementos.empty()) {
        // An open element with a single vertex is dropped, as the press that began the drag is not
        // meant to build. RemoveElemento takes the number from 1, so the size names the last one.
        if (!Elementos.back().fechado && Elementos.back().numvertices == 1)
            RemoveElemento(static_cast<int>(Elementos.size()), false);
        if (quadtree && d >= 0 && d < static_cast<int>(NosM.size()))
            for (int e : NosM[d].elemento)
                if (e < static_cast<int>(Elementos.size()) && Elementos[e].fechado && Elementos[e].indRegiao >= 0) {
                    quadtree->Remove(e + 1);
                    quadtree->Insere(e + 1);
                }
    }
    AtualizaMapa();
}

// ---------------------------------------------------------------- clicks

void TfrmVisualizaMalha::imgMapaClick(int x, int y)
{
    if (imgMapa->ZoomIn())
        return;
    const TFuncoes f = funcaoAtiva;
    if (f == TFuncoes::EditaMalha) {
        if (MalhaID < 0 && !malha1D.empty())
            constroiRede1D(x, y);
        else if (MalhaID > 0 && sobreElemento < 0)
            constroiElemento(x, y);
        return;
    }
    if (SobreSecao1D < 0) {
        if (f == TFuncoes::CalcDistancia && trilha.EstadoCalcDist == TerminouSeg) {
            // A click after the finished segment ends the distance tool. Unchecking the action is
            // preferred; if it is already unchecked, the tool is reset directly.
            if (actCalculaDistancia->isChecked())
                actCalculaDistancia->setChecked(false);
            else
                funcaoAtiva = TFuncoes::EmEspera;
        }
        if (ModoOperacao == TModoOperacao::MarcarPosicao)
            marcaPosicaoClique(x, y);
    } else if (!MoveuSecao && f != TFuncoes::TrilhaAngulo) {
        mostraPerfilSecao();
    }
}

void TfrmVisualizaMalha::marcaPosicaoClique(int x, int y)
{
    const int r = RaioNo();
    {
        QPainter p(&imgMapa->Picture());
        // The old marker is painted over in white before the new position overwrites it. Both are
        // kept in world coordinates, so the old one is found in the current window.
        if (xMarcado != kSemPosicao) {
            p.setPen(ToQColor(kBranco));
            p.setBrush(ToQColor(kBranco));
            const QPoint q = pixel(xMarcado, yMarcado);
            p.drawEllipse(QRect(q.x() - r, q.y() - r, 2 * r, 2 * r));
        }
        imgMapa->WindowToReal(x, y, xMarcado, yMarcado);
        const QPoint q = pixel(xMarcado, yMarcado);
        p.setPen(ToQColor(kVermelho));
        p.setBrush(ToQColor(kVermelho));
        p.drawEllipse(QRect(q.x() - r, q.y() - r, 2 * r, 2 * r));
    }
    imgMapa->update();
}

// Ends what is being drawn: the open element, the densifier outline, which gets the same state 3
// as a closing press, or the angle trail, whose button is released.
void TfrmVisualizaMalha::imgMapaDblClick()
{
    if (actEdicao->isChecked())
        fechaElementoAberto();
    if (funcaoAtiva == TFuncoes::GeraMalha) {
        selecionaNos = 3;
        PosFimDistY = -50;
    }
    if (funcaoAtiva == TFuncoes::TrilhaAngulo) {
        trilha.DuploClique();
        actTrilhaAng->setChecked(false);
        LimpaSobreposicao();
    }
}

// Once the cursor is outside, no move would update the band, so it is removed; the trail keeps its
// points and the band returns with the next move.
void TfrmVisualizaMalha::imgMapaMouseLeave()
{
    if (ferramentaTrilha(funcaoAtiva) && trilha.EstadoCalcDist == EmEsperaAtePos && PosFimDistY > 0)
        LimpaSobreposicao();
}

void TfrmVisualizaMalha::imgMapaClickRegion(int x, int y, int Region)
{
    if (ModoOperacao == TModoOperacao::MarcarPosicao) {
        marcaPosicaoClique(x, y);
        return;
    }
    if (!actEdicao->isChecked()) {
        alternaNoClique(Region);
        return;
    }
    if (sobreElemento >= 0 || Elementos.empty() || Region < 0 || Region >= static_cast<int>(Regioes.size()))
        return;
    // Clicking the first vertex again closes the element, from three vertices on. With vertices 7,
    // 12 and 13, a click on the region of node 7 makes a triangle; with 7 and 12 alone nothing
    // happens.
    const TElemento& el = Elementos.back();
    if (!el.fechado && el.numvertices >= 3 && (Regioes[Region].tipo == 0 || Regioes[Region].tipo == 5) &&
        Regioes[Region].indice == el.vertice[0]) {
        FechaElemento(static_cast<int>(Elementos.size()), true);
        LimpaSobreposicao();
        AtualizaMapa();
    }
}

// ---------------------------------------------------------------- selection

void TfrmVisualizaMalha::alternaNoClique(int Region)
{
    if (Region < 0 || Region >= static_cast<int>(Regioes.size()))
        return;
    const TRegiao& r = Regioes[Region];
    // Region types 0 and 5 are the ones whose index refers to a node; other types index other
    // lists and must not reach NosM.
    if ((r.tipo != 0 && r.tipo != 5) || r.indice < 0 || r.indice >= static_cast<int>(NosM.size()))
        return;
    const TFuncoes f = funcaoAtiva;
    const int no = r.indice;
    if (!CliqueAlternaNo(r.tipo, selecionaNos == 4, f == TFuncoes::SelNos, f == TFuncoes::SelNosFrontTerra,
                         NosM[no].tipo))
        return;
    const bool selecionado = AlternaNoSelecionado(NosM, nosSelecionados, no);
    // A click changes the selection as a polygon does: the caller must read it.
    RegiaoFoiModificada = true;
    // Repaints this node alone. An unselected node gets the colour of its type, held to 0 to 3, so
    // a type of 5 would take the last colour.
    DesenhaNo(no, selecionado ? kVermelho : cores.no[std::clamp(NosM[no].tipo, 0, 3)], RaioNo());
    imgMapa->update();
    // The press before this click may have begun a polygon with one vertex. Going back to state 4
    // cancels it, and the next press clears the list.
    if (ferramentaSelNos(f) && polig.size() == 1)
        selecionaNos = 4;
}

void TfrmVisualizaMalha::selecionaElementoClique(int e, bool ctrl)
{
    if (e < 0 || e >= static_cast<int>(Elementos.size()) || Elementos[e].indRegiao < 0)
        return;
    // Taken before the call, which changes the selection.
    const bool umSo = ctrl && ElemsSelecionados.size() == 1;
    for (int g : meshview::SelecionaElementoClique(Elementos, ElemsSelecionados, e, ctrl))
        DesenhaElemento(g + 1, false, false);
    // When Ctrl extends a selection of one, the first element is redrawn in the style used for
    // several, as it was painted as the sole one.
    if (umSo)
        DesenhaElemento(ElemsSelecionados.front(), true, true);
    DesenhaElemento(e + 1, true, ctrl);
    imgMapa->update();
}

namespace {

// The modes shared by node and element selection, plus the caller's own; in other modes a closed
// polygon selects nothing.
bool modoSelecao(TModoOperacao m, TModoOperacao propria)
{
    using M = TModoOperacao;
    return m == M::EditarMalha || m == M::verMalha || m == M::ModeloHidro || m == M::Brisol || m == M::Tolvikmentos ||
           m == M::selecaoNoFront || m == propria;
}

} // namespace

void TfrmVisualizaMalha::SelecionaElementosPoligono()
{
    if (selecionaNos == 3) {
        if (modoSelecao(ModoOperacao, TModoOperacao::selecaoElementos) && funcaoAtiva != TFuncoes::CriaContorno &&
            !polig.empty()) {
            // The namespace prefix is needed: the member has the same name and would hide the free
            // function. The polygon is cleared afterwards so that the next one does not begin with
            // its vertices.
            if (meshview::SelecionaElementosPoligono(NosM, Elementos, polig, ElemsSelecionados) > 0)
                RegiaoFoiModificada = true;
            polig.clear();
        }
        // In the contour tool state 3 is kept here, and the move handler then sets 4.
        if (funcaoAtiva != TFuncoes::CriaContorno)
            selecionaNos = 0;
        PosFimDistY = -50;
    }
    AtualizaMapa();
}

void TfrmVisualizaMalha::SelecionaNosPoligono()
{
    if (selecionaNos != 3)
        return;
    const TModoOperacao m = ModoOperacao;
    if (modoSelecao(m, TModoOperacao::selecaoNos) && !polig.empty()) {
        // The last argument is true in the front selection mode. The nodes returned are the newly
        // selected ones, so those alone are painted and a polygon that adds none leaves
        // RegiaoFoiModificada as it was.
        const TIntArray novos =
            meshview::SelecionaNosPoligono(NosM, polig, nosSelecionados, m == TModoOperacao::selecaoNoFront);
        if (!novos.empty())
            RegiaoFoiModificada = true;
        for (int n : novos)
            DesenhaNo(n, kVermelho, RaioNo());
        polig.clear();
    }
    // Set before the action is released, so whatever reacts to it finds the polygon ended. In the
    // other modes the tool stays on, and 4 makes it ready for another polygon.
    selecionaNos = 0;
    if (m == TModoOperacao::selecaoNoFront || m == TModoOperacao::selecaoNos)
        actSelecionaNos->setChecked(false);
    else
        selecionaNos = 4;
    PosFimDistY = -50;
    imgMapa->update();
}

// ---------------------------------------------------------------- side panel

void TfrmVisualizaMalha::btnAchaElementoClick()
{
    const int n = ElementoMarcado;
    // The upper limit is tested before the list is read. An element without a region is refused
    // like a number out of range, while 0 or less returns quietly.
    if (n > static_cast<int>(Elementos.size()) || (n >= 1 && Elementos[n - 1].indRegiao < 0))
        throw std::runtime_error(txt("Número de elemento inválido").toStdString());
    if (n < 1)
        return;
    const TElemento& el = Elementos[n - 1];
    double xc = 0, yc = 0;
    // The centre is the mean of the vertices, at most four: x values 0, 6 and 12 add up as 0 + 2 +
    // 4 = 6.
    const int nv = std::clamp(el.numvertices, 1, 4);
    for (int k = 0; k < nv; ++k) {
        xc += NosM[el.vertice[k]].x / nv;
        yc += NosM[el.vertice[k]].y / nv;
    }
    const TImageMap& m = *imgMapa;
    // An element outside the window is centred by passing the window's corner as a fraction of the
    // full map. With a map from 0 to 1000, a window 200 wide and xc 700, the left edge is at (700
    // - 100) / 1000 = 0.6. World y grows upwards, so YI is the top and the vertical fraction runs
    // down from it.
    if (xc < m.WindowXI() || xc > m.WindowXF() || yc > m.WindowYI() || yc < m.WindowYF())
        imgMapa->PosicionaJanelaVista(
            (xc - (m.WindowXF() - m.WindowXI()) / 2 - m.RealXI()) / (m.RealXF() - m.RealXI()),
            (m.RealYI() - yc - (m.WindowYI() - m.WindowYF()) / 2) / (m.RealYI() - m.RealYF()));
    // The pixel is worked out after the window moved; before that it would point to the old view.
    piscaFigura(pixel(xc, yc), false);
}

// Can be called during a flash: the figure starts again at its full size at the new centre. The
// centre is in pixels and does not follow a later zoom.
void TfrmVisualizaMalha::piscaFigura(QPoint centro, bool circulo)
{
    centroPisca_ = centro;
    piscaCirculo_ = circulo;
    piscaLado_ = 30;
    quadradoPisca_ = QRect(centroPisca_ - QPoint(30, 30), centroPisca_ + QPoint(30, 30));
    mostraSobreposicao();
    piscaTimer_->start();
}

// One frame of the flash: the figure shrinks by a pixel every 50 ms
// from a half-side of 30 down to 2, then goes.
void TfrmVisualizaMalha::piscaElemento()
{
    --piscaLado_;
    // The sizes 29 down to 2 are drawn, and the 29th tick, about 1.45 seconds after the start,
    // stops the timer. The null rectangle makes the last redraw erase the figure.
    if (piscaLado_ < 2) {
        piscaTimer_->stop();
        quadradoPisca_ = QRect();
    } else {
        const QPoint d(piscaLado_, piscaLado_);
        quadradoPisca_ = QRect(centroPisca_ - d, centroPisca_ + d);
    }
    mostraSobreposicao();
}

void TfrmVisualizaMalha::btnRemoveContornoClick()
{
    if (MessageDlg(txt("Confirma a remoção do contorno selecionado?"), mtConfirmation, mbYes | mbNo, 0) != mrYes)
        return;
    contornos->RemoveContornoSelecionado();
    AtualizaMapa();
    // With no contour left selected, the editing mode has nothing to act on and drawing takes
    // over. State 1 makes the next press a first point.
    if (contornos->Selected() < 0)
        modoEdicao = 0;
    selecionaNos = 1;
}

void TfrmVisualizaMalha::btnRemoveAdensadorClick()
{
    // The selection is checked before the question, so nobody confirms a removal that has no
    // object.
    if (Adensadores->GetConSel() < 0)
        throw std::runtime_error(txt("Selecione antes adensador.").toStdString());
    if (MessageDlg(txt("Confirma a remoção do adensador selecionado?"), mtConfirmation, mbYes | mbNo, 0) != mrYes)
        return;
    Adensadores->RemoveAdensadorSelecionado();
    AtualizaMapa();
    if (Adensadores->GetConSel() < 0)
        modoEdicao = 0;
    selecionaNos = 1;
}

void TfrmVisualizaMalha::btnSalvaContornoClick()
{
    TFileDialogZv& dialogo = corvane::dmResources().dlgSalvaArquivo;
    if (!dialogo.Execute(this))
        return;
    const QString nome = dialogo.FileName();
    // An existing file is overwritten only after a yes; closing the question in another way leaves
    // the file alone.
    if (QFile::exists(nome) && MessageDlg(Format(txt("O arquivo %s já existe. Deseja sobrescreve-lo?"), {nome}),
                                          mtConfirmation, mbYes | mbNo, 0) != mrYes)
        return;
    contornos->SalvaArquivo(nome);
}

void TfrmVisualizaMalha::btnRecuperaContornoClick()
{
    TFileDialogZv& dialogo = corvane::dmResources().dlgAbreArquivo;
    if (!dialogo.Execute(this))
        return;
    // The contours read before a refused line stay, and are drawn.
    try {
        contornos->LeArquivo(dialogo.FileName());
    } catch (...) {
        // The repaint comes before the error is passed on, because the caller gets the exception
        // and would not do it.
        AtualizaMapa();
        throw;
    }
    AtualizaMapa();
}

void TfrmVisualizaMalha::chkContornosClick()
{
    if (ExisteMapa || ExisteMapaContorno) {
        // Pending events run first so that the check box shows its new state before the rebuild
        // holds up the interface.
        QCoreApplication::processEvents();
        HourGlass(true);
        TJanelas zoom;
        // The zoom is saved around the rebuild of the base map and restored after it, so switching
        // the contours does not change the part in view.
        imgMapa->SalvaZoom(zoom);
        MontaMapaBase(chkContornos->isChecked() || chkContornoMapa->isChecked(), chkImagem->isChecked());
        imgMapa->RecuperaZoom(zoom);
        HourGlass(false);
    }
    // Without a base map there is nothing to rebuild, but the mesh view is still repainted with
    // the new setting.
    AtualizaMapa();
}

} // namespace meshview
