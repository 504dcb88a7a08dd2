/*
 * Runs the schema upgrade on a base file and turns its outcome into plain values that tests can
 * compare. The upgrade collects log lines through a callback and answers yes to questions, while
 * the reading functions open the file read-only and return its columns as sets or its rows as
 * text. The conversion check chains these for each case: write a base at an old version, upgrade
 * it, then query it.
 */
#include "UpgradeRunSupport.h"

#include "SchemaMigration.h"
#include "SchemaTestSupport.h"
#include "SqliteDatabase.h"
#include "TADOMigration.h"
#include "VersionText.h"

#include <gtest/gtest.h>

namespace corvane::schema::test {

Layout layout(const QString& file)
{
    SqliteDatabase db(file, SqliteDatabase::Mode::ReadOnly);
    Layout out;
    db.forEachRow(QStringLiteral("SELECT m.name, p.name FROM sqlite_master m, pragma_table_info(m.name) p "
                                 "WHERE m.type='table'"),
                  [&](const QVariantList& r) { out[r[0].toString().toUpper()].insert(r[1].toString().toUpper()); });
    return out;
}

QStringList layoutDifferences(Layout got, const Layout& want)
{
    QStringList out;
    for (const auto& [table, columns] : want) {
        // A missing table is reported once, not again for each of its columns.
        if (!got.count(table)) {
            out << QStringLiteral("missing table ") + table;
            continue;
        }
        for (const QString& c : columns)
            if (!got[table].count(c))
                out << QStringLiteral("missing ") + table + u'.' + c;
        for (const QString& c : got[table])
            if (!columns.count(c))
                out << QStringLiteral("extra ") + table + u'.' + c;
    }
    for (const auto& [table, columns] : got)
        if (!want.count(table))
            out << QStringLiteral("extra table ") + table;
    return out;
}

UpgradeRun upgrade(const QString& file, StepTable steps)
{
    UpgradeRun run;
    SchemaMigration m(std::move(steps), nullptr, tadoWorkingCopy());
    m.setCallbacks({[&](const QString& l) { run.log << l; }, [](const QString&) { return true; }, QLatin1Char(',')});
    FileTarget target(file);
    run.result = m.verVersao(target);
    return run;
}

QStringList loggedVersions(const UpgradeRun& run)
{
    QStringList versions;
    // The line "2,52 - text" gives "2,52"; a line without the separator is returned whole.
    for (const QString& line : run.log)
        versions << line.section(QStringLiteral(" - "), 0, 0);
    return versions;
}

QString rowsText(const QString& file, const QString& sql)
{
    SqliteDatabase db(file, SqliteDatabase::Mode::ReadOnly);
    QStringList out;
    db.forEachRow(sql, [&](const QVariantList& r) {
        QStringList fields;
        for (const QVariant& v : r)
            fields << (v.isNull() ? QStringLiteral("null") : v.toString());
        out << fields.join(u',');
    });
    return out.join(u'|');
}

void checkConversions(std::span<const Conversion> cases, double last)
{
    ScratchDir dir;
    for (const Conversion& c : cases) {
        // Every case uses this same path, so a fresh start depends on writeBaseAtVersion replacing
        // what the previous case left.
        const QString file = dir.path(QStringLiteral("base.MD_"));
        QStringList rows;
        for (const char* r : c.rows)
            rows << QString::fromUtf8(r);
        writeBaseAtVersion(file, c.stored, versionText(c.stored), rows);
        // The log is kept because it is printed when the converted rows differ.
        const UpgradeRun run = upgrade(file, stepsThenCurrent(last));
        EXPECT_TRUE(run.result) << c.name;
        EXPECT_EQ(rowsText(file, QString::fromUtf8(c.query)), QString::fromUtf8(c.expected))
            << c.name << "\n"
            << run.log.join(u'\n').toStdString();
    }
}

} // namespace corvane::schema::test
