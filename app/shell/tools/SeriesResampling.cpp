#include "SeriesResampling.h"

#include "ImportLine.h"
#include "ImportTransaction.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "TextFileLines.h"
#include "u_str.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

bool isComment(const QString& line)
{
    return line.trimmed().startsWith(QLatin1Char('#'));
}

// The rows of one time: the running mean ((a + b) / 2 + c) / 2 ends a bracket
// at that time, the last value starts the next one.
struct TimeGroup {
    double time;
    std::vector<double> mean, last;
};

struct Series {
    std::vector<TimeGroup> groups;
    // The latest time of groups 1..g (of group 0 at 0): the bracket search
    // below runs on it.
    std::vector<double> latest;
    int rows = 0;
    int columns = 0; // value columns
};

int countColumns(TLinhaImportacao& line, const TFormatSettings& fs)
{
    int n = 0;
    double v;
    while (TryStrToFloat(line.campo(n + 1), v, fs))
        ++n;
    line.confere();
    if (n < 2)
        throw corvane::ComponentError(Format(tr("O arquivo deve ter mais de %d colunas."), {2}));
    return n;
}

// Fields 1 and 2 of the first data line: one that is there but holds no
// number is named with its line (a line of one field has too few columns).
void checkLeadingFields(TLinhaImportacao& line, int lineNumber, const TFormatSettings& fs)
{
    for (int c = 1; c <= 2; ++c) {
        const QString field = line.campo(c).trimmed();
        double v;
        if (!field.isEmpty() && !TryStrToFloat(field, v, fs))
            throw corvane::ComponentError(
                TextoFormatoIncorreto(lineNumber, Format(tr("\"%s\" não é um número."), {field})));
    }
}

Series readSeries(const QStringList& lines, bool titleLine, const TFormatSettings& fs)
{
    int first = titleLine ? 1 : 0;
    while (first < lines.size() && isComment(lines[first]))
        ++first;
    if (first >= lines.size())
        throw corvane::ComponentError(Format(tr("O arquivo deve ter mais de %d colunas."), {2}));
    TLinhaImportacao firstLine(lines[first], first + 1);
    checkLeadingFields(firstLine, first + 1, fs);
    const int n = countColumns(firstLine, fs);
    Series s;
    s.columns = n - 1;
    std::vector<double> row(n);
    for (int i = first; i < lines.size(); ++i) {
        if (isComment(lines[i]))
            continue;
        TLinhaImportacao line(lines[i], i + 1);
        for (int c = 0; c < n; ++c) {
            double v;
            if (!TryStrToFloat(line.campo(c + 1), v, fs))
                throw corvane::ComponentError(TextoFormatoIncorreto(i + 1));
            row[c] = v;
        }
        line.confere();
        ++s.rows;
        const std::vector<double> values(row.begin() + 1, row.end());
        if (!s.groups.empty() && s.groups.back().time == row[0]) {
            TimeGroup& g = s.groups.back();
            for (int c = 0; c < s.columns; ++c)
                g.mean[c] = (g.mean[c] + values[c]) / 2;
            g.last = values;
        } else {
            s.groups.push_back({row[0], values, values});
        }
    }
    for (std::size_t g = 0; g < s.groups.size(); ++g)
        s.latest.push_back(g < 2 ? s.groups[g].time : std::max(s.latest.back(), s.groups[g].time));
    return s;
}

double parabola(double t, double x1, double x2, double x3, double y1, double y2, double y3)
{
    const double a = ((y3 - y1) / (x3 - x1) - (y2 - y1) / (x2 - x1)) / (x3 - x2);
    const double b = (y3 - y1) / (x3 - x1) - a * (x3 + x1);
    const double c = y1 - a * x1 * x1 - b * x1;
    return a * t * t + b * t + c;
}

