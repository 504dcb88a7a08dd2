// The run messages of a model window as one table from message number to
// handler. The framework registers the handlers every model window shares
// (RegistraMensagensBase); the model's window registers its own after them.
// A number registered twice keeps the later handler, so a model may replace a
// generic one; a number without a handler goes to the window's default
// handling.
#pragma once

#include "ModelMessages.h"
#include "WindowMessages.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <unordered_map>

class QEvent;

class TMensagensExecucao {
public:
    using Tratador = std::function<void(corvane::WindowMessage&)>;

    // The handler of one number, or of several numbers alike.
    void define(int numero, Tratador tratador);
    void define(std::initializer_list<int> numeros, const Tratador& tratador);
    // Numbers taken with nothing done: their blocks are released.
    void ignora(std::initializer_list<int> numeros);
    // Whether the number has a handler.
    bool temTratador(int numero) const { return tratadores_.count(numero) != 0; }
    // Calls the handler of `e` when it is a window message with one; false
    // otherwise (not a window message, or no handler).
    bool trata(QEvent* e) const;

private:
    std::unordered_map<int, Tratador> tratadores_;
};

// What the messages every model run sends do in its window.
class TJanelaExecucao {
public:
    virtual ~TJanelaExecucao() = default;
    // End of the run: the end page with the run's figures, the state stored.
    virtual void fimExecucao(const std::shared_ptr<void>& status) = 0;
    // The build or run stops with an error; `codigo` names the control.
    virtual void erroExecucao(const TBlocoStatus& status, int codigo) = 0;
    // The run stopped; the user accepts its partial results or not.
    virtual void resultadosParciais(const std::shared_ptr<void>& status) = 0;
    // An error or warning: the control its code names is shown, then the text.
    virtual void MostraErroExecucao(const QString& texto, int codigo, bool aviso) = 0;
    virtual void HabilitaBotoesResultado(bool habilita) = 0;
    // The run started: the progress page.
    virtual void inicioExecucao() = 0;
    virtual void progresso(const std::shared_ptr<void>& status) = 0;
    // The check or build ended: `semExecucao` no run follows, `comErro` an
    // error was recorded.
    virtual void fimVerificacao(bool semExecucao, bool comErro) = 0;
    // A Yes/No question of the model; true for Yes.
    virtual bool perguntaModelo(const TBlocoStatus& status, int codigo) = 0;
    virtual void inicioVerificacao() = 0;
    // The model reads its inputs: the reading page.
    virtual void lendoInformacoes() = 0;
    // The engine base is being generated: the base-generation page.
    virtual void gerandoBase() = 0;
};

// The handlers of the messages every model run sends, calling `janela`
// (the table holds `janela` by reference: the window owns its table).
void RegistraMensagensBase(TMensagensExecucao& tabela, TJanelaExecucao& janela);
