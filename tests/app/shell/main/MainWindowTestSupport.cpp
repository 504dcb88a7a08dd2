#include "MainWindowTestSupport.h"

#include "EntryPoints.h"
#include "FileDialogs.h"
#include "MessageDlg.h"
#include "ShellState.h"
#include "TAppControl.h"
#include "UpdateCheck.h"

#include <sqlite3.h>
#include <QSettings>

namespace maintest {

bool HideWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && onHide)
        onHide(watched);
    return false;
}

void WindowTest::SetUp()
{
    shelltest::isolateSettings();
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, path("user"));
        QSettings::setPath(format, QSettings::SystemScope, path("system"));
    }
    corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
        boxes << r.text;
        return answers_.isEmpty() ? defaultAnswer : answers_.takeFirst();
    });
    corvane::setFolderHook([this](const QString&, const QString& start) {
        folderStarts << start;
        return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
    });
    TFileDialogZv::setHook([this](TFileDialogZv& d) {
        if (fileAnswers.isEmpty() || fileAnswers.front().isEmpty()) {
            if (!fileAnswers.isEmpty())
                fileAnswers.removeFirst();
            return false;
        }
        d.setFileName(fileAnswers.takeFirst());
        return true;
    });
    // The update thread of a main window finds no site and ends at once.
    corvane::setUpdateEnvironment({[] { return true; }, [] { return 24; }});
    hideWatch_.onHide = [this](QObject* o) {
        handledModals_.removeIf([o](const QPointer<QWidget>& w) { return !w || w.data() == o; });
    };
    qApp->installEventFilter(&hideWatch_);
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] { pollModal(); });
    poll_.start();
}

void WindowTest::TearDown()
{
    poll_.stop();
    qApp->removeEventFilter(&hideWatch_);
    closeDataModule();
    corvane::setMessageBoxHook({});
    corvane::setFolderHook({});
    TFileDialogZv::setHook({});
    corvane::setUpdateEnvironment({});
    corvane::clearEntryPoints();
    clearShellState();
    EXPECT_TRUE(modalActions_.empty()) << "a modal window never showed";
}

void WindowTest::pollModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    // A window already given an action keeps it while it stays up: an outer
    // window whose action is waiting for the next one (the run dialog opened
    // from a model window) never takes the next action meant for a window
    // still to come. Shown again after hiding, it counts as new.
    handledModals_.removeIf([](const QPointer<QWidget>& w) { return !w || !w->isVisible(); });
    if (handledModals_.contains(modal) || modalActions_.empty()) {
        // A window nobody acts on would block the test: closed after a while.
        if (modal != stuck_) {
            stuck_ = modal;
            stuckSince_.start();
        } else if (stuckSince_.elapsed() > modalPatienceMs) {
            ADD_FAILURE() << "modal window left open: " << modal->objectName().toStdString() << " after "
                          << boxes.join(" | ").toStdString();
            modal->close();
            stuck_ = nullptr;
        }
        return;
    }
    handledModals_.append(modal);
    auto action = std::move(modalActions_.front());
    modalActions_.pop_front();
    // Run from an event of its own: the action may open a modal window in
    // turn, and this timer must keep firing inside that window's loop.
    QPointer<QWidget> target = modal;
    QTimer::singleShot(0, modal, [action = std::move(action), target] {
        if (target)
            action(target);
    });
}

void WindowTest::openDataModule(const QString& file, bool yes)
{
    closeDataModule();
    recorder_.answer = yes;
    QStringList args{QStringLiteral("corvane")};
    if (!file.isEmpty())
        args << QStringLiteral("/B") << file;
    module_ = std::make_unique<TdmKqz>(args, recorder_.callbacks());
}

void WindowTest::closeDataModule()
{
    module_.reset();
}

void exec(const QString& file, const QString& sql)
{
    shelltest::execRaw(file, sql);
}

QString queryOne(const QString& file, const QString& sql)
{
    sqlite3* db = nullptr;
    QString out;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

} // namespace maintest
