// Small file helpers of the converter tests: write a fixture, read a result.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace convert_test {

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace convert_test
