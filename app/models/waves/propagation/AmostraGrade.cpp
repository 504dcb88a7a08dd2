#include "AmostraGrade.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The value marking a blanked node in the map program's grids.
constexpr double kBranco = 1.70141e38;

bool branco(double v)
{
    return !(v < kBranco * 0.999999);
}

// Position of a coordinate in node units, clamped to the grid: the lower
// node index and the fraction towards the next one (0 on the last node).
struct Posicao {
    int indice = 0;
    double fracao = 0;
};

Posicao posicao(double coord, double origem, double passo, int nos)
{
    double r = passo > 0 ? (coord - origem) / passo : 0.0;
    r = std::clamp(r, 0.0, static_cast<double>(nos - 1));
    Posicao p;
    p.indice = static_cast<int>(r);
    p.fracao = r - p.indice;
    if (p.indice >= nos - 1) {
        p.indice = nos - 1;
        p.fracao = 0;
    }
    return p;
}

// The rows of the grid that the sampling can see now: the rows of the
// current block and the last row of the block before it.
class JanelaLinhas {
public:
    explicit JanelaLinhas(int nColunas) : fColunas(nColunas), fAnterior(static_cast<size_t>(nColunas)) {}

    void novoBloco(const TLeituraGradeSurfer& L)
    {
        fPrimeira = L.linhasEntregues - L.linhasLidas;
        fUltima = L.linhasEntregues - 1;
        fDados = L.dados.constData();
    }
    // Whether both rows (lin and lin2 = lin or lin + 1) are in sight and
    // the later one lies in this block.
    bool contem(int lin, int lin2) const { return lin2 >= fPrimeira && lin2 <= fUltima && lin >= fPrimeira - 1; }
    double valor(int lin, int col) const
    {
        if (lin < fPrimeira)
            return fAnterior[static_cast<size_t>(col)];
        double v;
        std::memcpy(&v, fDados + (static_cast<size_t>(lin - fPrimeira) * fColunas + col) * sizeof(double),
                    sizeof(double));
        return v;
    }
    // Keeps the block's last row for the next block.
    void guardaUltima()
    {
        for (int c = 0; c < fColunas; ++c)
            fAnterior[static_cast<size_t>(c)] = valor(fUltima, c);
    }

private:
    int fColunas;
    std::vector<double> fAnterior;
    int fPrimeira = 0, fUltima = -1;
    const char* fDados = nullptr;
};

// Bilinear value of the cell; false when every corner that weighs is blanked.
bool interpola(const JanelaLinhas& w, const Posicao& lin, const Posicao& col, double& valor)
{
    const int l2 = lin.fracao > 0 ? lin.indice + 1 : lin.indice;
    const int c2 = col.fracao > 0 ? col.indice + 1 : col.indice;
    const double sw = w.valor(lin.indice, col.indice), se = w.valor(lin.indice, c2);
    const double nw = w.valor(l2, col.indice), ne = w.valor(l2, c2);
    const double fc = col.fracao, fr = lin.fracao;
    if (!branco(sw) && !branco(se) && !branco(nw) && !branco(ne)) {
        valor = ((1 - fc) * sw + fc * se) * (1 - fr) + ((1 - fc) * nw + fc * ne) * fr;
        return true;
    }
    const double pesos[4] = {(1 - fc) * (1 - fr), fc * (1 - fr), (1 - fc) * fr, fc * fr};
    const double cantos[4] = {sw, se, nw, ne};
    double soma = 0;
    int n = 0;
    for (int i = 0; i < 4; ++i)
        if (pesos[i] > 0 && !branco(cantos[i])) {
            soma += cantos[i];
            ++n;
        }
    if (n == 0)
        return false;
    valor = soma / n;
    return true;
}

} // namespace

ResultadoAmostra AmostraGrade(const QString& arquivo, const GeometriaGPO& g, std::vector<double>& Valor,
                              TLeituraGradeSurfer& leitura)
{
    Valor.resize(g.numPontos());
    bool semValor = false;
    JanelaLinhas janela(0);
    bool primeiro = true;
    do {
        if (!LeGradeSurfer(leitura, arquivo))
            return ResultadoAmostra::FormatoAntigo;
        if (leitura.linhasLidas <= 0)
            continue;
        if (primeiro) {
            janela = JanelaLinhas(leitura.nColunas);
            primeiro = false;
        }
        janela.novoBloco(leitura);
        for (int32_t j = 0; j < g.nLIO; ++j)
            for (int32_t k = 0; k < g.nLTC; ++k) {
                const double x = g.x(j, k), y = g.y(j, k);
                const Posicao lin = posicao(y, leitura.yMin, leitura.dY, leitura.nLinhas);
                const int l2 = lin.fracao > 0 ? lin.indice + 1 : lin.indice;
                if (!janela.contem(lin.indice, l2))
                    continue;
                const Posicao col = posicao(x, leitura.xMin, leitura.dX, leitura.nColunas);
                double v = 0;
                if (interpola(janela, lin, col, v))
                    Valor[static_cast<size_t>(j) * g.nLTC + k] = v;
                else
                    semValor = true;
            }
        janela.guardaUltima();
    } while (leitura.estado != 2);
    return semValor ? ResultadoAmostra::SemValor : ResultadoAmostra::Ok;
}
