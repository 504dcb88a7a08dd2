// Keeping the line counts and spacings of a grid's numeric edits in step.
#pragma once

class TEditNumKqz;

// Ocupado is the caller's flag that keeps the edits' change events from
// running the synchronisation again while it writes them: when set, nothing
// happens. Nx and Ny are counts held by the caller.
void SincronizaGradeEspacamento(bool ContagemDada, bool& Ocupado, double XMax, double YMax, double XMin, double YMin,
                                TEditNumKqz* EditDx, TEditNumKqz* EditDy, int& Nx, int& Ny);
// The same with the counts in two edits (read to the nearest whole number).
void SincronizaGrade(bool ContagemDada, bool& Ocupado, double XMax, double YMax, double XMin, double YMin,
                     TEditNumKqz* EditNx, TEditNumKqz* EditNy, TEditNumKqz* EditDx, TEditNumKqz* EditDy);
