/*
 * Turns a station record into one call of the tide engine and keeps the resulting series.
 * VerificacoesPrevisao supplies the tests to run first, LeConstantesPrevisao reads the station's
 * constituents, and CalculaPrevisao sizes the TMare store, has the arguments filled, calls
 * PREVISAO and trims the store to what was written. The interval adjustment and the prediction
 * both reach the engine through previsaoMotor, whose table can be exchanged at run time. The
 * arguments are plain pointers into the caller's constants and store, so these must stay alive and
 * keep their size during the call.
 */
#include "PrevisaoMare.h"

#include "ConstantesMare.h"
#include "DelphiFormat.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QCoreApplication>

#include <atomic>
#include <cmath>
#include <numbers>

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// Borrowed pointer, null while the program's own table is in use. It is atomic so that a
// prediction on one thread can read it while another installs a table.
std::atomic<const corvane::PrevisaoBinding*> motorInstalado{nullptr};

const QDate kOrigem(1899, 12, 30);

// Days from the first to the last day, both included.
double diasDaSerie(const QDate& inicio, const QDate& fim)
{
    // daysTo gives 0 for one and the same day, hence the + 1: 1 March to 2 March counts as 2 days.
    return static_cast<double>(inicio.daysTo(fim)) + 1;
}

bool vazioOuNaoPositivo(const std::optional<double>& v)
{
    // Written as !(v > 0) rather than v <= 0 so that a NaN is refused too.
    return !v || !(*v > 0);
}

} // namespace

const corvane::PrevisaoBinding& previsaoMotor()
{
    // Loaded once into a local: two loads could test one table and then dereference another, or
    // null.
    const corvane::PrevisaoBinding* m = motorInstalado.load();
    return m ? *m : corvane::engines().previsao;
}

void setPrevisaoMotor(const corvane::PrevisaoBinding* motor)
{
    // Keeps the address alone. The table must outlive its use, or be taken out again with null
    // before it goes.
    motorInstalado.store(motor);
}

double SerialData(const QDate& d)
{
    return static_cast<double>(kOrigem.daysTo(d));
}

double IntervaloAltUsado(const TParametrosPrevisao& p)
{
    double I = p.intervaloAlt.value_or(0);
    // An empty, zero or negative interval skips the engine and is returned as it is, so callers
    // that divide by the result must test it themselves.
    if (p.ajustaIntervalo && I > 0) {
        double ajustado = I;
        previsaoMotor().AJUSTADT(I, &ajustado);
        I = ajustado;
    }
    return I;
}

std::optional<double> NumObsAlturaMare(const TParametrosPrevisao& p)
{
    if (!p.intervaloAlt || *p.intervaloAlt == 0 || !p.dataInicialAlt.isValid() || !p.dataFinalAlt.isValid())
        return std::nullopt;
    const double I = IntervaloAltUsado(p);
    // With 5 minutes over 1 to 2 March: 2 days * 24 * (60 / 5) = 576 observations. The result can
    // be fractional when the interval does not divide the hour.
    return diasDaSerie(p.dataInicialAlt, p.dataFinalAlt) * 24 * (60 / I);
}

std::optional<double> DataMediaAlturaMare(const TParametrosPrevisao& p)
{
    if (!p.intervaloAlt || *p.intervaloAlt == 0 || !p.dataInicialAlt.isValid() || !p.dataFinalAlt.isValid())
        return std::nullopt;
    // The + 1 moves the end of the span to the midnight after the last day. A single day with
    // serial 44200 gives 44200.5, its noon.
    return (SerialData(p.dataInicialAlt) + SerialData(p.dataFinalAlt) + 1) / 2;
}

std::optional<double> NumObsExtremoMare(const TParametrosPrevisao& p)
{
    if (!p.intervaloExt || *p.intervaloExt == 0 || !p.dataInicialExt.isValid() || !p.dataFinalExt.isValid())
        return std::nullopt;
    // The extremes use their interval as stored; the adjustment in IntervaloAltUsado applies to
    // the heights alone.
    return 60 / *p.intervaloExt * diasDaSerie(p.dataInicialExt, p.dataFinalExt) * 24;
}

std::optional<double> DataMediaExtremoMare(const TParametrosPrevisao& p)
{
    if (!p.intervaloExt || *p.intervaloExt == 0 || !p.dataInicialExt.isValid() || !p.dataFinalExt.isValid())
        return std::nullopt;
    return (SerialData(p.dataInicialExt) + SerialData(p.dataFinalExt) + 1) / 2;
}

