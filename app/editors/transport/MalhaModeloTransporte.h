// The mesh of a transport model as the editor reads it: its name and counts
// for the mesh group, and the copy the window keeps in memory to place
// stations (the element holding a point, the node next to it) and to smooth
// node values. The copy is read again only for another mesh.
#pragma once

#include "SharedRoutines.h"
#include "TMalha.h"

#include <QString>

class TADOConnectionZV;

struct TResumoMalhaTransporte {
    QString nome;
    int totalNos = 0;
    int totalElementos = 0;
    bool longLat = false; // MALUSALONGLAT = 1
    double altitude = 0;  // MALALTITUDE (0 when empty)
};
// Name, node and element counts, geographic flag and altitude of mesh `malid`
// (empty when there is no such mesh).
TResumoMalhaTransporte ResumoMalha(TADOConnectionZV& conexao, int malid);

class TMalhaTransporte {
public:
    // Loads mesh `malid` unless it is the one held (CarregaMalha).
    void carrega(int malid);
    // Forgets the held mesh (read again on the next use).
    void esquece() { malhaRecuperadaID = 0; }
    // The 1-based element holding the metric point, 0 when none.
    int DescobreElem(double xp, double yp) const;
    // The first node (1-based, in number order) whose metric coordinates
    // both lie within `tolerancia` of the point; 0 when none.
    int NoProximo(double xp, double yp, double tolerancia) const;
    // A stored coordinate pair of the held mesh in metres.
    void ParaMetrico(double& x, double& y) const { malha.Georeferencia().ParaMetrico(x, y); }
    int totalElementos() const { return malha.NumElementos; }
    int totalNos() const { return malha.numNos; }

    int malhaRecuperadaID = 0;
    // Metric coordinates (nos.X, nos.Y) from the mesh's own frame even when
    // a node lacks depth or roughness.
    TMalha malha;
};
