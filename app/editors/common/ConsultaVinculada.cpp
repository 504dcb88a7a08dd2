/*
 * Runs SQL on the project connection by preparing one statement, binding the values in order and
 * stepping it: to the end for a change count or a column, once for a single value. Removing a step
 * issues three such statements inside one savepoint, and the release is reached only when all of
 * them have run.
 */
#include "ConsultaVinculada.h"

#include "ConstrutorForm.h"
#include "SqliteStatement.h"
#include "TdmKqz.h"

int ExecutaVinculado(const QString& sql, const QVariantList& valores)
{
    corvane::SqliteStatement st(ProjectConnection().handle(), sql);
    VinculaValores(st, valores);
    while (st.step()) {
    }
    return st.changes();
}

QVariant ValorVinculado(const QString& sql, const QVariantList& valores)
{
    corvane::SqliteStatement st(ProjectConnection().handle(), sql);
    VinculaValores(st, valores);
    return st.step() ? st.value(0) : QVariant();
}

std::vector<QVariant> ColunaVinculada(const QString& sql, const QVariantList& valores)
{
    corvane::SqliteStatement st(ProjectConnection().handle(), sql);
    VinculaValores(st, valores);
    std::vector<QVariant> r;
    while (st.step())
        r.push_back(st.value(0));
    return r;
}

void RemovePassoRenumerando(const QString& tabela, const QString& colunaPasso, const QString& condicao,
                            const QVariantList& valores, int passo)
{
    // With two values the step binds as ?3, so `condicao` keeps ?1 and ?2.
    const QString k = QStringLiteral("?%1").arg(valores.size() + 1);
    const QVariantList comPasso = QVariantList(valores) << passo;
    corvane::Savepoint sp(ProjectConnection());
    ExecutaVinculado(QStringLiteral("DELETE FROM %1 WHERE %2 AND %3=%4").arg(tabela, condicao, colunaPasso, k),
                     comPasso);
    // Through negative numbers, so that no step meets its lower neighbour on
    // the key whatever order the rows are updated in.
    ExecutaVinculado(
        QStringLiteral("UPDATE %1 SET %3=-(%3-1) WHERE %2 AND %3>%4").arg(tabela, condicao, colunaPasso, k), comPasso);
    // No marker for the step here, so only `valores` is bound. Removing 2 from 1, 2, 3, 4 gives 1,
    // -2, -3, then 1, 2, 3.
    ExecutaVinculado(QStringLiteral("UPDATE %1 SET %3=-%3 WHERE %2 AND %3<0").arg(tabela, condicao, colunaPasso),
                     valores);
    sp.release();
}
