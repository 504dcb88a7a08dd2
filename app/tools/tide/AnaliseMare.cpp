/*
 * Carries one tide analysis from the project database to the engine and back. ExecutaAnaliseMare
 * drives the path: it loads the station row, checks it, lays the measurements on an evenly spaced
 * series, fills the constituent and inference tables, calls the engine and stores what it found.
 * TEntradaAnalise owns the arrays on this path, while AnaliseArgs only points into them, so the
 * arrays must outlive the call and keep their size once the arguments are built. The stored
 * results are touched only after the engine has returned ANALISE_OK.
 */
#include "AnaliseMare.h"

#include "DataPrograma.h"
#include "DateTimeDays.h"
#include "DelphiFormat.h"
#include "JetSql.h"
#include "ModelEngines.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "TideSql.h"

#include <QCoreApplication>

#include <cmath>
#include <numbers>

namespace {

QString txt(const char* s)
{
    return QCoreApplication::translate("Corvane", s);
}

QString dataCurta(const QDateTime& t)
{
    return TextoDataPrograma(t, false);
}

// Keeps a null column apart from a stored 0, which is a real coordinate on the equator or the
// Greenwich meridian; VerificaAnalise refuses only the null.
std::optional<double> valorOpcional(const TField& f)
{
    if (f.IsNull())
        return std::nullopt;
    return f.AsFloat();
}

// Relabels the same date and clock time as UTC without converting it: 10:00 stays 10:00.
// Differences and added hours then never meet a daylight saving change, and times from different
// sources compare by their clock reading.
QDateTime utc(const QDateTime& t)
{
    return t.isValid() ? QDateTime(t.date(), t.time(), Qt::UTC) : QDateTime();
}

bool horaInteira(const QDateTime& t)
{
    return t.time().minute() == 0 && t.time().second() == 0 && t.time().msec() == 0;
}

// One radian is about 57.2958 degrees: multiply by this to get degrees, divide by it to get
// radians.
constexpr double kGrausPorRadiano = 180.0 / std::numbers::pi;

} // namespace

QDateTime LimitePeriodoAnalise(const QDateTime& data, int hora)
{
    // The hour is added to any time already in the date: a date typed with 06:00 and an hour of 5
    // gives 11:00, and an hour of 24 gives midnight of the next day.
    return data.isValid() ? utc(data).addSecs(qint64(hora) * 3600) : QDateTime();
}

QDateTime TAnaliseParametros::inicio() const
{
    return LimitePeriodoAnalise(dataInicial, horaInicial);
}

QDateTime TAnaliseParametros::fim() const
{
    return LimitePeriodoAnalise(dataFinal, horaFinal);
}

TAnaliseParametros LeParametrosAnalise(int anmid)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT * FROM ANALISEMARE WHERE ANMID=:ANMID"));
    q.SetParam(QStringLiteral("ANMID"), anmid);
    q.Open();
    if (q.IsEmpty())
        throw corvane::ComponentError(txt("A análise de maré %1 não existe.").arg(anmid));
    TAnaliseParametros p;
    p.anmid = anmid;
    p.latitude = valorOpcional(q.FieldByName(QStringLiteral("ANMLATITUDE")));
    p.longitude = valorOpcional(q.FieldByName(QStringLiteral("ANMLONGITUDE")));
    p.dataInicial = utc(q.FieldByName(QStringLiteral("ANMDATAINICIAL")).AsDateTime());
    p.dataFinal = utc(q.FieldByName(QStringLiteral("ANMDATAFINAL")).AsDateTime());
    p.horaInicial = q.FieldByName(QStringLiteral("ANMHORAINICIAL")).AsInteger();
    p.horaFinal = q.FieldByName(QStringLiteral("ANMHORAFINAL")).AsInteger();
    p.intervalo = q.FieldByName(QStringLiteral("ANMINTERVALO")).AsFloat();
    p.valorMinimo = q.FieldByName(QStringLiteral("ANMVALORMINIMO")).AsFloat();
    p.multiplicador = q.FieldByName(QStringLiteral("ANMMULTIPLICADOR")).AsFloat();
    p.nivelReferencia = q.FieldByName(QStringLiteral("ANMNIVELREFERENCIA")).AsFloat();
    p.criterioRayleigh = q.FieldByName(QStringLiteral("ANMCRITERIORAYLEIGH")).AsFloat();
    return p;
}

