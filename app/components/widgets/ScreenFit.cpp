#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace corvane {

void fitToScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen || window->isMaximized() || window->isFullScreen())
        return;
    const QRect available = screen->availableGeometry();
    // The frame the window manager adds, known once the window was shown.
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize room = available.size() - frame;
    const QSize fitted = window->size().boundedTo(room).expandedTo(window->minimumSize());
    if (fitted != window->size())
        window->resize(fitted);
    const QSize outer = fitted + frame;
    const int x =
        std::clamp(window->x(), available.left(), std::max(available.left(), available.right() + 1 - outer.width()));
    const int y =
        std::clamp(window->y(), available.top(), std::max(available.top(), available.bottom() + 1 - outer.height()));
    if (x != window->x() || y != window->y())
        window->move(x, y);
}

void sizeToContent(QWidget* window)
{
    if (!window->isWindow() || !window->layout())
        return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const int border = 2 * window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const QSize frame(border, border + window->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    QSize size = window->sizeHint().expandedTo(window->minimumSizeHint());
    if (window->testAttribute(Qt::WA_Resized))
        size = size.expandedTo(window->size());
    window->resize(size.boundedTo(screen->availableGeometry().size() - frame));
}

void growToContent(QWidget* window)
{
    if (!window || !window->isWindow() || !window->isVisible() || !window->layout() || window->isMaximized() ||
        window->isFullScreen())
        return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize wanted =
        window->sizeHint().expandedTo(window->size()).boundedTo(screen->availableGeometry().size() - frame);
    if (wanted == window->size())
        return;
    window->resize(wanted);
    fitToScreen(window);
}

} // namespace corvane
