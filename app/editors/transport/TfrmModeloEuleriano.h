// The transport editor window: the 2DH transport (kind 0), water-quality
// (kinds 1 to 10) and cohesive-sediment (kind 20) models of the active study
// or of one hydrodynamic model. One window per class, kept by the
// application control between openings; every showing rebuilds what depends
// on the kind. TfrmModelotransporte2dh (kinds 0 and 20) adds the run state
// of the row current at close.
#pragma once

#include "EditoresAcoplados.h"
#include "JanelaTransporte.h"
#include "MessageDlg.h"
#include "TFormModelo.h"

#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QTabBar;
class TdmMQA;

// What the mesh view is opened with for a transport model.
struct TMalhaEuleriano {
    int malid = 0;
    int mdhid = 0;
    int mt2id = 0;
    int tipo = 0;
    bool temperaturaConstante = false; // MT2TIPOCALCTEMPERATURA = "0"
    bool salinidadeConstante = false;  // MT2TIPOCALCSALINIDADE = "0"
    bool edicao = true;
};

class TfrmModeloEuleriano : public TFormModelo, public TJanelaTransporte, public TEditorQualidadeAcoplado {
    Q_OBJECT
public:
    explicit TfrmModeloEuleriano(QWidget* owner = nullptr);
    ~TfrmModeloEuleriano() override;

    // The main menu: the window of the kind's class, modal.
    static void Edita(int tpMod);
    // The hydrodynamic editor: the model `mt2id` (0: a new one on mesh
    // `malid`) of hydrodynamic model `mdhid`; modeless while the
    // hydrodynamic model runs. Returns the model's key.
    int EditaMH(bool emExecucao, int tpMod, int mt2id, int malid, int mdhid, QWidget* mhHandle, int topoMH, int esqMH,
                double tempOComeco) override;
    // How a modal opening is shown (tests replace it; by default ShowModal).
    static std::function<void(TfrmModeloEuleriano&)> exibeModal;

    // ---- what the pages see
    TdmMQA& dados() override { return *dmMQA; }
    // The insert buttons' one-shot permission reaches the data module's
    // guarded lists too.
    void PermiteInserir() override;
    int tipoEditado() const override { return tipoModelo; }
    QStringList tiposConcentracao() const override { return tiposConc; }
    void InvalidaVerificacao() override;
    [[noreturn]] void Recusa(QWidget* controle, const QString& texto) override;
    bool Pergunta(const QString& texto) override { return pergunta(texto); }
    void Mensagem(const QString& texto, int tipo) override { mensagem(texto, static_cast<TMsgDlgType>(tipo)); }
    bool Executando() const override { return fExecutando; }
    double TempoComecoExec() const override { return tempoComecoExec; }

    void MarcaExecutando(bool valor);
    // <study>/Resultados/<dir>/ and the scratch folder's `nome` (the folder
    // made when missing).
    QString CaminhoResultados(const QString& dir) const;
    QString CaminhoRascunho(const QString& nome) const;
    // The window after the current model row changed.
    void AtualizaAparencia();
    // An error or warning of a model: the page, tab and sheets of the control
    // its code names come forward and the control gets the focus when it is
    // enabled and showing; then the message.
    void MostraErroModelo(const QString& mensagemModelo, int codigo);
    // The substance tab rows of the per-substance pages, by the kind and the
    // current row.
    void AjustaAbas();
    // Whether the model row may be released for editing: stored, not being
    // edited nor run here, in a state other than "NT", "VE" and "DE".
    bool PodeLiberarEdicao();

    // ---- the window's fields
    int tipoModelo = 0;
    bool fExecutando = false;
    QWidget* hidroHnd = nullptr;
    int modTranspID = 0;
    int topMH = 0;
    int leftMH = 0;
    double tempoComecoExec = 0;
    QString estadoExec;
    bool Verificando = false;
    int malhaRecuperadaID = 0;
    std::unique_ptr<TdmMQA> dmMQA;
    QTabWidget* bokMain = nullptr;
    QLabel* lblExecutandoomodelod = nullptr;
    QWidget* tabExecuta = nullptr;
    QWidget* tabFimExecucao = nullptr;
    QWidget* tabLendoDados = nullptr;
    // The entries of the concentration-type lists of this showing.
    QStringList tiposConc;

    // ---- replaceable in tests
    std::function<void(const QString&, TMsgDlgType)> mensagem;
    std::function<bool(const QString&)> pergunta;
    std::function<void(const TMalhaEuleriano&)> mostraMalhaEuleriano;
    // The mesh dialog of a new model row: the chosen mesh, 0 when cancelled.
    std::function<int()> escolheMalha;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    QString filtroRegistro() const override;
    void mostraMalha() override;
    void removeModelo() override;
    // The navigator's "Edita": a finished model released for editing.
    void editaModelo() override;
    void registroAtual() override;
    void novoRegistro() override;
    void antesDeGravar() override;
    void depoisDeGravar() override;
    void mudouEstado() override;
    void aoMostrar() override;
    void aoFechar() override;
    void fechou() override;
    QString textoErroFechar() const override;
    // The window's state just before it closes (the 2DH class keeps the run state).
    virtual void guardaAoFechar() {}

    void abre(bool modal);

private:
    void mostraPorTipo();
    void posiciona();
    void montaTiposConc();
    void travaAcoplamento();
    void marcaDebug();
    void ligaCampos();
    bool primeiraGravacao_ = false;
    // The record's values as last seen, to tell which column changed.
    std::vector<QVariant> vistos_;
};

class TfrmModelotransporte2dh : public TfrmModeloEuleriano, public TEditorSedCoesivoAcoplado {
    Q_OBJECT
public:
    explicit TfrmModelotransporte2dh(QWidget* owner = nullptr);
    // The cohesive-sediment model of the hydrodynamic editor (kind 20); also
    // gives the run state of the row current at close.
    int EditaModSedCoesivoMH(bool emExecucao, int mt2id, int malid, int mdhid, QWidget* mhHandle, int topoMH, int esqMH,
                             double tempoComeco, QString& estadoModelo) override;
    QString estado;

protected:
    void guardaAoFechar() override;
};

namespace corvane {
// The transport editor's menu entry "TfrmModeloEuleriano::Edita" (its two
// window classes are the program's, registered by name with the others).
void registerTransportEditor();
} // namespace corvane
