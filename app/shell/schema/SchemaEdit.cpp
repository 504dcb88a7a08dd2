/*
 * Edits SQLite tables by reading their CREATE TABLE text, splitting it into column and constraint
 * texts, changing those lists and writing the table anew. The parsing helpers feed TableText,
 * which the edit methods fetch afresh from sqlite_master, so each call sees what the previous one
 * left. Edits that SQLite has no statement for end in rebuild, which runs under inSavepoint; the
 * others send one native statement. The checks that SQLite would not make itself, such as nulls in
 * a primary key or rows without a parent, are made here around the rebuild.
 */
#include "SchemaEdit.h"

#include "SchemaError.h"
#include "SqliteDdl.h"

#include <QRegularExpression>

#include <set>

namespace corvane::schema {

namespace {

// Length of the quoted span ("..", '..', [..], `..`) that starts at `pos`; 0
// when none starts there.
int quotedSpan(const QString& s, int pos)
{
    const QChar open = s[pos];
    QChar close;
    if (open == u'"' || open == u'\'' || open == u'`')
        close = open;
    else if (open == u'[')
        close = u']';
    else
        return 0;
    int i = pos + 1;
    while (i < s.size()) {
        if (s[i] == close) {
            // Brackets have no doubled form, so the first ] closes the name. For the other quotes
            // a doubled one belongs to the content: the span of "a""b" is 6 characters long, not
            // 3.
            if (close != u']' && i + 1 < s.size() && s[i + 1] == close) {
                i += 2; // doubled quote
                continue;
            }
            return i - pos + 1;
        }
        ++i;
    }
    // A quote that never closes counts as running to the end of the text.
    return int(s.size()) - pos;
}

// Tells a table constraint from a column definition by its first word. `part` must not be empty,
// since its first character is read.
bool isConstraint(const QString& part)
{
    int end = 0;
    const QString w = identifierAt(part, 0, &end).toUpper();
    // A quoted first word is a column name even when it spells a keyword: "CHECK" INTEGER defines
    // a column, while CHECK (A > 0) is a constraint.
    return part[0] != u'"' && part[0] != u'[' && part[0] != u'`' &&
           (w == QLatin1String("CONSTRAINT") || w == QLatin1String("PRIMARY") || w == QLatin1String("UNIQUE") ||
            w == QLatin1String("FOREIGN") || w == QLatin1String("CHECK"));
}

QString quoted(const QString& name)
{
    return quoteIdentifier(name);
}

// "CONSTRAINT "name" " before a key, nothing for an unnamed one.
QString named(const QString& name)
{
    return name.isEmpty() ? QString() : QStringLiteral("CONSTRAINT ") + quoted(name) + QLatin1Char(' ');
}

// Makes an SQL string literal for comparing names in sqlite_master; apostrophes are doubled, so
// D'AGUA becomes 'D''AGUA'. Names used as identifiers go through quoted instead.
QString literal(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QString columnList(const QStringList& columns)
{
    return quotedColumnList(columns);
}

// The columns between the last parentheses of a key or index text.
QStringList parenthesisedColumns(const QString& text, int from = 0)
{
    // Takes the first ( at or after `from` and the first ) behind it. The caller sets `from` past
    // any text whose parentheses do not count; for FOREIGN KEY (A) REFERENCES T (B) this yields A
    // and not B.
    const int open = int(text.indexOf(u'(', from));
    const int close = int(text.indexOf(u')', open));
    QStringList out;
    if (open < 0 || close < 0)
        return out;
    // leadingName keeps just the name of each part, so an index column written as A DESC gives A.
    for (const QString& part : splitTopLevel(text.mid(open + 1, close - open - 1)))
        out << leadingName(part);
    return out;
}

// Compares as sets, without regard to case or order: (A, B) equals (b, a).
bool sameColumns(const QStringList& a, const QStringList& b)
{
    auto upper = [](const QStringList& l) {
        std::set<QString> s;
        for (const QString& x : l)
            s.insert(x.toUpper());
        return s;
    };
    return upper(a) == upper(b);
}

} // namespace

// The parts of `body` at top-level commas, trimmed.
QStringList splitTopLevel(const QString& body)
{
    QStringList parts;
    int depth = 0;
    int start = 0;
    for (int i = 0; i < body.size(); ++i) {
        const int q = quotedSpan(body, i);
        if (q > 0) {
            // The loop adds the last 1 itself, so the scan goes on right after the closing quote.
            i += q - 1;
            continue;
        }
        const QChar c = body[i];
        if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        else if (c == u',' && depth == 0) {
            parts << body.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    // The last part has no comma behind it and is added here; an empty text gives an empty list.
    const QString last = body.mid(start).trimmed();
    if (!last.isEmpty())
        parts << last;
    return parts;
}

// The identifier at `pos` (quoted or bare), unquoted; `end` receives where it stops.
QString identifierAt(const QString& s, int pos, int* end)
{
    while (pos < s.size() && s[pos].isSpace())
        ++pos;
    if (pos >= s.size()) {
        *end = pos;
        return QString();
    }
    const int q = quotedSpan(s, pos);
    if (q > 0) {
        *end = pos + q;
        QString inner = s.mid(pos + 1, q - 2);
        // Turns a doubled quote back into one, so "a""b" reads as a"b. Bracketed names have no
        // such doubling and are taken as they stand.
        if (s[pos] != u'[')
            inner.replace(QString(2, s[pos]), QString(s[pos]));
        return inner;
    }
    int i = pos;
    while (i < s.size() && (s[i].isLetterOrNumber() || s[i] == u'_' || s[i] == u'$'))
        ++i;
    *end = i;
    return s.mid(pos, i - pos);
}

// For CONSTRAINT "K1" UNIQUE (A) the result is K1, the word after the keyword; for a column
// definition it is the column's name. An unnamed constraint gives its keyword, such as PRIMARY.
QString leadingName(const QString& definition)
{
    int end = 0;
    const QString first = identifierAt(definition, 0, &end);
    if (isConstraint(definition) && first.compare(QLatin1String("CONSTRAINT"), Qt::CaseInsensitive) == 0)
        return identifierAt(definition, end, &end);
    return first;
}

QStringList TableText::columnNames() const
{
    QStringList out;
    for (const QString& c : columns)
        out << leadingName(c);
    return out;
}

// An unnamed key or unique constraint has an empty name here, so an empty `name` would match it.
// The add methods therefore test for an empty name before they ask.
int TableText::constraintIndex(const QString& name) const
{
    for (int i = 0; i < constraints.size(); ++i)
        if (constraintName(constraints[i]).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TableText::constraintName(const QString& constraint) const
{
    int end = 0;
    const QString first = identifierAt(constraint, 0, &end);
    if (first.compare(QLatin1String("CONSTRAINT"), Qt::CaseInsensitive) == 0)
        return identifierAt(constraint, end, &end);
    // A relationship made without a name is known by its parent and child
    // tables, as the original engine names it; a second one between the same
    // tables gets the number 1, a third 2, and so on.
    static const QRegularExpression parent(QStringLiteral("REFERENCES\\s+"), QRegularExpression::CaseInsensitiveOption);
    // The parent table of an unnamed foreign key, or an empty text for anything else. A named key
    // starts with CONSTRAINT rather than FOREIGN, so it does not add to the number below.
    auto parentOf = [](const QString& c) {
        int e = 0;
        const QString head = identifierAt(c, 0, &e);
        const QRegularExpressionMatch m = parent.match(c);
        return head.compare(QLatin1String("FOREIGN"), Qt::CaseInsensitive) == 0 && m.hasMatch()
                   ? identifierAt(c, int(m.capturedEnd()), &e)
                   : QString();
    };
    const QString table = parentOf(constraint);
    if (table.isEmpty())
        return QString();
    int earlier = 0;
    for (const QString& c : constraints) {
        if (c == constraint)
            break;
        earlier += parentOf(c).compare(table, Qt::CaseInsensitive) == 0 ? 1 : 0;
    }
    // With parent ORDERS and this table ITEMS, the first unnamed key is ORDERSITEMS and the second
    // ORDERSITEMS1. The number comes from the position in `constraints`, so the order of that list
    // matters.
    return table + name + (earlier > 0 ? QString::number(earlier) : QString());
}

QString TableText::createStatement(const QString& tableName) const
{
    // Columns are written before constraints because SQL accepts table constraints only after the
    // last column.
    return QStringLiteral("CREATE TABLE ") + quoted(tableName) + QStringLiteral(" (\n  ") +
           (columns + constraints).join(QStringLiteral(",\n  ")) + QStringLiteral("\n)");
}

TableText parseCreateTable(const QString& sql)
{
    TableText t;
    int end = 0;
    const int open = int(sql.indexOf(u'('));
    // The last ) closes the table body; the first one could belong to a type such as VARCHAR(50).
    const int close = int(sql.lastIndexOf(u')'));
    if (!sql.trimmed().startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive) || open < 0 || close < open)
        throw SchemaError(QStringLiteral("texto de criação de tabela inválido: %1").arg(sql));
    t.name = identifierAt(sql, int(QStringLiteral("CREATE TABLE").size()), &end);
    for (const QString& part : splitTopLevel(sql.mid(open + 1, close - open - 1)))
        (isConstraint(part) ? t.constraints : t.columns) << part;
    return t;
}

bool SchemaEdit::hasTable(const QString& table)
{
    // COUNT(*) yields a row even when nothing matches, so the result is read without testing for a
    // missing one. NOCASE follows SQLite, where table names differ by more than case.
    return db_.value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name=%1 COLLATE NOCASE")
                         .arg(literal(table)))
               ->toInt() > 0;
}

TableText SchemaEdit::tableText(const QString& table)
{
    const std::optional<QVariant> sql =
        db_.value(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name=%1 COLLATE NOCASE")
                      .arg(literal(table)));
    if (!sql)
        throw SchemaError(QStringLiteral("A tabela '%1' não existe.").arg(table));
    return parseCreateTable(sql->toString());
}

QStringList SchemaEdit::columns(const QString& table)
{
    return tableText(table).columnNames();
}

bool SchemaEdit::hasColumn(const QString& table, const QString& column)
{
    // hasTable is asked first because columns throws for a missing table; this way the answer is
    // just false.
    return hasTable(table) && columns(table).contains(column, Qt::CaseInsensitive);
}

QString SchemaEdit::columnDefinitionText(const ColumnDefinition& c) const
{
    QString def = quoted(c.name) + QLatin1Char(' ') + sqliteColumnType(c.type);
    if (c.notNull)
        def += QStringLiteral(" NOT NULL");
    // The default goes in as SQL text, so a string default must bring its own apostrophes: 'T',
    // not T.
    if (!c.defaultValue.isEmpty())
        def += QStringLiteral(" DEFAULT ") + c.defaultValue;
    return def;
}

void SchemaEdit::createTable(const QString& table, const std::vector<ColumnDefinition>& columns,
                             const QStringList& constraints)
{
    TableText t;
    for (const ColumnDefinition& c : columns)
        t.columns << columnDefinitionText(c);
    t.constraints = constraints;
    db_.executeNative(t.createStatement(table));
}

void SchemaEdit::dropTable(const QString& table)
{
    db_.executeNative(QStringLiteral("DROP TABLE ") + quoted(table));
}

void SchemaEdit::addColumn(const QString& table, const ColumnDefinition& column)
{
    // A column that may be null, or that has a default, gives existing rows a value, so SQLite can
    // add it without a rebuild.
    if (!column.notNull || !column.defaultValue.isEmpty()) {
        db_.executeNative(
            QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(table), columnDefinitionText(column)));
        return;
    }
    // SQLite adds no NOT NULL column without a default; the rebuild refuses
    // it as the original engine did, when rows already exist.
    TableText t = tableText(table);
    // The wording matches SQLite's own error, so a duplicate reads the same whichever way the
    // column is added.
    if (t.columnNames().contains(column.name, Qt::CaseInsensitive))
        throw SchemaError(QStringLiteral("duplicate column name: %1").arg(column.name));
    // The new column is not among those copied, so each existing row would get a null there and
    // the copy fails on NOT NULL. An empty table has nothing to copy and gets the column.
    t.columns << columnDefinitionText(column);
    rebuild(table, t);
}

void SchemaEdit::dropColumn(const QString& table, const QString& column)
{
    db_.executeNative(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(quoted(table), quoted(column)));
}

int SchemaEdit::columnIndex(const TableText& t, const QString& column)
{
    const QStringList names = t.columnNames();
    for (int k = 0; k < names.size(); ++k)
        if (names[k].compare(column, Qt::CaseInsensitive) == 0)
            return k;
    throw SchemaError(QStringLiteral("no such column: %1").arg(column));
}

void SchemaEdit::alterColumn(const QString& table, const QString& column, const QString& type)
{
    TableText t = tableText(table);
    const int i = columnIndex(t, column);
    // The column keeps its place and its spelling. The new definition has neither NOT NULL nor a
    // default, so whatever the old one said of them is not carried over.
    t.columns[i] = columnDefinitionText({leadingName(t.columns[i]), type, false, QString()});
    rebuild(table, t);
}

void SchemaEdit::retypeColumn(const QString& table, const QString& column, const QString& type)
{
    TableText t = tableText(table);
    const int i = columnIndex(t, column);
    const QString name = leadingName(t.columns[i]);
    // Removing the text and appending the new one moves the column: retyping A in (A, B, C) gives
    // (B, C, A). The values follow, since rebuild copies by name.
    t.columns.removeAt(i);
    t.columns << columnDefinitionText({name, type, false, QString()});
    rebuild(table, t);
}

// SQLite lets nulls into a primary key that is neither INTEGER PRIMARY KEY nor declared NOT NULL,
// so the rebuild alone would accept such rows. A row with nulls in several of the columns counts
// once. `columns` must not be empty, or the WHERE clause has no condition.
void SchemaEdit::checkNoNulls(const QString& table, const QStringList& columns)
{
    QStringList conditions;
    for (const QString& c : columns)
        conditions << quoted(c) + QStringLiteral(" IS NULL");
    const int n = db_.value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                                .arg(quoted(table), conditions.join(QStringLiteral(" OR "))))
                      ->toInt();
    if (n > 0)
        throw SchemaError(QStringLiteral("Índice ou chave primária não pode conter um valor nulo (%1 linha(s) de %2).")
                              .arg(n)
                              .arg(table));
}

void SchemaEdit::addPrimaryKey(const QString& table, const QString& name, const QStringList& columns)
{
    TableText t = tableText(table);
    // Column definitions are searched too, because a primary key can be written on the column
    // itself.
    for (const QString& c : t.constraints + t.columns)
        if (c.contains(QLatin1String("PRIMARY KEY"), Qt::CaseInsensitive))
            throw SchemaError(QStringLiteral("A tabela '%1' já tem uma chave primária.").arg(table));
    if (!name.isEmpty() && t.constraintIndex(name) >= 0)
        throw SchemaError(QStringLiteral("A restrição '%1' já existe na tabela '%2'.").arg(name, table));
    checkNoNulls(table, columns);
    t.constraints << named(name) + QStringLiteral("PRIMARY KEY (%1)").arg(columnList(columns));
    rebuild(table, t);
}

void SchemaEdit::addUnique(const QString& table, const QString& name, const QStringList& columns)
{
    TableText t = tableText(table);
    if (!name.isEmpty() && t.constraintIndex(name) >= 0)
        throw SchemaError(QStringLiteral("A restrição '%1' já existe na tabela '%2'.").arg(name, table));
    // Duplicate rows are not looked for beforehand: the copy in rebuild hits the new constraint,
    // fails and is rolled back. Rows with a null in one of the columns do not collide with each
    // other.
    t.constraints << named(name) + QStringLiteral("UNIQUE (%1)").arg(columnList(columns));
    rebuild(table, t);
}

void SchemaEdit::addForeignKey(const QString& table, const ForeignKeyDefinition& key)
{
    TableText t = tableText(table);
    for (const QString& c : t.constraints) {
        const int fk = int(c.indexOf(QLatin1String("FOREIGN KEY"), 0, Qt::CaseInsensitive));
        if (fk >= 0 && sameColumns(parenthesisedColumns(c, fk), key.columns))
            throw SchemaError(
                QStringLiteral("The cascading options for the new reference conflict with existing reference '%1'")
                    .arg(t.constraintName(c)));
    }
    if (!key.name.isEmpty() && t.constraintIndex(key.name) >= 0)
        throw SchemaError(QStringLiteral("A restrição '%1' já existe na tabela '%2'.").arg(key.name, table));
    // SQLite accepts a REFERENCES to a table that does not exist, so the parent is checked here.
    if (!hasTable(key.references))
        throw SchemaError(QStringLiteral("A tabela '%1' não existe.").arg(key.references));
    QString def =
        named(key.name) + QStringLiteral("FOREIGN KEY (%1) REFERENCES %2 (%3)")
                              .arg(columnList(key.columns), quoted(key.references), columnList(key.refColumns));
    if (key.cascadeDelete)
        def += QStringLiteral(" ON DELETE CASCADE");
    if (key.cascadeUpdate)
        def += QStringLiteral(" ON UPDATE CASCADE");
    t.constraints << def;
    // rebuild opens and releases a savepoint of its own inside this one. The outer one is needed
    // because the key check runs after that release: if it throws, the rebuilt table is still
    // rolled back.
    inSavepoint([&] {
        rebuild(table, t);
        checkForeignKeys(table);
    });
}

void SchemaEdit::checkForeignKeys(const QString& table)
{
    int violations = 0;
    db_.forEachRow(QStringLiteral("PRAGMA foreign_key_check(%1)").arg(quoted(table)),
                   [&](const QVariantList&) { ++violations; });
    if (violations > 0)
        throw SchemaError(QStringLiteral("Não é possível adicionar ou alterar um registro porque um registro "
                                         "relacionado é necessário (%1 linha(s) de %2).")
                              .arg(violations)
                              .arg(table));
}

void SchemaEdit::dropConstraint(const QString& table, const QString& name)
{
    TableText t = tableText(table);
    // Constraints come first, and unnamed foreign keys are found by their derived name. Only when
    // none matches is the name tried as an index.
    const int i = t.constraintIndex(name);
    if (i >= 0) {
        t.constraints.removeAt(i);
        rebuild(table, t);
        return;
    }
    const QString index = indexNameOn(table, name);
    if (index.isEmpty())
        throw SchemaError(QStringLiteral("A restrição '%1' não existe na tabela '%2'.").arg(name, table));
    db_.executeNative(QStringLiteral("DROP INDEX ") + quoted(index));
}

QString SchemaEdit::indexNameOn(const QString& table, const QString& name)
{
    // Tries the plain name, then the form that createIndex uses for a name taken elsewhere. The
    // table is part of the condition, so another table's index of the same name is never returned.
    // The result has the stored spelling, or is empty when neither exists.
    for (const QString& candidate : {name, table + QLatin1Char('_') + name}) {
        const std::optional<QVariant> found =
            db_.value(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND name=%1 COLLATE NOCASE "
                                     "AND tbl_name=%2 COLLATE NOCASE")
                          .arg(literal(candidate), literal(table)));
        if (found)
            return found->toString();
    }
    return QString();
}

void SchemaEdit::createIndex(const QString& table, const QString& name, const QStringList& columns, bool unique)
{
    // Index names are unique across a whole SQLite database, not per table. If IX1 belongs to
    // ORDERS, an IX1 for ITEMS is stored as ITEMS_IX1. When the same table already owns the name,
    // it is left as it is and CREATE INDEX fails.
    const std::optional<QVariant> owner =
        db_.value(QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type='index' AND name=%1 COLLATE NOCASE")
                      .arg(literal(name)));
    const bool elsewhere = owner && owner->toString().compare(table, Qt::CaseInsensitive) != 0;
    const QString stored = elsewhere ? table + QLatin1Char('_') + name : name;
    db_.executeNative(
        QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
            .arg(unique ? QStringLiteral("UNIQUE ") : QString(), quoted(stored), quoted(table), columnList(columns)));
}

void SchemaEdit::dropIndex(const QString& table, const QString& name)
{
    const QString index = indexNameOn(table, name);
    if (!index.isEmpty()) {
        db_.executeNative(QStringLiteral("DROP INDEX ") + quoted(index));
        return;
    }
    // The template keeps an index name that two tables share as a constraint.
    dropConstraint(table, name);
}

void SchemaEdit::inSavepoint(const std::function<void()>& work)
{
    db_.executeNative(QStringLiteral("SAVEPOINT schema_edit"));
    try {
        work();
    } catch (...) {
        // ROLLBACK TO undoes the work but leaves the savepoint open, so it must be released as
        // well. With nested calls both statements act on the innermost savepoint of this name.
        db_.executeNative(QStringLiteral("ROLLBACK TO schema_edit; RELEASE schema_edit"));
        throw;
    }
    db_.executeNative(QStringLiteral("RELEASE schema_edit"));
}

void SchemaEdit::rebuild(const QString& table, const TableText& text)
{
    const TableText old = tableText(table);
    // The stored spelling is used, so a call with other letter case does not rename the table.
    const QString name = old.name.isEmpty() ? table : old.name;
    std::vector<QString> indexes;
    // The index texts are read now because DROP TABLE deletes them with the table. Indexes without
    // a text are those SQLite makes for UNIQUE and PRIMARY KEY; the new CREATE TABLE brings them
    // by itself.
    db_.forEachRow(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='index' AND tbl_name=%1 COLLATE NOCASE "
                                  "AND sql IS NOT NULL ORDER BY rowid")
                       .arg(literal(name)),
                   [&](const QVariantList& r) { indexes.push_back(r.value(0).toString()); });
    QStringList common;
    const QStringList newNames = text.columnNames();
    // A column only in the new text gets its default or null, and one only in the old text is lost
    // with its values. A column whose name changed counts as both.
    for (const QString& c : old.columnNames())
        if (newNames.contains(c, Qt::CaseInsensitive))
            common << quoted(c);
    const QString work = name + QStringLiteral("__rebuild");
    inSavepoint([&] {
        // A foreign key of the table to itself names the final table in its text, so it is right
        // again after the rename.
        db_.executeNative(text.createStatement(work));
        // Without a shared column there is no valid INSERT to write, and the new table stays
        // empty.
        if (!common.isEmpty())
            db_.executeNative(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                                  .arg(quoted(work), common.join(QStringLiteral(", ")), quoted(name)));
        // The old table goes only after its rows are copied, and it must go before the rename,
        // which needs the name free. The indexes come last: their texts name the final table, and
        // their own names are free only once the old table is gone.
        db_.executeNative(QStringLiteral("DROP TABLE ") + quoted(name));
        db_.executeNative(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(work), quoted(name)));
        for (const QString& sql : indexes) {
            bool kept = true;
            // The search starts at ON, so parentheses in the index name are not taken for the
            // column list. An index that uses a column the new table lacks is left out, since
            // creating it would fail and undo the whole rebuild.
            for (const QString& c :
                 parenthesisedColumns(sql, int(sql.indexOf(QLatin1String(" ON "), 0, Qt::CaseInsensitive))))
                kept = kept && newNames.contains(c, Qt::CaseInsensitive);
            if (kept)
                db_.executeNative(sql);
        }
    });
}

} // namespace corvane::schema
