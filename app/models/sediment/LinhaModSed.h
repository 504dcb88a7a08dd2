// What a hydrodynamic run writes in the row of the non-cohesive sediment
// model it carries: its time step and the end of a run. Every value is a
// bound parameter.
#pragma once

// The stored time step (MSDPASSOTEMPO) of model `msdid`; 0 when the row or
// the value is missing.
double PassoTempoModSed(int msdid);

// Stores `passo` as the model's time step when it differs from the stored
// one; true when it was written.
bool GravaPassoTempoModSed(int msdid, double passo);

// The model ran without errors up to `tempoFinal`: state "OK" and that final
// time.
void MarcaModSedRodouAte(int msdid, double tempoFinal);
