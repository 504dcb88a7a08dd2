/*
 * Reads one mesh's rows from the project database into flat arrays and works out the frame that
 * turns its coordinates into metres. CarregaMalha is the cached entry: it reads the elements, then
 * the nodes, and records the mesh id only once both are in and no node lacks depth or roughness.
 * LeNosMalha also sets the process-wide flag and origin when asked, so the last such load decides
 * what UsaLongLat answers. QuadroMalha gets the same frame from a query alone, without touching
 * that state.
 */
#include "MeshLoader.h"

#include "ShellState.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <algorithm>
#include <limits>

namespace {

bool geographicFlag(int malid)
{
    return ConsultaValor(QStringLiteral("SELECT MALUSALONGLAT FROM MALHA WHERE MALID =%1 ").arg(malid)).toInt() == 1;
}

double orZero(const TField& f)
{
    return f.IsNull() ? 0.0 : f.AsFloat();
}

} // namespace

bool UsaLongLat()
{
    return MalhaGeografica();
}

int LeElementosMalha(int malid, TIntArray& nod)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT * FROM ELEMENTO WHERE MALID = %1 ORDER BY ELENUMERO").arg(malid));
    q.Open();
    // The count is needed before the first row is stored, because it is the column stride: with 3
    // elements, ELENO3 of the second one goes to 1 + 3 * 2 = 7.
    const int nElem = q.RecordCount();
    nod.assign(size_t(11) * nElem, 0);
    TField* eleno[9];
    for (int k = 0; k < 9; ++k)
        eleno[k] = &q.FieldByName(QStringLiteral("ELENO%1").arg(k + 1));
    int i = 0;
    for (q.First(); !q.Eof(); q.Next(), ++i)
        for (int k = 0; k < 9; ++k)
            nod[i + size_t(nElem) * k] = eleno[k]->AsInteger();
    return nElem;
}

bool LeNosMalha(int malid, TRealArray& x, TRealArray& y, TRealArray& h, TRealArray& rh, TRealArray& xc, TRealArray& yc,
                bool leGeo, TQuadroMalha* quadro)
{
    TQuadroMalha frame;
    frame.usaLongLat = geographicFlag(malid);
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT NOCOORDENADAX,NOCOORDENADAY,NOCOORDENADAZ,NORUGOSIDADE FROM  [NO] WHERE "
                                 "MALID =%1 ORDER BY NONUMERO")
                      .arg(malid));
    q.Open();
    const int nNos = q.RecordCount();
    for (TRealArray* a : {&x, &y, &h, &rh, &xc, &yc})
        a->assign(nNos, 0.0);
    constexpr double big = std::numeric_limits<double>::max();
    double lonMin = big, latMin = big;
    bool completa = true;
    int i = 0;
    for (q.First(); !q.Eof(); q.Next(), ++i) {
        x[i] = xc[i] = q.Fields(0).AsFloat();
        y[i] = yc[i] = q.Fields(1).AsFloat();
        // A null only clears the result; the loop goes on, so an incomplete mesh still fills the
        // arrays.
        if (q.Fields(2).IsNull() || q.Fields(3).IsNull())
            completa = false;
        h[i] = orZero(q.Fields(2));
        rh[i] = orZero(q.Fields(3));
        lonMin = std::min(lonMin, x[i]);
        latMin = std::min(latMin, y[i]);
    }
    // Without nodes the minima still hold the largest double, which must not become an origin.
    if (nNos > 0)
        frame.origem = TOrigemGeografica{lonMin, latMin};
    // A second pass, because the origin is known only after the last node has been read.
    if (frame.usaLongLat)
        for (int k = 0; k < nNos; ++k)
            frame.ParaMetrico(xc[k], yc[k]);
    if (leGeo) {
        setMalhaGeografica(frame.usaLongLat);
        if (frame.usaLongLat && nNos > 0)
            setOrigemGeografica(lonMin, latMin);
    }
    if (quadro)
        *quadro = frame;
    return completa;
}

bool CarregaMalha(int malid, int& MalhaRecuperadaID, TIntArray& nod, TRealArray& x, TRealArray& y, TRealArray& h,
                  TRealArray& rh, TRealArray& xc, TRealArray& yc, TQuadroMalha* quadro)
{
    if (MalhaRecuperadaID == malid)
        return false;
    bool ok = false;
    try {
        LeElementosMalha(malid, nod);
        ok = LeNosMalha(malid, x, y, h, rh, xc, yc, true, quadro);
    } catch (const std::exception&) {
        return false;
    }
    // The id is set last, so a failed or incomplete read is never taken for a cached mesh.
    if (ok) {
        MalhaRecuperadaID = malid;
        return true;
    }
    // Without depth or roughness somewhere the copies hold the stored
    // coordinates, so the next call reads the mesh again.
    xc = x;
    yc = y;
    return false;
}

bool CarregaMalhaSimples(int malid, int& MalhaRecuperadaID, TIntArray& nod, TRealArray& x, TRealArray& y, TRealArray& h,
                         TRealArray& rh, TQuadroMalha* quadro)
{
    TRealArray xc, yc;
    return CarregaMalha(malid, MalhaRecuperadaID, nod, x, y, h, rh, xc, yc, quadro);
}

TQuadroMalha QuadroMalha(int malid)
{
    TQuadroMalha frame;
    frame.usaLongLat = geographicFlag(malid);
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MIN(NOCOORDENADAX), MIN(NOCOORDENADAY) FROM [NO] WHERE MALID=%1").arg(malid));
    q.Open();
    // MIN over no rows still returns one row, holding nulls, so the null test is what detects a
    // mesh without nodes.
    if (!q.IsEmpty() && !q.Fields(0).IsNull())
        frame.origem = TOrigemGeografica{q.Fields(0).AsFloat(), q.Fields(1).AsFloat()};
    return frame;
}
