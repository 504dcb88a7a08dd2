// Shared fixture of the main-window tests: settings (user and machine) in a
// scratch folder, message boxes recorded and answered from a script, file
// and folder pickers answered by the case, and a driver that acts on each
// modal window as it opens.
#pragma once

#include "ShellTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>

namespace maintest {

// Tells of every widget as it hides (an application-wide event filter).
class HideWatch : public QObject {
public:
    std::function<void(QObject*)> onHide;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const QString& name) const { return scratch_.path(name); }

    // The answers of the next message boxes, in order (then `defaultAnswer`).
    void answer(std::initializer_list<int> answers) { answers_ << QList<int>(answers); }
    void clearAnswers() { answers_.clear(); }
    int defaultAnswer = 7; // mrNo
    QStringList boxes;
    // How long a modal window nobody acts on may stay before the driver
    // closes it as stuck (a model window that runs a model stays longer).
    int modalPatienceMs = 4000;

    // The next modal windows, in order: each action runs once its window shows.
    void onModal(std::function<void(QWidget*)> action) { modalActions_.push_back(std::move(action)); }
    int pendingModalActions() const { return static_cast<int>(modalActions_.size()); }

    // Folder pickers and file dialogs answer these, in order (empty = cancel).
    QStringList folderAnswers;
    QStringList folderStarts;
    QStringList fileAnswers;

    // A data module on `file` (or on nothing when empty), answering its
    // questions with `yes`.
    void openDataModule(const QString& file, bool yes = true);
    void closeDataModule();

    shelltest::Recorder recorder_;
    std::unique_ptr<TdmKqz> module_;

private:
    void pollModal();

    shelltest::ScratchDir scratch_;
    QList<int> answers_;
    std::deque<std::function<void(QWidget*)>> modalActions_;
    QList<QPointer<QWidget>> handledModals_;
    QPointer<QWidget> stuck_;
    QElapsedTimer stuckSince_;
    QTimer poll_;
    // A handled window that hides counts as new when it shows again, even
    // when no poll falls between (a dialog a window keeps and shows twice).
    HideWatch hideWatch_;
};

// Rows of a base, for fixtures.
void exec(const QString& file, const QString& sql);
QString queryOne(const QString& file, const QString& sql);

} // namespace maintest
