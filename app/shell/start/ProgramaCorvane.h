// The program body: the splash, the program's own number format, the
// application control and the data module, the long-lived windows, the
// message loop and the shut-down.
#pragma once

#include "TAppControl.h"

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace corvane {
class ProgramApplication;
}

namespace corvane {

// A window class the application control can create by name.
struct FormClass {
    QString name;
    TAppControl::FormFactory create;
};
using FormClasses = std::vector<FormClass>;

// The long-lived windows, created at start in this order; the first one is
// the main window, whose closing ends the program. A class that is not
// registered is skipped.
const QStringList& startupWindowClasses();

// Registers the window classes with the application control and creates the
// long-lived windows of program start; returns the main window (null when it
// could not be made). A window that fails to build is reported and skipped.
QWidget* createStartupWindows(const FormClasses& classes);

// The program's main window while the message loop runs (else null).
QWidget* programMainWindow();

// Ends the program: the message loop ends, or, when it has not started yet,
// is not entered (a termination request during the start is not lost).
void requestProgramEnd();
// True once the end was requested (windows created meanwhile show nothing).
bool programEndRequested();
// A termination request (SIGTERM, SIGINT): the program ends as when its main
// window closes, with nobody to answer: from now on no box waits (its text
// goes to the program log and a question takes its negative answer), every
// window closes (a run in progress is stopped and its model left "TA"), and
// the message loop ends.
void endOnTermination();
// True from a termination request until the program's end.
bool terminationRequested();
// Forgets a request and a termination (the body does at its end; tests
// between cases).
void clearProgramEndRequest();
// Ends a start the user or the data refused: the program ends, says `reason`
// on the standard error and returns 1.
void refuseStart(const QString& reason);

} // namespace corvane

// Runs the program on `app` (engines already bound; the program's own
// application object, whose net catches what a window lets escape):
// `arguments` as the
// program got them (program name first, "/B <file>" names the database),
// `classes` the window classes of the program. Returns the exit code of the
// message loop, or 1 when no main window could be created or the program
// ends without a project database open.
int ProgramaCorvane(corvane::ProgramApplication& app, const QStringList& arguments,
                    const corvane::FormClasses& classes);
