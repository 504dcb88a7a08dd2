// The "Geometria das Seções" page of the 1D mesh window: the sections of the
// mesh with their bank coordinates, the profile of the current section, and
// their insertion and removal (asking first where models stand on the mesh).
#pragma once

#include "JanelaMalha1D.h"
#include "PaginaEntradas.h"

class TBitBtnZv;
class TGridZv;

class TPaginaSecoes1D : public TPaginaEntradas {
public:
    TPaginaSecoes1D(TJanelaModelo& janela, TServicosMalha1D& malha);

    void bloqueio(bool editavel) override;

    // The buttons' actions.
    void insereSecao();
    void removeSecao();
    void inserePonto();
    void removePonto();

    TGridZv* grdSecao = nullptr;
    TGridZv* grdPerfil = nullptr;
    TBitBtnZv* btnInsereSecao = nullptr;
    TBitBtnZv* btnRemoveSecao = nullptr;
    TBitBtnZv* btnInserePonto = nullptr;
    TBitBtnZv* btnRemovePonto = nullptr;
    TADOQueryZv& sqlPerfil;

private:
    void antesDeGravarSecao();
    void antesDeRemoverSecao();
    void novoPonto();
    void mostraBotoes();
    TServicosMalha1D& malha_;
    bool editavel_ = true;
};

// A section's name is refused when it holds an apostrophe (the section file
// quotes names with it): the message, empty when the name is fine.
QString RecusaNomeSecao(const QString& nome);
