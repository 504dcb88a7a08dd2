// The calibration calculators of the duct and sill pages: the discharge of a
// drowned duct between two trial levels, and the specific discharge over a
// sill's crest.
#pragma once

#include <QString>

#include <optional>

// What the duct calculator reads of the selected duct.
struct TDadosDuto {
    double area = 0;        // hydraulic area A, m²
    double raio = 0;        // hydraulic radius R, m
    double comprimento = 0; // length L, m
    double rugosidade = 0;  // amplitude of the equivalent roughness ε, m
    double perdas = 0;      // K: head-loss coefficients at A, at B and others, summed
};

// Q = A √(8g / (f + 4RK/L)) √(|hA − hB| R / L), with C = 18 log10(6R/ε) and
// f = 8g/C². 0 when ε, L or R is 0; none when 6R/ε ≤ 1, where the Chézy
// coefficient is not positive and the formula has no meaning.
std::optional<double> VazaoDuto(const TDadosDuto& d, double g, double hA, double hB);
// The calculator's text: the discharge with 4 decimals, or "—".
QString TextoVazaoDuto(const std::optional<double>& q);

// q = Cd √(2g) H^1.5 over crest z, H the head of the higher level above the
// higher of the crest and the other level; 0 when neither level passes the crest.
double VazaoSoleira(double cota, double coeficiente, double g, double hA, double hB);
