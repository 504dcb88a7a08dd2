// The results folder of a transport model: its removal with the model.
// Nothing here changes the working directory, and files are deleted only
// inside the study's "Resultados".
#pragma once

#include <QString>

// Deletes every plain file of the results folder of `nome` and then the
// folder, which stays when something else (a sub-folder) is left in it.
// False when the name or the folder was refused or there was no folder.
bool RemovePastaResultados(const QString& nome);
