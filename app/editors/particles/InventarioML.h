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
};

// The counts; `existe` tells whether a file name (no folder) is present.
// A release step of 0 counts nothing.
TContagemResultados InventariaResultados(const TEntradaInventario& e,
                                         const std::function<bool(const QString&)>& existe);

// The names of the plain files of `pasta` (empty when it does not exist),
// read once so that the counting asks no file system per file.
QSet<QString> ArquivosDaPasta(const QString& pasta);
