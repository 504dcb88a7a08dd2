#include "LeituraCampos.h"

#include "DatabaseError.h"
#include "u_str.h"

#include <QCoreApplication>
#include <QLocale>

bool LinhaSemDados(const QString& linha)
{
    if (linha.startsWith(QLatin1Char('#')))
        return true;
    for (const QChar c : linha)
        if (c.unicode() > 0x20)
            return false;
    return true;
}

double CampoReal(const QString& linha, int indice)
{
    const QString campo = GetField(linha, indice);
    try {
        return StrToReal(campo);
    } catch (...) {
    }
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(campo.trimmed(), &ok);
    if (!ok)
        throw corvane::ComponentError(QCoreApplication::translate("Corvane", "Formato de arquivo incorreto"));
    return v;
}
