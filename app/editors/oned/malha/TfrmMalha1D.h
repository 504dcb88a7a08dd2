// The window of the active study's 1D meshes ("Malhas 1D"): the mesh record
// with its location and physical constants, the sections and their profiles,
// the connectivity of the network, the tide stations, and the imports,
// exports and maps. One instance, kept by the application control between
// openings, shown modally from the main menu.
#pragma once

#include "JanelaMalha1D.h"
#include "TFormModelo.h"

#include <functional>

class TBitBtnZv;

class TfrmMalha1D : public TFormModelo, public TServicosMalha1D {
    Q_OBJECT
public:
    explicit TfrmMalha1D(QWidget* owner = nullptr);
    ~TfrmMalha1D() override;

    // The window through the application control, shown modally.
    static void edita();
    // Registers the menu's entry point "TfrmMalha1D::edita".
    static void RegistraEntradas();

    // The mesh view's editing of a 1D mesh: 0 nothing changed, 1 sections
    // moved, 2 sections or connections inserted or removed. Installed at
    // start-up; none: "Visualizar Malha..." does nothing.
    using TAlteraMalha1D = std::function<int(int m1did)>;
    static void DefineAlteraMalha1D(TAlteraMalha1D altera);

    // ---- what the pages see
    void InvalidaVerificacao() override {}
    int M1DID() const override { return IdModelo(); }
    bool ExistemModelos() const override;
    bool Verificada() const override;
    void MarcaVerificada(bool verificada) override;
    void RemoveModelosMalha() override;
    void ReiniciaModelos() override;
    bool PerguntaModelos(const QString& pergunta) override;
    void VerificaMalha() override;
    TADOQueryZv& sqlSecao() override;
    TADOQueryZv& sqlListaSecao() override;
    TADOQueryZv& sqlSecaoFrontAberta() override;
    TADOQueryZv& sqlTipoSecao1D() override;
    void ReabreSecoes() override;
    void VisualizarDisponivel(bool disponivel) override;

    TBitBtnZv* btnSurfer = nullptr;
    // "Surfer...": the map dialog and, on OK, the map (MalhaSurfer1D.cpp).
    void mostraSurfer();
    class TDialogoMapa1D* dlgSurfer = nullptr;
    // Runs the map dialog (true for OK); tests fill and accept it instead.
    std::function<bool(class TDialogoMapa1D&)> executaDialogoMapa;
    // The geometry page ("Modelagem Geométrica") and its two sub-pages.
    QWidget* tabModelagem = nullptr;

protected:
    void registroAtual() override;
    void novoRegistro() override;
    // A delete the models on the network refuse says so.
    QString textoRemocaoRecusada(const corvane::CascadeDeleteError& e) const override;
    void editaModelo() override;
    void verificaModelo() override { VerificaMalha(); }
    void mostraMalha() override;
    void aoMostrar() override;
    void mudouEstado() override;
    QString textoErroFechar() const override;

private:
    class Dados;
    Dados* dados_ = nullptr;
};

// A question about the models on the mesh made true to what it lists: the
// 1D models it removes or resets (with "de transporte 1D" beside the
// hydrodynamic ones when it takes transport models too), then the coupled
// 2DH models whose results go with them.
QString TextoPerguntaModelos1D(const QString& pergunta, const struct TModelosAfetados1D& modelos);
