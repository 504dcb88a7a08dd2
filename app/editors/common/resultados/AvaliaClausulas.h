// The clause rows of the occurrence filters made ready for evaluation: the
// quantity and operator named in each row, the threshold and the connective
// that joins it to the clause before.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// One row of the clause grid: the quantity, the operator ("=", ">", "<",
// ">=", "<="), the threshold and how it joins the next row (the AND text
// TextoE(), the OR text TextoOu(), empty on the last row).
struct ClausulaOcorrencia {
    QString tipo;
    QString operador;
    double valor = 0;
    QString ligacao;
};

// The quantity names of the clause grid, in the user's language: "U", "V",
// "Mod-Vel", "T.Fundo", "Elev." and, with waves, "Onda-Hs", "Onda-Dp_X",
// "Onda-Tp", "Onda-Ubmax".
QStringList VariaveisOcorrencia(bool comOndas);
QString TextoE();  // " e "
QString TextoOu(); // "OU"

// The quantities a clause may name, in the order of VariaveisOcorrencia(true).
enum class GrandezaOcorrencia { U, V, Modulo, Tensao, Elevacao, Hs, Dp, Tp, Ubm };
enum class OperadorOcorrencia { Igual, Maior, Menor, MaiorIgual, MenorIgual };

struct ClausulaAvaliada {
    GrandezaOcorrencia grandeza;
    OperadorOcorrencia operador;
    double valor;
    bool comE; // joined to the clause before by AND (else OR)
};

// The values of one node at one time, indexed by GrandezaOcorrencia.
using ValoresOcorrencia = std::array<double, 9>;

// Compiles the rows in grid order. A row joins the clause before it by AND
// when the link of the row before is the AND text (" e ", compared without
// blanks and case, so "E" too). A row naming no known quantity or operator
// throws, or with `pulaIncompletas` is left out (the next row then joins the
// last clause kept through that clause's link).
std::vector<ClausulaAvaliada> CompilaClausulas(const std::vector<ClausulaOcorrencia>& linhas, bool pulaIncompletas);

// The clauses joined strictly left to right (A OR B AND C is (A OR B) AND C);
// false when there is none.
bool AvaliaClausulas(const std::vector<ClausulaAvaliada>& clausulas, const ValoresOcorrencia& valores);
