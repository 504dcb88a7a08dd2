/*
 * Computes tide level series, combines them and writes them out. CalculaCurvaMare reads a
 * station's constants, sizes the parallel arrays elev, horas and dias, and fills them with a
 * harmonic sum or, for a dated tide, through the prediction engine. CurvaMareNoPonto merges the
 * series of several stations at one point, and SomaMareMalha adds the mesh's own tide to a series.
 * GravaCurvaMare comes last, since it empties the elevations and hours it has written. The
 * prediction function can be replaced at run time and is guarded by a mutex. Other functions check
 * or complete tidal constants and save one area per node.
 */
#include "TideCurves.h"

#include "ClientDataSet.h"
#include "ConstantesMare.h"
#include "DadosMare.h"
#include "DataPrograma.h"
#include "DelphiFormat.h"
#include "EngineBindings.h"
#include "MeshEngines.h"
#include "MeshExport.h"
#include "MessageDlg.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QCoreApplication>
#include <QDate>
#include <QObject>
#include <QWidget>

#include <cmath>
#include <mutex>
#include <numbers>
#include <stdexcept>

namespace {

constexpr double kPi = std::numbers::pi;
// Day number of 30 December 1899 in the prediction's day count.
constexpr int kDia1899 = 693960;

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// Guards previsaoInstalada, which setPrevisaoMare writes and chamaPrevisao reads.
std::mutex previsaoMutex;
TPrevisaoMare previsaoInstalada;

// The installed function is copied under the lock and called after it is released, so a long
// prediction does not block setPrevisaoMare. With none installed, the engine's PREVISAO is used.
int32_t chamaPrevisao(const PrevisaoArgs& a)
{
    TPrevisaoMare fn;
    {
        std::lock_guard lock(previsaoMutex);
        fn = previsaoInstalada;
    }
    if (fn)
        return fn(a);
    return a.callWith(corvane::engines().previsao.PREVISAO);
}

} // namespace

// Throws when no reading of the text gives a valid date, so callers can use the result unchecked.
QDate DataCurta(const QString& texto)
{
    // The program's one date style first (the boxes show it), then the
    // user's own short format.
    const QDateTime estilo = DataProgramaDoTexto(texto, false);
    if (estilo.isValid())
        return estilo.date();
    const TFormatSettings& fs = FormatSettings();
    QString f = fs.ShortDateFormat;
    // The settings write months as "mm", which Qt would read as minutes; "dd/mm/yyyy" becomes
    // "dd/MM/yyyy". The slash stands for the configured separator and is replaced next.
    f.replace(QLatin1Char('m'), QLatin1Char('M'));
    f.replace(QLatin1Char('/'), fs.DateSeparator);
    QDate d = QDate::fromString(texto.trimmed(), f);
    if (!d.isValid()) {
        // One-digit days and months are typed as well.
        f.replace(QStringLiteral("dd"), QStringLiteral("d")).replace(QStringLiteral("MM"), QStringLiteral("M"));
        // With "d/M/yyyy" a text such as 5/3/2024 is accepted too.
        d = QDate::fromString(texto.trimmed(), f);
    }
    if (!d.isValid() || d.year() < 1)
        throw std::runtime_error(
            QCoreApplication::translate("Corvane", "'%1' não é uma data válida").arg(texto).toStdString());
    return d;
}

