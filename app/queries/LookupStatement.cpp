/*
 * Cuts the display settings of a lookup into parallel column and mask lists, and builds the
 * statement that reads the lookup table. Names are checked against the table's columns before they
 * are quoted, because they become part of the SQL text.
 */
#include "LookupStatement.h"

#include "DatabaseError.h"
#include "TADOConnectionZV.h"

TCamposLookup MontaCamposEMascaras(const QString& displayField, const QString& displayMascara)
{
    TCamposLookup out;
    QString campos = displayField;
    QString mascaras = displayMascara;
    do {
        const int pc = campos.indexOf(QLatin1Char(';'));
        const int pm = mascaras.indexOf(QLatin1Char(';'));
        // Both lists grow together, so mask i belongs to column i. Columns "A;B" with mask "X"
        // give masks "X" and an empty string; surplus masks are dropped.
        out.campos.append(pc < 0 ? campos : campos.left(pc));
        out.mascaras.append(pm < 0 ? mascaras : mascaras.left(pm));
        campos = pc < 0 ? QString() : campos.mid(pc + 1).left(50);
        mascaras = pm < 0 ? QString() : mascaras.mid(pm + 1).left(50);
        // Checked after appending, so five columns pass and the sixth raises.
        if (out.campos.size() > 5)
            throw corvane::ComponentError(QStringLiteral("São permitidos no máximo 5 campos mostrados."));
    } while (!campos.isEmpty());
    return out;
}

QString quotedName(const QString& name)
{
    QString q = name;
    // An inner quote is doubled so it cannot end the identifier: a"b becomes "a""b".
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QStringList lookupTableStatement(TADOConnectionZV& connection, const QString& table, const QString& lookupField,
                                 const QStringList& displayFields, const QString& selfRelationField)
{
    QStringList columns;
    connection.ExtractTableColumns(table, columns);
    auto check = [&](const QString& name) {
        // Case and outer spaces are ignored in the comparison, and the trimmed name is what gets
        // quoted.
        if (!columns.contains(name.trimmed(), Qt::CaseInsensitive))
            throw corvane::ComponentError(QStringLiteral("Campo %1 não encontrado na tabela %2.").arg(name, table));
        return quotedName(name.trimmed());
    };
    QStringList display;
    const QString key = check(lookupField);
    for (const QString& d : displayFields)
        display.append(check(d));
    QString select = QStringLiteral("SELECT ") + key + QStringLiteral(", ") + display.join(QStringLiteral(", "));
    if (!selfRelationField.isEmpty())
        select += QStringLiteral(", ") + check(selfRelationField);
    return {select, QStringLiteral("FROM ") + quotedName(table),
            QStringLiteral("ORDER BY ") + display.join(QStringLiteral(", "))};
}
