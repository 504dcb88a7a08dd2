// Worksheets and graph documents shared by the graph program's tests.
#pragma once

#include "GraphProgram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>
#include <memory>

namespace corvane::test {

inline QString writeFile(const QTemporaryDir& dir, const QString& name, const QString& text)
{
    QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(text.toUtf8());
    return path;
}

// A two-day series of a tidal level and a current, every hour, in the
// layout of the station series files: seconds, hours, days, day number, then values.
inline QString writeTideSeries(const QTemporaryDir& dir, const QString& name = "ESTACOES.TXT")
{
    QString text = "Tempo(s),Tempo(h),Tempo(d),Data,Elev,U\n";
    const double start = 45000.0; // 15/03/2023 00:00
    for (int h = 0; h <= 48; ++h) {
        double s = h * 3600.0;
        double elev = 1.2 * std::sin(2 * M_PI * h / 12.42);
        double u = 0.8 * std::cos(2 * M_PI * h / 12.42);
        text += QString("%1,%2,%3,%4,%5,%6\n")
                    .arg(s, 0, 'f', 1)
                    .arg(double(h), 0, 'f', 4)
                    .arg(h / 24.0, 0, 'f', 6)
                    .arg(start + h / 24.0, 0, 'f', 6)
                    .arg(elev, 0, 'f', 6)
                    .arg(u, 0, 'f', 6);
    }
    return writeFile(dir, name, text);
}

} // namespace corvane::test