namespace {

// The size of elev sets the number of samples; horas and dias must already be as long. Times and
// periods are in seconds, phases in degrees.
void curvaGenerica(bool formulacaoAntiga, double t0, const TRealArray& periodo, const TRealArray& amp,
                   const TRealArray& pha, double dt, TRealArray& elev, TRealArray& horas, TIntArray& dias)
{
    for (size_t i = 0; i < elev.size(); ++i) {
        const double t = t0 + static_cast<double>(i) * dt;
        double soma = 0;
        for (size_t j = 0; j < amp.size(); ++j) {
            const double fase = pha[j] * kPi / 180;
            const double arg = 2 * kPi * t / periodo[j];
            // The two formulations differ in function and in the sign of the phase. At t = 0, an
            // amplitude of 0.5 and a phase of 90 degrees give 0.5 in the older one and 0 in the
            // other.
            soma += formulacaoAntiga ? amp[j] * std::sin(arg + fase) : amp[j] * std::cos(arg - fase);
        }
        elev[i] = soma;
        dias[i] = 0;
        // Total elapsed hours, not the hour of a day, so they run past 24 while dias stays 0.
        // GravaCurvaMare gets the right time from the pair in both kinds of tide.
        horas[i] = t / 3600;
    }
}

// One PREVISAO call for the station's constants from the date of the
// curve; the engine returns heights, day numbers and hours of the day.
void curvaDatada(const std::vector<int32_t>& kon, const TRealArray& amp, const TRealArray& pha, double t0, double tf,
                 double dt, double lat, const QVariant& dataInicial, TRealArray& elev, TRealArray& horas,
                 TIntArray& dias)
{
    const TDadosMare& d = DadosMare();
    const QDate data = DataCurta(dataInicial.toString());
    // At least one element, so that the pointer handed to the engine refers to real storage even
    // when ntotal is 0.
    TRealArray freqTabela(static_cast<size_t>(std::max(d.ntotal, 1)));
    int32_t nRegExt = 0;
    PrevisaoArgs a{};
    // Counts of the constituent set and of the station's constants.
    a.ntotal = d.ntotal;
    a.ntidal = d.ntidal;
    a.nsat = d.nsat;
    a.ncar = d.ncar;
    a.M = static_cast<int32_t>(kon.size());
    // The heights and the (unused) extremes start on the same day.
    a.AnoIniAlt = a.AnoIniExt = data.year();
    a.mesIniAlt = a.mesIniExt = data.month();
    a.diaIniAlt = a.diaIniExt = data.day();
    a.adjt = 0;
    // The capacity of the output arrays: elev, horas and dias must all have this length before the
    // call, as the engine writes through their raw pointers.
    a.maxreg = static_cast<int32_t>(elev.size());
    a.NRegExt = &nRegExt;
    // Latitude, intervals and bounds in minutes.
    a.lat = lat;
    a.DTALT = dt / 60;
    a.DTEXT = 0;
    a.MinIniAlt = t0 / 60;
    // The end bound lies one step beyond tf. With tf = 172800 and dt = 1800 it is 2910 minutes,
    // not 2880.
    a.MinFimAlt = (tf + dt) / 60;
    a.minFimExt = 0;
    // Astronomical tables.
    a.ii = d.ii.data();
    a.jj = d.jj.data();
    a.kk = d.kk.data();
    a.ll = d.ll.data();
    a.mm = d.mm.data();
    a.nn = d.nn.data();
    a.nj = d.nj.data();
    a.ldel = d.ldel.data();
    a.mdel = d.mdel.data();
    a.ndel = d.ndel.data();
    a.ir = d.ir.data();
    // Outputs and the station's constants.
    a.DATE = dias.data();
    a.freq = freqTabela.data();
    a.semi = d.semi.data();
    a.ampsat = d.ampsat.data();
    a.ph = d.ph.data();
    a.coef = d.coef.data();
    a.amp = amp.data();
    a.G = pha.data();
    a.HGTK = elev.data();
    a.TIME = horas.data();
    a.konall = d.konall.data();
    a.konco = d.konco.data();
    a.kon = kon.data();
    const int32_t codigo = chamaPrevisao(a);
    if (codigo != PREVISAO_OK)
        throw std::runtime_error(Format(txt("Erro %d na previsão da maré."), {codigo}).toStdString());
}

} // namespace

// An empty function brings back the engine's own PREVISAO, as chamaPrevisao tests for it.
void setPrevisaoMare(TPrevisaoMare fn)
{
    std::lock_guard lock(previsaoMutex);
    previsaoInstalada = std::move(fn);
}

