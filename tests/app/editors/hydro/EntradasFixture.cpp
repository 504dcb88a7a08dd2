#include "EntradasFixture.h"

#include "SqliteStatement.h"

namespace hydrotest {

QStringList EntradasProject::linhas(const QString& sql)
{
    corvane::SqliteStatement st(conn().handle(), sql);
    QStringList r;
    while (st.step()) {
        QStringList c;
        for (int i = 0; i < st.columnCount(); ++i) {
            const QVariant v = st.value(i);
            c << (v.isNull() ? QStringLiteral("-") : v.toString());
        }
        r << c.join(QLatin1Char('|'));
    }
    return r;
}

QString EntradasProject::valor(const QString& sql)
{
    const QStringList r = linhas(sql);
    return r.isEmpty() ? QString() : r.front();
}

} // namespace hydrotest
