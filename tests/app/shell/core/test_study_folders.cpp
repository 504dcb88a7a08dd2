// Result file names, results folders, moving folder trees, and the guard on
// the folders whose files may be deleted.
#include "ShellState.h"
#include "ShellTestSupport.h"
#include "StudyFolders.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using shelltest::readFile;
using shelltest::writeFile;

// Times are rounded to the nearest whole second, so 3599.95 and 3600.4 both give 3600. Eight
// digits is a minimum width: 123456789 keeps all nine of its digits instead of being cut.
TEST(NomeArquivoResultado, WholeSecondsInEightDigitsAtLeast)
{
    const struct {
        const char* prefix;
        double time;
        const char* name;
    } cases[] = {
        {"M", 3600, "M00003600m000.CDS"},       {"M", 3599.95, "M00003600m000.CDS"},
        {"M", 3600.4, "M00003600m000.CDS"},     {"M1D", 0, "M1D00000000m000.CDS"},
        {"M", 123456789, "M123456789m000.CDS"}, {"NUV", 86400, "NUV00086400m000.CDS"},
        {"A B", 5, "A B00000005m000.CDS"}, // the prefix keeps its blank
    };
    for (const auto& c : cases)
        EXPECT_EQ(NomeArquivoResultado(c.prefix, c.time), c.name) << c.prefix << " " << c.time;
}

TEST(DiretorioResultados, BaseResultadosTrimmedModelFolder)
{
    // Given without a closing slash; the base comes back with one, so names can be appended to it
    // directly.
    setDiretorioBase("/estudos/baia");
    EXPECT_EQ(DiretorioBase(), "/estudos/baia/");
    EXPECT_EQ(DiretorioResultados(" run1 "), "/estudos/baia/Resultados/run1/");
    // The base folder outlives the test, so it is emptied here to keep this path from reaching the
    // tests that run next.
    setDiretorioBase(QString());
}

TEST(SubDiretoriosProjeto, SixFoldersInOrder)
{
    const QStringList expected{"Mapas", "Documentos", "Resultados", "Planilhas", "Malhas", "Rascunho"};
    // ASSERT stops the test on a wrong size, because the loop below indexes six entries without
    // further checks.
    ASSERT_EQ(SubDiretoriosProjeto.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(SubDiretoriosProjeto[i], expected[i]);
}

TEST(MoveDiretorio, MovesTheTreeReplacingFilesOfTheSameName)
{
    shelltest::ScratchDir dir;
    const QString a = dir.path("a"), b = dir.path("b");
    // The same name holds different text on each side, so reading "new" at the end proves a
    // replacement, not a skipped file.
    writeFile(a + "/f.txt", "new");
    writeFile(a + "/sub/deep/g.txt", "g");
    writeFile(b + "/f.txt", "old");
    MoveDiretorio(a, b);
    EXPECT_EQ(readFile(b + "/f.txt"), "new");
    EXPECT_EQ(readFile(b + "/sub/deep/g.txt"), "g");
    EXPECT_FALSE(QFileInfo::exists(a + "/f.txt"));
    EXPECT_FALSE(QFileInfo::exists(a + "/sub")); // emptied sub-folders go
    EXPECT_TRUE(QFileInfo(a).isDir());           // the source itself stays
}

TEST(MoveDiretorio, IntoItsOwnSubFolderEndsAndKeepsThatFolder)
{
    // Destination one and two levels down, spelled with a trailing separator
    // and a "." so that only canonical paths compare equal.
    for (const QString& rel : {QString("novo"), QString("x/novo")}) {
        shelltest::ScratchDir dir;
        const QString src = dir.path("estudo");
        writeFile(src + "/f.txt", "f");
        writeFile(src + "/Resultados/run/M00000000m000.CDS", "r");
        // For "x/novo" the folder x is both part of the source and the parent of the destination.
        // It still has to be walked, so that x/h.txt ends up at x/novo/x/h.txt, while x/novo
        // inside it is left out.
        if (rel.startsWith("x/"))
            writeFile(src + "/x/h.txt", "h");
        MoveDiretorio(src, src + "/./" + rel + "/");
        const QString dst = src + "/" + rel;
        EXPECT_EQ(readFile(dst + "/f.txt"), "f") << rel.toStdString();
        EXPECT_EQ(readFile(dst + "/Resultados/run/M00000000m000.CDS"), "r") << rel.toStdString();
        if (rel.startsWith("x/")) {
            EXPECT_EQ(readFile(dst + "/x/h.txt"), "h");
        }
        EXPECT_TRUE(QFileInfo(dst).isDir());
        EXPECT_FALSE(QFileInfo::exists(dst + "/" + rel)); // never walked into itself
    }
}

// The destination must not be created either, so a wrong source name leaves no empty folder
// behind.
TEST(MoveDiretorio, AMissingSourceMovesNothing)
{
    shelltest::ScratchDir dir;
    MoveDiretorio(dir.path("nada"), dir.path("b"));
    EXPECT_FALSE(QFileInfo::exists(dir.path("b")));
}

// Builds a study with one result file that may be deleted and three "keep" files at growing
// distance from it: directly in Resultados, in a sibling folder, and outside the study. A deletion
// that reaches too far shows up as a lost "keep" text.
class ResultFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The run folder names in the tests are resolved against this base, so it has to be set
        // before any of them is used.
        setDiretorioBase(dir_.path("estudo"));
        QDir().mkpath(dir_.path("estudo/Resultados/run1"));
        writeFile(dir_.path("estudo/Resultados/run1/M00003600m000.CDS"), "r");
        writeFile(dir_.path("estudo/Resultados/top.txt"), "keep");
        writeFile(dir_.path("estudo/Mapas/mapa.srf"), "keep");
        writeFile(dir_.path("fora/outside.txt"), "keep");
    }
    void TearDown() override { setDiretorioBase(QString()); }
    shelltest::ScratchDir dir_;
};

