// A row of a table of the project base with the values a test gives and a
// plain value for every other column that must have one: the window tests
// lay the rows no window of theirs makes.
#pragma once

#include "ConstrutorForm.h"
#include "DeclaredSchema.h"
#include "TdmKqz.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <utility>
#include <vector>

namespace editortest {

inline void insereLinhaMinima(const QString& tabela, std::vector<std::pair<QString, QVariant>> valores)
{
    const auto* t = corvane::schema::DeclaredSchema::embedded().table(tabela);
    ASSERT_NE(t, nullptr) << tabela.toStdString();
    for (const auto& c : t->columns) {
        const bool dado = std::any_of(valores.begin(), valores.end(),
                                      [&](const auto& v) { return v.first.compare(c.name, Qt::CaseInsensitive) == 0; });
        if (!dado && c.notNull && !c.defaultValue)
            valores.emplace_back(c.name, c.type.contains("CHAR") || c.type == "MEMO" ? QVariant("0") : QVariant(0));
    }
    QStringList colunas, marcas;
    TParametrosSql p;
    for (const auto& [nome, v] : valores) {
        colunas << nome;
        marcas << ':' + nome;
        p.push_back({nome, v});
    }
    ExecutaSql(ProjectConnection(),
               QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(','), marcas.join(',')), p);
}

} // namespace editortest
