// Help topics of the stored-query windows.
#pragma once

#include <QString>

// The topic "P_TFRMMOSTRACONSULTA_n".
QString queryHelpTopic(int n);
// Opens that topic of the program's help file when the file is present, and
// says otherwise that no help is installed.
void openQueryHelp(int n);
// Opens a named topic of the program's help file, as openQueryHelp.
void openHelpTopic(const QString& topic);
