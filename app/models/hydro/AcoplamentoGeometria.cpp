/*
 * Finds and checks where a 1D model may attach to the 2DH boundary, then writes its discharge
 * there. The length from ComprimentoLadoCentral, 0 when no side is found, goes into
 * VerificaPosicaoAcoplamento, whose approval lets TransfereVazaoPar divide by it and touch both
 * neighbours. The functions keep no state, so the caller must hold to that order. Two separate
 * predicates compare time steps and initial concentrations.
 */
#include "AcoplamentoGeometria.h"

#include "DelphiFormat.h"

#include <cmath>

namespace {

// Here e counts from 0 but k from 1: with 100 elements, node 5 of e = 2 is at 4 * 100 + 2 = 402.
int32_t NoElemento(const std::vector<int32_t>& nod, int32_t numElementos, int32_t e, int32_t k)
{
    return nod[static_cast<size_t>(k - 1) * static_cast<size_t>(numElementos) + static_cast<size_t>(e)];
}

} // namespace

double ComprimentoLadoCentral(int32_t no, int32_t numElementos, const std::vector<int32_t>& nod,
                              const std::vector<double>& X, const std::vector<double>& Y)
{
    for (int32_t e = 0; e < numElementos; ++e) {
        // A quadrilateral has corners 1-4 and side nodes 5-8; a triangle
        // corners 1-3 and side nodes 4-6. Side node k lies between corners
        // k - c and k - c + 1, the last one closing on corner 1.
        const int32_t cantos = NoElemento(nod, numElementos, e, 8) != 0 ? 4 : 3;
        for (int32_t k = cantos + 1; k <= 2 * cantos; ++k) {
            if (NoElemento(nod, numElementos, e, k) != no)
                continue;
            const int32_t a = NoElemento(nod, numElementos, e, k - cantos);
            // In a quadrilateral, node 5 lies between corners 1 and 2, and node 8 between 4 and 1.
            // Without the wrap, k = 8 would pick entry 5, a side node.
            const int32_t b = NoElemento(nod, numElementos, e, k == 2 * cantos ? 1 : k - cantos + 1);
            // A corner number outside the coordinates gives the same 0 as a node not found. Y must
            // be as long as X, whose size is the one tested.
            if (a < 1 || b < 1 || static_cast<size_t>(a) > X.size() || static_cast<size_t>(b) > X.size())
                return 0;
            const double dx = X[static_cast<size_t>(b - 1)] - X[static_cast<size_t>(a - 1)];
            const double dy = Y[static_cast<size_t>(b - 1)] - Y[static_cast<size_t>(a - 1)];
            return std::sqrt(dx * dx + dy * dy);
        }
    }
    return 0;
}

FalhaAcoplamento VerificaPosicaoAcoplamento(int32_t posNoCentralFT, int32_t NN2, double compLado)
{
    if (posNoCentralFT < 0 || posNoCentralFT >= NN2)
        return FalhaAcoplamento::ForaDaFronteira;
    if (posNoCentralFT == 0 || posNoCentralFT == NN2 - 1)
        return FalhaAcoplamento::ExtremoDaLista;
    // Written as a negation so that a NaN length is refused too.
    if (!(compLado > 0))
        return FalhaAcoplamento::SemLado;
    return FalhaAcoplamento::Nenhuma;
}

QString TextoFalhaAcoplamento(FalhaAcoplamento f, int32_t no)
{
    switch (f) {
    case FalhaAcoplamento::ForaDaFronteira:
        return Format(QStringLiteral("O nó %d, acoplado a uma seção de um modelo 1D, não pertence à fronteira de "
                                     "terra."),
                      {no});
    case FalhaAcoplamento::ExtremoDaLista:
        return Format(QStringLiteral("O nó %d, acoplado a uma seção de um modelo 1D, não tem vizinhos dos dois lados "
                                     "na fronteira de terra."),
                      {no});
    case FalhaAcoplamento::SemLado:
        return Format(QStringLiteral("O nó %d, acoplado a uma seção de um modelo 1D, não é nó central de um lado de "
                                     "elemento."),
                      {no});
    case FalhaAcoplamento::Nenhuma:
        break;
    }
    return QString();
}

void TransfereVazaoPar(std::vector<double>& BV2, const std::vector<int32_t>& NBV2, int32_t NN2, int32_t p,
                       double compLado, double Q)
{
    // NBV2 holds two blocks of NN2 entries, node numbers first and then types.
    const auto tipo = [&](int32_t pos) { return NBV2[static_cast<size_t>(NN2 + pos)]; };
    const auto k = static_cast<size_t>(p);
    if (tipo(p - 1) == 6 && tipo(p) == 6 && tipo(p + 1) == 6) {
        const double q = Q / compLado;
        BV2[k - 1] = q;
        BV2[k] = q;
        BV2[k + 1] = q;
    } else {
        // A parabola that is zero at both corners has an area of 2/3 of peak times length, so a
        // peak of 1.5 Q / L carries the whole Q. With Q = 30 and L = 20 the node gets 2.25,
        // against 1.5 at three nodes in the other branch.
        BV2[k] = 1.5 * Q / compLado;
    }
}

bool PassoMultiplo1D(double passo1D, double passo2D)
{
    const auto a = static_cast<int64_t>(std::trunc(passo1D * 100000));
    const auto b = static_cast<int64_t>(std::trunc(passo2D * 100000));
    // A 2DH step under 1e-5 truncates to 0 and gives false, which also avoids a remainder by zero.
    // Steps of 60 and 0.5 give 6000000 % 50000 = 0, hence true.
    return b != 0 && a % b == 0;
}

bool DiferencaCondicaoInicial(double c1, double c2)
{
    // The difference is relative to c1, so swapping the arguments can change the answer. The small
    // term avoids 0 / 0 when both are zero.
    return std::abs(c1 - c2) / std::abs(c1 + 1e-8) > 0.1;
}
