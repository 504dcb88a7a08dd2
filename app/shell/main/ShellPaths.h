// Folder tests of the main window and the study register on Linux paths:
// canonical, case-sensitive, compared by path components.
#pragma once

#include <QString>

namespace corvane {

// The folder resolved (links followed) when it exists, else cleaned; never
// with a trailing "/" except the root itself.
QString canonicalFolder(const QString& folder);

// True when `folder` is `base` or lies inside it, comparing whole path
// components ("/d/estudos2" is not under "/d/estudos").
bool liesUnder(const QString& folder, const QString& base);

// True for "/" and for the root of a mounted file system: moving a whole
// disk's files into a study folder is never what the user meant.
bool isDiskRoot(const QString& folder);

// The folder with one trailing "/".
QString withTrailingSlash(const QString& folder);

// Where pickers start when nothing better exists: the user's home, and the
// user's documents folder.
QString homeFolder();
QString documentsFolder();

} // namespace corvane
