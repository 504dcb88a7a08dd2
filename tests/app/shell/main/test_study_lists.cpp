// The studies as the program lists and activates them: every list of studies
// is read from the base when it opens, a study that is gone is never
// activated, the answer on a study's folder is kept under that study, the
// active study's folders follow a move in the register, and an empty file is
// no base.
#include "MainWindowTestSupport.h"

#include "FileDialogs.h"
#include "ProgramaCorvane.h"
#include "RegistrySettings.h"
#include "ShellState.h"
#include "TfrmPrincipal.h"
#include "TfrmProjeto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace maintest;

namespace {

const QString kEstudo = QStringLiteral("\\Software\\Corvane\\Estudo");

int storedStudy()
{
    return corvane::RegistrySettings::read(kEstudo, "IDENTIFICADOR", 0).toInt();
}

QStringList comboTexts(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        if (!c->itemText(i).isEmpty())
            r << c->itemText(i);
    return r;
}

void showAndSettle(TfrmPrincipal& w)
{
    w.show();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

class StudyLists : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        base_ = path("srv/base.mdb");
        QDir().mkpath(path("srv"));
        shelltest::copyTemplate(base_);
        openDataModule(base_);
        addStudy(1, "Ativo", path("srv/ativo/"));
        addStudy(2, "Velho", path("srv/velho/"));
        corvane::RegistrySettings::write(kEstudo, "IDENTIFICADOR", 1);
    }
    void TearDown() override
    {
        corvane::clearProgramEndRequest();
        WindowTest::TearDown();
    }
    void addStudy(int id, const QString& name, const QString& dir)
    {
        QDir().mkpath(dir);
        exec(base_, QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (%1, '%2', '%3');")
                        .arg(id)
                        .arg(name, dir));
    }
    // Behind the lists' back: a study added and one removed.
    void changeTheStudies()
    {
        addStudy(3, "Novo", path("srv/novo/"));
        exec(base_, "DELETE FROM ESTUDO WHERE ESTID=2;");
    }
    QString base_;
};

} // namespace

