// Inserting 100,000 mesh nodes through parameterised commands, then opening
// and scanning them through a query.
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

// One timer covers the three stages: each restart() returns the milliseconds of the stage just
// ended and starts the next. The connection and the table are ready before it starts, so they stay
// out of every figure.
int main()
{
    QTemporaryDir dir;
    TADOConnectionZV c;
    c.CreateNew(dir.filePath("bench.db"));
    c.ExecuteNative(
        "CREATE TABLE NO (MALID INTEGER NOT NULL, NONUMERO INTEGER NOT NULL, NOX DOUBLE, NOY DOUBLE, "
        "NOZ DOUBLE, PRIMARY KEY (MALID, NONUMERO))");
    const int n = 100000;
    QElapsedTimer t;
    t.start();
    // Opened after the timer starts and committed before it is read, so the insert figure includes
    // the cost of the transaction itself.
    c.BeginTrans();
    TADOQueryZv ins(&c, "INSERT INTO [NO] (MALID, NONUMERO, NOX, NOY, NOZ) VALUES (:MALID, :NO, :X, :Y, :Z)");
    for (int i = 0; i < n; ++i) {
        ins.SetParam("MALID", 1);
        ins.SetParam("NO", i);
        ins.SetParam("X", i * 0.5);
        ins.SetParam("Y", i * 0.25);
        ins.SetParam("Z", -1.0);
        ins.ExecSQL();
    }
    c.CommitTrans();
    std::printf("ExecSQL insert: %d rows in %lld ms\n", n, static_cast<long long>(t.restart()));

    TADOQueryZv q(&c, "SELECT * FROM [NO] WHERE MALID = :MALID ORDER BY NONUMERO");
    q.SetParam("MALID", 1);
    q.Open();
    std::printf("open: %d rows in %lld ms\n", q.RecordCount(), static_cast<long long>(t.restart()));
    // Printed so that the values read have a visible use. NOX is i * 0.5, so a complete scan gives
    // 0.5 * (99,999 * 100,000 / 2) = 2,499,975,000.
    double sum = 0;
    for (q.First(); !q.Eof(); q.Next())
        sum += q.FieldByName("NOX").AsFloat();
    std::printf("scan with FieldByName: %lld ms (sum %g)\n", static_cast<long long>(t.restart()), sum);
    return 0;
}
