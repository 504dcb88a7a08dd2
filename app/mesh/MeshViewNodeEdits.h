// What the mesh view's node, boundary, station and section dialogs do to the
// view's working arrays, without the dialogs: each accept applies the typed
// fields to every selected node (an empty field is not applied) and lists
// each changed node once in `nosModificados`. Nothing here writes to the
// project base; the editor that opened the view stores the values.
#pragma once

#include "Mesh1D.h"
#include "TfrmVisualizaMalha.h"

#include <optional>

namespace meshview {

// A numeric field of a dialog: empty text is no value.
using TCampo = std::optional<double>;

// Which boundary kinds the selection holds: land (tipo 1 or 3), water (2 or 3).
struct TTiposSelecao {
    bool terra = false;
    bool agua = false;
};
TTiposSelecao TiposFronteiraSelecao(const TNos& nos, const TIntArray& nosSelecionados);

// ---- "Edita Nó": depth and roughness, with optional smoothing
struct TEdicaoNo {
    TCampo cotaDoFundo;     // "h = - Z do fundo (m)"
    TCampo rugosidade;      // "Rugosidade (m)"
    double fatorZfundo = 1; // the current value's factor
    double fatorRugosidade = 1;
    bool suavizaXY = false, suavizaH = false, suavizaRugosidade = false;
    int passos = 1; // passes of every smoothing
};
// Smoothing (ten or more selected nodes and a smoothing ticked) over the live
// mesh, the unselected and the selected boundary nodes held; then
// z := z * fator + value and the same for the roughness, unless that field
// was smoothed. Raises on a smoothing engine error with nothing changed.
void AplicaEdicaoNo(TNos& nos, const TElementos& elementos, const TIntArray& nosSelecionados, const TEdicaoNo& e,
                    TIntArray& nosModificados);

// ---- hydrodynamic boundary ("&Terra", "Á&gua")
struct TEdicaoFronteiraHidro {
    TCampo tipoNoTerra, tipoNoAgua, angulo, anguloAgua, difFase, nivelMedio, vazao, talude, cotaAlagamento;
};
// A node with tipo 2 takes its angle from the water page.
void AplicaFronteiraHidro(TNos& nos, const TIntArray& nosSelecionados, const TEdicaoFronteiraHidro& e,
                          TIntArray& nosModificados);

// ---- transport boundary, one entry per value kind of cmbTipoValor
struct TEdicaoFronteiraEuleriano {
    std::vector<TCampo> tipoNo, valor, limite;
    TCampo periodo;             // "Tempo de Transição" of the water page
    TCampo tempoTransicaoTerra; // that of the land page, which prevails
};
void AplicaFronteiraEuleriano(TNosT& nosT, const std::vector<int>& indConc, const TIntArray& nosSelecionados,
                              const TEdicaoFronteiraEuleriano& e, TIntArray& nosModificados);

// ---- sediment boundary: the node type and, per class, the solid discharge
// (a null entry is not applied).
void AplicaFronteiraSedimento(TNosFMS& nosFMS, const TIntArray& nosSelecionados, const TCampo& tipoNo,
                              const std::vector<QVariant>& vazaoSolida, TIntArray& nosModificados);

// ---- sediment node: erosion limit and land-node type. The type text is read
// as an integer; outside 0-3 raises "O tipo do nó deve ser um valor entre 0
// e 3" with the nodes before that one already changed.
void AplicaNoSedimento(TNosFMS& nosFMS, const TIntArray& nosSelecionados, const TCampo& limiteErosao,
                       const QString& tipoNo, TIntArray& nosModificados);

// ---- node marking in the selection lists (ascending node numbers)
// Inserts node number `no` in its place; false when it was there already.
bool MarcaNoLista(TIntArray& nosSelecionados, int no);

// ---- stations
// The preset name of a new station in a list holding `existentes`: the
// character of code 65 + existentes ("A", "B", ..., "[" after "Z").
QString NomeNovaEstacao(int existentes);

// ---- the section dialog
struct TEdicaoSecao {
    QString nome;
    double largura = 0;
    double angulo = 0; // degrees from the x axis
    std::vector<TPerfil1D> perfil;
};
// Stores name, width and angle; the profile takes the rows (a shorter grid
// drops entries at the end); tpModificacao 1, or 2 when the profile changed
// (a row count that differs, or any value that differs from its stored
// field); the mesh is marked changed; the ends are placed about the centre
// at the width and angle.
void AplicaEdicaoSecao(TSecao1D& secao, TMesh1D& malha, const TEdicaoSecao& e);

} // namespace meshview
