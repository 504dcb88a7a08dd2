/*
 * Stamps run state and final time on the coupled 1D rows in one UPDATE, so both columns change
 * together.
 */
#include "LinhaKelvra1D.h"

#include "EstadosExecucao.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

void MarcaKelvra1DAcopladosRodaramAte(int mdhid, double tempoFinal)
{
    // With no couplings for this id the IN list is empty and no row changes.
    TADOQueryZv q(
        &ProjectConnection(),
        QStringLiteral("UPDATE KELVRA1D SET MH1ESTADOEXECUCAO=:ESTADO, MH1TEMPOFINAL=:T WHERE MH1ID IN (SELECT "
                       "MH1ID FROM ACOPLAMENTO1D WHERE MDHID=:ID)"));
    q.SetParam(QStringLiteral("ESTADO"), QString(kEstadoRodouSemErros));
    q.SetParam(QStringLiteral("T"), tempoFinal);
    q.SetParam(QStringLiteral("ID"), mdhid);
    q.ExecSQL();
}
