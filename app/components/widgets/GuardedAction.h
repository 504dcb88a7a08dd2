// The program's guard around an action of a window (a button, a menu item, a
// grid's command): an exception raised by the action reaches the user in the
// error box over the action's own window, the window stays open and what was
// typed stays as it was.
//
// The policy as it stands: every slot of the program is under the event-loop
// net (ProgramApplication.h), which logs an exception that a slot lets
// through and shows it over the window it came from; a slot needs nothing
// more to keep the program running and the user told, and most slots rely
// on the net alone. A window connects an action through this guard
// (directly, or through the form builder's `botao`) where it needs its own
// message: shown over the window the action belongs to (`windowOfAction`,
// also for a menu or a timer that has no window of its own), or the
// action's outcome (runGuarded's result) to decide what follows. A guarded
// action also keeps its exception out of Qt's own frames (see the net's
// note). A new slot chooses by that need.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

class QObject;
class QWidget;

namespace corvane {

// The window an action of `origin` belongs to (its own window for a widget,
// the active window for anything else); null when there is none.
QWidget* windowOfAction(QObject* origin);

// Runs `action`; an abort is silent, any other exception is shown over the
// window of `origin`. Returns false when the action raised.
bool runGuarded(QObject* origin, const std::function<void()>& action);

// `handler` as a slot that runs guarded. The slot takes the signal's
// arguments when `handler` does, and drops them when it takes none.
template <class F>
auto guarded(QObject* origin, F handler)
{
    return [origin, handler = std::move(handler)](auto&&... args) {
        runGuarded(origin, [&] {
            if constexpr (std::is_invocable_v<const F&, decltype(args)...>)
                handler(std::forward<decltype(args)>(args)...);
            else
                handler();
        });
    };
}

} // namespace corvane
