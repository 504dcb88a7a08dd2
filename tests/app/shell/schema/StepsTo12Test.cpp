// The steps from 1.1 to 12.2 on bases as the old versions left them, through
// the connection the program upgrades with.
#include "BaseAtVersion.h"
#include "MigrationStepTable.h"
#include "SchemaError.h"
#include "SchemaMigration.h"
#include "SchemaTestSupport.h"
#include "SqliteDatabase.h"
#include "TADOMigration.h"
#include "VersionText.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace corvane::schema;
using corvane::schema::test::ScratchDir;
using corvane::schema::test::writeBaseAtVersion;

namespace {

class FileTarget : public MigrationTarget {
public:
    explicit FileTarget(const QString& file) : file_(file) {}
    QString databaseFile() const override { return file_; }
    void close() override {}
    void open() override {}

private:
    QString file_;
};

// The standard steps, and a stand-in for the later ones that ends the run at
// the current version.
StepTable stepsThenCurrent()
{
    StepTable t = StepTable::standard();
    MigrationStep end;
    end.version = 43.9;
    end.threshold = 43.89999;
    t.group(QStringLiteral("24.1-43.9"))->steps.push_back(end);
    std::erase_if(t.loopGroups, [](const StepGroup& g) { return g.steps.empty(); });
    return t;
}

// The first step that a base at `version` runs.
double firstStep(double version)
{
    const StepTable t = StepTable::standard();
    for (const auto* list : {&t.onceGroups, &t.loopGroups})
        for (const StepGroup& g : *list)
            for (const MigrationStep& s : g.steps)
                if (s.applies(version))
                    return s.version;
    return 0;
}

TEST(StepsTo12, FirstStepOfAStoredVersion)
{
    const struct {
        double stored;
        double first;
    } cases[] = {
        {0.5, 1.1}, {1.0, 1.2}, {1.1999, 1.3}, {2.5, 2.51}, {2.52, 2.53}, {4.42, 4.5}, {6.39999, 6.4}, {6.4, 6.45},
        {6.41, 6.5}, {6.8, 6.9}, {6.85, 6.9}, {7.65, 7.8}, {9.99, 9.9912}, {9.9912, 9.992}, {10.05, 10.1},
        {12.0, 12.1}, {12.1, 12.2},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(firstStep(c.stored), c.first) << c.stored;
}

// Column names per table of a base, upper case, order aside.
std::map<QString, std::set<QString>> layout(const QString& file)
{
    SqliteDatabase db(file, SqliteDatabase::Mode::ReadOnly);
    std::map<QString, std::set<QString>> out;
    db.forEachRow(QStringLiteral("SELECT m.name, p.name FROM sqlite_master m, pragma_table_info(m.name) p "
                                 "WHERE m.type='table'"),
                  [&](const QVariantList& r) { out[r[0].toString().toUpper()].insert(r[1].toString().toUpper()); });
    return out;
}

struct UpgradeRun {
    QStringList log;
    bool result = false;
};

UpgradeRun upgrade(const QString& file, StepTable steps = stepsThenCurrent())
{
    UpgradeRun run;
    SchemaMigration m(std::move(steps), nullptr, tadoWorkingCopy());
    m.setCallbacks({[&](const QString& l) { run.log << l; }, [](const QString&) { return true; }, QLatin1Char(',')});
    FileTarget target(file);
    run.result = m.verVersao(target);
    return run;
}

TEST(StepsTo12, AVersionOneBaseLogsTheStepsThatFailByDesignAndReachesTheLayoutOf12_2)
{
    ScratchDir dir;
    const QString file = dir.path(QStringLiteral("v1.MD_"));
    writeBaseAtVersion(file, 1.0, QStringLiteral("1.0"), {QStringLiteral("INSERT INTO ESTUDO (ESTID) VALUES (1)")});
    const UpgradeRun run = upgrade(file);
    ASSERT_TRUE(run.result);
    QStringList versions;
    for (const QString& line : run.log)
        versions << line.section(QStringLiteral(" - "), 0, 0);
    EXPECT_EQ(versions, (QStringList{"2,52", "4,2", "4,42", "4,7", "6,5"})) << run.log.join(u'\n').toStdString();

    const QString expected = dir.path(QStringLiteral("v12_2.MD_"));
    writeBaseAtVersion(expected, 12.2, QStringLiteral("12.2"));
    std::map<QString, std::set<QString>> got = layout(file);
    const std::map<QString, std::set<QString>> want = layout(expected);
    // Step 1.1 does not run for a base stored as 1.0: its table comes with
    // the completion at the end of the run.
    std::map<QString, std::set<QString>> wanted = want;
    wanted.erase(QStringLiteral("CONDFRONTTERRALAGRANGEANO"));
    wanted[QStringLiteral("FONTEDRIFTAN")].erase(QStringLiteral("FONFORMAREGIAOFONTE"));
    for (const auto& [table, columns] : wanted) {
        ASSERT_TRUE(got.count(table)) << table.toStdString();
        std::set<QString> missing, extra;
        std::set_difference(columns.begin(), columns.end(), got[table].begin(), got[table].end(),
                            std::inserter(missing, missing.begin()));
        std::set_difference(got[table].begin(), got[table].end(), columns.begin(), columns.end(),
                            std::inserter(extra, extra.begin()));
        EXPECT_TRUE(missing.empty() && extra.empty())
            << table.toStdString() << " missing " << QStringList(missing.begin(), missing.end()).join(u',').toStdString()
            << " extra " << QStringList(extra.begin(), extra.end()).join(u',').toStdString();
    }
    for (const auto& [table, columns] : got)
        EXPECT_TRUE(want.count(table)) << "extra table " << table.toStdString();
    SqliteDatabase db(file, SqliteDatabase::Mode::ReadOnly);
    EXPECT_EQ(db.value(QStringLiteral("PRAGMA integrity_check"))->toString(), QStringLiteral("ok"));
}

} // namespace
