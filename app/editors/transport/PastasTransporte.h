// The results folder of a transport model: which names a model may take,
// the move of its files when the name changes, and their removal with the
// model. Nothing here changes the working directory, and files are deleted
// only inside the study's "Resultados".
#pragma once

#include <QString>

// A name the model's results folder may take: not empty, not "." or "..",
// not absolute, without "\" or "/", and a valid folder name.
bool SubDiretorioTransporteValido(const QString& nome);

enum class TrocaPasta {
    Nenhuma,  // same name (case aside) or no name before: no file moves
    Existe,   // the new name's folder exists: the change is refused
    Movida,   // the old folder's files went to the new one
    SemPasta, // no folder under the old name: nothing to move
};
// The results folder goes from name `antes` to `novo` (both trimmed).
TrocaPasta RenomeiaPastaResultados(const QString& antes, const QString& novo);
