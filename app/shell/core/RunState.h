// Run states of the models: when a hydrodynamic model changes, the models that
// use its results or run coupled to it are no longer valid.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// The kinds of model.
enum class TModelos : uint8_t {
    Kelvradinamico,
    ModTranspEuleriano,
    TolvikmentoNaoCoesivo,
    ModGeracaoOnda,
    ModPropagacaoOnda,
    Driftan,
    Kelvradinamico1D,
    ModTranspEuleriano1D,
    ModQualidadeAgua,
    TolvikmentoCoesivo
};

// A model whose state must not change: the model of kind `modelo` with key
// `chaveExcluida` (0 excludes nothing).
struct TExcecao {
    TModelos modelo;
    uint32_t chaveExcluida;
};
using TExcecoes = std::vector<TExcecao>;

// Writes `estado` into hydrodynamic model `mdhid` and into every transport,
// Lagrangian and sediment model of it, into wave-generation model `mgoid`
// (none when empty) and into every 1D model coupled to it, except the models
// named in `excecoes` (the first entry of each kind counts). With the state
// "VE" the files of the results folders of every model reached are deleted
// (an excluded model's too; only folders inside the study's "Resultados"),
// and only the models that were verified or ran take the state: one in "NT"
// (never checked, or changed since) stays "NT".
// A database error ends the routine and reaches the caller; the statements
// already run stay run. With `pastasAdiadas` the folders are only collected
// there (for a caller that deletes them once its transaction is committed).
void PropagaEstadoExecucao(int mdhid, const QString& estado, std::optional<int> mgoid, const TExcecoes& excecoes,
                           QStringList* pastasAdiadas = nullptr);
