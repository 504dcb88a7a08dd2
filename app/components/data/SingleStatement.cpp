/*
 * Runs a single statement or reads a single value on a given connection, and extends a dataset's
 * filter text.
 */
#include "SingleStatement.h"

#include "../format/DelphiFormat.h"
#include "JetSql.h"
#include "SqlDataset.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

void ExecutaSQLConexao(TADOConnectionZV& connection, const QString& sql)
{
    TADOQueryZv q(&connection, sql);
    q.ExecSQL();
}

QString ConsultaValorConexao(TADOConnectionZV& connection, const QString& sql)
{
    connection.Open();
    // Jet syntax is translated before the markers are parsed, because the statement is prepared
    // from the positional text.
    const corvane::ParameterMarkers m = corvane::parseParameterMarkers(corvane::translateJetSql(sql));
    corvane::SqliteStatement st(connection.handle(), m.positional);
    if (st.empty() || !st.step())
        return QStringLiteral("(vazia)");
    const QVariant v = st.value(0);
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double)
        return FloatToStr(v.toDouble());
    return v.toString();
}

void AddTableFilter(corvane::SqlDataset& table, const QString& expr)
{
    if (expr.isEmpty())
        return;
    // Starting empty, adding "A=1" and then "B=2" gives "(A=1) and (B=2)"; the two-argument arg()
    // leaves a %2 inside the old filter alone.
    if (table.Filter().isEmpty())
        table.setFilter("(" + expr + ")");
    else
        table.setFilter(QStringLiteral("%1 and (%2)").arg(table.Filter(), expr));
}
