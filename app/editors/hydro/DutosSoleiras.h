// The checks and look-ups of the duct and sill pages, free of widgets, each
// through bound queries of its own: the node pairs of a duct or sill, the
// duct's reference level nodes against the land boundary, and the search of
// the sill that uses a node; and the calibration calculators of the two
// pages.
#pragma once

#include <QString>

#include <optional>

// The message refusing a node pair of duct `dutid` of model `mdhid`, or empty.
// Other ducts are those of the same model only.
QString ChecaParDuto(int dutid, int mdhid, int noA, int noB);
// The same for the pairs of sill `solid`.
QString ChecaParSoleira(int solid, int mdhid, int noA, int noB);

// Whether the node is on a land boundary ("TE" or "TA") of the mesh.
bool NoDeFronteiraTerra(int malid, int no);
// The message refusing the duct's reference nodes (an empty node passes).
QString ChecaReferenciasDuto(int malid, const std::optional<int>& nivelA, const std::optional<int>& nivelB);

// The sill of the model with a pair on node n, if any.
std::optional<int> SoleiraDoNo(int mdhid, int no);
// "O nó %d não faz parte de nenhuma soleira."
QString TextoNoSemSoleira(int no);

// The calibration calculators of the duct and sill pages: the discharge of a
// drowned duct between two trial levels, and the specific discharge over a
// sill's crest.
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
