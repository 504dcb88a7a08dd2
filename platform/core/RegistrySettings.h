// Registry-style settings over QSettings.
//
// A key path "\Software\<Organisation>\<Group>[\<Sub>...]" and a value name map
// to QSettings organisation <Organisation>, group "<Group>/<Sub>..." and key
// <value name>, spelled as given. User values are read and written in the
// user scope; machine-wide values are read from the system scope and never
// written.
#pragma once

#include <QString>
#include <QVariant>

namespace corvane {

class RegistrySettings {
public:
    // The user's value, or `fallback` when it is not set.
    static QVariant read(const QString& keyPath, const QString& name, const QVariant& fallback = {});
    static QString readString(const QString& keyPath, const QString& name, const QString& fallback = {});
    static void write(const QString& keyPath, const QString& name, const QVariant& value);
    static bool contains(const QString& keyPath, const QString& name);
    static void remove(const QString& keyPath, const QString& name);

    // A machine-wide value (read-only).
    static QVariant readMachine(const QString& keyPath, const QString& name, const QVariant& fallback = {});

    // Splits a key path into organisation and group; throws std::invalid_argument
    // for a path outside "\Software\<Organisation>".
    struct Location {
        QString organisation;
        QString group;
    };
    static Location locate(const QString& keyPath);
};

} // namespace corvane
