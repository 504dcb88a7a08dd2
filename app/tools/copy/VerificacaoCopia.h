// What the copy window lists and checks before a run: the list query of each
// copy item and the checks of a choice, in the order the user meets them.
#pragma once

#include "EstadoCopia.h"

#include <QString>

namespace corvane::copy {

// The rows a source chooser lists: with `malha` > 0 the models of that mesh
// (the 2D or 1D mesh of the item's page), else those of the study. The
// first two columns are the key and the title, the third the model's mesh.
QString sqlLista(TItemCopia item, int estudo, int malha);

// The control a failed check puts the focus on.
enum class TCampoCopia { Nenhum, MalhaNova, ArquivoDestino, EstudoDestino, Origem, NovoNome };

struct TFalhaVerificacao {
    QString mensagem; // empty when every check passes
    TCampoCopia campo = TCampoCopia::Nenhum;
    TItemCopia item = TItemCopia::Malha;
    explicit operator bool() const { return !mensagem.isEmpty(); }
};

// The checks of a press of "Realiza a cópia", in order; the first that fails.
// `arquivo` and `estudoEscolhido` are the target file and whether a target
// study is chosen (read only when copying into another base); `baseProjeto`
// is the project database's file.
TFalhaVerificacao VerificaEscolha(const TEscolhaCopia& e, const QString& arquivo, bool estudoEscolhido,
                                  const QString& baseProjeto);

} // namespace corvane::copy
