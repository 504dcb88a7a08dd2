/*
 * Turns a real into fixed-mask scientific text in a caller's buffer, using character conversion
 * and integer digit work so that no locale is involved. The padded form builds the plain text
 * first and copies it behind the blanks.
 */
#include "TextoCientificoPonto.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

int copia(const char* texto, char* saida)
{
    const int n = int(std::strlen(texto));
    std::memcpy(saida, texto, size_t(n));
    return n;
}

} // namespace

int TextoCientificoPonto(double x, int decimais, char* saida)
{
    if (std::isnan(x))
        return copia("NAN", saida);
    if (std::isinf(x))
        return copia(x < 0 ? "-INF" : "INF", saida);
    decimais = std::clamp(decimais, 0, 16);
    const int manter = 1 + decimais;
    // The digits of the pattern routine: 17 significant digits, correctly
    // rounded, then rounded half up to the digits the mask keeps (rounding
    // the exact value once would differ when the 17 digits end in 5000...).
    char digitos[24];
    int expoente = 0;
    // Zero skips the digit extraction, so these zeros and exponent 0 give "0.00E+00" for two
    // decimals.
    std::fill(digitos, digitos + manter, '0');
    if (x != 0) {
        char buf[40];
        const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 16);
        const char* e = std::find(buf, r.ptr, 'e');
        int n = 0;
        for (const char* p = buf; p < e; ++p)
            if (*p != '.')
                digitos[n++] = *p;
        // from_chars does not accept a leading plus, so it is stepped over; a minus is left for it
        // to read.
        std::from_chars(e + 1 + (e[1] == '+'), r.ptr, expoente);
        // With 16 decimals all 17 digits are kept and there is no next digit to round by.
        if (n > manter && digitos[manter] >= '5') {
            int i = manter - 1;
            while (i >= 0 && digitos[i] == '9')
                digitos[i--] = '0';
            // All kept digits were 9: 9.996 with two decimals goes from 999 to 000, then 100 with
            // the exponent raised, "1.00E+01".
            if (i < 0) {
                digitos[0] = '1';
                ++expoente;
            } else {
                ++digitos[i];
            }
        }
    }
    char* p = saida;
    if (x < 0)
        *p++ = '-';
    *p++ = digitos[0];
    if (decimais > 0) {
        *p++ = '.';
        std::memcpy(p, digitos + 1, size_t(decimais));
        p += decimais;
    }
    *p++ = 'E';
    *p++ = expoente < 0 ? '-' : '+';
    const int absoluto = std::abs(expoente);
    if (absoluto < 10)
        *p++ = '0';
    p = std::to_chars(p, p + 4, absoluto).ptr;
    return int(p - saida);
}

int CampoCientificoPonto(double x, int decimais, int largura, char* saida)
{
    char texto[kTamanhoTextoCientifico];
    const int n = TextoCientificoPonto(x, decimais, texto);
    // A text longer than the width gets no blanks and is not cut.
    const int brancos = std::max(0, largura - n);
    std::memset(saida, ' ', size_t(brancos));
    std::memcpy(saida + brancos, texto, size_t(n));
    return brancos + n;
}
