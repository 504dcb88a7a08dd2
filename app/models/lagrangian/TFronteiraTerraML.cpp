/*
 * Walks the mesh's contours by type and title, skipping type IU, and appends the nodes of each to
 * the shared arrays, so NN2 is both the running length and the start of the next contour. The node
 * query is built once and reopened for each contour with a new CONID.
 */
#include "TFronteiraTerraML.h"

#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <algorithm>

TFronteiraTerraML::TFronteiraTerraML(int malid, int mtlid, int mdhid, int NN1)
{
    TADOQueryZv contornos(
        &ProjectConnection(),
        QStringLiteral("SELECT ConTipoContorno,CONID FROM CONTORNO WHERE MALID = %1 ORDER BY CONTIPOCONTORNO,CONTITULO")
            .arg(malid));
    TADOQueryZv nos(&ProjectConnection(),
                    QStringLiteral("SELECT CF.NONUMERO,CTLABSORCAO,CFRANGNORMALXCALCTERRA FROM "
                                   "CONDFRONTTERRALAGRANGEANO CFT LEFT JOIN CONDICOESFRONTEIRA CF ON (CF.CONID=:CONID "
                                   "AND CFT.NONUMERO=CF.NONUMERO AND CF.MALID=CFT.MALID) WHERE  CF.MDHID=%1 AND "
                                   "CFT.MTLID=%2 ORDER BY CTLPOSICAO")
                        .arg(mdhid)
                        .arg(mtlid));
    contornos.Open();
    for (; !contornos.Eof(); contornos.Next()) {
        const QString tipo = contornos.Fields(0).AsString();
        if (tipo.compare(QLatin1String("IU"), Qt::CaseInsensitive) == 0)
            continue;
        nos.Close();
        nos.SetParam(QStringLiteral("CONID"), contornos.Fields(1).AsInteger(), ftInteger);
        nos.Open();
        const int s = NN2;
        const int linhas = nos.RecordCount();
        NN2 += linhas;
        // A type other than EX is closed, and EX only when NN1 is 0. With 4 rows starting at s =
        // 10, a closed contour takes entries 10 to 14 and NN2 becomes 15; one without rows adds
        // nothing.
        const bool fechado = tipo.compare(QLatin1String("EX"), Qt::CaseInsensitive) != 0 || NN1 == 0;
        if (fechado && linhas > 0)
            ++NN2;
        // Resizing keeps the earlier contours and zeroes the new entries, which is what leaves a
        // closing entry's angle at 0.
        NBV2.resize(NN2, 0);
        anx2.resize(NN2, 0.0);
        coefAbs.resize(NN2, 0.0);
        for (int i = s; !nos.Eof(); nos.Next(), ++i) {
            const int32_t no = nos.Fields(0).AsInteger();
            maiorNo = std::max(maiorNo, no);
            NBV2[i] = static_cast<int16_t>(no);
            coefAbs[i] = nos.Fields(1).AsFloat();
            anx2[i] = nos.Fields(2).AsFloat();
        }
        if (fechado && linhas > 0) {
            NBV2[NN2 - 1] = NBV2[s];
            coefAbs[NN2 - 1] = coefAbs[s];
        }
        nos.Close();
    }
}
