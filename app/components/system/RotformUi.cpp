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
    form->move((s.width() - form->width()) / 2, (s.height() - form->height()) / 2);
}

QMessageBox::StandardButton MessageDlgCursor(const QString& msg, QMessageBox::Icon dlgType,
                                             QMessageBox::StandardButtons buttons, int)
{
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
    if (auto* a = qobject_cast<QAction*>(menu))
        return a->menu() ? searchActions(a->menu()->actions(), name) : nullptr;
    return nullptr;
}

void ExecutaPrograma(const QString& fileName, const QString& params, const QString& dir, int)
{
    const QFileInfo f(fileName);
    if (f.isFile() && f.isExecutable()) {
        QProcess::startDetached(f.absoluteFilePath(), QProcess::splitCommand(params), dir);
        return;
    }
    if (f.exists())
        QDesktopServices::openUrl(QUrl::fromLocalFile(f.absoluteFilePath()));
    else
        QDesktopServices::openUrl(QUrl::fromUserInput(fileName, dir));
}

bool SelectDirectoryDlg(QString& dir, int options, int)
{
    QFileDialog dlg(QApplication::activeWindow(), QString(), dir);
    dlg.setFileMode((options & sdAllowCreate) ? QFileDialog::AnyFile : QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly, true);
    for (;;) {
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return false;
        const QString chosen = dlg.selectedFiles().front();
        if (!QFileInfo(chosen).isDir()) {
            if (!(options & sdAllowCreate))
                continue;
            if ((options & sdPrompt) &&
                QMessageBox::question(
                    &dlg, QApplication::applicationDisplayName(),
                    QString::fromUtf8("O diretório \"%1\" não existe. Deseja criá-lo?").arg(chosen)) !=
                    QMessageBox::Yes)
                continue;
            if ((options & sdPerformCreate) && !QDir().mkpath(chosen))
                continue;
        }
        dir = chosen;
        return true;
    }
}