int32_t ContagemArredondada(const std::optional<double>& v)
{
    // The tests come before the conversion because casting a NaN, an infinity or a value beyond
    // INT32_MAX to int32_t is undefined behaviour.
    if (!v || !std::isfinite(*v) || *v <= 0 || *v > INT32_MAX)
        return 0;
    return static_cast<int32_t>(RoundHalfEven(*v));
}

int32_t NumAlturasMotor(const TParametrosPrevisao& p)
{
    if (!p.dataInicialAlt.isValid() || !p.dataFinalAlt.isValid())
        return 0;
    const double I = IntervaloAltUsado(p);
    if (!(I > 0))
        return 0;
    // The engine's own count: floor((end − start) / interval + 1e-9).
    const double n = std::floor(diasDaSerie(p.dataInicialAlt, p.dataFinalAlt) * 1440 / I + 1e-9);
    // Two days at 7 minutes: 2880 / 7 = 411.43, so 411 heights. The range test before the cast
    // turns a count too large for int32_t into 0.
    return n > 0 && n <= INT32_MAX ? static_cast<int32_t>(n) : 0;
}

bool ComExtremos(const TParametrosPrevisao& p)
{
    // Asks whether the interval is filled, not whether it is positive. A zero therefore still
    // counts as a request for extremes, and the table of checks can refuse it.
    return p.dataInicialExt.isValid() && p.dataFinalExt.isValid() && p.intervaloExt.has_value();
}

bool MaisDeUmAno(const QDate& inicio, const QDate& fim)
{
    const qint64 dias = std::llabs(inicio.daysTo(fim));
    // 365 days give 0 and pass at once; 366 days give 1 and go on to the leap-year test. From 1
    // January 2020 to 1 January 2021 there are 366 days, which is not more than a year because
    // 2020 is a leap year.
    const auto anos = static_cast<qint64>(std::floor(static_cast<double>(dias) / 365.25));
    if (anos >= 2)
        return true;
    if (anos < 1)
        return false;
    const bool bissexto = QDate::isLeapYear(inicio.year()) || QDate::isLeapYear(fim.year());
    return dias > (bissexto ? 366 : 365);
}

const std::vector<TVerificacaoPrevisao>& VerificacoesPrevisao()
{
    using C = TCampoPrevisao;
    using P = TParametrosPrevisao;
    // The order matters. The range tests dereference latitude, longitude and interval without
    // looking, so a caller must stop at the first refusal, before reaching a test that relies on
    // it. The table is built on the first call, and its texts stay in the language in use then.
    static const std::vector<TVerificacaoPrevisao> tabela = {
        {C::Latitude, false, txt("A latitude é de preenchimento obrigatório."),
         [](const P& p, bool) { return !p.latitude; }},
        {C::Longitude, false, txt("A longitude é de preenchimento obrigatório."),
         [](const P& p, bool) { return !p.longitude; }},
        {C::Latitude, false, txt("A latitude deve estar entre -90 e 90."),
         [](const P& p, bool) { return *p.latitude < -90 || *p.latitude > 90; }},
        {C::Longitude, false, txt("A longitude deve estar entre -180 e 180."),
         [](const P& p, bool) { return *p.longitude < -180 || *p.longitude > 180; }},
        {C::NomeEstacao, false, txt("Não foram incluidas as constantes de maré"),
         [](const P&, bool temConstantes) { return !temConstantes; }},
        {C::DataInicialAlt, false, txt("A data inicial da altura de maré é de preenchimento obrigatório."),
         [](const P& p, bool) { return !p.dataInicialAlt.isValid(); }},
        {C::DataFinalAlt, false, txt("A data final da altura de maré é de preenchimento obrigatório."),
         [](const P& p, bool) { return !p.dataFinalAlt.isValid(); }},
        {C::DataInicialAlt, false, txt("A data inicial da altura de maré deve ser inferior da data final."),
         [](const P& p, bool) { return p.dataInicialAlt >= p.dataFinalAlt; }},
        // A zero interval would divide the series length by zero.
        {C::IntervaloAlt, false, txt("O intervalo de tempo deve ser maior que 0."),
         [](const P& p, bool) { return vazioOuNaoPositivo(p.intervaloAlt); }},
        {C::IntervaloAlt, true,
         txt("Intervalo de tempo em minutos: Não é recomendável usar intervalos maiores que 60 minutos (1 hora)."),
         [](const P& p, bool) { return *p.intervaloAlt > 60; }},
        {C::DataInicialExt, false, txt("A data inicial dos extremos de maré deve ser inferior da data final."),
         [](const P& p, bool) { return ComExtremos(p) && p.dataInicialExt >= p.dataFinalExt; }},
        {C::IntervaloExt, false, txt("O intervalo de tempo deve ser maior que 0."),
         [](const P& p, bool) { return ComExtremos(p) && vazioOuNaoPositivo(p.intervaloExt); }},
        {C::IntervaloExt, true,
         txt("Intervalo de tempo em minutos: Não é recomendável usar intervalos maiores que 60 minutos (1 hora)."),
         [](const P& p, bool) { return ComExtremos(p) && *p.intervaloExt > 60; }},
        {C::DataInicialAlt, true, txt("O intervalo de tempo da série temporal tem mais de 1 ano. Confirma?"),
         [](const P& p, bool) { return MaisDeUmAno(p.dataInicialAlt, p.dataFinalAlt); }},
    };
    return tabela;
}

