// Removal of the results of 1D transport models, alone or with the 2DH
// transport model that runs them coupled. Only a folder strictly inside the
// study's "Resultados" is emptied: a stored name that is empty, "." or ".."
// or leaves that folder removes nothing.
#pragma once

class TADOConnectionZV;

// Empties the result folders of every 1D transport model coupled to the 2DH
// transport model `mt2id` and sets their state "NT" (model `mt1id`, the
// caller's, keeps its state for the caller to set), then empties the 2DH
// model's folder and sets its state "NT".
void ApagaResultadosAcoplamento(TADOConnectionZV& conn, int mt2id, int mt1id);