// The bracket of time t: the first group at or after t (at least the second,
// at most the last one that leaves the parabola its third point). That group
// is where the latest time since the second first reaches t, so a binary
// search finds it, in a file of any order, without a walk per row.
int bracketOf(const Series& s, int tipo, double t)
{
    const int w = (tipo == 2 || tipo == 3) ? 2 : 1;
    const int maxEnd = static_cast<int>(s.groups.size()) - w;
    if (maxEnd <= 1)
        return 1;
    const auto first = s.latest.begin() + 1, last = s.latest.begin() + maxEnd;
    return static_cast<int>(std::lower_bound(first, last, t) - s.latest.begin());
}

double valueAt(const Series& s, int tipo, int g, double t, int c)
{
    const int w = (tipo == 2 || tipo == 3) ? 2 : 1;
    const TimeGroup& a = s.groups[g - 1];
    const TimeGroup& b = s.groups[g];
    const TimeGroup& d = w == 2 ? s.groups[g + 1] : b;
    return InterpolaValor(tipo, t, a.time, b.time, d.time, a.last[c], b.mean[c], d.mean[c]);
}

// The output writes times with 15 significant digits: at the magnitude of
// the series' times a step of the interval must change the 15th digit, or
// consecutive output times would read the same (1e308 + 5 is 1e308).
bool timesApart(double t0, double tEnd, double interval)
{
    const double m = std::max(std::abs(t0), std::abs(tEnd));
    if (m == 0)
        return true;
    return interval >= std::pow(10.0, std::floor(std::log10(m)) - 14);
}

// The series' times as the kind needs them: at least w + 1 different ones,
// the last after the first.
void checkTimes(const Series& s, int w, const QString& file, const TFormatSettings& fs)
{
    if (static_cast<int>(s.groups.size()) < w + 1)
        throw corvane::ComponentError(Format(tr("Número de tempos diferentes no arquivo %s: %d, em %d linhas de "
                                                "dados; a interpolação escolhida precisa de pelo menos %d."),
                                             {file, static_cast<int>(s.groups.size()), s.rows, w + 1}));
    const double t0 = s.groups.front().time, tEnd = s.groups.back().time;
    if (tEnd < t0)
        throw corvane::ComponentError(
            Format(tr("Os tempos do arquivo %s devem crescer: o último (%s) é menor que o primeiro (%s)."),
                   {file, FloatToStr(tEnd, fs), FloatToStr(t0, fs)}));
}

corvane::ComponentError timesNotApart(const QString& file)
{
    return corvane::ComponentError(
        Format(tr("Os tempos do arquivo %s são grandes demais para o intervalo dado: dois tempos seguidos da saída "
                  "seriam iguais. Use um intervalo maior."),
               {file}));
}

} // namespace

double InterpolaValor(int Tipo, double T, double X1, double X2, double X3, double Y1, double Y2, double Y3)
{
    switch (Tipo) {
    case 0:
        return Y1 + (Y2 - Y1) / (X2 - X1) * (T - X1);
    case 2: {
        const double y = parabola(T, X1, X2, X3, Y1, Y2, Y3);
        return std::clamp(y, std::min({Y1, Y2, Y3}), std::max({Y1, Y2, Y3}));
    }
    case 3:
        return parabola(T, X1, X2, X3, Y1, Y2, Y3);
    default:
        return Y1 + (Y2 - Y1) * 0.5 * (1 - std::cos(M_PI * (T - X1) / (X2 - X1)));
    }
}

void LeArquivoColunas(const QString& ArquivoEntrada, const QString& ArquivoSaida, double Intervalo, int Tipo,
                      bool PrimeiraLinhaTitulo)
{
    LeArquivoColunas(ArquivoEntrada, ArquivoSaida, Intervalo, Tipo, PrimeiraLinhaTitulo, FormatSettings());
}