TConstantesPrevisao LeConstantesPrevisao(int prmid, double nivelMedio, int tipoFase, const TPerguntaSimNao& pergunta)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT NC.NCMNUMERO,nc.NCMNOME,CDAAMPLITUDE,CDAFASE,NCMFREQUENCIA,NCMTIPO FROM "
                                 "CONSTANTESDAPREVISAO CP LEFT JOIN NOMECONSTANTEMARE NC ON "
                                 "(CP.NCMNUMERO=NC.NCMNUMERO) WHERE PRMID=:PRMID ORDER BY NC.NCMNUMERO"));
    q.SetParam(QStringLiteral("PRMID"), prmid, ftInteger);
    q.Open();
    TConstantesPrevisao k;
    // Room for the rows plus one entry for the mean level, so the three vectors grow without
    // reallocating.
    const size_t n = static_cast<size_t>(q.RecordCount()) + (nivelMedio != 0 ? 1 : 0);
    k.kon.reserve(n);
    k.amp.reserve(n);
    k.G.reserve(n);
    // The mean level enters as constituent Z0.
    if (nivelMedio != 0) {
        k.kon.push_back(216);
        k.amp.push_back(nivelMedio);
        k.G.push_back(0);
    }
    // Phase type 0 means the stored phases are radians, and the engine takes degrees: 1.5708
    // becomes about 90. Other types pass unchanged.
    const double paraGraus = tipoFase == 0 ? 180 / std::numbers::pi : 1;
    for (q.First(); !q.Eof(); q.Next()) {
        // The left join keeps a constant whose number has no entry in the name table. Its number
        // reads as null, becomes 0 here and ends among the discarded ones below.
        int numero = q.Fields(0).IsNull() ? 0 : q.Fields(0).AsInteger();
        if (q.Fields(5).AsString() == QLatin1String("0")) {
            double frequencia = 0;
            numero = SubstituiConstanteMare(numero, pergunta, frequencia);
        }
        // Leaves before any of the three pushes, which keeps kon, amp and G the same length; the
        // engine is given one count for them all.
        if (numero < 1) {
            k.descartadas << q.Fields(1).AsString();
            continue;
        }
        k.kon.push_back(numero);
        k.amp.push_back(q.Fields(2).AsFloat());
        k.G.push_back(q.Fields(3).AsFloat() * paraGraus);
    }
    return k;
}

