// An absorption group's time series imported from the lines of a text file:
// each line not starting with "#" is one step, its values (after the
// informative first field) on the columns the model kind reads. One
// transaction on the project connection with a prepared, bound insert.
#pragma once

#include "TextImport.h"

#include <QStringList>

// Imports into group `grupo` of a model of kind `tipo`; the user is asked
// (ui.confirm) whether to remove the rows already there. Any failure (a field
// that does not read, a database error) rolls the whole import back and is
// shown with ui.showError; true when the rows were committed.
bool ImportaConcentracoesAbsorcao(const QStringList& linhas, int grupo, int tipo, const TImportacaoUi& ui);
