/*
 * Loads the initial particle regions of one model from the database into parallel arrays indexed
 * by region, in REGNUMERO order. The constructor first counts regions, positions and decay points,
 * sizes the arrays in dimensiona, then fills them in a single pass over the regions. Positions and
 * decay curves are packed end to end, so a region's share is found by adding up numParticulas or
 * npc of the regions before it. For regions spread over elements, calculaNpm runs last, because
 * the engine needs the element lists already filled.
 */
#include "TRegiaoLagrangeano.h"

#include "DatabaseError.h"
#include "ModelEngines.h"
#include "SchemaColumns.h"
#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TMalha.h"
#include "TdmKqz.h"

#include <algorithm>
#include <cmath>

TRegiaoLagrangeano::TRegiaoLagrangeano(int mtlid, const TMalha& malha, int TipoDistribuicao_, int incluiAreasSecas_,
                                       double DXMAXGRP_, double DYMAXGRP_)
    : incluiAreasSecas(incluiAreasSecas_), DXMAXGRP(DXMAXGRP_), DYMAXGRP(DYMAXGRP_), TipoDistribuicao(TipoDistribuicao_)
{
    const QString id_ = QString::number(mtlid);
    TADOQueryZv decaimento(&ProjectConnection(),
                           QStringLiteral("SELECT * FROM DECAIMENTOREGIAO WHERE REGID=:REGID ORDER BY DERTEMPO"));
    // Counts the decay points of all type 2 regions together, since t and decai hold every curve
    // one after another.
    ndecai = ConsultaValor(QStringLiteral("SELECT COUNT(DERID) FROM DECAIMENTOREGIAO WHERE REGID IN (SELECT REGID FROM "
                                          "REGIAODRIFTAN WHERE MTLID=") +
                           id_ + QStringLiteral(" AND REGTIPODEDECAIMENTO='2')"))
                 .toInt();
    // At least one entry is kept, so t and decai have storage even when no region has a curve.
    if (ndecai == 0)
        ndecai = 1;
    t.assign(ndecai, 0.0);
    decai.assign(ndecai, 0.0);

    TADOQueryZv regioes(&ProjectConnection(),
                        QStringLiteral("SELECT * FROM REGIAODRIFTAN WHERE MTLID=%1 ORDER BY REGNUMERO").arg(mtlid));
    regioes.Open();
    numRegioes = regioes.RecordCount();

    int numPosicoes = 0;
    TADOQueryZv composicao(&ProjectConnection());
    if (TipoDistribuicao != 0) {
        numPosicoes = ConsultaValor(QStringLiteral("SELECT COUNT(CCICOORDX) FROM COMPREGIAOMLPORCONDINICIAL C, "
                                                   "REGIAODRIFTAN R WHERE R.REGID=C.REGID AND R.MTLID=%1")
                                        .arg(mtlid))
                          .toInt();
        composicao.setSQLText(
            QStringLiteral("SELECT CCICOORDX,CCICOORDY FROM COMPREGIAOMLPORCONDINICIAL WHERE REGID=:REGID"));
    } else {
        composicao.setSQLText(QStringLiteral("SELECT ELENUMERO FROM COMPOSICAOREGIAOML WHERE REGID=:REGID"));
    }
    // Needs numRegioes and both counts; from here on the loop writes by index and appends nothing.
    dimensiona(malha.NumElementos, numPosicoes);

    // i (positions) and p (decay points) are not reset between regions: with 3 positions in the
    // first region, the second starts at coordX[3].
    int i = 0, p = 0;
    for (int j = 0; !regioes.Eof(); regioes.Next(), ++j) {
        nome[j] = regioes.FieldByName(col::REGIAODRIFTAN::REGNUMERO).AsString();
        ci[j] = regioes.FieldByName(col::REGIAODRIFTAN::REGCONCENTRACAO).AsFloat();
        iti90[j] = static_cast<int16_t>(regioes.FieldByName(col::REGIAODRIFTAN::REGTIPODEDECAIMENTO).AsInteger());
        id[j] = regioes.FieldByName(col::REGIAODRIFTAN::REGID).AsInteger();
        valcond[j] = regioes.FieldByName(col::REGIAODRIFTAN::REGVALORCONDICIONANTE).AsFloat();
        velSed[j] = regioes.FieldByName(col::REGIAODRIFTAN::REGVELSEDIMENTACAO).AsFloat();
        pfix[j] = static_cast<int16_t>(regioes.FieldByName(col::REGIAODRIFTAN::REGUSAPROFLOCAL).AsInteger());
        hc[j] = regioes.FieldByName(col::REGIAODRIFTAN::REGESPESSURA).AsFloat();
        tolerancia[j] = static_cast<int16_t>(regioes.FieldByName(col::REGIAODRIFTAN::REGTOLERANCIA).AsInteger());

        composicao.Close();
        composicao.SetParam(QStringLiteral("REGID"), id[j], ftInteger);
        composicao.Open();
        nelem[j] = static_cast<int16_t>(composicao.RecordCount());
        if (TipoDistribuicao != 0) {
            const int s = i;
            // The bound on i keeps the writes inside coordX and coordY, which were sized by an
            // earlier query.
            for (; !composicao.Eof() && i < numPosicoes; composicao.Next(), ++i) {
                coordX[i] = composicao.Fields(0).AsFloat();
                coordY[i] = composicao.Fields(1).AsFloat();
                // Converts the pair in place with the mesh's own origin, so the positions share
                // the coordinates of its nodes.
                malha.Georeferencia().ParaMetrico(coordX[i], coordY[i]);
            }
            // Here npm is the largest region's count of positions; for element regions calculaNpm
            // sets it instead.
            numParticulas[j] = i - s;
            npm = std::max(npm, numParticulas[j]);
        } else {
            // Each region owns a block of NumElementos entries: with 500 elements the third region
            // starts at 1000. Entries past nelem[j] stay 0.
            const std::size_t base = static_cast<std::size_t>(malha.NumElementos) * j;
            for (int r = 0; !composicao.Eof() && r < malha.NumElementos; composicao.Next(), ++r)
                egrp[base + r] = static_cast<int16_t>(composicao.Fields(0).AsInteger());
        }
        composicao.Close();

        if (iti90[j] == 1) {
            const double T90 = regioes.FieldByName(col::REGIAODRIFTAN::REGCONSTANTEDECAIMENTO).AsFloat();
            if (T90 == 0)
                throw corvane::ComponentError(
                    QStringLiteral("A constante de decaimento da região %1 não pode ser 0.").arg(nome[j]));
            // First-order rate that leaves a tenth after T90: T90 = 2 gives 2.3026 / 2 = 1.1513,
            // and exp(-1.1513 * 2) = 0.1. The zero test above protects this division.
            xk[j] = -std::log(0.1) / T90;
        } else if (iti90[j] == 2) {
            decaimento.Close();
            decaimento.SetParam(QStringLiteral("REGID"), id[j], ftInteger);
            decaimento.Open();
            npc[j] = static_cast<int16_t>(decaimento.RecordCount());
            for (; !decaimento.Eof() && p < ndecai; decaimento.Next(), ++p) {
                decai[p] = decaimento.FieldByName(col::DECAIMENTOREGIAO::DERDECAIMENTO).AsFloat();
                t[p] = decaimento.FieldByName(col::DECAIMENTOREGIAO::DERTEMPO).AsFloat();
            }
            decaimento.Close();
        }
    }
    if (TipoDistribuicao == 0)
        calculaNpm(malha);
}

