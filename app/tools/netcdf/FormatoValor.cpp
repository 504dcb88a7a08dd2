/*
 * Writes one double as fixed-width scientific text by editing the digit string directly, so
 * rounding is done on decimal digits and not by the C library.
 */
#include "FormatoValor.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace corvane::netcdf {

void acrescentaValor(QByteArray& out, double x, QChar decimal)
{
    if (!std::isfinite(x))
        x = kValorAusente;
    const char sep = decimal.toLatin1() ? decimal.toLatin1() : '.';
    // Negative zero also compares equal here, so it is written without a sign.
    if (x == 0) {
        out += '0';
        out += sep;
        out += "00000000E+00";
        return;
    }
    // 17 significant digits, exactly as the general formatter takes them,
    // then rounded half away from zero to 9.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.16e", std::fabs(x));
    char digits[18];
    int n = 0;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.')
            digits[n++] = *p;
    int exponent = std::atoi(p + 1);
    // The tenth digit decides the rounding, and a carry runs left through nines: 9.9999999996
    // becomes 1.00000000 with the exponent raised to 1, giving 1.00000000E+01.
    if (digits[9] >= '5') {
        int i = 8;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i < 0) {
            digits[0] = '1';
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    if (x < 0)
        out += '-';
    out += digits[0];
    out += sep;
    out.append(digits + 1, 8);
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out += e;
}

} // namespace corvane::netcdf
