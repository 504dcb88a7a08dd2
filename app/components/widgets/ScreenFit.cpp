#include "ScreenFit.h"

#include "OutsideWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace corvane {
namespace {

// Events after which the frame the platform reports may have changed: a
// window manager frames a window without moving it (no move event comes),
// and the window is painted and activated once it is framed.
bool framingNews(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::Move:
    case QEvent::Paint:
    case QEvent::WindowActivate:
        return true;
    default:
        return false;
    }
}

// The window's property that says it is kept on the screen.
constexpr const char* kKeptOnScreen = "corvaneKeptOnScreen";

// Fits its window to the screen each time it shows, once Qt has placed it
// (centred on its parent), and again once the window manager has framed it
// (the frame the platform reports changed, seen at the next move, paint or
// activation); a shown window that its layout
// widens or heightens from where it stands (its content came to ask for more
// room) is fitted again once the resize is over.
class KeptOnScreen : public QObject {
public:
    explicit KeptOnScreen(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != parent())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (e->type() == QEvent::ShowToParent) {
            fitToScreen(window);
            frame_ = reportedFrame(window);
            fitLater(window);
        } else if (e->type() == QEvent::Resize && window->isVisible()) {
            fitLater(window);
        } else if (framingNews(e) && window->isVisible() && reportedFrame(window) != frame_) {
            frame_ = reportedFrame(window);
            fitLater(window);
        }
        return false;
    }

private:
    void fitLater(QWidget* window)
    {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this, window] {
            pending_ = false;
            if (window->isVisible())
                fitToScreen(window);
        });
    }
    bool pending_ = false;
    QMargins frame_; // the frame the platform reported at the last fit
};

} // namespace

void fitToScreen(QWidget* window)
{
    fitWindowOnScreen(window);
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
    if (!window->property(kKeptOnScreen).toBool()) {
        window->setProperty(kKeptOnScreen, true);
        new KeptOnScreen(window);
    }
}

} // namespace corvane