// Sets every per-region array to numRegioes zeros or empty names, so fields that a region's decay
// type does not use, such as xk or npc, read as 0.
void TRegiaoLagrangeano::dimensiona(int numElementos, int numPosicoes)
{
    nelem.assign(numRegioes, 0);
    id.assign(numRegioes, 0);
    numParticulas.assign(numRegioes, 0);
    nome.assign(numRegioes, QString());
    pfix.assign(numRegioes, 0);
    hc.assign(numRegioes, 0.0);
    ci.assign(numRegioes, 0.0);
    iti90.assign(numRegioes, 0);
    xk.assign(numRegioes, 0.0);
    valcond.assign(numRegioes, 0.0);
    tolerancia.assign(numRegioes, 0);
    velSed.assign(numRegioes, 0.0);
    npc.assign(numRegioes, 0);
    egrp.assign(static_cast<std::size_t>(numRegioes) * numElementos, 0);
    coordX.assign(numPosicoes, 0.0);
    coordY.assign(numPosicoes, 0.0);
}

// The engine divides the element extents by the two spacings: with a spacing
// that is not positive the count is left to the verification, which refuses
// it, and only the margin is kept.
void TRegiaoLagrangeano::calculaNpm(const TMalha& malha)
{
    npm = 0;
    if (numRegioes > 0 && DXMAXGRP > 0 && DYMAXGRP > 0) {
        int32_t n = 0;
        modelEngines().driftan.CALCULANPMMAXGRUPO(malha.NumElementos, malha.numNos, numRegioes, &n, DXMAXGRP, DYMAXGRP,
                                                  malha.Elementos.data(), egrp.data(), nelem.data(), malha.nos.X.data(),
                                                  malha.nos.Y.data());
        npm = n;
    }
    // The margin is added even when the engine was not asked, so npm is at least 100 for element
    // regions.
    npm += 100;
}
