/*
 * Reads a station's stored constants, works out tide heights at evenly spaced times and writes
 * them out as text or as a table. LeConstantesCurva yields the terms, CalculaCurva sizes the
 * result with PontosCurva and fills it by a sum of sines or through the prediction engine, and
 * both writers turn each point into an axis value with TempoCurva. The same TPedidoCurva has to go
 * to the calculation and to the writer, because TempoCurva reads the days and hours of the curve
 * against its start date and axis.
 */
#include "CurvaPrevisaoMare.h"

#include "ClientDataSet.h"
#include "ConstantesMare.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cmath>
#include <numbers>

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

constexpr double kPi = std::numbers::pi;

// Each time comes from k and not from a running sum, so rounding does not build up along the
// curve. A term with period 0 is skipped, as it would divide by zero. Phases arrive in degrees and
// become radians here.
void curvaGenerica(const std::vector<TTermoCurva>& termos, const TPedidoCurva& p, TCurva& c)
{
    for (size_t k = 0; k < c.elev.size(); ++k) {
        const double t = p.t0 + static_cast<double>(k) * p.dt;
        double soma = 0;
        for (const TTermoCurva& termo : termos)
            if (termo.periodo != 0)
                soma += termo.amplitude * std::sin(2 * kPi * t / termo.periodo + termo.fase * kPi / 180);
        c.dias[k] = 0;
        c.horas[k] = t / 3600;
        c.elev[k] = soma;
    }
}

// The engine writes straight into the vectors of `c`, so they must already have their final size.
// Of each term only the number, amplitude and phase are used; the period plays no part in a dated
// curve.
void curvaDatada(const std::vector<TTermoCurva>& termos, const TPedidoCurva& p, const TDadosMare& conjunto, TCurva& c)
{
    // The three lists run in parallel: entry i of each belongs to the same term.
    TConstantesPrevisao k;
    for (const TTermoCurva& termo : termos) {
        k.kon.push_back(termo.numero);
        k.amp.push_back(termo.amplitude);
        k.G.push_back(termo.fase);
    }
    // The heights and the (unused) extremes start on the dialog's date.
    TPeriodoPrevisao periodo;
    periodo.dataAlt = p.data;
    periodo.dataExt = p.data;
    periodo.adjt = 0;
    periodo.lat = p.latitude;
    // The request is in seconds and these fields are in minutes: an increment of 600 s becomes 10.
    periodo.DTALT = p.dt / 60;
    periodo.DTEXT = 0;
    periodo.MinIniAlt = p.t0 / 60;
    // The end is pushed one increment past `tf`, while maxreg below holds the number of points to
    // the size of the vectors.
    periodo.MinFimAlt = (p.tf + p.dt) / 60;
    periodo.minFimExt = 0;
    // At least one element, so that data() gives the engine a real address even when the set
    // counts none.
    std::vector<double> freq(static_cast<size_t>(std::max(conjunto.ntotal, 1)));
    int32_t nRegExt = 0;
    TSaidaPrevisao s;
    s.maxreg = static_cast<int32_t>(c.elev.size());
    s.NRegExt = &nRegExt;
    s.DATE = c.dias.data();
    s.freq = freq.data();
    s.HGTK = c.elev.data();
    s.TIME = c.horas.data();
    const int32_t codigo = MontaArgsPrevisao(conjunto, periodo, k, s).callWith(previsaoMotor().PREVISAO);
    if (codigo != PREVISAO_OK)
        throw corvane::ComponentError(Format(txt("A previsão de maré não pôde ser calculada (código %d)."), {codigo}));
}

QString titulo(int eixo)
{
    const QString padrao = QStringLiteral("%s (%s), %s (m)");
    switch (eixo) {
    case 0:
        return Format(padrao, {txt("Tempo"), txt("Seg"), txt("Elevação")});
    case 1:
        return Format(padrao, {txt("Tempo"), txt("Hora"), txt("Elevação")});
    default:
        return Format(QStringLiteral("%s, %s (m)"), {txt("Data"), txt("Elevação")});
    }
}

} // namespace

std::vector<TTermoCurva> LeConstantesCurva(int prmid, bool datada, bool usaMareMeteorologica,
                                           const TMareMeteorologica& mmet, int tipoFase,
                                           const TPerguntaSimNao& pergunta,
                                           const std::function<void(const QString&)>& aviso)
{
    // The terms carry degrees throughout, so a phase kept in radians is scaled once here: 1.5
    // becomes about 85.94.
    const double paraGraus = tipoFase == 0 ? 180 / kPi : 1;
    std::vector<TTermoCurva> termos;
    // The surge has a period but no constituent number, so it goes in with 0 and only into a
    // generic curve, which never looks at the number.
    if (!datada && usaMareMeteorologica && mmet.periodo > 0)
        termos.push_back({mmet.periodo, mmet.amplitude, mmet.fase * paraGraus, 0});
    // The LEFT JOIN keeps constants that have no constituent; a generic curve can still use them
    // by their period.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT CP.NCMNUMERO,NCMPERIODO,CDAAMPLITUDE,CDAFASE,NCMTIPO,NCMNOME FROM "
                                 "CONSTANTESDAPREVISAO CP LEFT JOIN NOMECONSTANTEMARE N ON "
                                 "(CP.NCMNUMERO=N.NCMNUMERO) WHERE PRMID = :PRMID ORDER BY CP.NCMNUMERO"));
    q.SetParam(QStringLiteral("PRMID"), prmid, ftInteger);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        if (datada && q.Fields(0).IsNull()) {
            aviso(Format(txt("A constante de maré de periodo %g será ignorada no cálculo da previsão."),
                         {q.Fields(1).AsFloat()}));
            continue;
        }
        int32_t numero = q.Fields(0).AsInteger();
        // Only the number is replaced by the substitute. The term keeps its own period, amplitude
        // and phase, and the frequency returned is not used.
        if (datada && q.Fields(4).AsString() == QLatin1String("0")) {
            double frequencia = 0;
            numero = SubstituiConstanteMare(numero, pergunta, frequencia);
        }
        if (datada && numero < 1) {
            aviso(
                Format(txt("A constante de maré %s será ignorada no cálculo da previsão."), {q.Fields(5).AsString()}));
            continue;
        }
        termos.push_back({q.Fields(1).AsFloat(), q.Fields(2).AsFloat(), q.Fields(3).AsFloat() * paraGraus, numero});
    }
    return termos;
}

