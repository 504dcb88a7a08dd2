/*
 * Gives one fixed message, translated at each call in context "Corvane".
 */
#include "UnknownException.h"

#include <QCoreApplication>

namespace corvane {

QString unknownExceptionText()
{
    return QCoreApplication::translate("Corvane", "Erro inesperado.");
}

} // namespace corvane
