// The output times of a stored model run, found from the spatial result
// files of its folder: the walk over the time steps that lists the
// consecutive result files from the start time and stops at the first gap.
#pragma once

#include "CampoArmazenado.h"

#include <QSet>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

struct TemposResultadoEntrada {
    QString estado;            // run state code of the model
    bool registroNovo = false; // the record is being inserted or there is none
    double tempoInicial = 0;
    double tempoFinal = 0;
    double dt = 0;          // time step (s)
    double intEspacial = 0; // interval of spatial results (s)
    double intTemporal = 0; // interval of station results (s)
    // Whether the spatial result file of time t exists.
    std::function<bool(double t)> existeResultado;
    // Why the existing file of time t cannot be taken (rows short of the
    // model's, unreadable); empty when it is whole. Unset: every file is.
    std::function<QString(double t)> problemaResultado;
    // The last time (s) of the series file of station 1, none when the file
    // is missing.
    std::function<std::optional<double>()> ultimoTempoEstacao;
};

struct TemposResultado {
    int passo = 1;              // time steps between two spatial results
    int passoTemp = 1;          // time steps between two station results
    double tUltimo = 0;         // last time covered by the station results
    std::vector<double> tempos; // times of the consecutive spatial results found
    bool listou = false;        // the model has results to list (run, intervals and step set)
    QString problema;           // the message of the file that ended the list, empty when none did
};

// The output times of the model as its files give them. Each row is the
// time of the file found (start + k passo dt), so an interval that is not a
// multiple of dt (dt 40, interval 100) lists 0, 80, 160. A file that is
// not whole ends the list before its time, and `problema` names it; so does
// a list reaching kMaxTemposListados times.
TemposResultado LeTemposResultado(const TemposResultadoEntrada& e);

// The node count of mesh `malid`: the rows of each of its spatial fields.
std::size_t NosMalhaResultado(int malid);

// The section count of 1D mesh `m1did`: the rows of each of its fields.
std::size_t SecoesMalhaResultado(int m1did);

// problemaResultado for the files of `prefixo` in `pasta`, fields of
// `linhas` rows, one per `itens` (none when `linhas` is 0: nothing to
// measure the fields by).
std::function<QString(double t)> ProblemaCampo(const QString& pasta, const QString& prefixo, std::size_t linhas,
                                               ItensCampo itens);

// The same for fields of one row per node of a mesh of `numNos` nodes.
std::function<QString(double t)> ProblemaCampoNos(const QString& pasta, const QString& prefixo, std::size_t numNos);

// The consecutive fields of a run that times its files by repeated addition
// of its step (the 1D models): from `t0` by `passo` up to `tf`, every
// `k`-th step has its file of `prefixo` in `pasta`, counted up to the first
// that is missing or, with `linhas` > 0, the first that does not hold
// `linhas` rows (one per `itens`) or cannot be read; `problema` then gets
// the message that names it (TextoListaInterrompida), or up to
// kMaxTemposListados fields, `problema` then saying so.
struct CamposPorPassos {
    int n = 0;
    QString problema;
};
CamposPorPassos ContaCamposPorPassos(const QString& pasta, const QString& prefixo, double t0, double tf, double passo,
                                     long long k, std::size_t linhas, ItensCampo itens);

// The names of the spatial result files in a folder (those starting with
// `prefixo`, "M" for the hydrodynamic model), read with one listing, for
// existeResultado; the temporaries of unfinished writes are left out.
QSet<QString> ArquivosResultado(const QString& pasta, const QString& prefixo = QStringLiteral("M"));

// The station times offered for profiles: t0 + k dt (by repeated addition)
// for k = 1, 2, ... up to tUltimo, every passoTemp steps, as "#0.000".
QStringList TemposEstacao(double t0, double tUltimo, double dt, int passoTemp);
