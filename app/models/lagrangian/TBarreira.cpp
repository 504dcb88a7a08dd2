/*
 * Loads the fixed barriers of one model into flat coordinate arrays in metres, with an index that
 * marks where each barrier starts.
 */
#include "TBarreira.h"

#include "TADOQueryZv.h"
#include "TMalha.h"
#include "TdmKqz.h"

TBarreira::TBarreira(int mtlid, const TMalha& malha)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT PTBCOORDENADAX,PTBCOORDENADAY,B.BARID FROM BARREIRA B, PONTOSDABARREIRA P "
                                 "WHERE B.BARID=P.BARID AND MTLID=:MTLID ORDER BY B.BARID,PTBORDEM"));
    q.SetParam(QStringLiteral("MTLID"), mtlid, ftInteger);
    q.Open();
    X.assign(q.RecordCount(), 0.0);
    Y.assign(q.RecordCount(), 0.0);
    int anterior = 0;
    for (; !q.Eof(); q.Next()) {
        const int barid = q.Fields(2).AsInteger();
        // The rows come sorted by barrier, so a change of id opens a new one: ids 4, 4, 7 give
        // numPtos 1 and 3.
        if (barid != anterior) {
            ++qtd;
            numPtos.push_back(static_cast<int16_t>(numPontos + 1));
        }
        anterior = barid;
        X[numPontos] = q.Fields(0).AsFloat();
        Y[numPontos] = q.Fields(1).AsFloat();
        malha.Georeferencia().ParaMetrico(X[numPontos], Y[numPontos]);
        ++numPontos;
    }
}
