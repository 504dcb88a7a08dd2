// Renumbering of the nodes of a sparse symmetric structure (a finite-element
// mesh) for a small band width, with the argument list of the published
// Gibbs-Poole-Stockmeyer routine GPSKCA.
//
// The numbering is ours: every connected component is numbered in turn by a
// reverse Cuthill-McKee sweep from a pseudo-peripheral node found with the
// Gibbs-Poole-Stockmeyer level-structure search; nodes without neighbours come
// last. The result never has a larger band width than the numbering given: when
// the sweep does not improve on it, the input order is kept (the identity).
#pragma once

#include <cstdint>

// Errors of GPSKCA (`error`); the arrays are untouched apart from `permut`
// (the identity) when one is returned.
enum GpskcaErro : int32_t {
    kGpskcaOk = 0,
    kGpskcaNumeroNos = 1,  // n < 1
    kGpskcaTrabalho = 2,   // wrklen < 6n + 3
    kGpskcaGrau = 3,       // a negative degree or a start outside the adjacency list
    kGpskcaAdjacencia = 4, // a neighbour outside 1..n
};

// n          number of nodes.
// degree     n entries: length of each node's adjacency list (the node itself
//            may be in its own list; such entries are ignored).
// rstrt      n entries: 1-based position of each node's list in `connec`.
// connec     the adjacency lists, 1-based node numbers; the structure is taken
//            as symmetric (a pair listed by either node counts).
// optpro     false: minimise the band width; true: the profile (both are served
//            by the same sweep here, the choice between candidates differs).
// wrklen     length of `work`: at least 6n + 3.
// permut     n entries out: entry i is the new number (1..n) of old node i + 1.
// work       scratch of wrklen entries (overwritten).
// bandwd     band width of the new numbering: the largest |new(i) - new(j)|
//            over the pairs of the adjacency lists (0 without pairs).
// profil     profile of the new numbering: the sum over the nodes of
//            new(i) - the smallest new number among i and its neighbours.
// error      0 on success, else a GpskcaErro.
// space      entries of `work` the routine needed (6n + 3).
void GPSKCA(int32_t n, const int32_t* degree, const int32_t* rstrt, const int32_t* connec, bool optpro, int32_t wrklen,
            int32_t* permut, int32_t* work, int32_t* bandwd, int32_t* profil, int32_t* error, int32_t* space);
