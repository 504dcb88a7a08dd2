#include "DeclaredSchema.h"

#include "SchemaError.h"
#include "SqliteDdl.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

#include <algorithm>

// The data files are compiled in as Qt resources of this static library.
static void initSchemaResources()
{
    Q_INIT_RESOURCE(corvane_schema_data);
}

namespace corvane::schema {

namespace {

const QString kResourceRoot = QStringLiteral(":/corvane/schema");

QString key(const QString& name)
{
    return name.toUpper();
}

// JSON text that may be a string, a number or null.
QString text(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return v.toVariant().toString();
    return QString();
}

QStringList stringList(const QJsonValue& v)
{
    QStringList out;
    for (const QJsonValue& item : v.toArray())
        out << item.toString();
    return out;
}

QString action(const QJsonValue& v, const QString& where)
{
    const QString a = text(v).trimmed().toUpper();
    if (a.isEmpty())
        return QStringLiteral("NO ACTION");
    static const QStringList known = {QStringLiteral("NO ACTION"), QStringLiteral("CASCADE"),
                                      QStringLiteral("SET NULL"), QStringLiteral("SET DEFAULT"),
                                      QStringLiteral("RESTRICT")};
    if (!known.contains(a))
        throw SchemaError(QStringLiteral("%1: ação de chave estrangeira desconhecida \"%2\"").arg(where, text(v)));
    return a;
}

KeyConstraint keyConstraint(const QJsonObject& o)
{
    return {text(o.value(QStringLiteral("name"))), stringList(o.value(QStringLiteral("columns"))),
            text(o.value(QStringLiteral("since")))};
}

Table parseTable(const QJsonObject& o, const QString& file)
{
    Table t;
    t.name = o.value(QStringLiteral("name")).toString();
    t.sourceFile = file;
    if (t.name.isEmpty())
        throw SchemaError(QStringLiteral("%1: tabela sem nome").arg(file));
    const QString where = file + QStringLiteral(", ") + t.name;
    const QString origin = o.value(QStringLiteral("origin")).toString();
    if (origin == QLatin1String("template"))
        t.origin = TableOrigin::Template;
    else if (origin == QLatin1String("step"))
        t.origin = TableOrigin::Step;
    else
        throw SchemaError(QStringLiteral("%1: origem desconhecida \"%2\"").arg(where, origin));
    t.createdBy = text(o.value(QStringLiteral("createdBy")));
    t.createdNote = text(o.value(QStringLiteral("createdNote")));
    for (const QJsonValue& cv : o.value(QStringLiteral("columns")).toArray()) {
        const QJsonObject c = cv.toObject();
        Column col;
        col.name = c.value(QStringLiteral("name")).toString();
        col.type = c.value(QStringLiteral("type")).toString();
        if (col.name.isEmpty() || col.type.isEmpty())
            throw SchemaError(QStringLiteral("%1: coluna sem nome ou sem tipo").arg(where));
        col.notNull = c.value(QStringLiteral("notNull")).toBool();
        const QJsonValue d = c.value(QStringLiteral("default"));
        if (!d.isNull() && !d.isUndefined())
            col.defaultValue = text(d);
        col.since = text(c.value(QStringLiteral("since")));
        col.filled = text(c.value(QStringLiteral("filled")));
        col.meaning = text(c.value(QStringLiteral("meaning")));
        t.columns.push_back(std::move(col));
    }
    const QJsonValue pk = o.value(QStringLiteral("primaryKey"));
    if (pk.isObject())
        t.primaryKey = keyConstraint(pk.toObject());
    for (const QJsonValue& u : o.value(QStringLiteral("unique")).toArray())
        t.unique.push_back(keyConstraint(u.toObject()));
    for (const QJsonValue& fv : o.value(QStringLiteral("foreignKeys")).toArray()) {
        const QJsonObject f = fv.toObject();
        ForeignKey fk;
        fk.name = text(f.value(QStringLiteral("name")));
        fk.columns = stringList(f.value(QStringLiteral("columns")));
        fk.references = f.value(QStringLiteral("references")).toString();
        fk.refColumns = stringList(f.value(QStringLiteral("refColumns")));
        fk.onDelete = action(f.value(QStringLiteral("onDelete")), where);
        fk.onUpdate = action(f.value(QStringLiteral("onUpdate")), where);
        fk.since = text(f.value(QStringLiteral("since")));
        t.foreignKeys.push_back(std::move(fk));
    }
    for (const QJsonValue& rv : o.value(QStringLiteral("unkeyedReferences")).toArray()) {
        const QJsonObject r = rv.toObject();
        t.unkeyedReferences.push_back(
            {stringList(r.value(QStringLiteral("columns"))), r.value(QStringLiteral("references")).toString()});
    }
    for (const QJsonValue& iv : o.value(QStringLiteral("indexes")).toArray()) {
        const QJsonObject i = iv.toObject();
        t.indexes.push_back({text(i.value(QStringLiteral("name"))), stringList(i.value(QStringLiteral("columns"))),
                             i.value(QStringLiteral("unique")).toBool(), text(i.value(QStringLiteral("since")))});
    }
    for (const QJsonValue& dv : o.value(QStringLiteral("dropped")).toArray()) {
        const QJsonObject d = dv.toObject();
        t.dropped.push_back({text(d.value(QStringLiteral("name"))), text(d.value(QStringLiteral("step")))});
    }
    t.programUses = stringList(o.value(QStringLiteral("programUses")));
    return t;
}

struct InventoryColumn {
    QString table;
    QString column;
    QString type;
};

std::vector<InventoryColumn> parseInventory(const QByteArray& bytes)
{
    std::vector<InventoryColumn> out;
    QSet<QString> seen;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() < 3 || f[0].trimmed().isEmpty() || f[1].trimmed().isEmpty() || f[2].trimmed().isEmpty())
            throw SchemaError(QStringLiteral("template_columns.tsv, linha %1: esperados TABELA, COLUNA e TIPO "
                                             "separados por TAB")
                                  .arg(i + 1));
        InventoryColumn c{f[0].trimmed(), f[1].trimmed(), f[2].trimmed()};
        const QString k = key(c.table) + QLatin1Char('.') + key(c.column);
        if (seen.contains(k)) {
            auto prev = std::find_if(out.begin(), out.end(), [&](const InventoryColumn& p) {
                return key(p.table) == key(c.table) && key(p.column) == key(c.column);
            });
            if (prev->type.compare(c.type, Qt::CaseInsensitive) != 0)
                throw SchemaError(QStringLiteral("template_columns.tsv, linha %1: %2.%3 já declarada com o tipo %4")
                                      .arg(i + 1)
                                      .arg(c.table, c.column, prev->type));
            continue;
        }
        seen.insert(k);
        out.push_back(std::move(c));
    }
    return out;
}

