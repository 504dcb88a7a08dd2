/*
 * Reads and updates single columns of a transport model's row in MODELOTRANSPORTE2DH, through the
 * project connection. GravaPassoTempoTransporte relies on PassoTempoTransporte to skip needless
 * updates.
 */
#include "LinhaTransporte.h"

#include "EstadosExecucao.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

double PassoTempoTransporte(int mt2id)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MT2INTTEMPOSIMULACAOTRANSP FROM MODELOTRANSPORTE2DH WHERE MT2ID=:ID"));
    q.SetParam(QStringLiteral("ID"), mt2id);
    q.Open();
    return q.Eof() ? 0.0 : q.Fields(0).Value().toDouble();
}

bool GravaPassoTempoTransporte(int mt2id, double passo)
{
    // Exact comparison: any difference, however small, is written. A missing value reads as 0, so
    // storing 0 over it writes nothing and returns false.
    if (PassoTempoTransporte(mt2id) == passo)
        return false;
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2INTTEMPOSIMULACAOTRANSP=:V WHERE MT2ID=:ID"));
    q.SetParam(QStringLiteral("V"), passo);
    q.SetParam(QStringLiteral("ID"), mt2id);
    q.ExecSQL();
    return true;
}

void MarcaTransporteRodouAte(int mt2id, double tempoFinal)
{
    // State and final time go in one statement, so the row cannot show a finished run with the
    // previous end time.
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO=:ESTADO, "
                                                       "MT2TempoFinalSimulacaoTransp=:T WHERE MT2ID=:ID"));
    q.SetParam(QStringLiteral("ESTADO"), QString(kEstadoRodouSemErros));
    q.SetParam(QStringLiteral("T"), tempoFinal);
    q.SetParam(QStringLiteral("ID"), mt2id);
    q.ExecSQL();
}
