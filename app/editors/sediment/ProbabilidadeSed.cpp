/*
 * Counts, for each mesh node, the share of the considered times at which a chain of filter clauses
 * holds, and saves it as a table. ClausulaSed turns the text of a filter row into codes, and
 * LinhasProbabilidadeSed picks the rows to read. ProbabilidadeSed then reads one time after
 * another and asks ClausulasValemSed about each node. The functions keep no state between calls,
 * and reading and progress come in as callbacks.
 */
#include "ProbabilidadeSed.h"

#include "ClientDataSet.h"
#include "ConstrutorForm.h"

#include <algorithm>
#include <cmath>

namespace {

// An index past the end reads as 0, so a result with a short or empty array is tested as zero and
// does not fail.
double em(const std::vector<double>& v, std::size_t i)
{
    return i < v.size() ? v[i] : 0.0;
}

// The codes are positions in the operator list of ClausulaSed. An unknown operator arrives as -1
// and falls to the default, so its clause never holds. "=" compares exactly, with no tolerance.
bool compara(double v, int operador, double valor)
{
    switch (operador) {
    case 0:
        return v == valor;
    case 1:
        return v > valor;
    case 2:
        return v < valor;
    case 3:
        return v >= valor;
    case 4:
        return v <= valor;
    default:
        return false;
    }
}

// Tests one clause at node n. A clause whose variable matched no formula is false whatever its
// operator.
bool vale(const TClausulaSed& c, const TResultadoEspacialMS& r, std::size_t n, std::size_t nos, bool porFormula,
          std::size_t classes)
{
    if (c.formula < 0)
        return false;
    double v = 0;
    if (porFormula) {
        // Values are stored formula by formula: with 100 nodes, formula 2 at node 5 is at 2 * 100
        // + 5 = 205.
        const std::size_t i = static_cast<std::size_t>(c.formula) * nos + n;
        v = c.vazao ? std::hypot(em(r.qx, i), em(r.qy, i)) : em(r.dh, i);
    } else if (c.vazao) {
        double sx = 0, sy = 0;
        // Here the discharges are stored node by node: with 3 classes, node 4 uses positions 12 to
        // 14. The components are added before the magnitude is taken, so (3, 0) and (0, 4) give 5,
        // not 7.
        for (std::size_t k = 0; k < classes; ++k) {
            sx += em(r.qx, n * classes + k);
            sy += em(r.qy, n * classes + k);
        }
        v = std::hypot(sx, sy);
    } else {
        v = em(r.dh, n);
    }
    return compara(v, c.operador, c.valor);
}

} // namespace

TClausulaSed ClausulaSed(const QString& variavel, const QString& operador, double valor, const QString& ligacao,
                         const QStringList& legendas)
{
    TClausulaSed c;
    static const QStringList operadores{QStringLiteral("="), QStringLiteral(">"), QStringLiteral("<"),
                                        QStringLiteral(">="), QStringLiteral("<=")};
    c.operador = static_cast<int>(operadores.indexOf(operador.trimmed()));
    c.valor = valor;
    c.e = ligacao.trimmed() == QStringLiteral("E");
    const QString dh = QStringLiteral("Delta-h "), q = traduz(QT_TRANSLATE_NOOP("Corvane", "V.Sólida "));
    // The text must equal prefix plus caption exactly. The position of the caption becomes the
    // formula index, so the captions must be in the order of the stored results.
    for (qsizetype i = 0; i < legendas.size(); ++i) {
        if (variavel == dh + legendas[i] || variavel == q + legendas[i]) {
            c.formula = static_cast<int>(i);
            c.vazao = variavel.startsWith(q);
            break;
        }
    }
    return c;
}

// Joins the clauses strictly from left to right, with no precedence: A or B and C means (A or B)
// and C. The link is read from the earlier clause, so that of the last one has no effect. No
// clauses means false.
bool ClausulasValemSed(const std::vector<TClausulaSed>& clausulas, const TResultadoEspacialMS& r, std::size_t n,
                       std::size_t nos, bool porFormula, std::size_t classes)
{
    if (clausulas.empty())
        return false;
    bool resultado = vale(clausulas[0], r, n, nos, porFormula, classes);
    for (std::size_t k = 1; k < clausulas.size(); ++k) {
        const bool v = vale(clausulas[k], r, n, nos, porFormula, classes);
        resultado = clausulas[k - 1].e ? resultado && v : resultado || v;
    }
    return resultado;
}

// Two or more selected rows stand for a run of that length from the first one: 2 and 7 give 2 and
// 3. Fewer than two give all rows. The run is cut to the rows that exist.
std::vector<int> LinhasProbabilidadeSed(const std::vector<int>& selecionadas, int numLinhas)
{
    std::vector<int> linhas;
    if (selecionadas.size() > 1) {
        const int primeira = *std::min_element(selecionadas.begin(), selecionadas.end());
        const int fim = std::min(numLinhas, primeira + static_cast<int>(selecionadas.size()));
        for (int l = std::max(primeira, 0); l < fim; ++l)
            linhas.push_back(l);
    } else {
        for (int l = 0; l < numLinhas; ++l)
            linhas.push_back(l);
    }
    return linhas;
}

bool ProbabilidadeSed(std::size_t nos, const std::vector<int>& linhas,
                      const std::function<TResultadoEspacialMS(int linha)>& le,
                      const std::function<bool(int linha)>& avanca, const std::vector<TClausulaSed>& clausulas,
                      bool porFormula, std::size_t classes, std::vector<double>& probabilidade)
{
    probabilidade.assign(nos, 0.0);
    for (int linha : linhas) {
        const TResultadoEspacialMS r = le(linha);
        // Progress is reported after the read, so a cancel discards the time just read. The
        // partial counts are cleared so they cannot be taken for a result.
        if (avanca && !avanca(linha)) {
            probabilidade.clear();
            return false;
        }
        // Without clauses the times are still read and can be cancelled, but every node ends at 0.
        if (clausulas.empty())
            continue;
        for (std::size_t n = 0; n < nos; ++n)
            if (ClausulasValemSed(clausulas, r, n, nos, porFormula, classes))
                probabilidade[n] += 1.0;
    }
    // Turns counts into percentages: 3 hits in 12 times give 25. With no rows the division is
    // skipped and the zeros stay.
    if (!linhas.empty())
        for (double& p : probabilidade)
            p = p / static_cast<double>(linhas.size()) * 100.0;
    return true;
}

void GravaProbabilidadeSed(const QString& arquivo, const std::vector<double>& x, const std::vector<double>& y,
                           const std::vector<double>& probabilidade)
{
    corvane::ClientDataSet ds;
    ds.addFieldDef(QStringLiteral("X"), corvane::FieldType::Double);
    ds.addFieldDef(QStringLiteral("Y"), corvane::FieldType::Double);
    ds.addFieldDef(QStringLiteral("PROBABILIDADE"), corvane::FieldType::Double);
    ds.addFieldDef(QStringLiteral("NO"), corvane::FieldType::Integer);
    ds.createDataSet();
    // x alone sets the number of rows; missing y or probability values are written as 0.
    const std::size_t N = x.size();
    ds.appendRows(N);
    for (std::size_t i = 0; i < N; ++i) {
        ds.setFloatAt(i, 0, x[i]);
        ds.setFloatAt(i, 1, em(y, i));
        ds.setFloatAt(i, 2, em(probabilidade, i));
        // Node numbers start at 1, so index 0 is node 1. The column numbers follow the order of
        // the field definitions above.
        ds.setIntegerAt(i, 3, static_cast<int>(i) + 1);
    }
    ds.saveToFile(arquivo);
}