// Final column order of a template table: its primary-key columns, then the
// inventory's columns in file order, then the entry's own columns.
void mergeInventory(Table& t, const std::vector<InventoryColumn>& inventory)
{
    std::vector<Column> fromInventory;
    for (const InventoryColumn& c : inventory) {
        if (key(c.table) != key(t.name) || t.column(c.column))
            continue;
        if (t.origin == TableOrigin::Step)
            throw SchemaError(QStringLiteral("template_columns.tsv: %1.%2 não está na tabela %1, que é criada "
                                             "por um passo e tem todas as colunas declaradas")
                                  .arg(t.name, c.column));
        Column col;
        col.name = c.column;
        col.type = c.type;
        col.fromInventory = true;
        fromInventory.push_back(std::move(col));
    }
    if (t.origin == TableOrigin::Step || (fromInventory.empty() && !t.primaryKey))
        return; // a step table keeps its declared order
    QSet<QString> pk;
    if (t.primaryKey)
        for (const QString& c : t.primaryKey->columns)
            pk.insert(key(c));
    std::vector<Column> merged;
    auto take = [&](std::vector<Column>& from, bool wantPk) {
        for (Column& c : from)
            if (pk.contains(key(c.name)) == wantPk)
                merged.push_back(c);
    };
    // Key columns in key order first.
    if (t.primaryKey) {
        for (const QString& name : t.primaryKey->columns) {
            auto match = [&](const Column& c) { return key(c.name) == key(name); };
            auto own = std::find_if(t.columns.begin(), t.columns.end(), match);
            auto inv = std::find_if(fromInventory.begin(), fromInventory.end(), match);
            if (own != t.columns.end())
                merged.push_back(*own);
            else if (inv != fromInventory.end())
                merged.push_back(*inv);
        }
    }
    take(fromInventory, false);
    take(t.columns, false);
    t.columns = std::move(merged);
}

} // namespace

const Column* Table::column(const QString& n) const
{
    const QString k = key(n);
    for (const Column& c : columns)
        if (key(c.name) == k)
            return &c;
    return nullptr;
}

