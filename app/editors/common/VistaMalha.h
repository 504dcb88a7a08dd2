// The mesh view as a model window reaches it: a small interface that the
// program installs at start-up over its mesh view window and tests replace,
// so an editor never opens the view itself.
#pragma once

class TVistaMalha {
public:
    virtual ~TVistaMalha() = default;
    // The model's mesh, read only (Ctrl+M, "Visualizar Malha...").
    virtual void mostra(int malid, int chave) = 0;
    // Closes the view when it is shown (its model window closes).
    virtual void fecha() = 0;
};
