/*
 * Gives out, recognises, commits and clears temporary files, all by one marker in the name. A
 * writer takes a name, fills and closes the file, then commits it; what is never committed stays
 * until a sweep of its folder. The only shared state is the counter behind the names.
 */
#include "PartialFile.h"

#include "ClientDataSetTypes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <system_error>

namespace corvane {

namespace {

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

QString partialFileName(const QString& finalPath)
{
    // The counter tells apart names taken by several threads, the process id those of concurrent
    // processes: "a.CDS" may give "a.CDS.parcial~4711-0", then "-1".
    static std::atomic<unsigned> serial{0};
    return QStringLiteral("%1%2%3-%4").arg(finalPath, QLatin1String(kPartialFileMarker)).arg(::getpid()).arg(serial++);
}

bool isPartialFileName(const QString& fileName)
{
    return QFileInfo(fileName).fileName().contains(QLatin1String(kPartialFileMarker));
}

void commitPartialFile(const QString& partialPath, const QString& finalPath)
{
    std::error_code ec;
    std::filesystem::rename(fsPath(partialPath), fsPath(finalPath), ec);
    if (ec) {
        QFile::remove(partialPath);
        throw ClientDataSetError(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                     .arg(finalPath, QString::fromStdString(ec.message())));
    }
}

int removePartialFiles(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList({QLatin1Char('*') + QLatin1String(kPartialFileMarker) + QLatin1Char('*')},
                                            QDir::Files | QDir::Hidden | QDir::System);
    int removed = 0;
    // A file that cannot be removed is left out of the count and does not stop the sweep.
    for (const QString& n : names)
        if (QFile::remove(dir.filePath(n)))
            ++removed;
    return removed;
}

} // namespace corvane