void CalculaCurvaMare(int edmid, bool MareDatada, bool formulacaoAntiga, bool /*utilizaMareMet*/, double t0, double tf,
                      double dt, double lat, const QVariant& dataInicial, TRealArray& elev, TRealArray& horas,
                      TIntArray& dias, QObject* hWnd)
{
    int ntc = 0;
    std::vector<int32_t> kon;
    TRealArray periodo, amp, pha;
    QString aviso;
    QWidget* janela = qobject_cast<QWidget*>(hWnd);
    // Phases are taken as degrees when TipoFase() is 1 or when there is no data module. A returned
    // warning is shown, and the calculation still goes on.
    LeConstantesMare(
        edmid, MareDatada, false, ntc, kon, periodo, amp, pha, aviso,
        [janela](const QString& texto) { return corvane::askYesNoCentred(janela, texto); },
        !dmKqz || dmKqz->TipoFase() == 1);
    if (!aviso.isEmpty())
        corvane::showMessageBox(janela, mtWarning, aviso);
    // Whole steps only, plus the starting sample: 0 to 172800 by 1800 gives 96 steps and 97
    // samples, while 0 to 4000 by 1800 gives samples at 0, 1800 and 3600. An increment of zero or
    // less gives empty arrays and avoids the division.
    const double passos = dt > 0 ? std::trunc((tf - t0) / dt) : -1;
    const size_t n = passos >= 0 ? static_cast<size_t>(passos) + 1 : 0;
    elev.assign(n, 0.0);
    horas.assign(n, 0.0);
    dias.assign(n, 0);
    if (n == 0)
        return;
    if (MareDatada)
        curvaDatada(kon, amp, pha, t0, tf, dt, lat, dataInicial, elev, horas, dias);
    else
        curvaGenerica(formulacaoAntiga, t0, periodo, amp, pha, dt, elev, horas, dias);
}

// Adds to serie in place. The series stays as it was if the mesh has no row, if its amplitude,
// period and phase are all null, or if the period is not positive.
void SomaMareMalha(int malid, TRealArray& serie, double t0, double dt, bool comFreq, bool formaSeno, double defasagemNo,
                   double defasagem2, double defasagem1)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MALAMPLITUDE,MALPERIODO,MALFASE,MAlFatorAmplificacao FROM MALHA WHERE "
                                 "MALID=:MALID"));
    q.SetParam(QStringLiteral("MALID"), malid, ftInteger);
    q.Open();
    if (q.IsEmpty())
        return;
    if (q.Fields(0).IsNull() && q.Fields(1).IsNull() && q.Fields(2).IsNull())
        return;
    const double A = q.Fields(0).AsFloat();
    double P = q.Fields(1).AsFloat();
    if (P <= 0)
        return;
    // A frequency in cycles per hour.
    if (comFreq)
        P = 3600 / P;
    double phi = q.Fields(2).AsFloat();
    // Radians are brought to degrees first, so that the single conversion below fits both
    // settings.
    if (dmKqz && dmKqz->TipoFase() == 0)
        phi = phi * 180 / kPi;
    const double phiR = phi * kPi / 180;
    const double w = q.Fields(3).AsFloat();
    const double omega = 2 * kPi / P;
    // The phase is added in the sine form and subtracted in the cosine form, matching
    // curvaGenerica.
    const double sinal = formaSeno ? 1 : -1;
    for (size_t i = 0; i < serie.size(); ++i) {
        const double t = t0 + static_cast<double>(i) * dt;
        const double th1 = omega * (t + defasagem1 * w) + sinal * phiR;
        const double th2 = omega * (t + defasagem2 * w) + sinal * phiR;
        const double eta1 = formaSeno ? A * std::sin(th1) : A * std::cos(th1);
        const double eta2 = formaSeno ? A * std::sin(th2) : A * std::cos(th2);
        // Linear in phase between the two reference lags, at the node's lag
        // measured from the second; with equal lags the node sees the second.
        double eta = eta2;
        // Comparing the angles, not the lags, also covers a factor w of 0 and prevents a division
        // by zero. When the node's lag equals defasagem1 the added term is eta1 - eta2, so the
        // result is exactly eta1; halfway between the lags it is their mean.
        if (th1 != th2)
            eta += (eta1 - eta2) / (th1 - th2) * (defasagemNo - defasagem2) * w * omega;
        serie[i] += eta;
    }
}

namespace {

// Joins days and hours into one time in the chosen unit. One day and 6 hours give 108000 seconds,
// 30 hours or 1.25 days; the last form also serves as a date and time value.
double tempoAmostra(int unidade, double e, double horas)
{
    switch (unidade) {
    case 0:
        return (24 * e + horas) * 3600;
    case 1:
        return 24 * e + horas;
    default:
        return e + horas / 24;
    }
}

QString tituloCurva(int unidade)
{
    switch (unidade) {
    case 0:
        return Format(QStringLiteral("%s (s), %s (m)"), {QStringLiteral("Tempo"), QStringLiteral("Elevação")});
    case 1:
        return Format(QStringLiteral("%s (h), %s (m)"), {QStringLiteral("Tempo"), QStringLiteral("Elevação")});
    case 2:
        return Format(QStringLiteral("%s (%s), %s (m)"),
                      {QStringLiteral("Tempo"), QStringLiteral("dias"), QStringLiteral("Elevação")});
    default:
        return Format(QStringLiteral("%s, %s (m)"), {QStringLiteral("Data"), QStringLiteral("Elevação")});
    }
}

} // namespace

