// A change of the name of a model's results folder: decided before the row
// is stored, carried out after it (the model window's frame takes both steps
// for every window). On Linux a name that differs only in letter case is
// another folder, so such a change moves the files too.
#pragma once

#include <QString>

#include <optional>
#include <utility>

enum class TTrocaNomePasta {
    Nenhuma, // the same name, or no name before: nothing moves
    Existe,  // another folder of the new name exists: the change is refused
    Move,    // the files move once the row holds the new name
};

// What a change from `antes` to `depois` (both trimmed) asks for.
TTrocaNomePasta AvaliaTrocaNomePasta(const QString& antes, const QString& depois);

// Moves the results folder of `antes` to `depois` (after the row took the
// new name). True when everything moved, or nothing was there to move; false
// when files stayed behind: those that moved go back, so the old folder holds
// the results as before and the row must take the old name again.
bool MovePastaResultados(const QString& antes, const QString& depois);

// Makes the results folder `pasta` of a model (under the study's
// "Resultados"; nothing for a name SubDiretorioValido refuses), so that a
// model stored once can be verified and run at once.
void CriaPastaResultados(const QString& pasta);

// What the window says when MovePastaResultados returned false.
QString TextoPastaMantida();

// A rename a post decided: the stored name and the new one.
using TRenomeiaPasta = std::optional<std::pair<QString, QString>>;