// Throws at the first failure, so the order decides which message appears: measurements must
// exist, then both bounds must be whole hours, then the start and the end are held against the
// first and last measurement.
void VerificaPeriodoAnalise(const TAnaliseParametros& p)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT MIN(MDMDATA) AS DATAMINIMA, MAX(MDMDATA) AS DATAMAXIMA "
                                                       "FROM MEDICOES_MARE WHERE ANMID=:ANMID"));
    q.SetParam(QStringLiteral("ANMID"), p.anmid);
    q.Open();
    // An aggregate query without GROUP BY gives one row even when nothing matches, so an analysis
    // without measurements shows up as a null minimum, not as an empty result.
    if (q.IsEmpty() || q.Fields(0).IsNull())
        throw ErroAnaliseMare(txt("Não foram incluidas as medições de maré"));
    const QDateTime primeira = utc(q.Fields(0).AsDateTime());
    const QDateTime ultima = utc(q.Fields(1).AsDateTime());
    const QDateTime inicio = p.inicio(), fim = p.fim();
    // A missing start date passes this test on purpose: the range check below refuses it with a
    // message that shows the first measured day.
    if (inicio.isValid() && !horaInteira(inicio))
        throw ErroAnaliseMare(txt("O início da análise (%1) deve ser uma hora inteira: a análise toma o período em "
                                  "horas inteiras.")
                                  .arg(TextoDataPrograma(inicio, true)),
                              ErroAnaliseMare::DataInicial);
    if (fim.isValid() && !horaInteira(fim))
        throw ErroAnaliseMare(txt("O fim da análise (%1) deve ser uma hora inteira: a análise toma o período em "
                                  "horas inteiras.")
                                  .arg(TextoDataPrograma(fim, true)),
                              ErroAnaliseMare::DataFinal);
    // Compares days only; a start on the first measured day goes on to the next check, which
    // compares the time. With a first measurement on 5 March at 10:30, a start at 10:00 that day
    // passes here and fails there, while 11:00 passes both.
    if (!inicio.isValid() || inicio.date() < primeira.date())
        throw ErroAnaliseMare(
            txt("A data inicial da análise deve ser superior ou igual a data mínima das medições. (%1)")
                .arg(dataCurta(primeira)));
    if (inicio.date() == primeira.date() && inicio < primeira)
        throw ErroAnaliseMare(
            txt("Quando a data inicial for igual a primeiro dia de medição, a hora inicial da análise "
                "deve ser superior ou igual a primeira hora das medições. (%1)")
                .arg(dataCurta(primeira)));
    // Mirror of the start checks: with a last measurement on 20 March at 23:30, an end at 23:00
    // that day is accepted, and midnight of the 21st is refused here by its date.
    if (!fim.isValid() || fim.date() > ultima.date())
        throw ErroAnaliseMare(txt("A data final da análise deve ser inferior ou igual a data máxima das medições. (%1)")
                                  .arg(dataCurta(ultima)));
    if (fim.date() == ultima.date() && fim > ultima)
        throw ErroAnaliseMare(
            txt("Quando a data final for igual ao último dia de medição, a hora final da análise deve "
                "ser inferior ou igual a última hora das medições. (%1)")
                .arg(dataCurta(ultima)));
}

