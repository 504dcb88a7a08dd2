// The rules of the query definition window that need no window: parameter
// types and their names, the store checks of a query row, the column checks
// of a test run, the synchronisation of the parameter rows with a statement
// and the store of a query's grants.
#pragma once

#include "FieldTypes.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

class TADOConnectionZV;
class TADOQueryZv;

// ---- parameter types (TIPOPARAM 1 String ... 7 DateTime)

// The TIPOPARAM of a parameter's data type, by the data-access layer's
// type codes (0 unknown, 1 string, 2 smallint, ... 24 wide string, ...).
int TipoDoParametro(int dataTypeCode);
// Our field type as that layer's type code.
int fieldTypeCode(TFieldType t);
// The name of a TIPOPARAM ("Indefinido" for none or any other value).
QString nomeTipoParametro(const QVariant& tipo);

// True for a BUSCA that enables the lookup: the "Y" the dialog writes, and
// the other yes-values rows may hold ("T", "S", "-1", "1", "TRUE").
bool buscaHabilitada(const QVariant& busca);

// ---- store checks of a query row

enum class CampoConsulta { Tabela, Nome, Descricao, Titulo, Texto };
struct RecusaGravacao {
    CampoConsulta foco;
    QString mensagem;
};
// The first refusal of a row about to be stored, in the order of the checks;
// `sql` is the statement memo's text. None when the row may be stored.
std::optional<RecusaGravacao> verificaGravacao(int tipoConsulta, const QString& nome, const QString& descricao,
                                               const QString& titulo, const QString& sql);
// The name as stored: one leading "\" removed.
QString nomeSemBarraInicial(const QString& nome);
// True unless SQLite, asked about the text, finds more than one statement or
// one that writes (ATTACH, a PRAGMA that sets, REPLACE, VACUUM, ...). A text
// SQLite cannot prepare is left to the test run.
bool textoSomenteLeitura(TADOConnectionZV& connection, const QString& sql);

// ---- synchronisation of the parameter rows

// Brings the CT_PARAMS rows of `sqlParams` (open on the current query) in line
// with the statement's parameter names: rows of names no longer used go,
// new names get a row labelled with the name, and the rows are numbered
// 1, 2, ... in their order. `paramList` receives the upper-cased names. A
// blank name raises "O nome do parametro não pode ser nulo" and leaves the
// rows as they were.
void SincronizaParametros(TADOQueryZv& sqlParams, int consultaId, const QStringList& nomes, QStringList& paramList);

// ---- test run

// The test value of a TIPOPARAM (invalid for none).
QVariant valorTeste(int tipoParam);

// A result column as the chart checks see it.
enum class TipoColuna { Numero, Texto, Longo, Data };
// From the column's declared type, or for an expression from its first value.
TipoColuna classificaColuna(const QString& declared, const QVariant& firstValue);
// The ordinal word of column n (from 1): "primeira" ... "décima quinta",
// then "16ª" and so on.
QString palavraOrdinal(int n);
// The first message of the column checks of a query with output kinds
// `tipoConsulta` (none when it passes; no checks for a query without chart
// kinds or with the report bit).
QString verificaColunas(int tipoConsulta, const std::vector<TipoColuna>& colunas);
// The output kind the test run opens: 0 with "Tabela", otherwise the first
// chart kind in the panel's order; 0 when no box is checked.
int tipoSaidaTeste(int tipoConsulta);
// The chart kinds in the order of their boxes in the panel.
const std::vector<int>& ordemGraficos();

// ---- grants

// Rewrites the grants of a query in one transaction: the group grants when
// `grupos` is given, the user grants when `usuarios` is; a failure rolls
// back and leaves every stored grant as it was.
void gravaPermissoes(TADOConnectionZV& connection, int consultaId, const std::optional<std::vector<int>>& grupos,
                     const std::optional<std::vector<int>>& usuarios);
