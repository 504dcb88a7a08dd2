// The program's guard around an action of a window (a button, a menu item, a
// grid's command): an exception raised by the action reaches the user in the
// error box, the window stays open and what was typed stays as it was. Qt
// does not carry exceptions through its event loop, so every action a window
// connects runs inside this guard; what still escapes meets the program's
// last net (ProgramApplication.h), which logs it as well.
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
