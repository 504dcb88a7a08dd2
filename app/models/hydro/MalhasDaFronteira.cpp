/*
 * Turns the distinct meshes of a model's boundary rows into SQL text: meshes 3 and 7 give " AND
 * MALID IN (3,7)".
 */
#include "MalhasDaFronteira.h"

#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QStringList>

QString CondicaoMalhasDaFronteira(int32_t mdhid)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT DISTINCT MALID FROM CONDICOESFRONTEIRA WHERE MDHID=:MDHID ORDER BY MALID"));
    q.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    q.Open();
    QStringList malhas;
    for (int r = 0; r < q.RecordCount(); ++r)
        malhas << QString::number(q.valueAt(r, 0).toLongLong());
    // An empty IN () would not be valid SQL.
    if (malhas.isEmpty())
        return {};
    return QStringLiteral(" AND MALID IN (%1)").arg(malhas.join(QLatin1Char(',')));
}
