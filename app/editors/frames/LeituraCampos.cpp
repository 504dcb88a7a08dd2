/*
 * Decides whether an import line is skipped; an empty line is.
 */
#include "LeituraCampos.h"

bool LinhaSemDados(const QString& linha)
{
    if (linha.startsWith(QLatin1Char('#')))
        return true;
    for (const QChar c : linha)
        if (c.unicode() > 0x20)
            return false;
    return true;
}
