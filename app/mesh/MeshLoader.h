// The mesh loader: the stored mesh of one MALHA row ([NO] and ELEMENTO rows)
// as the flat arrays every computation of the program works on.
//
//   nod     11 x nElem connectivity, column-major: entry (e, k) at e + nElem*k,
//           elements in ELENUMERO order, k = 0..8 ELENO1..ELENO9 (null as 0),
//           columns 9 and 10 left 0; node numbers are 1-based.
//   x, y    coordinates as stored (metres, or longitude and latitude).
//   h, rh   depth and roughness (0 where null).
//   xc, yc  metric copies of x, y.
//
// Node n sits at index n - 1: the mesh writers keep node numbers gap-free.
//
// Metres come from the mesh's own frame: its MALUSALONGLAT and, for a
// geographic mesh, the origin at its own smallest longitude and latitude,
// whatever mesh was loaded before. The frame is handed to the holder; the
// process-wide state (UsaLongLat and the geographic origin) is still set for
// the windows that read it.
#pragma once

#include "Coordinates.h"
#include "SharedRoutines.h"

// How a mesh's coordinates become metres.
struct TQuadroMalha {
    bool usaLongLat = false;    // MALUSALONGLAT = 1
    TOrigemGeografica origem{}; // smallest longitude and latitude (geographic meshes)
    // Converts one stored pair to metres in place (unchanged for a metric mesh).
    void ParaMetrico(double& x, double& y) const
    {
        if (usaLongLat)
            GeoParaMetrico(origem, x, y);
    }
};

// Whether the mesh loaded last with its geographic flag read is geographic.
bool UsaLongLat();

// Reads the connectivity of mesh `malid`; returns the element count.
// Database errors reach the caller.
int LeElementosMalha(int malid, TIntArray& nod);

// Reads the nodes of mesh `malid` into the six arrays (xc, yc in metres from
// the mesh's frame). With `leGeo` the process-wide UsaLongLat takes the
// mesh's flag and, for a geographic mesh, the process-wide origin its own.
// True when every node has both depth and roughness. `quadro`, when given,
// receives the mesh's frame. Database errors reach the caller.
bool LeNosMalha(int malid, TRealArray& x, TRealArray& y, TRealArray& h, TRealArray& rh, TRealArray& xc, TRealArray& yc,
                bool leGeo, TQuadroMalha* quadro = nullptr);

// Loads mesh `malid` unless `MalhaRecuperadaID` already names it (then false
// and nothing is touched). True only when the mesh was read now and every
// node has depth and roughness; then MalhaRecuperadaID := malid. An
// incomplete mesh is loaded whole with xc, yc equal to x, y and the cache id
// unchanged. Database errors give false.
bool CarregaMalha(int malid, int& MalhaRecuperadaID, TIntArray& nod, TRealArray& x, TRealArray& y, TRealArray& h,
                  TRealArray& rh, TRealArray& xc, TRealArray& yc, TQuadroMalha* quadro = nullptr);

// CarregaMalha without the metric copies.
bool CarregaMalhaSimples(int malid, int& MalhaRecuperadaID, TIntArray& nod, TRealArray& x, TRealArray& y, TRealArray& h,
                         TRealArray& rh, TQuadroMalha* quadro = nullptr);

// The frame of mesh `malid` without loading it: its flag and the smallest
// coordinates of its nodes.
TQuadroMalha QuadroMalha(int malid);
