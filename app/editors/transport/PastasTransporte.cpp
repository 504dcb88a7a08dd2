#include "PastasTransporte.h"

#include "SharedRoutines.h"
#include "StudyFolders.h"

#include <QDir>
#include <QFileInfo>

bool SubDiretorioTransporteValido(const QString& nome)
{
    const QString n = nome.trimmed();
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String(".."))
        return false;
    if (n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')) || QDir::isAbsolutePath(n))
        return false;
    return SubDiretorioValido(n);
}

TrocaPasta RenomeiaPastaResultados(const QString& antes, const QString& novo)
{
    if (antes.trimmed().isEmpty() || antes.trimmed() == novo.trimmed())
        return TrocaPasta::Nenhuma;
    if (antes.trimmed().compare(novo.trimmed(), Qt::CaseInsensitive) == 0) {
        // The same folder to the user; on a file system that tells case
        // apart the folder takes the new spelling (no file moves), so the
        // row keeps naming its results.
        const QString a = DiretorioResultados(antes), n = DiretorioResultados(novo);
        if (SubDiretorioTransporteValido(antes) && SubDiretorioTransporteValido(novo) && QFileInfo(a).isDir() &&
            !QFileInfo::exists(n))
            QDir().rename(a, n);
        return TrocaPasta::Nenhuma;
    }
    const QString pastaNova = DiretorioResultados(novo);
    if (QFileInfo::exists(pastaNova))
        return TrocaPasta::Existe;
    const QString pastaAntiga = DiretorioResultados(antes);
    if (!SubDiretorioTransporteValido(antes) || !QFileInfo(pastaAntiga).isDir())
        return TrocaPasta::SemPasta;
    QDir().mkpath(pastaNova);
    MoveDiretorio(pastaAntiga, pastaNova);
    if (QFileInfo(pastaNova).isDir())
        QDir().rmdir(pastaAntiga); // only when the move left it empty
    return TrocaPasta::Movida;
}
