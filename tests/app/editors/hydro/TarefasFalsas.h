// The hydrodynamic window's run thread, run dialog and list threads as a
// test answers them: each one the test sets, the program's for the rest.
#pragma once

#include "TfrmModeloHidrodinamico.h"
#include "dlgEscolheSolver.h"

#include <functional>
#include <memory>

namespace hydrotest {

class TarefasFalsas : public TTarefasHidro {
public:
    // Installs a new one on `janela` for the rest of its life.
    static std::shared_ptr<TarefasFalsas> instala(TfrmModeloHidrodinamico& janela)
    {
        auto t = std::make_shared<TarefasFalsas>();
        janela.tarefas = t;
        return t;
    }
    std::unique_ptr<TExecucaoHidro> criaExecucao() override
    {
        return execucao ? execucao() : TTarefasHidro::criaExecucao();
    }
    bool executaDialogo(dlgEscolheSolver& d) override
    {
        return dialogo ? dialogo(d) : TTarefasHidro::executaDialogo(d);
    }
    QPointer<TReceptorListaEstacao> iniciaListaEstacao(TfrmModeloHidrodinamico& janela,
                                                       const TPedidoListaEstacao& pedido) override
    {
        if (!listaEstacao)
            return TTarefasHidro::iniciaListaEstacao(janela, pedido);
        listaEstacao(pedido);
        return nullptr;
    }

    std::function<std::unique_ptr<TExecucaoHidro>()> execucao;
    std::function<bool(dlgEscolheSolver&)> dialogo;
    // The station list asked for (no thread starts while set).
    std::function<void(const TPedidoListaEstacao&)> listaEstacao;
};

} // namespace hydrotest
