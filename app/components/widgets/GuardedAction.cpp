/*
 * Runs an action under a catch that turns exceptions into an error box over the window found from
 * the action's origin.
 */
#include "GuardedAction.h"

#include "DatabaseError.h"
#include "MessageDlg.h"

#include <QApplication>
#include <QWidget>

namespace corvane {

QWidget* windowOfAction(QObject* origin)
{
    if (auto* w = qobject_cast<QWidget*>(origin))
        return w->window();
    // Starts at the parent because the origin itself is no widget; a null origin skips the loop.
    for (QObject* o = origin ? origin->parent() : nullptr; o; o = o->parent())
        if (auto* w = qobject_cast<QWidget*>(o))
            return w->window();
    return QApplication::activeWindow();
}

bool runGuarded(QObject* origin, const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        showException(windowOfAction(origin), e);
    }
    return false;
}

} // namespace corvane
