#include "SaidaTexto.h"

#include "DatabaseError.h"

#include <QFile>

namespace corvane::netcdf {

void escreveTexto(const QString& path, const QString& text)
{
    QFile f(path);
    const QByteArray bytes = text.toUtf8();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw ComponentError(QString("Não foi possível criar o arquivo %1.").arg(path));
}

} // namespace corvane::netcdf
