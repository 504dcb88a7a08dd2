/*
 * Formats grid numbers for display only; the delegate hands each value to the shared function and
 * ignores the locale it is given.
 */
#include "MeshViewGrids.h"

#include "DelphiFormat.h"

namespace meshview {

QString TextoCelulaGrade(const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid())
        return QString();
    return FormatFloat(QStringLiteral("#0.0000"), valor.toDouble());
}

QString TFormatoNumeroGrade::displayText(const QVariant& valor, const QLocale&) const
{
    return TextoCelulaGrade(valor);
}

} // namespace meshview
