// The folder chooser of the component library: an existing folder is picked
// as it is, also where a new folder may be made, and a new name is taken
// (and made) only where that is allowed.
#include "RotformUi.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Types `name` into the chooser once it is open and presses its accept
// button; a chooser still open afterwards is cancelled, so a refusal ends.
void answerWith(const QString& name)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, name, tries = 0]() mutable {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        if (tries++ == 0) {
            // An existing folder is opened and chosen as it stands; a new
            // name is typed in the folder above it.
            if (QFileInfo(name).isDir()) {
                d->setDirectory(name);
            } else {
                d->setDirectory(QFileInfo(name).absolutePath());
                // As the user types it into the name box.
                if (auto* nome = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    nome->setText(QFileInfo(name).fileName());
            }
            QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
        } else {
            d->reject();
        }
        if (!d->isVisible() || tries > 1) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

TEST(FolderChooser, PicksAnExistingFolderAndANewNameWhereAllowed)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("existe")));
    const struct {
        int options;
        const char* name;
        bool chosen;
    } cases[] = {
        {0, "existe", true},
        {sdAllowCreate, "existe", true},
        {sdAllowCreate | sdPerformCreate, "existe", true},
        {sdAllowCreate | sdPerformCreate, "nova", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.options) + " " + c.name);
        const QString wanted = tmp.filePath(QString::fromLatin1(c.name));
        QString dir = tmp.path();
        answerWith(wanted);
        EXPECT_EQ(SelectDirectoryDlg(dir, c.options), c.chosen);
        EXPECT_EQ(QDir(dir).canonicalPath(), QDir(wanted).canonicalPath());
        EXPECT_TRUE(QFileInfo(wanted).isDir());
    }
}

} // namespace
