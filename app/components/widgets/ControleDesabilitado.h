// A control that is not enabled takes nothing: a click on it (or on what it
// holds) changes no focus and reaches no control under it, and a key sent to
// it goes to no control that holds it. The toolkit lets a disabled control's
// click give the focus to the first control around it that takes one (a
// scroll area: a grid's pending row left and so posted) and a key travel up
// to its window (Return pressing the default button).
#pragma once

class QEvent;
class QObject;

namespace corvane {
// Whether the application refuses `evento` for `alvo`, before the toolkit
// delivers it (its focus given on a click included).
bool recusaEntradaDesabilitada(const QObject* alvo, const QEvent* evento);
} // namespace corvane
