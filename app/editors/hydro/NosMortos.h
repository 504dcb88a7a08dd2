// Dead corners of the land boundary: the walk along each contour's land
// nodes that measures the turning angle at every corner, makes sharp inward
// corners dead concave corners (type 5) and, on the outer contour, marks
// short inflow sections between two near-right corners as type 6.
#pragma once

#include "SharedRoutines.h"
#include "TMalha.h"

#include <QString>

#include <array>
#include <vector>

// One entry of a contour's land list, in contour order (metres).
struct TEntradaTerra {
    int no = 0;
    double x = 0, y = 0;
    bool juncao = false; // CFRTIPOFRONTEIRA "TA"
};

// Up to seven elements (numbers from 1, in element order; 0 empty) that
// hold each node in any of positions 1-9, node n at n - 1: one pass over
// the connectivity (11 x nElem, column-major).
using TElementosNo = std::array<int, 7>;
std::vector<TElementosNo> ElementosDosNos(const TIntArray& nod, int nElem, int nNos);

// The mesh as the walk reads it: connectivity, metric node coordinates and
// the elements of each node (node n at n - 1).
struct TMalhaNosMortos {
    const TIntArray& nod;
    int nElem;
    const TRealArray& x;
    const TRealArray& y;
    const std::vector<TElementosNo>& elementos;
};

// A change the walk asks for, in the order it asks: type 5 on one node, or
// type 6 with the normal angle (degrees) on three nodes. Each applies only
// to nodes still of type 0.
struct TMarcaNoMorto {
    char tipo = '5';
    std::vector<int> nos;
    double angulo = 0;
};

// The walk over one contour. `externo`: a contour of type "EX". A contour of
// fewer than five land entries yields nothing; positions before the first
// entry and past the last wrap around the contour.
std::vector<TMarcaNoMorto> PercorreContorno(std::vector<TEntradaTerra> L, bool externo, const TMalhaNosMortos& malha,
                                            double limiarGraus, bool marcaAfluxo);

// The window's mesh, loaded once per mesh (CarregaMalha).
struct TMalhaCarregada {
    int MalhaRecuperadaID = 0;
    TMalha malha;
};

// The action of the "No Morto" button for model `mdhid` on mesh `malid`:
// every contour but "IU" walked, the changes stored in one transaction.
// Returns the number of statements that changed a row.
int CalculaNosMortos(int mdhid, int malid, TMalhaCarregada& malha, double limiarGraus, bool marcaAfluxo);
