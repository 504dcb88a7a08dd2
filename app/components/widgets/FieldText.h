// Text of a field value as controls and grids show it, and the value of a
// typed text, with the user's regional settings and the field's formats.
#pragma once

#include <QString>
#include <QVariant>

class TField;

namespace corvane {

// display: the display format; otherwise the edit format (or the display
// format when the field has no edit format). Null gives "".
QString fieldText(const TField& field, const QVariant& value, bool display = true);
// The text of the field's current value.
QString fieldText(const TField& field, bool display = true);
// Writes a typed text into the field: empty clears it (null); numbers are
// read with the user's decimal separator. A text that is not a number for a
// numeric field raises "'%1' não é um valor válido para o campo '%2'" with
// `label` (the field's display label when empty).
void setFieldText(TField& field, const QString& text, const QString& label = QString());
// The message of a text that is not a valid value of the field named `label`.
QString invalidValueMessage(const QString& text, const QString& label);
bool isNumericField(const TField& field);
bool isFloatField(const TField& field);

} // namespace corvane
