/*
 * Turns text files into series and periods, runs the filter function over each series, and writes
 * the results as datasets and tab-separated text. Importing gives columns of equal length, which
 * the filter and the writers rely on. The filter loses m samples at each end, so filtered row j
 * belongs to original sample j + m; the times and the exported text both restore that shift.
 * Failed checks and unreadable fields are raised as ComponentError before a result is returned.
 */
#include "FiltroThompson.h"

#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "TextFileLines.h"
#include "u_str.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>

namespace corvane::convert {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// Only the first character is tested, so a line of blanks counts as data and reaches the number
// reader.
bool linhaDeDados(const QString& linha)
{
    return !linha.isEmpty() && !linha.startsWith(QLatin1Char('#'));
}

QStringList leLinhas(const QString& arquivo)
{
    QStringList linhas;
    if (!readUserTextLines(arquivo, linhas))
        throw ComponentError(Format(tr("O arquivo %s não foi encontrado"), {arquivo}));
    return linhas;
}

void grava(ClientDataSet& ds, const QString& arquivo)
{
    // The old file is removed first; the outcome is not checked, so a file that does not exist yet
    // is no error.
    QFile::remove(arquivo);
    ds.saveToFile(arquivo);
}

QString campoValor(int i)
{
    return QStringLiteral("@VALOR") + QString::number(i + 1);
}

} // namespace

std::vector<ColunaSerie> ColunasDoArquivo(const QString& arquivo, bool titulos)
{
    QStringList linhas;
    if (!readUserTextLines(arquivo, linhas) || linhas.isEmpty())
        return {};
    // Each of the two lines split once.
    const QStringList primeira = GetFields(linhas.value(0)), segunda = GetFields(linhas.value(1));
    std::vector<ColunaSerie> colunas;
    // The list ends at the first empty field of line one, or just after a column with no field in
    // line two. With "T, U, V" over "1.5, abc", T is enabled, U is disabled, and V is listed as
    // disabled and ends the list.
    for (int n = 1;; ++n) {
        const QString campo = primeira.value(n - 1);
        if (campo.isEmpty())
            break;
        const QString dado = segunda.value(n - 1);
        double valor = 0;
        colunas.push_back(
            {titulos ? campo : QStringLiteral("Valor_") + QString::number(n), TryStrToFloat(dado, valor)});
        if (dado.isEmpty())
            break;
    }
    return colunas;
}

// An empty list also gives 0, an index that names no entry there.
int ColunaInicial(std::size_t colunas)
{
    return colunas < 2 ? 0 : 1;
}

namespace {

// Field `campo` (1-based) of the fields of line `numero` (1-based, of the
// file) as a real; a field that is none names the line.
double realDaLinha(const QStringList& campos, int campo, qsizetype numero)
{
    // A row with too few fields passes an empty string to the number reader instead of reading
    // beyond the list. The error is raised again with the line number in front, so the user can
    // find the row.
    try {
        return StrToReal(campos.value(campo - 1));
    } catch (const ComponentError& e) {
        throw ComponentError(QCoreApplication::translate("Corvane", "Linha %1: %2").arg(numero).arg(e.message()));
    }
}

} // namespace

SerieThompson ImportaSerie(const QString& arquivo, bool titulos, const std::vector<int>& colunas,
                           const QStringList& nomes)
{
    const QStringList linhas = leLinhas(arquivo);
    SerieThompson s;
    s.titulos = nomes;
    s.valores.resize(colunas.size());
    // The index runs over all lines of the file, skipped ones included, so k + 1 in an error is
    // the line number seen in an editor.
    for (qsizetype k = titulos ? 1 : 0; k < linhas.size(); ++k) {
        if (!linhaDeDados(linhas[k]))
            continue;
        const QStringList campos = GetFields(linhas[k], QLatin1Char('\t'));
        // Each accepted line adds one value to every column, which keeps the columns equally long.
        // A bad field ends the import, and no partial series is returned.
        for (std::size_t i = 0; i < colunas.size(); ++i)
            s.valores[i].push_back(realDaLinha(campos, colunas[i] + 1, k + 1));
    }
    return s;
}

std::vector<double> ImportaPeriodos(const QString& arquivo)
{
    std::vector<double> periodos;
    const QStringList linhas = leLinhas(arquivo);
    for (qsizetype k = 0; k < linhas.size(); ++k)
        if (linhaDeDados(linhas[k]))
            periodos.push_back(realDaLinha(GetFields(linhas[k], QLatin1Char('\t')), 1, k + 1));
    return periodos;
}

