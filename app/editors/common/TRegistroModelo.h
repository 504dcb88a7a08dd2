// The columns every model table shares, named once per model so that the
// model window's frame (record, navigator, edit lock, run states) works on
// any of them. The names are the schema's, never the user's.
//
// A record that is not a model's (a mesh edited in a model window's frame)
// leaves the columns it lacks null: without `estado` the frame shows no run
// state and no "Executa...", marks no interrupted run, requires no title and
// leaves the edit lock open (the window sets its own); without `malha` the
// mesh key is 0; without `diretorio` there is no results folder.
#pragma once

struct TRegistroModelo {
    const char* tabela;       // the model table ("MODELOHIDRODINAMICO")
    const char* chave;        // the model's key
    const char* malha;        // the key of its mesh
    const char* titulo;       // the run title, the record's order and look-up text
    const char* diretorio;    // the results folder under the study's folder
    const char* estado;       // the run-state code
    const char* observacao;   // the notes
    const char* tempoInicial; // simulation start (s)
    const char* tempoFinal;   // simulation end (s)
    const char* passoTempo;   // time step (s)
    // The results folder a model stored with a blank name takes: this
    // prefix and the model's key ("MH" gives "MH4711").
    const char* prefixoPasta;
};
