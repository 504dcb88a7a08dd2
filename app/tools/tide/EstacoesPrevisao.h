// Station-level rules of the tide prediction window that need no window:
// the registration of a new station in the analysis table, the duplicate
// check of a station's constant and the phase unit of pasted constants.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

using TPerguntaSimNao = std::function<bool(const QString& texto)>;

// A prediction station as the analysis table receives it.
struct TEstacaoRegistro {
    int estid = 0;
    QString nome;
    double latitude = 0, longitude = 0;
};

// After a new station is saved: asks whether to register it among the
// analysis stations; Yes inserts it with a new ANMID unless an analysis
// station of the study lies within 0.001 degrees; under another name the
// user keeps that station (Yes) or gives it this station's name and
// coordinates (No).
void RegistraEstacaoAnalise(const TEstacaoRegistro& e, const TPerguntaSimNao& pergunta);

// The calculated fields of a constant from its constituent's frequency in
// degrees per hour: FREQUENCIA (cycles per hour) and PERIODO (s), a period
// of 0 for a frequency of 0.
struct TCamposConstante {
    double frequencia = 0, periodo = 0;
};
TCamposConstante CamposCalculadosConstante(double ncmFrequencia);

// The number of stored constants of station `prmid` with constituent `ncmnumero`.
int ContaConstanteDaEstacao(int prmid, int ncmnumero);

// The state of one paste of constants into the list: the sum of the absolute
// pasted phases and the grid's decision (0 undecided, 1 convert, 2 keep).
struct TColagemFases {
    double TotalFase = 0;
    int Tag = 0;
};
// Prepares the phase (fourth text) of one pasted row before it is inserted,
// `linhas` rows being in the list: asks once per paste, when the phases look
// like the other unit than the project's (`tipoFase` 1 degrees, 0 radians),
// and converts them after Yes. A phase that is no number raises the
// conversion error.
void PreparaFaseColada(QStringList& textos, TColagemFases& estado, int linhas, int tipoFase,
                       const TPerguntaSimNao& pergunta);
