// The study register, the usage-log window and the folder tests they use.
#include "MainWindowTestSupport.h"

#include "ShellPaths.h"
#include "TAppControl.h"
#include "TfrmLogUsoSis.h"
#include "TfrmProjeto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace maintest;

namespace {

// Drives the register window on a copy of the template base made for each test. A test adds
// studies by SQL, opens the register on one of them, queues the folder choice and the message-box
// answers, then calls the handlers behind the buttons. It checks the window's dataset, the rows
// read back from the base and the folders on disk against each other. Answers must be queued
// before the handler that asks, because the question is met inside the call. The two path tests at
// the end use neither window nor base.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    // Qt's setText does not emit textEdited, which it keeps for typing by the user, so the signal
    // is raised by hand for the slots that listen for it.
    emit edit->textEdited(text);
}

class StudyRegister : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        base_ = path("base.mdb");
        shelltest::copyTemplate(base_);
        openDataModule(base_);
    }
    void addStudy(int id, const QString& name, const QString& dir)
    {
        // The id is filled in first, then name and folder in a single pass, so a "%3" inside a
        // name would not be replaced by the folder.
        exec(base_, QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (%1, '%2', '%3');")
                        .arg(id)
                        .arg(name, dir));
    }
    // The register open on the study `id`, shown without blocking.
    void openOn(TfrmProjeto& w, int id)
    {
        w.show();
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(w.tblProjeto.Active());
        ASSERT_TRUE(w.tblProjeto.Locate("ESTID", {id}));
    }
    QString base_;
};

} // namespace

TEST_F(StudyRegister, InsereStoresANamedStudyWithItsFolders)
{
    const QString dir = path("proj") + "/";
    // Insere does not return until its window closes, so the whole edit is scripted beforehand and
    // the callback has to end with close().
    onModal([](QWidget* m) {
        auto* w = qobject_cast<TfrmProjeto*>(m);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "Ficha de Cadastro do Projeto");
        w->navProjeto->BtnClick(abInsert);
        // Insertion proposes the window's own diretorio as the study's folder; the stored row is
        // compared with the folder given to Insere further down.
        EXPECT_EQ(w->txtDiretorioBase->text(), w->diretorio);
        // A name of blanks is refused and the row stays in insertion.
        typeInto(w->txtNome, "   ");
        w->navProjeto->BtnClick(abPostInsert);
        EXPECT_EQ(w->tblProjeto.State(), dsInsert);
        typeInto(w->txtNome, "Baía");
        w->navProjeto->BtnClick(abPostInsert);
        w->close();
    });
    const int id = TfrmProjeto::Insere(dir);
    // Exactly one box: the blank name was refused, and the second post, with "Baía", raised
    // nothing.
    EXPECT_EQ(boxes, QStringList({"O nome do Projeto é de preenchimento obrigatório."}));
    ASSERT_NE(id, 0);
    EXPECT_EQ(queryOne(base_, QStringLiteral("SELECT ESTNOME FROM ESTUDO WHERE ESTID=%1").arg(id)), "Baía");
    EXPECT_EQ(queryOne(base_, QStringLiteral("SELECT ESTDIRETORIOBASE FROM ESTUDO WHERE ESTID=%1").arg(id)), dir);
    // The test never creates these folders itself, so they come from storing the study.
    for (const char* sub : {"Mapas", "Documentos", "Resultados", "Planilhas", "Malhas", "Rascunho"})
        EXPECT_TRUE(QFileInfo(dir + sub).isDir()) << sub;

    // Nothing stored: 0.
    onModal([](QWidget* m) { m->close(); });
    EXPECT_EQ(TfrmProjeto::Insere(dir), 0);
}

