#include "MeshModels.h"

#include "EstadosExecucao.h"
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
        ExecutaSQL(QString::fromLatin1(sql).arg(malid).arg(kEstadoNaoExecutado));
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
        "UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO = '%2' WHERE MALID = %1",
        "UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = '%2' WHERE MALID = %1",
        "UPDATE MODELOLAGRANGEANO SET MTLESTADOEXECUCAO = '%2' WHERE MALID = %1",
        "UPDATE MODELOSEDIMENTO SET MSDESTADOEXECUCAO = '%2' WHERE MALID = %1",
        "UPDATE MODGERACAOONDA SET MGOESTADOEXECUCAO = '%2' WHERE MALID = %1",
    };
    inOneTransaction([&] {
        for (const char* sql : kStatements)
            ExecutaSQL(QString::fromLatin1(sql).arg(malid).arg(kEstadoNaoExecutado));
    });
    RemoveDiretoriosModelos(malid, diretorioBase);
}

bool MalhaJaRodou(int malid)
{
    QStringList estados;
    for (const TEstadoExecucao& e : EstadosExecucao())
        if (EstadoRodadaTerminada(e.codigo))
            estados << QStringLiteral("'%1'").arg(e.codigo);
    return ConsultaValor(QStringLiteral("SELECT COUNT(*) FROM MODELOHIDRODINAMICO WHERE MALID = %1 AND "
                                        "MDHESTADOEXECUCAO IN (%2)")
                             .arg(malid)
                             .arg(estados.join(QLatin1Char(','))))
               .toInt() > 0;
}
