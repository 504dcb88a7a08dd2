#include "PadraoNumerico.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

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

} // namespace

PadraoNumerico::PadraoNumerico(Tipo tipo, int largura, int precisao, const TFormatSettings& fs)
    : tipo_(tipo), largura_(largura), precisao_(precisao), decimal_(QString(fs.DecimalSeparator).toStdString()), fs_(fs)
{
    padrao_ = tipo == Tipo::Inteiro ? QStringLiteral("%%1d").arg(largura)
                                    : QStringLiteral("%%1.%2%3")
                                          .arg(largura)
                                          .arg(precisao)
                                          .arg(tipo == Tipo::Exponencial ? QLatin1Char('e') : QLatin1Char('f'));
}

void PadraoNumerico::alinha(const char* texto, std::size_t n, std::string& saida) const
{
    // Width in characters: the separator may take more than one byte.
    const std::size_t extra = decimal_.size() > 1 && std::memchr(texto, decimal_[0], n) ? decimal_.size() - 1 : 0;
    const std::size_t chars = n - extra;
    if (chars < static_cast<std::size_t>(largura_))
        saida.append(static_cast<std::size_t>(largura_) - chars, ' ');
    saida.append(texto, n);
}

void PadraoNumerico::escreve(int x, std::string& saida) const
{
    if (tipo_ != Tipo::Inteiro) {
        escreve(static_cast<double>(x), saida);
        return;
    }
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, x);
    alinha(buf, static_cast<std::size_t>(res.ptr - buf), saida);
}

void PadraoNumerico::escreve(double x, std::string& saida) const
{
    const bool foraDoCaminho = std::isnan(x) || std::isinf(x) || tipo_ == Tipo::Inteiro ||
                               (tipo_ == Tipo::Fixo && std::fabs(x) >= 1e18) || precisao_ < 1 || precisao_ > 17 ||
                               precisao_ > 60;
    if (foraDoCaminho) {
        saida +=
            Format(padrao_, {tipo_ == Tipo::Inteiro ? QVariant(static_cast<int>(x)) : QVariant(x)}, fs_).toStdString();
        return;
    }
    Digitos d = digitos(x);
    const bool negativo = std::signbit(x);
    char buf[128];
    std::size_t n = 0;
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
    alinha(buf, n, saida);
}

} // namespace corvane::convert
