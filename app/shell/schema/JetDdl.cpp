/*
 * Turns one data-definition statement into calls on SchemaEdit. runJetDdl wraps the text in a
 * Reader, whose single position moves forward as keywords, names and parenthesised lists are
 * taken, and the first words pick the handler that reads the remainder. A handler must take the
 * parts in the order they stand in the text, since each read starts where the previous one ended.
 * A statement outside the handled forms yields false before the edit helper is called, while a
 * required keyword or list missing inside a handler throws SchemaError.
 */
#include "JetDdl.h"

#include "SchemaError.h"
#include "SqliteDdl.h"

#include <QRegularExpression>

namespace corvane::schema {

namespace {

// A statement read word by word.
class Reader {
public:
    explicit Reader(const QString& sql) : s_(sql.trimmed())
    {
        // A trailing semicolon would otherwise keep atEnd() from being true and reach the last
        // column definition through rest().
        while (s_.endsWith(u';'))
            s_.chop(1);
    }

    // Takes the keyword when it comes next (any case).
    bool keyword(const char* word)
    {
        int end = 0;
        const int save = pos_;
        const QString w = identifierAt(s_, pos_, &end);
        // The position moves only on a match, so callers can test alternatives one after another.
        // A quoted identifier is never a keyword: a column written [COLUMN] stays a name.
        if (w.compare(QLatin1String(word), Qt::CaseInsensitive) == 0 && !startsQuoted(save)) {
            pos_ = end;
            return true;
        }
        return false;
    }
    QString name()
    {
        int end = 0;
        const QString n = identifierAt(s_, pos_, &end);
        if (n.isEmpty())
            fail();
        pos_ = end;
        return n;
    }
    // The column names of a parenthesised list.
    QStringList columnList()
    {
        const QString body = parenthesised();
        QStringList out;
        for (const QString& p : splitTopLevel(body))
            out << leadingName(p);
        return out;
    }
    // Returns the text between the parenthesis at the position and its match, and moves past the
    // closing one. The depth count keeps inner pairs in the body: for (ID LONG, NOME TEXT(50)) it
    // goes 1, 2, 1, 0. A missing opening or closing parenthesis throws.
    QString parenthesised()
    {
        skipSpace();
        if (pos_ >= s_.size() || s_[pos_] != u'(')
            fail();
        int depth = 0;
        for (int i = pos_; i < s_.size(); ++i) {
            if (s_[i] == u'(')
                ++depth;
            else if (s_[i] == u')' && --depth == 0) {
                const QString body = s_.mid(pos_ + 1, i - pos_ - 1);
                pos_ = i + 1;
                return body;
            }
        }
        fail();
    }
    bool atEnd()
    {
        skipSpace();
        return pos_ >= s_.size();
    }
    // Does not move the position, so it serves both to look ahead and to hand over the last part
    // of a statement.
    QString rest() { return s_.mid(pos_).trimmed(); }
    // Being noreturn lets parenthesised() end in this call without a return value.
    [[noreturn]] void fail() const
    {
        throw SchemaError(QStringLiteral("Erro de sintaxe na instrução de definição de dados: %1").arg(s_));
    }

private:
    void skipSpace()
    {
        while (pos_ < s_.size() && s_[pos_].isSpace())
            ++pos_;
    }
    bool startsQuoted(int at)
    {
        while (at < s_.size() && s_[at].isSpace())
            ++at;
        return at < s_.size() && (s_[at] == u'[' || s_[at] == u'"' || s_[at] == u'`');
    }

