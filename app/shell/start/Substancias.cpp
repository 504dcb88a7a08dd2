/*
 * Finds a substance's display name by using its enum value as an index into a table of source
 * texts, which is translated at each call. The table's order must follow the enum, since nothing
 * but the position links the two.
 */
#include "Substancias.h"

#include <QCoreApplication>
#include <stdexcept>

namespace {

// Indexed by TTipoSubstancia; the empty text of Euleriano is not translated.
const char* const kNames[kNomeSubstanciaCount] = {
    QT_TRANSLATE_NOOP("NomeSubstancia", "Salinidade"),
    QT_TRANSLATE_NOOP("NomeSubstancia", "Temperatura"),
    QT_TRANSLATE_NOOP("NomeSubstancia", "Amônio"),
    QT_TRANSLATE_NOOP("NomeSubstancia", "Nitrato"),
    QT_TRANSLATE_NOOP("NomeSubstancia", "Zooplâncton"),
    QT_TRANSLATE_NOOP("NomeSubstancia", "Nitrogênio Orgânico"),
    QT_TRANSLATE_NOOP("NomeSubstancia", "Fósforo Inorgânico"),
    QT_TRANSLATE_NOOP("NomeSubstancia", "Fósforo Orgânico"),
    QT_TRANSLATE_NOOP("NomeSubstancia", "DBO"),
    QT_TRANSLATE_NOOP("NomeSubstancia", "OD"),
    QT_TRANSLATE_NOOP("NomeSubstancia", "Clorofila"),
    QT_TRANSLATE_NOOP("NomeSubstancia", "Carbono Orgânico Dissolvido"),
    "",
    QT_TRANSLATE_NOOP("NomeSubstancia", "Nitrogênio Kjeldahl"),
    QT_TRANSLATE_NOOP("NomeSubstancia", "Nitrogênio Total"),
    QT_TRANSLATE_NOOP("NomeSubstancia", "Fósforo Total"),
    QT_TRANSLATE_NOOP("NomeSubstancia", "OD Saturado"),
};

} // namespace

QString NomeSubstancia(TTipoSubstancia t)
{
    const int i = static_cast<int>(t);
    // Guards the array read: ODSat is 16, the last valid index, while CarbonoInorganico is 17 and
    // throws.
    if (i < 0 || i >= kNomeSubstanciaCount)
        throw std::out_of_range("NomeSubstancia: substance without a name");
    if (kNames[i][0] == '\0')
        return QString();
    // The context must equal the one in the table's marks; without a matching entry, translate
    // returns the Portuguese source text.
    return QCoreApplication::translate("NomeSubstancia", kNames[i]);
}
