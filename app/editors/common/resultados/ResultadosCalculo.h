// Quantities derived from the stored hydrodynamic results that every result
// page of the hydrodynamic window shares.
#pragma once

// Bottom shear stress (Pa) of a depth-averaged current U, V (m/s) over a
// water column H (m) and a bottom roughness amplitude `rugosidade` (m), with
// rhoG = water density × gravity. The Chézy coefficient is C = 18 log10(y)
// with y = 6 H / (β rugosidade), never below 10 (y at least 3.593813664);
// with waves β = e^x grows with the near-bed orbital velocity UBM (m/s) and
// with the angle between the current and the wave direction DPO (radians),
// x at most 4.6051 (β ≤ 100). τ = rhoG (U² + V²) / C².
double CalculaTensaoFundo(bool comOndas, double rhoG, double U, double V, double H, double rugosidade, double DPO,
                          double UBM);
