/*
 * Reads a mesh in two ways: a light summary by one query, and a full in-memory copy that the point
 * searches run on. The searches use whatever copy is held, so carrega must come before them.
 */
#include "MalhaModeloTransporte.h"

#include "ConstrutorForm.h"
#include "ElementGeometry.h"
#include "TADOQueryZv.h"

#include <cmath>

TResumoMalhaTransporte ResumoMalha(TADOConnectionZV& conexao, int malid)
{
    TResumoMalhaTransporte r;
    TADOQueryZv q(&conexao, QStringLiteral("SELECT MALNOME, (SELECT COUNT(*) FROM [NO] N WHERE N.MALID = M.MALID), "
                                           "(SELECT COUNT(*) FROM ELEMENTO E WHERE E.MALID = M.MALID), "
                                           "MALUSALONGLAT, MALALTITUDE FROM MALHA M WHERE M.MALID = :MALID"));
    q.SetParam(QStringLiteral("MALID"), malid);
    q.Open();
    if (q.IsEmpty())
        return r;
    r.nome = q.Fields(0).AsString();
    r.totalNos = q.Fields(1).AsInteger();
    r.totalElementos = q.Fields(2).AsInteger();
    r.longLat = q.Fields(3).AsInteger() == 1;
    r.altitude = q.Fields(4).AsFloat();
    return r;
}

void TMalhaTransporte::carrega(int malid)
{
    // Matching the id is not enough: the held copy must also have nodes.
    if (malid == malhaRecuperadaID && malha.numNos > 0)
        return;
    int lida = 0;
    CarregaMalha(malid, lida, malha);
    // A mesh with a node lacking depth or roughness still places stations:
    // its metric copies come from its own frame all the same.
    if (!malha.Completa())
        malha.RecalculaCoordenadasMetricas();
    // A load that yields no nodes is recorded as 0, so the next call for that mesh reads it again.
    malhaRecuperadaID = malha.numNos == 0 ? 0 : malid;
}

int TMalhaTransporte::DescobreElem(double xp, double yp) const
{
    return LocalizaElemento(totalElementos(), xp, yp, malha.nos.X, malha.nos.Y, malha.Elementos);
}

int TMalhaTransporte::NoProximo(double xp, double yp, double tolerancia) const
{
    const TRealArray& xc = malha.nos.X;
    const TRealArray& yc = malha.nos.Y;
    // The test is a square, not a circle: with tolerance 5, a node 4 away on both axes matches
    // although it lies about 5.66 off. The first match wins even if a later node is closer.
    for (size_t i = 0; i < xc.size(); ++i)
        if (std::fabs(xc[i] - xp) <= tolerancia && std::fabs(yc[i] - yp) <= tolerancia)
            return static_cast<int>(i) + 1;
    return 0;
}
