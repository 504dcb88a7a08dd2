// Bringing a chosen file into the study's folder: cancelled, copied,
// replaced or kept on the user's answer, or used where it lies.
#include "FileDialogs.h"
#include "MessageDlg.h"
#include "ProjectFiles.h"
#include "ShellState.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper, not the
// test that called it.
void put(const QString& file, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray get(const QString& file)
{
    QFile f(file);
    // The marker tells a missing file from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

class ProjectFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = DiretorioBase();
        // Only the path is set here. The folder does not exist until a test or the copy itself
        // creates it.
        setDiretorioBase(dir_.filePath("estudo") + "/");
        // Stands in for the user at the dialog: an empty pick_ means cancel. The start folder is
        // recorded before that, so a cancelled call can be checked too.
        TFileDialogZv::setHook([this](TFileDialogZv& d) {
            starts_ << d.InitialDir();
            if (pick_.isEmpty())
                return false;
            d.setFileName(pick_);
            return true;
        });
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            boxes_ << r.text;
            return answer_;
        });
    }
    void TearDown() override
    {
        // Both hooks capture this fixture, so they must be gone before it is destroyed.
        TFileDialogZv::setHook({});
        corvane::setMessageBoxHook({});
        setDiretorioBase(saved_);
    }
    QTemporaryDir dir_;
    QString saved_, pick_;
    QStringList starts_, boxes_;
    int answer_ = mrNo;
    TFileDialogZv dlg_{TFileDialogZv::Open, "Arquivo Surfer do Mapa Base", "*.srf", {}};
};

TEST_F(ProjectFiles, CancelledOrCopied)
{
    const QString maps = dir_.filePath("estudo/Mapas");
    EXPECT_FALSE(CopiaArquivoParaProjeto(dlg_, "Mapas"));
    EXPECT_EQ(starts_.last(), maps);

    pick_ = dir_.filePath("fora/base.srf");
    put(pick_, "mapa");
    // Nothing in this test has created the Mapas folder, so the copy has to make it.
    ASSERT_TRUE(CopiaArquivoParaProjeto(dlg_, "Mapas"));
    EXPECT_EQ(dlg_.FileName(), maps + "/base.srf");
    EXPECT_EQ(get(maps + "/base.srf"), "mapa");
    // Exactly one message: with no file of that name in the way, the user is told and not asked to
    // choose.
    EXPECT_EQ(boxes_, QStringList{QString::fromUtf8("O arquivo será copiado para o diretório do projeto. ")});

    // A file already in the study's folder is used where it lies.
    boxes_.clear();
    pick_ = maps + "/base.srf";
    ASSERT_TRUE(CopiaArquivoParaProjeto(dlg_, "Mapas"));
    EXPECT_TRUE(boxes_.isEmpty());
    EXPECT_EQ(dlg_.FileName(), maps + "/base.srf");
}

TEST_F(ProjectFiles, ANameAlreadyInTheStudy)
{
    const QString target = dir_.filePath("estudo/Mapas/base.srf");
    put(target, "antigo");
    pick_ = dir_.filePath("fora/base.srf");
    put(pick_, "novo");
    answer_ = mrNo;
    // Keeping the old file still counts as success, and the dialog's name then points to the
    // study's file, not to the one picked.
    ASSERT_TRUE(CopiaArquivoParaProjeto(dlg_, "Mapas"));
    EXPECT_EQ(get(target), "antigo");
    EXPECT_EQ(boxes_.last(),
              QString::fromUtf8("O arquivo não foi copiado, foi utilizado o arquivo que já existia no projeto."));
    EXPECT_EQ(dlg_.FileName(), target);
    answer_ = mrYes;
    ASSERT_TRUE(CopiaArquivoParaProjeto(dlg_, "Mapas"));
    EXPECT_EQ(get(target), "novo");
    // A replacement must leave no partial copy beside the target.
    EXPECT_FALSE(QFile::exists(target + ".part"));
}

} // namespace
