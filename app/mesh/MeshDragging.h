// What a node or a 1D section dropped in the mesh view does to the arrays:
// a node dropped onto another is merged into it with the mid-side nodes of
// the sides that become shared; otherwise it moves when every element around
// it stays valid, its mid-side nodes follow and the other selected nodes move
// by the same displacement. A 1D section dropped onto another is merged with
// it, otherwise it moves.
#pragma once

#include "ElementValidity.h"
#include "Mesh1D.h"
#include "SharedRoutines.h"
#include "quadtree.h"

#include <functional>

namespace meshview {

// The codes of the view's undo entries.
namespace operacao {
inline constexpr int ApagaElemento = 0, CriaElemento = 1, JuntaNO = 2, AlterouPosicaoNO = 3, JuntaNOCont = 4,
                     FezMalha = 5;
}

// The view's undo list as these routines record into it.
class TRegistroUndo {
public:
    virtual ~TRegistroUndo() = default;
    virtual void Insere(int op, int no, double x, double y) = 0;
    virtual void Insere(int op, int a, int b) = 0;
    virtual void ApagaUltimo() = 0;
};

// Appends no + 1 (no 0-based) unless present.
void MarcaNoModificado(TIntArray& nosModificados, int no);

// The node of the corner before and after corner j (cyclic over the corners).
int VerticeAnterior(const TElemento& e, int j);
int VerticeSeguinte(const TElemento& e, int j);

// Recomputes the mid-side nodes of the sides meeting at node `no` in every
// element of it (and a quadrilateral's centre), marking each modified.
void AjustaNosIntermediarios(TNos& nos, const TElementos& elementos, int no, TIntArray& nosModificados);

// The world -> window conversion of the map image.
using TParaJanela = std::function<void(double x, double y, int& px, int& py)>;

// The node a drop at pixel (px, py) merges into: the first live node other
// than `arrastado` within 3 pixels in both directions; -1 for none, also when
// that node belongs to an element of the dragged node (the drop is a move).
// `proprio`, when given, receives that node of its own element, or -1.
int AlvoJuncao(const TNos& nos, const TElementos& elementos, int arrastado, int px, int py, const TParaJanela& janela,
               int* proprio = nullptr);

struct TSubstituicao {
    int elemento, slot, no;
};

// Merges node d into node t: the replacements of corners and of the mid-side
// nodes of the sides that become shared, undo entries (the drag's position
// entry dropped first), replaced nodes marked deleted, `otimiza` set.
std::vector<TSubstituicao> JuntaNos(TNos& nos, TElementos& elementos, int d, int t, TRegistroUndo& undo,
                                    TIntArray& nosModificados, bool& otimiza);

// The edit state a node move works on.
struct TContextoMovimento {
    TNos& nos;
    TElementos& elementos;
    TQuadTree* quadtree;              // null: no look-up; else kept current for the moved elements
    const TIntArray& nosSelecionados; // 1-based
    TIntArray& nosModificados;
    const TOrigemGeografica* origem; // null on a metric mesh
    const corvane::MarquelBinding& marquel;
};

// Moves node d to world (x, y) when the point lies in no element other than
// d's own and every element of d stays valid; the other selected nodes move
// by the same displacement. False when refused (nothing changed).
bool MoveNo(TContextoMovimento c, int d, double x, double y, bool comSelecionados);

// The section a drop of section `arrastada` at pixel (px, py) merges with:
// the first other section (in index order), where one of the two has no
// downstream link, whose centre lies within `raio` pixels; -1 for none.
int AlvoJuncaoSecao(const TMesh1D& malha, int arrastada, int px, int py, int raio, const TParaJanela& janela);
// The section without a downstream link disappears into the other: links
// to it are redirected (sector -1) and it is removed. Returns the survivor's
// index after the removal.
int JuntaSecoes(TMesh1D& malha, int arrastada, int alvo);

} // namespace meshview
