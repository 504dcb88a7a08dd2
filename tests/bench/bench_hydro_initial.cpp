// The initial-condition text import of the hydrodynamic window at size:
// 200,000 node lines (a comment every 1,000 lines) in one transaction, in
// lines per second against plain prepared updates of the same rows.
#include "CondicaoInicialHidro.h"
#include "ShellTestSupport.h"
#include "SqliteStatement.h"
#include "TdmKqz.h"
#include "bench_timing.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Compares the text import with prepared updates of the same nodes, each as the best of three. The
// rows of model 12 and mesh 1 for nodes 1 to nos must exist beforehand, since an UPDATE that
// matches no row changes nothing and would time an empty operation.
void importa(int nos)
{
    QStringList arquivo;
    for (int n = 1; n <= nos; ++n) {
        // A comment line comes before nodes 1, 1001, 2001 and so on: 200 of them for 200,000
        // nodes, labelled 0 to 199.
        if (n % 1000 == 1)
            arquivo << QStringLiteral("# bloco %1").arg(n / 1000);
        // Elevations cycle from 0 to 0.096; node 98, for example, gives "98 0.001 0.01 -0.02".
        arquivo << QStringLiteral("%1 %2 %3 %4").arg(n).arg(0.001 * (n % 97)).arg(0.01).arg(-0.02);
    }
    TImportacaoUi ui;
    bool ok = true;
    // The import stands before && so that it runs in all three repetitions, and one failure keeps
    // ok false to the end.
    const double t = bench::bestOf(3, [&] { ok = ImportaCondicaoInicialTexto(arquivo, 12, 1, nos, ui) && ok; });
    TADOConnectionZV& db = ProjectConnection();
    const double plano = bench::bestOf(3, [&] {
        // One transaction around the whole loop, so the cost of a commit is paid once and not per
        // row.
        db.BeginTrans();
        corvane::SqliteStatement up(db.handle(),
                                    QStringLiteral("UPDATE CONDICAOINICIAL SET CDIELEVACAO=?1, CDIU=?2, CDIV=?3 "
                                                   "WHERE MDHID=12 AND MALID=1 AND NONUMERO=?4"));
        for (int n = 1; n <= nos; ++n) {
            // SQLite takes no new bindings on a statement that has been stepped until it is reset.
            up.reset();
            up.bind(1, 0.001 * (n % 97));
            up.bind(2, 0.01);
            up.bind(3, -0.02);
            up.bind(4, n);
            up.step();
        }
        db.CommitTrans();
    });
    std::printf("initial-condition import: %d lines in %.3f s, %.0f lines/s (plain prepared updates: %.0f rows/s)%s\n",
                nos, t, nos / t, nos / plano, ok ? "" : " (FAILED)");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    shelltest::isolateSettings();
    shelltest::ScratchDir scratch;
    const QString file = scratch.path(QStringLiteral("projeto.mdb"));
    shelltest::copyTemplate(file);
    const int nos = 200000;
    // The recursive query counts from 1 to nos, and the node and condition rows both come from
    // that count, so every UPDATE in importa finds its row.
    const QString sql = QStringLiteral(
                            "BEGIN; INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1/');"
                            "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (1, 1, 'grande');"
                            "INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH) VALUES "
                            "(12, 1, 1, 'mh');"
                            "WITH RECURSIVE e(n) AS (SELECT 1 UNION ALL SELECT n+1 FROM e WHERE n<%2) "
                            "INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY) SELECT 1, n, n, 0 FROM e;"
                            "INSERT INTO CONDICAOINICIAL (MDHID, MALID, NONUMERO, CDIELEVACAO, CDIU, CDIV) "
                            "SELECT 12, 1, NONUMERO, 0, 0, 0 FROM [NO]; COMMIT;")
                            .arg(scratch.path())
                            .arg(nos);
    shelltest::execRaw(file, sql);
    shelltest::Recorder rec;
    auto module = shelltest::openModule(file, rec);
    importa(nos);
    return 0;
}
