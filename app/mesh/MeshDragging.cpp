/*
 * Carries out a drop in the mesh view on the node, element and section arrays. Array indices and
 * element slots are 0-based, while modified and selected lists, undo entries and quadtree numbers
 * are 1-based, so the code converts wherever the two meet. A node merge first collects its
 * replacements from the unchanged elements and then applies them one by one; a node move makes its
 * checks before it writes anything. Both then pass the affected corner through the same mid-side
 * routine, which also extends the list of modified nodes. The 1D functions work on section objects
 * and share no state with these.
 */
#include "MeshDragging.h"

#include "TAppControl.h"

#include <QString>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace meshview {

void MarcaNoModificado(TIntArray& nosModificados, int no)
{
    // The search keeps the list free of duplicates and in first-change order; node index 4 is
    // stored as 5.
    if (std::find(nosModificados.begin(), nosModificados.end(), no + 1) == nosModificados.end())
        nosModificados.push_back(no + 1);
}

int VerticeAnterior(const TElemento& e, int j)
{
    // Adding numvertices keeps the dividend from going negative: corner 0 of a triangle gives (0 +
    // 3 - 1) % 3 = 2.
    return e.vertice[(j + e.numvertices - 1) % e.numvertices];
}

int VerticeSeguinte(const TElemento& e, int j)
{
    return e.vertice[(j + 1) % e.numvertices];
}

namespace {

int cantoDe(const TElemento& e, int no)
{
    // Only the corner slots are searched, so a mid-side or centre node gives -1 as well.
    for (int j = 0; j < e.numvertices; ++j)
        if (e.vertice[j] == no)
            return j;
    return -1;
}

void pontoMedio(TNos& nos, int m, int a, int b, TIntArray& nosModificados)
{
    // A negative index is an empty slot, for instance a mid-side node not yet created; the side is
    // then left alone.
    if (m < 0 || a < 0 || b < 0)
        return;
    // Only x and y follow the corners; the depth and roughness of the mid-side node keep their
    // values.
    nos[m].x = (nos[a].x + nos[b].x) / 2;
    nos[m].y = (nos[a].y + nos[b].y) / 2;
    MarcaNoModificado(nosModificados, m);
}

// The elements of the nodes, each once.
std::set<int> elementosDe(const TNos& nos, std::initializer_list<int> nosA, const TIntArray& outros1 = {})
{
    // A set, because neighbouring nodes share elements and each element must leave and enter the
    // quadtree once.
    std::set<int> els;
    for (int n : nosA)
        els.insert(nos[n].elemento.begin(), nos[n].elemento.end());
    for (int n : outros1)
        els.insert(nos[n - 1].elemento.begin(), nos[n - 1].elemento.end());
    return els;
}

void reindexa(TQuadTree* q, const TElementos& elementos, const std::set<int>& els, bool insere)
{
    if (!q)
        return;
    // Only closed, live elements take part, in removal and insertion alike; the quadtree numbers
    // them from 1.
    for (int e : els)
        if (elementos[e].fechado && elementos[e].indRegiao >= 0) {
            if (insere)
                q->Insere(e + 1);
            else
                q->Remove(e + 1);
        }
}

} // namespace

void AjustaNosIntermediarios(TNos& nos, const TElementos& elementos, int no, TIntArray& nosModificados)
{
    for (int ie : nos[no].elemento) {
        const TElemento& e = elementos[ie];
        const int n = e.numvertices, k = cantoDe(e, no);
        if (k < 0)
            continue;
        const auto& v = e.vertice;
        const int depois = (k + 1) % n, antes = (k + n - 1) % n;
        // In slot order: the side from corner k, then the one into it,
        // except at corner 0, whose incoming side has the last slot.
        if (k > 0)
            pontoMedio(nos, v[n + antes], v[antes], v[k], nosModificados);
        // Slot n + k holds the middle of the side from corner k to the next. For k = 1 in a
        // quadrilateral, slot 4 lies between corners 0 and 1 and slot 5 between 1 and 2.
        pontoMedio(nos, v[n + k], v[k], v[depois], nosModificados);
        if (k == 0)
            pontoMedio(nos, v[n + antes], v[antes], v[k], nosModificados);
        // Slots 5 and 7 are the middles of opposite sides, so their midpoint is the centre. This
        // has to come last: each corner belongs to one of these two sides, whose middle has just
        // changed.
        if (n == 4)
            pontoMedio(nos, v[8], v[5], v[7], nosModificados);
    }
}

int AlvoJuncao(const TNos& nos, const TElementos& elementos, int arrastado, int px, int py, const TParaJanela& janela,
               int* proprio)
{
    if (proprio)
        *proprio = -1;
    for (int i = 0; i < int(nos.size()); ++i) {
        if (i == arrastado || nos[i].indRegiao < 0)
            continue;
        int wx = 0, wy = 0;
        janela(nos[i].x, nos[i].y, wx, wy);
        if (std::abs(wx - px) > 3 || std::abs(wy - py) > 3)
            continue;
        for (int ie : nos[arrastado].elemento) {
            const TElemento& e = elementos[ie];
            // Twice the corner count covers corners and mid-side nodes, but not the centre of a
            // quadrilateral in slot 8.
            for (int s = 0; s < 2 * e.numvertices; ++s)
                if (e.vertice[s] == i) {
                    if (proprio)
                        *proprio = i;
                    return -1;
                }
        }
        return i;
    }
    return -1;
}

