// The wave-generation window "MGO - Modelos Geração de Ondas": the models of
// table MODGERACAOONDA of the active study (parameters, wind row, result
// times), their verification and their runs alone, and the same window as
// the hydrodynamic window opens it for its coupled model (EditaMH), shown
// without blocking while that model runs and taking the run's relayed
// messages.
#pragma once

#include "EditoresAcoplados.h"
#include "JanelaOndas.h"

#include <vector>

class TPaginaResultadosMGO;

class TfrmGeracaoOndas : public TJanelaOndas, public TEditorGeracaoOndasAcoplado {
    Q_OBJECT
public:
    explicit TfrmGeracaoOndas(QWidget* owner = nullptr);

    // The main menu: the window made or kept by the application control,
    // shown modally, not tied to a running hydrodynamic model.
    static void Edita();
    // The class operation CancelaExecucao (the frame's virtual of that name is
    // the page's cancellation): clears the running flag of the window when it
    // exists; nothing else.
    static void CancelaExecucaoAcoplada();
    // The program's window (null until the application control made it).
    static TfrmGeracaoOndas* instancia();

    // Opens model MGOID (0: a new model on mesh MALID) for hydrodynamic model
    // MDHID: modal, or without blocking while that model runs; the model's
    // key (0 when none).
    int EditaMH(bool emExecucao, int MGOID, int MALID, int MDHID, int top, int left, QWidget* janelaHidro) override;

    // The hydrodynamic model the window was opened for (0: alone).
    int mdhidAcoplado() const { return mdhidAcoplado_; }
    // The OND times of the current model, in seconds.
    const std::vector<double>& temposResultado() const;

    TPaginaResultadosMGO* paginaResultados() const;

protected:
    void novoRegistro() override;
    void aoMostrar() override;
    void aoFechar() override;
    bool depoisDeGravar(bool primeira) override;
    void fechou() override;
    void resultadosRemovidos() override;
    void inicioExecucao() override;
    void progresso(const std::shared_ptr<void>& status) override;
    QString textoErroFechar() const override;

private:
    void registraMensagens();
    void passoGravado(double tempo);

    int malidNovo_ = 0;
    int mgoidAbrir_ = -1; // -1: the window opens on the study's models
    int chaveAoFechar_ = 0;
    int mdhidAcoplado_ = 0;
    // The state the hydrodynamic run relayed (1053), written at its end (1056).
    QString estadoRepassado_;
};
