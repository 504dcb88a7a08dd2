#include "PastasTransporte.h"

#include "StudyFolders.h"

#include <QDir>
#include <QFileInfo>

bool RemovePastaResultados(const QString& nome)
{
    const std::optional<QString> pasta = corvane::resultFolderForDeletion(nome);
    if (!pasta || !QFileInfo(*pasta).isDir())
        return false;
    corvane::deleteResultFiles(nome);
    QDir().rmdir(*pasta);
    return true;
}
