// One statement or one value on a connection, and the filter helper.
#pragma once

#include <QString>

class TADOConnectionZV;
namespace corvane {
class SqlDataset;
}

// Runs one statement that returns no rows. Sent once; its error reaches the
// caller unchanged.
void ExecutaSQLConexao(TADOConnectionZV& connection, const QString& sql);

// The first field of the first row as text; "(vazia)" when there is no row,
// "" for NULL.
QString ConsultaValorConexao(TADOConnectionZV& connection, const QString& sql);

// Adds "(Expr)" to the dataset's filter, joined with " and "; does not switch
// filtering on.
void AddTableFilter(corvane::SqlDataset& table, const QString& expr);