// Each list of the studies, opened after the studies changed in the base
// (by the register, by another instance), shows them as they are now: the
// activation list at the first "Ativação..." of a run and after the register
// called from it stored nothing, and the register itself when it opens again.
TEST_F(StudyLists, EveryListOfStudiesReadsTheBaseWhenItOpens)
{
    TfrmPrincipal w;
    showAndSettle(w);
    ASSERT_EQ(module_->EstudoID(), 1);
    struct Case {
        const char* list;
        bool changedBefore;                 // the studies change before the list opens (else while it is open)
        std::function<QStringList()> opens; // the names the list shows
    };
    const Case cases[] = {
        {"the first activation of the run", true,
         [&] {
             QStringList shown;
             onModal([&](QWidget*) {
                 shown = comboTexts(w.cmbEstudo);
                 w.btnCancelaProjeto->click();
             });
             w.mnuAtivacaoProjetoClick();
             return shown;
         }},
        {"the activation list after the register stored nothing", false,
         [&] {
             QStringList shown;
             onModal([&](QWidget*) {
                 // The register opened from the dialog changes the studies
                 // and stores no new one.
                 onModal([&](QWidget* m) {
                     changeTheStudies();
                     m->close();
                 });
                 w.btnInsereProjeto->click();
                 shown = comboTexts(w.cmbEstudo);
                 w.btnCancelaProjeto->click();
             });
             w.mnuAtivacaoProjetoClick();
             return shown;
         }},
        {"the register opened again", false,
         [&] {
             TfrmProjeto p;
             p.show();
             p.close();
             changeTheStudies();
             p.show();
             QStringList shown;
             for (p.tblProjeto.First(); !p.tblProjeto.Eof(); p.tblProjeto.Next())
                 shown << p.tblProjeto.FieldByName(QStringLiteral("ESTNOME")).AsString();
             p.close();
             return shown;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        exec(base_, "DELETE FROM ESTUDO WHERE ESTID<>1;");
        addStudy(2, "Velho", path("srv/velho/"));
        if (c.changedBefore)
            changeTheStudies();
        const QStringList shown = c.opens();
        EXPECT_TRUE(shown.contains("Novo")) << shown.join(", ").toStdString();
        EXPECT_FALSE(shown.contains("Velho")) << shown.join(", ").toStdString();
    }
    w.close();
}

// A study removed after the list was read cannot be activated: the choice
// is refused in the program's words, the active study, the settings and the
// status bar stay, and the list is read again without it.
TEST_F(StudyLists, AStudyThatIsGoneCannotBeActivated)
{
    TfrmPrincipal w;
    showAndSettle(w);
    ASSERT_EQ(module_->EstudoID(), 1);
    const QString panel = w.stbPanel[1]->text();
    QStringList after;
    onModal([&](QWidget*) {
        w.cmbEstudo->setCurrentIndex(w.cmbEstudo->findText("Velho"));
        exec(base_, "DELETE FROM ESTUDO WHERE ESTID=2;");
        boxes.clear();
        w.btnAceitaProjeto->click();
        after = comboTexts(w.cmbEstudo);
        w.btnCancelaProjeto->click();
    });
    w.mnuAtivacaoProjetoClick();
    EXPECT_EQ(boxes, QStringList{"O projeto escolhido não existe mais na base de dados. Escolha outro projeto."});
    EXPECT_EQ(after, QStringList{"Ativo"});
    EXPECT_EQ(module_->EstudoID(), 1);
    EXPECT_EQ(storedStudy(), 1);
    EXPECT_EQ(w.stbPanel[1]->text(), panel);
    EXPECT_EQ(DiretorioBase(), path("srv/ativo/"));
    w.close();
}

// The answer to the question on a study folder outside the base's folder,
// given while another study is being activated, is kept under the study
// chosen: the next start with that study asks nothing.
TEST_F(StudyLists, TheFolderAnswerIsKeptUnderTheChosenStudy)
{
    const QString differs =
        "O diretório de cadastro do projeto é diferente do diretório onde esta a base de dados. "
        "Deseja alterar o diretório de cadastro?";
    addStudy(5, "Fora", path("d/fora/"));
    {
        TfrmPrincipal w;
        showAndSettle(w);
        ASSERT_EQ(module_->EstudoID(), 1);
        // A study activated through the dialog: the next activation asks
        // about a folder outside the base's.
        onModal([&](QWidget*) {
            w.cmbEstudo->setCurrentIndex(w.cmbEstudo->findText("Velho"));
            w.btnAceitaProjeto->click();
        });
        w.mnuAtivacaoProjetoClick();
        ASSERT_EQ(module_->EstudoID(), 2);
        boxes.clear();
        answer({7 /* No: the folder stays */});
        onModal([&](QWidget*) {
            w.cmbEstudo->setCurrentIndex(w.cmbEstudo->findText("Fora"));
            w.btnAceitaProjeto->click();
        });
        w.mnuAtivacaoProjetoClick();
        EXPECT_EQ(boxes.count(differs), 1);
        ASSERT_EQ(module_->EstudoID(), 5);
        w.close();
    }
    boxes.clear();
    defaultAnswer = 6; // a question now would move the folder
    TfrmPrincipal w;
    showAndSettle(w);
    EXPECT_EQ(boxes.count(differs), 0) << boxes.join(" | ").toStdString();
    EXPECT_EQ(module_->EstudoID(), 5);
    EXPECT_EQ(DiretorioBase(), path("d/fora/"));
    w.close();
}

// Moving the active study's folder in the register moves its files, and the
// program works in the new folder at once: base, scratch and the file
// dialogs' folders. Another study's move leaves them.
TEST_F(StudyLists, TheActiveStudysFoldersFollowAMove)
{
    TfrmPrincipal w;
    showAndSettle(w);
    ASSERT_EQ(module_->EstudoID(), 1);
    shelltest::writeFile(path("srv/ativo/leia.txt"), "1");
    struct Case {
        int study;
        QString to;
        QString active; // the active study's base folder afterwards
    };
    const Case cases[] = {
        {2, path("srv/velho2/"), path("srv/ativo/")},
        {1, path("srv/movido/"), path("srv/movido/")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.study);
        TfrmProjeto p;
        p.show();
        ASSERT_TRUE(p.tblProjeto.Locate("ESTID", {c.study}));
        folderAnswers = {c.to};
        answer({6 /* Yes: move */});
        p.btnAbreDiretorioClick();
        p.tblProjeto.Post();
        p.close();
        EXPECT_EQ(DiretorioBase(), c.active);
        EXPECT_EQ(DiretorioRascunho(), c.active + "Rascunho");
        auto& r = corvane::dmResources();
        EXPECT_EQ(r.dlgAbreArquivo.InitialDir(), c.active + "Planilhas");
        EXPECT_EQ(r.dlgSalvaArquivo.InitialDir(), c.active + "Planilhas");
        for (const TFileDialogZv* d : {&r.dlgAbreArquivoMapa, &r.dlgAbreArqLVL, &r.dlgAbreArqContorno})
            EXPECT_EQ(d->InitialDir(), c.active + "Mapas");
    }
    EXPECT_TRUE(QFile::exists(path("srv/movido/leia.txt")));
    EXPECT_TRUE(QFileInfo(path("srv/movido/Rascunho")).isDir());
    w.close();
}

// An empty file chosen as the base is refused in the program's words, naming
// it, as a text file is; the base in use stays open and nothing is created.
TEST_F(StudyLists, AnEmptyFileIsRefusedAsABase)
{
    TfrmPrincipal w;
    showAndSettle(w);
    ASSERT_EQ(module_->EstudoID(), 1);
    struct Case {
        const char* kind;
        QByteArray bytes;
    };
    const Case cases[] = {{"empty", {}}, {"text", "not a database"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString file = path("q/%1.mdb").arg(c.kind);
        QDir().mkpath(path("q"));
        shelltest::writeFile(file, c.bytes);
        try {
            w.AbreBase(file);
            ADD_FAILURE() << "opened";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("O arquivo \"%1\" não é um banco de dados.").arg(file));
        }
        EXPECT_EQ(QFileInfo(file).size(), c.bytes.size()) << "the file is left as it was";
        EXPECT_EQ(QFileInfo(module_->bdKqzADO.fileName()).canonicalFilePath(), QFileInfo(base_).canonicalFilePath());
        EXPECT_EQ(module_->EstudoID(), 1);
    }
    w.close();
}
