/*
 * Loads the bed of a sediment model in three queries whose results are parallel arrays indexed by
 * region position. The regions come first, in ascending id order, because the node and strata
 * reads match their rows against that sorted list. MassaSeca then goes from node to region
 * position to density.
 */
#include "TLeito.h"

#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <algorithm>

TLeito::TLeito(int mt2Id, int numNos)
{
    leRegioes(mt2Id);
    leNos(mt2Id, numNos);
    leEstratos(mt2Id);
}

double TLeito::MassaSeca(int no) const
{
    if (no < 1 || no > static_cast<int>(fRegiaoNo.size()))
        return 0;
    const int r = fRegiaoNo[no - 1];
    // Region positions are stored from 1, with 0 for none, hence the lower bound and the - 1.
    return r >= 1 && r <= static_cast<int>(fMASSAESPSECO.size()) ? fMASSAESPSECO[r - 1] : 0.0;
}

void TLeito::leRegioes(int mt2Id)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT RLTID,RLTMASSAESPDEPOSICAO,RLTLIMITEEROSAO, RLTTENSAOEROSAO,RLTNOME FROM "
                                 "REGIAOLEITOBRISOL WHERE (MT2ID=:MT2ID) ORDER BY RLTID"));
    q.SetParam(QStringLiteral("MT2ID"), mt2Id, ftInteger);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        fRegiaoID.push_back(q.Fields(0).AsInteger());
        fMASSAESPSECO.push_back(q.Fields(1).AsFloat());
        fLimiteErosao.push_back(q.Fields(2).AsFloat());
        fETC.push_back(q.Fields(3).AsFloat());
        fNomeRegiao.push_back(q.Fields(4).AsString());
    }
    fQdtEstRegiao.assign(fRegiaoID.size(), 0);
}

// Both lists ascend by region id, so one forward pass matches each row to
// its region; a node listed in two regions keeps the later.
void TLeito::leNos(int mt2Id, int numNos)
{
    fRegiaoNo.assign(std::max(numNos, 0), 0);
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT N.RLTID,N.NONUMERO FROM NOSDAREGIAOLEITO N, REGIAOLEITOBRISOL R WHERE "
                                 "N.RLTID=R.RLTID AND R.MT2ID=:MT2ID ORDER BY N.RLTID"));
    q.SetParam(QStringLiteral("MT2ID"), mt2Id, ftInteger);
    q.Open();
    std::size_t r = 0;
    for (; !q.Eof(); q.Next()) {
        const int id = q.Fields(0).AsInteger();
        // With regions {3, 7, 12}, a row of region 7 moves r to 1 and stores position 2. r never
        // moves back, which is why the rows must arrive sorted by region id.
        while (r < fRegiaoID.size() && fRegiaoID[r] < id)
            ++r;
        if (r == fRegiaoID.size())
            break;
        const int no = q.Fields(1).AsInteger();
        if (no < 1 || (numNos >= 0 && no > numNos))
            continue;
        // Reached only when numNos is negative, since larger node numbers were skipped above; the
        // new entries start at 0, in no region.
        if (no > static_cast<int>(fRegiaoNo.size()))
            fRegiaoNo.resize(no, 0);
        fRegiaoNo[no - 1] = static_cast<int32_t>(r + 1);
    }
}

void TLeito::leEstratos(int mt2Id)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT E.RLTID,E.ERLALTURA,E.ERLTENSAOCRITICA,E.ERLMASSAESPECIFICA FROM "
                                 "ESTRATOSREGIAOLEITO E, REGIAOLEITOBRISOL R WHERE E.RLTID=R.RLTID AND "
                                 "R.MT2ID=:MT2ID ORDER BY E.RLTID,E.ERLALTURA"));
    q.SetParam(QStringLiteral("MT2ID"), mt2Id, ftInteger);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const auto r = std::lower_bound(fRegiaoID.begin(), fRegiaoID.end(), q.Fields(0).AsInteger());
        if (r == fRegiaoID.end() || *r != q.Fields(0).AsInteger())
            continue;
        // Three values go in per stratum, so a region's block starts at three times the strata
        // counted before it: with counts {2, 1} the second region starts at index 6.
        for (int c = 1; c <= 3; ++c)
            fParamEstrat.push_back(q.Fields(c).AsFloat());
        ++fQdtEstRegiao[r - fRegiaoID.begin()];
    }
}
