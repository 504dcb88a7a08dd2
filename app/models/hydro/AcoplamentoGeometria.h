// The 2DH side of a 2DH-1D attachment: the length of the boundary element
// side whose central node carries the attachment, whether its place in the
// land-boundary list can carry a discharge, the 1D discharge spread into the
// land-boundary values, and the step rule between the two models.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Length of the first element side (in element order) whose central node is
// `no`; 0 when no element has it as a side node. `nod` is the mesh's
// column-major connectivity (node k of element e at (k-1)·numElementos + e-1).
double ComprimentoLadoCentral(int32_t no, int32_t numElementos, const std::vector<int32_t>& nod,
                              const std::vector<double>& X, const std::vector<double>& Y);

// Why an attachment cannot take part: its node is not on the land boundary,
// it has no neighbour on one side of the list, or it is no side's central
// node (a discharge per unit width would divide by 0).
enum class FalhaAcoplamento { Nenhuma, ForaDaFronteira, ExtremoDaLista, SemLado };
FalhaAcoplamento VerificaPosicaoAcoplamento(int32_t posNoCentralFT, int32_t NN2, double compLado);
// The refusal of an attachment, naming its node ("" for Nenhuma).
QString TextoFalhaAcoplamento(FalhaAcoplamento f, int32_t no);

// Writes the discharge Q of the attachment at land-boundary position p into
// BV2: spread as Q / L over the node and its two neighbours when all three
// are of type 6, else 1.5 Q / L at the node alone. The position must have
// passed VerificaPosicaoAcoplamento.
void TransfereVazaoPar(std::vector<double>& BV2, const std::vector<int32_t>& NBV2, int32_t NN2, int32_t p,
                       double compLado, double Q);

// Whether the 1D step is a whole multiple of the 2DH step, both truncated
// to 1e-5 s.
bool PassoMultiplo1D(double passo1D, double passo2D);

// Whether a 1D initial concentration c1 differs from the 2DH one c2 at the
// attachment by more than 10 % of c1.
bool DiferencaCondicaoInicial(double c1, double c2);