// The mean level is added only while writing, so the computed series never contains it. elev and
// horas are emptied at the end and cannot be used again by the caller.
void GravaCurvaMare(const QString& arquivo, int unidadeTempo, double dataInicial, TRealArray& elev, TRealArray& horas,
                    const TIntArray& dias, bool MareDatada, bool comoTexto, double nivelMedio)
{
    const size_t n = elev.size();
    const double c = MareDatada ? kDia1899 : 0;
    auto tempo = [&](size_t i) {
        // Dated curves carry the engine's day numbers, which kDia1899 shifts to a count from 30
        // December 1899. For 1 January 2000, 730486 - 693960 = 36526; subtracting the same
        // dataInicial makes it day 0. The date and time axis keeps the absolute value.
        double e = dias[i] - c;
        if (MareDatada && unidadeTempo != 3)
            e -= dataInicial;
        return tempoAmostra(unidadeTempo, e, horas[i]);
    };
    if (comoTexto) {
        QStringList linhas{tituloCurva(unidadeTempo)};
        for (size_t i = 0; i < n; ++i)
            linhas << FormataReal(QStringLiteral("#0.000000"), tempo(i)) + QLatin1Char(',') +
                          FormataReal(QStringLiteral("#0.000000"), elev[i] + nivelMedio);
        GravaLinhas(linhas, arquivo);
    } else {
        static const char* const campos[] = {"TEMPO", "TEMPO_H", "TEMPO_D", "TEMPO_DT"};
        // The unit indexes campos, so it is clamped to the four entries.
        const int u = std::clamp(unidadeTempo, 0, 3);
        corvane::ClientDataSet cds;
        cds.addFieldDef(QString::fromLatin1(campos[u]),
                        u == 3 ? corvane::FieldType::DateTime : corvane::FieldType::Double);
        cds.addFieldDef(QStringLiteral("ELEVACAO"), corvane::FieldType::Double);
        cds.createDataSet();
        cds.setLogChanges(false);
        cds.appendRows(n);
        for (size_t i = 0; i < n; ++i) {
            if (u == 3)
                cds.setDateTimeAt(i, 0, tempo(i));
            else
                cds.setFloatAt(i, 0, tempo(i));
            cds.setFloatAt(i, 1, elev[i] + nivelMedio);
        }
        cds.saveToFile(arquivo);
    }
    // Both outputs are complete by now; dias is const and stays with the caller.
    elev.clear();
    horas.clear();
}

// The first station sets the length of the result. A station with a shorter series counts as 0
// where it has no sample, and no stations give an empty result.
TRealArray CurvaMareNoPonto(const std::vector<TCurvaEstacao>& estacoes, double dMin, double p, double x, double y)
{
    if (estacoes.empty())
        return {};
    const size_t ns = estacoes.size(), n = estacoes.front().elev.size();
    TRealArray sx(ns), sy(ns), v(ns), resultado(n, 0.0);
    for (size_t s = 0; s < ns; ++s) {
        sx[s] = estacoes[s].x;
        sy[s] = estacoes[s].y;
    }
    // DISTMARE is called once per time step: the station coordinates stay the same, v is refilled
    // with that step's levels, and the result goes straight into its slot.
    const auto distmare = meshEngines().DISTMARE;
    for (size_t j = 0; j < n; ++j) {
        for (size_t s = 0; s < ns; ++s)
            v[s] = j < estacoes[s].elev.size() ? estacoes[s].elev[j] : 0.0;
        distmare(static_cast<int32_t>(ns), dMin, p, x, y, sx.data(), sy.data(), v.data(), &resultado[j]);
    }
    return resultado;
}

// Matches the period cut to two decimals: 12.4206 gives base 1242 and looks for 12.42 <=
// NCMPERIODO < 12.43. The half-open range avoids testing floating-point values for equality. No
// match gives a null QVariant.
QVariant ConstituintePorPeriodo(double periodo)
{
    const double base = std::trunc(100 * periodo);
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT NCMNUMERO FROM NOMECONSTANTEMARE WHERE NCMPERIODO >= "
                                                       ":LO AND NCMPERIODO < :HI"));
    q.SetParam(QStringLiteral("LO"), base / 100, ftFloat);
    q.SetParam(QStringLiteral("HI"), (base + 1) / 100, ftFloat);
    q.Open();
    if (q.IsEmpty() || q.Fields(0).IsNull())
        return {};
    return q.Fields(0).AsInteger();
}