int32_t PontosCurva(const TPedidoCurva& p)
{
    // Written as a negation so that an increment that is not a number is refused too.
    if (!(p.dt > 0))
        throw corvane::ComponentError(txt("O incremento deve ser maior que 0."));
    // From 0 to 3500 s by 600 s gives floor(5.83) = 5 steps and so 6 points, the last at 3000 s.
    // An end before the start gives no points.
    const double passos = std::floor((p.tf - p.t0) / p.dt);
    if (passos < 0)
        return 0;
    // Checked before the cast, since the count plus 1 must still fit in 32 bits.
    if (passos >= INT32_MAX)
        throw corvane::ComponentError(txt("O incremento deve ser maior que 0."));
    return static_cast<int32_t>(passos) + 1;
}

// `conjunto` is dereferenced only for a dated curve with at least one point, so a generic curve
// may pass null. With no points the engine is not called and the curve comes back empty.
TCurva CalculaCurva(const std::vector<TTermoCurva>& termos, const TPedidoCurva& pedido, const TDadosMare* conjunto)
{
    const auto n = static_cast<size_t>(PontosCurva(pedido));
    TCurva c;
    c.dias.assign(n, 0);
    c.horas.assign(n, 0.0);
    c.elev.assign(n, 0.0);
    c.desvio = pedido.datada ? kDia1899Mare : 0;
    if (n == 0)
        return c;
    if (pedido.datada)
        curvaDatada(termos, pedido, *conjunto, c);
    else
        curvaGenerica(termos, pedido, c);
    return c;
}

double TempoCurva(const TCurva& c, const TPedidoCurva& pedido, size_t k)
{
    // For a start date with serial 45000, a point at 6 h of the next day has dia 45001: 108000 on
    // the seconds axis, 30 on the hours axis and 45001.25 as a date. In a generic curve days,
    // offset and D0 are all 0, which leaves just the hours.
    const double D0 = pedido.datada ? SerialData(pedido.data) : 0;
    const double dia = static_cast<double>(c.dias[k]) - c.desvio;
    switch (pedido.eixo) {
    case 0:
        return ((dia - D0) * 24 + c.horas[k]) * 3600;
    case 1:
        return (dia - D0) * 24 + c.horas[k];
    default:
        return dia + c.horas[k] / 24;
    }
}

void GravaCurvaTexto(const QString& arquivo, const TCurva& c, const TPedidoCurva& pedido)
{
    const TFormatSettings& ponto = FormatoPrograma();
    QString texto = titulo(pedido.eixo) + QLatin1Char('\n');
    for (size_t k = 0; k < c.elev.size(); ++k)
        texto += FormatFloat(QStringLiteral("#0.0000"), TempoCurva(c, pedido, k), ponto) + QLatin1Char(',') +
                 FormatFloat(QStringLiteral("#0.0000"), c.elev[k], ponto) + QLatin1Char('\n');
    // QSaveFile puts the new content in place only at commit, so an earlier file survives a failed
    // write.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto.toUtf8()) < 0 || !f.commit())
        throw corvane::ComponentError(Format(txt("Não foi possível criar o arquivo %s."), {arquivo}));
}

void GravaCurvaTabela(const QString& arquivo, const TCurva& c, const TPedidoCurva& pedido)
{
    if (QFile::exists(arquivo))
        QFile::remove(arquivo);
    static const char* const campos[] = {"TEMPO", "TEMPO_H", "TEMPO_DT"};
    const int eixo = std::clamp(pedido.eixo, 0, 2);
    corvane::ClientDataSet cds;
    // The column type chosen here must agree with the setter used in the loop below.
    cds.addFieldDef(QString::fromLatin1(campos[eixo]),
                    eixo == 2 ? corvane::FieldType::DateTime : corvane::FieldType::Double);
    cds.addFieldDef(QStringLiteral("ELEVACAO"), corvane::FieldType::Double);
    cds.createDataSet();
    cds.setLogChanges(false);
    // The rows are created in one go and then filled by index.
    cds.appendRows(c.elev.size());
    for (size_t k = 0; k < c.elev.size(); ++k) {
        if (eixo == 2)
            cds.setDateTimeAt(k, 0, TempoCurva(c, pedido, k));
        else
            cds.setFloatAt(k, 0, TempoCurva(c, pedido, k));
        cds.setFloatAt(k, 1, c.elev[k]);
    }
    cds.saveToFile(arquivo);
}
