// Forcing a file's data, or a folder's entries, to the disk before a rename
// makes it the file that counts.
#pragma once

#include <QString>

namespace corvane {

enum class SyncResult { Ok, CannotOpen, CannotSync };

// fsync of `path` (a folder when `directory`); what failed otherwise.
SyncResult syncToDisk(const QString& path, bool directory);

} // namespace corvane
