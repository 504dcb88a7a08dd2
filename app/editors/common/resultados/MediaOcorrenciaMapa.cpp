#include "MediaOcorrenciaMapa.h"

#include "ResultadosCalculo.h"

#include <algorithm>
#include <cmath>

namespace {

// The seven fields of a time, in one order.
std::array<std::vector<double>*, 7> campos7(CamposTempo& c)
{
    return {&c.U, &c.V, &c.E, &c.ondas.UBM, &c.ondas.DPO, &c.ondas.TP, &c.ondas.HS};
}

void acumula(std::vector<double>& soma, const std::vector<double>& valores, double peso)
{
    const std::size_t n = std::min(soma.size(), valores.size());
    for (std::size_t i = 0; i < n; ++i)
        soma[i] += peso * valores[i];
}

} // namespace

void MediaTemporal(std::span<const double> tempos, std::size_t numNos, const LeCamposTempo& le, CamposTempo& media,
                   CamposTempo& trabalho)
{
    const auto soma = campos7(media);
    for (std::vector<double>* a : soma)
        a->assign(numNos, 0.0);
    const std::size_t N = tempos.size();
    if (N == 0)
        return;
    const auto t = campos7(trabalho);
    for (std::size_t p = 0; p < N; ++p) {
        le(tempos[p], trabalho);
        // A single time is its own mean: its weight is 1 and the divisor 1.
        const double w = N == 1 ? 1.0 : (p == 0 || p + 1 == N ? 0.5 : 1.0);
        for (std::size_t c = 0; c < soma.size(); ++c)
            acumula(*soma[c], *t[c], w);
    }
    if (N > 1) {
        const double divisor = static_cast<double>(N - 1);
        for (std::vector<double>* a : soma)
            for (double& v : *a)
                v /= divisor;
    }
}

void ContaOcorrencia(const std::vector<ClausulaAvaliada>& clausulas, const ParametrosOcorrenciaMapa& p,
                     const CamposTempo& c, std::span<const double> profundidade, std::span<const double> rugosidade,
                     std::span<double> contagem)
{
    if (clausulas.empty())
        return;
    const CamposOnda& o = c.ondas;
    const double camadas = p.numVert - 1;
    for (std::size_t i = 0; i < contagem.size(); ++i) {
        const double U = c.U[i], V = c.V[i], coluna = profundidade[i] + c.E[i];
        const double u = p.vazao ? U * coluna / camadas : U, v = p.vazao ? V * coluna / camadas : V;
        const double tau = U != 0 || V != 0
                               ? CalculaTensaoFundo(p.comOndas, p.rhoG, U, V, coluna, rugosidade[i], o.DPO[i], o.UBM[i])
                               : 0.0;
        const ValoresOcorrencia valores{u,       v,       std::sqrt(u * u + v * v), tau, c.E[i], o.HS[i], o.DPO[i],
                                        o.TP[i], o.UBM[i]};
        if (AvaliaClausulas(clausulas, valores))
            contagem[i] += 1;
    }
}

void PercentualOcorrencia(std::span<double> contagem, int tempos)
{
    if (tempos <= 0)
        return;
    for (double& c : contagem)
        c = c / tempos * 100.0;
}
