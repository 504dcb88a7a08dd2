// Tide curves of a mesh's stations: the harmonic sum of a generic curve, the
// dated curve through the tide prediction engine, the storm-surge component
// of the mesh, the inverse-distance curve at an open-boundary node, and the
// curve file or dataset. Also the catalogue matching and the checks of a
// station's constants, and the node areas of influence as a result table.
#pragma once

#include "SharedRoutines.h"
#include "previsao.h"

#include <QString>
#include <QVariant>

#include <functional>

class QDate;
class QObject;

// A date typed in the program's date style or in the user's short date
// format ("dd/mm/yyyy" and the like); raises the conversion error when it is
// none.
QDate DataCurta(const QString& texto);

// The tide prediction engine as the curves call it: one PREVISAO call with
// its arguments filled by name. The program's table by default; a test
// installs a recording fake (an empty function puts the program's back).
using TPrevisaoMare = std::function<int32_t(const PrevisaoArgs&)>;
void setPrevisaoMare(TPrevisaoMare fn);

// The curve of station `edmid` at t0, t0 + dt, ... not beyond tf (seconds):
// a generic harmonic sum (cosine form, or the sine form with
// formulacaoAntiga) with dias = 0 and horas = t / 3600; or, with MareDatada,
// the prediction from the date `dataInicial` (the user's short date format)
// at latitude `lat`, with the day numbers and hours of the day it returns.
// A warning about constants left out is shown before the curve is computed.
// `utilizaMareMet` is not read: the caller adds the storm surge.
void CalculaCurvaMare(int edmid, bool MareDatada, bool formulacaoAntiga, bool utilizaMareMet, double t0, double tf,
                      double dt, double lat, const QVariant& dataInicial, TRealArray& elev, TRealArray& horas,
                      TIntArray& dias, QObject* hWnd);

// Adds the storm-surge component of mesh `malid` to every sample of `serie`
// (sample i at t0 + i dt). The lags are seconds: the component is taken
// between the two reference lags, linearly in phase, at the node's lag;
// equal reference lags give the component at the second. With comFreq the
// stored period is read as a frequency in cycles per hour.
void SomaMareMalha(int malid, TRealArray& serie, double t0, double dt, bool comFreq, bool formaSeno, double defasagemNo,
                   double defasagem2, double defasagem1);

// Writes a curve: unidadeTempo 0 seconds, 1 hours, 2 days, 3 date and time;
// as text ("Tempo (h), Elevação (m)" and one line per sample) or as a
// client dataset; `nivelMedio` is added to every elevation; a dated curve's
// times count from `dataInicial` (days since 1899-12-30) except for unit 3.
// Releases elev and horas.
void GravaCurvaMare(const QString& arquivo, int unidadeTempo, double dataInicial, TRealArray& elev, TRealArray& horas,
                    const TIntArray& dias, bool MareDatada, bool comoTexto, double nivelMedio);

// A station's curve and position (metric) for the inverse-distance weighting.
struct TCurvaEstacao {
    double x = 0, y = 0;
    TRealArray elev;
};
// The curve at (x, y): per sample Σ V_s w_s / Σ w_s, w_s = 1 / (d_s + dMin)^p.
TRealArray CurvaMareNoPonto(const std::vector<TCurvaEstacao>& estacoes, double dMin, double p, double x, double y);

// The catalogue constituent whose period lies in the same hundredth of a
// second as `periodo` (floor(100 P) / 100 <= period < that + 0.01), or a null
// variant when there is none.
QVariant ConstituintePorPeriodo(double periodo);

// Raises the message of the first failed check of a constant about to be
// stored (null period, amplitude or phase; negative amplitude or period).
void VerificaConstanteMare(const QVariant& periodo, const QVariant& amplitude, const QVariant& fase);

// The state of one paste of constants: the running mean of the absolute
// phases and the phase-conversion decision (0 not asked, 1 convert, 2 keep).
struct TColagemConstantes {
    double FaseMedia = 0;
    int Tag = 0;
};
// Prepares one pasted row (name, period, amplitude, phase texts) before it
// is inserted: the catalogue period for an empty period, the question about
// the phase unit (`pergunta` answers Yes/No) and the phase converted to the
// project's unit (`tipoFase` 1 degrees, 0 radians).
void PreparaLinhaConstante(QStringList& textos, TColagemConstantes& estado, int tipoFase,
                           const std::function<bool(const QString&)>& pergunta);

// Writes the node areas of influence as a result table: fields "NO" and
// "AREA", one row per node.
void GravaAreasInfluencia(const QString& arquivo, const TRealArray& area);
