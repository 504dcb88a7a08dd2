// The close of an editing in the mesh view: node-only edits handed back as
// changed values, or a changed structure made compact (deleted nodes
// dropped), its mid-side nodes put back on their sides and renumbered for a
// small band through GPSKCA; a diagnostic log of every stage beside it.
#pragma once

#include "MeshEditWriteBack.h"
#include "quadtree.h"

#include <functional>

namespace meshview {

// The view's state when its window closes.
struct TEstadoEdicao {
    TNos* NosM = nullptr;
    TElementos* Elementos = nullptr;
    bool otimiza = false;      // elements were removed or added
    TIntArray nosModificados;  // 1-based, in first-change order
    TIntArray nosSelecionados; // 1-based, ascending
};

struct TOpcoesFechamento {
    // The diagnostic log ("MalhaAlt%d.bak" in the scratch folder).
    QString arquivoLog;
    // "A malha foi alterada, ... Confirma as alterações?": true for Yes.
    std::function<bool(const QString& pergunta)> confirma;
    // The program log (a renumbering error is written there too).
    std::function<void(const QString&)> logPrograma;
};

// The log's path for mesh `malid` in the scratch folder.
QString ArquivoLogEdicao(const QString& pastaRascunho, int malid);

// Fills the view's answer from its state. A log that cannot be written
// raises with the answer as far as it was filled. When GPSKCA reports an
// error the compact order is kept and the error logged.
void FechaEdicaoMalha(TEstadoEdicao& estado, const TOpcoesFechamento& opcoes, TEdicaoVista& saida);

// Shows the view modally in its editing mode on mesh MalID with the nodes
// NosSel selected and, when it closes, fills `estado` with its arrays.
using TMostraVistaEdicao = std::function<void(int MalID, const TIntArray& NosSel, TEstadoEdicao& estado)>;

// The program's AlteraMalha over the view: the view shown, then its close;
// an error ends it in an error box with the var arguments as far as written.
TAlteraMalha CriaAlteraMalha(TMostraVistaEdicao mostra, std::function<QString()> pastaRascunho);

} // namespace meshview
