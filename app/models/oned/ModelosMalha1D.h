// The models that stand on a 1D mesh when the mesh changes: their results
// reset, or the models removed. Each runs its statements in one transaction
// and deletes the result folders only after the commit, so a failure leaves
// the database as it was and no result of a model still marked as run is
// lost.
#pragma once

#include <QString>
#include <QStringList>

// Resets every model computed on mesh m1did or on its runs: its 1D
// hydrodynamic models, the 1D transport models on the mesh or on those runs,
// the 2DH hydrodynamic models they are coupled to and the particle, 2DH
// transport and sediment models on those 2DH runs: every model's result folder
// is emptied and removed, and the run states become "NT". `base`: the study's base folder (ESTDIRETORIOBASE, with
// its separator); folders are only ever deleted inside its "Resultados", and
// only when it is the active study's folder. Raises the database's error.
void ReiniciaModelosMalha1D(int m1did, const QString& base);

// The models ReiniciaModelosMalha1D resets, each as "title (kind)": the 1D
// hydrodynamic models first, then the 1D transport models, then the 2DH models.
QStringList ModelosAfetadosMalha1D(int m1did);

// The same models by what a removal does to them: the 1D hydrodynamic and
// 1D transport models of the mesh go, the 2DH models coupled with them or
// run on those couplings lose their results.
struct TModelosAfetados1D {
    QStringList hidrodinamicos1D, transporte1D, acoplados;
};
TModelosAfetados1D ModelosAfetadosMalha1DPorTipo(int m1did);

// ReiniciaModelosMalha1D, then the mesh's 1D transport models and its 1D
// hydrodynamic models are deleted, each with every row that refers to it
// (couplings to 2DH models, weather series, stations, ...), in one
// transaction. Raises CascadeDeleteError, saying what it was removing, with
// nothing changed.
void RemoveModelosMalha1D(int m1did, const QString& base);

// The result folder `nome` of the study at `base`, as a model names it,
// emptied and removed: only a name of one component (never empty, "." or
// ".."), only inside the active study's "Resultados". False when refused or
// missing.
bool ApagaDiretorioResultado(const QString& base, const QString& nome);
