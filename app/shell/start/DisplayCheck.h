// The start without a screen: the window system is checked before the
// application object exists, so a missing display ends the program with one
// line on stderr and a non-zero code instead of Qt's abort.
#pragma once

#include <QString>

#include <functional>

namespace corvane {

// The exit code of a start without a display.
inline constexpr int kNoDisplayExitCode = 2;

// Empty when a window system may be reached (QT_QPA_PLATFORM, DISPLAY or
// WAYLAND_DISPLAY set); otherwise the line to print.
QString missingDisplayMessage();

// Runs `create` (the construction of the application object) with Qt's
// messages held back: when Qt gives up on the window system, one line goes
// to stderr and the process exits with kNoDisplayExitCode; otherwise the
// held messages go on to the handler in force.
void createWithDisplayCheck(const std::function<void()>& create);

} // namespace corvane
