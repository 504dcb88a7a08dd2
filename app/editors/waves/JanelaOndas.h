// What the two wave-model windows share on top of the model-window frame: a
// new model's key and state, the title and results-folder checks before a
// post, the unlock of a model with results, the run states written to the
// record, and the run console (progress and end pages) driven through the
// framework's message table. Each window adds its own pages, message
// handlers and the way its model is built.
#pragma once

#include "ErrosExecucao.h"
#include "ExecucaoModelo.h"
#include "MensagensExecucao.h"
#include "PaginasExecucao.h"
#include "TFormModelo.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class TJanelaOndas : public TFormModelo, public TJanelaExecucao {
    Q_OBJECT
public:
    TJanelaOndas(const QString& titulo, const TRegistroModelo& registro, TTabelaErros erros, QWidget* owner);
    ~TJanelaOndas() override;

    // The run thread, made by `fabricaExecucao` for each verification or run
    // (tests give a scripted one).
    std::function<std::unique_ptr<TExecucaoModelo>()> fabricaExecucao;
    TExecucaoModelo* execucao() const { return execucao_.get(); }

    // The run state of the current model ("" when there is none).
    QString estadoModelo() const;
    // Writes a run state to the current model's row at once.
    void gravaEstado(const QString& estado);

    void InvalidaVerificacao() override;
    const TTabelaErros* tabelaErros() const override { return &erros_; }

    // The run console.
    TPaginaProgresso paginaProgresso;
    TPaginaFim paginaFim;
    QWidget* tabExecuta = nullptr;
    QWidget* tabFimExecucao = nullptr;

    // "Cancelar": the run stops after its step and ends "CA".
    void cancelaExecucao();

protected:
    // The console pages and the message table; the window calls it once its
    // frame is built, then registers its own handlers.
    void montaConsole(const char* nomeModelo);

    // Builds the model: `executar` false only verifies (a clean model becomes
    // "VE"), true asks before the results of an earlier run go, verifies and
    // starts the run ("EX"). A failed check, or an advice answered No, leaves
    // the model editable at the control it names (a verified one back to
    // "NT").
    void constroi(bool executar);
    // What the model is built with (key, times, step).
    virtual TCriaModelo argumentos(bool executar) const;

    void verificaModelo() override { constroi(false); }
    void executaModelo() override { constroi(true); }
    // "Edita": a wave model without its results is one not run ("NT").
    QString estadoLiberado() const override;
    void depoisDeLiberar() override { resultadosRemovidos(); }
    void mostraMalha() override;
    void novoRegistro() override;
    // Before a post the stored folder name and mesh; after it, the result
    // lists follow a renamed folder, and a mesh change drops the results.
    void antesDeGravar(bool primeira) override;
    bool depoisDeGravar(bool primeira) override;
    // After a post the record is applied again: a model just inserted shows
    // every page and its buttons.
    void mudouEstado() override;
    void interrompeExecucao() override;
    bool event(QEvent* e) override;

    // TJanelaExecucao
    void fimExecucao(const std::shared_ptr<void>& status) override;
    void erroExecucao(const TBlocoStatus& status, int codigo) override;
    void resultadosParciais(const std::shared_ptr<void>& status) override;
    void MostraErroExecucao(const QString& texto, int codigo, bool aviso) override;
    void HabilitaBotoesResultado(bool) override {}
    void inicioExecucao() override;
    void progresso(const std::shared_ptr<void>& status) override;
    void fimVerificacao(bool, bool) override {}
    bool perguntaModelo(const TBlocoStatus& status, int codigo) override;
    void inicioVerificacao() override {}
    void lendoInformacoes() override {}
    void gerandoBase() override {}

    // The end of a run as the window shows it: the state stored, the end page.
    void fimDaExecucao(const TStatusModelo* status);
    // The results of the current model were removed (its folder's files).
    virtual void resultadosRemovidos() {}
    // The model's folder is being renamed or its results removed: the lists
    // the window keeps of them follow.
    virtual void aposExecucao() {}

    TMensagensExecucao mensagens_;
    std::unique_ptr<TExecucaoModelo> execucao_;
    TTabelaErros erros_;
    // The controls the model's questions name (the error table unless the
    // window gives its own: a question may share its number with an error).
    TTabelaErros perguntas_;
    // Checks that share a control number with another check's control: the
    // text of the message tells which control it is (empty unless the window
    // gives its own).
    std::span<const TControleTexto> errosPorTexto_;
    QString nomeModelo_;
    // The state a run in progress ends with when it reaches its end ("" = OK).
    QString estadoFim_;
    bool respondeuNao_ = false;
    bool verificando_ = false;
    // The results folder's name the base held before the post.
    QString pastaGravada_;
    // The stored model changes mesh at this post: its results go after it.
    bool trocouMalha_ = false;

private:
    QString campoTexto(const char* coluna) const;
};
