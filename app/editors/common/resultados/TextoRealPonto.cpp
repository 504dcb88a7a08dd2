#include "TextoRealPonto.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

int copia(const char* texto, char* saida)
{
    const int n = int(std::strlen(texto));
    std::memcpy(saida, texto, size_t(n));
    return n;
}

} // namespace

int TextoRealPonto(double x, char* saida)
{
    if (std::isnan(x))
        return copia("NAN", saida);
    if (std::isinf(x))
        return copia(x < 0 ? "-INF" : "INF", saida);
    if (x == 0)
        return copia("0", saida);
    // The digits of the general text routine: 17 significant digits,
    // correctly rounded, then rounded half up to 15. The shortest digits
    // that read back as x give the same 15 when there are at most 15 of them
    // (x lies far closer to them than half a unit of the 15th) or 17 (they
    // are then the correctly rounded 17). With 16, x lies within 9 units of
    // the 17th digit of them (half the spacing of doubles), so a 16th digit
    // other than 5 rounds the same way as the 17 digits would; a 5, and the
    // subnormals with their fewer digits, take the long way.
    char buf[40];
    const double a = std::fabs(x);
    auto fim = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific).ptr;
    char digitos[18];
    int n = 0;
    const char* p = buf;
    for (; p < fim && *p != 'e'; ++p)
        if (*p != '.')
            digitos[n++] = *p;
    if ((n == 16 && digitos[15] == '5') || a < std::numeric_limits<double>::min()) {
        fim = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 16).ptr;
        n = 0;
        for (p = buf; p < fim && *p != 'e'; ++p)
            if (*p != '.')
                digitos[n++] = *p;
    }
    int expoente = 1;
    std::from_chars(p + 1 + (p[1] == '+'), fim, expoente);
    expoente += 1; // x = 0.d1d2... × 10^expoente
    if (n > 15) {
        const bool sobe = digitos[15] >= '5';
        n = 15;
        if (sobe) {
            int i = n - 1;
            while (i >= 0 && digitos[i] == '9')
                digitos[i--] = '0';
            if (i < 0) {
                std::memmove(digitos + 1, digitos, size_t(n));
                digitos[0] = '1';
                ++expoente;
            } else {
                ++digitos[i];
            }
        }
    }
    while (n > 0 && digitos[n - 1] == '0')
        --n;
    char* s = saida;
    if (std::signbit(x))
        *s++ = '-';
    if (expoente > 15 || expoente < -3) {
        *s++ = digitos[0];
        if (n > 1) {
            *s++ = '.';
            std::memcpy(s, digitos + 1, size_t(n - 1));
            s += n - 1;
        }
        *s++ = 'E';
        s = std::to_chars(s, s + 8, expoente - 1).ptr;
        return int(s - saida);
    }
    if (expoente <= 0) {
        *s++ = '0';
    } else {
        for (int i = 0; i < expoente; ++i)
            *s++ = i < n ? digitos[i] : '0';
    }
    if (n > expoente) {
        *s++ = '.';
        // Below 0.1 the digits follow -expoente zeros.
        for (int i = expoente; i < n; ++i)
            *s++ = i < 0 ? '0' : digitos[i];
    }
    return int(s - saida);
}
