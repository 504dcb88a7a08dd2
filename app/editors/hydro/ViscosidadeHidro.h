// The turbulent viscosity table of a hydrodynamic model (VISCOSIDADEMH) as
// its group on the infiltration and viscosity page changes it, free of
// widgets: the file import, the value dialog and the region selection.
#pragma once

#include "TextImport.h"

#include <QStringList>

#include <optional>
#include <vector>

// One element per line (element, viscosity in m²/s); "#" lines skipped, every
// other line must hold both fields. An element with a row is updated, else
// added. One transaction: a failure rolls the file and an answered removal
// back and shows the format message of its line (TextoFormatoIncorreto).
bool ImportaViscosidade(const QStringList& linhas, int mdhid, int malid, const TImportacaoUi& ui);

// The value dialog: `valor` on the rows the grid shows (the element numbers
// of its filter), or on every row of the model without a filter.
void AplicaValorViscosidade(int mdhid, double valor, const std::optional<std::vector<int>>& elementosVisiveis);

// The region selection: a row of 1e-6 m²/s for each selected element without
// one; returns the elements added.
std::vector<int> AplicaRegiaoViscosidade(int mdhid, int malid, const std::vector<int>& selecionados);

// Whether the model has a row for the element (the duplicate check of a post).
bool ViscosidadeExiste(int mdhid, int elemento);
