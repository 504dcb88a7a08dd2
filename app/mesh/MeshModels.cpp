#include "MeshModels.h"

#include "MeshUnit.h"
#include "SharedRoutines.h"
#include "TdmKqz.h"

#include <functional>

namespace {

void inOneTransaction(const std::function<void()>& work)
{
    TADOConnectionZV& db = ProjectConnection();
    db.BeginTrans();
    try {
        work();
        db.CommitTrans();
    } catch (...) {
        db.RollbackTrans();
        throw;
    }
}

} // namespace

void ExecutaRemocaoModelos(int malid)
{
    static const char* const kStatements[] = {
        "DELETE FROM MODELOLAGRANGEANO WHERE MALID = %1",
        "UPDATE MODELOHIDRODINAMICO SET MSDID = NULL WHERE MALID = %1",
        "UPDATE MODELOHIDRODINAMICO SET MGOID = NULL WHERE MALID = %1",
        "DELETE FROM MODGERACAOONDA WHERE MALID = %1",
        "DELETE FROM MODELOSEDIMENTO WHERE MALID = %1",
        "DELETE FROM MODELOTRANSPORTE2DH WHERE MALID = %1",
        "DELETE FROM MODELOHIDRODINAMICO WHERE MALID = %1",
    };
    for (const char* sql : kStatements)
        ExecutaSQL(QString::fromLatin1(sql).arg(malid));
}

void RemoveModelosDaMalha(int malid, const QString& diretorioBase)
{
    const QStringList pastas = PastasModelosDaMalha(malid);
    inOneTransaction([&] { ExecutaRemocaoModelos(malid); });
    RemovePastasResultados(pastas, diretorioBase);
}

void DesbloqueiaMalha(int malid, const QString& diretorioBase)
{
    static const char* const kStatements[] = {
        "UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO = 'NT' WHERE MALID = %1",
        "UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = 'NT' WHERE MALID = %1",
        "UPDATE MODELOLAGRANGEANO SET MTLESTADOEXECUCAO = 'NT' WHERE MALID = %1",
        "UPDATE MODELOSEDIMENTO SET MSDESTADOEXECUCAO = 'NT' WHERE MALID = %1",
        "UPDATE MODGERACAOONDA SET MGOESTADOEXECUCAO = 'NT' WHERE MALID = %1",
    };
    inOneTransaction([&] {
        for (const char* sql : kStatements)
            ExecutaSQL(QString::fromLatin1(sql).arg(malid));
    });
    RemoveDiretoriosModelos(malid, diretorioBase);
}

bool MalhaJaRodou(int malid)
{
    return ConsultaValor(QStringLiteral("SELECT COUNT(*) FROM MODELOHIDRODINAMICO WHERE MALID = %1 AND "
                                        "MDHESTADOEXECUCAO IN ('RP','OK','DE','CA','TA','AC')")
                             .arg(malid))
               .toInt() > 0;
}
