#include "PadraoNumerico.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace corvane::convert {

namespace {

// |x| as up to 17 significant digits d1 d2 ... and an exponent such that
// x = 0.d1d2... * 10^exponent; no digits for zero.
struct Digitos {
    char d[24];
    int n = 0;
    int expoente = 0;
};

Digitos digitos(double x)
{
    Digitos r;
    if (x == 0.0)
        return r;
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 16);
    *res.ptr = '\0';
    const char* e = std::strchr(buf, 'e');
    for (const char* p = buf; p < e; ++p)
        if (*p != '.')
            r.d[r.n++] = *p;
    r.expoente = std::atoi(e + 1) + 1;
    while (r.n > 0 && r.d[r.n - 1] == '0')
        --r.n;
    return r;
}

// Keeps `keep` digits, rounding half away from zero.
void arredonda(Digitos& r, int keep)
{
    if (r.n <= keep)
        return;
    if (keep < 0) {
        r.n = 0;
        r.expoente = 0;
        return;
    }
    const bool sobe = r.d[keep] >= '5';
    r.n = keep;
    if (sobe) {
        int i = keep - 1;
        while (i >= 0 && r.d[i] == '9') {
            r.d[i] = '0';
            --i;
        }
        if (i < 0) {
            std::memmove(r.d + 1, r.d, static_cast<std::size_t>(r.n));
            r.d[0] = '1';
            ++r.n;
            ++r.expoente;
        } else {
            ++r.d[i];
        }
    }
    while (r.n > 0 && r.d[r.n - 1] == '0')
        --r.n;
    if (r.n == 0)
        r.expoente = 0;
}

// Exact powers of ten as doubles (10^22 is the last one a double holds).
constexpr double kPotencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kInteiras[] = {1,       10,       100,       1000,       10000,      100000,
                                       1000000, 10000000, 100000000, 1000000000, 10000000000};
// The scaled value is kept below 10^9: its rounding error is then under
// 2e-7 of a unit in the last written digit, and 17 significant digits
// differ from the value by less than 1e-8 units, so only a value within
// kMargem of a half unit can round differently from the digit path.
constexpr int kMaxDigitos = 9;
constexpr double kMargem = 1e-6;

// ax * 10^k with one rounding, or a negative value when 10^|k| is not exact.
double escala(double ax, int k)
{
    if (k >= 0)
        return k <= 22 ? ax * kPotencias[k] : -1;
    return k >= -22 ? ax / kPotencias[-k] : -1;
}

// y rounded half away from zero; false near a half, where the digits of
// the 17-digit form decide.
bool arredondaEscalado(double y, std::uint64_t& m)
{
    // y is below 10^9 here: the conversion truncates exactly.
    const auto inteiro = static_cast<std::uint64_t>(y);
    const double resto = y - static_cast<double>(inteiro);
    if (std::fabs(resto - 0.5) < kMargem)
        return false;
    m = inteiro + (resto > 0.5 ? 1 : 0);
    return true;
}

// floor(log10(ax)) or one less, from the binary exponent of a normal ax
// (78913 / 2^18 is log10(2) to the precision the exponent range needs).
int expoenteDecimal(double ax)
{
    const int binario = static_cast<int>((std::bit_cast<std::uint64_t>(ax) >> 52) & 0x7ff) - 1023;
    return (binario * 78913) >> 18;
}

// Writes the `n` decimal digits of m (leading zeros kept).
char* poeDigitos(std::uint64_t m, int n, char* p)
{
    for (int i = n - 1; i >= 0; --i) {
        p[i] = static_cast<char>('0' + m % 10);
        m /= 10;
    }
    return p + n;
}

} // namespace

bool PadraoNumerico::escreveRapido(double x, char* buf, std::size_t& n) const
{
    const double ax = std::fabs(x);
    if (ax == 0.0 || !(ax >= std::numeric_limits<double>::min()) || precisao_ > kMaxDigitos)
        return false;
    char* p = buf;
    if (tipo_ == Tipo::Exponencial) {
        // A first guess of the decimal exponent from the binary one, low by at
        // most one.
        int e = expoenteDecimal(ax);
        double y = escala(ax, precisao_ - 1 - e);
        if (y >= kPotencias[precisao_]) {
            ++e;
            y = escala(ax, precisao_ - 1 - e);
        }
        std::uint64_t m = 0;
        if (y < 0 || !arredondaEscalado(y, m))
            return false;
        if (m == kInteiras[precisao_]) {
            m = kInteiras[precisao_ - 1];
            ++e;
        }
        if (m < kInteiras[precisao_ - 1] || m >= kInteiras[precisao_])
            return false;
        char digitos[kMaxDigitos];
        poeDigitos(m, precisao_, digitos);
        if (std::signbit(x))
            *p++ = '-';
        *p++ = digitos[0];
        if (precisao_ > 1) {
            std::memcpy(p, decimal_.data(), decimal_.size());
            p += decimal_.size();
            std::memcpy(p, digitos + 1, static_cast<std::size_t>(precisao_ - 1));
            p += precisao_ - 1;
        }
        *p++ = 'E';
        *p++ = e < 0 ? '-' : '+';
        // |e| stays below 40 here: three digits.
        p = poeDigitos(static_cast<std::uint64_t>(std::abs(e)), 3, p);
    } else {
        const double y = escala(ax, precisao_);
        std::uint64_t m = 0;
        if (y < 0 || y >= kPotencias[kMaxDigitos] || !arredondaEscalado(y, m))
            return false;
        if (std::signbit(x) && m > 0)
            *p++ = '-';
        const std::uint64_t inteiro = m / kInteiras[precisao_];
        int digitosInteiros = 1;
        while (digitosInteiros < kMaxDigitos + 1 && inteiro >= kInteiras[digitosInteiros])
            ++digitosInteiros;
        p = poeDigitos(inteiro, digitosInteiros, p);
        std::memcpy(p, decimal_.data(), decimal_.size());
        p += decimal_.size();
        p = poeDigitos(m % kInteiras[precisao_], precisao_, p);
    }
    n = static_cast<std::size_t>(p - buf);
    return true;
}

