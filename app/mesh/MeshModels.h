// The models of a mesh as the mesh window changes them: removal with their
// results, and the unlock of a mesh whose models have run (states back to
// "NT", results gone). Each is one transaction; the result folders are
// removed only once it is committed, so a failure leaves models, states and
// results as they were.
#pragma once

#include <QString>
#include <QStringList>

// Deletes the models of mesh `malid` (particle, wave-generation, sediment,
// 2DH transport and hydrodynamic) as their windows remove a model, each with
// every row that names it, the hydrodynamic models' references to their
// sediment and wave-generation models dropped first; in one savepoint inside
// the caller's transaction. A model of another mesh that still names one of
// them refuses the removal (corvane::CascadeDeleteError) and nothing changes.
void ExecutaRemocaoModelos(int malid);

// Removes every model of mesh `malid` and then their result folders under
// `diretorioBase` (the study folder).
void RemoveModelosDaMalha(int malid, const QString& diretorioBase);

// Sets every model of mesh `malid` to "NT" and then removes their result folders.
void DesbloqueiaMalha(int malid, const QString& diretorioBase);

// Whether a hydrodynamic model of the mesh has results ("RP", "OK", "DE",
// "CA", "TA", "AC"): the mesh is then read-only.
bool MalhaJaRodou(int malid);
