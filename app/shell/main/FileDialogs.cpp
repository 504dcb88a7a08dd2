/*
 * Runs the file and folder choosers, remembers per window the file last picked, and supplies
 * shared brushes and drawn icons. Execute settles the starting file name, then hands over to an
 * installed hook or to a QFileDialog, and stores the outcome for the next use. The dialogs live in
 * the single object returned by dmResources(), so a folder or file name set on one is seen by its
 * later callers. The hooks are process-wide and replace the dialogs entirely.
 */
#include "FileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {
// A function-local static starts out empty, which Execute reads as "no hook, show the real
// dialog".
TFileDialogZv::Hook& fileHook()
{
    static TFileDialogZv::Hook h;
    return h;
}
corvane::FolderHook& folderHook()
{
    static corvane::FolderHook h;
    return h;
}
} // namespace

TFileDialogZv::TFileDialogZv(Kind kind, QString title, QString defaultExt, QStringList filters, int filterIndex,
                             bool fileMustExist)
    : kind_(kind),
      title_(std::move(title)),
      defaultExt_(std::move(defaultExt)),
      filters_(std::move(filters)),
      filterIndex_(filterIndex),
      mustExist_(fileMustExist)
{
}

void TFileDialogZv::setHook(Hook hook)
{
    fileHook() = std::move(hook);
}

namespace {

// The window a file dialog is shown for: the modal window open (a dialog
// over its window), else the caller's window; named by its class and name,
// as a dialog window made anew for each use is the same window each time.
QString useOf(QWidget* parent)
{
    QWidget* w = QApplication::activeModalWidget();
    if (!w && parent)
        w = parent->window();
    return w ? QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('/') + w->objectName() : QString();
}

} // namespace

