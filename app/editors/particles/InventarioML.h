// The stored results of a particle model: how many cloud and concentration
// files of the expected output times lie in its results folder, counted in
// time order up to the first expected file that is missing.
#pragma once

#include <QSet>
#include <QString>

#include <functional>

struct TEntradaInventario {
    QString estado;         // MTLESTADOEXECUCAO
    bool inserindo = false; // the row is being inserted
    bool vazio = false;     // the model table has no row
    bool temHidro = false;  // MDHID is set
    double t0 = 0;          // simulation start (s)
    double dt = 0;          // release step (s)
    double tf = 0;          // simulation end (s)
    double intNuvem = 0;    // cloud output interval and start (s)
    double inicioNuvem = 0;
    double intConc = 0; // concentration output interval and start (s)
    double inicioConc = 0;
    bool calculaConc = false; // MTLCALCULACONCENTRACAO read as an integer is not 0
};

struct TContagemResultados {
    int nuvens = 0;
    int concentracoes = 0;
    QString problema; // the message of the file that ended the counts, empty when none did
};

// The counts; `existe` tells whether a file name (no folder) is present,
// `problema` (when set) why a present one cannot be taken (empty when it
// can): such a file ends the counts as a missing one does, and its message
// is kept. A release step of 0 counts nothing.
TContagemResultados InventariaResultados(const TEntradaInventario& e, const std::function<bool(const QString&)>& existe,
                                         const std::function<QString(const QString&)>& problema = {});

// `problema` for the files of `pasta`: the message of a file that cannot be
// read as a data file (the number of particles or points of a field varies,
// so any row count is whole).
std::function<QString(const QString&)> ProblemaArquivoML(const QString& pasta);

// The names of the plain files of `pasta` (empty when it does not exist),
// read once so that the counting asks no file system per file.
QSet<QString> ArquivosDaPasta(const QString& pasta);
