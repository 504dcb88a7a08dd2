/*
 * Updates one model's row in MODGERACAOONDA over the project connection, either to copy new times
 * or to record a finished run. The first function reads before it writes, so unchanged times cost
 * no UPDATE.
 */
#include "LinhaGeracaoOnda.h"

#include "EstadosExecucao.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

bool GravaTemposGeracaoOnda(int mgoid, double tempoInicial, double tempoFinal)
{
    {
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT MGOTEMPOINICIAL, MGOTEMPOFINAL FROM MODGERACAOONDA WHERE MGOID=:ID"));
        q.SetParam(QStringLiteral("ID"), mgoid);
        q.Open();
        // Eof is tested first because without a row there are no fields to read. The comparison is
        // exact, so the smallest difference in either time leads to a write.
        if (q.Eof() || (q.Fields(0).AsFloat() == tempoInicial && q.Fields(1).AsFloat() == tempoFinal))
            return false;
    }
    // The block above has ended, so the SELECT's query object is already destroyed when this one
    // is built.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("UPDATE MODGERACAOONDA SET MGOTEMPOINICIAL=:T0, MGOTEMPOFINAL=:T WHERE MGOID=:ID"));
    q.SetParam(QStringLiteral("T0"), tempoInicial);
    q.SetParam(QStringLiteral("T"), tempoFinal);
    q.SetParam(QStringLiteral("ID"), mgoid);
    q.ExecSQL();
    return true;
}

void MarcaGeracaoOndaRodouAte(int mgoid, double tempoFinal)
{
    TADOQueryZv q(
        &ProjectConnection(),
        QStringLiteral("UPDATE MODGERACAOONDA SET MGOESTADOEXECUCAO=:ESTADO, MGOTEMPOFINAL=:T WHERE MGOID=:ID"));
    q.SetParam(QStringLiteral("ESTADO"), QString(kEstadoRodouSemErros));
    q.SetParam(QStringLiteral("T"), tempoFinal);
    q.SetParam(QStringLiteral("ID"), mgoid);
    q.ExecSQL();
}
