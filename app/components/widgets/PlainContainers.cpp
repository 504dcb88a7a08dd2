#include "PlainContainers.h"

#include "ScreenFit.h"
#include "globalzv.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QWindow>

void TGroupBoxZv::Loaded()
{
    if (SecondLanguage && !caption2_.isEmpty())
        setTitle(caption2_);
}

void TNotebookZv::setPageIndex(int i)
{
    setCurrentIndex(i);
    if (tabSet_)
        tabSet_->setCurrentIndex(i);
}

void TPageControlZV::setAsNotebook(bool b)
{
    asNotebook_ = b;
    tabBar()->setVisible(!b);
}

void TPageControlZV::Loaded()
{
    setAsNotebook(asNotebook_);
    if (!asNotebook_ && SecondLanguage)
        for (int i = 0; i < count() && i < captions2_.size(); ++i)
            setTabText(i, captions2_[i]);
}

TScrollBoxZv::TScrollBoxZv(QWidget* parent) : QScrollArea(parent)
{
    // The presses of the mouse inside the box's grids and the focus they
    // give (their viewports take them, so they never reach the box itself).
    qApp->installEventFilter(this);
}

void TScrollBoxZv::pressaoDoMouse(QObject* alvo)
{
    // Only a press on a grid of this box (its cells or its cell editor): a
    // button's action may bring another control forward.
    QWidget* conteudo = widget();
    auto* w = qobject_cast<QWidget*>(alvo);
    if (!w || !conteudo || !conteudo->isAncestorOf(w))
        return;
    while (w && w != conteudo && !qobject_cast<QAbstractItemView*>(w))
        w = w->parentWidget();
    if (!w || w == conteudo)
        return;
    // Whatever scrolls the page in answer to the click (the focus the grid
    // takes, rows reloading a page below it) is taken back once the click
    // has been handled; the click's first sight (the grid's focus comes
    // before its press) holds the page as the user saw it.
    if (restauracaoPendente_)
        return;
    restauracaoPendente_ = true;
    const int x = horizontalScrollBar()->value(), y = verticalScrollBar()->value();
    QMetaObject::invokeMethod(
        this,
        [this, x, y] {
            restauracaoPendente_ = false;
            horizontalScrollBar()->setValue(x);
            verticalScrollBar()->setValue(y);
        },
        Qt::QueuedConnection);
}

bool TScrollBoxZv::focusNextPrevChild(bool next)
{
    // The focus moves as in any widget; the page follows by the least scroll
    // (Qt's own box centres a control larger than the view, so a grid jumps).
    if (!QWidget::focusNextPrevChild(next))
        return false;
    if (QWidget* f = focusWidget(); f && widget() && widget()->isAncestorOf(f))
        mostraControle(f);
    return true;
}

void TScrollBoxZv::showEvent(QShowEvent* e)
{
    QScrollArea::showEvent(e);
    // The window opening now (not a page of a shown window brought forward):
    // it takes the size its content asks for before it is placed and drawn.
    QWidget* janela = window();
    const QWindow* nativa = janela->windowHandle();
    if (janela != this && !e->spontaneous() && (!nativa || !nativa->isVisible()) && !janela->isMaximized() &&
        !janela->isFullScreen())
        corvane::sizeToContent(janela);
}

namespace {

// The scroll on one axis that shows [inicio, fim) in the view [0, vista):
// none when it is whole in sight, or partly in sight and longer than the view.
int desvio(int inicio, int fim, int vista)
{
    const bool inteiro = inicio >= 0 && fim <= vista;
    const bool parte = fim > 0 && inicio < vista;
    if (inteiro || (parte && fim - inicio > vista))
        return 0;
    if (fim - inicio > vista || inicio < 0)
        return inicio;
    return fim - vista;
}

} // namespace

void TScrollBoxZv::mostraControle(QWidget* controle)
{
    if (!controle || !widget())
        return;
    const QRect r(controle->mapTo(viewport(), QPoint(0, 0)), controle->size());
    const int dx = desvio(r.left(), r.left() + r.width(), viewport()->width());
    const int dy = desvio(r.top(), r.top() + r.height(), viewport()->height());
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
}

QSize TScrollBoxZv::sizeHint() const
{
    QWidget* w = widget();
    if (!w)
        return QScrollArea::sizeHint();
    const int f = 2 * frameWidth();
    const QSize content = widgetResizable() ? w->sizeHint().expandedTo(w->minimumSizeHint()) : w->size();
    const QMargins m = viewportMargins();
    // Room for a vertical scroll bar, so that a screen too short for the
    // content never also takes its width away.
    const int barra = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : verticalScrollBar()->sizeHint().width();
    return content + QSize(f + m.left() + m.right() + barra, f + m.top() + m.bottom());
}

bool TScrollBoxZv::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress ||
        (e->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason))
        pressaoDoMouse(o);
    if (o == widget() && e->type() == QEvent::LayoutRequest)
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    return QScrollArea::eventFilter(o, e);
}

void TPageControlZV::setSizeFollowsCurrentPage(bool on)
{
    if (followsCurrent_ == on)
        return;
    followsCurrent_ = on;
    if (on)
        connect(this, &QTabWidget::currentChanged, this, [this] {
            followPolicies();
            updateGeometry();
            // The layouts up to the scrolling box around the pages (a page
            // control on a page of another one included) forget the room they
            // gave, and the box lays them out again at once, not one level at
            // each turn of the event loop.
            for (QWidget* p = parentWidget(); p; p = p->parentWidget()) {
                if (auto* area = qobject_cast<QScrollArea*>(p)) {
                    QCoreApplication::postEvent(area, new QEvent(QEvent::LayoutRequest));
                    area->updateGeometry(); // the window's layout asks the box again
                    break;
                }
                if (p->layout())
                    p->layout()->invalidate();
                p->updateGeometry();
            }
            // The window keeps its size and place: it opened with room for
            // its tallest page, and the next click lands where it is aimed.
        });
    followPolicies();
    updateGeometry();
}

void TPageControlZV::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    if (followsCurrent_)
        followPolicies();
}

void TPageControlZV::followPolicies()
{
    for (int i = 0; i < count(); ++i) {
        const auto p = i == currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        widget(i)->setSizePolicy(p, p);
    }
}
