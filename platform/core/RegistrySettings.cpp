#include "RegistrySettings.h"

#include <QSettings>
#include <QStringList>
#include <memory>
#include <stdexcept>

namespace corvane {

RegistrySettings::Location RegistrySettings::locate(const QString& keyPath)
{
    QStringList parts = QString(keyPath).replace('/', '\\').split('\\', Qt::SkipEmptyParts);
    // A leading root key names nothing more than the scope, which the caller chose.
    if (!parts.isEmpty() && parts.front().startsWith("HKEY_", Qt::CaseInsensitive))
        parts.removeFirst();
    if (parts.size() < 2 || parts.front().compare("Software", Qt::CaseInsensitive) != 0)
        throw std::invalid_argument("chave de registro inválida: " + keyPath.toStdString());
    Location loc;
    loc.organisation = parts.at(1);
    loc.group = parts.mid(2).join('/');
    return loc;
}

namespace {

// Settings of one key, positioned in its group. The user scope never falls
// back to machine-wide values, so what is written is what is read.
std::unique_ptr<QSettings> openKey(QSettings::Scope scope, const QString& keyPath)
{
    const auto loc = RegistrySettings::locate(keyPath);
    auto s = std::make_unique<QSettings>(QSettings::NativeFormat, scope, loc.organisation);
    if (scope == QSettings::UserScope)
        s->setFallbacksEnabled(false);
    if (!loc.group.isEmpty())
        s->beginGroup(loc.group);
    return s;
}

} // namespace

QVariant RegistrySettings::read(const QString& keyPath, const QString& name, const QVariant& fallback)
{
    return openKey(QSettings::UserScope, keyPath)->value(name, fallback);
}

QString RegistrySettings::readString(const QString& keyPath, const QString& name, const QString& fallback)
{
    return read(keyPath, name, fallback).toString();
}

QVariant RegistrySettings::readMachine(const QString& keyPath, const QString& name, const QVariant& fallback)
{
    return openKey(QSettings::SystemScope, keyPath)->value(name, fallback);
}

bool RegistrySettings::contains(const QString& keyPath, const QString& name)
{
    return openKey(QSettings::UserScope, keyPath)->contains(name);
}

void RegistrySettings::write(const QString& keyPath, const QString& name, const QVariant& value)
{
    openKey(QSettings::UserScope, keyPath)->setValue(name, value);
}

void RegistrySettings::remove(const QString& keyPath, const QString& name)
{
    openKey(QSettings::UserScope, keyPath)->remove(name);
}

} // namespace corvane
