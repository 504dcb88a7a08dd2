/*
 * Decides from a widget's enabled state which mouse and key events are refused, remembering a
 * refused press so that its release is refused too.
 */
#include "ControleDesabilitado.h"

#include <QEvent>
#include <QWidget>

namespace corvane {

bool recusaEntradaDesabilitada(const QObject* alvo, const QEvent* evento)
{
    // The release of a click refused goes with it.
    static bool cliqueRecusado = false;
    if (!alvo || !alvo->isWidgetType())
        return false;
    const bool desabilitado = !static_cast<const QWidget*>(alvo)->isEnabled();
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Each press overwrites the memory, so an accepted click clears an earlier refusal.
        cliqueRecusado = desabilitado;
        return desabilitado;
    case QEvent::MouseButtonRelease:
        // The release follows its press, even if the control was enabled in between.
        if (!cliqueRecusado)
            return false;
        cliqueRecusado = false;
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return desabilitado;
    default:
        return false;
    }
}

} // namespace corvane