void VerificaFiltro(const ParametrosThompson& p, std::size_t linhas)
{
    // "!(x > 0)" refuses NaN as well as zero and negatives.
    if (!(p.numPesos > 0))
        throw ComponentError(tr("O número de pesos deve ser maior que 0."));
    if (!(p.dt > 0))
        throw ComponentError(tr("O intervalo de aquisição de dados deve ser maior que 0."));
    if (!(p.menor > 0))
        throw ComponentError(tr("O período menor de corte deve ser maior que 0."));
    // Equal cut-off periods pass; NaN in either one is refused.
    if (!(p.menor <= p.maior))
        throw ComponentError(tr("O período maior de corte deve ser maior que o período menor."));
    // Infinite periods are refused along with NaN, zero and negatives. An empty list passes, as
    // removing periods is optional.
    for (double periodo : p.periodos)
        if (!(periodo > 0 && std::isfinite(periodo)))
            throw ComponentError(tr("Os períodos a serem removidos devem ser maiores que 0."));
    if (linhas == 0)
        throw ComponentError(tr("Não foi definido nenhum nível"));
}

// Runs the checks first, so the filter function is called only with values that passed them. Each
// series is filtered separately with the same parameters.
ResultadoThompson ExecutaFiltro(const SerieThompson& serie, const ParametrosThompson& p, FuncaoFilthompson filtro)
{
    VerificaFiltro(p, serie.linhas());
    ResultadoThompson r;
    r.m = static_cast<int>(Round(p.numPesos));
    const auto n = static_cast<int32_t>(serie.linhas());
    r.filtrada.resize(serie.valores.size());
    // Each output needs m samples on both sides, so 2m samples yield none: with m = 120, 240
    // samples give an empty result and 241 give one value.
    if (n <= 2 * r.m)
        return r;
    // One work buffer of n values serves every column; only its first n - 2m values are copied
    // into the result.
    std::vector<double> y(static_cast<std::size_t>(n));
    r.x.assign(kPontosResposta, 0);
    r.l.assign(kPontosResposta, 0);
    r.r.assign(kPontosResposta, 0);
    const auto saidas = static_cast<std::size_t>(n - 2 * r.m);
    // The response arrays are passed again for each column and overwritten, so the result holds
    // those of the last call. Note the order of the outputs: l comes before r.
    for (std::size_t c = 0; c < serie.valores.size(); ++c) {
        // m, periods to zero, samples, response points; cut-offs and dt;
        // the arrays in, then out.
        filtro(r.m, static_cast<int32_t>(p.periodos.size()), n, kPontosResposta, p.menor, p.maior, p.dt,
               p.periodos.data(), serie.valores[c].data(), y.data(), r.x.data(), r.l.data(), r.r.data());
        r.filtrada[c].assign(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(saidas));
    }
    for (std::size_t j = 0; j < saidas; ++j) {
        // Filtered value j is centred on sample j + m. With m = 120 and dt = 3600 the first time
        // is 432000 s.
        const double t = static_cast<double>(j + static_cast<std::size_t>(r.m)) * p.dt;
        r.tempos.push_back(t);
        r.temposTexto << FormatFloat(QStringLiteral("#0.00"), t, FormatoPrograma());
    }
    return r;
}

void GravaSerie(const QString& arquivo, const SerieThompson& serie)
{
    ClientDataSet ds;
    ds.addFieldDef(QStringLiteral("@NUMREG@"), FieldType::Integer);
    for (std::size_t c = 0; c < serie.valores.size(); ++c)
        ds.addFieldDef(campoValor(static_cast<int>(c)), FieldType::Double);
    ds.createDataSet();
    // All rows are created empty first and then filled by position.
    ds.appendRows(serie.linhas());
    for (std::size_t r = 0; r < serie.linhas(); ++r) {
        ds.setIntegerAt(r, 0, static_cast<int>(r + 1));
        // Field 0 is the row number, so series c is written to field c + 1.
        for (std::size_t c = 0; c < serie.valores.size(); ++c)
            ds.setFloatAt(r, static_cast<int>(c + 1), serie.valores[c][r]);
    }
    grava(ds, arquivo);
}

