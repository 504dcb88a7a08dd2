// The models of a mesh as the mesh window changes them: removal with their
// results, and the unlock of a mesh whose models have run (states back to
// "NT", results gone). Each is one transaction; the result folders are
// removed only once it is committed, so a failure leaves models, states and
// results as they were.
#pragma once

#include <QString>
#include <QStringList>

// The statements that delete the models of mesh `malid`, in an order the
// foreign keys allow (hydrodynamic models drop their sediment and
// wave-generation references first and go last); runs inside the caller's
// transaction.
void ExecutaRemocaoModelos(int malid);

// Removes every model of mesh `malid` and then their result folders under
// `diretorioBase` (the study folder).
void RemoveModelosDaMalha(int malid, const QString& diretorioBase);

// Sets every model of mesh `malid` to "NT" and then removes their result folders.
void DesbloqueiaMalha(int malid, const QString& diretorioBase);

// Whether a hydrodynamic model of the mesh has results ("RP", "OK", "DE",
// "CA", "TA", "AC"): the mesh is then read-only.
bool MalhaJaRodou(int malid);