const Table* DeclaredSchema::table(const QString& name) const
{
    const QString k = key(name);
    for (const Table& t : tables_)
        if (key(t.name) == k)
            return &t;
    return nullptr;
}

DeclaredSchema DeclaredSchema::fromSources(const SchemaSources& sources)
{
    DeclaredSchema s;
    QSet<QString> names;
    for (const auto& [file, bytes] : sources.tables) {
        QJsonParseError err;
        const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
        if (err.error != QJsonParseError::NoError)
            throw SchemaError(
                QStringLiteral("%1: JSON inválido na posição %2: %3").arg(file).arg(err.offset).arg(err.errorString()));
        if (!doc.isObject() || !doc.object().value(QStringLiteral("tables")).isArray())
            throw SchemaError(QStringLiteral("%1: esperado {\"tables\": [...]}").arg(file));
        for (const QJsonValue& tv : doc.object().value(QStringLiteral("tables")).toArray()) {
            Table t = parseTable(tv.toObject(), file);
            if (names.contains(key(t.name))) {
                const Table* first = s.table(t.name);
                throw SchemaError(
                    QStringLiteral("A tabela %1 está declarada em %2 e em %3").arg(t.name, first->sourceFile, file));
            }
            names.insert(key(t.name));
            s.tables_.push_back(std::move(t));
        }
    }

    const std::vector<InventoryColumn> inventory = parseInventory(sources.templateColumns);
    for (Table& t : s.tables_)
        mergeInventory(t, inventory);
    // Tables that only the inventory names come from the template as they are.
    for (const InventoryColumn& c : inventory) {
        if (names.contains(key(c.table)))
            continue;
        names.insert(key(c.table));
        Table t;
        t.name = c.table;
        t.origin = TableOrigin::Template;
        t.sourceFile = QStringLiteral("template_columns.tsv");
        mergeInventory(t, inventory);
        s.tables_.push_back(std::move(t));
    }

    for (const auto& [file, bytes] : sources.rows) {
        const QString tableName = file.section(QLatin1Char('.'), 0, 0);
        const Table* t = s.table(tableName);
        if (!t)
            throw SchemaError(QStringLiteral("rows/%1: tabela %2 não declarada").arg(file, tableName));
        CsvTable csv = readCsv(bytes, QStringLiteral("rows/") + file);
        for (const QString& c : csv.header)
            if (!t->column(c))
                throw SchemaError(QStringLiteral("rows/%1: a tabela %2 não tem a coluna %3").arg(file, t->name, c));
        s.rows_.push_back({t->name, file, csv.header, std::move(csv.records)});
    }
    return s;
}

namespace {

void readFolder(const QString& folder, const QString& pattern, std::map<QString, QByteArray>& into)
{
    QDir dir(folder);
    const QStringList files = dir.entryList({pattern}, QDir::Files, QDir::Name);
    for (const QString& f : files) {
        QFile file(dir.filePath(f));
        if (!file.open(QIODevice::ReadOnly))
            throw SchemaError(QStringLiteral("Não foi possível ler %1").arg(file.fileName()));
        into[f] = file.readAll();
    }
}

} // namespace

SchemaSources DeclaredSchema::sourcesFromDirectory(const QString& folder)
{
    SchemaSources s;
    readFolder(folder + QStringLiteral("/tables"), QStringLiteral("*.json"), s.tables);
    readFolder(folder + QStringLiteral("/rows"), QStringLiteral("*.csv"), s.rows);
    QFile inv(folder + QStringLiteral("/template_columns.tsv"));
    if (inv.exists()) {
        if (!inv.open(QIODevice::ReadOnly))
            throw SchemaError(QStringLiteral("Não foi possível ler %1").arg(inv.fileName()));
        s.templateColumns = inv.readAll();
    }
    return s;
}

SchemaSources DeclaredSchema::embeddedSources()
{
    initSchemaResources();
    return sourcesFromDirectory(kResourceRoot);
}

const DeclaredSchema& DeclaredSchema::embedded()
{
    static const DeclaredSchema schema = fromSources(embeddedSources());
    return schema;
}

