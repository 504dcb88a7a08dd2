/*
 * Reads a real by trying two formats in turn; a failed conversion arrives as an exception, which
 * moves on to the next.
 */
#include "LeituraReal.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "u_str.h"

#include <QCoreApplication>

double LeRealImportacao(const QString& texto)
{
    try {
        return StrToFloat(texto, FormatSettings());
    } catch (...) {
    }
    try {
        return StrToFloat(texto, FormatoPrograma());
    } catch (...) {
        // Whatever the second attempt threw is replaced by this one error.
        throw corvane::ComponentError(QCoreApplication::translate("Corvane", "Formato de arquivo incorreto"));
    }
}

double CampoRealImportacao(const QString& linha, int indice, QChar sep)
{
    return LeRealImportacao(GetField(linha, indice, sep));
}
