/*
 * Maps a menu number to one incomplete factorisation with preset parameters and returns that
 * routine's error code. The choices share the arrays in the work structure, so another call with
 * the same structure overwrites the earlier factors. Presets with a fill or tolerance write it
 * back through the pointers, and option 5 takes its input from those same two values.
 */
#include "sparse/ilu_menu.h"

#include "sparse/ilu0.h"
#include "sparse/ilu_variants.h"
#include "sparse/ilut.h"

namespace corvane::sparse {

int32_t factorByMenu(int32_t option, int32_t n, double* a, int32_t* ja, const int32_t* ia, const IluMenuWork& f,
                     double* dropTolerance, int32_t* fill)
{
    int32_t ierr = 0;
    auto ilut = [&](int32_t lfil, double tol) {
        *fill = lfil;
        *dropTolerance = tol;
        ILUT(n, a, ja, ia, lfil, tol, f.alu, f.jlu, f.ju, f.iwk, f.w, f.jw, &ierr);
    };
    auto ilutp = [&](int32_t lfil) {
        *fill = lfil;
        *dropTolerance = 1e-4;
        ILUTP(n, a, ja, ia, lfil, 1e-4, 1.0, n, f.alu, f.jlu, f.ju, f.iwk, f.w, f.jw, f.iperm, &ierr);
    };
    auto iluk = [&](int32_t level) {
        *fill = level;
        ILUK(n, a, ja, ia, level, f.alu, f.jlu, f.ju, f.levs, f.iwk, f.w, f.jw, &ierr);
    };
    auto ilud = [&](double alph, double tol) {
        *dropTolerance = tol;
        ILUD(n, a, ja, ia, alph, tol, f.alu, f.jlu, f.ju, f.iwk, f.w, f.jw, &ierr);
    };
    switch (option) {
    case 2:
        MILU0(n, a, ja, ia, f.alu, f.jlu, f.ju, f.iwk, f.jw, &ierr);
        break;
    case 3:
        ilut(5, 1e-4);
        break;
    case 4:
        // A row has at most n - 1 entries on either side of the diagonal, so a fill of n never
        // cuts any; only the tolerance still drops entries.
        ilut(n, 1e-15);
        break;
    case 5:
        ILUT(n, a, ja, ia, *fill, *dropTolerance, f.alu, f.jlu, f.ju, f.iwk, f.w, f.jw, &ierr);
        break;
    case 6:
        ilutp(5);
        break;
    case 7:
        ilutp(10);
        break;
    case 8:
        ilutp(15);
        break;
    case 9:
        iluk(0);
        break;
    case 10:
        iluk(1);
        break;
    case 11:
        iluk(3);
        break;
    case 12:
        iluk(6);
        break;
    case 13:
        ilud(0.0, 0.075);
        break;
    case 14:
        ilud(1.0, 0.075);
        break;
    case 15:
        ilud(1.0, 0.01);
        break;
    // Option 1 and numbers outside 2..15 land here; *fill and *dropTolerance stay as they were.
    default:
        ILU0(n, a, ja, ia, f.alu, f.jlu, f.ju, f.iwk, f.jw, &ierr);
        break;
    }
    return ierr;
}

} // namespace corvane::sparse
