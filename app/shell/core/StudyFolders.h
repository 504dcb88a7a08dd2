// The folders of a study and the names of its result files. Every study's base
// folder holds six fixed sub-folders; the results of each model lie in a
// sub-folder of "Resultados" named by the model's directory column.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The six sub-folders of every study folder, in their fixed order.
extern const std::array<QString, 6> SubDiretoriosProjeto;

// DiretorioBase + "Resultados/" + the trimmed model folder + "/" (not created).
QString DiretorioResultados(const QString& modelDir);

// The file name (no folder) of a spatial result at `tempo` seconds: the prefix,
// the whole seconds of tempo + 0.1 in at least eight digits, "m000.CDS".
QString NomeArquivoResultado(const QString& prefix, double tempo);

// Moves every file of the tree `origem` into the tree `destino`, replacing
// files of the same name; emptied sub-folders of the source are removed, the
// source itself stays. A destination inside the source is left in place and
// never walked into. Files that cannot be moved stay where they were.
void MoveDiretorio(const QString& origem, const QString& destino);

namespace corvane {

// The results folder of a model when files may be deleted from it: only a
// folder strictly inside the active study's "Resultados" (compared as
// canonical paths, links followed), never for a name the folder-name rule
// refuses (SubDiretorioValido of the trimmed name) or when no study is
// active. Empty otherwise.
std::optional<QString> resultFolderForDeletion(const QString& modelDir);
// The same under the study folder `studyDir` (a mesh's study, which need not
// be the active one): empty when `studyDir` is empty.
std::optional<QString> resultFolderForDeletion(const QString& modelDir, const QString& studyDir);

// Deletes the files (read-only and hidden ones too) of the model's results
// folder and the animation pictures of its "GIF" folder, which are drawn
// from them; other sub-folders stay. False when the folder was refused or is
// missing; a file that cannot be deleted is skipped.
bool deleteResultFiles(const QString& modelDir);
bool deleteResultFiles(const QString& modelDir, const QString& studyDir);

} // namespace corvane
