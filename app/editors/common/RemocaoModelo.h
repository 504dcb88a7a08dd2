// The removal of a model as every model window does it: the model row and
// every row that refers to it in one transaction (the child tables from the
// schema's keys and from its references without a key), then the files
// and the folder of its results once the rows are gone.
#pragma once

#include "CascadeDelete.h"

#include <QString>
#include <QVariant>

#include <functional>

class TADOConnectionZV;

// The rules of a model table: the other models, meshes and studies are kept
// (a row of theirs that still names the model refuses the removal), the
// tables the schema declares as holding the model's key without a key go
// with it, and `mantidas` are further tables the removal must not reach.
corvane::CascadeRules RegrasRemocao(const QString& tabela, const QStringList& mantidas = {});

// Deletes the model `id` (key column `chave`) of `tabela` with its rows, then the files of its
// results folder `pasta` under "Resultados" and the folder when it is left
// empty (only the model's own folder: an empty, "." or ".." name deletes
// nothing). `antes`, when given, runs first in the same transaction (a
// reference of another model cleared). A refused or failed removal raises
// and changes nothing.
void RemoveModeloComFilhas(TADOConnectionZV& conn, const QString& tabela, const QString& chave, const QVariant& id,
                           const QString& pasta, const corvane::CascadeRules& regras,
                           const std::function<void()>& antes = nullptr);