TEST_F(StudyRegister, ANewBaseFolderTakesTheStudysFilesWhenTheRowIsStored)
{
    // Both paths end in "/", the form in which the folder is stored and quoted in the question.
    const QString a = path("a") + "/", b = path("b") + "/";
    shelltest::writeFile(a + "leia.txt", "1");
    shelltest::writeFile(a + "Mapas/fundo.srf", "2");
    addStudy(7, "Estudo", a);
    TfrmProjeto w;
    openOn(w, 7);
    folderAnswers << b;
    answer({6 /* Yes: move */});
    w.btnAbreDiretorioClick();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("ATENCÃO! Todos os arquivos existentes no diretório " + a));
    // The folder dialog starts from the study's current folder.
    EXPECT_EQ(folderStarts, QStringList({a}));
    // Nothing moves until the row is stored.
    EXPECT_TRUE(QFile::exists(a + "leia.txt"));
    w.navProjeto->BtnClick(abPostEdit);
    w.tblProjeto.Post();
    EXPECT_TRUE(QFile::exists(b + "leia.txt"));
    EXPECT_TRUE(QFile::exists(b + "Mapas/fundo.srf"));
    // The old folder itself must be gone, not just emptied. The file in its Mapas subfolder shows
    // that the move keeps the tree: a/Mapas/fundo.srf becomes b/Mapas/fundo.srf.
    EXPECT_FALSE(QFileInfo::exists(path("a")));
    EXPECT_EQ(queryOne(base_, "SELECT ESTDIRETORIOBASE FROM ESTUDO WHERE ESTID=7"), b);
    for (const char* sub : {"Mapas", "Documentos", "Resultados", "Planilhas", "Malhas", "Rascunho"})
        EXPECT_TRUE(QFileInfo(b + sub).isDir()) << sub;
    // The process's working folder is never changed.
    EXPECT_NE(QDir::currentPath() + "/", b);
    w.close();
}

// A study's name and notes being typed when the register closes, by its
// close box and then by Escape, are stored with the study.
TEST_F(StudyRegister, ClosingStoresWhatIsBeingTyped)
{
    addStudy(7, "Estudo", path("a") + "/");
    TfrmProjeto w;
    // The name typed also selects the way of closing: "Com Esc" presses Escape, the other one
    // calls close(). Both rounds use the same window, so the second also covers a register shown
    // again after closing.
    for (const char* nome : {"Pela caixa", "Com Esc"}) {
        SCOPED_TRACE(nome);
        openOn(w, 7);
        w.txtDescricao->setFocus();
        QTest::keyClicks(w.txtDescricao, "notas");
        // Focus leaves the notes for the name, so one field has already been left and the other is
        // still being edited when the window closes.
        w.txtNome->setFocus();
        // With the old name selected, the first key replaces it instead of adding to it.
        w.txtNome->selectAll();
        QTest::keyClicks(w.txtNome, QString::fromUtf8(nome));
        if (QByteArray(nome) == "Com Esc")
            QTest::keyClick(w.txtNome, Qt::Key_Escape);
        else
            w.close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(queryOne(base_, "SELECT ESTNOME FROM ESTUDO WHERE ESTID=7"), QString::fromUtf8(nome));
        // Only the end is compared, because the second round types into notes that already hold
        // the text of the first.
        EXPECT_TRUE(queryOne(base_, "SELECT ESTDESCRICAO FROM ESTUDO WHERE ESTID=7").endsWith("notas"));
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();
    }
}

TEST_F(StudyRegister, FolderChoicesThatMoveNothing)
{
    struct Case {
        QString current;
        QString picked;
        int answer;
        QStringList boxes; // prefixes
    };
    const QString same = path("mesma") + "/";
    // Both folders must exist: a study whose current folder is missing is asked nothing, which
    // would hide the question these cases expect.
    QDir().mkpath(same);
    QDir().mkpath(path("destino"));
    const Case cases[] = {
        // A disk root: asked, then told that nothing moves.
        {"/",
         path("destino") + "/",
         6,
         {"ATENCÃO! Todos os arquivos", "A transferência não será feita, porque o diretório de origem é a raiz"}},
        // The same folder, spelled without the final "/": nothing asked.
        {same, path("mesma"), 6, {}},
        // No: the folder changes, nothing moves.
        {same, path("destino") + "/", 7, {"ATENCÃO! Todos os arquivos"}},
        // The folder holding the open base: its files never move, so nothing
        // is asked.
        {QFileInfo(base_).absolutePath() + "/", path("destino") + "/", 6, {}},
    };
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current.toStdString() + " -> " + c.picked.toStdString());
        // Each case gets a row of its own, from 101 up, so no case sees the folder of the one
        // before.
        ++id;
        addStudy(id, "E" + QString::number(id), c.current);
        boxes.clear();
        TfrmProjeto w;
        openOn(w, id);
        folderAnswers << c.picked;
        // A case that asks nothing leaves its answer unused. Without this, the 6 queued for the
        // second case would answer the question of the third, which must get 7.
        clearAnswers();
        answer({c.answer});
        w.btnAbreDiretorioClick();
        // The sizes must agree before the loop below, which uses one index for both lists.
        ASSERT_EQ(boxes.size(), c.boxes.size()) << boxes.join(" | ").toStdString();
        for (int i = 0; i < boxes.size(); ++i)
            EXPECT_TRUE(boxes[i].startsWith(c.boxes[i])) << boxes[i].toStdString();
        EXPECT_TRUE(w.DirCopiarDe.isEmpty());
        // The folder changes in the row even where nothing moves, and gains its final "/" when the
        // choice came without one, as in the second case.
        EXPECT_EQ(w.tblProjeto.FieldByName("ESTDIRETORIOBASE").AsString(), corvane::withTrailingSlash(c.picked));
        // Closing the register stores a pending edit, so the new folder is dropped first.
        w.tblProjeto.Cancel();
        w.close();
    }
}