    QString s_;
    int pos_ = 0;
};

ForeignKeyDefinition readForeignKey(Reader& r, const QString& name)
{
    ForeignKeyDefinition k;
    k.name = name;
    k.columns = r.columnList();
    if (!r.keyword("REFERENCES"))
        r.fail();
    k.references = r.name();
    // A reference without its own list takes the names of the key's columns: FOREIGN KEY (MALID)
    // REFERENCES MALHA ON DELETE CASCADE gives MALID on both sides. The look ahead is needed
    // because columnList() throws when no parenthesis follows.
    k.refColumns = r.atEnd() || !r.rest().startsWith(u'(') ? k.columns : r.columnList();
    while (r.keyword("ON")) {
        const bool del = r.keyword("DELETE");
        if (!del && !r.keyword("UPDATE"))
            r.fail();
        bool cascade = false;
        if (r.keyword("CASCADE"))
            cascade = true;
        else if (!(r.keyword("NO") && r.keyword("ACTION")) && !(r.keyword("SET") && r.keyword("NULL")))
            r.fail();
        (del ? k.cascadeDelete : k.cascadeUpdate) = cascade;
    }
    return k;
}

void addConstraint(SchemaEdit& edit, const QString& table, Reader& r)
{
    const QString name = r.keyword("CONSTRAINT") ? r.name() : QString();
    if (r.keyword("PRIMARY") && r.keyword("KEY"))
        edit.addPrimaryKey(table, name, r.columnList());
    else if (r.keyword("UNIQUE"))
        edit.addUnique(table, name, r.columnList());
    else if (r.keyword("FOREIGN") && r.keyword("KEY"))
        edit.addForeignKey(table, readForeignKey(r, name));
    else
        r.fail();
}

void alterTable(SchemaEdit& edit, Reader& r)
{
    const QString table = r.name();
    if (r.keyword("ADD")) {
        // Looks ahead without taking the word, because addConstraint reads it again itself.
        if (r.rest().startsWith(QLatin1String("CONSTRAINT"), Qt::CaseInsensitive) ||
            r.rest().startsWith(QLatin1String("PRIMARY"), Qt::CaseInsensitive) ||
            r.rest().startsWith(QLatin1String("FOREIGN"), Qt::CaseInsensitive)) {
            addConstraint(edit, table, r);
            return;
        }
        // COLUMN is optional, so the result is ignored; several definitions may follow, as in ADD
        // A LONG, B TEXT(10).
        r.keyword("COLUMN");
        for (const QString& def : splitTopLevel(r.rest()))
            edit.addColumn(table, parseJetColumn(def));
    } else if (r.keyword("DROP")) {
        if (r.keyword("CONSTRAINT")) {
            edit.dropConstraint(table, r.name());
            return;
        }
        r.keyword("COLUMN");
        for (const QString& c : splitTopLevel(r.rest()))
            edit.dropColumn(table, leadingName(c));
    } else if (r.keyword("ALTER")) {
        r.keyword("COLUMN");
        const ColumnDefinition c = parseJetColumn(r.rest());
        edit.alterColumn(table, c.name, c.type);
    } else {
        r.fail();
    }
}

void createTable(SchemaEdit& edit, Reader& r)
{
    const QString table = r.name();
    std::vector<ColumnDefinition> columns;
    QStringList constraints;
    for (const QString& part : splitTopLevel(r.parenthesised())) {
        const QString head = part.section(u' ', 0, 0).toUpper();
        if (head == QLatin1String("CONSTRAINT") || head == QLatin1String("PRIMARY") ||
            head == QLatin1String("UNIQUE") || head == QLatin1String("FOREIGN")) {
            constraints << part;
            continue;
        }
        ColumnDefinition c = parseJetColumn(part);
        static const QRegularExpression inlineKey(QStringLiteral("\\b(CONSTRAINT\\s+\\S+\\s+)?PRIMARY\\s+KEY\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch key = inlineKey.match(part);
        // ColumnDefinition does not carry a key written within a column, so it becomes a table
        // constraint: ID LONG CONSTRAINT PK PRIMARY KEY adds a PRIMARY KEY named PK on ID. Without
        // CONSTRAINT the first capture is empty and the key has no name.
        if (key.hasMatch())
            constraints << key.captured(1) + QStringLiteral("PRIMARY KEY (") + quoteIdentifier(c.name) +
                               QLatin1Char(')');
        columns.push_back(c);
    }
    edit.createTable(table, columns, constraints);
}

void createIndex(SchemaEdit& edit, Reader& r, bool unique)
{
    const QString name = r.name();
    if (!r.keyword("ON"))
        r.fail();
    const QString table = r.name();
    const QStringList columns = r.columnList();
    // WITH PRIMARY makes this the table's primary key under the index name; `unique` then no
    // longer matters, as a key is unique anyway.
    if (r.keyword("WITH") && r.keyword("PRIMARY"))
        edit.addPrimaryKey(table, name, columns);
    else
        edit.createIndex(table, name, columns, unique);
}

} // namespace

// Cuts the text into name, type with size, and tail. NOME TEXT(50) NOT NULL DEFAULT 'x' gives
// NOME, TEXT(50) and the rest; the default keeps its quotes.
ColumnDefinition parseJetColumn(const QString& definition)
{
    int end = 0;
    ColumnDefinition c;
    c.name = identifierAt(definition, 0, &end);
    static const QRegularExpression typeRe(
        QStringLiteral("^\\s*([A-Za-z]+(\\s+PRECISION)?)\\s*(\\(\\s*\\d+\\s*(,\\s*\\d+\\s*)?\\))?"),
        QRegularExpression::CaseInsensitiveOption);
    const QString rest = definition.mid(end);
    const QRegularExpressionMatch m = typeRe.match(rest);
    if (c.name.isEmpty() || !m.hasMatch())
        throw SchemaError(QStringLiteral("Definição de campo inválida: %1").arg(definition));
    c.type = m.captured(0).trimmed();
    sqliteColumnType(c.type); // an unknown type fails here
    // The type pattern is anchored at the start, so the length of its match is also where the tail
    // begins.
    const QString tail = rest.mid(m.capturedLength(0));
    static const QRegularExpression notNull(QStringLiteral("\\bNOT\\s+NULL\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression def(QStringLiteral("\\bDEFAULT\\s+('(?:[^']|'')*'|[-+]?[0-9.]+|\\w+)"),
                                        QRegularExpression::CaseInsensitiveOption);
    c.notNull = notNull.match(tail).hasMatch();
    const QRegularExpressionMatch d = def.match(tail);
    if (d.hasMatch())
        c.defaultValue = d.captured(1);
    return c;
}

bool runJetDdl(SchemaEdit& edit, const QString& sql)
{
    Reader r(sql);
    if (r.keyword("ALTER")) {
        if (!r.keyword("TABLE"))
            return false;
        alterTable(edit, r);
        return true;
    }
    if (r.keyword("DROP")) {
        if (!r.keyword("INDEX"))
            return false;
        const QString name = r.name();
        // DROP INDEX IF EXISTS X also ends here: IF is taken as the name and no ON follows it.
        if (!r.keyword("ON"))
            return false; // SQLite's own form
        // The index name comes first in the text but second in the call, so it has to be read
        // beforehand.
        edit.dropIndex(r.name(), name);
        return true;
    }
    if (!r.keyword("CREATE"))
        return false;
    if (r.keyword("TABLE")) {
        createTable(edit, r);
        return true;
    }
    const bool unique = r.keyword("UNIQUE");
    if (!r.keyword("INDEX"))
        return false;
    createIndex(edit, r, unique);
    return true;
}

} // namespace corvane::schema
