#include "VersionText.h"

#include "SchemaError.h"

#include <cfenv>
#include <cmath>

namespace corvane::schema {

QString versionText(double version)
{
    return QString::number(version, 'g', 15);
}

QString userVersionText(double version, QChar decimalSeparator)
{
    QString t = versionText(version);
    t.replace(QLatin1Char('.'), decimalSeparator);
    return t;
}

long long versionMillis(double version)
{
    // nearbyint rounds in the current mode, which is to-nearest-even unless
    // someone changed it; say so explicitly.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(version * 1000.0);
    std::fesetround(mode);
    return static_cast<long long>(r);
}

double parseVersionText(const QString& text)
{
    bool ok = false;
    const QString t = text.trimmed();
    const double v = t.toDouble(&ok); // C locale: point, no group separators
    if (!ok || !std::isfinite(v))
        throw SchemaError(QStringLiteral("'%1' não é um valor numérico válido").arg(text));
    return v;
}

} // namespace corvane::schema
