/*
 * Loads a mesh's boundary nodes other than "TE" in one pass, filling node numbers and transition
 * flags as parallel lists while counting nodes per contour. The land boundary later asks
 * NumNosContorno for those counts.
 */
#include "TFronteiraAbertaMGO.h"

#include "TADOQueryZv.h"
#include "TdmKqz.h"

TFronteiraAbertaMGO::TFronteiraAbertaMGO(int malid)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT NONUMERO,CONID,FROTIPOFRONTEIRA FROM FRONTEIRA WHERE MALID=:MALID AND "
                                 "FROTIPOFRONTEIRA <> 'TE' ORDER BY conid,FROPOSICAOCONABERTO"));
    q.SetParam(QStringLiteral("MALID"), malid, ftInteger);
    q.Open();
    // The lists get their full size here and the loop writes them by index, so the record count
    // has to match the rows walked.
    NN1 = q.RecordCount();
    NBV1.assign(NN1, 0);
    NOTerraAgua.assign(NN1, 0);
    for (int i = 0; !q.Eof(); q.Next(), ++i) {
        NBV1[i] = q.Fields(0).AsInteger();
        NOTerraAgua[i] = q.Fields(2).AsString().compare(QLatin1String("TA"), Qt::CaseInsensitive) == 0 ? 1 : 0;
        const QString conid = QString::number(q.Fields(1).AsInteger());
        // Contours keep the order in which rows bring them: CONID 7, 7, 9 gives ("7", 2), ("9",
        // 1).
        auto c = std::find_if(contornos.begin(), contornos.end(), [&](const auto& e) { return e.first == conid; });
        if (c == contornos.end())
            contornos.emplace_back(conid, 1);
        else
            ++c->second;
    }
}

int TFronteiraAbertaMGO::NumNosContorno(int conid) const
{
    const QString id = QString::number(conid);
    for (const auto& [c, n] : contornos)
        if (c == id)
            return n;
    return -1;
}
