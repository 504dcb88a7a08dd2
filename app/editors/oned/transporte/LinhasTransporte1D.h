// The rows a 1D transport model starts with on its mesh, written without
// widgets: initial concentrations per section, the upstream and open
// boundaries with their sections, and the dispersion constant per section.
#pragma once

class TADOConnectionZV;

// The default rows of model `mt1id` of kind `tipo` on mesh `m1did`: one
// initial-condition row per section (generic concentration 0.05, or 0 for
// kind 0), the upstream header with one row per type-6 section, the open
// header with one row per type-1 section, and one dispersion row of 0.01 per
// section. Values are bound, so the user's locale never reaches the SQL.
void LancaLinhasTransporte1D(TADOConnectionZV& conn, int mt1id, int m1did, int tipo);