// Missing values are tested first, because a null converts to 0 and would pass the sign tests.
// Zero is accepted for amplitude and period, and the phase may have either sign.
void VerificaConstanteMare(const QVariant& periodo, const QVariant& amplitude, const QVariant& fase)
{
    auto nulo = [](const QVariant& v) { return v.isNull() || !v.isValid(); };
    if (nulo(periodo))
        throw std::runtime_error(txt("O período da constante da maré é de preenchimento obrigatório.").toStdString());
    if (nulo(amplitude))
        throw std::runtime_error(txt("A amplitude da constante da maré é de preenchimento obrigatório.").toStdString());
    if (nulo(fase))
        throw std::runtime_error(txt("A fase da constante da maré é de preenchimento obrigatório.").toStdString());
    if (amplitude.toDouble() < 0)
        throw std::runtime_error(txt("A amplitude da constante da maré deve ser >= 0.").toStdString());
    if (periodo.toDouble() < 0)
        throw std::runtime_error(txt("O período da constante da maré deve ser >= 0.").toStdString());
}

// Handles one row of pasted constants: element 0 is the name, 1 the period and 3 the phase. estado
// belongs to the caller and has to be the same object for all rows of a paste, as it carries the
// phase average and the user's answer.
void PreparaLinhaConstante(QStringList& textos, TColagemConstantes& estado, int tipoFase,
                           const std::function<bool(const QString&)>& pergunta)
{
    while (textos.size() < 4)
        textos << QString();
    double x = 0;
    TryStrToFloat(textos[3], x);
    // A running average in which each new row weighs half: phases 120, 60 and 30 give 120, then
    // 90, then 60.
    estado.FaseMedia = estado.FaseMedia > 0 ? (estado.FaseMedia + std::abs(x)) * 0.5 : std::abs(x);
    if (textos[1].trimmed().isEmpty()) {
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT NCMPERIODO FROM NOMECONSTANTEMARE WHERE NCMNOME = :NCMNOME"));
        q.SetParam(QStringLiteral("NCMNOME"), textos[0].trimmed(), ftString);
        q.Open();
        textos[1] = q.IsEmpty() ? QStringLiteral("(vazia)") : FloatToStr(q.Fields(0).AsFloat());
    }
    // The question is asked while Tag is 0. Answering yes sets 1 and no sets 2, so later rows
    // follow the same choice without asking. A single phase above 6.28 is enough in a radian
    // project, whereas a degree project looks at the average, since one small angle proves little.
    if (estado.Tag == 0) {
        if (x > 6.28 && tipoFase == 0)
            estado.Tag = pergunta(txt("As fases estão em grau, e o projeto em radiano. Pode converte-las para "
                                      "radiano?"))
                             ? 1
                             : 2;
        else if (estado.FaseMedia < 6.28 && tipoFase == 1)
            estado.Tag =
                pergunta(txt("As fases estão em radiano, e o projeto em graus. Pode converte-las para graus?")) ? 1 : 2;
    }
    // The constant is 180 / pi: 90 degrees become about 1.5708 radians, and 3.14159 radians about
    // 180 degrees.
    if (estado.Tag == 1)
        textos[3] = FloatToStr(tipoFase == 1 ? x * 57.29577951308232 : x / 57.29577951308232);
}

void GravaAreasInfluencia(const QString& arquivo, const TRealArray& area)
{
    corvane::ClientDataSet cds;
    cds.addFieldDef(QStringLiteral("NO"), corvane::FieldType::Integer);
    cds.addFieldDef(QStringLiteral("AREA"), corvane::FieldType::Double);
    cds.createDataSet();
    cds.setLogChanges(false);
    cds.appendRows(area.size());
    for (size_t i = 0; i < area.size(); ++i) {
        // Node numbers count from 1, so area[0] belongs to node 1 and the order of the vector must
        // be the order of the nodes.
        cds.setIntegerAt(i, 0, static_cast<int>(i) + 1);
        cds.setFloatAt(i, 1, area[i]);
    }
    cds.saveToFile(arquivo);
}
