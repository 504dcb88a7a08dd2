/*
 * Loads the stored levels and depths of one model from the project database, each constructor
 * filling Valor from a single ordered query. A model without rows leaves Valor empty.
 */
#include "Resultados3D.h"

#include "TADOQueryZv.h"
#include "TdmKqz.h"

TPlano3D::TPlano3D(int mdhid, int numPontosVertical)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT PLAPLANO FROM PLANORESULTADO3D WHERE MDHID=:MDHID AND PLAPLANO<:NPV "
                                 "ORDER BY PLAPLANO"));
    // The bound is exclusive: with 5 vertical points, level 4 is kept and level 5 dropped.
    q.SetParam(QStringLiteral("MDHID"), mdhid);
    q.SetParam(QStringLiteral("NPV"), numPontosVertical);
    q.Open();
    for (; !q.Eof(); q.Next())
        Valor.push_back(q.Fields(0).AsInteger());
}

TProf3D::TProf3D(int mdhid)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT PROPROFUNDIDADE FROM PROFUNDIDADERESULTADO3D WHERE "
                                                       "MDHID=:MDHID ORDER BY PROPROFUNDIDADE"));
    q.SetParam(QStringLiteral("MDHID"), mdhid);
    q.Open();
    for (; !q.Eof(); q.Next())
        Valor.push_back(static_cast<float>(q.Fields(0).AsFloat()));
}
