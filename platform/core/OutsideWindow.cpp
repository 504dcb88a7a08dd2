#include "OutsideWindow.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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

} // namespace

void showOutsideModal(QWidget* window)
{
    if (!window->isVisible())
        window->show();
    bindToModal(window);
    window->raise();
    window->activateWindow();
}

} // namespace corvane
