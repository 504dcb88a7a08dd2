/*
 * Opens the file dialog in a sub-folder of the study and makes sure that the name it ends with
 * lies in that folder. A pick from elsewhere is copied in, after a question when the name is
 * already taken there, and the dialog is then pointed at the project's file. A cancelled dialog
 * leaves before anything is copied.
 */
#include "ProjectFiles.h"

#include "DatabaseError.h"
#include "FileDialogs.h"
#include "MessageDlg.h"
#include "Rotform.h"
#include "ShellState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// Folders compare as the file system names them: on Linux two spellings
// that differ in case are two folders.
QString canonicalFolder(const QString& path)
{
    // canonicalFilePath resolves links but is empty for a path that does not exist, so a folder
    // not yet created is compared by its cleaned absolute path.
    const QFileInfo fi(path);
    const QString c = fi.canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : c;
}

} // namespace

bool CopiaArquivoParaProjeto(TFileDialogZv& dialogo, const QString& subDiretorio, QWidget* janela)
{
    const QString folder = QDir::cleanPath(DiretorioBase() + QLatin1Char('/') + subDiretorio);
    dialogo.setInitialDir(folder);
    if (!dialogo.Execute(janela))
        return false;
    const QFileInfo chosen(dialogo.FileName());
    const QString target = folder + QLatin1Char('/') + chosen.fileName();
    if (canonicalFolder(chosen.absolutePath()) != canonicalFolder(folder)) {
        corvane::showMessageBox(janela, mtInformation, tr("O arquivo será copiado para o diretório do projeto. "));
        if (QFileInfo::exists(target)) {
            if (corvane::showMessageBox(
                    janela, mtConfirmation,
                    tr("Já existe um arquivo com este nome no diretório do projeto. Deseja remove-lo?"),
                    mbYes | mbNo) == mrYes) {
                // Copied beside the target first, so a failed copy keeps the file there.
                const QString part = target + QStringLiteral(".part");
                // A leftover from an interrupted copy is cleared first.
                QFile::remove(part);
                CopiaArquivo(chosen.absoluteFilePath(), part);
                // QFile::rename does not overwrite, so the old file must go before the new one can
                // take its name.
                QFile::remove(target);
                if (!QFile::rename(part, target)) {
                    QFile::remove(part);
                    throw corvane::ComponentError(tr("Não foi possível copiar o arquivo para o diretório do projeto."));
                }
            } else {
                corvane::showMessageBox(
                    janela, mtInformation,
                    tr("O arquivo não foi copiado, foi utilizado o arquivo que já existia no projeto."));
            }
        } else {
            QDir().mkpath(folder);
            CopiaArquivo(chosen.absoluteFilePath(), target);
        }
    }
    // Reached also after a "no" answer: the dialog then names the file that was already in the
    // project, not the one picked.
    dialogo.setFileName(target);
    return true;
}