TEST_F(ResultFolders, OnlyFoldersStrictlyInsideResultadosAreCleaned)
{
    // Blank names, "." and "./" lead to Resultados itself, and ".." and "run1/../.." climb to the
    // study or its Resultados parent. The rest reach Mapas or the folder outside, some of them by
    // first entering run1, so checking how a name begins is not enough.
    const char* refused[] = {"", "  ", ".", "..", "../Mapas", "../../fora", "run1/../..", "./", "run1/../../Mapas"};
    for (const char* name : refused) {
        EXPECT_FALSE(corvane::resultFolderForDeletion(name).has_value()) << "'" << name << "'";
        EXPECT_FALSE(corvane::deleteResultFiles(name)) << "'" << name << "'";
    }
    EXPECT_EQ(readFile(dir_.path("estudo/Resultados/top.txt")), "keep");
    EXPECT_EQ(readFile(dir_.path("estudo/Mapas/mapa.srf")), "keep");
    EXPECT_EQ(readFile(dir_.path("fora/outside.txt")), "keep");

    // The blanks are trimmed here as well, so this names the run1 folder.
    EXPECT_TRUE(corvane::deleteResultFiles(" run1 "));
    EXPECT_FALSE(QFileInfo::exists(dir_.path("estudo/Resultados/run1/M00003600m000.CDS")));
    EXPECT_TRUE(QFileInfo(dir_.path("estudo/Resultados/run1")).isDir());
    EXPECT_EQ(readFile(dir_.path("estudo/Resultados/top.txt")), "keep");
}

TEST_F(ResultFolders, ALinkOutOfResultadosAndNoActiveStudyAreRefused)
{
    // The name "link" looks like a plain sub-folder of Resultados; its target shows that it leads
    // outside. ASSERT is used because without the link the refusal below would prove nothing about
    // links.
    ASSERT_TRUE(QFile::link(dir_.path("fora"), dir_.path("estudo/Resultados/link")));
    EXPECT_FALSE(corvane::deleteResultFiles("link"));
    EXPECT_EQ(readFile(dir_.path("fora/outside.txt")), "keep");

    // The run1 files still exist under the former base, so the check below shows that an empty
    // base does not fall back to it.
    setDiretorioBase(QString());
    EXPECT_FALSE(corvane::deleteResultFiles("run1"));
    EXPECT_TRUE(QFileInfo::exists(dir_.path("estudo/Resultados/run1/M00003600m000.CDS")));
}

// The animation pictures go with the results they were drawn from; other
// sub-folders stay.
TEST_F(ResultFolders, ReadOnlyAndHiddenFilesAndTheAnimationPicturesGoSubFoldersStay)
{
    writeFile(dir_.path("estudo/Resultados/run1/.hidden"), "h");
    writeFile(dir_.path("estudo/Resultados/run1/ro.CDS"), "ro");
    // With the write permission gone, the file must still be deleted along with the others.
    QFile::setPermissions(dir_.path("estudo/Resultados/run1/ro.CDS"), QFile::ReadOwner);
    writeFile(dir_.path("estudo/Resultados/run1/sub/kept.txt"), "k");
    writeFile(dir_.path("estudo/Resultados/run1/GIF/GIF600.GIF"), "g");
    writeFile(dir_.path("estudo/Resultados/run1/GIF/GIF1800_5.GIF"), "g");
    EXPECT_TRUE(corvane::deleteResultFiles("run1"));
    // QDir::Hidden is needed in the filter: without it a surviving .hidden file would not be
    // listed and the comparison would pass wrongly.
    const QStringList left =
        QDir(dir_.path("estudo/Resultados/run1")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(left, QStringList{"sub"});
    EXPECT_EQ(readFile(dir_.path("estudo/Resultados/run1/sub/kept.txt")), "k");
}

} // namespace
