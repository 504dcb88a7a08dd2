// The boundary-node list of the mesh subsystem that the output windows use,
// handed in by the program body (the mesh form builds it).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// (mesh id, var nodes, land, open): the boundary nodes' numbers in node order; their count.
using TListaNosFronteira = std::function<int(int malid, std::vector<int32_t>& nos, bool terra, bool aberta)>;

void DefineListaNosFronteira(TListaNosFronteira lista);
const TListaNosFronteira& ListaNosFronteiraDoPrograma();
