// The stored result times of a transport run: the consecutive spatial result
// files ("CON") a run left in its folder from the start time on, and the
// result-time list they fill.
#pragma once

#include <QString>

#include <cstddef>

class TResultDataSource;

struct TTemposResultado {
    double inicial = 0;   // the first stored time (s)
    double intervalo = 0; // between two listed times (s)
    int numTempos = 0;    // consecutive whole files found
    QString problema;     // the message of the file that is not whole and ended the list, empty when none
};

// The walk of the shared result-time reader over the "CON" files: they are
// looked for at the start and then every k model steps,
// k = the result interval in steps rounded half to even, at least 1, until a
// file is missing or the final time is passed; the listed times are those
// whose files were found. A step of 0 or less takes the result interval.
// A file without one row per node of the mesh (`numNos`; 0: not checked),
// or that cannot be read, ends the list, and `problema` names it.
TTemposResultado TemposResultadoTransporte(const QString& pasta, double tempoInicial, double tempoFinal,
                                           double intResultEsp, double passoTempo, std::size_t numNos);

// The list of `tempos` in `fonte` (one row per time).
void PreencheTemposResultado(TResultDataSource& fonte, const TTemposResultado& tempos);
