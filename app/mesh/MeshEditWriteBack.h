// What the mesh view's editing mode returns, written back to the project
// database: a new topology (nodes renumbered, elements, generated contours,
// open-boundary marks and user-contour rows) or new values of some nodes
// (with the mid-side nodes of the quadrilaterals they touch put back on
// their sides), and the figures of the mesh afterwards.
#pragma once

#include "ImportLists.h"
#include "SharedRoutines.h"

#include <QString>
#include <QStringList>

#include <functional>

// The mesh view in its editing mode, as this window calls it: opens the view
// modally on mesh MalID with the nodes NosSel selected and returns when it
// closes (arguments in the view's order; see TEdicaoVista). The program
// installs the view's routine; without one the view cannot be opened.
using TAlteraMalha = std::function<void(
    int MalID, TIntArray& NosAlterados, TIntArray& NosSel, TRealArray& x, TRealArray& y, TRealArray& h, TRealArray& rh,
    bool& edicaoMalha, bool& otimizaMalha, TIntArray& NumNoNova, importacao::Telem& conecNova, int& bandwd)>;
void setAlteraMalha(TAlteraMalha fn);
const TAlteraMalha& alteraMalha();

// The view's answer.
struct TEdicaoVista {
    TIntArray NosAlterados, NosSel;
    TRealArray x, y, h, rh;
    bool edicaoMalha = false, otimizaMalha = false;
    TIntArray NumNoNova;
    importacao::Telem conecNova;
    int bandwd = 0;
};

// A new topology ready to be written: nodes that lie in no element (zero area
// of influence) dropped from NumNoNova, x, y, h, rh, the elements renumbered
// to match, and the 11-column connectivity of the mesh loader. `log`
// receives one line per node dropped ("Nó %d com área de influência 0.").
struct TNovaTopologia {
    TIntArray NumNoNova;
    TRealArray x, y, h, rh;
    importacao::Telem elementos;
    TIntArray nod;
};
TNovaTopologia PreparaNovaTopologia(const TEdicaoVista& vista, const std::function<void(const QString&)>& log);

// Writes the new topology of mesh `malid`: the models of the mesh, node and
// element rows and the boundary cleaning in one transaction (the models'
// result folders under `diretorioBase` after its commit); then the generated
// contours, the open-boundary marks and the user-contour rows in a second.
// A failure of the first raises with nothing changed; a failure of the
// second raises with the first committed.
void GravaNovaTopologia(int malid, const TNovaTopologia& t, const QString& diretorioBase);

// Writes the changed nodes' values (node numbers NosAlterados, values in the
// same order) and puts the mid-side nodes of every quadrilateral of `nod`
// that holds a changed mid-side node back on the midpoints of its sides; the
// arrays x, y, h, rh (index number - 1) follow. One transaction.
void GravaValoresAlterados(int malid, const TEdicaoVista& vista, const TIntArray& nod, TRealArray& x, TRealArray& y,
                           TRealArray& h, TRealArray& rh);

// Removes the result folders of the mesh's models and sets the five model
// tables back to "NT" (not run), when edited values make the results stale.
void RemoveResultadosAposEdicao(int malid, const QString& diretorioBase);
