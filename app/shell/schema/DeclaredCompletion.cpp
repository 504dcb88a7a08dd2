#include "DeclaredCompletion.h"

#include "SchemaAtVersion.h"
#include "SchemaEdit.h"
#include "SqliteDdl.h"

#include <algorithm>

namespace corvane::schema {

namespace {

// Vocabularies whose Portuguese rows no step writes.
const char* const kPortugueseOnlyInTemplate[] = {"CONDICAOLIMITE", "TIPOFRONTEIRA", "TIPOFRONTEIRAABERTA",
                                                 "TIPOFRONTEIRATERRA", "TIPONOTERRA"};

void writeMissingCodeRows(MigrationConnection& db, const DeclaredSchema& schema)
{
    for (const RowSet& rs : schema.rows()) {
        if (rs.table != QLatin1String("CODIGOSINTERNOS"))
            continue;
        const qsizetype t = rs.columns.indexOf(QStringLiteral("CITIPO"));
        const qsizetype c = rs.columns.indexOf(QStringLiteral("CICODIGO"));
        const qsizetype l = rs.columns.indexOf(QStringLiteral("CILINGUAGEM"));
        const qsizetype s = rs.columns.indexOf(QStringLiteral("CISEQ"));
        const qsizetype d = rs.columns.indexOf(QStringLiteral("CIDESCRICAO"));
        if (t < 0 || c < 0 || l < 0 || s < 0 || d < 0)
            continue;
        for (const CsvRecord& r : rs.records) {
            const QString type = r[t].value_or(QString());
            if (r[l].value_or(QString()) != QLatin1String("P") ||
                std::none_of(std::begin(kPortugueseOnlyInTemplate), std::end(kPortugueseOnlyInTemplate),
                             [&](const char* v) { return type == QLatin1String(v); }))
                continue;
            db.execute(QStringLiteral("INSERT INTO CODIGOSINTERNOS (CITIPO,CICODIGO,CILINGUAGEM,CISEQ,CIDESCRICAO) "
                                      "SELECT :T,:C,'P',:S,:D WHERE NOT EXISTS (SELECT 1 FROM CODIGOSINTERNOS "
                                      "WHERE CITIPO=:T2 AND CICODIGO=:C2 AND CILINGUAGEM='P')"),
                       {type, r[c].value_or(QString()), r[s].value_or(QString()), r[d].value_or(QString()), type,
                        r[c].value_or(QString())});
        }
    }
}

} // namespace

void completeDeclaredSchema(MigrationConnection& db, const DeclaredSchema& schema,
                            const std::function<void(const QString&)>& log)
{
    SchemaEdit edit(db);
    const QStringList shared = sharedIndexNames(schema);
    for (const Table& t : schema.tables()) {
        if (!edit.hasTable(t.name)) {
            db.executeNative(createTableStatement(t, shared));
            for (const QString& sql : createIndexStatements(t, shared))
                db.executeNative(sql);
            log(QStringLiteral("Tabela %1 criada vazia ao fim da atualização.").arg(t.name));
            continue;
        }
        const QStringList present = edit.columns(t.name);
        for (const Column& c : t.columns) {
            if (present.contains(c.name, Qt::CaseInsensitive))
                continue;
            ColumnDefinition def = definitionOf(c);
            // A NOT NULL column without a default could not be added to rows
            // that exist; it comes as a plain column.
            if (def.notNull && def.defaultValue.isEmpty())
                def.notNull = false;
            edit.addColumn(t.name, def);
            log(QStringLiteral("Campo %1.%2 criado vazio ao fim da atualização.").arg(t.name, c.name));
        }
    }
    writeMissingCodeRows(db, schema);
}

} // namespace corvane::schema
