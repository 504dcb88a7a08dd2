// The values of every section of a 1D transport run at one stored output
// time, or their mean over a range of times, read from the spatial result
// files ("MQU" + time + "m000.CDS"): the map program's point file ("X,Y,C",
// the section's centre and bank ends) or the one-time table of the result
// window ("X", the kind's value fields, "SECAO").
#pragma once

#include <QString>

#include <cstddef>

class TSecoes;

struct TExtracaoSecoes1D {
    int tipo = 0; // model kind 0-10
    double tInicial = 0, tFinal = 0, passo = 0;
    bool media = false;                     // mean from tInicial to tFinal; one time otherwise
    bool texto = false;                     // the point file; the table otherwise
    QString pasta;                          // the model's result folder
    QString arquivo;                        // the file written (replaced)
    QString campo = QStringLiteral("CONC"); // the field of the point file
    int tipoSaida = 0;                      // 5: water age
    double unidadeIdade = 3600;             // seconds in the age's unit
    double T90 = 0;                         // seconds for a 90 % decay
    double altitude = 0;                    // the mesh's, for the OD saturation
};

struct TExtremosSecoes1D {
    double maximo = -1e100, minimo = 1e100;
};

// Writes e.arquivo for the sections of `secoes`; a file row whose section
// is not in the network writes nothing. A mean divides by the files read;
// its times must be in order. Throws with the file's name when a result
// file is missing or lacks a field read.
TExtremosSecoes1D ExtraiValoresSecoes(const TSecoes& secoes, const TExtracaoSecoes1D& e);

// The number of spatial result files listed for a model: from `tInicial` by
// `passo` up to `tFinal`, every m-th step (m = intervalo / passo rounded
// half to even, at least 1) has its file, counted up to the first missing
// one. 0 when the step or the interval is not positive. With `secoes` > 0 a
// file without one row per section (or unreadable) ends the count, named in
// `problema` (empty when none did).
int ContaResultadosTransp1D(const QString& pasta, double tInicial, double tFinal, double passo, double intervalo,
                            std::size_t secoes = 0, QString* problema = nullptr);
