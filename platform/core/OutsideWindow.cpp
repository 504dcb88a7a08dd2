#include "OutsideWindow.h"

#include <QApplication>
#include <QEvent>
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
    } else if (handle->transientParent()) {
        handle->setTransientParent(nullptr);
    }
}

// Fits its window as it shows, and again once the window manager has framed it.
class OnScreen : public QObject {
public:
    explicit OnScreen(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == parent() && e->type() == QEvent::ShowToParent) {
            auto* window = static_cast<QWidget*>(watched);
            fitWindowOnScreen(window);
            QTimer::singleShot(0, window, [window] {
                if (window->isVisible())
                    fitWindowOnScreen(window);
            });
        }
        return false;
    }
};

} // namespace

// The frame around the window as the platform reports it; the title bar at
// least the style's, so that it is kept on the screen where the platform
// draws none.
static QMargins frameOf(const QWidget* window)
{
    const QRect inner = window->geometry(), outer = window->frameGeometry();
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight) +
                      window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return QMargins(inner.left() - outer.left(), std::max(title, inner.top() - outer.top()),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

void fitWindowOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen || window->isMaximized() || window->isFullScreen() || window->isMinimized())
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    const QSize fitted = window->size().boundedTo(available.size().shrunkBy(frame)).expandedTo(window->minimumSize());
    if (fitted != window->size())
        window->resize(fitted);
    const QSize outer = fitted.grownBy(frame);
    const int extra = frame.top() - (window->geometry().top() - window->y());
    const int x =
        std::clamp(window->x(), available.left(), std::max(available.left(), available.right() + 1 - outer.width()));
    const int top = std::clamp(window->y() - extra, available.top(),
                               std::max(available.top(), available.bottom() + 1 - outer.height()));
    if (x != window->x() || top + extra != window->y())
        window->move(x, top + extra);
}

void keepOutsideWindowOnScreen(QWidget* window)
{
    constexpr const char* kept = "corvaneOutsideKeptOnScreen";
    if (window->property(kept).toBool())
        return;
    window->setProperty(kept, true);
    new OnScreen(window);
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