std::vector<TSubstituicao> JuntaNos(TNos& nos, TElementos& elementos, int d, int t, TRegistroUndo& undo,
                                    TIntArray& nosModificados, bool& otimiza)
{
    std::vector<TSubstituicao> lista;
    for (int ie : std::vector<int>(nos[d].elemento)) {
        const TElemento& e = elementos[ie];
        const int n = e.numvertices;
        for (int j = 0; j < n; ++j) {
            if (e.vertice[j] != d)
                continue;
            lista.push_back({ie, j, t});
            const int a = VerticeAnterior(e, j), p = VerticeSeguinte(e, j);
            // Looks for sides that coincide once d lies on t: an element around t that also has
            // the corner before or after d shares that side.
            for (int jf : nos[t].elemento) {
                const TElemento& f = elementos[jf];
                const int nf = f.numvertices;
                for (int l = 0; l < nf; ++l) {
                    if (f.vertice[l] != a && f.vertice[l] != p)
                        continue;
                    // Neighbours run along a shared side in opposite directions. If f goes from p
                    // to t, the side is the one from d to p in e. With d at corner 0 of triangle e
                    // and p at corner 1 of triangle f, slot 3 of e takes the node in slot 4 of f.
                    if (VerticeSeguinte(f, l) == t)
                        lista.push_back({ie, n + j, f.vertice[nf + l]});
                    else
                        lista.push_back({ie, n + (j + n - 1) % n, f.vertice[nf + (l + nf - 1) % nf]});
                }
            }
        }
    }
    undo.ApagaUltimo();
    for (size_t k = 0; k < lista.size(); ++k) {
        const TSubstituicao& s = lista[k];
        const int velho = elementos[s.elemento].vertice[s.slot];
        // The first entry opens the group and the others are its continuations. The old node must
        // be read before the slot is overwritten; an empty slot is recorded as 0.
        undo.Insere(k == 0 ? operacao::JuntaNO : operacao::JuntaNOCont, velho + 1, s.no + 1);
        if (velho >= 0)
            nos[velho].indRegiao = -1;
        if (s.no < 0) {
            if (AppControl)
                AppControl->AddLog(QStringLiteral("Erro - imgMapaMouseUp - unirComNo<0 "));
            continue;
        }
        elementos[s.elemento].vertice[s.slot] = s.no;
        std::vector<int>& donos = nos[s.no].elemento;
        // The new node must list this element as its own, once, since later adjustments and
        // look-ups go through that list.
        if (std::find(donos.begin(), donos.end(), s.elemento) == donos.end())
            donos.push_back(s.elemento);
        // Has an effect only when s.no is a corner; for a mid-side replacement no corner is found
        // and nothing moves.
        AjustaNosIntermediarios(nos, elementos, s.no, nosModificados);
    }
    otimiza = true;
    // Also covers a node without elements, for which the list is empty.
    nos[d].indRegiao = -1;
    return lista;
}

bool MoveNo(TContextoMovimento c, int d, double x, double y, bool comSelecionados)
{
    if (c.quadtree) {
        // The result is 1-based and tested as positive for a hit, while the node's own list is
        // 0-based.
        const int e = c.quadtree->QualElementoContemPonto(x, y);
        const std::vector<int>& proprios = c.nos[d].elemento;
        if (e > 0 && std::find(proprios.begin(), proprios.end(), e - 1) == proprios.end())
            return false;
    }
    if (!PosicaoValida(c.nos, c.elementos, x, y, d, c.origem, c.marquel))
        return false;
    // The displacement must be taken before d is overwritten, as the other selected nodes need it.
    const double dx = x - c.nos[d].x, dy = y - c.nos[d].y;
    const TIntArray outros = comSelecionados ? c.nosSelecionados : TIntArray{};
    const std::set<int> afetados = elementosDe(c.nos, {d}, outros);
    // The elements leave the quadtree under their old coordinates and return after the last node
    // has moved.
    reindexa(c.quadtree, c.elementos, afetados, false);
    c.nos[d].x = x;
    c.nos[d].y = y;
    MarcaNoModificado(c.nosModificados, d);
    // Node d may itself be selected; without the test it would be displaced twice.
    for (int s : outros)
        if (s - 1 != d) {
            c.nos[s - 1].x += dx;
            c.nos[s - 1].y += dy;
            MarcaNoModificado(c.nosModificados, s - 1);
        }
    AjustaNosIntermediarios(c.nos, c.elementos, d, c.nosModificados);
    reindexa(c.quadtree, c.elementos, afetados, true);
    return true;
}

int AlvoJuncaoSecao(const TMesh1D& malha, int arrastada, int px, int py, int raio, const TParaJanela& janela)
{
    const bool arrastadaTerminal = malha.secao[arrastada]->Para.empty();
    for (int s = 0; s < malha.NumSecoes(); ++s) {
        // At least one of the two must have an empty Para, because JuntaSecoes removes a section
        // that has no onward links.
        if (s == arrastada || !(arrastadaTerminal || malha.secao[s]->Para.empty()))
            continue;
        int wx = 0, wy = 0;
        janela(malha.secao[s]->GetXC(), malha.secao[s]->GetYC(), wx, wy);
        if (std::abs(wx - px) <= raio && std::abs(wy - py) <= raio)
            return s;
    }
    return -1;
}

int JuntaSecoes(TMesh1D& malha, int arrastada, int alvo)
{
    // When neither section has onward links, the target is the one that disappears.
    const bool alvoSome = malha.secao[alvo]->Para.empty();
    const int some = alvoSome ? alvo : arrastada, fica = alvoSome ? arrastada : alvo;
    // Links are redirected before the removal, while both positions are still valid.
    for (auto& s : malha.secao)
        for (TConec& c : s->Para)
            if (c.pos == some) {
                c.pos = fica;
                c.setID = -1;
                break;
            }
    malha.RemoveSecao(some);
    // Sections behind the removed one move down: with 2 removed, survivor 5 becomes 4 and survivor
    // 1 stays 1.
    return fica > some ? fica - 1 : fica;
}

} // namespace meshview
