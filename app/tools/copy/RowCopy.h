// The row copies of the mesh and model copy: one row with a new or kept key,
// the rows of a table that match filters inside one database (one INSERT …
// SELECT), and the same rows from the project database into another one, row
// by row. Source rows are always read through the project connection; the
// target is the connection given. Values named by overrides replace the
// copied ones, null values included. None of them opens a transaction: they
// run in the caller's.
#pragma once

#include "SharedRoutines.h"

#include <QString>

class TADOConnectionZV;

namespace corvane::copy {

// "INSERT INTO [T] ( A, B) SELECT A,:B  FROM [T] WHERE  K1 = :PK1 AND K2 = :PK2":
// the columns of Tabela as the project database lists them, an override's
// column taken from its parameter, each filter compared with "P" + its name.
QString MontaInsertSelect(const QString& Tabela, const TParametros& filtros, const TParametros& overrides);
// " K1 = :PK1 AND K2 = :PK2": the filter clauses of the set copies.
QString ClausulaFiltros(const TParametros& filtros);

} // namespace corvane::copy

// Copies the row of tabela with chave = valorChave into Destino; with
// novaChave the copy takes a new record id in chave. Returns the key the copy
// was written with. A missing source row raises "Registro %d da tabela %s não
// encontrado." and writes nothing; an override must name a column.
int CopiaRegistro(TADOConnectionZV& Destino, const QString& tabela, const QString& chave, int valorChave,
                  const TParametros& overrides, bool novaChave);

// Copies the rows of tabela that match every filter within the database of
// Destino with one statement (keys kept unless overridden).
void CopiaRegistrosNaBase(TADOConnectionZV& Destino, const QString& tabela, const TParametros& filtros,
                          const TParametros& overrides);

// Copies the rows of tabela that match every filter from the project database
// into Destino, one insert per row (keys kept unless overridden).
void CopiaRegistrosEntreBases(TADOConnectionZV& Destino, const QString& tabela, const TParametros& filtros,
                              const TParametros& overrides);
