/*
 * Reduces folders to one canonical spelling and builds the containment and disk-root tests on it,
 * so that links and ".." do not make one folder look like two. The other functions supply the
 * trailing "/" and the default places for pickers.
 */
#include "ShellPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

namespace corvane {

QString canonicalFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QString();
    const QFileInfo fi(folder);
    // canonicalFilePath gives an empty string for a missing path, so such a folder is only made
    // absolute and cleaned.
    const QString c = fi.exists() ? fi.canonicalFilePath() : QDir::cleanPath(fi.absoluteFilePath());
    return c.isEmpty() ? QDir::cleanPath(folder) : c;
}

bool liesUnder(const QString& folder, const QString& base)
{
    if (folder.isEmpty() || base.isEmpty())
        return false;
    const QString f = canonicalFolder(folder);
    const QString b = canonicalFolder(base);
    // The root already ends in "/": adding another would compare against "//" and match nothing.
    if (b == QLatin1String("/"))
        return f.startsWith(QLatin1Char('/'));
    return f == b || f.startsWith(b + QLatin1Char('/'));
}

bool isDiskRoot(const QString& folder)
{
    const QString c = canonicalFolder(folder);
    if (c == QLatin1String("/"))
        return true;
    if (!QFileInfo(c).isDir())
        return false;
    const QStorageInfo storage(c);
    return storage.isValid() && canonicalFolder(storage.rootPath()) == c;
}

QString withTrailingSlash(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString homeFolder()
{
    return withTrailingSlash(QDir::homePath());
}

QString documentsFolder()
{
    const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return d.isEmpty() ? homeFolder() : d;
}

} // namespace corvane