// A study not yet stored has no files of its own: choosing its folder moves
// nothing, whatever folder was proposed (the base's own one included), and
// storing it leaves the base's folder as it was.
TEST_F(StudyRegister, ChoosingTheFolderOfANewStudyOffersNoMove)
{
    const QString destino = path("novo") + "/";
    shelltest::writeFile(path("leia.txt"), "1");
    addStudy(7, "Estudo", path("a") + "/");
    TfrmProjeto w;
    // The proposed folder is the one holding the base and leia.txt, so a move made by mistake
    // would take both and show in the checks below.
    w.diretorio = QFileInfo(base_).absolutePath() + "/";
    openOn(w, 7);
    w.navProjeto->BtnClick(abInsert);
    ASSERT_EQ(w.tblProjeto.State(), dsInsert);
    EXPECT_EQ(w.tblProjeto.FieldByName("ESTDIRETORIOBASE").AsString(), w.diretorio);
    boxes.clear();
    folderAnswers << destino;
    // Yes is queued on purpose: if a question did appear, it would agree to the move.
    answer({6});
    w.btnAbreDiretorioClick();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();
    EXPECT_TRUE(w.DirCopiarDe.isEmpty());
    typeInto(w.txtNome, "Novo");
    w.navProjeto->BtnClick(abPostInsert);
    EXPECT_TRUE(QFile::exists(base_));
    EXPECT_TRUE(QFile::exists(path("leia.txt")));
    EXPECT_FALSE(QFile::exists(destino + "leia.txt"));
    EXPECT_TRUE(QFileInfo(destino + "Mapas").isDir());
    w.close();
}

TEST_F(StudyRegister, RedLabelFollowsWhetherTheFolderExists)
{
    addStudy(3, "Perdido", path("sumiu") + "/");
    TfrmProjeto w;
    openOn(w, 3);
    // isHidden() reads the label's own flag, whatever the state of its parents. The folder "sumiu"
    // is never created, so the label shows.
    EXPECT_FALSE(w.lblDirNaoexiste->isHidden());
    QDir().mkpath(path("achado"));
    folderAnswers << path("achado");
    w.btnAbreDiretorioClick(); // the old folder is missing: nothing asked
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(w.lblDirNaoexiste->isHidden());
    w.tblProjeto.Cancel();
    w.close();
}

