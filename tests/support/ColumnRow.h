// One table row built from a map of column name to SQL literal: working
// defaults with a test's changes laid over them, then the INSERT of it.
#pragma once

#include <QString>
#include <QStringList>

#include <map>

namespace testsupport {

using Colunas = std::map<QString, QString>;

// `base` with every column of `mudancas` replaced or added.
inline Colunas comMudancas(Colunas base, const Colunas& mudancas)
{
    for (const auto& [k, v] : mudancas)
        base[k] = v;
    return base;
}

// "INSERT INTO <tabela> (<names>) VALUES (<literals>)", columns in name order.
inline QString insertRowSql(const QString& tabela, const Colunas& colunas)
{
    QStringList nomes, valores;
    for (const auto& [k, v] : colunas) {
        nomes << k;
        valores << v;
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(tabela, nomes.join(QLatin1Char(',')), valores.join(QLatin1Char(',')));
}

} // namespace testsupport
