// Line counts and spacings of a regular grid kept in step.
#pragma once

// ContagemDada false: the spacings Dx, Dy are given and the counts derived
// (a ratio within 1e-9 of a whole number counts as that number, so 0.3 by
// 0.1 gives 4 lines); then, always, the spacings follow from the counts
// (0 for fewer than two lines).
void CalculaDivisoesGrade(bool ContagemDada, double XMax, double YMax, double XMin, double YMin, double& Dx, double& Dy,
                          int& Nx, int& Ny);

// Grid line counts for a region larguraX by larguraY: a count below 1 is not
// given and gets padrao lines on the longer side and max(minimo, the
// proportional count) on the shorter; spacings are side / (count - 1).
void DimensionaGrade(double larguraX, double larguraY, int& nX, int& nY, double& dX, double& dY, int minimo,
                     int padrao);