void GravaSerieFiltrada(const QString& arquivo, const SerieThompson& serie, const ResultadoThompson& res)
{
    ClientDataSet ds;
    for (std::size_t c = 0; c < serie.valores.size(); ++c)
        ds.addFieldDef(campoValor(static_cast<int>(c)), FieldType::Double);
    ds.addFieldDef(QStringLiteral("@TEMPO@"), FieldType::Double);
    ds.createDataSet();
    ds.appendRows(res.linhas());
    // The time field follows the value fields, so its index equals the number of series: 2 for two
    // series. The result must not hold more columns than the series.
    const int colTempo = static_cast<int>(serie.valores.size());
    for (std::size_t r = 0; r < res.linhas(); ++r) {
        for (std::size_t c = 0; c < res.filtrada.size(); ++c)
            ds.setFloatAt(r, static_cast<int>(c), res.filtrada[c][r]);
        ds.setFloatAt(r, colTempo, res.tempos[r]);
    }
    grava(ds, arquivo);
}

void GravaPeriodos(const QString& arquivo, const std::vector<double>& periodos)
{
    ClientDataSet ds;
    ds.addFieldDef(QStringLiteral("PERIODO"), FieldType::Double);
    ds.createDataSet();
    ds.appendRows(periodos.size());
    for (std::size_t r = 0; r < periodos.size(); ++r)
        ds.setFloatAt(r, 0, periodos[r]);
    grava(ds, arquivo);
}

QString TextoSerieFiltrada(const SerieThompson& serie, const ResultadoThompson& res, double dt, EixoTempo eixo,
                           std::optional<double> dataInicial, int inicio, int fim)
{
    const TFormatSettings& programa = FormatoPrograma();
    QString texto = tr("Segundos\tHoras\tDias\tData/Hora");
    // Each series takes two columns, measured then filtered, after the four time columns.
    // DesenhaSerieFiltrada counts on this layout.
    for (const QString& t : serie.titulos)
        texto += Format(QStringLiteral("\t%s\t%s_Filtrado"), {t, t});
    texto += QStringLiteral("\r\n");
    const auto n = static_cast<qint64>(serie.linhas());
    const auto nf = static_cast<qint64>(res.linhas());
    // Half of the lost samples lie before the first filtered value: 1000 samples with 760 filtered
    // give an offset of 120, which is m.
    const qint64 o = Round(static_cast<double>(n - nf) / 2);
    const qint64 e = fim < 0 ? n : fim;
    // The limits are positions in the filtered series and are shifted by the offset. With offset
    // 120, inicio 10 and fim 20, rows 130 to 140 are written, both ends included.
    for (qint64 r = 0; r < n && r <= o + e; ++r) {
        double t = static_cast<double>(r) * dt;
        if (eixo == EixoTempo::DataHora)
            t = dataInicial.value_or(0) + t / 86400;
        if (!(r + 1 > o + inicio))
            continue;
        texto += FormatFloat(QStringLiteral("#0.00"), t, programa) + QLatin1Char('\t') +
                 FormatFloat(QStringLiteral("#0.0000"), t / 3600, programa) + QLatin1Char('\t') +
                 FormatFloat(QStringLiteral("#0.000000"), t / 86400, programa) + QLatin1Char('\t') +
                 FormatFloat(QStringLiteral("#0.000000000"), t, programa);
        // Rows before the first or after the last filtered value get an empty cell; its tab is
        // still written so that later columns stay in place.
        const bool comFiltrado = r >= o && r - o < nf;
        for (std::size_t c = 0; c < serie.valores.size(); ++c) {
            const double v = serie.valores[c][static_cast<std::size_t>(r)];
            texto += comFiltrado
                         ? Format(QStringLiteral("\t%g\t%g"), {v, res.filtrada[c][static_cast<std::size_t>(r - o)]})
                         : Format(QStringLiteral("\t%g\t"), {v});
        }
        texto += QStringLiteral("\r\n");
    }
    return texto;
}

QString TextoResposta(const ResultadoThompson& r)
{
    // The order X, R, L matters: DesenhaResposta picks R as column 2 and L as column 3.
    QString texto = QStringLiteral("XOmega\tR\tL\r\n");
    for (std::size_t i = 0; i < r.x.size(); ++i)
        texto += Format(QStringLiteral("%g\t%g\t%g"), {r.x[i], r.r[i], r.l[i]}) + QStringLiteral("\r\n");
    return texto;
}

} // namespace corvane::convert
