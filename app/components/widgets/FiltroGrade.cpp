/*
 * Tests grid rows against a list of column criteria and writes the same criteria out as a filter
 * expression. Both paths pass a criterion through confere before using it, so a bad operator or
 * column name throws instead of reaching the comparison or the text. ChavesVisiveis drives the row
 * path: it hands aceita a lookup for the current row, answered by the dataset or, when the column
 * is not there, by the caller's function.
 */
#include "FiltroGrade.h"

#include "DelphiFormat.h"
#include "SqlDataset.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <stdexcept>

namespace {

const QStringList kOperadores{"=", "<>", "<", "<=", ">", ">="};

[[noreturn]] void criterioInvalido()
{
    throw std::runtime_error(QCoreApplication::translate("Corvane", "Critério de filtro inválido.").toStdString());
}

// Operator and column name enter the expression without quotes, so both are restricted here:
// NONUMERO passes, a name with a space or a leading digit throws.
void confere(const TCriterioFiltro& c)
{
    static const QRegularExpression nomeSimples(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!kOperadores.contains(c.operador) || !nomeSimples.match(c.coluna).hasMatch())
        criterioInvalido();
}

bool ehNumero(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return false;
    bool ok = false;
    v.toDouble(&ok);
    return ok;
}

// Text "10" against 9 compares as numbers and is greater; against "9a" it compares as text and is
// smaller.
bool compara(const QVariant& a, const QString& op, const QVariant& b)
{
    // A null row value fails every operator, <> included.
    if (a.isNull() || !a.isValid())
        return false;
    int r;
    if (ehNumero(a) && ehNumero(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        r = x < y ? -1 : (x > y ? 1 : 0);
    } else {
        r = QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
    }
    if (op == QLatin1String("="))
        return r == 0;
    if (op == QLatin1String("<>"))
        return r != 0;
    if (op == QLatin1String("<"))
        return r < 0;
    if (op == QLatin1String("<="))
        return r <= 0;
    if (op == QLatin1String(">"))
        return r > 0;
    return r >= 0;
}

} // namespace

bool TFiltroGrade::usaColuna(const QString& coluna) const
{
    for (const TCriterioFiltro& c : criterios)
        if (c.coluna.compare(coluna, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool TFiltroGrade::aceita(const std::function<QVariant(const QString&)>& valor) const
{
    // Without this test an empty list with ou set would fall through to false and hide every row.
    if (criterios.empty())
        return true;
    for (const TCriterioFiltro& c : criterios) {
        confere(c);
        const bool passa = compara(valor(c.coluna), c.operador, c.valor);
        if (ou && passa)
            return true;
        if (!ou && !passa)
            return false;
    }
    // No criterion decided the row: with ou none passed, otherwise none failed.
    return !ou;
}

QString TFiltroGrade::expressao() const
{
    QStringList partes;
    for (const TCriterioFiltro& c : criterios) {
        confere(c);
        QString valor;
        // A value held as text stays quoted even when it reads as a number: integer 5 gives 5,
        // text "5" gives '5'.
        if (ehNumero(c.valor) && c.valor.typeId() != QMetaType::QString)
            valor = FloatToStr(c.valor.toDouble(), FormatoPrograma());
        else
            valor = QLatin1Char('\'') + c.valor.toString().replace(QLatin1Char('\''), QStringLiteral("''")) +
                    QLatin1Char('\'');
        partes << c.coluna + QLatin1Char(' ') + c.operador + QLatin1Char(' ') + valor;
    }
    if (ou && partes.size() > 1)
        return QLatin1Char('(') + partes.join(QStringLiteral(") OR (")) + QLatin1Char(')');
    return partes.join(QStringLiteral(" AND "));
}

TFiltroGrade TFiltroGrade::lista(const QString& coluna, const std::vector<int>& valores)
{
    TFiltroGrade f;
    f.ou = true;
    for (int v : valores)
        f.criterios.push_back({coluna, QStringLiteral("="), v});
    return f;
}

namespace {

int indiceCampo(const corvane::SqlDataset& ds, const QString& nome)
{
    const TField* f = ds.FindField(nome);
    for (int i = 0; f && i < ds.FieldCount(); ++i)
        if (&ds.Fields(i) == f)
            return i;
    return -1;
}

} // namespace

std::vector<int> ChavesVisiveis(const corvane::SqlDataset& ds, const TFiltroGrade& filtro, const QString& chave,
                                const TColunaCalculada& calculada)
{
    std::vector<int> chaves;
    const int coluna = indiceCampo(ds, chave);
    if (coluna < 0)
        criterioInvalido();
    for (int linha = 0; linha < ds.RecordCount(); ++linha) {
        const auto valor = [&](const QString& nome) -> QVariant {
            if (const int i = indiceCampo(ds, nome); i >= 0)
                return ds.valueAt(linha, i);
            // Reached only while a row is being tested, so an empty dataset returns no keys
            // whatever columns the criteria name.
            if (!calculada)
                criterioInvalido();
            return calculada(linha, nome);
        };
        if (filtro.aceita(valor))
            chaves.push_back(ds.valueAt(linha, coluna).toInt());
    }
    return chaves;
}
