// Controls and handlers the netCDF tools' windows share: the limit lists,
// the time-zone field and the choice of one output file or one folder.
#pragma once

#include <QString>

class QWidget;
class TComboBoxcxZv;
class TEditNumKqz;
class TEditZv;

namespace corvane::netcdf {

// A list of grid rows named `name`, wide enough for `chars` characters.
TComboBoxcxZv* listaDeLimite(const QString& name, QWidget* parent, int chars = 10);

// A field that shows a file or folder chosen with its "..." dialog: read
// only, with the read-only look, filled by the program alone.
TEditZv* campoDeEscolha(const QString& name, QWidget* parent);

// Whole hours from UTC, negatives allowed, -3 to begin with.
TEditNumKqz* campoFuso(QWidget* parent);

// Per-station mode shows the folder edit and its label, single-file mode the
// file edit and its label.
void mostraModoSaida(bool porEstacao, QWidget* pasta, QWidget* rotuloPasta, QWidget* arquivo, QWidget* rotuloArquivo);

// The folder dialog (new folders allowed) in per-station mode, otherwise the
// data module's shared save dialog; a choice fills the matching edit.
void escolheSaida(QWidget* window, bool porEstacao, TEditZv* pasta, TEditZv* arquivo);

} // namespace corvane::netcdf
