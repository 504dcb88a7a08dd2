// What a control is to the read-only level of its window and to the edit
// lock of a model window, said once where the control is built. Every
// control that takes what the user gives (a button, a box, a list, a field,
// a grid, of the library or plain Qt) is an input unless it says otherwise.
// A control that only reads or finds (a result's table, graph or map, the
// unit a time list is shown in, the node searched for in a grid) is marked
// as reading: the level of what holds it and the edit lock reach neither it
// nor what lies inside it, and its own code alone decides whether it is
// usable (a level set on the control itself still applies).
#pragma once

class QWidget;

void MarcaLeitura(QWidget* w);
// Whether `w` itself is marked as reading.
bool MarcadoLeitura(const QWidget* w);

namespace corvane {
// The look of a field (a line, text or spin edit) follows whether it takes
// typing: the button face of the application's palette while it is read
// only, white while it is writable; disabled, the application's disabled
// look whichever it is. Other controls are left as they are.
void MostraSoLeitura(QWidget* w);
} // namespace corvane
