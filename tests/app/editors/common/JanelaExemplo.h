// A small model window built on the editor framework, as a new editor would
// be: its record descriptor, a tab table with two pages, and a run that the
// test ends by hand. It shows what an editor has to write of its own.
#pragma once

#include "TFormModelo.h"

namespace editortest {

class JanelaExemplo : public TFormModelo {
    Q_OBJECT
public:
    explicit JanelaExemplo(QWidget* owner = nullptr);

    // The fake run: "Executa..." starts it through the frame ("EX", the
    // close refused; `aoIniciar` is what its thread does as it starts), and
    // `terminaExecucao` is its end message with the given state.
    void terminaExecucao(const QString& estado);
    std::function<void()> aoIniciar;
    // What the window does before the start, in the window thread (a
    // question, the model's build).
    std::function<void()> antesDeIniciar;
    // The runs the program's end stopped.
    int interrompidas = 0;
    // What the window did, for the tests.
    int verificacoes = 0;
    int malhasMostradas = 0;

    void InvalidaVerificacao() override { ++invalidacoes; }
    int invalidacoes = 0;

protected:
    void verificaModelo() override { ++verificacoes; }
    void executaModelo() override;
    void mostraMalha() override { ++malhasMostradas; }
    void novoRegistro() override;
    QString textoErroFechar() const override { return QStringLiteral("Erro ao fechar: "); }
    void interrompeExecucao() override { ++interrompidas; }
};

} // namespace editortest
