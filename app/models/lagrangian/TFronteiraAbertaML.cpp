/*
 * One query at construction fills the parallel node and angle arrays, in CFRPOSICAOCONABERTO order
 * and without the 'TE' conditions.
 */
#include "TFronteiraAbertaML.h"

#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <algorithm>

TFronteiraAbertaML::TFronteiraAbertaML(int mdhid)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral(" SELECT NONUMERO,CFRANGNORMALXCALCABERTA FROM CONDICOESFRONTEIRA CFR WHERE "
                                 "CFR.CFRTIPOFRONTEIRA <> 'TE' AND MDHID=") +
                      QString::number(mdhid) + QStringLiteral(" ORDER BY CFRPOSICAOCONABERTO"));
    q.Open();
    NN1 = q.RecordCount();
    NBV1.assign(NN1, 0);
    anx1.assign(NN1, 0.0);
    for (int i = 0; !q.Eof(); q.Next(), ++i) {
        const int32_t no = q.Fields(0).AsInteger();
        // The maximum is taken from the 32-bit value because the cast below can lose it: node
        // 40000 would be stored as -25536.
        maiorNo = std::max(maiorNo, no);
        NBV1[i] = static_cast<int16_t>(no);
        anx1[i] = q.Fields(1).AsFloat();
    }
}