PrevisaoArgs MontaArgsPrevisao(const TDadosMare& c, const TPeriodoPrevisao& p, const TConstantesPrevisao& k,
                               const TSaidaPrevisao& s)
{
    PrevisaoArgs a{};
    // 1-5 counts of the constituent set and of the station's constants.
    a.ntotal = c.ntotal;
    a.ntidal = c.ntidal;
    a.nsat = c.nsat;
    a.ncar = c.ncar;
    a.M = k.count();
    // 6-11 first days of the heights and of the extremes (zeros without them).
    a.AnoIniAlt = p.dataAlt.year();
    a.mesIniAlt = p.dataAlt.month();
    a.diaIniAlt = p.dataAlt.day();
    // An invalid date would give year, month and day values of its own choosing, so the zeros that
    // mean "no extremes" are set explicitly.
    const bool ext = p.dataExt.isValid();
    a.AnoIniExt = ext ? p.dataExt.year() : 0;
    a.mesIniExt = ext ? p.dataExt.month() : 0;
    a.diaIniExt = ext ? p.dataExt.day() : 0;
    // 12-14 interval adjustment, capacity of the series, extremes written.
    a.adjt = p.adjt;
    a.maxreg = s.maxreg;
    a.NRegExt = s.NRegExt;
    // 15-20 latitude, intervals and period bounds in minutes.
    a.lat = p.lat;
    a.DTALT = p.DTALT;
    a.DTEXT = p.DTEXT;
    a.MinIniAlt = p.MinIniAlt;
    a.MinFimAlt = p.MinFimAlt;
    a.minFimExt = p.minFimExt;
    // 21-31 Doodson numbers, satellite counts and satellites.
    a.ii = c.ii.data();
    a.jj = c.jj.data();
    a.kk = c.kk.data();
    a.ll = c.ll.data();
    a.mm = c.mm.data();
    a.nn = c.nn.data();
    a.nj = c.nj.data();
    a.ldel = c.ldel.data();
    a.mdel = c.mdel.data();
    a.ndel = c.ndel.data();
    a.ir = c.ir.data();
    // 32-33 day numbers out, table frequencies out.
    a.DATE = s.DATE;
    a.freq = s.freq;
    // 34-37 phase constants, satellite ratios and phases, shallow-water coefficients.
    a.semi = c.semi.data();
    a.ampsat = c.ampsat.data();
    a.ph = c.ph.data();
    a.coef = c.coef.data();
    // 38-41 station amplitudes and phases (degrees), heights and hours out.
    a.amp = k.amp.data();
    a.G = k.G.data();
    a.HGTK = s.HGTK;
    a.TIME = s.TIME;
    // 42-44 table codes, shallow-water components, station codes.
    a.konall = c.konall.data();
    a.konco = c.konco.data();
    a.kon = k.kon.data();
    return a;
}

TPeriodoPrevisao PeriodoDaEstacao(const TParametrosPrevisao& p)
{
    TPeriodoPrevisao r;
    r.dataAlt = p.dataInicialAlt;
    r.adjt = p.ajustaIntervalo ? 1 : 0;
    r.lat = p.latitude.value_or(0);
    r.DTALT = p.intervaloAlt.value_or(0);
    r.MinIniAlt = 0;
    // Minutes counted from 00:00 of the first day; two days give 2880, the midnight that ends the
    // last one.
    r.MinFimAlt = diasDaSerie(p.dataInicialAlt, p.dataFinalAlt) * 1440;
    if (ComExtremos(p)) {
        r.dataExt = p.dataInicialExt;
        r.DTEXT = *p.intervaloExt;
        r.minFimExt = diasDaSerie(p.dataInicialExt, p.dataFinalExt) * 1440;
    }
    return r;
}

int32_t CalculaPrevisao(const TDadosMare& c, const TParametrosPrevisao& p, const TConstantesPrevisao& k, TMare& mare)
{
    const int32_t nAlt = NumAlturasMotor(p);
    // First sizing, by capacity: the heights are known exactly, while the extremes get one place
    // for each of their time steps. It must come before the data() calls below, since resizing can
    // move the arrays.
    mare.setDim(nAlt, ComExtremos(p) ? ContagemArredondada(NumObsExtremoMare(p)) : 0);
    std::vector<double> freq(static_cast<size_t>(std::max(c.ntotal, 1)));
    int32_t nRegExt = 0;
    TSaidaPrevisao s;
    // Read back from the store instead of computed: if the allocation failed, Size is 0 and the
    // engine is told there is no room.
    s.maxreg = mare.Size();
    s.NRegExt = &nRegExt;
    s.DATE = mare.VDate.data();
    s.freq = freq.data();
    s.HGTK = mare.VValue.data();
    s.TIME = mare.VTime.data();
    const PrevisaoArgs a = MontaArgsPrevisao(c, PeriodoDaEstacao(p), k, s);
    const int32_t codigo = a.callWith(previsaoMotor().PREVISAO);
    if (codigo != PREVISAO_OK) {
        mare.setDim(0, 0);
        return codigo;
    }
    // The heights come first, so shrinking drops just the unused places at the end. The max
    // matters because setDim empties the whole store on a negative count.
    mare.setDim(nAlt, std::max(nRegExt, 0));
    return codigo;
}
