// The parameters page of the 1D hydrodynamic window: simulation times and
// initial date, the result sub-folder, the model's mesh (its title, its
// section count and the button that changes it) and the two filter groups,
// each with its three modes and the N they share.
#pragma once

#include "GrupoFiltro1D.h"
#include "PaginaModelo.h"
#include "SchemaColumns.h"

#include <functional>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class TBitBtnZv;
class TDBDateEditZv;
class TDBEditZv;
class TDbSpinEditzv;

class TPaginaParametros1D : public TPaginaModelo {
public:
    explicit TPaginaParametros1D(TJanelaModelo& janela);

    void registroAtual() override;
    void campoAlterado(const QString& campo) override;
    void bloqueio(bool editavel) override;

    // The mesh button's action (the window's mesh dialog).
    std::function<void()> editaMalha;
    // The title and section count of the current model's mesh.
    void mostraMalha(const QString& titulo, int secoes);

    // One filter group: its three modes, the N they share and the weight.
    using GrupoFiltro = TGrupoFiltro1D;
    GrupoFiltro elevacao{col::KELVRA1D::MH1MODOFILTRO, col::KELVRA1D::MH1TERMOFILTRO};
    GrupoFiltro vazao{col::KELVRA1D::MH1MODOFILTROVAZAO, col::KELVRA1D::MH1TERMOFILTROVAZAO};

    TDBEditZv* txtTempoInicial = nullptr;
    TDBEditZv* txtTempoFinal = nullptr;
    TDBEditZv* txtPassoTempo = nullptr;
    TDBDateEditZv* txtDataInicialModelo = nullptr;
    TDBEditZv* txtsubDiretorio = nullptr;
    QLineEdit* txtNomeMalha = nullptr;
    QLineEdit* txtTotalSecoes = nullptr;
    TBitBtnZv* btnEditaMalha = nullptr;

    // The radio buttons of `g` write its mode (a click by the user).
    void filtroClicado(GrupoFiltro& g);
    // "Acerto de Data Inicial": the initial date editable again.
    void mnuAcertoDataClick();

private:
    void montaFiltro(GrupoFiltro& g, const char* nome, const char* titulo, const char* coluna, const char* sufixo);
    // The spin edits and the radio button follow the mode of `g`.
    void mostraModo(GrupoFiltro& g);
    void travaData(bool travada);
    // Guards the radio buttons and the mode columns from triggering each other.
    bool NotNow = false;
    bool dataTravada_ = false;
};
