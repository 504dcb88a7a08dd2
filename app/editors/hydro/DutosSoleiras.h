// The checks and look-ups of the duct and sill pages, free of widgets, each
// through bound queries of its own: the node pairs of a duct or sill, the
// duct's reference level nodes against the land boundary, and the search of
// the sill that uses a node.
#pragma once

#include <QString>

#include <optional>

// The message refusing a node pair of duct `dutid` of model `mdhid`, or empty.
// Other ducts are those of the same model only.
QString ChecaParDuto(int dutid, int mdhid, int noA, int noB);
// The same for the pairs of sill `solid`.
QString ChecaParSoleira(int solid, int mdhid, int noA, int noB);

// Whether the node is on a land boundary ("TE" or "TA") of the mesh.
bool NoDeFronteiraTerra(int malid, int no);
// The message refusing the duct's reference nodes (an empty node passes).
QString ChecaReferenciasDuto(int malid, const std::optional<int>& nivelA, const std::optional<int>& nivelB);

// The sill of the model with a pair on node n, if any.
std::optional<int> SoleiraDoNo(int mdhid, int no);
// "O nó %d não faz parte de nenhuma soleira."
QString TextoNoSemSoleira(int no);
