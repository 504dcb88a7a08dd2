// What a hydrodynamic run writes in the row of the wave-generation model it
// carries: the times it copies and the end of a run. Every value is a bound
// parameter.
#pragma once

// Copies the hydrodynamic model's times to model `mgoid` (MGOTEMPOINICIAL,
// MGOTEMPOFINAL) when either differs from the stored one; true when they
// were written. A missing row gets nothing.
bool GravaTemposGeracaoOnda(int mgoid, double tempoInicial, double tempoFinal);

// The model ran without errors up to `tempoFinal`: state "OK" and that final
// time.
void MarcaGeracaoOndaRodouAte(int mgoid, double tempoFinal);
