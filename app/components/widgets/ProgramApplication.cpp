#include "ProgramApplication.h"

#include "ControleDesabilitado.h"
#include "DatabaseError.h"
#include "GuardedAction.h"
#include "MessageDlg.h"
#include "OutsideWindow.h"
#include "PapelControle.h"
#include "TAppControl.h"

#include <cstdio>

namespace corvane {
namespace {

// True while the net shows a box: a box is modal, so its own events pass
// through the net again.
bool& showingBox()
{
    static bool showing = false;
    return showing;
}

void writeToLog(const QString& text)
{
    const QString line = QCoreApplication::translate("Corvane", "Erro não tratado: %1").arg(text);
    if (AppControl)
        AppControl->AddLog(line);
    else
        std::fprintf(stderr, "corvane: %s\n", line.toLocal8Bit().constData());
}

} // namespace

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv)
{
}

bool ProgramApplication::notify(QObject* receiver, QEvent* event)
{
    if (recusaEntradaDesabilitada(receiver, event))
        return true;
    try {
        // The event's type is read first: a receiver may be gone once its
        // event is handled (a deferred deletion).
        const QEvent::Type type = event->type();
        const bool handled = QApplication::notify(receiver, event);
        // Whoever makes a field read only or writable, of whatever kind, its
        // look follows.
        if (type == QEvent::ReadOnlyChange && receiver->isWidgetType())
            MostraSoLeitura(static_cast<QWidget*>(receiver));
        // A dialog's show event, where the toolkit centres it, comes before
        // it is mapped: its first place is mended there.
        else if (type == QEvent::Show && receiver->isWidgetType())
            placeNewDialogByItsFrame(static_cast<QWidget*>(receiver));
        return handled;
    } catch (const std::exception& e) {
        reportEscapedException(receiver, &e);
    } catch (...) {
        reportEscapedException(receiver, nullptr);
    }
    // The event counts as handled: nothing else is to act on it.
    return true;
}

void reportEscapedException(QObject* receiver, const std::exception* e)
{
    if (e && dynamic_cast<const EAbort*>(e))
        return;
    const QString text = e ? QString::fromUtf8(e->what()) : unknownExceptionText();
    writeToLog(text);
    if (showingBox())
        return;
    showingBox() = true;
    struct Reset {
        ~Reset() { showingBox() = false; }
    } reset;
    try {
        showMessageBox(windowOfAction(receiver), mtError, text);
    } catch (...) {
        // A box that cannot be shown leaves the text in the log.
    }
}

} // namespace corvane
