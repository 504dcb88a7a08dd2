/*
 * Walks the contour lengths to find the contour holding a position, then steps inside it with
 * wrap-around.
 */
#include "VizinhoContorno.h"

int VizinhoNoContorno(const std::vector<int32_t>& nn2c, int pos, int passo)
{
    if (pos < 0)
        return -1;
    int inicio = 0;
    for (int32_t n : nn2c) {
        if (pos < inicio + n) {
            if (n < 2)
                return -1;
            // Adding n before the second remainder keeps a backward step in range: with n 4,
            // offset 0 and passo -1, -1 % 4 is -1, then 3.
            const int local = ((pos - inicio + passo) % n + n) % n;
            return inicio + local;
        }
        inicio += n;
    }
    return -1;
}
