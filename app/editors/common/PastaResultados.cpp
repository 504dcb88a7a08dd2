/*
 * Decides and carries out the change of a results folder's name on disk. AvaliaTrocaNomePasta only
 * looks; MovePastaResultados acts, first by renaming the whole folder, then by moving its
 * contents, which it takes back if something stays behind.
 */
#include "PastaResultados.h"

#include "ConstrutorForm.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool mesmaPasta(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    // A path that does not exist has an empty canonical path; without the first test two missing
    // folders would count as the same one.
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

TTrocaNomePasta AvaliaTrocaNomePasta(const QString& antes, const QString& depois)
{
    const QString a = antes.trimmed(), d = depois.trimmed();
    if (a.isEmpty() || a == d)
        return TTrocaNomePasta::Nenhuma;
    const QString nova = DiretorioResultados(d);
    // A folder of the new name that is the old one (a file system that does
    // not tell case apart) is no obstacle.
    if (QFileInfo(nova).isDir() && !mesmaPasta(nova, DiretorioResultados(a)))
        return TTrocaNomePasta::Existe;
    return TTrocaNomePasta::Move;
}

bool MovePastaResultados(const QString& antes, const QString& depois)
{
    // Only the model's own folders under "Resultados", never the folder itself.
    const auto origem = corvane::resultFolderForDeletion(antes.trimmed());
    if (!origem || !QFileInfo(*origem).isDir())
        return true;
    const QString destino = DiretorioResultados(depois);
    // A rename is tried only onto a free name; if it fails, the contents are moved instead.
    if (!QFileInfo::exists(destino) && QDir().rename(*origem, destino))
        return true;
    if (!QDir().mkpath(destino))
        return false;
    MoveDiretorio(*origem, destino);
    if (QDir(*origem).isEmpty()) {
        // When both names reach one folder, removing the emptied "old" one would remove the
        // destination too.
        if (!mesmaPasta(*origem, destino))
            QDir().rmdir(*origem);
        return true;
    }
    MoveDiretorio(destino, *origem);
    // rmdir takes only an empty folder, so anything still in it is kept.
    QDir().rmdir(destino);
    return false;
}

void CriaPastaResultados(const QString& pasta)
{
    const QString nome = pasta.trimmed();
    if (!SubDiretorioValido(nome))
        return;
    QDir().mkpath(DiretorioResultados(nome));
}

QString TextoPastaMantida()
{
    return traduz(QT_TRANSLATE_NOOP("Corvane",
                                    "Não foi possível mover os resultados para o subdiretório "
                                    "especificado. O subdiretório anterior foi mantido."));
}
