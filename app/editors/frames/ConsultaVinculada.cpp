/*
 * Prepares one statement on the project connection, binds its values in order and steps it, to the
 * end or for one row as the result requires.
 */
#include "ConsultaVinculada.h"

#include "SqliteStatement.h"
#include "TdmKqz.h"

#include <sqlite3.h>

namespace {
void vincula(corvane::SqliteStatement& st, const QVariantList& valores)
{
    // SQLite numbers parameters from 1, so valores[0] goes to ?1.
    for (qsizetype i = 0; i < valores.size(); ++i)
        st.bind(static_cast<int>(i + 1), valores[i]);
}
} // namespace

int ExecutaVinculado(const QString& sql, const QVariantList& valores)
{
    sqlite3* db = ProjectConnection().handle();
    corvane::SqliteStatement st(db, sql);
    vincula(st, valores);
    while (st.step()) {
    }
    // SQLite counts the latest completed INSERT, UPDATE or DELETE here, so the loop must finish
    // first.
    return sqlite3_changes(db);
}

QVariant ValorVinculado(const QString& sql, const QVariantList& valores)
{
    corvane::SqliteStatement st(ProjectConnection().handle(), sql);
    vincula(st, valores);
    return st.step() ? st.value(0) : QVariant();
}

std::vector<QVariant> ColunaVinculada(const QString& sql, const QVariantList& valores)
{
    corvane::SqliteStatement st(ProjectConnection().handle(), sql);
    vincula(st, valores);
    std::vector<QVariant> r;
    while (st.step())
        r.push_back(st.value(0));
    return r;
}
