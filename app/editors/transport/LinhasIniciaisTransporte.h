// The rows a new transport model gets at its first post: the land and open
// boundary rows of every boundary node of its mesh, the initial condition of
// every node, and one infiltration row per substance of its kind. All or
// nothing, with every value bound.
#pragma once

class TADOConnectionZV;

void CriaLinhasIniciais(TADOConnectionZV& conexao, int tipo, int mt2id, int malid);
