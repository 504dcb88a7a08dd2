/*
 * Builds the georeference of a mesh from its longitude/latitude flag and its smallest stored node
 * coordinates.
 */
#include "GeoreferenciaMalha.h"

#include "TADOQueryZv.h"
#include "TdmKqz.h"

TGeoreferencia GeoreferenciaMalha(int malid)
{
    TGeoreferencia geo;
    TADOQueryZv malha(&ProjectConnection(), QStringLiteral("SELECT MALUSALONGLAT FROM MALHA WHERE MALID = :MALID"));
    malha.SetParam(QStringLiteral("MALID"), malid, ftInteger);
    malha.Open();
    geo.geografica = !malha.IsEmpty() && malha.Fields(0).AsInteger() == 1;
    TADOQueryZv nos(&ProjectConnection(),
                    QStringLiteral("SELECT MIN(NOCOORDENADAX), MIN(NOCOORDENADAY) FROM [NO] WHERE MALID = :MALID"));
    nos.SetParam(QStringLiteral("MALID"), malid, ftInteger);
    nos.Open();
    // MIN without GROUP BY yields a row even when no node matches, holding NULLs, so the null test
    // is what keeps the default origin.
    if (!nos.IsEmpty() && !nos.Fields(0).IsNull())
        geo.origem = TOrigemGeografica{nos.Fields(0).AsFloat(), nos.Fields(1).AsFloat()};
    return geo;
}
