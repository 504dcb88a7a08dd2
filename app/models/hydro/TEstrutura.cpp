/*
 * Loads the submerged structures of one model into parallel arrays, one index per database row,
 * all within the constructor; a model without rows leaves them empty and fNumeroTotal at 0.
 */
#include "TEstrutura.h"

#include "TADOQueryZv.h"
#include "TdmKqz.h"

TEstrutura::TEstrutura(int32_t mdhid) : fMDHID(mdhid)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT NONUMERO,ETRCOEFARRASTO,ETRLARGURA,ETRALTURA,"
                                                       "ETRQUANTIDADE,ETRAREASECAO FROM ESTRUTURASMH WHERE "
                                                       "MDHID=:MDHID"));
    q.SetParam(QStringLiteral("MDHID"), fMDHID, ftInteger);
    q.Open();
    fNumeroTotal = q.RecordCount();
    const size_t n = static_cast<size_t>(fNumeroTotal);
    for (auto* v : {&fCoefArrasto, &fAltura, &fLargura, &fAreaSecao})
        v->assign(n, 0);
    fNo.assign(n, 0);
    fQuantidade.assign(n, 0);
    for (size_t i = 0; i < n && !q.Eof(); ++i, q.Next()) {
        // Fields are read by their position in the SELECT, where width comes before height;
        // reordering the columns there means renumbering here.
        fNo[i] = q.Fields(0).AsInteger();
        fCoefArrasto[i] = q.Fields(1).AsFloat();
        fLargura[i] = q.Fields(2).AsFloat();
        fAltura[i] = q.Fields(3).AsFloat();
        fQuantidade[i] = q.Fields(4).AsInteger();
        fAreaSecao[i] = q.Fields(5).AsFloat();
    }
}
