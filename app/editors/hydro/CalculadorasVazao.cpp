/*
 * Computes the discharge of a duct and the specific discharge over a sill from two water levels,
 * as plain functions without shared state.
 */
#include "CalculadorasVazao.h"

#include "DelphiFormat.h"

#include <algorithm>
#include <cmath>

std::optional<double> VazaoDuto(const TDadosDuto& d, double g, double hA, double hB)
{
    if (d.rugosidade == 0 || d.comprimento == 0 || d.raio == 0)
        return 0.0;
    const double razao = 6 * d.raio / d.rugosidade;
    // The negated test also catches NaN. With R = 0.5 and ε = 0.003 the ratio is 1000, so C is 18
    // × 3 = 54.
    if (!(razao > 1))
        return std::nullopt;
    const double chezy = 18 * std::log10(razao);
    const double atrito = 8 * g / (chezy * chezy);
    const double resistencia = atrito + (4 * d.raio / d.comprimento) * d.perdas;
    if (!(resistencia > 0))
        return std::nullopt;
    return d.area * std::sqrt(8 * g / resistencia) * std::sqrt(std::fabs(hA - hB) * d.raio / d.comprimento);
}

QString TextoVazaoDuto(const std::optional<double>& q)
{
    return q ? FormatFloat(QStringLiteral("0.0000"), *q) : QStringLiteral("—");
}

double VazaoSoleira(double cota, double coeficiente, double g, double hA, double hB)
{
    const double maior = std::max({hA, hB, cota});
    if (maior == cota)
        return 0;
    // With the crest at 2 and levels 5 and 3, the head is 5 - 3 = 2; equal levels give 0.
    const double carga = maior == hA ? hA - std::max(hB, cota) : hB - std::max(hA, cota);
    return coeficiente * std::sqrt(2 * g) * std::pow(carga, 1.5);
}
