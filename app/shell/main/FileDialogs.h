// The shared file dialogs of the data module, the folder picker, the grid
// styles and the small icons the windows share.
//
// A dialog keeps its settings (title, default extension, file types, the
// folder it starts in, the file picked last, offered again to the window
// that picked it) between uses, as the windows expect: the main window moves the start folders when a study becomes
// active. Showing goes through one hook, so tests pick files without a
// modal dialog.
#pragma once

#include <QBrush>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class QWidget;

class TFileDialogZv {
public:
    enum Kind { Open, Save };

    TFileDialogZv(Kind kind, QString title, QString defaultExt, QStringList filters, int filterIndex = 1,
                  bool fileMustExist = false);

    Kind kind() const { return kind_; }
    const QString& Title() const { return title_; }
    void setTitle(const QString& t) { title_ = t; }
    const QString& DefaultExt() const { return defaultExt_; }
    // File types as "Caption (*.ext)".
    const QStringList& Filters() const { return filters_; }
    void setFilters(const QStringList& f) { filters_ = f; }
    // 1-based index of the preselected type.
    int FilterIndex() const { return filterIndex_; }
    void setFilterIndex(int i) { filterIndex_ = i; }
    bool FileMustExist() const { return mustExist_; }
    const QString& InitialDir() const { return initialDir_; }
    void setInitialDir(const QString& d) { initialDir_ = d; }
    // The file picked last. A caller that names the file to preselect sets
    // it before Execute; otherwise the file picked last is preselected only
    // where it was picked (the same window), never in another window's use
    // of the shared dialog.
    const QString& FileName() const { return fileName_; }
    void setFileName(const QString& f)
    {
        fileName_ = f;
        fileNameGiven_ = true;
    }

    // Shows the dialog; true when a file was picked (then FileName names it).
    bool Execute(QWidget* parent = nullptr);

    // Replaces the real dialog (an empty hook restores it); the hook returns
    // whether a file was picked and sets FileName.
    using Hook = std::function<bool(TFileDialogZv&)>;
    static void setHook(Hook hook);

private:
    Kind kind_;
    QString title_, defaultExt_;
    QStringList filters_;
    int filterIndex_;
    bool mustExist_;
    QString initialDir_, fileName_;
    bool fileNameGiven_ = false;
    // The file picked last in each window the dialog was shown for.
    std::map<QString, QString> pickedIn_;
};

namespace corvane {

// The dialogs, styles and icons of the data module, created at first use
// and kept for the program's life.
struct DataModuleResources {
    TFileDialogZv dlgAbreArquivo;
    TFileDialogZv dlgSalvaArquivo;
    TFileDialogZv dlgAbreBaseAccess;
    TFileDialogZv dlgAbreArquivoMapa;
    TFileDialogZv dlgAbreArqContorno;
    TFileDialogZv dlgAbreArquivoGrid;
    TFileDialogZv dlgAbreArqLVL;

    // Grid styles: read-only columns on the button-face colour, edit grids
    // on the base colour.
    QBrush cxReadOnly() const;
    QBrush cxEditGrid() const;
    // The shared small icons, by index: 0 plus, 1 minus, 2 add.
    QIcon icon(int index) const;
    int iconCount() const { return 3; }

    DataModuleResources();
};

DataModuleResources& dmResources();

// A folder picker titled `title`, starting at `start`; the picked folder, or
// empty when cancelled. Goes through its own hook in tests.
QString SelecionaDiretorio(QWidget* parent, const QString& title, const QString& start);
using FolderHook = std::function<QString(const QString& title, const QString& start)>;
void setFolderHook(FolderHook hook);

} // namespace corvane
