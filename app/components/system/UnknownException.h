// The text the program shows and logs for an exception that is no
// std::exception (caught by `catch (...)`): for the program's last net under
// every window (ProgramApplication.h) and for the run threads, which hold no
// widget.
#pragma once

#include <QString>

namespace corvane {

QString unknownExceptionText();

} // namespace corvane
