// The mesh window's map files: the stored names and their pickers and removers.
#include "MapFiles.h"

#include "FileDialogs.h"
#include "MeshEditWriteBack.h"
#include "MeshUnit.h"
#include "MessageDlg.h"
#include "SecurityZV.h"
#include "TfrmMalha.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

} // namespace

// The result is empty for a refused name, so a stored "../x" cannot lead out of the folder, while
// "rio.grd" becomes Mapas/rio.grd under the study.
QString CaminhoArquivoMapa(const QString& estudo, const QString& nome)
{
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..") ||
        nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')))
        return {};
    return QDir(estudo).filePath(QStringLiteral("Mapas/") + nome);
}

bool ApagaArquivoMapa(const QString& estudo, const QString& nome)
{
    const QString caminho = CaminhoArquivoMapa(estudo, nome);
    // The empty test comes first so a refused name never reaches the disk, and isFile leaves a
    // folder of that name alone.
    return !caminho.isEmpty() && QFileInfo(caminho).isFile() && QFile::remove(caminho);
}

const std::vector<TfrmMalha::TArquivoMapa>& TfrmMalha::arquivosMapa()
{
    // Built on the first call because it holds pointers to the window's widgets, which must exist
    // by then. The order of the rows is the index that escolheArquivoMapa and removeArquivoMapa
    // receive, and row 3 is the image.
    if (arquivosMapa_.empty())
        arquivosMapa_ = {
            {"MALNOMEARQUIVOGRAFICOBASE", txtArquivoMapaBase, lblArquivoSurferNaoExiste,
             "Remove o arquivo com o mapa base do diretório do projeto?", true, false},
            {"MALNOMEARQTERRA", txtArqContornoTerra, lblArqTerraNaoExiste,
             "Remove o arquivo com contorno de terra do diretório do projeto?", false, true},
            {"MALNOMEARQMAR", txtArqContornoMar, lblArqMarNaoExiste,
             "Remove o arquivo com contorno de mar do diretório do projeto?", false, true},
            {"MALNOMEARQMAPAVISUALIZA", txtArqMapaVisualiza, lblArqMapaVisualizaNaoExiste,
             "Remove o arquivo com o mapa do diretório do projeto?", false, false},
        };
    return arquivosMapa_;
}

void TfrmMalha::mostraArquivosMapa()
{
    for (const TArquivoMapa& a : arquivosMapa()) {
        // Without an open, non-empty table the name is empty, which blanks the boxes and hides the
        // warnings.
        const QString nome = tblMalha.Active() && !tblMalha.IsEmpty()
                                 ? tblMalha.FieldByName(QString::fromLatin1(a.coluna)).AsString()
                                 : QString();
        const QString caminho = CaminhoArquivoMapa(diretorioEstudo(), nome);
        // A refused name is shown as stored, and its warning appears too, since an empty path does
        // not exist.
        a.caixa->setText(nome.isEmpty() ? QString() : caminho.isEmpty() ? nome : caminho);
        a.aviso->setVisible(!nome.isEmpty() && !QFileInfo::exists(caminho));
    }
}

void TfrmMalha::escolheArquivoMapa(int indice)
{
    const TArquivoMapa& a = arquivosMapa()[size_t(indice)];
    TFileDialogZv& dlg =
        a.contorno ? corvane::dmResources().dlgAbreArqContorno : corvane::dmResources().dlgAbreArquivoMapa;
    // The image is an enhanced metafile (or its SVG or PNG).
    if (indice == 3)
        dlg.setFilterIndex(2);
    if (!EscolheArquivoProjeto(dlg, QStringLiteral("Mapas"), this))
        return;
    // The record must be in edit mode before the field is set; one already being edited keeps its
    // pending changes.
    if (!corvane::isEditing(tblMalha))
        tblMalha.Edit();
    // Only the bare file name is stored, because CaminhoArquivoMapa refuses a name with a folder
    // in it.
    tblMalha.FieldByName(QString::fromLatin1(a.coluna)).setValue(QFileInfo(dlg.FileName()).fileName());
    mostraArquivosMapa();
    // Must follow mostraArquivosMapa, which has just set the warning read here. The base map does
    // not affect the button.
    if (!a.base)
        btnVisualizar->S()->setInterfaceLevel(a.aviso->isVisible() ? alReadOnly : (alteraMalha() ? alFull : alDenied));
}

void TfrmMalha::removeArquivoMapa(int indice)
{
    const TArquivoMapa& a = arquivosMapa()[size_t(indice)];
    const QString nome = tblMalha.FieldByName(QString::fromLatin1(a.coluna)).AsString();
    const QString caminho = CaminhoArquivoMapa(diretorioEstudo(), nome);
    // The questions are asked only if there is a file to delete, and the base map needs a second
    // confirmation.
    if (!caminho.isEmpty() && QFileInfo::exists(caminho) && ask(txt(a.pergunta)) &&
        (!a.base || ask(txt("ATENÇÃO: Tem certeza que quer apagar o arquivo do disco?"))))
        ApagaArquivoMapa(diretorioEstudo(), nome);
    // The stored name is cleared whether or not a file was deleted above.
    if (!corvane::isEditing(tblMalha))
        tblMalha.Edit();
    tblMalha.FieldByName(QString::fromLatin1(a.coluna)).Clear();
    mostraArquivosMapa();
}
