/*
 * Copies one joined row into a hash keyed by upper-case column name, which the typed readers then
 * query through valor. A column that is absent gives a null value just as a null one does, so a
 * misspelt name reads as 0, false or unset without an error.
 */
#include "LinhaModeloHidro.h"

#include "TADOQueryZv.h"
#include "TField.h"
#include "TdmKqz.h"

#include <cmath>

std::optional<LinhaModeloHidro> LinhaModeloHidro::Le(int32_t mdhid)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT *,ESTDiretorioBase FROM MODELOHIDRODINAMICO M,ESTUDO E "
                                                       "WHERE MDHID=:MDHID AND M.ESTID=E.ESTID"));
    q.SetParam(QStringLiteral("MDHID"), mdhid, ftInteger);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    // Inserting replaces an equal key, so the columns are walked from last to first.
    LinhaModeloHidro l;
    // The first column of a name wins (the model's own columns come first).
    for (int i = q.FieldCount() - 1; i >= 0; --i)
        l.define(q.Fields(i).FieldName(), q.Fields(i).Value());
    return l;
}

QVariant LinhaModeloHidro::valor(const QString& coluna) const
{
    return fValores.value(coluna.toUpper());
}

double LinhaModeloHidro::real(const QString& coluna) const
{
    const QVariant v = valor(coluna);
    if (v.isNull())
        return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0;
}

int32_t LinhaModeloHidro::inteiro(const QString& coluna) const
{
    const double d = real(coluna);
    // Halves go to the even number in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
    return std::isfinite(d) ? static_cast<int32_t>(std::nearbyint(d)) : 0;
}

std::optional<double> LinhaModeloHidro::realOuNulo(const QString& coluna) const
{
    if (nulo(coluna))
        return std::nullopt;
    return real(coluna);
}

bool LinhaModeloHidro::logico(const QString& coluna) const
{
    const QVariant v = valor(coluna);
    if (v.isNull())
        return false;
    const QString t = v.toString().trimmed().toUpper();
    if (t == QLatin1String("T") || t == QLatin1String("Y") || t == QLatin1String("TRUE"))
        return true;
    return real(coluna) != 0;
}
