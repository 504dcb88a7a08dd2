#include "OutsideWindow.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace corvane {
namespace {

void bindToModal(QWidget* window);

// Watches the modal window an outside window was bound to: when it goes, the
// outside window is bound again to the modal window then open (the one that
// opened the closed dialog), or to none, so it never hangs on a closed
// dialog behind a modal window that blocks it.
class ModalWatch : public QObject {
public:
    ModalWatch(QWidget* window, QWidget* modal) : QObject(window), window_(window), modal_(modal)
    {
        modal->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == modal_ && (e->type() == QEvent::Hide || e->type() == QEvent::Close)) {
            modal_->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                if (window_ && window_->isVisible())
                    bindToModal(window_);
                deleteLater();
            });
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> modal_;
};

void bindToModal(QWidget* window)
{
    window->winId();
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window && !window->isAncestorOf(modal) && modal->isVisible()) {
        modal->winId();
        if (handle->transientParent() != modal->windowHandle()) {
            handle->setTransientParent(modal->windowHandle());
            new ModalWatch(window, modal);
        }
    } else {
        // Back to the window's own family: its parent's window, or none.
        QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        QWindow* own = parent ? parent->windowHandle() : nullptr;
        if (handle->transientParent() != own)
            handle->setTransientParent(own);
    }
}

// Whether `window` is `modal` or lies in its family (a window it owns, at
// any depth): then the modal window does not block it.
bool inFamilyOf(const QWidget* window, const QWidget* modal)
{
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == modal)
            return true;
    return false;
}

// Fits its window as it shows, and again once the window manager has framed
// it (the frame the platform reports changed, seen at the next move, resize,
// paint or activation: framing moves nothing).
class OnScreen : public QObject {
public:
    explicit OnScreen(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != parent())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (e->type() == QEvent::ShowToParent) {
            fitWindowOnScreen(window);
            frame_ = reportedFrame(window);
            QTimer::singleShot(0, window, [window] {
                if (window->isVisible())
                    fitWindowOnScreen(window);
            });
        } else if ((e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Paint ||
                    e->type() == QEvent::WindowActivate) &&
                   window->isVisible() && reportedFrame(window) != frame_) {
            frame_ = reportedFrame(window);
            QTimer::singleShot(0, window, [window] {
                if (window->isVisible())
                    fitWindowOnScreen(window);
            });
        }
        return false;
    }

private:
    QMargins frame_;
};

} // namespace

QMargins reportedFrame(const QWidget* window)
{
    const QRect inner = window->geometry(), outer = window->frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// The style's frame: a title bar over a border above, a border on the other
// sides.
static QMargins styleFrameOf(const QWidget* window)
{
    const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + border;
    return QMargins(border, title, border, border);
}

QMargins frameToKeep(const QMargins& reported, const QMargins& styleFrame)
{
    // A frame with a title bar is thicker above than on its other sides. A
    // window manager's is taken as it reports it: its title bar may be
    // thinner and its lower edge thicker than the style's, and a frame made
    // of the larger of each side would stand taller than the real one (a
    // window that fits, moved down by the difference, ends below the
    // screen).
    if (reported.top() > std::max({reported.left(), reported.right(), reported.bottom()}))
        return reported;
    return QMargins(std::max(styleFrame.left(), reported.left()), std::max(styleFrame.top(), reported.top()),
                    std::max(styleFrame.right(), reported.right()), std::max(styleFrame.bottom(), reported.bottom()));
}

QRect fitOnScreen(const QRect& client, const QMargins& reported, const QMargins& styleFrame, const QSize& minimum,
                  const QRect& available)
{
    const QMargins frame = frameToKeep(reported, styleFrame);
    const QSize fitted = client.size().boundedTo(available.size().shrunkBy(frame)).expandedTo(minimum);
    const QSize outer = fitted.grownBy(frame);
    const int left = std::clamp(client.left() - frame.left(), available.left(),
                                std::max(available.left(), available.right() + 1 - outer.width()));
    const int top = std::clamp(client.top() - frame.top(), available.top(),
                               std::max(available.top(), available.bottom() + 1 - outer.height()));
    return QRect(QPoint(left + frame.left(), top + frame.top()), fitted);
}

void fitWindowOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen || window->isMaximized() || window->isFullScreen() || window->isMinimized())
        return;
    const QMargins reported = reportedFrame(window);
    const QRect fitted = fitOnScreen(window->geometry(), reported, styleFrameOf(window), window->minimumSize(),
                                     screen->availableGeometry());
    if (fitted.size() != window->size())
        window->resize(fitted.size());
    // QWidget::move places the frame the platform reports.
    const QPoint place = fitted.topLeft() - QPoint(reported.left(), reported.top());
    if (place != window->pos())
        window->move(place);
}

std::optional<QRect> framedPlaceOfNewDialog(const QRect& client, const QMargins& ownFrame, const QMargins& parentFrame)
{
    if (!ownFrame.isNull() || parentFrame.isNull())
        return std::nullopt;
    return client.translated(parentFrame.left(), parentFrame.top());
}

void placeNewDialogByItsFrame(QWidget* window)
{
    // The toolkit centres a dialog nobody placed (it leaves it marked as not
    // moved by the program).
    if (!window->isWindow() || !qobject_cast<QDialog*>(window) || window->testAttribute(Qt::WA_Moved))
        return;
    QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (!parent || !parent->isVisible())
        return;
    if (const auto place = framedPlaceOfNewDialog(window->geometry(), reportedFrame(window), reportedFrame(parent))) {
        window->setGeometry(*place);
        window->setAttribute(Qt::WA_Moved, false); // centred again at its next show
    }
}

void keepOutsideWindowOnScreen(QWidget* window)
{
    constexpr const char* kept = "corvaneOutsideKeptOnScreen";
    if (window->property(kept).toBool())
        return;
    window->setProperty(kept, true);
    new OnScreen(window);
}

void joinOpenModal(QWidget* window)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !window->isWindow() || window->windowModality() != Qt::NonModal || inFamilyOf(window, modal) ||
        inFamilyOf(modal, window))
        return;
    bindToModal(window);
}

void showOutsideModal(QWidget* window)
{
    if (!window->isVisible())
        window->show();
    bindToModal(window);
    window->raise();
    window->activateWindow();
}

} // namespace corvane