void VerificaAnalise(const TAnaliseParametros& p)
{
    using E = ErroAnaliseMare;
    // Both coordinates are tested for presence before the range checks dereference them.
    if (!p.latitude)
        throw E(txt("A latitude é de preenchimento obrigatório"), E::Latitude);
    if (!p.longitude)
        throw E(txt("A longitude é de preenchimento obrigatório"), E::Longitude);
    if (*p.latitude < -90 || *p.latitude > 90)
        throw E(txt("A latitude deve estar entre -90 e 90 graus"), E::Latitude);
    if (*p.longitude < -180 || *p.longitude > 180)
        throw E(txt("A longitude deve estar entre -180 e 180 graus"), E::Longitude);
    VerificaPeriodoAnalise(p);
    // A factor of zero would turn every level into the same value, and a negative one would swap
    // high and low water.
    if (p.multiplicador < 0.01)
        throw E(txt("O multiplicador deve ser maior que 0.01"));
}

std::vector<TMedicaoMare> LeMedicoesPeriodo(const TAnaliseParametros& p)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MDMDATA,MDMNIVEL FROM MEDICOES_MARE WHERE MDMDATA>=:DATAINI AND "
                                 "MDMDATA<=:DATAFIM AND ANMID=:ANMID ORDER BY MDMDATA"));
    // Both bounds are inclusive, to match the series, which has a slot at the very start and, when
    // the period is a whole number of intervals, one at the very end.
    q.SetParam(QStringLiteral("DATAINI"), p.inicio(), ftDateTime);
    q.SetParam(QStringLiteral("DATAFIM"), p.fim(), ftDateTime);
    q.SetParam(QStringLiteral("ANMID"), p.anmid);
    q.Open();
    std::vector<TMedicaoMare> m;
    m.reserve(size_t(q.RecordCount()));
    for (int r = 0; r < q.RecordCount(); ++r) {
        // The date column can arrive as a date-time value or as text, depending on how it is
        // stored; text goes through the SQL date parser.
        const QVariant d = q.valueAt(r, 0);
        m.push_back(
            {d.metaType().id() == QMetaType::QDateTime ? d.toDateTime() : corvane::parseSqlDateTime(d.toString()),
             q.valueAt(r, 1).toDouble()});
    }
    return m;
}

TSerieAnalise MontaSerieAnalise(const std::vector<TMedicaoMare>& medicoes, const TAnaliseParametros& p)
{
    // Written as a negated comparison so that a NaN interval is refused too; the interval is a
    // divisor below.
    if (!(p.intervalo > 0))
        throw ErroAnaliseMare(txt("O intervalo da análise deve ser maior que zero"));
    const double inicio = corvane::daysFromDateTime(p.inicio());
    // Times are handled in days from here on, so the interval in minutes is divided by 1440: 5
    // minutes become about 0.003472 days.
    const double u = p.intervalo / 1440.0;
    // One day at 5 minutes gives 288 intervals and 289 slots; one hour at 25 minutes gives 2.4
    // intervals, cut to 2, and 3 slots. The 1e-9 keeps a quotient such as 287.9999999999 from
    // losing its last slot. A negative period gives no slots.
    const double periodo = corvane::daysFromDateTime(p.fim()) - inicio;
    // Slots from the start to the end of the period; a period that is not a
    // whole number of intervals ends at the last whole one.
    const long long posicoes = periodo < 0 ? 0 : (long long)std::floor(periodo / u + 1e-9) + 1;
    TSerieAnalise s;
    s.valores.assign(size_t(posicoes), kLacunaSerie);
    std::vector<bool> ocupado(size_t(posicoes), false);
    for (const TMedicaoMare& m : medicoes) {
        // Nearest slot and the distance to it. With a start at 00:00 and 5 minutes, a measurement
        // at 00:10:02 goes to slot 2, off by 2 seconds; the tolerance of 1 % is 3 seconds, so
        // 00:10:04 would be refused.
        const double k = std::round((corvane::daysFromDateTime(m.data) - inicio) / u);
        const double desvio = std::abs(corvane::daysFromDateTime(m.data) - (inicio + k * u));
        // The range tests must stay ahead of the lookup in ocupado, since a negative or too large
        // k would index outside the vector.
        if (k < 0 || k >= double(posicoes) || desvio > 0.01 * u + 1e-9 || ocupado[size_t(k)])
            throw ErroAnaliseMare(Format(txt("A medição de %s não corresponde ao intervalo de %g minutos da análise."),
                                         {TextoDataPrograma(m.data, true, true), p.intervalo}, FormatoPrograma()));
        ocupado[size_t(k)] = true;
        // The reference level is in the unit reached after scaling: 250 with a factor of 0.01 and
        // a reference of 1.2 gives 1.3.
        s.valores[size_t(k)] = m.nivel * p.multiplicador - p.nivelReferencia;
    }
    // Gaps are counted from the occupancy flags and not from the values, so the count doesn't
    // depend on what a measured level happens to be.
    for (bool o : ocupado)
        if (!o)
            ++s.lacunas;
    return s;
}

