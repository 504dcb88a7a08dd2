/*
 * Turns a declared schema into SQLite CREATE TABLE and CREATE INDEX text; nothing is executed
 * here. schemaStatements gathers the index names used by more than one table and hands that list
 * to both statement builders, which must agree on it: one writes those indexes as UNIQUE
 * constraints, the other leaves them out. Column types pass through kindOf, whose SchemaError for
 * an unknown type stops the whole generation.
 */
#include "SqliteDdl.h"

#include "SchemaError.h"

#include <QRegularExpression>
#include <QSet>

#include <map>

namespace corvane::schema {

namespace {

enum class Kind { Integer, Real, Text, Date, Blob };

// Takes the first word of the type, ignoring case, and drops length and precision: "varchar(50)"
// looks up VARCHAR and gives Text, "DOUBLE PRECISION" gives Real. Other two-word types, such as
// "LONG BINARY", fail the pattern and throw, as does a word missing from the map.
Kind kindOf(const QString& declared)
{
    static const std::map<QString, Kind> kinds = {
        {QStringLiteral("INTEGER"), Kind::Integer}, {QStringLiteral("INT"), Kind::Integer},
        {QStringLiteral("LONG"), Kind::Integer},    {QStringLiteral("SMALLINT"), Kind::Integer},
        {QStringLiteral("SHORT"), Kind::Integer},   {QStringLiteral("TINYINT"), Kind::Integer},
        {QStringLiteral("BYTE"), Kind::Integer},    {QStringLiteral("BIGINT"), Kind::Integer},
        {QStringLiteral("COUNTER"), Kind::Integer}, {QStringLiteral("AUTOINCREMENT"), Kind::Integer},
        {QStringLiteral("YESNO"), Kind::Integer},   {QStringLiteral("BIT"), Kind::Integer},
        {QStringLiteral("LOGICAL"), Kind::Integer}, {QStringLiteral("BOOLEAN"), Kind::Integer},
        {QStringLiteral("DOUBLE"), Kind::Real},     {QStringLiteral("FLOAT"), Kind::Real},
        {QStringLiteral("REAL"), Kind::Real},       {QStringLiteral("SINGLE"), Kind::Real},
        {QStringLiteral("CURRENCY"), Kind::Real},   {QStringLiteral("MONEY"), Kind::Real},
        {QStringLiteral("NUMERIC"), Kind::Real},    {QStringLiteral("DECIMAL"), Kind::Real},
        {QStringLiteral("NUMBER"), Kind::Real},     {QStringLiteral("VARCHAR"), Kind::Text},
        {QStringLiteral("CHAR"), Kind::Text},       {QStringLiteral("CHARACTER"), Kind::Text},
        {QStringLiteral("NVARCHAR"), Kind::Text},   {QStringLiteral("NCHAR"), Kind::Text},
        {QStringLiteral("TEXT"), Kind::Text},       {QStringLiteral("STRING"), Kind::Text},
        {QStringLiteral("MEMO"), Kind::Text},       {QStringLiteral("LONGTEXT"), Kind::Text},
        {QStringLiteral("LONGCHAR"), Kind::Text},   {QStringLiteral("NOTE"), Kind::Text},
        {QStringLiteral("DATE"), Kind::Date},       {QStringLiteral("DATETIME"), Kind::Date},
        {QStringLiteral("TIME"), Kind::Date},       {QStringLiteral("TIMESTAMP"), Kind::Date},
        {QStringLiteral("BINARY"), Kind::Blob},     {QStringLiteral("VARBINARY"), Kind::Blob},
        {QStringLiteral("LONGBINARY"), Kind::Blob}, {QStringLiteral("IMAGE"), Kind::Blob},
        {QStringLiteral("OLEOBJECT"), Kind::Blob},
    };
    static const QRegularExpression word(
        QStringLiteral("^\\s*([A-Za-z]+)\\s*(\\(\\s*\\d+\\s*(,\\s*\\d+\\s*)?\\))?"
                       "(\\s+PRECISION)?\\s*$"));
    const QRegularExpressionMatch m = word.match(declared);
    if (m.hasMatch()) {
        auto it = kinds.find(m.captured(1).toUpper());
        if (it != kinds.end())
            return it->second;
    }
    throw SchemaError(QStringLiteral("tipo de coluna desconhecido \"%1\"").arg(declared));
}

// A default as SQLite takes it: yes/no words become -1/0; a number, a quoted
// text or NULL is written as it is; anything else is put in parentheses.
QString defaultClause(const QString& literal)
{
    const QString v = literal.trimmed();
    const QString u = v.toUpper();
    // Only bare words are converted: the quoted text 'Yes' keeps its quotes in u, matches no word
    // here and is returned unchanged below.
    if (u == QLatin1String("TRUE") || u == QLatin1String("YES") || u == QLatin1String("ON"))
        return QStringLiteral("-1");
    if (u == QLatin1String("FALSE") || u == QLatin1String("NO") || u == QLatin1String("OFF"))
        return QStringLiteral("0");
    static const QRegularExpression simple(
        QStringLiteral("^([-+]?[0-9]+(\\.[0-9]*)?([eE][-+]?[0-9]+)?|'([^']|'')*'|NULL)$"),
        QRegularExpression::CaseInsensitiveOption);
    if (simple.match(v).hasMatch())
        return v;
    // SQLite accepts an expression as a default only inside parentheses, so Date() becomes
    // (Date()).
    return QLatin1Char('(') + v + QLatin1Char(')');
}

QString columnList(const QStringList& cols)
{
    return quotedColumnList(cols);
}

QString constraintName(const QString& name)
{
    return name.isEmpty() ? QString() : QStringLiteral("CONSTRAINT ") + quoteIdentifier(name) + QLatin1Char(' ');
}

bool isShared(const QStringList& shared, const QString& name)
{
    return shared.contains(name, Qt::CaseInsensitive);
}

} // namespace

QString sqliteColumnType(const QString& declaredType)
{
    switch (kindOf(declaredType)) {
    case Kind::Integer:
        return QStringLiteral("INTEGER");
    case Kind::Real:
        return QStringLiteral("REAL");
    case Kind::Text:
        // The collation also governs keys and unique constraints on the column, so 'abc' and 'ABC'
        // count as duplicates there. NOCASE folds ASCII letters only.
        return QStringLiteral("TEXT COLLATE NOCASE");
    case Kind::Date:
        return QStringLiteral("TEXT");
    case Kind::Blob:
        return QStringLiteral("BLOB");
    }
    return QString();
}

QString sqliteAffinityType(const QString& declaredType)
{
    return sqliteColumnType(declaredType).section(QLatin1Char(' '), 0, 0);
}

QString quoteIdentifier(const QString& name)
{
    QString q = name;
    // A quote inside the name would otherwise end the identifier early; a"b becomes "a""b".
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString quotedColumnList(const QStringList& columns)
{
    QStringList q;
    for (const QString& c : columns)
        q << quoteIdentifier(c);
    return q.join(QStringLiteral(", "));
}

QStringList sharedIndexNames(const DeclaredSchema& schema)
{
    // Keys are upper-cased because SQLite treats IX_A and ix_a as the same index name. The sets
    // hold tables, so a name repeated inside one table counts once. With IX_A on T1 and then ix_a
    // on T2, owners["IX_A"] holds two tables and the spelling met first, IX_A, is returned.
    std::map<QString, QSet<QString>> owners;
    std::map<QString, QString> spelling;
    for (const Table& t : schema.tables())
        for (const Index& i : t.indexes) {
            owners[i.name.toUpper()].insert(t.name.toUpper());
            spelling.emplace(i.name.toUpper(), i.name);
        }
    QStringList out;
    for (const auto& [k, tables] : owners)
        if (tables.size() > 1)
            out << spelling[k];
    return out;
}

QString createTableStatement(const Table& table, const QStringList& sharedIndexes)
{
    QStringList parts;
    // Columns must fill parts first: SQLite's grammar allows table constraints only after the last
    // column.
    for (const Column& c : table.columns) {
        QString def = quoteIdentifier(c.name) + QLatin1Char(' ') + sqliteColumnType(c.type);
        if (c.notNull)
            def += QStringLiteral(" NOT NULL");
        if (c.defaultValue)
            def += QStringLiteral(" DEFAULT ") + defaultClause(*c.defaultValue);
        parts << def;
    }
    // A single-column key on a column of type exactly INTEGER becomes an alias of the rowid, so
    // SQLite assigns a value when an insert leaves it out; a key of several columns does not.
    if (table.primaryKey)
        parts << constraintName(table.primaryKey->name) + QStringLiteral("PRIMARY KEY (") +
                     columnList(table.primaryKey->columns) + QLatin1Char(')');
    for (const KeyConstraint& u : table.unique)
        parts << constraintName(u.name) + QStringLiteral("UNIQUE (") + columnList(u.columns) + QLatin1Char(')');
    // Constraint names, unlike index names, may repeat across tables, so the shared name can be
    // kept here. SQLite backs the constraint with an internal index under a name of its own.
    for (const Index& i : table.indexes)
        if (isShared(sharedIndexes, i.name))
            parts << constraintName(i.name) + QStringLiteral("UNIQUE (") + columnList(i.columns) + QLatin1Char(')');
    for (const ForeignKey& fk : table.foreignKeys) {
        QString def = constraintName(fk.name) + QStringLiteral("FOREIGN KEY (") + columnList(fk.columns) +
                      QStringLiteral(") REFERENCES ") + quoteIdentifier(fk.references) + QStringLiteral(" (") +
                      columnList(fk.refColumns) + QLatin1Char(')');
        // NO ACTION is SQLite's default and is left out; CASCADE adds ON DELETE CASCADE. The
        // action text is pasted in as it stands.
        if (fk.onDelete != QLatin1String("NO ACTION"))
            def += QStringLiteral(" ON DELETE ") + fk.onDelete;
        if (fk.onUpdate != QLatin1String("NO ACTION"))
            def += QStringLiteral(" ON UPDATE ") + fk.onUpdate;
        parts << def;
    }
    return QStringLiteral("CREATE TABLE ") + quoteIdentifier(table.name) + QStringLiteral(" (\n  ") +
           parts.join(QStringLiteral(",\n  ")) + QStringLiteral("\n)");
}

QStringList createIndexStatements(const Table& table, const QStringList& sharedIndexes)
{
    QStringList out;
    for (const Index& i : table.indexes) {
        // createTableStatement has already written this index as a constraint, provided it was
        // given the same list.
        if (isShared(sharedIndexes, i.name))
            continue;
        // This form of arg replaces all four markers in one pass, so a "%1" inside a name is not
        // taken for a placeholder.
        out << QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                   .arg(i.unique ? QStringLiteral("UNIQUE ") : QString(), quoteIdentifier(i.name),
                        quoteIdentifier(table.name), columnList(i.columns));
    }
    return out;
}

QStringList schemaStatements(const DeclaredSchema& schema)
{
    const QStringList shared = sharedIndexNames(schema);
    QStringList out;
    // Declaration order is enough even when a foreign key names a later table, because SQLite does
    // not look up the parent at CREATE TABLE. Indexes do need their table to exist, hence the
    // second loop.
    for (const Table& t : schema.tables())
        out << createTableStatement(t, shared);
    for (const Table& t : schema.tables())
        out << createIndexStatements(t, shared);
    return out;
}

} // namespace corvane::schema
