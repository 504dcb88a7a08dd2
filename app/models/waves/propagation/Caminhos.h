// Joining a folder and a name as the model's folder fields are built.
#pragma once

#include <QString>

// One "/" between them unless the folder ends with one or the name starts
// with one.
inline QString JuntaCaminhoMPO(const QString& dir, const QString& nome)
{
    if (dir.isEmpty() || dir.endsWith(QLatin1Char('/')) || nome.startsWith(QLatin1Char('/')))
        return dir + nome;
    return dir + QLatin1Char('/') + nome;
}
