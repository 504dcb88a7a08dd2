#include "LeitorLinhaSed.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "u_str.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

const char kFormatoIncorreto[] = "Formato de arquivo incorreto";

bool temBranco(const QString& s)
{
    for (QChar c : s)
        if (c == QLatin1Char('\t') || c == QLatin1Char(' '))
            return true;
    return false;
}

} // namespace

QStringList CamposLinhaSed(const QString& linha)
{
    const QString t = AllTrim(linha);
    if (t.isEmpty())
        return {};
    if (temBranco(t)) {
        static const QRegularExpression brancos(QStringLiteral("[\\t ]+"));
        return t.split(brancos, Qt::SkipEmptyParts);
    }
    QStringList campos;
    const int n = static_cast<int>(t.count(QLatin1Char(','))) + 1;
    for (int i = 1; i <= n; ++i)
        campos << AllTrim(GetField(t, i, QLatin1Char(',')));
    return campos;
}

QString CampoSed(const QString& linha, int indice)
{
    const QStringList c = CamposLinhaSed(linha);
    return indice >= 1 && indice <= c.size() ? c[indice - 1] : QString();
}

bool LeNumeroSed(const QString& texto, double& valor)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    double v = QLocale::c().toDouble(t, &ok);
    if (!ok) {
        const QChar decimal = QLocale().decimalPoint().front();
        if (decimal != QLatin1Char('.') && t.count(decimal) == 1 && !t.contains(QLatin1Char('.'))) {
            QString p = t;
            p.replace(decimal, QLatin1Char('.'));
            v = QLocale::c().toDouble(p, &ok);
        }
    }
    if (!ok || !std::isfinite(v))
        return false;
    valor = v;
    return true;
}

int CampoInteiroSed(const QString& linha, int indice)
{
    bool ok = false;
    const int v = CampoSed(linha, indice).toInt(&ok);
    if (!ok)
        throw corvane::ComponentError(QString::fromUtf8(kFormatoIncorreto));
    return v;
}

double CampoRealSed(const QString& linha, int indice)
{
    double v = 0;
    if (!LeNumeroSed(CampoSed(linha, indice), v))
        throw corvane::ComponentError(QString::fromUtf8(kFormatoIncorreto));
    return v;
}

TLinhaEstacaoSed LeLinhaEstacaoSed(const QString& linha)
{
    TLinhaEstacaoSed e;
    e.nome = GetField(linha, 1, QLatin1Char('\t'));
    const QString no = GetField(linha, 2, QLatin1Char('\t')).trimmed();
    if (!no.isEmpty()) {
        bool ok = false;
        const int n = no.toInt(&ok);
        if (!ok)
            throw corvane::ComponentError(QString::fromLatin1(kFormatoIncorreto));
        // A station at node 0 or below would be stored with no place in the mesh.
        if (n < 1)
            throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "Número de nó inválido.")));
        e.no = n;
    } else if (!LeNumeroSed(GetField(linha, 3, QLatin1Char('\t')), e.x) ||
               !LeNumeroSed(GetField(linha, 4, QLatin1Char('\t')), e.y)) {
        throw corvane::ComponentError(QString::fromLatin1(kFormatoIncorreto));
    }
    return e;
}