TEST_F(StudyRegister, RemovalsRefusedForTheActiveStudyAndForAStudyInUse)
{
    QDir().mkpath(path("x"));
    addStudy(1, "Ativo", path("x") + "/");
    addStudy(2, "Usado", path("x") + "/");
    addStudy(3, "Livre", path("x") + "/");
    // One mesh row pointing at study 2 is what makes that study "in use".
    exec(base_, "INSERT INTO MALHA (MALID, ESTID) VALUES (900, 2);");
    module_->SetEstudoID(1);
    struct Case {
        int id;
        QStringList boxes;
        bool remains;
    };
    // The order of the checks shows in the boxes: the active study is refused before "Delete
    // record?" is asked, while a study in use is refused only after it is confirmed.
    const Case cases[] = {
        {1, {"Projeto ativo. Ative outro projeto antes de remove o atual."}, true},
        {2, {"Delete record?", "O projeto não pode ser removido, pois existem dados associados a ele."}, true},
        {3, {"Delete record?"}, false},
    };
    TfrmProjeto w;
    w.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        boxes.clear();
        ASSERT_TRUE(w.tblProjeto.Locate("ESTID", {c.id}));
        answer({1 /* OK */});
        w.navProjeto->BtnClick(abDelete);
        EXPECT_EQ(boxes, c.boxes);
        // The count comes from the base rather than from the window's rows, so it proves what was
        // really removed.
        EXPECT_EQ(queryOne(base_, QStringLiteral("SELECT COUNT(*) FROM ESTUDO WHERE ESTID=%1").arg(c.id)),
                  c.remains ? "1" : "0");
    }
    w.close();
}

TEST_F(StudyRegister, UsageLogWindowShowsTheProgramLog)
{
    AppControl->AddLog("primeira linha");
    AppControl->AddLog("segunda linha");
    QString shown, title;
    // The texts are copied out while the window is open, since MostraLog returns only after it
    // closes.
    onModal([&](QWidget* m) {
        auto* w = qobject_cast<TfrmLogUsoSis*>(m);
        ASSERT_NE(w, nullptr);
        title = w->windowTitle();
        shown = w->txtlog->toPlainText();
        w->close();
    });
    TfrmLogUsoSis::MostraLog();
    EXPECT_EQ(title, "Log de Uso do Corvane");
    const QStringList lines = shown.split('\n');
    // The pattern skips whatever the log writes before " - " on each line.
    const auto first = lines.indexOf(QRegularExpression(".* - primeira linha$"));
    const auto second = lines.indexOf(QRegularExpression(".* - segunda linha$"));
    EXPECT_GE(first, 0) << shown.toStdString();
    // The lines stand next to each other in the order they were added.
    EXPECT_EQ(second, first + 1);
}

TEST(ShellPaths, FoldersUnderABaseCompareWholeComponentsAndCase)
{
    shelltest::ScratchDir dir;
    QDir().mkpath(dir.path("d/estudos/a"));
    // This folder really exists and differs from "estudos" in case alone, so the false result
    // comes from the name and not from a missing folder.
    QDir().mkpath(dir.path("d/Estudos"));
    QDir().mkpath(dir.path("d/estudos2"));
    QFile::link(dir.path("d/estudos"), dir.path("atalho"));
    struct Case {
        QString folder, base;
        bool under;
    };
    // A final "/" on either side changes nothing, and a folder lies under itself. "estudos2"
    // begins with the text "estudos" but is another component, so a plain prefix test would
    // wrongly accept it. The path with ".." resolves to d/estudos2 and is outside as well.
    const Case cases[] = {
        {dir.path("d/estudos/a/"), dir.path("d/estudos"), true},
        {dir.path("d/estudos"), dir.path("d/estudos/"), true},
        {dir.path("d/estudos2/"), dir.path("d/estudos"), false},
        {dir.path("d/estudos/a"), dir.path("d/Estudos"), false}, // Linux names are case-sensitive
        {dir.path("atalho/a"), dir.path("d/estudos"), true},     // through a link
        {dir.path("d/estudos/../estudos2"), dir.path("d/estudos"), false},
        {dir.path("d/nada/x"), dir.path("d/nada"), true}, // missing folders compare as written
        {"", dir.path("d"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(corvane::liesUnder(c.folder, c.base), c.under)
            << c.folder.toStdString() << " in " << c.base.toStdString();
}

TEST(ShellPaths, DiskRootsAreTheRootAndMountPoints)
{
    shelltest::ScratchDir dir;
    EXPECT_TRUE(corvane::isDiskRoot("/"));
    // On Linux /proc is a mount point of its own, so it counts although it is not "/".
    EXPECT_TRUE(corvane::isDiskRoot("/proc"));
    EXPECT_FALSE(corvane::isDiskRoot(dir.path()));
    EXPECT_FALSE(corvane::isDiskRoot(dir.path("nada")));
}
