// The shortest general text of a real with a decimal point, as the program's
// own format writes it (15 significant digits, fixed notation from 1E-4 up
// to below 1E15, "1.5E-5" and "1E20" outside), into a character buffer:
// the vector tables write millions of them.
#pragma once

inline constexpr int kTamanhoTextoReal = 32;

// Writes the text of x into `saida` (kTamanhoTextoReal characters at least,
// no terminating zero) and returns its length.
int TextoRealPonto(double x, char* saida);
