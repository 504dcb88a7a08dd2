#include "TrocaMalhaTransporte.h"

#include "ConstrutorForm.h"
#include "LinhasIniciaisTransporte.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"
#include "TADOConnectionZV.h"

#include <QCoreApplication>

namespace {

// The node-keyed rows of the model follow the new mesh (same node numbers);
// the boundary rows take the contour keys of the new mesh.
void rechaveia(TADOConnectionZV& c, const TParametrosSql& ids)
{
    for (const char* tabela :
         {"CONDFRONTTERRAEULERIANO", "CONDICAOINICIAL2DH", "CONDFRONTABERTAEULERIANO", "CONCENTRACAOFRONTTERRA"})
        ExecutaSql(c, QStringLiteral("UPDATE %1 SET MALID=:MALID WHERE MT2ID=:MT2ID").arg(QLatin1String(tabela)), ids);
    for (const char* tabela : {"EstacaoModTransp2DH", "FONTEBRISOL", "NOSDAREGIAOLEITO"})
        ExecutaSql(c,
                   QStringLiteral("UPDATE %1 SET MALID=:MALID WHERE MT2ID=:MT2ID AND MALID IS NOT NULL")
                       .arg(QLatin1String(tabela)),
                   ids);
    for (const char* tabela : {"CONDFRONTTERRAEULERIANO", "CONDFRONTABERTAEULERIANO"})
        ExecutaSql(c,
                   QStringLiteral("UPDATE %1 SET CONID=(SELECT F.CONID FROM FRONTEIRA F WHERE F.MALID=:MALID AND "
                                  "F.NONUMERO=%1.NONUMERO ORDER BY F.CONID LIMIT 1) WHERE MT2ID=:MT2ID AND NONUMERO "
                                  "IN (SELECT NONUMERO FROM FRONTEIRA WHERE MALID=:MALID)")
                       .arg(QLatin1String(tabela)),
                   ids);
}

// The rows of the old mesh go (the open-boundary series with their rows);
// the defaults of the new mesh replace them, the infiltration rows included
// (one per substance letter).
void reconstroi(TADOConnectionZV& c, const TModeloTrocaMalha& m, int nova)
{
    const TParametrosSql id = {{QStringLiteral("MT2ID"), m.mt2id}};
    for (const char* tabela :
         {"CONDICAOINICIAL2DH", "CONDFRONTTERRAEULERIANO", "CONDFRONTABERTAEULERIANO", "EstacaoModTransp2DH",
          "NOSRECIRCULACAO", "NOSDAREGIAOLEITO", "CONCENTRACAOFRONTTERRA", "INFILTRACAOMT"})
        ExecutaSql(c, QStringLiteral("DELETE FROM %1 WHERE MT2ID=:MT2ID").arg(QLatin1String(tabela)), id);
    ExecutaSql(c, QStringLiteral("UPDATE FONTEBRISOL SET FOETEMPOINICIAL=-1 WHERE MT2ID=:MT2ID AND MALID=:MALID"),
               {{QStringLiteral("MT2ID"), m.mt2id}, {QStringLiteral("MALID"), nova}});
    CriaLinhasIniciais(c, m.tipo, m.mt2id, nova);
}

} // namespace

TTrocaMalhaTransporte AlteraMalhaTransporte(TADOConnectionZV& conexao, const TModeloTrocaMalha& modelo, int nova,
                                            const std::function<bool(const QString&)>& confirma)
{
    TTrocaMalhaTransporte r;
    if (nova == modelo.malid || nova <= 0)
        return r;
    if (modelo.mt2id <= 0) {
        r.aplicada = true;
        return r;
    }
    r.mantidas =
        MalhasIguais(modelo.malid, nova) &&
        confirma(traduz(QT_TRANSLATE_NOOP("Corvane",
                                          "Os resultados serão removidos, mas porque as malhas são compatíveis, as "
                                          "condições de fronteiras podem ser mantidas. Confirma?")));
    if (!r.mantidas &&
        !confirma(traduz(QT_TRANSLATE_NOOP(
            "Corvane", "As condições de fronteira e as rodadas que possam existir serão removidas. Confirma?"))))
        return r;
    {
        corvane::Savepoint sp(conexao, QStringLiteral("troca_malha_transporte"));
        if (r.mantidas)
            rechaveia(conexao, {{QStringLiteral("MALID"), nova}, {QStringLiteral("MT2ID"), modelo.mt2id}});
        else
            reconstroi(conexao, modelo, nova);
        // The row takes the new mesh with its rows: a record given up
        // afterwards cannot leave the old mesh over the new mesh's rows.
        ExecutaSql(conexao,
                   QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MALID=:MALID, MDHID=NULL WHERE MT2ID=:MT2ID"),
                   {{QStringLiteral("MALID"), nova}, {QStringLiteral("MT2ID"), modelo.mt2id}});
        sp.release();
    }
    r.aplicada = true;
    // The results go once the rows are safely changed.
    if (!modelo.diretorio.trimmed().isEmpty())
        corvane::deleteResultFiles(modelo.diretorio.trimmed());
    return r;
}
