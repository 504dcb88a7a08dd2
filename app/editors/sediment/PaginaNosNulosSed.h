// "Valores Nulos" of the van Rijn (2007) coefficients: the mesh nodes at
// which the model takes the transverse transport as null, typed in the list
// or picked on the mesh view.
#pragma once

#include "PaginaEntradas.h"
#include "SharedRoutines.h"

#include <functional>

class QGroupBox;
class TBitBtnZv;

class TPaginaNosNulosSed : public TPaginaEntradas {
public:
    explicit TPaginaNosNulosSed(TJanelaModelo& janela);

    TADOQueryZv& sqlNosNulos;
    QGroupBox* grpValoresNulos = nullptr;
    TGridZv* vieNosNulos = nullptr;
    TBitBtnZv *btnIncluiValoresNulos = nullptr, *btnExcluiValoresNulos = nullptr, *btnSelecionaNosNulos = nullptr;

    void IncluiNo();
    void ExcluiNo();
    // Picks the nodes on the mesh view; a saved pick either replaces the
    // list or adds to it, as the user answers.
    void SelecionaNos();

    // The mesh view's node pick (tests script it).
    std::function<void(int malid, TIntArray& selecao, bool& mudou)> selecionaNosMalha;

private:
    void apresenta();
};