DeclaredSchema::Problems DeclaredSchema::check() const
{
    Problems p;
    // Index names share one name space with tables in the database file.
    std::map<QString, std::vector<std::pair<const Table*, const Index*>>> indexNames;
    for (const Table& t : tables_)
        for (const Index& i : t.indexes)
            indexNames[key(i.name)].push_back({&t, &i});
    for (const auto& [name, uses] : indexNames) {
        if (table(name))
            p.errors << QStringLiteral("O índice %1 de %2 tem o nome de uma tabela")
                            .arg(uses.front().second->name, uses.front().first->name);
        if (uses.size() > 1)
            for (const auto& [t, i] : uses)
                if (!i->unique)
                    p.errors << QStringLiteral(
                                    "O índice %1 de %2 não é único e tem o nome de um índice de "
                                    "outra tabela")
                                    .arg(i->name, t->name);
    }

    for (const Table& t : tables_) {
        const QString where = t.name;
        QSet<QString> cols;
        if (t.columns.empty())
            p.errors << QStringLiteral("%1: tabela sem colunas").arg(where);
        for (const Column& c : t.columns) {
            if (cols.contains(key(c.name)))
                p.errors << QStringLiteral("%1: coluna %2 repetida").arg(where, c.name);
            cols.insert(key(c.name));
            try {
                sqliteColumnType(c.type);
            } catch (const SchemaError& e) {
                p.errors << QStringLiteral("%1.%2: %3").arg(where, c.name, e.message());
            }
        }
        auto checkColumns = [&](const QStringList& list, const QString& what) {
            if (list.isEmpty())
                p.errors << QStringLiteral("%1: %2 sem colunas").arg(where, what);
            for (const QString& c : list)
                if (!t.column(c))
                    p.errors << QStringLiteral("%1: %2 usa a coluna %3, que a tabela não tem").arg(where, what, c);
        };
        if (t.primaryKey)
            checkColumns(t.primaryKey->columns, QStringLiteral("a chave primária"));
        for (const KeyConstraint& u : t.unique)
            checkColumns(u.columns, QStringLiteral("a restrição única %1").arg(u.name));
        for (const Index& i : t.indexes)
            checkColumns(i.columns, QStringLiteral("o índice %1").arg(i.name));
        for (const ForeignKey& fk : t.foreignKeys) {
            const QString what =
                QStringLiteral("a chave estrangeira %1").arg(fk.name.isEmpty() ? fk.references : fk.name);
            checkColumns(fk.columns, what);
            const Table* parent = table(fk.references);
            if (!parent) {
                p.gaps << QStringLiteral("%1: %2 aponta para a tabela %3, que não está declarada")
                              .arg(where, what, fk.references);
                continue;
            }
            if (fk.columns.size() != fk.refColumns.size()) {
                p.errors << QStringLiteral("%1: %2 tem %3 colunas e aponta para %4")
                                .arg(where, what)
                                .arg(fk.columns.size())
                                .arg(fk.refColumns.size());
                continue;
            }
            QSet<QString> ref;
            for (const QString& c : fk.refColumns) {
                if (!parent->column(c))
                    p.errors << QStringLiteral("%1: %2 aponta para a coluna %3.%4, que não existe")
                                    .arg(where, what, parent->name, c);
                ref.insert(key(c));
            }
            auto sameSet = [&](const QStringList& cs) {
                if (cs.size() != ref.size())
                    return false;
                for (const QString& c : cs)
                    if (!ref.contains(key(c)))
                        return false;
                return true;
            };
            bool keyed = parent->primaryKey && sameSet(parent->primaryKey->columns);
            for (const KeyConstraint& u : parent->unique)
                keyed = keyed || sameSet(u.columns);
            for (const Index& i : parent->indexes)
                keyed = keyed || (i.unique && sameSet(i.columns));
            if (!keyed)
                p.errors << QStringLiteral("%1: %2 aponta para (%3) de %4, que não é chave primária nem única")
                                .arg(where, what, fk.refColumns.join(QStringLiteral(", ")), parent->name);
        }
        for (const UnkeyedReference& r : t.unkeyedReferences) {
            const QString what = QStringLiteral("a referência sem chave a %1").arg(r.references);
            checkColumns(r.columns, what);
            const Table* parent = table(r.references);
            if (!parent) {
                p.errors << QStringLiteral("%1: %2 aponta para uma tabela que não está declarada").arg(where, what);
                continue;
            }
            for (const QString& c : r.columns)
                if (!parent->column(c))
                    p.errors
                        << QStringLiteral("%1: %2 usa a coluna %3, que %4 não tem").arg(where, what, c, parent->name);
        }
        for (const QString& c : t.programUses)
            if (!t.column(c))
                p.gaps << QStringLiteral("%1: o programa usa a coluna %2, que nenhuma declaração dá").arg(where, c);
    }
    return p;
}

} // namespace corvane::schema
