// The mesh view's keyboard commands and mouse wheel, and the red line of the
// distance tools drawn so that drawing it again erases it.
#include "TfrmVisualizaMalha.h"

#include "TAppControl.h"
#include "TfrmLogUsoSis.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

namespace meshview {

namespace {

// Qt gives the digit row and the numeric keypad the same key codes, so the KeypadModifier flag is
// what tells a keypad 6 from an ordinary 6.
bool numerico(const QKeyEvent* e, int tecla)
{
    return e->key() == tecla && (e->modifiers() & Qt::KeypadModifier);
}

bool selecionando(TFuncoes f)
{
    return f == TFuncoes::SelNos || f == TFuncoes::SelElementos || f == TFuncoes::SelNosFrontTerra;
}

} // namespace

void TfrmVisualizaMalha::keyPressEvent(QKeyEvent* e)
{
    const bool tratada = FormZvKeyDown(e);
    // Esc cancels the tool's step; it never closes the view.
    if (tratada || e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    TFormZv::keyPressEvent(e);
}

void TfrmVisualizaMalha::wheelEvent(QWheelEvent* e)
{
    if (!FormZvMouseWheel(e))
        TFormZv::wheelEvent(e);
}

// The pointer's screen position decides whether the wheel belongs to the map. False leaves the
// event to the base class in wheelEvent; true means the map has been sent its own copy.
bool TfrmVisualizaMalha::FormZvMouseWheel(QWheelEvent* e)
{
    const QPoint global = e->globalPosition().toPoint();
    const QPoint local = imgMapa->mapFromGlobal(global);
    if (!imgMapa->rect().contains(local))
        return false;
    e->accept();
    // The copy carries the position in imgMapa's own coordinates, which the original event does
    // not have; deltas, buttons, modifiers and phase pass unchanged.
    QWheelEvent paraMapa(local, global, e->pixelDelta(), e->angleDelta(), e->buttons(), e->modifiers(), e->phase(),
                         e->inverted());
    QCoreApplication::sendEvent(imgMapa, &paraMapa);
    return true;
}

// True means the key belongs to the view, even when there was nothing to do, as with Delete on an
// empty selection. False lets keyPressEvent hand the key to the base class.
bool TfrmVisualizaMalha::FormZvKeyDown(QKeyEvent* e)
{
    const int k = e->key();
    // The mask drops flags such as KeypadModifier, so the equality test below means Ctrl and no
    // other of these four keys: Ctrl+Shift+C does not copy.
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods == Qt::ControlModifier) {
        if (k == Qt::Key_C) {
            if (!nosSelecionados.empty()) {
                QStringList nos;
                for (int n : nosSelecionados)
                    nos << QString::number(n);
                QGuiApplication::clipboard()->setText(nos.join(QLatin1Char(',')));
            } else if (MostrandoInfo) {
                txtInformacao->selectAll();
                txtInformacao->copy();
            }
            return true;
        }
        if (k == Qt::Key_L) {
            if (AppControl) // the usage log lives in the application control
                TfrmLogUsoSis::MostraLog();
            return true;
        }
        if (k == Qt::Key_Z) {
            undo.Desfaz();
            AtualizaMapa();
            return true;
        }
        if (k == Qt::Key_A && funcaoAtiva == TFuncoes::SelElementos) {
            ElemsSelecionados.resize(Elementos.size());
            for (size_t i = 0; i < Elementos.size(); ++i) {
                // ElemsSelecionados holds numbers counted from 1 while Elementos is indexed from
                // 0, so three elements give 1, 2, 3. The list and the Selecionado flags are set
                // together to keep them in agreement.
                ElemsSelecionados[i] = static_cast<int>(i + 1);
                Elementos[i].Selecionado = true;
            }
            AtualizaMapa();
            return true;
        }
    }
    if (k == Qt::Key_Escape) {
        if (selecionando(funcaoAtiva)) {
            polig.clear();
            selecionaNos = 4;
            AtualizaMapa();
        } else if (funcaoAtiva == TFuncoes::CriaContorno) {
            modoEdicao = 0;
            AtualizaMapa();
        } else if (funcaoAtiva == TFuncoes::EditaMalha && MalhaID <= 0) {
            daSecao = SobreSecao1D = -1;
            PosFimDistY = 0;
            AtualizaMapa();
        } else if (funcaoAtiva == TFuncoes::EditaMalha && !Elementos.empty() && !Elementos.back().fechado) {
            // The element still being drawn is the last one, so its number equals the element
            // count. The rubber line's state is reset before the element goes; a PosFimDistY of 0
            // counts as no line end.
            LinhaVisivel = false;
            doNo = 0;
            SobreNo = -1;
            PosFimDistY = 0;
            RemoveElemento(static_cast<int>(Elementos.size()), false);
            AtualizaMapa();
        }
        return true;
    }
    if (k == Qt::Key_Delete) {
        if (actEdicao->isVisible() && !ElemsSelecionados.empty()) {
            // The loop runs over a copy, so it does not depend on what RemoveElemento does to
            // ElemsSelecionados.
            const TIntArray sel = ElemsSelecionados;
            for (int el : sel)
                RemoveElemento(el, true);
            ElemsSelecionados.clear();
            MontaCombos();
            AtualizaMapa();
        } else if (funcaoAtiva == TFuncoes::CriaContorno || funcaoAtiva == TFuncoes::EditaEstruturas) {
            // Both casts give the conditional one common type, so the same steps serve contours
            // and structures.
            TContornos& c = funcaoAtiva == TFuncoes::CriaContorno ? static_cast<TContornos&>(*contornos)
                                                                  : static_cast<TContornos&>(*estruturas);
            c.RemovePontoSelecionado();
            if (c.SelecionadoFechado())
                selecionaNos = 4;
            AtualizaMapa();
        } else if (selecionando(funcaoAtiva)) {
            if (!polig.empty())
                polig.pop_back();
            AtualizaMapa();
        }
        return true;
    }
    struct Passo {
        int seta, pad, dx, dy;
    };
    // The offsets move the map, not the view: Right drags the map 15 pixels to the left, which
    // uncovers what lies to the right.
    static const Passo passos[] = {{Qt::Key_Right, Qt::Key_6, -15, 0},
                                   {Qt::Key_Down, Qt::Key_2, 0, -15},
                                   {Qt::Key_Left, Qt::Key_4, 15, 0},
                                   {Qt::Key_Up, Qt::Key_8, 0, 15}};
    for (const Passo& p : passos)
        if (k == p.seta || numerico(e, p.pad)) {
            imgMapa->Arrasta(p.dx, p.dy);
            return true;
        }
    // Takes back the last measured point. With points P1, P2, P3 and the pointer at C, the line
    // P3-C is erased, then P2-P3, then P2-C is drawn and P3 is dropped, leaving P1 and P2. The
    // lines must be handled before pop_back, because they need the point being removed.
    if (k == Qt::Key_Backspace && (funcaoAtiva == TFuncoes::CalcDistancia || funcaoAtiva == TFuncoes::TrilhaAngulo) &&
        trilha.EstadoCalcDist == EmEsperaAtePos) {
        std::vector<TPosicao>& seq = trilha.SeqPosCalcDist;
        auto px = [this](const TPosicao& p) { return pixel(p.x, p.y); };
        if (PosFimDistY > 0 && !seq.empty()) {
            const QPoint a = px(seq.back());
            DesenhaLinhaDistancia(a.x(), a.y(), PosFimDistX, PosFimDistY);
        }
        // With a single point left, removing it leaves nothing to measure from, so the tool waits
        // for a first position again.
        if (seq.size() < 2) {
            trilha.EstadoCalcDist = EmEsperaDePos;
        } else {
            const QPoint a = px(seq[seq.size() - 2]), b = px(seq.back());
            DesenhaLinhaDistancia(a.x(), a.y(), b.x(), b.y());
            DesenhaLinhaDistancia(a.x(), a.y(), PosFimDistX, PosFimDistY);
        }
        if (!seq.empty())
            seq.pop_back();
        return true;
    }
    return false;
}

void TfrmVisualizaMalha::LimpaNosSelecionados()
{
    DesmarcaNosSelecionados(); // the arrays' own unselection, no repaint
}

// Erasing needs exactly the end points of the first drawing. A red byte of 0x30 becomes 0xCF when
// combined with 0xFF, and 0x30 again the second time.
void TfrmVisualizaMalha::DesenhaLinhaDistancia(int x1, int y1, int x2, int y2)
{
    // Exclusive-or on the map's overlay: the second drawing takes the line off.
    QImage& ov = imgMapa->Overlay();
    if (ov.isNull())
        return;
    QPainter p(&ov);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QPen(QColor(255, 0, 0), 1));
    p.drawLine(x1, y1, x2, y2);
    p.end();
    imgMapa->update();
}

// The caller's end point is passed by reference because it is reset here. LinhaDistVisivel makes a
// second call do nothing; otherwise the exclusive-or would bring the line back.
void TfrmVisualizaMalha::ApagaLinhaDistancia(int x, int y, int& xFim, int& yFim)
{
    if (!LinhaDistVisivel)
        return;
    if (yFim > 0)
        DesenhaLinhaDistancia(x, y, xFim, yFim);
    strDistancia.clear();
    LinhaDistVisivel = false;
    // A negative yFim fails the "> 0" tests, so no later step tries to erase a line that is
    // already gone.
    yFim = -50;
    xFim = 0;
}

void TfrmVisualizaMalha::atbMenuMouseMove(int x, int y)
{
    // Only the first position is kept: a negative PosSaidaY means none is stored yet, and later
    // moves change nothing until it is negative again.
    if (PosSaidaY < 0) {
        PosSaidaX = x;
        PosSaidaY = y;
    }
}

} // namespace meshview
