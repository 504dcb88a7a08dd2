// Upgrade of a generated 12.2 base with a 100,000-node mesh, two transport
// models with infiltration at every node and a long wind series, to 43.9,
// with the time spent per step group and by the slowest steps.
#include "BaseAtVersion.h"
#include "MigrationStepTable.h"
#include "SchemaMigration.h"
#include "SqliteDatabase.h"
#include "TADOMigration.h"
#include "UpgradeContext.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <map>

using namespace corvane::schema;
using Clock = std::chrono::steady_clock;

namespace {

// Fills the base inside one transaction, with SQLite itself counting out the rows through
// recursive queries. The study, the mesh and the models come first, because the later rows carry
// their keys.
void fill(const QString& file, int nodes, int windSteps)
{
    SqliteDatabase db(file, SqliteDatabase::Mode::ReadWrite);
    db.execute(QStringLiteral("BEGIN"));
    db.execute(
        QStringLiteral("INSERT INTO ESTUDO (ESTID) VALUES (1); INSERT INTO MALHA (MALID, ESTID) VALUES (1, 1);"
                       "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID, MDHMODOTIPOVENTO, "
                       "MDHMODOTIPOINFILTRACAO) VALUES (1, 1, 1, '21', '24');"
                       "INSERT INTO MODELOTRANSPORTE2DH (MT2ID, MALID, MDHID, ESTID, MT2TIPOMODELO) VALUES "
                       "(1, 1, 1, 1, '0'), (2, 1, 1, 1, '1')"));
    // Nodes lie on a lattice 1000 wide. The division is an integer one: node 1234 gets x = 234 *
    // 10 = 2340 and y = 1 * 10 = 10.
    db.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%1) "
                              "INSERT INTO NO (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ) "
                              "SELECT 1, i, (i % 1000) * 10.0, (i / 1000) * 10.0, -5.0 FROM n")
                   .arg(nodes));
    db.execute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%1) "
                       "INSERT INTO VENTOVARIAVELNOTEMPO (VVTID, MDHID, VVTINTENSIDADE, VVTANGULO, VVTPASSOTEMPO) "
                       "SELECT i, 1, 5.0, 90.0, i FROM n")
            .arg(windSteps));
    // Infiltration rates at every node (mode 24), concentrations of both models.
    db.execute(
        QStringLiteral("INSERT INTO ESTACAOINFILTRACAOMH (EITID, MDHID, MALID, NONUMERO, EITTAXA) "
                       "SELECT NONUMERO, 1, 1, NONUMERO, 0.001 FROM NO"));
    // The join has no condition, so every node is paired with both transport models: 100,000 nodes
    // give 200,000 rows. It reads NO and the models, so both must be filled already.
    db.execute(
        QStringLiteral("INSERT INTO CONCINFILTRACAO2DH (MT2ID, MALID, NONUMERO, CITCONCINFILTSAL, "
                       "CITCONCINFILTTEMP, CITCONCINFILTAMONIA, CITCONCINFILTOD) SELECT M.MT2ID, 1, N.NONUMERO, "
                       "30.0, 20.0, 0.1, 6.0 FROM NO N, MODELOTRANSPORTE2DH M"));
    db.execute(QStringLiteral("COMMIT"));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("v12_2.MD_"));
    const auto t0 = Clock::now();
    test::writeBaseAtVersion(file, 12.2, QStringLiteral("12.2"));
    fill(file, 100000, 200000);
    std::printf("generated base: %.2f s\n", std::chrono::duration<double>(Clock::now() - t0).count());

    StepTable steps = StepTable::standard();
    std::map<QString, double> seconds;
    std::map<double, double> stepSeconds;
    // Wraps the body of each step with a clock. This has to be done before the table is moved into
    // the migration below.
    for (auto* list : {&steps.onceGroups, &steps.loopGroups})
        for (StepGroup& g : *list)
            for (MigrationStep& s : g.steps) {
                // The old body is copied first because s.body is about to be replaced; the wrapper
                // would otherwise end up calling itself. Name and version are copied as well,
                // while the two maps are held by reference and must outlive the migration.
                auto body = s.body;
                const QString name = g.name;
                const double version = s.version;
                s.body = [body, name, version, &seconds, &stepSeconds](UpgradeContext& ctx) {
                    const auto start = Clock::now();
                    body(ctx);
                    const double t = std::chrono::duration<double>(Clock::now() - start).count();
                    // Times are added up, not overwritten, so a step that runs several times, or
                    // several steps with the same version number, show their total. A step that
                    // throws adds nothing.
                    seconds[name] += t;
                    stepSeconds[version] += t;
                };
            }

    SchemaMigration m(std::move(steps), nullptr, tadoWorkingCopy());
    // Log lines go to the console and each question is answered yes, so the upgrade runs
    // unattended.
    m.setCallbacks({[](const QString& l) { std::printf("log: %s\n", qPrintable(l)); },
                    [](const QString&) { return true; }, QLatin1Char('.')});
    test::FileTarget target(file);
    const auto t1 = Clock::now();
    // This clock also covers the work done outside the steps, so the group times below add up to
    // less than the total.
    m.verVersao(target);
    std::printf("whole upgrade from 12.2 to 43.9 (copy, steps, completion, key check, rename): %.2f s\n",
                std::chrono::duration<double>(Clock::now() - t1).count());
    for (const auto& [group, s] : seconds)
        std::printf("  group %-10s %.3f s\n", qPrintable(group), s);
    std::printf("steps over 0.1 s:\n");
    // The map is ordered by version, so the slow steps appear in version order and not by
    // duration.
    for (const auto& [version, s] : stepSeconds)
        if (s > 0.1)
            std::printf("  step %-6g %.3f s\n", version, s);
    return 0;
}