namespace {

void leConstituintes(TEntradaAnalise& e)
{
    // Many of these arguments share a type, so two of them swapped would still compile; keep the
    // order in step with the declaration of LeConstituintesMare.
    LeConstituintesMare(e.mtot, e.ntotal, e.ncar, e.ntidal, e.nsat, e.freq, e.semi, e.ph, e.ampsat, e.coef, e.kontab,
                        e.parRayleigh, e.konall, e.konco, e.numConst, e.ii, e.jj, e.kk, e.ll, e.mm, e.nn, e.nj, e.ldel,
                        e.mdel, e.ndel, e.ir);
}

// The analysis's own Rayleigh pairs of shallow-water constituents.
void aplicaAguasRasas(TEntradaAnalise& e)
{
    // Overrides the pairs just read, in the arrays of this run only. Each row looks up its
    // constituent in kontab and replaces the pair at the same index of parRayleigh; a constituent
    // absent from the set is skipped.
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT CARCONSTITUINTE,CARPARRAYLEIGH FROM "
                                                       "CONSTAGUARASA_ANALISEMARE WHERE ANMID=:ANMID"));
    q.SetParam(QStringLiteral("ANMID"), e.parametros.anmid);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const int32_t c = q.Fields(0).AsInteger();
        for (size_t k = 0; k < e.kontab.size(); ++k)
            if (e.kontab[k] == c) {
                e.parRayleigh[k] = q.Fields(1).AsInteger();
                break;
            }
    }
}

void leInferencias(TEntradaAnalise& e, bool fasesEmRadianos)
{
    // The constituent name table is joined twice, NC1 for the analysed and NC2 for the inferred
    // constituent. A rule whose number is missing from that table drops out of the result.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT IAMCONSTANALISADA,IAMCONSTINFERIDA, NC1.NCMFREQUENCIA AS FREQANALISADA,"
                                 "NC2.NCMFREQUENCIA AS FREQINFERIDA, IAMRELAMPLITUDE, IAMDIFFASE FROM "
                                 "INFEREANALISEMARE, NOMECONSTANTEMARE NC1, NOMECONSTANTEMARE NC2 WHERE "
                                 "(IAMCONSTANALISADA=NC1.NCMNUMERO) AND (IAMCONSTINFERIDA=NC2.NCMNUMERO) AND "
                                 "ANMID=:ANMID"));
    q.SetParam(QStringLiteral("ANMID"), e.parametros.anmid);
    q.Open();
    TInferencias& i = e.inferencias;
    // Starts from empty arrays; each row then appends once to all six, which keeps them parallel.
    i = {};
    for (; !q.Eof(); q.Next()) {
        i.analisada.push_back(q.Fields(0).AsInteger());
        i.inferida.push_back(q.Fields(1).AsInteger());
        // Turns degrees per hour into cycles per hour: M2, at 28.984 degrees per hour, becomes
        // about 0.0805.
        i.freqAnalisada.push_back(q.Fields(2).AsFloat() / 360.0);
        i.freqInferida.push_back(q.Fields(3).AsFloat() / 360.0);
        i.relAmplitude.push_back(q.Fields(4).AsFloat());
        // The engine takes the phase difference g(analysed) - g(inferred) in degrees.
        const double d = q.Fields(5).AsFloat();
        i.difFase.push_back(fasesEmRadianos ? d * kGrausPorRadiano : d);
    }
}

} // namespace

