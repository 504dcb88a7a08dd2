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
    // The section file and the profile file (PaginaSecoes1DArquivos.cpp).
    void importaSecoes();
    void importaPerfil();
    void exportaSecoes();
    // The current section's profile in the graph program.
    void graficoPerfil();

    TGridZv* grdSecao = nullptr;
    TGridZv* grdPerfil = nullptr;
    TBitBtnZv* btnInsereSecao = nullptr;
    TBitBtnZv* btnRemoveSecao = nullptr;
    TBitBtnZv* btnInserePonto = nullptr;
    TBitBtnZv* btnRemovePonto = nullptr;
    TBitBtnZv* btnImportaSecoes = nullptr;
    TBitBtnZv* btnImportaPerfil = nullptr;
    TBitBtnZv* btnExportaSecoes = nullptr;
    TBitBtnZv* btnGraficoPerfil = nullptr;
    TADOQueryZv& sqlPerfil;

private:
    void antesDeGravarSecao();
    void antesDeRemoverSecao();
    void novoPonto();
    void mostraBotoes();
    // The models question of the imports; false when declined.
    bool removeModelosParaImportar();
    TServicosMalha1D& malha_;
    bool editavel_ = true;
};

// Numbers of the grid's columns shown with four decimals.
void QuatroCasas(class QAbstractItemView* g, std::initializer_list<int> colunas);

// A section's name is refused when it holds an apostrophe (the section file
// quotes names with it): the message, empty when the name is fine.
QString RecusaNomeSecao(const QString& nome);

// The profile graph file "Perfil_<name>.txt" of the scratch folder: one line
// "distance,Z" (Z = -h) per point in ascending distance. Its path.
QString GravaArquivoPerfil(int se1id, const QString& nome);
// Draws that file in the graph program; raises "O Programa Grapher não esta
// instalado." without it.
void PlotaPerfilSecao(QWidget* janela, const QString& arquivo, const QString& nome);
