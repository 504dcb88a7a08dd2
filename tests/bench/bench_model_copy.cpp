// The copy of a 100,000-node mesh (200,000 elements) with a hydrodynamic
// model holding 100,000 initial-condition rows, inside the project base and
// into another base, in seconds per step; beside it the yardsticks: one
// INSERT ... SELECT of the initial conditions and a bare prepared-insert loop
// over them (foreign keys checked, as the program's connections do), and the
// set copies of the same rows alone.
#include "CopyFixture.h"
#include "EstadoCopia.h"
#include "RowCopy.h"
#include "ShellTestSupport.h"
#include "TADOConnectionZV.h"
#include "TdmKqz.h"

#include <sqlite3.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <cstdio>
#include <map>

using namespace copytest;
using corvane::copy::TEscolhaCopia;
using corvane::copy::TEstadoCopia;
using corvane::copy::TItemCopia;

namespace {

constexpr int kNos = 100000;

void fill(const QString& file)
{
    QString sql =
        "BEGIN;"
        "INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (1, 'E');"
        "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'M');"
        "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID, MDHTITULORODADAMH) VALUES (1, 1, 1, 'H');"
        // the model the yardstick copies are written under
        "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID, MDHTITULORODADAMH) VALUES (99, 1, 1, 'Y');"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO NO (MALID, NONUMERO) SELECT 1, i FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
        "INSERT INTO ELEMENTO (MALID, ELENUMERO) SELECT 1, i FROM n;"
        "INSERT INTO CONDICAOINICIAL (MDHID, MALID, NONUMERO) SELECT 1, 1, NONUMERO FROM NO;"
        "COMMIT;";
    execFile(file, sql.arg(kNos).arg(2 * kNos));
}

double seconds(QElapsedTimer& t)
{
    const double s = t.nsecsElapsed() / 1e9;
    t.restart();
    return s;
}

// The steps of one run, timed at the end of each step's rows.
void timedRun(TADOConnectionZV& destino, TEscolhaCopia e, const char* where)
{
    TEstadoCopia estado(destino, e);
    QElapsedTimer t;
    std::map<TItemCopia, double> steps;
    estado.aoFimDoPasso = [&](TItemCopia item) { steps[item] = seconds(t); };
    t.start();
    estado.Executa();
    std::printf("%-28s mesh step %7.2f s   hydrodynamic step %7.2f s\n", where, steps[TItemCopia::Malha],
                steps[TItemCopia::Hidrodinamico]);
}

double bareInsertSelect(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    // The program's connections check foreign keys; so does the yardstick.
    sqlite3_exec(db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    // The comparable statement: every column, the model key overridden.
    QElapsedTimer t;
    t.start();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    QStringList cols = columnNames(file, "CONDICAOINICIAL");
    QStringList sel = cols;
    sel.replaceInStrings(QRegularExpression("^MDHID$"), "99");
    const QString sql = "INSERT INTO CONDICAOINICIAL (" + cols.join(',') + ") SELECT " + sel.join(',') +
                        " FROM CONDICAOINICIAL WHERE MDHID=1";
    sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    const double s = seconds(t);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return s;
}

double barePreparedLoop(const QString& from, const QString& to)
{
    sqlite3 *src = nullptr, *dst = nullptr;
    sqlite3_open(from.toUtf8().constData(), &src);
    sqlite3_open(to.toUtf8().constData(), &dst);
    sqlite3_exec(dst, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    const QStringList cols = columnNames(from, "CONDICAOINICIAL");
    QStringList marks;
    for (int i = 0; i < cols.size(); ++i)
        marks << "?";
    QElapsedTimer t;
    t.start();
    sqlite3_exec(dst, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *read = nullptr, *write = nullptr;
    sqlite3_prepare_v2(src, "SELECT * FROM CONDICAOINICIAL WHERE MDHID=1", -1, &read, nullptr);
    sqlite3_prepare_v2(
        dst,
        ("INSERT INTO CONDICAOINICIAL (" + cols.join(',') + ") VALUES (" + marks.join(',') + ")").toUtf8().constData(),
        -1, &write, nullptr);
    while (sqlite3_step(read) == SQLITE_ROW) {
        for (int i = 0; i < cols.size(); ++i)
            sqlite3_bind_value(write, i + 1, sqlite3_column_value(read, i));
        sqlite3_bind_int(write, 1, 99);
        sqlite3_step(write);
        sqlite3_reset(write);
    }
    sqlite3_finalize(read);
    sqlite3_finalize(write);
    const double s = seconds(t);
    sqlite3_exec(dst, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(src);
    sqlite3_close(dst);
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    shelltest::isolateSettings();
    shelltest::ScratchDir dir;
    const QString file = dir.path("estudo.mdb"), other = dir.path("outra.mdb");
    shelltest::copyTemplate(file);
    shelltest::copyTemplate(other);
    fill(file);
    // The target holds the source mesh's nodes and the yardstick's model, so
    // that the rows copied alone into it have their parents.
    execFile(other, QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (7, 'Alvo');"
                                   "INSERT INTO MALHA (MALID, ESTID) VALUES (1, 7);"
                                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                   "INSERT INTO NO (MALID, NONUMERO) SELECT 1, i FROM n;"
                                   "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID) VALUES (99, 1, 7);")
                        .arg(kNos));
    shelltest::Recorder rec;
    auto dm = shelltest::openModule(file, rec);

    const double insertSelect = bareInsertSelect(file);
    dm->DefineProvedor(dm->bdPara, other);
    const double preparedLoop = barePreparedLoop(file, other);

    // The set copies of the same rows alone.
    // Each inside a savepoint that is rolled back after the time is taken.
    QElapsedTimer t;
    double naBase = 0, entreBases = 0;
    {
        corvane::Savepoint sp(dm->bdKqzADO);
        t.start();
        CopiaRegistrosNaBase(dm->bdKqzADO, "CONDICAOINICIAL", {{"MDHID", 1}}, {{"MDHID", 99}});
        naBase = seconds(t);
    }
    {
        corvane::Savepoint sp(dm->bdPara);
        t.start();
        CopiaRegistrosEntreBases(dm->bdPara, "CONDICAOINICIAL", {{"MDHID", 1}}, {{"MDHID", 99}});
        entreBases = seconds(t);
    }
    std::printf("%d initial-condition rows\n", kNos);
    std::printf("  one INSERT ... SELECT          %7.3f s   set copy inside the base %7.3f s (%.2fx)\n", insertSelect,
                naBase, naBase / insertSelect);
    std::printf("  bare prepared-insert loop      %7.3f s   set copy into another    %7.3f s (%.2fx)\n", preparedLoop,
                entreBases, entreBases / preparedLoop);

    TEscolhaCopia e;
    e[TItemCopia::Malha] = {1, QStringLiteral("Nova"), 0};
    e[TItemCopia::Hidrodinamico] = {1, QStringLiteral("Cópia"), 1};
    e.vinculaMalha = true;
    timedRun(dm->bdKqzADO, e, "inside the project base:");
    e.outraBase = true;
    e.estudoDestino = 7;
    timedRun(dm->bdPara, e, "into another base:");
    return 0;
}