bool TFileDialogZv::Execute(QWidget* parent)
{
    const QString use = useOf(parent);
    // A name given beforehand wins for this one call. Otherwise the name last picked for the same
    // window returns, or an empty one at its first use, so one window's choice does not show up in
    // another.
    if (!fileNameGiven_) {
        const auto it = pickedIn_.find(use);
        fileName_ = it == pickedIn_.end() ? QString() : it->second;
    }
    // Runs on each return path: the given name is used up even after a cancel, while the picked
    // name is remembered only on success. It holds a reference to `use`, which must therefore be
    // declared before it.
    struct Used {
        TFileDialogZv& d;
        const QString& use;
        bool picked = false;
        ~Used()
        {
            d.fileNameGiven_ = false;
            if (picked)
                d.pickedIn_[use] = d.fileName_;
        }
    } used{*this, use};
    // The hook gets this object after the starting name is settled, and its result counts as the
    // user's answer.
    if (fileHook())
        return used.picked = fileHook()(*this);
    QFileDialog dlg(parent, title_, initialDir_);
    dlg.setAcceptMode(kind_ == Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(kind_ == Save ? QFileDialog::AnyFile
                                  : (mustExist_ ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    dlg.setNameFilters(filters_);
    // The index is 1-based: 3 selects filters_[2]. An index outside the list leaves Qt's own
    // initial choice.
    if (filterIndex_ >= 1 && filterIndex_ <= filters_.size())
        dlg.selectNameFilter(filters_[filterIndex_ - 1]);
    // Qt's default suffix is a bare extension, so "*.txt" is reduced to "txt".
    QString ext = defaultExt_;
    ext.remove(QLatin1String("*.")).remove(QLatin1Char('.'));
    dlg.setDefaultSuffix(ext);
    if (!fileName_.isEmpty())
        dlg.selectFile(fileName_);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    fileName_ = dlg.selectedFiles().front();
    // Kept as a 1-based index, so the next call starts on the type chosen here. A filter not found
    // in the list gives -1 + 1 = 0, which selects none.
    filterIndex_ = static_cast<int>(filters_.indexOf(dlg.selectedNameFilter())) + 1;
    return used.picked = true;
}

namespace corvane {

// The trailing number is the 1-based initial filter and the flag requires an existing file. For
// the map dialog, 3 starts on "Arquivos do Surfer (*.srf)".
DataModuleResources::DataModuleResources()
    : dlgAbreArquivo(TFileDialogZv::Open, QStringLiteral("Seleciona Arquivo"), QStringLiteral("*.txt"),
                     {QStringLiteral("Arquivos de Texto (*.txt)"), QStringLiteral("Arquivos de Dados (*.dat)"),
                      QStringLiteral("Todos os Arquivos (*)")}),
      dlgSalvaArquivo(TFileDialogZv::Save, QStringLiteral("Salva o Arquivo"), QStringLiteral("*.txt"),
                      {QStringLiteral("Arquivos de Texto (*.txt)"), QStringLiteral("*.inp (*.inp)"),
                       // The third type keeps its text-file mask.
                       QStringLiteral("Todos os Arquivos (*.txt)")}),
      dlgAbreBaseAccess(
          TFileDialogZv::Open, QStringLiteral("Seleciona a base de dados Access "), QStringLiteral("*.mdb"),
          {QStringLiteral("Microsoft Access Databases  (*.mdb *.accdb)"), QStringLiteral("Todos os Arquivos (*)")}),
      dlgAbreArquivoMapa(
          TFileDialogZv::Open, QStringLiteral("Arquivo Surfer do Mapa Base"), QStringLiteral("*.srf"),
          {QStringLiteral("Windows Metafile (*.wmf)"), QStringLiteral("Enhanced Windows Metafile (*.emf)"),
           QStringLiteral("Arquivos do Surfer (*.srf)"), QStringLiteral("Todos os Arquivos (*)")},
          3, true),
      dlgAbreArqContorno(TFileDialogZv::Open, QStringLiteral("Seleciona Arquivos"), QStringLiteral("*.bln"),
                         {QStringLiteral("Arquivo de Contorno (*.bln)"), QStringLiteral("Arquivos de Texto (*.txt)"),
                          QStringLiteral("Todos os Arquivos (*)")},
                         3, true),
      dlgAbreArquivoGrid(TFileDialogZv::Open, QString(), QStringLiteral("*.grd"),
                         {QStringLiteral("Arquivo Grade do Surfer (*.grd)"), QStringLiteral("Todos os Arquivos (*)")},
                         1, true),
      dlgAbreArqLVL(TFileDialogZv::Open, QStringLiteral("Seleciona Arquivos"), QStringLiteral("*.lvl"),
                    {QStringLiteral("Arquivo Surfer  (*.lvl)"), QStringLiteral("Arquivos de Texto (*.txt)"),
                     QStringLiteral("Todos os Arquivos (*)")},
                    1, true)
{
}

// The palette is read at each call, so the colour follows a later palette change.
QBrush DataModuleResources::cxReadOnly() const
{
    return QApplication::palette().brush(QPalette::Button);
}

QBrush DataModuleResources::cxEditGrid() const
{
    return QApplication::palette().brush(QPalette::Base);
}

// Index 0 draws a dark plus, index 2 a green plus, and other indexes a dark minus, since the
// vertical stroke is left out.
QIcon DataModuleResources::icon(int index) const
{
    // Drawn, so they scale with the screen and need no image files.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(index == 2 ? QColor(0, 120, 0) : QColor(40, 40, 40), 2.5));
    p.drawLine(3, 8, 13, 8);
    if (index == 0 || index == 2)
        p.drawLine(8, 3, 8, 13);
    // Painting must end before the pixmap is copied into the icon.
    p.end();
    return QIcon(pm);
}

// Created at the first call, which in setActiveStudyFolders may come before a dialog is shown.
DataModuleResources& dmResources()
{
    static DataModuleResources r;
    return r;
}

// An empty result means the user cancelled the folder dialog; an installed hook's answer is
// returned unchanged.
QString SelecionaDiretorio(QWidget* parent, const QString& title, const QString& start)
{
    if (folderHook())
        return folderHook()(title, start);
    return QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
}

void setFolderHook(FolderHook hook)
{
    folderHook() = std::move(hook);
}

} // namespace corvane
