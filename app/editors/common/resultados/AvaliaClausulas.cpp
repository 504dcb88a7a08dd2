/*
 * Turns the text rows of the occurrence filter into enum-coded clauses, then tests them against
 * the values of a node. The texts are resolved once in CompilaClausulas, so AvaliaClausulas only
 * compares numbers and can be repeated for many nodes and times. The link between the two is
 * positional: a name's place in its list is its enum value.
 */
#include "AvaliaClausulas.h"
#include "ConstrutorForm.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {

int grandezaDe(const QString& tipo)
{
    // The list with waves is used whatever the model has, so indices match GrandezaOcorrencia; an
    // unknown name gives -1.
    return static_cast<int>(VariaveisOcorrencia(true).indexOf(tipo.trimmed()));
}

int operadorDe(const QString& op)
{
    // Same order as OperadorOcorrencia, since the index is cast to it.
    static const QStringList ops{"=", ">", "<", ">=", "<="};
    return static_cast<int>(ops.indexOf(op.trimmed()));
}

bool ligaPorE(const QString& ligacao)
{
    return ligacao.trimmed().compare(TextoE().trimmed(), Qt::CaseInsensitive) == 0;
}

bool compara(OperadorOcorrencia op, double q, double limite)
{
    switch (op) {
    case OperadorOcorrencia::Igual:
        return q == limite;
    case OperadorOcorrencia::Maior:
        return q > limite;
    case OperadorOcorrencia::Menor:
        return q < limite;
    case OperadorOcorrencia::MaiorIgual:
        // Written as a negation, so a NaN satisfies ">=" and "<=" but none of the other operators.
        return !(q < limite);
    case OperadorOcorrencia::MenorIgual:
        return !(q > limite);
    }
    return false;
}

} // namespace

std::vector<ClausulaAvaliada> CompilaClausulas(const std::vector<ClausulaOcorrencia>& linhas, bool pulaIncompletas)
{
    std::vector<ClausulaAvaliada> c;
    c.reserve(linhas.size());
    const ClausulaOcorrencia* anterior = nullptr;
    for (const ClausulaOcorrencia& l : linhas) {
        const int g = grandezaDe(l.tipo), op = operadorDe(l.operador);
        if (g < 0 || op < 0) {
            if (pulaIncompletas)
                continue;
            throw std::invalid_argument(g < 0 ? "unknown occurrence quantity: " + l.tipo.toStdString()
                                              : "unknown occurrence operator: " + l.operador.toStdString());
        }
        c.push_back({static_cast<GrandezaOcorrencia>(g), static_cast<OperadorOcorrencia>(op), l.valor,
                     anterior && ligaPorE(anterior->ligacao)});
        // Moves on kept rows only: if the second of three rows is skipped, the third joins the
        // first through the first's link.
        anterior = &l;
    }
    return c;
}

bool AvaliaClausulas(const std::vector<ClausulaAvaliada>& clausulas, const ValoresOcorrencia& v)
{
    bool r = false;
    for (std::size_t i = 0; i < clausulas.size(); ++i) {
        const ClausulaAvaliada& c = clausulas[i];
        const bool cumpre = compara(c.operador, v[static_cast<std::size_t>(c.grandeza)], c.valor);
        // With U = 2, V = 0 and Elev. = 0, "U > 1 OU V > 1 e Elev. > 1" gives (true or false) and
        // false, so false.
        r = i == 0 ? cumpre : (c.comE ? (r && cumpre) : (r || cumpre));
    }
    return r;
}

QStringList VariaveisOcorrencia(bool comOndas)
{
    QStringList v{QStringLiteral("U"), QStringLiteral("V"), traduz("Mod-Vel"), traduz("T.Fundo"), traduz("Elev.")};
    // Appended last, so the first five positions are the same with or without waves.
    if (comOndas)
        v << traduz("Onda-Hs") << traduz("Onda-Dp_X") << traduz("Onda-Tp") << traduz("Onda-Ubmax");
    return v;
}

QString TextoE()
{
    return traduz(" e ");
}

QString TextoOu()
{
    return traduz("OU");
}
