/*
 * Builds a comma-separated table with one line per node, from which the isolines are drawn by
 * column number. The header, the value loop and the two column functions each spell out the same
 * layout, so a column added or moved in one must change in all. Missing results become zeros,
 * which keeps every line at full width.
 */
#include "IsoVeloSed.h"

#include "MeshExport.h"
#include "SharedRoutines.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The comma is part of the field, so fields are simply joined and the node number closes the line.
QString e4(double v)
{
    return FormataReal(QStringLiteral("0.0000E+00"), v) + QLatin1Char(',');
}

QString e9(double v)
{
    return FormataReal(QStringLiteral("0.000000000E+00"), v) + QLatin1Char(',');
}

double valorEm(const std::vector<double>& v, std::size_t i)
{
    return i < v.size() ? v[i] : 0.0;
}

} // namespace

// With dh 0.5, h 2 and RN 10, kind 0 gives 10.5, kind 2 gives 12.5 and kind 3 gives 7.5.
double ValorIsolinhaSed(int tipo, double dh, double h, double RN)
{
    const double g = tipo == 2 || tipo == 3 ? h : 0.0;
    const double e = tipo == 1 || tipo == 3 ? -1.0 : 1.0;
    return (dh + g) * e + RN;
}

QStringList LinhasIsoVeloSed(const TEntradaIsoVeloSed& e)
{
    static const TResultadoEspacialMS vazio;
    const TResultadoEspacialMS& r = e.resultado ? *e.resultado : vazio;
    const std::size_t N = e.x.size(), F = static_cast<std::size_t>(e.siglas.size()),
                      C = static_cast<std::size_t>(e.classes.size());
    QString cab = QStringLiteral("X,Y,");
    if (e.probabilidade)
        cab += QCoreApplication::translate("Corvane", "Probabilidade") + QLatin1Char(',');
    else if (e.porFormula)
        for (const QString& s : e.siglas)
            cab += QStringLiteral("DELTAH_%1,QSR_%1,").arg(s);
    else {
        cab += QStringLiteral("DELTAH,");
        for (const QString& c : e.classes)
            cab += QStringLiteral("QSR_%1,SE_%1,").arg(c);
        cab += QStringLiteral("QSR_TOTAL,");
    }
    QStringList linhas{cab + QStringLiteral("NO")};
    linhas.reserve(static_cast<qsizetype>(N) + 1);
    for (std::size_t n = 0; n < N; ++n) {
        QString l = e9(e.x[n]) + e9(n < e.y.size() ? e.y[n] : 0.0);
        const double h = n < e.h.size() ? e.h[n] : 0.0;
        if (e.probabilidade) {
            l += e4(n < e.probabilidades.size() ? e.probabilidades[n] : 0.0);
        } else if (e.porFormula) {
            for (std::size_t f = 0; f < F; ++f) {
                // Formula results lie in blocks of N nodes, while class results lie node by node
                // in groups of C.
                const std::size_t i = f * N + n;
                l += e4(ValorIsolinhaSed(e.tipoIsolinha, valorEm(r.dh, i), h, e.RN));
                l += e4(std::hypot(valorEm(r.qx, i), valorEm(r.qy, i)));
            }
        } else {
            l += e9(ValorIsolinhaSed(e.tipoIsolinha, valorEm(r.dh, n), h, e.RN));
            double total = 0;
            for (std::size_t k = 0; k < C; ++k) {
                const std::size_t i = n * C + k;
                const double q = std::hypot(valorEm(r.qx, i), valorEm(r.qy, i));
                // The total adds the modules of the classes, not their vectors.
                total += q;
                l += e9(q);
                // Kind 5 shows the share in percent: 0.25 is written as 25.
                l += e9(valorEm(r.Em, i) * (e.tipoIsolinha == 5 ? 100.0 : 1.0));
            }
            l += e9(total);
        }
        linhas << l + QString::number(n + 1);
    }
    return linhas;
}

void GravaIsoVeloSed(const QString& arquivo, const TEntradaIsoVeloSed& e)
{
    GravaLinhas(LinhasIsoVeloSed(e), arquivo);
}

// Kind 4 with three classes gives 10: X, Y, DELTAH, three pairs, then the total.
int ColunaIsolinhaSed(bool porFormula, bool probabilidade, int tipo, int formula, int classes)
{
    if (probabilidade)
        return 3;
    if (tipo == 4)
        return porFormula ? 4 + 2 * formula : 4 + 2 * classes;
    return porFormula ? 3 + 2 * formula : 3;
}

// Class 1 is column 6 for its discharge and 7 for its share.
int ColunaClasseIsolinhaSed(int tipo, int classe)
{
    return (tipo == 5 ? 5 : 4) + 2 * classe;
}
