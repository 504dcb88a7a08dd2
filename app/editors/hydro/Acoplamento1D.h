// Couplings of a 2DH hydrodynamic model with 1D hydrodynamic models
// (ACOPLAMENTO1D): one open-boundary section of a 1D model tied to one
// element side of the 2DH mesh, named by the side's middle node (the
// central node). The links of the model's 2DH transport models to the
// coupled 1D models (ACOPLAMENTOMT1D) follow the couplings.
#pragma once

#include "SharedRoutines.h"

#include <QString>

// One coupling as the dialog edits it; 0 for a choice not made.
struct TLigacao1DMH {
    int MH1ID = 0;
    int SE1ID = 0;
    int NOCENTRAL = 0;
};

// The side of an element whose middle node is `no`: the first element, in
// table order, that has `no` in a middle column. `nod` is the mesh loader's
// column-major table of `nElem` elements. True with the side's corners.
bool LadoDoNoCentral(const TIntArray& nod, int nElem, int no, int& canto1, int& canto2);

// "Comprimento (m)" of a coupling: the distance between the corners of the
// side of `no` in metric coordinates (node n at n - 1); 0 when no side has it.
double ComprimentoLado(const TIntArray& nod, int nElem, const TRealArray& xc, const TRealArray& yc, int no);

// The run-state text of a 1D model's code; empty for an unknown code.
QString EstadoExecucao1D(const QString& codigo);

// The choices of the dialog, in order: 1D model, section, a 1D model with
// an open boundary for coupling (MH1TIPOFRONTABERTA 6), central node. Raises
// the first refusal; the dialog then stays open.
void ConfereEscolhasAcoplamento1D(const TLigacao1DMH& a);

// The checks once the choices are complete, in order: the 1D model coupled
// to another hydrodynamic model (named by its title); a central node that is
// no side's middle node; another coupling of this model at the node, or for
// the same section of the same 1D model. `chaveAntiga` is the coupling being
// edited (its own row is not a clash); null for a new one. Raises the refusal.
void ConfereAcoplamento1D(const TLigacao1DMH& a, int mdhid, int malid, const TIntArray& nod, int nElem,
                          const TLigacao1DMH* chaveAntiga = nullptr);

// The coupling stored for model `mdhid` on mesh `malid` (a new one, or
// `chaveAntiga` changed), with every transport model of the model linked to
// its 1D model once; one transaction.
void GravaAcoplamento1D(const TLigacao1DMH& a, int mdhid, int malid, const TLigacao1DMH* chaveAntiga = nullptr);

// Removes a coupling; the transport models' links to its 1D model go with
// the model's last coupling to that 1D model. One transaction.
void RemoveAcoplamento1D(const TLigacao1DMH& a, int mdhid, int malid);

// Every transport model of `mdhid` gets one link to 1D model `mh1id` when it
// has none.
void LigaModelosTransporte1D(int mdhid, int mh1id);
