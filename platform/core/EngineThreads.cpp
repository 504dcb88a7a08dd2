/*
 * Carries one stored setting into the process environment, leaving the variable unset when the
 * value does not convert to an integer or is out of range, as 0 or 65 would be.
 */
#include "EngineThreads.h"

#include "RegistrySettings.h"

#include <QByteArray>
#include <QString>

namespace corvane {

void applyEngineThreadSetting()
{
    if (qEnvironmentVariableIsSet("CORVANE_KELVRA_THREADS"))
        return;
    bool ok = false;
    const int threads =
        RegistrySettings::read(QStringLiteral("\\Software\\Corvane\\Kelvra"), QStringLiteral("Threads")).toInt(&ok);
    if (ok && threads >= 1 && threads <= 64)
        qputenv("CORVANE_KELVRA_THREADS", QByteArray::number(threads));
}

} // namespace corvane