void LeTabelasAnalise(TEntradaAnalise& e, bool fasesEmRadianos)
{
    // The constituent set comes first: aplicaAguasRasas searches its kontab, and mtot sizes the
    // result arrays below.
    leConstituintes(e);
    aplicaAguasRasas(e);
    leInferencias(e, fasesEmRadianos);
    e.nresult = 0;
    // The engine gets these as bare pointers and cannot grow them, so they need their full size
    // before the arguments are taken.
    e.konResult.assign(size_t(e.mtot), 0);
    e.ampResult.assign(size_t(e.mtot), 0.0);
    e.faseResult.assign(size_t(e.mtot), 0.0);
}

AnaliseArgs ArgumentosAnalise(TEntradaAnalise& e)
{
    const TAnaliseParametros& p = e.parametros;
    const TInferencias& inf = e.inferencias;
    AnaliseArgs a{};
    // Counts: inference rows, series values (gap markers included), constituent set.
    a.ninf = int32_t(inf.analisada.size());
    a.nvalores = int32_t(e.serie.valores.size());
    a.mtot = e.mtot;
    a.ntidal = e.ntidal;
    a.nsat = e.nsat;
    a.ntotal = e.ntotal;
    a.ncar = e.ncar;
    // Period: hour, day, month, year of its start and of its end.
    // Each bound as the engine takes it: its day and its whole hour.
    const QDateTime inicio = p.inicio(), fim = p.fim();
    // Only the hour is passed on; minutes would be lost here without notice, which is why
    // VerificaPeriodoAnalise insists on whole hours.
    a.horaIni = inicio.time().hour();
    a.diaIni = inicio.date().day();
    a.mesIni = inicio.date().month();
    a.anoIni = inicio.date().year();
    a.horaFim = fim.time().hour();
    a.diaFim = fim.date().day();
    a.mesFim = fim.date().month();
    a.anoFim = fim.date().year();
    // Points back into `e`: the count the engine leaves here is the one GravaResultadosAnalise
    // reads.
    a.nresult = &e.nresult;
    // Options of the station.
    a.intervalo = p.intervalo;
    // The fallback of 0 is not reached in ExecutaAnaliseMare, where VerificaAnalise has already
    // refused a missing coordinate.
    a.lat = p.latitude.value_or(0);
    a.lon = p.longitude.value_or(0);
    a.rayleigh = p.criterioRayleigh;
    a.ampMinima = p.valorMinimo;
    // Inference rules (empty arrays without rules).
    a.konAnalisada = inf.analisada.data();
    a.konInferida = inf.inferida.data();
    // Constituent set.
    a.kontab = e.kontab.data();
    a.parRayleigh = e.parRayleigh.data();
    a.konall = e.konall.data();
    a.konco = e.konco.data();
    a.konResult = e.konResult.data();
    a.ii = e.ii.data();
    a.jj = e.jj.data();
    a.kk = e.kk.data();
    a.ll = e.ll.data();
    a.mm = e.mm.data();
    a.nn = e.nn.data();
    a.nj = e.nj.data();
    a.ldel = e.ldel.data();
    a.mdel = e.mdel.data();
    a.ndel = e.ndel.data();
    a.ir = e.ir.data();
    a.freq = e.freq.data();
    a.freqAnalisada = inf.freqAnalisada.data();
    a.freqInferida = inf.freqInferida.data();
    a.relAmplitude = inf.relAmplitude.data();
    a.difFase = inf.difFase.data();
    // The series and the tables of the nodal corrections.
    a.serie = e.serie.valores.data();
    a.semi = e.semi.data();
    a.ph = e.ph.data();
    a.ampsat = e.ampsat.data();
    a.coef = e.coef.data();
    // Results.
    a.ampResult = e.ampResult.data();
    a.faseResult = e.faseResult.data();
    return a;
}

