// The tide curve of a prediction station over a span of seconds: a generic
// curve (a plain sum of sines by period, optionally with the storm surge) or
// a dated one (the prediction engine from a start date, nodal corrections
// included), written as a text file or as a result table.
#pragma once

#include "PrevisaoMare.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

// One term of a curve: period (s), amplitude (m), phase (degrees), constituent.
struct TTermoCurva {
    double periodo = 0, amplitude = 0, fase = 0;
    int32_t numero = 0;
};

// The storm-surge fields of the station (phase in the project's unit).
struct TMareMeteorologica {
    double periodo = 0, amplitude = 0, fase = 0;
};

// The terms of station `prmid`: the storm surge first for a generic curve
// that uses it (period above 0), then the stored constants by number. A dated
// curve leaves out (with a warning through `aviso`) a constant without a
// constituent or whose constituent of type '0' has no substitute (a
// substitute that needs the user's word is asked through `pergunta`). Phases
// become degrees (`tipoFase` 0: the project keeps radians).
std::vector<TTermoCurva> LeConstantesCurva(int prmid, bool datada, bool usaMareMeteorologica,
                                           const TMareMeteorologica& mmet, int tipoFase,
                                           const TPerguntaSimNao& pergunta,
                                           const std::function<void(const QString&)>& aviso);

// What the curve dialog asks for.
struct TPedidoCurva {
    bool datada = false;
    QDate data;    // start date of a dated curve
    double t0 = 0; // start (s)
    double tf = 0; // end (s)
    double dt = 0; // increment (s); must be above 0
    int eixo = 0;  // time axis: 0 seconds, 1 hours, 2 date and time (dated only)
    double latitude = 0;
};

// n points: engine day numbers (0 for a generic curve), hours and heights.
struct TCurva {
    std::vector<int32_t> dias;
    std::vector<double> horas, elev;
    int32_t desvio = 0; // 693960 for a dated curve, else 0
};

// The number of points: the whole part of (end − start) / increment, plus 1.
// Raises "O incremento deve ser maior que 0." for a zero or negative increment.
int32_t PontosCurva(const TPedidoCurva& pedido);
// The curve of the terms. A dated curve takes the constituent set and
// raises "A previsão de maré não pôde ser calculada (código %d)." when the
// engine refuses it.
TCurva CalculaCurva(const std::vector<TTermoCurva>& termos, const TPedidoCurva& pedido, const TDadosMare* conjunto);
// The time of point k on the chosen axis.
double TempoCurva(const TCurva& c, const TPedidoCurva& pedido, size_t k);

// The curve as text: a title line and "time,height" per point ("#0.0000",
// the program's decimal point), replacing the file.
void GravaCurvaTexto(const QString& arquivo, const TCurva& c, const TPedidoCurva& pedido);
// The curve as a result table: TEMPO (seconds), TEMPO_H (hours) or TEMPO_DT
// (date and time), then ELEVACAO.
void GravaCurvaTabela(const QString& arquivo, const TCurva& c, const TPedidoCurva& pedido);
