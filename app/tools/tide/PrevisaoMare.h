// The tide prediction of one station without its window: the counts that the
// station record shows, the checks before a prediction, the station's
// constants as the engine takes them, the one place where PREVISAO's 44
// arguments are filled, and the call that fills the series store.
#pragma once

#include "ConstantesMare.h"
#include "DadosMare.h"
#include "EngineBindings.h"
#include "TMare.h"
#include "previsao.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The prediction engine's exports as the tide tools call them: the program's
// binding table, or the table a test installs (null puts the program's back).
const corvane::PrevisaoBinding& previsaoMotor();
void setPrevisaoMotor(const corvane::PrevisaoBinding* motor);

// The values of a station record that the prediction reads (an empty field
// is an empty optional or an invalid date).
struct TParametrosPrevisao {
    std::optional<double> latitude, longitude;
    QDate dataInicialAlt, dataFinalAlt;
    bool ajustaIntervalo = false;
    std::optional<double> intervaloAlt; // minutes
    QDate dataInicialExt, dataFinalExt;
    std::optional<double> intervaloExt; // minutes
    double nivelMedio = 0;              // m
};

// Date-time serial of a date (days since 30 December 1899).
double SerialData(const QDate& d);

// The height interval the engine uses: as stored, or adjusted by AJUSTADT.
double IntervaloAltUsado(const TParametrosPrevisao& p);
// NUMOBSALTURAMARE = (last − first + 1) × 24 × 60 / I; empty while the
// interval is empty or 0 (or a day is empty).
std::optional<double> NumObsAlturaMare(const TParametrosPrevisao& p);
// DATAMEDIAALTURAMARE = (first + last + 1) / 2 as a date-time serial.
std::optional<double> DataMediaAlturaMare(const TParametrosPrevisao& p);
std::optional<double> NumObsExtremoMare(const TParametrosPrevisao& p);
std::optional<double> DataMediaExtremoMare(const TParametrosPrevisao& p);
// A count as a whole number: rounded to the nearest, ties to even (0 when empty).
int32_t ContagemArredondada(const std::optional<double>& v);
// The number of heights the engine writes: the whole part of the series
// length in minutes over the interval in use (the same 1e-9 allowance).
int32_t NumAlturasMotor(const TParametrosPrevisao& p);

// The extremes are computed when their two days and their interval are filled.
bool ComExtremos(const TParametrosPrevisao& p);
// A span longer than one year: two or more average years (365.25 days)
// between the days, or one and more whole days than the year holds (366
// when either day's year is a leap year, else 365).
bool MaisDeUmAno(const QDate& inicio, const QDate& fim);

// The checks before a prediction, in their order. A refusal names the field
// that takes the focus; a question goes on with Yes and ends with No.
enum class TCampoPrevisao {
    Latitude,
    Longitude,
    NomeEstacao,
    DataInicialAlt,
    DataFinalAlt,
    IntervaloAlt,
    DataInicialExt,
    IntervaloExt
};
struct TVerificacaoPrevisao {
    TCampoPrevisao campo;
    bool pergunta; // a Yes/No question, not a refusal
    QString texto;
    std::function<bool(const TParametrosPrevisao&, bool temConstantes)> falha;
};
const std::vector<TVerificacaoPrevisao>& VerificacoesPrevisao();

// The station's constants as the engine takes them: numbers, amplitudes (m)
// and phases in degrees; first constituent 216 with the mean level when it is
// not 0. A constant of type '0' goes through SubstituiConstanteMare (asking
// through `pergunta`); one without a substitute is left out and named in
// `descartadas`.
struct TConstantesPrevisao {
    std::vector<int32_t> kon;
    std::vector<double> amp, G;
    QStringList descartadas;
    int32_t count() const { return static_cast<int32_t>(kon.size()); }
};
TConstantesPrevisao LeConstantesPrevisao(int prmid, double nivelMedio, int tipoFase, const TPerguntaSimNao& pergunta);

// Where the engine writes one prediction and what it reads of the period.
struct TPeriodoPrevisao {
    QDate dataAlt;
    QDate dataExt; // invalid: no extremes (zeros in its year, month and day)
    int32_t adjt = 0;
    double lat = 0;
    double DTALT = 0, DTEXT = 0;
    double MinIniAlt = 0, MinFimAlt = 0, minFimExt = 0;
};
struct TSaidaPrevisao {
    int32_t maxreg = 0;
    int32_t* NRegExt = nullptr;
    int32_t* DATE = nullptr;
    double* freq = nullptr; // ntotal entries
    double* HGTK = nullptr;
    double* TIME = nullptr;
};
// PREVISAO's arguments filled by name, in the engine's order.
PrevisaoArgs MontaArgsPrevisao(const TDadosMare& c, const TPeriodoPrevisao& p, const TConstantesPrevisao& k,
                               const TSaidaPrevisao& s);

// The period of a station's prediction (heights from 00:00 of their first
// day to the end of their last day; extremes likewise when requested).
TPeriodoPrevisao PeriodoDaEstacao(const TParametrosPrevisao& p);

// One prediction into the store: sized for the engine's heights and the
// extremes' capacity, then cut to the heights and the extremes written.
// Returns the engine's code; on any code but PREVISAO_OK the store is empty.
int32_t CalculaPrevisao(const TDadosMare& c, const TParametrosPrevisao& p, const TConstantesPrevisao& k, TMare& mare);