void GravaResultadosAnalise(const TEntradaAnalise& e, bool fasesEmRadianos)
{
    TADOConnectionZV& c = ProjectConnection();
    const int anmid = e.parametros.anmid;
    // Covers the delete, the inserts and the update, and is released only after the last of them,
    // so old results are not given up for a half-written set.
    corvane::Savepoint sp(c, QStringLiteral("grava_analise_mare"));
    ExecutaSqlMare(QStringLiteral("DELETE FROM RESULANALISEMARE WHERE ANMID=:ANMID"), {{"ANMID", anmid}});
    double nivelMedio = 0;
    TADOQueryZv ins(&c, QStringLiteral("INSERT INTO RESULANALISEMARE (ANMID,RAMCONSTANTE,RAMAMPLITUDE,RAMFASE) "
                                       "VALUES (:ANMID,:RAMCONSTANTE,:RAMAMPLITUDE,:RAMFASE)"));
    // The count comes from the engine; capping it at the array size keeps the loop inside the
    // arrays.
    const int n = std::min<int>(e.nresult, int(e.konResult.size()));
    for (int k = 0; k < n; ++k) {
        const double amp = e.ampResult[size_t(k)];
        const double fase = e.faseResult[size_t(k)];
        // The mean level arrives as an amplitude and a phase in degrees, and the cosine restores
        // its sign: 1.2 at phase 180 gives -1.2. It goes to the station row and not among the
        // constants; if the engine reports none, 0 is stored.
        if (e.konResult[size_t(k)] == kConstanteZ0) {
            nivelMedio = amp * std::cos(fase / kGrausPorRadiano);
            continue;
        }
        ins.SetParam(QStringLiteral("ANMID"), anmid);
        ins.SetParam(QStringLiteral("RAMCONSTANTE"), e.konResult[size_t(k)]);
        ins.SetParam(QStringLiteral("RAMAMPLITUDE"), amp);
        // The engine's phases are in degrees; a project in radians stores 90 as about 1.5708.
        ins.SetParam(QStringLiteral("RAMFASE"), fasesEmRadianos ? fase / kGrausPorRadiano : fase);
        ins.ExecSQL();
    }
    ExecutaSqlMare(QStringLiteral("UPDATE ANALISEMARE SET ANMNIVELMEDIO=:NIVEL WHERE ANMID=:ANMID"),
                   {{"NIVEL", nivelMedio}, {"ANMID", anmid}});
    sp.release();
}

QString ExecutaAnaliseMare(int anmid, bool fasesEmRadianos)
{
    TEntradaAnalise e;
    e.parametros = LeParametrosAnalise(anmid);
    VerificaAnalise(e.parametros);
    e.serie = MontaSerieAnalise(LeMedicoesPeriodo(e.parametros), e.parametros);
    LeTabelasAnalise(e, fasesEmRadianos);
    // From here until the engine returns, nothing may resize the arrays of `e`, or the pointers in
    // args would dangle.
    const AnaliseArgs args = ArgumentosAnalise(e);
    const auto analise = modelEngines().analise.ANALISE;
    // The entry is null when the engine library isn't loaded, so it is tested before the call.
    if (!analise)
        throw corvane::ComponentError(txt("A biblioteca de análise de maré não está carregada."));
    const int32_t codigo = args.callWith(analise);
    if (codigo != ANALISE_OK)
        throw corvane::ComponentError(
            Format(txt("A análise de maré não pôde ser concluída (código %d)."), {codigo}, FormatoPrograma()));
    GravaResultadosAnalise(e, fasesEmRadianos);
    QString msg = txt("Analise concluída. ");
    if (e.serie.lacunas > 0)
        msg += Format(txt("A série importada possui %d lacunas que foram automaticamente preenchidas"),
                      {e.serie.lacunas}, FormatoPrograma());
    return msg;
}
