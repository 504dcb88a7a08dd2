// A data file is written whole under a temporary name beside its final name
// and then renamed over it (atomic within one filesystem), so whoever opens
// the final name meets the old file or the complete new one, never a file
// half written. The temporary names carry one marker; a file whose name holds
// it was left by a writer that did not finish (a killed run).
#pragma once

#include <QString>

namespace corvane {

// The marker of temporary names: final name + marker + a tag unique in the
// process. It does not end in ".CDS", so no listing of result files takes it.
inline constexpr char kPartialFileMarker[] = ".parcial~";

// A temporary name for `finalPath`, in its folder, unique within the process.
QString partialFileName(const QString& finalPath);

// True when the file name (with or without its folder) is a temporary one.
bool isPartialFileName(const QString& fileName);

// Renames the finished temporary `partialPath` over `finalPath`; removes the
// temporary and throws ClientDataSetError naming `finalPath` when it cannot.
void commitPartialFile(const QString& partialPath, const QString& finalPath);

// Removes the temporaries left in `folder` (its files only, not those of its
// sub-folders); returns how many went.
int removePartialFiles(const QString& folder);

} // namespace corvane
