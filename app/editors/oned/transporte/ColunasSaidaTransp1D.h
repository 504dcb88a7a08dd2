// The output columns of a 1D transport model's result exports and graphs:
// for each output and model kind, the one ordered list of values that
// gives the header, the data and the graph's column numbers, so the three
// cannot disagree. Each value is a result field, a sum of fields (Kjeldahl
// and total nitrogen, total phosphorus) or OD minus its saturation; the
// maps draw those the same way. No window state: the model's kind and its
// two calculation choices decide everything.
#pragma once

#include "Substancias.h"

#include <QChar>
#include <QString>

#include <vector>

// The outputs that share the list.
enum class TSaidaTransp1D {
    TextoEstacoes,   // station series text table: per station, from column 5
    TabelaEstacao,   // station table (after "TEMPO")
    TextoSecoes,     // section series text table: per section, from column 5
    TabelaResultado, // series and profile tables (after "TEMPO" or "X")
};

// What decides the columns.
struct TOpcoesSaida1D {
    int tipo = 0;            // MT1TIPOMODELO 0-9
    int calcSalinidade = 0;  // MT1TIPOCALCSALINIDADE: 1 computed by the model
    int calcTemperatura = 0; // MT1TIPOCALCTEMPERATURA: 1 computed by the model
    bool idade = false;      // the generic substance's water age is written too
};

// One output column.
struct TColunaSaida1D {
    TTipoSubstancia tipo;  // the value it holds (Euleriano: the generic "CONC")
    bool idade = false;    // the water age of "CONC" instead of "CONC" itself
    bool semValor = false; // a table field that this kind's files cannot fill
    double fator = 1;      // scale of the written value (zooplankton × 1000)
    QString nome;          // text outputs: header prefix before the name; tables: field name
};
using TColunasSaida1D = std::vector<TColunaSaida1D>;

// The columns of `saida` in order. The station text holds salinity and
// temperature only while computed; the section text keeps them by kind
// ({1, 4, 5} salinity, {1, 5, 6} temperature); only the generic kind writes
// water age.
TColunasSaida1D ColunasSaidaTransp1D(TSaidaTransp1D saida, const TOpcoesSaida1D& o);

// The header part of one station or section: every column's prefix and the
// name, each after a ",". Station text of the water-quality kinds: blanks
// become "_"; section text: the name as given.
QString CabecalhoSaida1D(TSaidaTransp1D saida, const TOpcoesSaida1D& o, const TColunasSaida1D& c, const QString& nome);

// The place of value `tipo` (its water age when `idade`) for the i-th
// station or section (from 1) of a text table: 5 + (i − 1) × columns per
// item + its index; 0 when the list has no such column (a type that the
// kind does not compute draws nothing).
int ColunaGraficoSaida1D(const TColunasSaida1D& c, int i, TTipoSubstancia tipo, bool idade = false);

// The substance of a value-type item by its one-letter code: kind 9 reads
// "D" as organic carbon (its COD). Raises std::out_of_range for a letter
// that names no substance.
TTipoSubstancia SubstanciaItemTransp1D(int tipo, QChar letra);

// Where a value comes from: the fields summed (one for a plain value) or,
// for OD minus saturation, OD, temperature and salinity in this order.
struct TFonteValor1D {
    std::vector<TTipoSubstancia> parcelas;
    bool odMenosSaturacao = false;
};
TFonteValor1D FonteValor1D(TTipoSubstancia tipo);

// The result field of a plain substance ("CONC_SALINIDADE" ... "CONC_CARBORG",
// "CONC" for the generic one). Raises std::out_of_range for a sum.
QString CampoResultadoTransp1D(TTipoSubstancia tipo);

// The value from its parts' values in the order of FonteValor1D; the
// altitude (m) of the mesh enters the saturation.
double ValorFonte1D(const TFonteValor1D& f, const double* partes, double altitude);

// Water age (s) of the generic substance decaying with T90 (s):
// −ln(C) × T90 / 2.302585 while C > 0, 3 × T90 otherwise.
double IdadeAgua1D(double concentracao, double T90);
