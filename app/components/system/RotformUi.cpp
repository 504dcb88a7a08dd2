/*
 * Wraps window and desktop services: centring, a message box, a menu search, program start and a
 * folder dialog. SelectDirectoryDlg runs a FolderDialog, whose accept() decides what counts as a
 * choice and keeps it for the caller to read afterwards. The other routines stand alone.
 */
#include "RotformUi.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QUrl>

void CentralizaForm(QWidget* form)
{
    if (!form)
        return;
    QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect s = screen->geometry();
    // On a 1920 x 1080 screen an 800 x 600 form goes to (560, 240).
    form->move((s.width() - form->width()) / 2, (s.height() - form->height()) / 2);
}

QMessageBox::StandardButton MessageDlgCursor(const QString& msg, QMessageBox::Icon dlgType,
                                             QMessageBox::StandardButtons buttons, int)
{
    // Override cursors form a stack: this one covers an hourglass set by the caller, and the
    // restore after exec() must match it to bring that hourglass back.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    QMessageBox box(dlgType, QApplication::applicationDisplayName(), msg, buttons);
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    QApplication::restoreOverrideCursor();
    return answer;
}

namespace {

QObject* searchActions(const QList<QAction*>& actions, const QString& name)
{
    for (QAction* a : actions) {
        QMenu* sub = a->menu();
        // The action's own name is tested before its sub-menu's, and both before going deeper. The
        // result may therefore be a QAction or a QMenu, and the caller has to cast it to the type
        // it needs.
        if (a->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return a;
        if (sub && sub->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return sub;
        if (sub)
            if (QObject* found = searchActions(sub->actions(), name))
                return found;
    }
    return nullptr;
}

} // namespace

QObject* FindMenuItem(QObject* menu, const QString& name)
{
    if (auto* bar = qobject_cast<QMenuBar*>(menu))
        return searchActions(bar->actions(), name);
    if (auto* m = qobject_cast<QMenu*>(menu))
        return searchActions(m->actions(), name);
    // For an action the search starts in its sub-menu; the action itself is not compared.
    if (auto* a = qobject_cast<QAction*>(menu))
        return a->menu() ? searchActions(a->menu()->actions(), name) : nullptr;
    return nullptr;
}

void ExecutaPrograma(const QString& fileName, const QString& params, const QString& dir, int)
{
    const QFileInfo f(fileName);
    if (f.isFile() && f.isExecutable()) {
        // splitCommand keeps double-quoted text together, so -a "my file" gives two arguments. The
        // program runs detached and outlives this one. The params are used in this branch only.
        QProcess::startDetached(f.absoluteFilePath(), QProcess::splitCommand(params), dir);
        return;
    }
    if (f.exists())
        QDesktopServices::openUrl(QUrl::fromLocalFile(f.absoluteFilePath()));
    else
        QDesktopServices::openUrl(QUrl::fromUserInput(fileName, dir));
}

namespace {

// The folder picker: an existing folder is chosen as it is; with
// sdAllowCreate a name typed for a folder that does not exist is taken too
// (asked first with sdPrompt, created with sdPerformCreate). Qt's folder mode
// refuses a new name, and its any-file mode opens a folder instead of
// choosing it, so the choice is made here.
class FolderDialog : public QFileDialog {
public:
    FolderDialog(QWidget* parent, const QString& dir, int options)
        : QFileDialog(parent, QString(), dir), options_(options)
    {
        setFileMode((options & sdAllowCreate) ? QFileDialog::AnyFile : QFileDialog::Directory);
        setOption(QFileDialog::ShowDirsOnly, true);
    }

    // The folder chosen.
    QString chosen() const { return chosen_; }

    void accept() override
    {
        const QStringList files = selectedFiles();
        // With nothing selected or typed, the folder on display is the choice.
        const QString picked = files.isEmpty() || files.front().isEmpty() ? directory().absolutePath() : files.front();
        if (!(options_ & sdAllowCreate)) {
            chosen_ = picked;
            QFileDialog::accept();
            return;
        }
        // Returning without accept keeps the dialog open, so a "no" to the question or a failed
        // creation lets the user choose again. With neither sdPrompt nor sdPerformCreate a missing
        // folder is accepted and not created.
        if (!QFileInfo(picked).isDir()) {
            if ((options_ & sdPrompt) &&
                QMessageBox::question(
                    this, QApplication::applicationDisplayName(),
                    QString::fromUtf8("O diretório \"%1\" não existe. Deseja criá-lo?").arg(picked)) !=
                    QMessageBox::Yes)
                return;
            if ((options_ & sdPerformCreate) && !QDir().mkpath(picked))
                return;
        }
        chosen_ = picked;
        // Bypasses QFileDialog::accept, whose own handling of the selection would apply again.
        QDialog::accept();
    }

private:
    int options_;
    QString chosen_;
};

} // namespace

bool SelectDirectoryDlg(QString& dir, int options, int)
{
    FolderDialog dlg(QApplication::activeWindow(), dir, options);
    // On cancel dir keeps the value it came with, which was also the starting folder.
    if (dlg.exec() != QDialog::Accepted)
        return false;
    dir = dlg.chosen().isEmpty() && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().front() : dlg.chosen();
    return !dir.isEmpty();
}
