// Polylines drawn on the map image in world coordinates: the contour polygons
// of mesh generation and the outlines of floating structures. Picking works in
// window pixels of the map, converted with its RealToWindow and WindowToReal.
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace meshview {

class TImageMap;
class TQuadTree;

struct TPosicao {
    double x = 0;
    double y = 0;
};
using TPoligono = std::vector<TPosicao>;
using TListaPoligono = std::vector<TPoligono>;

// Whether pixel (x, y) lies on the segment (x1, y1)-(x2, y2), 3 pixels' tolerance.
bool PontoSobreSegmento(int x1, int y1, int x2, int y2, int x, int y);

// Asks the spacing of the points to insert on an edge of length `comprimento`;
// false when the user cancels.
using TPerguntaEspacamento = std::function<bool(double comprimento, double& espacamento)>;

// Evenly spaced points between a and b (exclusive) at about `espacamento`:
// Round(L / d - 0.5) points, halves to even. Geographic ends go through UTM.
std::vector<TPosicao> PontosIntermediarios(TPosicao a, TPosicao b, double espacamento, bool geografico);

class TContornos {
public:
    explicit TContornos(TImageMap* imgMapa);
    virtual ~TContornos() = default;

    int NumContornos() const { return static_cast<int>(fItems.size()); }
    const TListaPoligono& Items() const { return fItems; }
    bool Fechado(int i) const { return i < static_cast<int>(fFechado.size()) && fFechado[i]; }
    int Selected() const { return fSelected; }
    int NoSel() const { return fNoSel; }

    // Appends a point to the contour being drawn (a new open one when none is
    // selected or the selected one is closed); returns its point count.
    int AcrescentaPonto(double x, double y);
    void Fecha();
    bool SelecionadoFechado() const;
    bool InserePonto(double x, double y);
    // Asks the spacing; refuses a spacing <= 0.
    bool InsereVariosPontos(double x, double y, const TPerguntaEspacamento& pergunta);
    bool SelecionaContorno(int x, int y);
    bool MovePonto(int xDe, int yDe);
    void FixaPonto(int x, int y);
    void PosicaoAtual(int& x, int& y) const;
    void MostraPontos(int posFimDistX, int posFimDistY);
    void Desenha(int indice);
    void desenha();
    void RemovePontoSelecionado();
    bool RemovePonto(int x, int y);
    void RemoveContornoSelecionado();
    void apaga();
    void LimpaSelecao() { fSelected = -1; }
    // Selects polyline `indice` (-1 none) without choosing a point of it.
    void Seleciona(int indice) { fSelected = indice >= 0 && indice < NumContornos() ? indice : -1; }
    void SemPontoSelecionado() { fNoSel = -1; }
    double LadoMedio() const;
    bool ExisteContornoAberto() const;
    bool InterceptaMalha(const TQuadTree& quadtree) const;
    void coordPrimeiroPontoContornoSelecionado(double& x, double& y) const;

protected:
    // Edge c of contour k that passes by pixel p: edge c joins point c - 1 (the
    // last for c = 0) and point c; -1 for none.
    int edgeAt(int k, int px, int py) const;
    // The edge of the selected contour by the world point (x, y), -1 for none.
    int selectedEdgeAt(double x, double y) const;
    void removeContorno(int k);
    void pixel(const TPosicao& p, int& x, int& y) const;

    int fXant = 0, fYant = 0;
    int fXoff = 0, fYOff = 0;
    bool fMovendo = false;
    TImageMap* fimgMapa;
    int fNoSel = 0;
    int fSelected = -1;
    TListaPoligono fItems;
    std::vector<bool> fFechado;
};

struct TVertEstrut {
    double param = 0, x = 0, y = 0;
};

struct TEstruturaFlutuante {
    int id = 0;
    QString nome;
    int tipo = 0;
    int TipoDistribuicao = 0;
    double intervaloTempo = 0;
    std::vector<TVertEstrut> Poligono;
    bool editou = false;
};

class TEstruturas : public TContornos {
public:
    using TContornos::TContornos;
    void InsereEstrutura(const TEstruturaFlutuante& estrutura);
    void Limpa();
    // Empties the selected structure's outline, which keeps its place (and
    // stays selected, open, to be drawn again): the outlines stay paired
    // with their structures by position.
    void LimpaContornoSelecionado()
    {
        if (fSelected < 0 || fSelected >= NumContornos())
            return;
        fItems[fSelected].clear();
        if (fSelected < static_cast<int>(fFechado.size()))
            fFechado[fSelected] = false;
        fNoSel = -1;
    }
    int NumEstruturas() const { return NumContornos(); }

private:
    std::vector<TEstruturaFlutuante> fEst;
};

} // namespace meshview
