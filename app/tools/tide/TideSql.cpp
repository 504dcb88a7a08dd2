/*
 * Binds name and value pairs to SQL on the project connection, as one parameter list for
 * statements and one by one for lookups.
 */
#include "TideSql.h"

#include "TADOQueryZv.h"
#include "TdmKqz.h"

namespace {

TParameters parametros(TValoresSql valores)
{
    TParameters p;
    for (const auto& [nome, valor] : valores)
        p.append({nome, ftUnknown, valor});
    return p;
}

} // namespace

int ExecutaSqlMare(const QString& sql, TValoresSql valores)
{
    const TParameters p = parametros(valores);
    return ProjectConnection().Execute(sql, &p);
}

QVariant ConsultaValorMare(const QString& sql, TValoresSql valores)
{
    TADOQueryZv q(&ProjectConnection(), sql);
    for (const auto& [nome, valor] : valores)
        q.SetParam(nome, valor);
    q.Open();
    // Emptiness is tested first, since without a row there is no field value to read.
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}
