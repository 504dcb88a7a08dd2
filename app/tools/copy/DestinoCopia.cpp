/*
 * Opens the data module's second connection on the chosen target file, after refusing the
 * project's own file and checking the schema version.
 */
#include "DestinoCopia.h"

#include "DatabaseError.h"
#include "TADOConnectionZV.h"
#include "TdmKqz.h"

#include <QFileInfo>

namespace corvane::copy {

bool mesmoArquivo(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
    // canonicalFilePath is empty for a missing file, so without the first test two different
    // missing files would count as the same.
    return !ca.isEmpty() && ca == cb;
}

TADOConnectionZV* ConectaOutraBase(TdmKqz& dm, const QString& arquivo)
{
    if (mesmoArquivo(arquivo, dm.bdKqzADO.fileName()))
        throw ComponentError(QStringLiteral("A base de destino deve ser diferente da base do projeto."));
    // A connection already open on this file is reused.
    if (!dm.bdPara.Connected() || !mesmoArquivo(dm.bdPara.fileName(), arquivo))
        dm.DefineProvedor(dm.bdPara, arquivo);
    if (!dm.bdPara.Connected())
        throw ComponentError(QStringLiteral("O arquivo especificado não existe"));
    if (!dm.verVersao(dm.bdPara))
        return nullptr;
    // The upgrade may have reopened the connection.
    if (!dm.bdPara.Connected())
        dm.DefineProvedor(dm.bdPara, arquivo);
    return &dm.bdPara;
}

} // namespace corvane::copy
