// Element closing, removal and node bookkeeping of the mesh view's arrays.
#include "MeshViewData.h"

#include "Coordinates.h"
#include "ElementRemoval.h"
#include "ElementValidity.h"
#include "MeshDragging.h"
#include "MeshEngines.h"

#include <algorithm>

namespace meshview {

namespace {

// Carries out the edits on the node and element arrays and keeps their cross references, region
// list, quadtree and undo list in step. Element numbers passed to most methods are 1-based, while
// the vertices of an element and the element lists of a node hold 0-based indices, hence the many
// shifts by one. Closing an element is the central path: orient it, adopt the mid-side nodes of
// its neighbours, create the missing ones, rebuild the regions, then register it. Drawing goes
// through virtual hooks.
constexpr TColor kAzul = 0xFF0000;   // $00BBGGRR
constexpr TColor kJanela = 0xFFFFFF; // the window colour

void retiraPrimeiro(std::vector<int>& lista, int valor)
{
    const auto it = std::find(lista.begin(), lista.end(), valor);
    if (it != lista.end())
        lista.erase(it);
}

bool contem(const std::vector<int>& lista, int valor)
{
    return std::find(lista.begin(), lista.end(), valor) != lista.end();
}

} // namespace

TDadosVisualizaMalha::TDadosVisualizaMalha() : undo(this)
{
}

TDadosVisualizaMalha::~TDadosVisualizaMalha() = default;

void TDadosVisualizaMalha::RegistraLog(const QString&)
{
}

void TDadosVisualizaMalha::RemoveElemento(int32_t elem, bool comUndo)
{
    // The qualified name picks the free function; unqualified, the method itself would be found.
    // The undo entry is made only when the removal reports success.
    if (meshview::RemoveElemento(NosM, Elementos, elem, quadtree.get(), otimiza) && comUndo)
        undo.Insere(TOperacoes::ApagaElemento, elem);
}

bool TDadosVisualizaMalha::OrientaElemento(int32_t ne)
{
    return meshview::OrientaElemento(NosM, Elementos, ne, origemMetrica(), meshEngines());
}

int32_t TDadosVisualizaMalha::NoMedioAresta(int32_t elemento, int32_t no1, int32_t no2) const
{
    if (elemento < 0 || elemento >= static_cast<int32_t>(Elementos.size()))
        return -1;
    const TElemento& el = Elementos[elemento];
    const int n = el.numvertices;
    // Corners fill slots 0 to n - 1, and slot n + i holds the node between corner i and the next.
    // In a quadrilateral the side from corner 1 to corner 2 has its node in slot 5, and the side
    // from corner 3 back to corner 0 in slot 7. Both directions of a side match, since neighbours
    // run along it in opposite senses.
    const auto& v = el.vertice;
    auto mesmoLado = [&](int a, int b) { return (no1 == a && no2 == b) || (no1 == b && no2 == a); };
    int32_t achado = -1;
    for (int i = 0; i < n; ++i) {
        const int p = i == 0 ? n - 1 : i - 1;
        const int q = i == n - 1 ? 0 : i + 1;
        if (mesmoLado(v[p], v[i]))
            achado = v[n + p];
        if (mesmoLado(v[q], v[i]))
            achado = v[n + i];
    }
    return achado;
}

void TDadosVisualizaMalha::criaNosMedios(int32_t ne)
{
    TElemento& el = Elementos[ne - 1];
    const int n = el.numvertices;
    // A quadrilateral has mid-side nodes in slots 4 to 7 and a centre node in slot 8; a triangle
    // has slots 3 to 5 and no centre.
    const int ultimo = n == 4 ? 8 : 5;
    for (int k = n; k <= ultimo; ++k) {
        if (el.vertice[k] >= 0) {
            // A node kept from before (a deletion taken back) uses the element again.
            if (!contem(NosM[el.vertice[k]].elemento, ne - 1))
                NosM[el.vertice[k]].elemento.push_back(ne - 1);
            continue;
        }
        // The remainder closes the ring: for n = 4 and k = 7 the ends are corners 3 and 0. For k =
        // 8 it yields corners 0 and 1, a provisional place that the centre step below replaces.
        const int a = el.vertice[(k - n) % n];
        const int b = el.vertice[(k - n + 1) % n];
        const int novo = InsereNo(ne, 5, (NosM[a].x + NosM[b].x) / 2, (NosM[a].y + NosM[b].y) / 2);
        Elementos[ne - 1].vertice[k] = novo - 1;
    }
    if (n == 4) {
        // This reference is taken after the loop because InsereNo can reallocate NosM. The centre
        // is set to the mean of the four corners even when its node was kept.
        TNo& centro = NosM[el.vertice[8]];
        centro.x = centro.y = 0;
        for (int k = 0; k < 4; ++k) {
            centro.x += NosM[el.vertice[k]].x / 4;
            centro.y += NosM[el.vertice[k]].y / 4;
        }
    }
}

bool TDadosVisualizaMalha::FechaElemento(int32_t ne, bool comUndo)
{
    if (ne < 1 || ne > static_cast<int32_t>(Elementos.size()) || Elementos[ne - 1].fechado)
        return false;
    const int n0 = static_cast<int>(NosM.size());
    otimiza = true;
    if (!OrientaElemento(ne)) {
        TElemento& el = Elementos[ne - 1];
        if (el.numvertices > 0) {
            --el.numvertices;
            // A refused orientation takes back the last corner. Its node is deleted only if it is
            // the last in NosM, so no other index shifts. doNo returns to the 1-based number of
            // the corner before it, or 0 when none is left.
            const int largado = el.vertice[el.numvertices];
            el.vertice[el.numvertices] = -1;
            doNo = el.numvertices > 0 ? el.vertice[el.numvertices - 1] + 1 : 0;
            if (largado == n0 - 1 && largado >= 0)
                NosM.pop_back();
        }
        Bipe();
        return false;
    }
    DesmarcaElementosSelecionados(true);
    ElemsSelecionados.clear();
    Elementos[ne - 1].Selecionado = true;
    ElemsSelecionados = {ne};
    const int n = Elementos[ne - 1].numvertices;
    for (int i = 0; i < n; ++i) {
        const int ci = Elementos[ne - 1].vertice[i];
        const int cj = Elementos[ne - 1].vertice[(i + 1) % n];
        // A copy, so that element lists growing inside the loop cannot disturb the iteration.
        const std::vector<int> vizinhos = NosM[ci].elemento;
        for (int g : vizinhos) {
            if (g == ne - 1)
                continue;
            const int h = NoMedioAresta(g, ci, cj);
            if (h >= 0) {
                // Sharing the neighbour's node fills the slot before criaNosMedios runs; that call
                // then finds it taken and creates no second node on the same side.
                Elementos[ne - 1].vertice[n + i] = h;
                if (!contem(NosM[h].elemento, ne - 1))
                    NosM[h].elemento.push_back(ne - 1);
                break;
            }
        }
        if (!contem(NosM[ci].elemento, ne - 1))
            NosM[ci].elemento.push_back(ne - 1);
        NosM[ci].tipo = 0;
        DesenhaNoEdicao(ci, kAzul);
    }
    Elementos[ne - 1].fechado = true;
    RedesenhaElemento(ne);
    criaNosMedios(ne);
    // Has to follow criaNosMedios, so that the nodes just created get regions too.
    RefazRegioesNos();
    if (quadtree)
        quadtree->Insere(ne);
    PosFimDistY = 0;
    LinhaVisivel = false;
    doNo = 0;
    if (comUndo)
        undo.Insere(TOperacoes::CriaElemento, ne);
    return true;
}

// Clears the flags but leaves ElemsSelecionados filled; FechaElemento empties the list itself.
// Elements to redraw are gathered without duplicates and drawn after the flags are cleared, so a
// neighbour sharing two corners is redrawn once.
void TDadosVisualizaMalha::DesmarcaElementosSelecionados(bool comVizinhos)
{
    std::vector<int> redesenhar;
    auto junta = [&](int numero) {
        if (!contem(redesenhar, numero))
            redesenhar.push_back(numero);
    };
    for (int numero : ElemsSelecionados) {
        if (numero < 1 || numero > static_cast<int>(Elementos.size()))
            continue;
        TElemento& el = Elementos[numero - 1];
        el.Selecionado = false;
        junta(numero);
        if (!comVizinhos)
            continue;
        for (int k = 0; k < el.numvertices; ++k) {
            const int v = el.vertice[k];
            if (v < 0 || v >= static_cast<int>(NosM.size()))
                continue;
            for (int g : NosM[v].elemento)
                junta(g + 1);
            if (!EdicaoLigada())
                DesenhaNoEdicao(v, kJanela);
        }
    }
    for (int numero : redesenhar)
        RedesenhaElemento(numero);
}

void TDadosVisualizaMalha::DesfazUniaoEntreElementos(int32_t indNo1, int32_t indNo2)
{
    if (indNo1 < 0 || indNo1 >= static_cast<int32_t>(NosM.size()) || indNo2 < 0 ||
        indNo2 >= static_cast<int32_t>(NosM.size())) {
        RegistraLog(QStringLiteral("Erro - DesfazUniaoEntreElementos - indNo1<0 "));
        return;
    }
    // Any value from 0 up marks the node as in use; RefazRegioesNos below puts in the real region
    // index.
    NosM[indNo1].indRegiao = 1;
    for (int a : NosM[indNo1].elemento) {
        TElemento& el = Elementos[a];
        // The elements to detach must already be listed at indNo1. In each, the first slot holding
        // indNo2 is switched to indNo1; the range covers corners and mid-side nodes, not the
        // centre slot.
        for (int s = 0; s < 2 * el.numvertices; ++s)
            if (el.vertice[s] == indNo2) {
                el.vertice[s] = indNo1;
                break;
            }
        retiraPrimeiro(NosM[indNo2].elemento, a);
    }
    RefazRegioesNos();
}

void TDadosVisualizaMalha::AjustaNosIntermediarios(int indice)
{
    if (indice < 0 || indice >= static_cast<int>(NosM.size()))
        return;
    meshview::AjustaNosIntermediarios(NosM, Elementos, indice, nosModificados);
    DescartaImagensElementos();
}

int TDadosVisualizaMalha::InsereNo(int elemento, int tipoNoElem, double x, double y)
{
    TNo n;
    n.tipoNoElem = tipoNoElem;
    n.tipo = 0;
    n.indRegiao = 1;
    n.x = x;
    n.y = y;
    if (elemento > 0)
        n.elemento.push_back(elemento - 1);
    // Appending can reallocate NosM, so references to nodes held by a caller do not survive this
    // call.
    NosM.push_back(std::move(n));
    return static_cast<int>(NosM.size());
}

void TDadosVisualizaMalha::IncluiElementoNo(int elemento, int no)
{
    if (no < 0 || no >= static_cast<int>(NosM.size()))
        return;
    NosM[no].elemento.push_back(elemento);
}

void TDadosVisualizaMalha::MarcaNoModificado(int no)
{
    meshview::MarcaNoModificado(nosModificados, no);
}

void TDadosVisualizaMalha::DesmarcaNosSelecionados()
{
    // The selection holds 1-based numbers. Those out of range are skipped, since FechaElemento can
    // remove the last node.
    for (int n : nosSelecionados)
        if (n >= 1 && n <= static_cast<int>(NosM.size()))
            NosM[n - 1].Selecionado = false;
    nosSelecionados.clear();
}

void TDadosVisualizaMalha::RefazRegioesNos()
{
    Regioes.clear();
    for (int i = 0; i < static_cast<int>(NosM.size()); ++i) {
        if (NosM[i].indRegiao < 0)
            continue;
        // Live nodes are numbered consecutively and deleted ones keep their negative mark. Marks
        // 1, -1, 1 become 0, -1, 1, and Regioes then holds entries for node indices 0 and 2.
        NosM[i].indRegiao = static_cast<int>(Regioes.size());
        Regioes.push_back({i, 0, 0, NosM[i].tipoNoElem});
    }
}

} // namespace meshview
