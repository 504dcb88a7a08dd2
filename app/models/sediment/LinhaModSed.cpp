/*
 * Reads and updates the time step, execution state and final time in one MODELOSEDIMENTO row,
 * found by MSDID; the conditional write first reads the stored step through PassoTempoModSed.
 */
#include "LinhaModSed.h"

#include "EstadosExecucao.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

double PassoTempoModSed(int msdid)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT MSDPASSOTEMPO FROM MODELOSEDIMENTO WHERE MSDID=:ID"));
    q.SetParam(QStringLiteral("ID"), msdid);
    q.Open();
    return q.Eof() ? 0.0 : q.Fields(0).Value().toDouble();
}

bool GravaPassoTempoModSed(int msdid, double passo)
{
    // The comparison is exact, so the smallest difference is written, while a `passo` of 0 on an
    // empty value leaves the row alone.
    if (PassoTempoModSed(msdid) == passo)
        return false;
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDPASSOTEMPO=:V WHERE MSDID=:ID"));
    q.SetParam(QStringLiteral("V"), passo);
    q.SetParam(QStringLiteral("ID"), msdid);
    q.ExecSQL();
    return true;
}

void MarcaModSedRodouAte(int msdid, double tempoFinal)
{
    TADOQueryZv q(
        &ProjectConnection(),
        QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDESTADOEXECUCAO=:ESTADO, MSDTEMPOFINAL=:T WHERE MSDID=:ID"));
    q.SetParam(QStringLiteral("ESTADO"), QString(kEstadoRodouSemErros));
    q.SetParam(QStringLiteral("T"), tempoFinal);
    q.SetParam(QStringLiteral("ID"), msdid);
    q.ExecSQL();
}
