/*
 * Turns the date settings of FormatoPrograma into Qt patterns and uses them to build input masks,
 * write moments and read them back. ordemDe reduces the short date format to an order and a
 * separator, padraoData and padraoHora spell these out with padded or single digits, and the
 * public functions join them. The settings are read again at each call, so a rebuilt program
 * format takes effect at once. Writing uses the padded form, reading tries both.
 */
#include "DataPrograma.h"

#include "DelphiFormat.h"

#include <QLocale>
#include <QStringList>

namespace {

// The order of day, month and year in a Delphi date pattern ('d', 'm', 'y'),
// and its separator: the program's format decides both, month names or a
// two-digit year included, so a day is always typed as digits.
struct OrdemData {
    QString partes;
    QChar separador = QLatin1Char('/');
};

OrdemData ordemDe(const TFormatSettings& fs)
{
    OrdemData o;
    for (QChar c : fs.ShortDateFormat) {
        const QChar l = c.toLower();
        if ((l == 'd' || l == 'm' || l == 'y') && !o.partes.contains(l))
            o.partes += l;
    }
    // "yyyy-mm-dd" gives "ymd"; a format that lacks one of the three parts falls back to day,
    // month, year.
    if (o.partes.size() != 3)
        o.partes = QStringLiteral("dmy");
    const QChar s = fs.DateSeparator;
    if (!s.isLetterOrNumber() && !s.isSpace() && !s.isNull())
        o.separador = s;
    return o;
}

QString padraoData(bool digitosUnicos)
{
    const OrdemData o = ordemDe(FormatoPrograma());
    QStringList partes;
    for (QChar c : o.partes) {
        if (c == 'd')
            partes << (digitosUnicos ? QStringLiteral("d") : QStringLiteral("dd"));
        else if (c == 'm')
            partes << (digitosUnicos ? QStringLiteral("M") : QStringLiteral("MM"));
        else
            partes << QStringLiteral("yyyy");
    }
    return partes.join(o.separador);
}

QString padraoHora(bool digitosUnicos, bool comSegundos = false)
{
    const QString sep = FormatoPrograma().TimeSeparator;
    QString p = digitosUnicos ? QStringLiteral("H") + sep + QStringLiteral("m")
                              : QStringLiteral("HH") + sep + QStringLiteral("mm");
    if (comSegundos)
        p += sep + (digitosUnicos ? QStringLiteral("s") : QStringLiteral("ss"));
    return p;
}

} // namespace

QString PadraoDataPrograma(bool comHora, bool comSegundos)
{
    return comHora ? padraoData(false) + QLatin1Char(' ') + padraoHora(false, comSegundos) : padraoData(false);
}

QString MascaraDataPrograma(bool comHora)
{
    // For "dd/MM/yyyy" the finished mask is "99/99/9999;_".
    QString m;
    for (QChar c : PadraoDataPrograma(comHora)) {
        if (c.isLetter())
            m += QLatin1Char('9');
        else {
            // A separator that is also a mask character is taken literally.
            if (QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\").contains(c))
                m += QLatin1Char('\\');
            m += c;
        }
    }
    return m + QStringLiteral(";_");
}

QString TextoDataPrograma(const QDateTime& t, bool comHora, bool comSegundos)
{
    if (!t.isValid())
        return QString();
    return QLocale::c().toString(t, PadraoDataPrograma(comHora, comSegundos));
}

QDateTime DataProgramaDoTexto(const QString& texto, bool comHora)
{
    // Leaves single blanks inside the text, as the pattern has exactly one between date and time.
    const QString t = texto.simplified();
    const QLocale c = QLocale::c();
    // A year before 1 ("01/01/-0001") is no date of the program.
    for (const bool unicos : {false, true}) {
        if (comHora)
            for (const bool segundos : {false, true}) {
                // The first pattern that fits decides: padded digits before single ones, a time
                // without seconds before one with them, and the day alone last in each round.
                // "1/2/2024 7:05" fits the single-digit round.
                const QDateTime m =
                    c.toDateTime(t, padraoData(unicos) + QLatin1Char(' ') + padraoHora(unicos, segundos));
                // The clock reading is kept and only labelled UTC; no zone conversion takes place.
                if (m.isValid())
                    return m.date().year() >= 1 ? QDateTime(m.date(), m.time(), Qt::UTC) : QDateTime();
            }
        const QDate d = c.toDate(t, padraoData(unicos));
        if (d.isValid())
            return d.year() >= 1 ? QDateTime(d, QTime(0, 0), Qt::UTC) : QDateTime();
    }
    return {};
}
