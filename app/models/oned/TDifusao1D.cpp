/*
 * Fills the coefficient of each section from the database, matching rows to sections by SE1ID.
 * Sections without a row, or with a null value, stay at 0.
 */
#include "TDifusao1D.h"

#include "TADOQueryZv.h"
#include "TModTransporte1D.h"
#include "TdmKqz.h"

#include <algorithm>

TDifusao1D::TDifusao1D(const TModTransporte1D& modTransp, double alfa, int32_t Modo, int32_t tipoEquacao)
    : fALFA(alfa), fModo(Modo), fTipoEquacao(tipoEquacao)
{
    fBeta.assign(static_cast<std::size_t>(modTransp.NumSecoes()), 0.0);
    const TSecoes* sec = modTransp.Secoes();
    if (!sec)
        return;
    // The network is shared with the hydrodynamic model: search a sorted copy.
    std::vector<TSecID> ids = sec->fid;
    // The binary search below needs this order. Each id carries its pos, so sorting the copy does
    // not lose the section it belongs to.
    std::sort(ids.begin(), ids.end(), [](const TSecID& a, const TSecID& b) { return a.id < b.id; });
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT SE1ID,DFBBETA FROM DIFUSIVIDADEBETA  WHERE MT1ID = :MT1ID"));
    q.SetParam(QStringLiteral("MT1ID"), modTransp.id(), ftInteger);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const int32_t id = q.Fields(0).AsInteger();
        const auto it =
            std::lower_bound(ids.begin(), ids.end(), id, [](const TSecID& a, int32_t v) { return a.id < v; });
        // The search stops at the first id not below the one sought: among 3 and 7, looking for 5
        // gives 7, hence the equality test.
        if (it == ids.end() || it->id != id)
            continue;
        fBeta[static_cast<std::size_t>(it->pos)] = q.Fields(1).IsNull() ? 0.0 : q.Fields(1).AsFloat();
    }
}
