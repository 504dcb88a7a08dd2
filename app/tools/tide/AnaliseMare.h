// The harmonic analysis of one tide station (a row of ANALISEMARE): the checks
// of the station and of its period, the evenly spaced series built from the
// measured levels, the call of the analysis engine and the storing of the
// mean level and constants it finds.
#pragma once

#include "DadosMare.h"
#include "DatabaseError.h"
#include "analise.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// Value of a series slot that holds no measurement; the engine leaves out
// every value at or above 9.0E34.
constexpr double kLacunaSerie = 1.0E35;
// Constituent number of the mean level.
constexpr int kConstanteZ0 = 216;

// A failed check of the analysis; `campo` names the edit to focus.
class ErroAnaliseMare : public corvane::ComponentError {
public:
    enum Campo { Nenhum, Latitude, Longitude, DataInicial, DataFinal };
    ErroAnaliseMare(const QString& message, Campo campo = Nenhum) : ComponentError(message), campo(campo) {}
    Campo campo;
};

// The station and period of one analysis as stored in ANALISEMARE.
struct TAnaliseParametros {
    int anmid = 0;
    std::optional<double> latitude, longitude;
    QDateTime dataInicial, dataFinal;   // as typed: a day, or a day and a time
    int horaInicial = 0, horaFinal = 0; // an empty hour is the 0 its box shows
    double intervalo = 5;               // minutes
    double valorMinimo = 0;             // smallest amplitude reported
    double multiplicador = 1;           // factor of every measured level
    double nivelReferencia = 0;         // subtracted after the factor
    double criterioRayleigh = 1;

    // Start and end of the period, the one time of each bound that the run,
    // the period graph and the middle of the period all take: the date with
    // the time typed in it, plus the hour of its hour box (invalid without a
    // date).
    QDateTime inicio() const;
    QDateTime fim() const;
};

// The bound of a date as typed (with or without a time) and the hour of its
// hour box; invalid when the date is.
QDateTime LimitePeriodoAnalise(const QDateTime& data, int hora);

// Reads the row `anmid` of ANALISEMARE; raises when there is none.
TAnaliseParametros LeParametrosAnalise(int anmid);

// The checks of the period against the stored measurements; raises the
// first failing message. The engine takes each bound as a day and a whole
// hour, so a bound off the whole hour is refused.
void VerificaPeriodoAnalise(const TAnaliseParametros& p);
// Every check of the run, in order: coordinates, period, multiplier.
void VerificaAnalise(const TAnaliseParametros& p);

struct TMedicaoMare {
    QDateTime data;
    double nivel = 0;
};

// The measurements of the analysis within its period, by time.
std::vector<TMedicaoMare> LeMedicoesPeriodo(const TAnaliseParametros& p);

// The series handed to the engine: (period ÷ interval) + 1 slots from the
// start of the period, each measurement in slot round((t − start) / interval)
// scaled by the multiplier less the reference level, every other slot a gap.
struct TSerieAnalise {
    std::vector<double> valores;
    int lacunas = 0;
};
// Raises "A medição de %s não corresponde ao intervalo de %g minutos da
// análise." for a measurement more than 1 % of the interval off its slot,
// outside the period, or sharing a slot with another.
TSerieAnalise MontaSerieAnalise(const std::vector<TMedicaoMare>& medicoes, const TAnaliseParametros& p);

// Inference rules of the analysis, parallel arrays as the engine takes them.
struct TInferencias {
    TabInt analisada, inferida;
    TabReal freqAnalisada, freqInferida; // cycles per hour
    TabReal relAmplitude, difFase;       // phase differences in degrees
};

// Everything one call of the engine reads and writes: the constituent set,
// the analysis's own Rayleigh pairs and inferences, the series and the
// result arrays (sized to mtot).
struct TEntradaAnalise {
    TAnaliseParametros parametros;
    int32_t mtot = 0, ntotal = 0, ncar = 0, ntidal = 0, nsat = 0;
    TabReal freq, semi, ph, ampsat, coef;
    TabInt kontab, parRayleigh, konall, konco, numConst, ii, jj, kk, ll, mm, nn, nj, ldel, mdel, ndel, ir;
    TInferencias inferencias;
    TSerieAnalise serie;
    int32_t nresult = 0;
    TabInt konResult;
    TabReal ampResult, faseResult;
};

// Reads the constituent set, the analysis's shallow-water pairs and its
// inferences (phases to degrees in a radians project) into `e`, and sizes
// the result arrays.
void LeTabelasAnalise(TEntradaAnalise& e, bool fasesEmRadianos);

// The engine's arguments over the arrays of `e`, in the engine's order.
AnaliseArgs ArgumentosAnalise(TEntradaAnalise& e);

// Writes the results of a successful call in one transaction: the old
// results go, each constituent is stored (phases in the project's unit), and
// ANMNIVELMEDIO takes the signed mean level.
void GravaResultadosAnalise(const TEntradaAnalise& e, bool fasesEmRadianos);

// The whole run on the analysis `anmid` through the engine binding of the
// model framework; returns the message to show ("Analise concluída. ..."). A
// failed check or an engine code raises and leaves the stored results as
// they were.
QString ExecutaAnaliseMare(int anmid, bool fasesEmRadianos);
