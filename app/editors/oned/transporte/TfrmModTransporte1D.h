// The 1D transport and water-quality model window: one class for every kind
// of model, the kind chosen by the entry point. The model record, its
// checks and the rows a new model starts with.
#pragma once

#include "MessageDlg.h"
#include "TADOQueryZv.h"
#include "TFormModelo.h"

#include <functional>
#include <utility>
#include <vector>

class TdlgSelecionaMalha1D;
class TPaginaParametrosTransp1D;

class TfrmModTransporte1D : public TFormModelo {
    Q_OBJECT
public:
    explicit TfrmModTransporte1D(QWidget* owner = nullptr);
    ~TfrmModTransporte1D() override;

    // The main menu's entry: the models of kind `tpMod`, modal.
    static void Edita(int tpMod);
    // The 2DH transport editor's: model `mt1id` of its coupling row alone,
    // of kind `tpMod` on the 1D hydrodynamic model `mh1id`; without blocking
    // while the caller's run goes on (`emExecucao`), modal otherwise.
    static void EditaAcoplamentos(bool emExecucao, int tpMod, int mh1id, int mt1id);
    // The same on this window.
    void editaAcoplado(bool emExecucao, int tpMod, int mh1id, int mt1id);

    [[noreturn]] void Recusa(QWidget* controle, const QString& texto) override;
    void InvalidaVerificacao() override {}

    // The mesh dialog for the current model: true when it closed with OK.
    bool escolheMalha();

    // Empties the model's result folder `pasta` (one name inside the
    // study's "Resultados", or nothing is deleted), puts the record in edit
    // with state "NT", posted when `grava`.
    void ApagaResultados(const QString& pasta, bool grava);
    // The navigator's "Edita" on a locked model: after a confirmation its
    // results go (with those of a coupled 2DH run) and it becomes "VE".
    void editaModelo() override;
    // "Visualizar Malha..." and Ctrl+M: the mesh view, then the stations
    // added there appended to the model's.
    void mostraMalha() override;
    // Offers to replace the model's stations by those of its 1D
    // hydrodynamic model, numbers and names kept.
    void CopiaEstacoesModeloHidro();
    // The 2DH transport model the current model runs coupled to; 0 when none.
    int modeloAcoplamento() const;

    // The mesh view of the model and the stations it holds for it: section
    // id and name (tests replace them).
    std::function<void(int m1did, int mh1id, int mt1id)> mostraMalhaSorvel;
    std::function<std::vector<std::pair<int, QString>>(int mt1id)> estacoesVista;

    TADOQueryZv sqlMalha;
    int tipoModelo = 0;
    int modtransp1dID = 0;
    int modeloHidroId = 0;
    QString DiretorioAntes;

    std::function<bool(const QString&)> pergunta;
    std::function<void(const QString&, TMsgDlgType)> mensagem;
    std::function<bool(TdlgSelecionaMalha1D&)> executaDialogoMalha;

    TPaginaParametrosTransp1D* paginaParametros() const { return parametros_; }

protected:
    void novoRegistro() override;
    void mudouEstado() override;
    void antesDeGravar() override;
    void depoisDeGravar() override;
    void registroAtual() override;
    void aoMostrar() override;
    void aoFechar() override;
    void keyPressEvent(QKeyEvent* e) override;
    QString textoErroFechar() const override;
    // The models of the window's kind in the active study; only the coupled
    // model when one is named.
    QString filtroRegistro() const override;

private:
    TField& campo(const char* coluna) const;
    int MT1ID() const { return IdModelo(); }
    void moveDiretorioAposGravar();

    TPaginaParametrosTransp1D* parametros_ = nullptr;
    bool inserindoAoGravar_ = false;
    QString moverDe_, moverPara_;
};
