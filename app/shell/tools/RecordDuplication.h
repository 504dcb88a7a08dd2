// Copying the rows of a table that match a key, with their rows in child
// tables, within the project database or into another one; the copies get
// new record ids and the caller's overrides.
#pragma once

#include "SharedRoutines.h"

#include <QString>
#include <QStringList>

class TADOConnectionZV;
class TADOQueryZv;
namespace corvane {
class SqlDataset;
}

// "INSERT INTO [T] ( A, B) VALUES (:A,:B)" over every column of the table
// in the project database's schema.
QString MontaInsert(const QString& Tabela);

// Sets Destino's parameters from the fields of Origem's current row (the
// id field of Destino excepted; parameters that do not exist are skipped).
void CopiaCamposParaParametros(const corvane::SqlDataset& Origem, TADOQueryZv& Destino);

// Copies the rows of Tabela with CampoChave = ValorChave (read from the
// project connection) through ConexaoDestino; see the .cpp for the steps.
// CondicaoExtra is program text appended to the source query (an ORDER BY
// or "AND ..."), never text the user typed.
void DuplicaRegistro(TADOConnectionZV& ConexaoDestino, const QString& Tabela, const QString& CampoId,
                     const QStringList& TabelasFilhas, const QString& CampoIdFilho, const QString& CampoChave,
                     const QString& CampoRegistro, int ValorChave, int NovoValorChave, QStringList& AntigosIds,
                     QStringList& NovosIds, const TParametros& Parametros, const TParametros& ParametrosFilhos,
                     const QString& CondicaoExtra = QString());
