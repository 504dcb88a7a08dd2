// What a hydrodynamic run writes in the row of a 2DH transport model it
// carries (the water-quality or the cohesive-sediment model): its time step
// and the end of a run. Every value is a bound parameter.
#pragma once

// The stored time step (MT2INTTEMPOSIMULACAOTRANSP) of model `mt2id`; 0 when
// the row or the value is missing.
double PassoTempoTransporte(int mt2id);

// Stores `passo` as the model's time step when it differs from the stored
// one; true when it was written.
bool GravaPassoTempoTransporte(int mt2id, double passo);

// The model ran without errors up to `tempoFinal`: state "OK" and that final
// time.
void MarcaTransporteRodouAte(int mt2id, double tempoFinal);
