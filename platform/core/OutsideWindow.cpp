#include "OutsideWindow.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace corvane {

void showOutsideModal(QWidget* window)
{
    if (!window->isVisible())
        window->show();
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window && !window->isAncestorOf(modal)) {
        modal->winId();
        window->winId();
        QWindow* handle = window->windowHandle();
        if (handle && handle->transientParent() != modal->windowHandle())
            handle->setTransientParent(modal->windowHandle());
    }
    window->raise();
    window->activateWindow();
}

} // namespace corvane
