// The 1D transport models that read their hydrodynamics from a 1D
// hydrodynamic model start over when that model's results change.
#pragma once

// Deletes the result files of every 1D transport model of the 1D
// hydrodynamic model `mh1id` and sets their run state "NT". A model whose
// folder is missing or cannot hold results of its own keeps its files; no
// message is shown.
void ReiniciaModelosTransp1D(int mh1id);
