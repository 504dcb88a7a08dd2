// Resampling of a time series in a text file at a fixed interval, with one
// of four interpolation kinds: 0 linear, 1 cosine ramp ("Harmônica"),
// 2 parabola limited to its three points' range, 3 parabola.
#pragma once

#include <QString>

#include <functional>

struct TFormatSettings;

// The value at T of the kind's interpolant through (X1, Y1), (X2, Y2) and,
// for the parabolas, (X3, Y3). Kinds other than 0, 2 and 3 use the cosine ramp.
double InterpolaValor(int Tipo, double T, double X1, double X2, double X3, double Y1, double Y2, double Y3);

// The most values (rows times columns, the time included) a resampling
// writes; an interval that would make more is refused before any row is made.
inline constexpr long long kMaxValoresReamostrados = 10000000;

// Told of the rows written so far and of all the rows the resampling makes,
// every kValoresPorAviso values or so; returns false to stop the resampling,
// which then leaves no output and raises EAbort.
using TProgressoReamostragem = std::function<bool(long feitas, long total)>;
inline constexpr long kValoresPorAviso = 65536;

// Reads the time column and the value columns of ArquivoEntrada ("#" lines
// are comments, an optional title line), resamples every value column at
// t0, t0 + Intervalo, ... up to the last time and writes ArquivoSaida (TAB
// separated, the user's number format). Rows sharing a time are merged: the
// running mean ends a bracket, the last of them starts the next. Raises the
// error text on a bad file (a leading field that is no number named with its
// line), an interval <= 0, fewer than three rows, fewer different times than
// the kind needs, a last time before the first, more than
// kMaxValoresReamostrados values to write, or times so large that two output
// times one interval apart would be written the same (naming the file); no
// output is written then.
void LeArquivoColunas(const QString& ArquivoEntrada, const QString& ArquivoSaida, double Intervalo, int Tipo,
                      bool PrimeiraLinhaTitulo);
// The same with the numbers read and written in `Formato` (the program's
// point format for files that other routines exchange, whatever the locale).
void LeArquivoColunas(const QString& ArquivoEntrada, const QString& ArquivoSaida, double Intervalo, int Tipo,
                      bool PrimeiraLinhaTitulo, const TFormatSettings& Formato,
                      const TProgressoReamostragem& progresso = {});
