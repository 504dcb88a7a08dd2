/*
 * Shifts or scales the stored coordinates of a mesh by running one UPDATE for each table in
 * kTables. TransladaMalha and EscalaMalha hand their updates as a callback to applyChange, which
 * owns the transaction and, on request, the reset of the run states. Result folders are listed
 * before the transaction and deleted after the commit, so a change that is rolled back leaves the
 * files in place. extensaoMalha and modelosComResultados only read, for callers preparing a
 * change.
 */
#include "MeshTransform.h"

#include "DatabaseError.h"
#include "EstadosExecucao.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The coordinate columns that move with a mesh, and the rows of mesh %3.
struct CoordinateTable {
    const char* table;
    // Up to four column names for each axis; the slots an entry does not fill are null, and
    // updateText skips them.
    const char* xs[4];
    const char* ys[4];
    // The WHERE condition selecting the rows of one mesh. Its %3 is filled by a plain text
    // replacement, not by arg(), so the marker must be spelled exactly so.
    const char* rows;
};

// Both shifting and scaling walk this list, so a new entry takes part in both. Tables without a
// MALID of their own reach the mesh through subselects on their parent model.
const CoordinateTable kTables[] = {
    {"[NO]", {"NOCOORDENADAX"}, {"NOCOORDENADAY"}, "MALID=%3"},
    {"ESTACAO", {"ESTCOORDENADAX"}, {"ESTCOORDENADAY"}, "MALID=%3"},
    {"ESTACAOMODTRANSP2DH", {"ESTCOORDENADAX"}, {"ESTCOORDENADAY"}, "MALID=%3"},
    {"ESTACAOMODSED", {"EMSCOORDENADAX"}, {"EMSCOORDENADAY"}, "MALID=%3"},
    {"FONTEDRIFTAN",
     {"FONCOORDENADAX"},
     {"FONCOORDENADAY"},
     "MTLID IN (SELECT MTLID FROM MODELOLAGRANGEANO WHERE MALID=%3)"},
    {"ESTACAOVENTO",
     {"EVHCOORDX"},
     {"EVHCOORDY"},
     "VENID IN (SELECT VENID FROM VENTO WHERE MDHID IN (SELECT MDHID FROM MODELOHIDRODINAMICO WHERE MALID=%3))"},
    {"ESTACAODEFLUXOS",
     {"EFLCOORDX"},
     {"EFLCOORDY"},
     "FLUID IN (SELECT FLUID FROM FLUXOSPORAREA WHERE MDHID IN (SELECT MDHID FROM MODELOHIDRODINAMICO WHERE "
     "MALID=%3))"},
    {"REGIAODRIFTAN",
     {"REGCOORDXPONTO1", "REGCOORDXPONTO2", "REGCOORDXPONTO3", "REGCOORDXPONTO4"},
     {"REGCOORDYPONTO1", "REGCOORDYPONTO2", "REGCOORDYPONTO3", "REGCOORDYPONTO4"},
     "MTLID IN (SELECT MTLID FROM MODELOLAGRANGEANO WHERE MALID=%3)"},
};

// The models whose results lie on the mesh: table, folder column, state column.
const char* const kModels[][3] = {{"MODELOHIDRODINAMICO", "MDHDIRETORIO", "MDHESTADOEXECUCAO"},
                                  {"MODELOTRANSPORTE2DH", "MT2DIRETORIO", "MT2ESTADOEXECUCAO"},
                                  {"MODELOLAGRANGEANO", "MTLDIRETORIO", "MTLESTADOEXECUCAO"},
                                  {"MODELOSEDIMENTO", "MSDDIRETORIO", "MSDESTADOEXECUCAO"},
                                  {"MODGERACAOONDA", "MGODIRETORIO", "MGOESTADOEXECUCAO"}};

// One UPDATE per table: op is "+" or "*", x and y the values.
QString updateText(const CoordinateTable& t, const QString& op, double x, double y, int malid)
{
    // Each column is assigned from itself, so the database does the arithmetic and no row is
    // loaded. For REGIAODRIFTAN one statement carries eight assignments, the four x columns first.
    QStringList sets;
    for (const char* c : t.xs)
        if (c)
            sets << QStringLiteral("%1=%1%2%3").arg(QLatin1String(c), op, RealParaTexto(x));
    for (const char* c : t.ys)
        if (c)
            sets << QStringLiteral("%1=%1%2%3").arg(QLatin1String(c), op, RealParaTexto(y));
    return QStringLiteral("UPDATE %1 SET %2 WHERE ").arg(QLatin1String(t.table), sets.join(QLatin1Char(','))) +
           QString::fromLatin1(t.rows).replace(QLatin1String("%3"), QString::number(malid));
}

