/*
 * Picks one class per node from node-major result arrays, then turns the picks into text lines,
 * bin limits and a grid-file name for the map layers. The index picked for a node is used again as
 * the index into the diameters and the names, so those lists must keep the class order of the
 * results.
 */
#include "ClassesMapaSed.h"

#include "SharedRoutines.h"

#include <QCoreApplication>

namespace {

double em(const std::vector<double>& v, std::size_t i)
{
    // An index past the end reads as 0, so a short or empty result array behaves as a run of
    // zeros.
    return i < v.size() ? v[i] : 0.0;
}

std::size_t maior(const std::vector<double>& v, std::size_t n, std::size_t classes)
{
    std::size_t k = 0;
    // The strict comparison keeps the lowest index on a tie: values 2, 5, 5 give class 1.
    for (std::size_t c = 1; c < classes; ++c)
        if (em(v, n * classes + c) > em(v, n * classes + k))
            k = c;
    return k;
}

} // namespace

std::vector<int> ClassesPredominantesSed(const TResultadoEspacialMS& r, std::size_t nos, std::size_t classes)
{
    std::vector<int> saida(nos, 0);
    if (classes == 0)
        return saida;
    for (std::size_t n = 0; n < nos; ++n) {
        std::size_t k = maior(r.DSEm, n, classes);
        // Class 0 winning with exactly 0 means that no class of the node has a positive DSEm, so
        // the choice falls to Em.
        if (k == 0 && em(r.DSEm, n * classes) == 0.0)
            k = maior(r.Em, n, classes);
        saida[n] = static_cast<int>(k);
    }
    return saida;
}

QStringList LinhasClassesSed(std::span<const double> x, std::span<const double> y, const std::vector<int>& classe,
                             const std::vector<double>& diametros, const QStringList& nomes)
{
    const QString tab(QLatin1Char('\t'));
    QStringList linhas{QStringLiteral("X\tY\tD50\t") + QCoreApplication::translate("Corvane", "CLASSE")};
    const auto d4 = [](double v) { return FormataReal(QStringLiteral("#0.0000"), v); };
    // The shortest of the three sequences sets the number of lines.
    for (std::size_t n = 0; n < x.size() && n < y.size() && n < classe.size(); ++n) {
        const auto k = static_cast<std::size_t>(classe[n]);
        const double d = k < diametros.size() ? diametros[k] : 0.0;
        QString nome = static_cast<qsizetype>(k) < nomes.size() ? nomes[static_cast<qsizetype>(k)] : QString();
        nome.replace(QLatin1Char('\t'), QLatin1Char(' '));
        linhas << d4(x[n]) + tab + d4(y[n]) + tab + d4(d) + tab + QLatin1Char('\'') + nome + QLatin1Char('\'');
    }
    return linhas;
}

std::vector<double> LimitesClassesSed(const std::vector<double>& diametros)
{
    std::vector<double> l;
    l.reserve(2 * diametros.size());
    for (std::size_t q = 0; q < diametros.size(); ++q) {
        l.push_back(diametros[q]);
        // Diameters 0.1, 0.5, 2 give the pairs 0.1-0.5, 0.5-2 and 2-3.
        l.push_back(q + 1 < diametros.size() ? diametros[q + 1] : diametros[q] + 1);
    }
    return l;
}

QString ArquivoGradeIsolinhaSed(const QString& diretorio, const QString& titulo)
{
    const auto seguro = [](QString s) {
        for (QChar& c : s)
            if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_') && c != QLatin1Char('.') &&
                c != QLatin1Char(' '))
                c = QLatin1Char('_');
        return s;
    };
    // Folder "a/b" with title " X:1 " gives "%_a_b_X_1.GRD"; only the title is trimmed.
    return QStringLiteral("%_") + seguro(diretorio) + QLatin1Char('_') + seguro(titulo.trimmed()) +
           QStringLiteral(".GRD");
}
