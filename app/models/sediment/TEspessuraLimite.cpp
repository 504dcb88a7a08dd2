#include "TEspessuraLimite.h"

#include "TADOQueryZv.h"
#include "TdmKqz.h"

// Rows go to their node: a model whose table misses a node, or lists them
// out of order, still gives each node its own limit.
TEspessuraLimite::TEspessuraLimite(int32_t msdId, int32_t numNos) : Valor(static_cast<std::size_t>(numNos), 0.0)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT NONUMERO,LESLIMITE FROM LIMITEEROSAOSED WHERE "
                                                       "MSDID=:MSDID ORDER BY NONUMERO"));
    q.SetParam(QStringLiteral("MSDID"), msdId, ftInteger);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const int no = q.Fields(0).AsInteger();
        if (no < 1 || no > numNos) {
            if (!noForaDaMalha)
                noForaDaMalha = no;
            continue;
        }
        Valor[static_cast<std::size_t>(no - 1)] = q.Fields(1).AsFloat();
    }
}
