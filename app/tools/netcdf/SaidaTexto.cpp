/*
 * Writes UTF-8 text to disk, either in one call or piece by piece through ArquivoTexto, and raises
 * the same message for each failure. A piecewise writer must end with fecha() to learn of late
 * errors.
 */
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

namespace {

ComponentError falhaCriacao(const QString& path)
{
    return ComponentError(QString("Não foi possível criar o arquivo %1.").arg(path));
}

} // namespace

ArquivoTexto::ArquivoTexto(const QString& path) : f_(path), path_(path)
{
    if (!f_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw falhaCriacao(path_);
}

void ArquivoTexto::escreve(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    if (f_.write(bytes) != bytes.size())
        throw falhaCriacao(path_);
}

void ArquivoTexto::fecha()
{
    // QFile buffers its writes, so a full disk may show only here; close() returns no status to
    // test.
    if (!f_.flush())
        throw falhaCriacao(path_);
    f_.close();
}

} // namespace corvane::netcdf
