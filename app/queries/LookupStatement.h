// The display columns of a lookup parameter and the statement that lists a
// lookup table, built only from names the table really has.
#pragma once

#include <QString>
#include <QStringList>

class TADOConnectionZV;

struct TCamposLookup {
    QStringList campos;   // display columns, in order
    QStringList mascaras; // their edit masks (empty when none)
};

// Splits the ";"-separated display columns and masks. Raises "São
// permitidos no máximo 5 campos mostrados." beyond five columns.
TCamposLookup MontaCamposEMascaras(const QString& displayField, const QString& displayMascara);

// The three lines "SELECT key, display..., [parent]", "FROM table" and
// "ORDER BY display..." with every name quoted. The table must exist and each
// name be one of its columns, else "Campo %s não encontrado na tabela %s.".
QStringList lookupTableStatement(TADOConnectionZV& connection, const QString& table, const QString& lookupField,
                                 const QStringList& displayFields, const QString& selfRelationField);

// A name as a quoted SQL identifier.
QString quotedName(const QString& name);