PadraoNumerico::PadraoNumerico(Tipo tipo, int largura, int precisao, const TFormatSettings& fs)
    : tipo_(tipo), largura_(largura), precisao_(precisao), decimal_(QString(fs.DecimalSeparator).toStdString()), fs_(fs)
{
    padrao_ = tipo == Tipo::Inteiro ? QStringLiteral("%%1d").arg(largura)
                                    : QStringLiteral("%%1.%2%3")
                                          .arg(largura)
                                          .arg(precisao)
                                          .arg(tipo == Tipo::Exponencial ? QLatin1Char('e') : QLatin1Char('f'));
}

char* PadraoNumerico::alinha(const char* texto, std::size_t n, char* p) const
{
    // Width in characters: the separator may take more than one byte.
    const std::size_t extra = decimal_.size() > 1 && std::memchr(texto, decimal_[0], n) ? decimal_.size() - 1 : 0;
    const std::size_t chars = n - extra;
    if (chars < static_cast<std::size_t>(largura_)) {
        std::memset(p, ' ', static_cast<std::size_t>(largura_) - chars);
        p += static_cast<std::size_t>(largura_) - chars;
    }
    std::memcpy(p, texto, n);
    return p + n;
}

void PadraoNumerico::escreve(int x, std::string& saida) const
{
    std::string texto(maximo(), '\0');
    texto.resize(static_cast<std::size_t>(escreve(x, texto.data()) - texto.data()));
    saida += texto;
}

void PadraoNumerico::escreve(double x, std::string& saida) const
{
    std::string texto(maximo(), '\0');
    texto.resize(static_cast<std::size_t>(escreve(x, texto.data()) - texto.data()));
    saida += texto;
}

char* PadraoNumerico::escreve(int x, char* p) const
{
    if (tipo_ != Tipo::Inteiro)
        return escreve(static_cast<double>(x), p);
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, x);
    return alinha(buf, static_cast<std::size_t>(res.ptr - buf), p);
}

char* PadraoNumerico::escreve(double x, char* p) const
{
    const bool foraDoCaminho = std::isnan(x) || std::isinf(x) || tipo_ == Tipo::Inteiro ||
                               (tipo_ == Tipo::Fixo && std::fabs(x) >= 1e18) || precisao_ < 1 || precisao_ > 17 ||
                               precisao_ > 60;
    if (foraDoCaminho) {
        const std::string texto =
            Format(padrao_, {tipo_ == Tipo::Inteiro ? QVariant(static_cast<int>(x)) : QVariant(x)}, fs_).toStdString();
        const std::size_t n = std::min(texto.size(), maximo());
        std::memcpy(p, texto.data(), n);
        return p + n;
    }
    char buf[128];
    std::size_t n = 0;
    if (escreveRapido(x, buf, n))
        return alinha(buf, n, p);
    Digitos d = digitos(x);
    const bool negativo = std::signbit(x);
    const auto poe = [&](const char* s, std::size_t k) {
        std::memcpy(buf + n, s, k);
        n += k;
    };
    if (tipo_ == Tipo::Exponencial) {
        arredonda(d, precisao_);
        if (negativo && d.n > 0)
            buf[n++] = '-';
        buf[n++] = d.n > 0 ? d.d[0] : '0';
        if (precisao_ > 1) {
            poe(decimal_.data(), decimal_.size());
            for (int i = 1; i < precisao_; ++i)
                buf[n++] = i < d.n ? d.d[i] : '0';
        }
        const int e = d.n > 0 ? d.expoente - 1 : 0;
        buf[n++] = 'E';
        buf[n++] = e < 0 ? '-' : '+';
        char ex[12];
        const auto res = std::to_chars(ex, ex + sizeof ex, std::abs(e));
        const auto k = static_cast<int>(res.ptr - ex);
        for (int i = k; i < 3; ++i)
            buf[n++] = '0';
        poe(ex, static_cast<std::size_t>(k));
    } else {
        arredonda(d, d.expoente + precisao_);
        if (negativo && d.n > 0)
            buf[n++] = '-';
        if (d.n == 0 || d.expoente <= 0) {
            buf[n++] = '0';
        } else {
            for (int i = 0; i < d.expoente; ++i)
                buf[n++] = i < d.n ? d.d[i] : '0';
        }
        if (precisao_ > 0) {
            poe(decimal_.data(), decimal_.size());
            for (int i = 0; i < precisao_; ++i) {
                const int at = d.expoente + i;
                buf[n++] = d.n > 0 && at >= 0 && at < d.n ? d.d[at] : '0';
            }
        }
    }
    return alinha(buf, n, p);
}

} // namespace corvane::convert
