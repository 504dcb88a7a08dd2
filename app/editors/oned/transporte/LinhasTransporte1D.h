// The rows a 1D transport model starts with on its mesh, written without
// widgets: initial concentrations per section, the upstream and open
// boundaries with their sections, and the dispersion constant per section;
// and the bulk change of a per-section column.
#pragma once

#include <QString>

#include <optional>
#include <vector>

class TADOConnectionZV;

// The default rows of model `mt1id` of kind `tipo` on mesh `m1did`: one
// initial-condition row per section (generic concentration 0.05, or 0 for
// kind 0), the upstream header with one row per type-6 section, the open
// header with one row per type-1 section, and one dispersion row of 0.01 per
// section. Values are bound, so the user's locale never reaches the SQL.
void LancaLinhasTransporte1D(TADOConnectionZV& conn, int mt1id, int m1did, int tipo);

// Deletes every per-section row of model `mt1id`: its boundary headers with
// their section rows and series, its initial conditions and dispersion
// constants (stations and meteorological series stay).
void RemoveLinhasTransporte1D(TADOConnectionZV& conn, int mt1id);

// The bulk change of a per-section column of model `mt1id` in `tabela`
// (CONDICAOINICIALSORVEL or DIFUSIVIDADEBETA; `coluna` one of its columns
// from the constituent table): column := column × fator + valor on every
// row of the model, or on the rows of `secoes` only, in one transaction. An
// empty value changes nothing; an empty cell stays empty.
void AlteraColunaPorSecao1D(TADOConnectionZV& conn, const QString& tabela, const QString& coluna, int mt1id,
                            double fator, std::optional<double> valor, const std::optional<std::vector<int>>& secoes);
