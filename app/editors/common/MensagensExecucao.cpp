/*
 * Routes window messages to handlers through a map keyed by message number. The define overloads
 * fill the map, and trata looks an event's number up and runs what it finds. RegistraMensagensBase
 * fills a table with lambdas that unpack each message's block and parameters and pass them to the
 * window.
 */
#include "MensagensExecucao.h"

void TMensagensExecucao::define(int numero, Tratador tratador)
{
    // Assigning through the index replaces an earlier handler; an insert would keep the first one.
    tratadores_[numero] = std::move(tratador);
}

void TMensagensExecucao::define(std::initializer_list<int> numeros, const Tratador& tratador)
{
    for (int n : numeros)
        define(n, tratador);
}

void TMensagensExecucao::ignora(std::initializer_list<int> numeros)
{
    // The empty handler still makes trata return true, so these numbers never reach the default
    // handling.
    define(numeros, [](corvane::WindowMessage&) {});
}

bool TMensagensExecucao::trata(QEvent* e) const
{
    // The cast below is unchecked, so this test has to come first.
    if (!corvane::WindowMessage::isMessage(e))
        return false;
    auto* m = static_cast<corvane::WindowMessage*>(e);
    const auto it = tratadores_.find(m->number());
    if (it == tratadores_.end())
        return false;
    it->second(*m);
    return true;
}

void RegistraMensagensBase(TMensagensExecucao& tabela, TJanelaExecucao& janela)
{
    using M = corvane::WindowMessage;
    namespace MM = ModelMessage;
    const auto codigo = [](const M& m) { return static_cast<int>(m.lParam()); };
    const auto texto = [](const M& m) {
        const auto status = m.block<TStatusModelo>();
        // A message without a status block gives an empty text.
        return status ? status->msg : QString();
    };
    tabela.define(MM::FimExecucao, [&janela](M& m) { janela.fimExecucao(m.rawBlock()); });
    tabela.define({MM::Erro, MM::ErroVerificacao},
                  [&janela, codigo](M& m) { janela.erroExecucao(m.block<TStatusModelo>(), codigo(m)); });
    tabela.define(MM::ResultadosParciais, [&janela](M& m) { janela.resultadosParciais(m.rawBlock()); });
    tabela.define(MM::Aviso, [&janela, codigo, texto](M& m) { janela.MostraErroExecucao(texto(m), codigo(m), true); });
    tabela.define(MM::ResultadosDisponiveis, [&janela](M&) { janela.HabilitaBotoesResultado(true); });
    tabela.define(MM::InicioExecucao, [&janela](M&) { janela.inicioExecucao(); });
    tabela.define(MM::Progresso, [&janela](M& m) { janela.progresso(m.rawBlock()); });
    tabela.define(MM::FimVerificacao, [&janela](M& m) { janela.fimVerificacao(m.wParam() == 1, m.lParam() != 0); });
    tabela.define(MM::Pergunta, [&janela, codigo](M& m) {
        // The answer goes back to the sender in the message itself.
        m.setResult(janela.perguntaModelo(m.block<TStatusModelo>(), codigo(m)) ? 1 : 0);
    });
    tabela.define(MM::GravandoAngulos, [&janela](M&) { janela.gerandoBase(); });
    tabela.define(MM::InicioVerificacao, [&janela](M&) { janela.inicioVerificacao(); });
    tabela.define(MM::LendoInformacoes, [&janela](M&) { janela.lendoInformacoes(); });
}
