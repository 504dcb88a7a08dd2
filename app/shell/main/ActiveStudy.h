// The folders of the active study that the program works in: its base and
// scratch folders and the default folders of the data files' and maps' file
// dialogs. Set when a study is activated and whenever its base folder moves.
#pragma once

#include <QString>

namespace corvane {

// Makes `base` the active study's base folder.
void setActiveStudyFolders(const QString& base);

} // namespace corvane