QStringList resultFolders(int malid)
{
    QStringList folders;
    for (const auto& m : kModels) {
        TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT %1 FROM %2 WHERE MALID=%3")
                                                .arg(QLatin1String(m[1]), QLatin1String(m[0]))
                                                .arg(malid));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            folders << q.Fields(0).AsString();
    }
    return folders;
}

// The changes of geometry, the run-state resets first, in one transaction;
// result folders are emptied only once the change is committed.
void applyChange(int malid, bool invalida, const std::function<void()>& updates)
{
    // Read before anything changes: a failure here stops the call with the base and the folders as
    // they were.
    const QStringList folders = invalida ? resultFolders(malid) : QStringList();
    TADOConnectionZV& db = ProjectConnection();
    db.BeginTrans();
    try {
        // Resets all five models whatever their state, in the same transaction as the coordinates,
        // so neither change can be stored without the other.
        if (invalida)
            for (const auto& m : kModels)
                ExecutaSQL(QStringLiteral("UPDATE %1 SET %2='%3' WHERE MALID=%4")
                               .arg(QLatin1String(m[0]), QLatin1String(m[2]), kEstadoNaoExecutado)
                               .arg(malid));
        updates();
        db.CommitTrans();
    } catch (...) {
        // Rethrowing also keeps control from reaching the folder loop below.
        db.RollbackTrans();
        throw;
    }
    for (const QString& f : folders) {
        if (!corvane::deleteResultFiles(f))
            continue;
        // QDir::rmdir removes only an empty directory, so a folder that still holds other files
        // stays, without an error.
        if (const auto path = corvane::resultFolderForDeletion(f))
            QDir().rmdir(*path);
    }
}

void runUpdates(int malid, const QString& op, double x, double y)
{
    for (const CoordinateTable& t : kTables)
        ExecutaSQL(updateText(t, op, x, y, malid));
}

} // namespace

ExtensaoMalha extensaoMalha(int malid)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MIN(NOCOORDENADAX), MAX(NOCOORDENADAX), MIN(NOCOORDENADAY), "
                                 "MAX(NOCOORDENADAY) FROM [NO] WHERE MALID=%1")
                      .arg(malid));
    q.Open();
    ExtensaoMalha e;
    // MIN and MAX over no rows still return one row, made of nulls, so the null test is what
    // recognises a mesh without nodes.
    if (q.IsEmpty() || q.Fields(0).IsNull())
        return e;
    e.minX = q.Fields(0).AsFloat();
    e.maxX = q.Fields(1).AsFloat();
    e.minY = q.Fields(2).AsFloat();
    e.maxY = q.Fields(3).AsFloat();
    return e;
}

int modelosComResultados(int malid)
{
    int n = 0;
    // Picks models by position in kModels, so reordering that table changes what is counted. The
    // other two are not counted here, although applyChange resets them too. A null state is not
    // counted either, since SQL's <> is not true for null.
    for (const auto& m : {kModels[0], kModels[3], kModels[4]})
        n += ConsultaValor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MALID=%2 AND %3<>'%4'")
                               .arg(QLatin1String(m[0]))
                               .arg(malid)
                               .arg(QLatin1String(m[2]), kEstadoNaoExecutado))
                 .toInt();
    return n;
}

void TransladaMalha(int malid, double dx, double dy, bool invalida)
{
    applyChange(malid, invalida, [&] { runUpdates(malid, QStringLiteral("+"), dx, dy); });
}

void EscalaMalha(int malid, double fx, double fy, bool mantemCentro, const ExtensaoMalha& ext, bool invalida)
{
    // Checked before any query runs. Negative factors pass and mirror the mesh.
    if (fx == 0 || fy == 0)
        throw corvane::ComponentError(
            QCoreApplication::translate("Corvane", "O fator de escala deve ser diferente de zero."));
    applyChange(malid, invalida, [&] {
        // Scaling is about the origin, so it also moves the mesh. The correcting shift runs in the
        // same transaction, and a failure in it undoes the scaling as well.
        runUpdates(malid, QStringLiteral("*"), fx, fy);
        if (mantemCentro) {
            // How far the scaling moved the centre. For x from 100 to 300 and fx = 2, the centre
            // goes from 200 to 400 and sx is 200; shifting by -200 turns 200..600 into 0..400,
            // centred on 200 again. `ext` must therefore hold the extents from before the scaling.
            const double sx = (ext.minX + ext.maxX) / 2 * (fx - 1), sy = (ext.minY + ext.maxY) / 2 * (fy - 1);
            runUpdates(malid, QStringLiteral("+"), -sx, -sy);
        }
    });
}
