/*
 * Derives the study's working folders from one base path and pushes them into the shell's state
 * and the shared file dialogs.
 */
#include "ActiveStudy.h"

#include "FileDialogs.h"
#include "ShellPaths.h"
#include "ShellState.h"

#include <QDir>

namespace corvane {

void setActiveStudyFolders(const QString& base)
{
    // The names below are appended without a separator, so the path must already end in one.
    const QString dir = withTrailingSlash(base);
    setDiretorioBase(dir);
    setDiretorioRascunho(QDir(dir).filePath(QStringLiteral("Rascunho")));
    auto& r = dmResources();
    const QString planilhas = dir + QStringLiteral("Planilhas");
    const QString mapas = dir + QStringLiteral("Mapas");
    r.dlgAbreArquivo.setInitialDir(planilhas);
    r.dlgSalvaArquivo.setInitialDir(planilhas);
    r.dlgAbreArquivoMapa.setInitialDir(mapas);
    r.dlgAbreArqLVL.setInitialDir(mapas);
    r.dlgAbreArqContorno.setInitialDir(mapas);
}

} // namespace corvane
