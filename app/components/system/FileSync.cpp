/*
 * Opens the path read-only, which is enough for fsync, and closes the descriptor whether or not
 * the sync succeeded.
 */
#include "FileSync.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace corvane {

SyncResult syncToDisk(const QString& path, bool directory)
{
    const int fd = ::open(QFile::encodeName(path).constData(), directory ? O_RDONLY | O_DIRECTORY : O_RDONLY);
    if (fd < 0)
        return SyncResult::CannotOpen;
    const int rc = ::fsync(fd);
    ::close(fd);
    return rc == 0 ? SyncResult::Ok : SyncResult::CannotSync;
}

} // namespace corvane
