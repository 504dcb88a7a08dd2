/*
 * Recomputes a grid's line counts and spacings through CalculaDivisoesGrade and writes them back
 * into the edits, with the caller's Ocupado flag held during the writes.
 */
#include "GridSync.h"

#include "EditNum.h"
#include "GridDivisions.h"

#include <cmath>

void SincronizaGradeEspacamento(bool ContagemDada, bool& Ocupado, double XMax, double YMax, double XMin, double YMin,
                                TEditNumKqz* EditDx, TEditNumKqz* EditDy, int& Nx, int& Ny)
{
    if (Ocupado)
        return;
    Ocupado = true;
    double dx = EditDx->Value(), dy = EditDy->Value();
    CalculaDivisoesGrade(ContagemDada, XMax, YMax, XMin, YMin, dx, dy, Nx, Ny);
    EditDx->setValue(dx);
    EditDy->setValue(dy);
    Ocupado = false;
}

void SincronizaGrade(bool ContagemDada, bool& Ocupado, double XMax, double YMax, double XMin, double YMin,
                     TEditNumKqz* EditNx, TEditNumKqz* EditNy, TEditNumKqz* EditDx, TEditNumKqz* EditDy)
{
    if (Ocupado)
        return;
    int nx = static_cast<int>(std::nearbyint(EditNx->Value())), ny = static_cast<int>(std::nearbyint(EditNy->Value()));
    // The flag must still be clear here, or this call would return without computing. It also
    // comes back clear, which is why it is set again for the counts.
    SincronizaGradeEspacamento(ContagemDada, Ocupado, XMax, YMax, XMin, YMin, EditDx, EditDy, nx, ny);
    // The counts are written under the flag too, so their change events stay quiet.
    Ocupado = true;
    EditNx->setValue(nx);
    EditNy->setValue(ny);
    Ocupado = false;
}
