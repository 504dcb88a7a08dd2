// The mesh view of the hydrodynamic window: the read-only view and the view
// that edits the model's boundary data, installed once by the program.
#pragma once

#include "TrocaMalha.h"
#include "VistaMalha.h"

#include <memory>
#include <vector>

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
};

// Installs the view (the program's start-up; tests their own).
void DefineVistaMalhaHidro(std::shared_ptr<TVistaMalhaHidro> vista);
// The installed view; null before one is installed.
std::shared_ptr<TVistaMalhaHidro> VistaMalhaHidro();
// The program's mesh view window behind the interface.
std::shared_ptr<TVistaMalhaHidro> CriaVistaMalhaPrograma();
