// What a hydrodynamic run writes in the rows of the 1D hydrodynamic models
// coupled to it. Every value is a bound parameter.
#pragma once

// Every 1D model coupled to hydrodynamic model `mdhid` (its ACOPLAMENTO1D
// rows) ran without errors up to `tempoFinal`: state "OK" and that final time.
void MarcaKelvra1DAcopladosRodaramAte(int mdhid, double tempoFinal);
