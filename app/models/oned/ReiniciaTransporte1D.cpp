#include "ReiniciaTransporte1D.h"

#include "EstadosExecucao.h"
#include "SchemaColumns.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QStringList>

void ReiniciaModelosTransp1D(int mh1id)
{
    QStringList pastas;
    {
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT MT1DIRETORIO FROM MODTRANSP1D WHERE MH1ID = :MH1ID"));
        q.SetParam(QStringLiteral("MH1ID"), mh1id, ftInteger);
        q.Open();
        for (; !q.Eof(); q.Next())
            pastas << q.FieldByName(QString::fromLatin1(col::MODTRANSP1D::MT1DIRETORIO)).AsString();
    }
    // An empty or dotted folder name would point at the study's "Resultados"
    // itself, where other models keep theirs: deleteResultFiles refuses it.
    for (const QString& pasta : pastas)
        corvane::deleteResultFiles(pasta);
    TADOQueryZv u(&ProjectConnection(),
                  QStringLiteral("UPDATE MODTRANSP1D SET MT1ESTADOEXECUCAO = :ESTADO WHERE MH1ID = :MH1ID"));
    u.SetParam(QStringLiteral("MH1ID"), mh1id, ftInteger);
    u.SetParam(QStringLiteral("ESTADO"), QString(kEstadoNaoExecutado), ftString);
    u.ExecSQL();
}
