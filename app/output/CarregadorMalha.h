// The mesh services of the mesh subsystem that the output windows use,
// handed in by the program body (the mesh form builds them): the simple mesh
// loader and the boundary-node list.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// (mesh id, var cached id, var elements (11 per element, column-major), var
// x, var y, var depth, var roughness); nothing is loaded when the id equals
// the cached one.
using TCarregaMalhaSimples =
    std::function<void(int malid, int& cacheId, std::vector<int32_t>& elementos, std::vector<double>& x,
                       std::vector<double>& y, std::vector<double>& h, std::vector<double>& rh)>;
// (mesh id, var nodes, land, open): the boundary nodes' numbers in node order; their count.
using TListaNosFronteira = std::function<int(int malid, std::vector<int32_t>& nos, bool terra, bool aberta)>;

void DefineCarregaMalhaSimples(TCarregaMalhaSimples carrega);
const TCarregaMalhaSimples& CarregaMalhaSimplesDoPrograma();
void DefineListaNosFronteira(TListaNosFronteira lista);
const TListaNosFronteira& ListaNosFronteiraDoPrograma();
