// The program's application object, and with it the last net under every
// window: an exception that an event handler or a slot lets through is
// caught where the event is handed over, written to the program log and
// shown in the program's error box over the window it came from. The event
// loop, and any modal loop running inside it, goes on. Qt's widget
// libraries are built without exceptions: an exception that passes through
// their frames (a slot connected directly to a button's click) skips their
// clean-ups and leaves a few bytes of Qt's own behind. This net is under
// every slot; an action that needs its own message runs in the guard of
// GuardedAction.h, which catches before Qt's frames are passed. A control
// that is not enabled is given no click and no key (ControleDesabilitado.h),
// and a field made read only or writable looks so (PapelControle.h).
#pragma once

#include "UnknownException.h"

#include <QApplication>

#include <exception>

namespace corvane {

class ProgramApplication : public QApplication {
public:
    ProgramApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// What the net does with an exception that reached `receiver` (null `e`: one
// that is no std::exception): the program log gets its text, and the error
// box shows it, unless it is an abort (already explained) or another box of
// the net is still up (an exception raised while that box paints or is
// answered is logged only, so that boxes never pile up).
void reportEscapedException(QObject* receiver, const std::exception* e);

} // namespace corvane
