// What the 1D mesh window offers its pages beside the frame's TJanelaModelo:
// the mesh record's verified flag, the models that stand on the mesh, the
// network verification and the section lists every page shares. Each page is
// handed both at construction.
#pragma once

class QString;
class TADOQueryZv;

class TServicosMalha1D {
public:
    virtual ~TServicosMalha1D() = default;
    // Key of the current mesh (0 when there is none).
    virtual int M1DID() const = 0;

    // The mesh has 1D hydrodynamic models (the rows of `sqlRodada`).
    virtual bool ExistemModelos() const = 0;
    // The mesh's connectivity was verified (M1DFOIVERIFICADA), and the flag
    // written at once (the record posted).
    virtual bool Verificada() const = 0;
    virtual void MarcaVerificada(bool verificada) = 0;
    // The models of the mesh removed, or their results reset (the run-state
    // list read again afterwards).
    virtual void RemoveModelosMalha() = 0;
    virtual void ReiniciaModelos() = 0;
    // The question asked before one of those two, with every model whose
    // results or rows would go named under it; true for Yes.
    virtual bool PerguntaModelos(const QString& pergunta) = 0;
    // The verification of the network, its message shown; the flag set only
    // when it passes.
    virtual void VerificaMalha() = 0;

    // The sections of the mesh (by distance), their names (by name, the
    // look-up lists), its sections of type 1 and the code table of types.
    virtual TADOQueryZv& sqlSecao() = 0;
    virtual TADOQueryZv& sqlListaSecao() = 0;
    virtual TADOQueryZv& sqlSecaoFrontAberta() = 0;
    virtual TADOQueryZv& sqlTipoSecao1D() = 0;
    // The section lists read again (after a change of the network).
    virtual void ReabreSecoes() = 0;
    // "Visualizar Malha..." is offered (false: read only while the land
    // contour named is missing).
    virtual void VisualizarDisponivel(bool disponivel) = 0;
};
