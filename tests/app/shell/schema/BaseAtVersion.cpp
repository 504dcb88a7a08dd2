#include "BaseAtVersion.h"

#include "CsvReader.h"
#include "FormerLayout.h"
#include "SchemaAtVersion.h"
#include "SchemaError.h"
#include "SqliteDatabase.h"
#include "SqliteDdl.h"

#include <QFile>

#include <map>

namespace corvane::schema::test {

namespace {

// Tables that a step makes anew existed before it in an older layout; the
// declared one, with the keys of then, stands in for it.
bool existedAt(const Table& t, double version)
{
    if (t.name == QLatin1String("CONSTITUINTES_AGUAS_RASAS"))
        return version >= 6.4;
    // Older templates had the structures' geometry, which step 35.1 drops
    // with the structures and step 35.3 makes anew.
    if (t.name == QLatin1String("GEOMETRIAESTRUTURASUP"))
        return version < 35.1 || version >= 35.3;
    const QString since = FormerLayout::embedded().tableSince(t.name);
    if (!since.isEmpty())
        return presentAt(since, version);
    const bool remade = t.createdNote.contains(QLatin1String("replac")) || FormerLayout::embedded().remade(t.name);
    return remade || tableExistsAt(t, version);
}

// Whether a base at `version` holds a reference row of the template: the
// satellites and shallow-water combinations from 6.4 on (step 6.4 wrote
// them), the stored queries 1 to 8 from 23.4 on and 9 from 38.9 on. The
// constituents are constituentRowsAt's.
bool heldAt(const RowSet& rs, const CsvRecord& r, double version)
{
    if (rs.table == QLatin1String("INF_SATELITE") || rs.table == QLatin1String("CONSTITUINTES_AGUAS_RASAS"))
        return version >= 6.4;
    if (!rs.table.startsWith(QLatin1String("CT_")))
        return false;
    const qsizetype id = rs.columns.indexOf(QStringLiteral("CONSULTAID"));
    const int query = id >= 0 && r[size_t(id)] ? r[size_t(id)]->toInt() : 0;
    return query <= 8 ? version >= 23.4 : version >= 38.9;
}

// The tide constituents a base at `version` holds, in the template's columns:
// a number's row from former/constituents.csv where a line of it covers the
// version (SINCE <= version < UNTIL; a line without a name: the constituent
// did not exist then), else the template's. The old numbers that step 7.65
// moves away exist only in that file.
std::vector<CsvRecord> constituentRowsAt(const RowSet& rs, double version)
{
    QFile f(QStringLiteral(":/corvane/schema/former/constituents.csv"));
    if (!f.open(QIODevice::ReadOnly))
        throw SchemaError(QStringLiteral("former/constituents.csv ausente"));
    const CsvTable former = readCsv(f.readAll(), QStringLiteral("former/constituents.csv"));
    const auto column = [](const QStringList& names, const QString& name) {
        const qsizetype i = names.indexOf(name);
        if (i < 0)
            throw SchemaError(QStringLiteral("former/constituents.csv: sem a coluna %1").arg(name));
        return size_t(i);
    };
    const size_t number = column(rs.columns, QStringLiteral("NCMNUMERO"));
    const size_t formerNumber = column(former.header, QStringLiteral("NCMNUMERO"));
    const size_t formerName = column(former.header, QStringLiteral("NCMNOME"));
    const size_t since = column(former.header, QStringLiteral("SINCE"));
    const size_t until = column(former.header, QStringLiteral("UNTIL"));
    std::map<int, CsvRecord> rows;
    for (const CsvRecord& r : rs.records)
        rows[r[number]->toInt()] = r;
    for (const CsvRecord& line : former.records) {
        if (!FormerLayout::livesAt(line[since].value_or(QString()), line[until].value_or(QString()), version))
            continue;
        const int n = line[formerNumber]->toInt();
        if (!line[formerName]) {
            rows.erase(n);
            continue;
        }
        CsvRecord r(size_t(rs.columns.size()));
        for (size_t i = 0; i < r.size(); ++i)
            r[i] = line[column(former.header, rs.columns[qsizetype(i)])];
        rows[n] = r;
    }
    std::vector<CsvRecord> out;
    for (auto& entry : rows)
        out.push_back(std::move(entry.second));
    return out;
}

// The reference rows a base at `version` holds, in the columns its tables
// have then.
void insertReferenceRows(SqliteDatabase& db, const DeclaredSchema& schema, double version)
{
    for (const RowSet& rs : schema.rows()) {
        const Table* declared = schema.table(rs.table);
        if (!declared || !existedAt(*declared, version))
            continue;
        const Table t = tableAtVersion(*declared, version);
        QStringList names;
        QStringList markers;
        std::vector<size_t> fields;
        for (size_t i = 0; i < size_t(rs.columns.size()); ++i)
            if (t.column(rs.columns[qsizetype(i)])) {
                names << quoteIdentifier(rs.columns[qsizetype(i)]);
                markers << QStringLiteral("?");
                fields.push_back(i);
            }
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(quoteIdentifier(rs.table), names.join(u','), markers.join(u','));
        const bool constituents = rs.table == QLatin1String("NOMECONSTANTEMARE");
        for (const CsvRecord& r : constituents ? constituentRowsAt(rs, version) : rs.records) {
            if (!constituents && !heldAt(rs, r, version))
                continue;
            QVariantList values;
            for (size_t i : fields)
                values << (r[i] ? QVariant(*r[i]) : QVariant());
            db.execute(sql, values);
        }
    }
}

} // namespace

void writeBaseAtVersion(const QString& file, double version, const QString& versionText, const QStringList& extra,
                        const DeclaredSchema& schema)
{
    QFile::remove(file);
    SqliteDatabase db(file, SqliteDatabase::Mode::Create);
    const QStringList shared = sharedIndexNames(schema);
    db.execute(QStringLiteral("BEGIN"));
    for (const Table& declared : schema.tables()) {
        if (!existedAt(declared, version))
            continue;
        const Table t = tableAtVersion(declared, version);
        db.execute(createTableStatement(t, shared));
        for (const QString& sql : createIndexStatements(t, shared))
            db.execute(sql);
    }
    for (const Table& t : FormerLayout::embedded().formerTablesAt(version))
        db.execute(createTableStatement(t, shared));
    insertReferenceRows(db, schema, version);
    if (!versionText.isEmpty())
        db.execute(QStringLiteral("INSERT INTO CODIGOSINTERNOS (CITIPO,CICODIGO,CILINGUAGEM,CISEQ,CIDESCRICAO) "
                                  "VALUES ('VERSAO BASE','VB','P',1,'%1')")
                       .arg(versionText));
    for (const QString& sql : extra)
        db.execute(sql);
    db.execute(QStringLiteral("COMMIT"));
}

StepTable stepsThenCurrent(double last)
{
    StepTable t = StepTable::standard();
    for (auto* list : {&t.onceGroups, &t.loopGroups})
        for (StepGroup& g : *list)
            std::erase_if(g.steps, [last](const MigrationStep& s) { return s.version > last; });
    MigrationStep end;
    end.version = 43.9;
    end.threshold = 43.89999;
    t.group(QStringLiteral("24.1-43.9"))->steps.push_back(end);
    std::erase_if(t.loopGroups, [](const StepGroup& g) { return g.steps.empty(); });
    t.completeAtEnd = false;
    return t;
}

QStringList tableColumns(const QString& file, const QString& table)
{
    SqliteDatabase db(file, SqliteDatabase::Mode::ReadOnly);
    QStringList out;
    db.forEachRow(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table),
                  [&](const QVariantList& r) { out << r.value(0).toString(); });
    return out;
}

} // namespace corvane::schema::test
