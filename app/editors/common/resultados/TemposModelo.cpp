/*
 * Converts times typed in the grids to seconds and maps 3D level names to plane numbers and back,
 * along with small helpers for variable lists, scratch files and the start date. Typed dates are
 * tried first in the program's own style and then with the patterns of FormatoPrograma, rewritten
 * for Qt. NomePlano and IndicePlano must stay inverse to each other, and both depend on the
 * translated words for surface and bottom.
 */
#include "TemposModelo.h"

#include "ConstrutorForm.h"
#include "DataPrograma.h"
#include "DateTimeDays.h"
#include "ShellState.h"

#include <QDir>

#include <QCoreApplication>
#include <stdexcept>
#include "DelphiFormat.h"

namespace {
QString superficie()
{
    return traduz("Superfície");
}
QString fundo()
{
    return traduz("Fundo");
}
// Delphi date and time patterns ("dd/mm/yyyy", "hh:nn:ss") as Qt patterns.
QString qtDatePattern(QString p)
{
    // Qt reads m as minutes and M as months: dd/mm/yyyy becomes dd/MM/yyyy. Use it on the date
    // part only, before the time part is joined, or minutes would turn into months.
    return p.replace(QLatin1Char('m'), QLatin1Char('M'));
}
QString qtTimePattern(QString p)
{
    return p.replace(QLatin1Char('n'), QLatin1Char('m'));
}

// A date and time written with the program-wide date format, with or without
// its time part; otherwise raises the error that names the text.
QDateTime parseProgramDateTime(const QString& text)
{
    // The program's one date style, as the time lists show it.
    const QDateTime estilo = DataProgramaDoTexto(text, true);
    if (estilo.isValid())
        return estilo;
    const TFormatSettings& fs = FormatoPrograma();
    const QString date = qtDatePattern(fs.ShortDateFormat);
    const QString s = text.trimmed();
    // A pattern has to match the whole text, so a date typed without a time is caught by the last
    // one.
    for (const QString& pattern : {date + QLatin1Char(' ') + qtTimePattern(fs.LongTimeFormat),
                                   date + QLatin1Char(' ') + qtTimePattern(fs.ShortTimeFormat), date}) {
        QDateTime t = QDateTime::fromString(s, pattern);
        if (t.isValid())
            return t;
        // Fractions of a second after the long time pattern.
        t = QDateTime::fromString(s, pattern + QStringLiteral(".zzz"));
        if (t.isValid())
            return t;
    }
    throw std::runtime_error(traduz("'%1' não é uma data e hora válida.").arg(text).toStdString());
}
} // namespace

QVariant ConverteTempoSegundos(int unidade, const QString& texto, const QDateTime& dataInicial)
{
    switch (unidade) {
    case 0:
        return StrToFloat(texto);
    case 1:
        return StrToFloat(texto) * 3600.0;
    case 2:
        return StrToFloat(texto) * 86400.0;
    case 3: {
        // Calendar time as the lists count it: wall clocks, no time zone.
        const QDateTime lido = parseProgramDateTime(texto);
        const QDateTime t(lido.date(), lido.time(), Qt::UTC);
        const QDateTime inicio(dataInicial.date(), dataInicial.time(), Qt::UTC);
        // Noon of the day after a midnight start is 1.5 days, which returns 129600 seconds. A time
        // before the start gives a negative result.
        const double days = static_cast<double>(inicio.msecsTo(t)) / 86400000.0;
        return RoundHalfEven(days * 86400.0);
    }
    default:
        return {};
    }
}

QString IndicePlano(const QString& nome, int numPontosVertical)
{
    if (nome == superficie())
        return QStringLiteral("0");
    if (nome == fundo())
        return QString::number(numPontosVertical - 1);
    const QString t = nome.trimmed();
    int n = 0;
    while (n < t.size() && t.at(n).isDigit())
        ++n;
    // A name that does not start with a digit gives an empty text.
    return t.left(n);
}

QString NomePlano(int plano, int numPontosVertical)
{
    // Tested before the surface, so a model with one point calls its only plane the bottom. With 5
    // points, plane 0 is the surface, plane 3 is "3 Abaixo" and plane 4 the bottom.
    if (plano + 1 == numPontosVertical)
        return fundo();
    if (plano == 0)
        return superficie();
    return QString::number(plano) + QLatin1Char(' ') + traduz("Abaixo");
}

void PreencheVariaveisResultado(QStringList& lista, bool comOndas)
{
    // The assignment drops whatever the caller's list held.
    lista = {QStringLiteral("U"), QStringLiteral("V"), traduz(QT_TRANSLATE_NOOP("Corvane", "Mod-Vel")),
             traduz(QT_TRANSLATE_NOOP("Corvane", "T.Fundo")), traduz(QT_TRANSLATE_NOOP("Corvane", "Elev."))};
    if (comOndas)
        lista << QStringLiteral("Onda-Hs") << QStringLiteral("Onda-Dp_X") << QStringLiteral("Onda-Tp")
              << QStringLiteral("Onda-Ubmax");
}

QString ArquivoRascunho(const QString& nome)
{
    const QString pasta = QDir(DiretorioBase()).filePath(QStringLiteral("Rascunho"));
    // mkdir makes only this last folder, so the base folder must already exist. Its result is
    // ignored, as it is also false when the folder is already there.
    QDir().mkdir(pasta);
    return QDir(pasta).filePath(nome);
}

double DiaDataInicial(const QDateTime& data)
{
    return data.isValid() ? corvane::daysFromDateTime(data) : 0.0;
}
