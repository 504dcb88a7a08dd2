// The measured solar radiation, air temperature and humidity of a
// water-quality model (RADTEMPARUMDMODTRANS): the removal of a step with the
// renumbering of the later ones, the import of a series file, and its graph
// in the graph program from a tab-separated data file.
#pragma once

#include "TextImport.h"

#include <QString>
#include <QStringList>

#include <vector>

class TADOConnectionZV;
class TGrapher;

// One step of the series: its time in seconds, hours, days and as a date
// (days from 1899-12-30), and the three measured values.
struct TLinhaDadosMedidos {
    double tempo = 0, horas = 0, dias = 0, dataHora = 0;
    double radiacao = 0, temperatura = 0, umidade = 0;
};

// The data file of the graph: the header from "Tempo", "dias", "Data" and
// the three variables' captions, then one line per step, tab-separated, in
// UTF-8 with a decimal point ("%10.4f", "%6.2f", "%6.2f", then "%g").
// Raises the file error when it cannot be written.
void EscreveDadosMedidos(const QString& arquivo, const std::vector<TLinhaDadosMedidos>& linhas,
                         const QStringList& variaveis);

// Deletes step `passo` of model `mt2id` and lowers the later steps by one,
// in one transaction (the later steps pass through negative numbers, so no
// two rows of the model ever hold the same step).
void RemovePassoRadTempUmd(TADOConnectionZV& conexao, int mt2id, int passo);

// The columns of a series file: an informative index, radiation, air
// temperature and humidity.
std::vector<TCamposTabela> CamposRadTempUmd();

// What the graph of the measured series draws.
struct TPedidoDadosMedidos {
    QString arquivo;
    int indiceTempo = 1; // 0 seconds, 1 hours, 2 days, 3 date and time
    bool radiacao = true, temperatura = false, umidade = false;
    QStringList variaveis; // the captions of the three check boxes
    int linhas = 0;
    int formatoNumero = 1; // 0 exponential, 1 decimal, 2 compact
    double digitos = 2;
};

// The columns, colours and symbols of the three variables.
struct TSerieDadosMedidos {
    int coluna, cor, simbolo;
};
TSerieDadosMedidos SerieDadosMedidos(int variavel);

// The graph in a new plot document of `app`, the program shown at the end.
void DesenhaGraficoDadosMedidos(TGrapher& app, const TPedidoDadosMedidos& p);
