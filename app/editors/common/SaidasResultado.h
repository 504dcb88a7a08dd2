// The result window and the graph program as a model window's result pages
// reach them: a small interface that the program installs at start-up and
// tests replace, so a page never opens the result window itself.
#pragma once

#include <QString>

#include <memory>

class TSaidasResultado {
public:
    virtual ~TSaidasResultado() = default;
    // Shows a table file in the result window under `titulo`, in the
    // window's layout `tipo`.
    virtual void mostra(const QString& arquivo, const QString& titulo, int tipo) = 0;
    // The graph program is there to draw a graph.
    virtual bool grapherInstalado() = 0;
};

// Installs the outputs (the program's start-up; tests their own).
void DefineSaidasResultado(std::shared_ptr<TSaidasResultado> saidas);
// The installed outputs; null before any is installed.
std::shared_ptr<TSaidasResultado> SaidasResultado();
// The installed outputs; throws when none is installed, so a table is never
// dropped without a word.
std::shared_ptr<TSaidasResultado> SaidasResultadoInstaladas();
// The program's result window and graph program behind the interface.
std::shared_ptr<TSaidasResultado> CriaSaidasResultadoPrograma();
