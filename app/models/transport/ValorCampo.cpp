/*
 * Turns model-row values into optional numbers, integers and signed filter counts, with nulls and
 * unreadable text falling back to nothing or 0.
 */
#include "ValorCampo.h"

#include <cmath>

std::optional<double> opcional(const TField& f)
{
    if (f.IsNull())
        return std::nullopt;
    return f.AsFloat();
}

int inteiro(const TField& f)
{
    if (f.IsNull())
        return 0;
    const QString s = f.AsString().trimmed();
    bool ok = false;
    const double v = s.toDouble(&ok);
    // Numbers are tried before the flag letters, and fractions round to the nearest integer: "2.6"
    // gives 3.
    if (ok)
        return static_cast<int>(std::lround(v));
    return s.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0 ||
                   s.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0 ||
                   s.compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0
               ? 1
               : 0;
}

int modoFiltro(const TField& modo, const TField& vezes)
{
    const QString m = modo.AsString().trimmed();
    if (m == QLatin1String("O"))
        return 0;
    const int n = inteiro(vezes);
    // Mode U with 3 applications gives -3, so the sign carries the mode.
    return m == QLatin1String("U") ? -n : n;
}

int inteiroTexto(const QString& s)
{
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    return ok ? static_cast<int>(std::lround(v)) : 0;
}
