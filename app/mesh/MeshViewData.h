// The arrays of the mesh view and the editing operations on them: closing an
// element (corners put counter-clockwise, the Jacobian checked, mid-side
// nodes shared with the neighbours or created), deleting one (nodes no other
// element uses go with it), node creation and the undo list. Deleting never
// renumbers: a deleted node or element keeps its slot with indRegiao = -1.
// Removal, orientation and the re-centring of mid-side nodes are the editing
// library's free functions (ElementRemoval.h, ElementValidity.h,
// MeshDragging.h); the methods add the undo entries and the redraw hooks.
//
// The window derives from this and draws through the virtual hooks; on their
// own (array fixtures, tests) the hooks only keep the region list in step.
#pragma once

#include "ColorMap.h"
#include "Coordinates.h"
#include "MeshViewTypes.h"
#include "MeshViewUndo.h"
#include "SharedRoutines.h"
#include "quadtree.h"

#include <memory>

namespace meshview {

class TDadosVisualizaMalha {
public:
    TDadosVisualizaMalha();
    virtual ~TDadosVisualizaMalha();
    TDadosVisualizaMalha(const TDadosVisualizaMalha&) = delete;
    TDadosVisualizaMalha& operator=(const TDadosVisualizaMalha&) = delete;

    // ---- element closing and removal (element numbers are 1-based)
    void RemoveElemento(int32_t elem, bool comUndo);
    bool FechaElemento(int32_t ne, bool comUndo);
    bool OrientaElemento(int32_t ne);
    // The mid-side node of element index `elemento` on its side between node
    // indices no1 and no2; -1 when it has no such side.
    int32_t NoMedioAresta(int32_t elemento, int32_t no1, int32_t no2) const;
    void DesmarcaElementosSelecionados(bool comVizinhos);
    void DesfazUniaoEntreElementos(int32_t indNo1, int32_t indNo2);
    // After node `indice` moved: the mid-side and centre nodes of the
    // elements around it back on their sides and centres.
    void AjustaNosIntermediarios(int indice);

    // ---- nodes
    // Appends a node; elemento is a 1-based element number or 0. Returns the
    // new node's 1-based number.
    int InsereNo(int elemento, int tipoNoElem, double x, double y);
    void IncluiElementoNo(int elemento, int no);
    void MarcaNoModificado(int no);
    void DesmarcaNosSelecionados();

    // ---- hooks of the window (no-ops here but for the regions)
    virtual void RefazRegioesNos();
    virtual void DesenhaNoEdicao(int /*no*/, TColor /*cor*/) {}
    virtual void RedesenhaElemento(int /*elemento*/) {}
    virtual void RedesenhaTudo() {}
    virtual void Bipe() {}
    virtual void DescartaImagensElementos() {}
    virtual bool EdicaoLigada() const { return funcaoAtiva == TFuncoes::EditaMalha; }
    virtual void RegistraLog(const QString& texto);

    // ---- fields shared by the window and its editing commands
    TNos NosM;
    TElementos Elementos;
    TIntArray nosSelecionados, nosSelecionadosOF;
    TIntArray ElemsSelecionados, ElemsSelecionadosOF;
    TIntArray nosModificados;
    TRegioes Regioes;
    TEstacoes Estacao;
    std::unique_ptr<TQuadTree> quadtree;
    TUndo undo;
    TFuncoes funcaoAtiva = TFuncoes::EmEspera;
    TModoOperacao ModoOperacao = TModoOperacao::verMalha;
    bool otimiza = false;
    bool RegiaoFoiModificada = false;
    bool moveuObj = false;
    bool LinhaVisivel = false;
    int doNo = 0;
    int PosFimDistX = 0;
    int PosFimDistY = -50;
    bool geografico = false; // the mesh is in longitude and latitude
    // The view's metric frame for a geographic mesh: the origin its lengths,
    // areas and angles are measured about, set by the window as it frames
    // the map and loads the mesh.
    TOrigemGeografica origem{};
    // The origin to convert about, none for a metric mesh.
    const TOrigemGeografica* origemMetrica() const { return geografico ? &origem : nullptr; }

private:
    void criaNosMedios(int32_t ne);
};

} // namespace meshview
