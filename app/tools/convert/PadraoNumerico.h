// A number pattern of the result export ("%012.004e", "%012.004f",
// "%005d") prepared once and applied to many values, writing the same text
// as the component library's Format (17 significant digits rounded half away
// from zero, at least three exponent digits, blanks on the left up to the
// width) into a byte buffer, without parsing the pattern per value.
#pragma once

#include "DelphiFormat.h"

#include <QString>

#include <algorithm>
#include <string>

namespace corvane::convert {

class PadraoNumerico {
public:
    enum class Tipo { Exponencial, Fixo, Inteiro };
    PadraoNumerico(Tipo tipo, int largura, int precisao, const TFormatSettings& fs);

    // Appends the value's text (UTF-8).
    void escreve(double x, std::string& saida) const;
    void escreve(int x, std::string& saida) const;
    // Writes the value's text at `p`, which has room for maximo() bytes;
    // returns the end of what was written.
    char* escreve(double x, char* p) const;
    char* escreve(int x, char* p) const;
    // The most bytes one value takes: the width, or the longest text (a fixed
    // 1e308 with 60 decimals) when that is wider.
    std::size_t maximo() const { return static_cast<std::size_t>(std::max(largura_, 0)) + 400; }
    // The width the values are padded to (a longer value is written whole).
    int largura() const { return largura_; }

private:
    char* alinha(const char* texto, std::size_t n, char* p) const;
    // The text of a finite value from its digits scaled to an integer, for the
    // few digits the export asks for; false where the value needs the full
    // 17-digit path (near a half unit, out of range, too many digits).
    bool escreveRapido(double x, char* buf, std::size_t& n) const;
    Tipo tipo_;
    int largura_, precisao_;
    std::string decimal_; // the decimal separator in UTF-8
    QString padrao_;      // for the values the fast path leaves to Format
    TFormatSettings fs_;
};

} // namespace corvane::convert