namespace {

void resample(const QString& ArquivoEntrada, const QString& ArquivoSaida, double Intervalo, int Tipo,
              bool PrimeiraLinhaTitulo, const TFormatSettings& Formato, const TProgressoReamostragem& progresso)
{
    if (!(Intervalo > 0))
        throw corvane::ComponentError(tr("O intervalo deve ser maior que zero."));
    QStringList lines;
    if (!readUserTextLines(ArquivoEntrada, lines))
        throw corvane::ComponentError(Format(tr("O arquivo %s não foi encontrado"), {ArquivoEntrada}));
    const Series s = readSeries(lines, PrimeiraLinhaTitulo, Formato);
    const int w = (Tipo == 2 || Tipo == 3) ? 2 : 1;
    if (s.rows < 3)
        throw corvane::ComponentError(tr("O arquivo deve ter pelo menos três linhas de dados."));
    checkTimes(s, w, ArquivoEntrada, Formato);

    const double t0 = s.groups.front().time, tEnd = s.groups.back().time;
    // The values the interval makes, before any row is made: a span of 1e300
    // at an interval of 1 would never end, and a row of many columns at a
    // short interval would write gigabytes. The loop below ends by this count.
    const double rows = std::floor((tEnd - t0) / Intervalo + 1e-9) + 1;
    if (!(rows * (s.columns + 1) <= static_cast<double>(kMaxValoresReamostrados)))
        throw corvane::ComponentError(
            Format(tr("O intervalo dado geraria mais de %d valores (linhas vezes colunas) no arquivo de saída. Use "
                      "um intervalo maior."),
                   {static_cast<int>(kMaxValoresReamostrados)}));
    if (!timesApart(t0, tEnd, Intervalo))
        throw timesNotApart(ArquivoEntrada);
    const long total = static_cast<long>(rows);
    // The rows between two reports of the progress.
    const long rowsPerReport = std::max(1L, kValoresPorAviso / (s.columns + 1));

    QSaveFile f(ArquivoSaida);
    if (!f.open(QIODevice::WriteOnly))
        throw corvane::ComponentError(f.errorString());
    QString out, previous;
    if (!lines.isEmpty() && isComment(lines.first()))
        out += lines.first() + QLatin1Char('\n');
    // Times by multiplication, not accumulation, so a long series does not
    // drift from its grid.
    for (long k = 0; k < total; ++k) {
        const double t = t0 + k * Intervalo;
        const QString time = FloatToStr(t, Formato);
        if (k > 0 && time == previous)
            throw timesNotApart(ArquivoEntrada);
        const int g = bracketOf(s, Tipo, t);
        out += time;
        for (int c = 0; c < s.columns; ++c)
            out += QLatin1Char('\t') + FloatToStr(valueAt(s, Tipo, g, t, c), Formato);
        out += QLatin1Char('\n');
        if (out.size() > 65536) {
            f.write(out.toUtf8());
            out.clear();
        }
        if (progresso && (k + 1) % rowsPerReport == 0 && !progresso(k + 1, total))
            throw corvane::EAbort(); // the output is not committed: nothing is left of it
        previous = time;
    }
    f.write(out.toUtf8());
    if (!f.commit())
        throw corvane::ComponentError(f.errorString());
}

} // namespace

void LeArquivoColunas(const QString& ArquivoEntrada, const QString& ArquivoSaida, double Intervalo, int Tipo,
                      bool PrimeiraLinhaTitulo, const TFormatSettings& Formato, const TProgressoReamostragem& progresso)
{
    try {
        resample(ArquivoEntrada, ArquivoSaida, Intervalo, Tipo, PrimeiraLinhaTitulo, Formato, progresso);
    } catch (const std::bad_alloc&) {
        throw corvane::ComponentError(Format(tr("Não há memória para reamostrar o arquivo %s."), {ArquivoEntrada}));
    } catch (const std::length_error&) {
        throw corvane::ComponentError(Format(tr("Não há memória para reamostrar o arquivo %s."), {ArquivoEntrada}));
    }
}
