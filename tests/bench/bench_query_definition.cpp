// Storing and test-running a stored query with 10 parameters over a
// 100,000-row table in the definition window: seconds for the store (the
// synchronisation of the parameter rows included) and for the test run,
// against opening the statement alone with the same values. Run by hand
// (offscreen):
//   QT_QPA_PLATFORM=offscreen bench_query_definition <template base>
#include "QueryDefinitionRules.h"
#include "ReadOnlyQuery.h"
#include "TADOConnectionZV.h"
#include "TMetaConsulta.h"
#include "TfrmCT_MontaCons.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Reads the timer without restarting it, so the caller must restart it before each stage or the
// figures accumulate.
double seconds(QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e9;
}

} // namespace

// Prepares a scratch copy of the template base, then times the store, the plain open and the test
// run in that order. Returns 2 when the argument is missing or the copy fails, and 1 when the test
// run does not leave SQLCORRETA at T. The time targets are only printed and do not affect the exit
// code.
int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this must come first. A
    // value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_query_definition <template base>\n");
        return 2;
    }
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("bench.mdb"));
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), base))
        return 2;
    // QFile::copy carries the permissions of the source over, so a read-only template would give a
    // base that the statements below could not change.
    QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner);
    TADOConnectionZV db(QStringLiteral("Data Source=") + base);
    db.Open();
    db.ExecuteNative(QStringLiteral("DELETE FROM CT_PARAMS; DELETE FROM CT_CONSULTAS"));
    db.ExecuteNative(
        QStringLiteral("CREATE TABLE GRANDE (A INTEGER, B REAL, C TEXT, D REAL, E INTEGER, F TEXT, "
                       "G REAL, H TEXT)"));
    db.ExecuteNative(QStringLiteral(
        "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 100000) "
        "INSERT INTO GRANDE SELECT I, I * 0.5, 'texto ' || I, I / 7.0, I % 13, 'outro ' || (I % 101), I * 1.5, "
        "'fim' FROM N"));
    // Ten parameters, typed Integer and Float, that keep every row.
    QStringList conditions;
    // A runs from 1 to 100,000, so "A > -:P1" holds for every row as long as the parameter is zero
    // or positive. The row count checked after the open depends on this.
    for (int i = 1; i <= 10; ++i)
        conditions << QStringLiteral("A > -:P%1").arg(i);
    const QString sql = QStringLiteral("SELECT * FROM GRANDE WHERE ") + conditions.join(QStringLiteral(" AND "));
    // CT_PARAMS was emptied above and this placeholder SQL names no parameter, so the ten
    // parameter rows come from the store being timed.
    db.ExecuteNative(
        QStringLiteral("INSERT INTO CT_CONSULTAS (CONSULTAID, NOMECONSULTA, TITULO, DESCRICAO, "
                       "TIPOCONSULTA, SQL, USRID, APPNAME) VALUES (500, 'Grande', 'Grande', 'D', 1, "
                       "'SELECT 1', 0, '')"));
    MetaConsulta().setConnection(&db);
    MetaConsulta().UsesBibSecurity = false;
    // An empty callback, so that a call to it opens nothing during the benchmark.
    TfrmCT_MontaCons::abreConsulta() = [](int, int) {};

    TfrmCT_MontaCons w;
    w.CheckFlag = true;
    w.show();
    // Handles the events queued by show() before the timer starts, which keeps them out of the
    // store figure.
    QApplication::processEvents();

    QElapsedTimer t;
    t.start();
    w.memSQL()->setPlainText(sql);
    w.tblConsutab().FieldByName(QStringLiteral("SQL")).setValue(sql);
    w.gravaConsulta();
    const double store = seconds(t);
    // Odd parameters get type 2 and even ones type 4, the same choice as in the valorTeste calls
    // below. The update bypasses the window's dataset, hence the Requery after it. Neither is
    // timed.
    for (int i = 1; i <= 10; ++i)
        db.ExecuteNative(
            QStringLiteral("UPDATE CT_PARAMS SET TIPOPARAM = %1 WHERE NOMEPARAM = 'P%2'").arg(i % 2 ? 2 : 4).arg(i));
    w.sqlParams().Requery();

    // Opened twice: the first open warms the read connection and the cache.
    double openAlone = 0;
    for (int pass = 0; pass < 2; ++pass) {
        t.restart();
        TConsultaLeitura q(&MetaConsulta().ReadConnection());
        q.setSQLText(sql);
        for (int i = 1; i <= 10; ++i)
            q.SetParam(QStringLiteral("P%1").arg(i), valorTeste(i % 2 ? 2 : 4));
        q.Open();
        if (q.RecordCount() != 100000)
            std::fprintf(stderr, "the statement kept %d rows\n", q.RecordCount());
        // Overwritten on each pass, so the figure kept is the second one. It includes building the
        // query and setting its parameters.
        openAlone = seconds(t);
    }

    t.restart();
    w.btnVisualizaClick();
    const double testRun = seconds(t);

    const bool passed = w.tblConsutab().FieldByName(QStringLiteral("SQLCORRETA")).AsString() == QLatin1String("T");
    std::printf("store with 10 parameters  %8.3f s  (target below 0.1 s)\n", store);
    std::printf("open the statement alone  %8.3f s\n", openAlone);
    std::printf("test run                  %8.3f s  (%.2f x the open; target at most 1.5)\n", testRun,
                testRun / openAlone);
    std::printf("test run passed: %s\n", passed ? "yes" : "no");
    return passed ? 0 : 1;
}
