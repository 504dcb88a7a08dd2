// The mesh view of the hydrodynamic window: the read-only view, the view
// that edits the model's boundary data, and the choices of nodes, elements
// and floating structures its input pages make on the mesh, installed once
// by the program.
#pragma once

#include "SharedRoutines.h"
#include "TrocaMalha.h"
#include "VistaMalha.h"

#include <memory>
#include <vector>

class TEstruturasFlutuantes;

// What the mesh view gives back.
struct TRetornoMalhaHidro {
    std::vector<TNoAlterado> nos;
    std::vector<TEstacaoVista> estacoes; // the stored stations first
};

class TVistaMalhaHidro : public TVistaMalha {
public:
    // The mesh with the model's boundary data for editing: the nodes changed
    // and the stations defined while viewing.
    virtual TRetornoMalhaHidro editaFronteiras(int malid, int mdhid) = 0;
    // Nodes chosen on the mesh (over the model `mdhid`'s data, 0 for the bare
    // mesh) starting from `selecao`, the nodes of `outros` shown as taken;
    // `mudou` tells whether the user changed the choice.
    virtual void selecionaNos(int malid, int mdhid, const TIntArray& outros, TIntArray& selecao, bool& mudou) = 0;
    // The same nodes shown, read only.
    virtual void mostraNos(int malid, int mdhid, const TIntArray& outros, const TIntArray& selecao) = 0;
    // Elements chosen by region, starting from `selecao`.
    virtual void selecionaElementos(int malid, TIntArray& selecao, bool& mudou) = 0;
    // The floating structures drawn and edited over the mesh.
    virtual void editaEstruturas(int malid, TEstruturasFlutuantes& estruturas) = 0;
};

// Installs the view (the program's start-up; tests their own).
void DefineVistaMalhaHidro(std::shared_ptr<TVistaMalhaHidro> vista);
// The installed view; null before one is installed.
std::shared_ptr<TVistaMalhaHidro> VistaMalhaHidro();
// The program's mesh view window behind the interface.
std::shared_ptr<TVistaMalhaHidro> CriaVistaMalhaPrograma();
