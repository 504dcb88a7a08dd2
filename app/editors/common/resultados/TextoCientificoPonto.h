// The scientific text of a real with a decimal point, as the program's own
// format writes the masks "0.<d zeros>E+00" (one integer digit, d decimals,
// a signed exponent of two digits at least), into a character buffer: the
// particle exchange files write millions of them.
#pragma once

inline constexpr int kTamanhoTextoCientifico = 32;

// Writes the text of x with `decimais` decimals (0 to 16) into `saida`
// (kTamanhoTextoCientifico characters at least, no terminating zero) and
// returns its length.
int TextoCientificoPonto(double x, int decimais, char* saida);

// The same text right-aligned in `largura` characters (longer texts are
// kept whole); returns the length written.
int CampoCientificoPonto(double x, int decimais, int largura, char* saida);
