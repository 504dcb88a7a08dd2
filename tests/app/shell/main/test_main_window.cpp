// The main window's start-up, database choice and study activation.
#include "MainWindowTestSupport.h"

#include "BaseEmUso.h"
#include "DataPrograma.h"
#include "FileDialogs.h"
#include "MainMenu.h"
#include "PhaseUnits.h"
#include "ProgramApplication.h"
#include "ProgramaCorvane.h"
#include "RegistrySettings.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "TAppControl.h"
#include "TfrmPrincipal.h"
#include "TfrmProjeto.h"
#include "formCorvane.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace maintest;

namespace {

// Settings key whose value IDENTIFICADOR holds the id of the study to activate at the next start.
const QString kEstudo = QStringLiteral("\\Software\\Corvane\\Estudo");
// Settings key whose value Nome holds the path of the database opened last.
const QString kBase = QStringLiteral("\\Software\\Corvane\\BaseDeDados");

// A missing value and a text that is no number both give 0, which the tests take as "no study".
int storedStudy()
{
    return corvane::RegistrySettings::read(kEstudo, "IDENTIFICADOR", 0).toInt();
}

// Adds a study straight to the file and makes its folder, so the study is a usable one. Tests that
// need a study with a missing folder insert the row themselves instead. The folder is passed with
// its closing slash, the form in which the program's own folder is compared later. The name goes
// into the SQL text as it is, so it must hold no apostrophe.
void addStudy(const QString& base, int id, const QString& name, const QString& dir)
{
    QDir().mkpath(dir);
    exec(base, QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (%1, '%2', '%3');")
                   .arg(id)
                   .arg(name, dir));
}

// Text typed by the user into an edit.
void typeInto(QLineEdit* edit, const QString& text)
{
    // setText alone emits textChanged but not textEdited, so a form that listens for the user's
    // typing would not notice the change. The signal is emitted by hand to make up for that.
    edit->setText(text);
    emit edit->textEdited(text);
}

// Shows the window and lets its first show run.
void showAndSettle(TfrmPrincipal& w)
{
    // The first show leaves work to the event loop, and that work may post more. One pass could
    // end too early, so several are run; a dialog opened on the way is dealt with by the actions
    // and answers queued before.
    w.show();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

// The request to end the program and the template folder belong to the whole program, not to one
// window. They are put back after each test, or a cancelled start here would be seen by the next
// one.
class MainWindow : public WindowTest {
protected:
    void TearDown() override
    {
        corvane::clearProgramEndRequest();
        TfrmPrincipal::setTemplateFolder(QString());
        WindowTest::TearDown();
    }

    // A base copied from the template, opened by the data module.
    QString openBase(const QString& file)
    {
        // copyTemplate gets a path whose folder may not exist yet, so the folder is made first.
        // The path is returned so that a test can name its base and open it in one statement; a
        // later call moves the data module to another base.
        QDir().mkpath(QFileInfo(file).absolutePath());
        shelltest::copyTemplate(file);
        openDataModule(file);
        return file;
    }
};

} // namespace

TEST_F(MainWindow, CancellingTheDatabaseDefinitionEndsWithoutWindowOrUpdateCheck)
{
    openDataModule(QString()); // empty settings: nothing to open
    // Stops the test if a base is open, because the definition dialog would then have no reason to
    // appear.
    ASSERT_FALSE(module_->bdKqzADO.Connected());
    QString dialog, action;
    bool helpShown = true;
    TfrmPrincipal* seen = nullptr;
    onModal([&](QWidget* m) {
        // The dialog runs inside the constructor of w, so w cannot be used yet. The window under
        // construction is reached through frmPrincipal().
        seen = frmPrincipal();
        dialog = m->objectName();
        action = QString::number(seen->rgrAcao->ItemIndex());
        helpShown = seen->txtAjuda->isVisible();
        seen->btnCancelaBase->click();
    });
    // The constructor blocks in the dialog until the queued action has cancelled it, so that
    // action must be queued before this line.
    TfrmPrincipal w;
    EXPECT_EQ(dialog, "dlgDefineBase_Dlg");
    // Index 1 is the choice that opens an existing file; index 0 creates a new one, and the help
    // text goes with that choice.
    EXPECT_EQ(action, "1");
    EXPECT_FALSE(helpShown);
    EXPECT_TRUE(w.CreationCancelled());
    EXPECT_TRUE(corvane::programEndRequested());
    // A start that was cancelled must not have begun the update check either.
    EXPECT_EQ(w.updateThread(), nullptr);
    showAndSettle(w); // a late show does nothing
    EXPECT_FALSE(w.MainMenu1->isVisible());
}

TEST_F(MainWindow, DatabaseDefinitionRefusesBadInputWithItsMessages)
{
    openBase(path("base/atual.mdb"));
    shelltest::writeFile(path("base/existe.accdb"), "x");
    struct Case {
        int action;
        QString file;
        bool templateHere;
        QString message;
    };
    // Action 1 refuses an empty name and a file that is not there. Action 0 refuses a wrong
    // extension, a file that exists already and, with a good name, a missing template. The message
    // is what tells which of the checks stopped the input.
    const Case cases[] = {
        {1, "", true, "Especifique o nome do arquivo com a base Microsoft Access"},
        {1, path("base/falta.mdb"), true, "O arquivo especificado não existe"},
        {0, path("base/X.xls"), true, "O nome do arquivo especificado deve ter a extensao .mdb ou .accdb"},
        {0, path("base/existe.accdb"), true, "O arquivo especificado já existe. Escolha outro nome de arquivo."},
        {0, path("base/novo.accdb"), false,
         "O arquivo DB000.MD_ não foi encontrado no diretório onde se encontra o Corvane.exe"},
    };
    TfrmPrincipal w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // The folder is static state of the class, so each case sets it. This test does not create
        // "vazio", so no template is found there.
        TfrmPrincipal::setTemplateFolder(c.templateHere ? QCoreApplication::applicationDirPath() : path("vazio"));
        w.rgrAcao->setItemIndex(c.action);
        w.txtBaseAccess->setText(c.file);
        try {
            // The handler is called directly, so its exception arrives in this catch instead of
            // passing through the signal code of a button click.
            w.btnAceitaBaseClick();
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.message);
        }
        // Each refusal must come before the open base is given up.
        EXPECT_EQ(module_->DatabaseFileName(), path("base/atual.mdb"));
    }
    // A refused creation leaves no half-made file behind, which a second try under the same name
    // would otherwise meet as existing.
    EXPECT_FALSE(QFile::exists(path("base/novo.accdb")));
    EXPECT_FALSE(QFile::exists(path("base/X.xls")));

    // The base named by "/B" stays the open one when the definition is
    // cancelled, whatever the settings name.
    corvane::RegistrySettings::write(kBase, "Nome", path("base/outra.mdb"));
    QString offered;
    onModal([&](QWidget*) {
        offered = w.txtBaseAccess->text();
        w.btnCancelaBase->click();
    });
    w.mnuDefinicaoBaseDeDadosClick();
    // The dialog offers the name from the settings although another base is open. The two differ
    // on purpose, so that the next check shows which one Cancel keeps.
    EXPECT_EQ(offered, path("base/outra.mdb"));
    EXPECT_EQ(module_->DatabaseFileName(), path("base/atual.mdb"));
}

TEST_F(MainWindow, FirstRunCreatesTheBaseAndRegistersAndActivatesTheFirstStudy)
{
    openDataModule(QString());
    const QString file = path("dados/X.accdb");
    QDir().mkpath(path("dados"));
    answer({1 /* OK of "É necessário configurar o projeto." */});
    // The three actions are taken in the order in which the dialogs open: database definition,
    // activation, study register. All are queued before the window is made, because its
    // constructor runs them.
    onModal([&](QWidget*) { // dlgDefineBase
        TfrmPrincipal* w = frmPrincipal();
        w->rgrAcao->setItemIndex(0);
        EXPECT_TRUE(w->txtAjuda->isVisible());
        w->txtBaseAccess->setText(file);
        w->btnAceitaBase->click();
    });
    onModal([&](QWidget* m) { // dlgProjeto
        EXPECT_EQ(m->objectName(), "dlgProjeto_Dlg");
        TfrmPrincipal* w = frmPrincipal();
        // This click opens the study register as a nested dialog, so the third action runs before
        // it returns. The combo box is then expected to have the new study selected already.
        w->btnInsereProjeto->click();
        EXPECT_EQ(w->cmbEstudo->currentText(), "Baía");
        w->btnAceitaProjeto->click();
    });
    onModal([&](QWidget* m) { // the study register, for one new study
        auto* p = qobject_cast<TfrmProjeto*>(m);
        // In a lambda the assertion leaves the lambda and not the test; it keeps the lines below
        // from using a null pointer.
        ASSERT_NE(p, nullptr);
        // The navigator's insert puts the form on a new record before the name is typed, and
        // abPostInsert stores it. Typing before the insert would not go into the new record.
        p->navProjeto->BtnClick(abInsert);
        typeInto(p->txtNome, "Baía");
        p->navProjeto->BtnClick(abPostInsert);
        p->close();
    });
    TfrmPrincipal w;
    ASSERT_FALSE(w.CreationCancelled());
    EXPECT_EQ(boxes, QStringList({"É necessário configurar o projeto."}));

    // The new base is the template's copy, left at the template's version.
    EXPECT_EQ(queryOne(file, "SELECT CIDESCRICAO FROM CODIGOSINTERNOS WHERE CITIPO='VERSAO BASE'"),
              queryOne(CORVANE_TEMPLATE_FILE, "SELECT CIDESCRICAO FROM CODIGOSINTERNOS WHERE CITIPO='VERSAO BASE'"));
    // The same number of entries in sqlite_master means that the copy has as many tables, indexes
    // and the like as the template.
    EXPECT_EQ(queryOne(file, "SELECT COUNT(*) FROM sqlite_master"),
              queryOne(CORVANE_TEMPLATE_FILE, "SELECT COUNT(*) FROM sqlite_master"));
    EXPECT_EQ(corvane::RegistrySettings::readString(kBase, "Nome"), file);
    EXPECT_EQ(module_->DatabaseFileName(), file);

    const int id = queryOne(file, "SELECT ESTID FROM ESTUDO WHERE ESTNOME='Baía'").toInt();
    // An id of 0 would mean that the study was not found, and it would also agree with an unset id
    // in the next two checks.
    ASSERT_NE(id, 0);
    EXPECT_EQ(storedStudy(), id);
    EXPECT_EQ(module_->EstudoID(), id);
    // No folder was typed for the study, so it takes the one of the new base, with a closing
    // slash.
    const QString base = path("dados") + "/";
    EXPECT_EQ(DiretorioBase(), base);
    for (const char* sub : {"Mapas", "Documentos", "Resultados", "Planilhas", "Malhas", "Rascunho"})
        EXPECT_TRUE(QFileInfo(base + sub).isDir()) << sub;
    EXPECT_EQ(DiretorioRascunho(), base + "Rascunho");
    auto& r = corvane::dmResources();
    EXPECT_EQ(r.dlgAbreArquivo.InitialDir(), base + "Planilhas");
    EXPECT_EQ(r.dlgSalvaArquivo.InitialDir(), base + "Planilhas");
    // The three map dialogs start in Mapas, while the general open and save dialogs above start in
    // Planilhas.
    for (const TFileDialogZv* d : {&r.dlgAbreArquivoMapa, &r.dlgAbreArqLVL, &r.dlgAbreArqContorno})
        EXPECT_EQ(d->InitialDir(), base + "Mapas");

    // Forgets the box shown while the window was made, so that the next check speaks of the first
    // show alone.
    boxes.clear();
    showAndSettle(w);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();
    EXPECT_EQ(w.stbPanel[1]->text(), "Projeto: Baía");
    EXPECT_TRUE(w.MainMenu1->isVisible());
    EXPECT_TRUE(w.isVisible());
    w.close();
}

TEST_F(MainWindow, AStudyRegisteredAtTheFirstStartLiesBesideTheBaseAndIsNotAskedAboutAgain)
{
    const QString file = openBase(path("dados/base.mdb"));
    // The base holds no study yet, so the start is expected to ask whether to configure the
    // project; the answer is queued before the window exists.
    answer({6 /* Yes: configure the project */});
    onModal([&](QWidget*) { // dlgProjeto
        TfrmPrincipal* w = frmPrincipal();
        w->btnInsereProjeto->click();
        w->btnAceitaProjeto->click();
    });
    onModal([&](QWidget* m) { // the study register, for one new study
        auto* p = qobject_cast<TfrmProjeto*>(m);
        ASSERT_NE(p, nullptr);
        p->navProjeto->BtnClick(abInsert);
        typeInto(p->txtNome, "Lagoa");
        p->navProjeto->BtnClick(abPostInsert);
        p->close();
    });
    // The question that must not come, written out in full: it is counted among the boxes by exact
    // text, so other boxes do not disturb the count.
    const QString differs =
        "O diretório de cadastro do projeto é diferente do diretório onde esta a base de dados. "
        "Deseja alterar o diretório de cadastro?";
    {
        // The window lives in a block of its own so that it is destroyed before the second start
        // makes another one.
        TfrmPrincipal w;
        showAndSettle(w);
        ASSERT_TRUE(w.isVisible()) << boxes.join(" | ").toStdString();
        w.close();
    }
    // The study's folder is the base's own, so it does not lie outside, and the second start has
    // nothing to ask.
    EXPECT_EQ(queryOne(file, "SELECT ESTDIRETORIOBASE FROM ESTUDO WHERE ESTNOME='Lagoa'"), path("dados") + "/");
    // The next start activates it without the folder question.
    boxes.clear();
    TfrmPrincipal w;
    showAndSettle(w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(boxes.count(differs), 0) << boxes.join(" | ").toStdString();
    w.close();
}

TEST_F(MainWindow, FirstShowActivatesTheStoredStudyOrAsks)
{
    const QString file = openBase(path("estudos/base.mdb"));
    // There are two studies so that no lone one can be taken silently when the stored id is of no
    // use.
    addStudy(file, 11, "Lagoa", path("estudos/lagoa/"));
    addStudy(file, 12, "Rio", path("estudos/rio/"));
    struct Case {
        int storedId;
        int answer;
        bool staysOpen;
        QStringList boxes;
    };
    const QString ask = "É necessário configurar o projeto. Deseja Configura-lo?";
    // Id 12 names "Rio" and opens without a box. Id 99 names no study and 0 means that none is
    // stored; both ask once, and the answer No ends the start.
    const Case cases[] = {
        {12, 7, true, {}},
        {99, 7, false, {ask}}, // an id naming no study
        {0, 7, false, {ask}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedId);
        boxes.clear();
        corvane::RegistrySettings::write(kEstudo, "IDENTIFICADOR", c.storedId);
        defaultAnswer = c.answer;
        TfrmPrincipal w;
        showAndSettle(w);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(w.isVisible(), c.staysOpen);
        // A start without a study is refused: the program ends with a failure.
        EXPECT_EQ(corvane::programEndRequested(), !c.staysOpen);
        // The request outlasts the window, so it is cleared before the next case makes another
        // one.
        corvane::clearProgramEndRequest();
        if (c.staysOpen) {
            EXPECT_EQ(module_->EstudoID(), c.storedId);
            EXPECT_EQ(w.stbPanel[1]->text(), "Projeto: Rio");
            EXPECT_EQ(DiretorioBase(), path("estudos/rio/"));
        }
        w.close();
    }
}

// The status bar's day and time take the program's one date style, also
// under a program format whose own short date has month names.
TEST_F(MainWindow, TheStatusBarShowsTodayInTheProgramsDateStyle)
{
    // FormatoPrograma gives access to settings shared by the whole program, so they are saved here
    // and put back at the end.
    const TFormatSettings salvo = FormatoPrograma();
    rebuildFormatoPrograma(QLocale::c());
    const QString file = openBase(path("estudos/base.mdb"));
    addStudy(file, 12, "Rio", path("estudos/rio/"));
    corvane::RegistrySettings::write(kEstudo, "IDENTIFICADOR", 12);
    TfrmPrincipal w;
    // Taken before the window shows itself. The minute may turn meanwhile: with antes at 10:59 and
    // the panel written at 11:00, the first comparison fails and the second holds.
    const QDateTime antes = QDateTime::currentDateTime();
    showAndSettle(w);
    const QString texto = w.stbPanel[2]->text();
    EXPECT_TRUE(texto == TextoDataPrograma(antes, true) ||
                texto == TextoDataPrograma(QDateTime::currentDateTime(), true))
        << texto.toStdString();
    // Both sides of the comparison above come from the same formatting routine, so it would hold
    // for any style. The pattern fixes the digits, the slashes and the four-figure year, and
    // leaves no room for a month name.
    EXPECT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$").match(texto).hasMatch())
        << texto.toStdString();
    w.close();
    FormatoPrograma() = salvo;
}

// While a window of the program's kind hides the main window, the main
// window's clock keeps its status bar going, whether the application
// control keeps that window (a model window) or it was made for one use (a
// tool window).
TEST_F(MainWindow, TheClockOfAToolWindowGoesOnWhileTheMainWindowIsHidden)
{
    const QString file = openBase(path("estudos/base.mdb"));
    addStudy(file, 12, "Rio", path("estudos/rio/"));
    corvane::RegistrySettings::write(kEstudo, "IDENTIFICADOR", 12);
    QCoreApplication::setApplicationVersion("12.0.0");
    TfrmPrincipal w;
    showAndSettle(w);
    // Tells the program's windows which one is the main window, the one they hide while shown and
    // bring back when closed.
    TformCorvane::setMainWindow(&w);
    // Clears the pointer and the version even when an assertion leaves the test early. It is
    // declared before the tool window, so that window is destroyed first, while the main window is
    // still known.
    struct Solta {
        ~Solta()
        {
            TformCorvane::setMainWindow(nullptr);
            QCoreApplication::setApplicationVersion(QString());
        }
    } solta;
    TformCorvane ferramenta(QStringLiteral("Previsão de Maré"));
    ferramenta.show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(w.isVisible());
    // A mark that the clock has to overwrite: if the panel still shows "-" when the wait ends, the
    // clock did not tick.
    ferramenta.panel(2)->setText(QStringLiteral("-"));
    QElapsedTimer t;
    t.start();
    // Waits for the next tick in steps of 50 ms and gives up after 3 seconds, so that a stopped
    // clock fails the test instead of hanging it.
    while (ferramenta.panel(2)->text() == QLatin1String("-") && t.elapsed() < 3000)
        QTest::qWait(50);
    EXPECT_EQ(ferramenta.panel(2)->text(), w.stbPanel[2]->text()) << "the clock stopped";
    ferramenta.close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    w.close();
}

TEST_F(MainWindow, CancelledActivationWithAnUnknownIdCountsAsNoStudy)
{
    const QString file = openBase(path("b/base.mdb"));
    addStudy(file, 21, "Lagoa", path("b/lagoa/"));
    // The base holds study 21 alone, so 77 names nothing.
    corvane::RegistrySettings::write(kEstudo, "IDENTIFICADOR", 77);
    answer({6 /* Yes: configure */});
    // Yes leads to the activation dialog, and Cancel there leaves the start without a study.
    onModal([](QWidget*) { frmPrincipal()->btnCancelaProjeto->click(); });
    TfrmPrincipal w;
    showAndSettle(w);
    EXPECT_FALSE(w.isVisible());
    // The unknown 77 must not remain as the active study; 0 stands for none.
    EXPECT_EQ(module_->EstudoID(), 0);
}

// A "No" to the folder question is kept: the next starts on the same base
// and study do not ask again; the same study seen from another base's
// folder asks anew.
TEST_F(MainWindow, ANoToTheFolderQuestionIsKeptForTheNextStarts)
{
    const QString differs =
        "O diretório de cadastro do projeto é diferente do diretório onde esta a base de dados. "
        "Deseja alterar o diretório de cadastro?";
    // One call is a whole program start with the given default answer. It returns how often the
    // folder question came up, and checks that the window stays open whatever was answered.
    const auto starts = [&](int answer) {
        boxes.clear();
        defaultAnswer = answer;
        TfrmPrincipal w;
        showAndSettle(w);
        EXPECT_TRUE(w.isVisible());
        w.close();
        return int(boxes.count(differs));
    };
    const QString file = openBase(path("srv/bases/base.mdb"));
    // The study lies under d/estudos and the base under srv/bases, so the folder is outside and
    // the first start has to ask.
    addStudy(file, 5, "A", path("d/estudos/a/"));
    corvane::RegistrySettings::write(kEstudo, "IDENTIFICADOR", 5);
    EXPECT_EQ(starts(7 /* No */), 1);
    EXPECT_EQ(starts(7), 0);
    EXPECT_EQ(starts(7), 0);
    // Id, name and study folder are as before and just the base differs. The second base asking
    // again shows that the earlier No does not count for the study alone.
    const QString outra = openBase(path("srv/outra/base.mdb"));
    addStudy(outra, 5, "A", path("d/estudos/a/"));
    EXPECT_EQ(starts(7), 1);
    EXPECT_EQ(starts(7), 0);
}

// A "Yes" to the folder question lets the user pick the study's folder,
// starting at the base's: the study takes the folder picked, with its
// sub-folders, and becomes active there; a pick cancelled leaves the folder
// as it was. Either answer stands: the next start on the same base asks
// nothing.
TEST_F(MainWindow, AYesToTheFolderQuestionGivesTheStudyThePickedFolderAndIsNotAskedAgain)
{
    const QString differs =
        "O diretório de cadastro do projeto é diferente do diretório onde esta a base de dados. "
        "Deseja alterar o diretório de cadastro?";
    struct Case {
        const char* name;
        int study;
        QString picked; // empty: the pick is cancelled
        QString folder; // the study's folder afterwards
    };
    // Each case uses a study of its own, since an answer given for one study must not silence the
    // question for the next. The picked path may come without a closing slash, and the stored one
    // has it: "novo/estudo b" becomes "novo/estudo b/".
    const Case cases[] = {
        {"the base's folder", 5, path("srv/bases/"), path("srv/bases/")},
        {"a folder of its own", 6, path("novo/estudo b"), path("novo/estudo b/")},
        {"cancelled", 7, QString(), path("d/estudos/c/")},
    };
    const QString file = openBase(path("srv/bases/base.mdb"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The letter follows from the id: 5 gives a, 6 gives b, 7 gives c. That is why the
        // cancelled case expects d/estudos/c/, the folder the study had from the beginning.
        addStudy(file, c.study, QStringLiteral("E%1").arg(c.study),
                 path("d/estudos/%1/").arg(QChar('a' + c.study - 5)));
        corvane::RegistrySettings::write(kEstudo, "IDENTIFICADOR", c.study);
        if (!c.picked.isEmpty())
            QDir().mkpath(c.picked);
        // The list of picker openings adds up over a case, so it is emptied here and read after
        // both starts.
        folderStarts.clear();
        folderAnswers = {c.picked};
        // A whole start that says Yes to any question. The folder checks are inside it, so they
        // hold for the start that asks as well as for the one after it.
        const auto starts = [&] {
            boxes.clear();
            defaultAnswer = 6; // Yes
            TfrmPrincipal w;
            showAndSettle(w);
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(DiretorioBase(), c.folder) << "the active study's folder";
            EXPECT_EQ(DiretorioRascunho(), c.folder + "Rascunho");
            EXPECT_EQ(corvane::dmResources().dlgAbreArquivo.InitialDir(), c.folder + "Planilhas");
            w.close();
            return int(boxes.count(differs));
        };
        EXPECT_EQ(starts(), 1);
        // Ends the test unless the picker opened once, as the next line reads its first entry.
        ASSERT_EQ(folderStarts.size(), 1) << "Yes opens the folder picker";
        // cleanPath drops a closing slash, so the two paths compare equal with or without it.
        EXPECT_EQ(QDir::cleanPath(folderStarts[0]), QDir::cleanPath(path("srv/bases"))) << "at the base's folder";
        EXPECT_EQ(queryOne(file, "SELECT ESTDIRETORIOBASE FROM ESTUDO WHERE ESTID=" + QString::number(c.study)),
                  c.folder);
        if (!c.picked.isEmpty()) {
            for (const char* sub : {"Mapas", "Documentos", "Resultados", "Planilhas", "Malhas", "Rascunho"})
                EXPECT_TRUE(QDir(c.folder + sub).exists()) << sub;
        }
        EXPECT_EQ(starts(), 0) << "asked again at the next start";
        // Still one opening after two starts: the second start did not go to the picker by another
        // way either.
        EXPECT_EQ(folderStarts.size(), 1);
    }
}

// A folder picked for a study whose folder is missing is the user's answer:
// the next start activates the study there without asking whether to change
// a folder that lies outside the base's.
TEST_F(MainWindow, AFolderPickedForAMissingOneIsNotAskedAboutAtTheNextStart)
{
    const QString file = openBase(path("srv/bases/base.mdb"));
    addStudy(file, 1, "Atual", path("srv/bases/atual/"));
    // The row is inserted without addStudy, which would make the folder; here the folder has to be
    // missing.
    exec(file, QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (2, 'Perdido', '%1');")
                   .arg(path("srv/bases/sumiu/")));
    // The first start activates a healthy study inside the base's folder, so nothing is asked
    // before the dialog is opened on the other one.
    corvane::RegistrySettings::write(kEstudo, "IDENTIFICADOR", 1);
    const QString differs =
        "O diretório de cadastro do projeto é diferente do diretório onde esta a base de dados. "
        "Deseja alterar o diretório de cadastro?";
    const QString picked = path("d/estudos/novo");
    QDir().mkpath(picked);
    {
        TfrmPrincipal w;
        showAndSettle(w);
        ASSERT_EQ(module_->EstudoID(), 1);
        boxes.clear();
        answer({6 /* Yes: pick another folder */});
        folderAnswers = {picked};
        onModal([](QWidget*) {
            TfrmPrincipal* m = frmPrincipal();
            // Chosen by name, not by position, so the test does not depend on how the list is
            // sorted.
            m->cmbEstudo->setCurrentIndex(m->cmbEstudo->findText("Perdido"));
            m->btnAceitaProjeto->click();
        });
        w.mnuAtivacaoProjetoClick();
        ASSERT_EQ(module_->EstudoID(), 2);
        // The picked folder is written to the base with a closing slash. It lies outside
        // srv/bases, so without the kept answer the next start would ask about it.
        EXPECT_EQ(queryOne(file, "SELECT ESTDIRETORIOBASE FROM ESTUDO WHERE ESTID=2"), picked + "/");
        w.close();
    }
    boxes.clear();
    // Drops answers left from the first part, so that an unexpected question falls to the default
    // Yes and shows in the result.
    clearAnswers();
    defaultAnswer = 6; // a question would move the folder again
    TfrmPrincipal w;
    showAndSettle(w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(boxes.count(differs), 0) << boxes.join(" | ").toStdString();
    EXPECT_EQ(module_->EstudoID(), 2);
    EXPECT_EQ(DiretorioBase(), picked + "/");
    w.close();
}

TEST_F(MainWindow, StudyFolderOutsideTheDatabaseFolderAsksOncePerRun)
{
    struct Case {
        QString baseFile;
        int questions;
    };
    // The first base lies in d/estudos, which contains d/estudos/a, so nothing is asked. The other
    // two folders do not contain it. For d/estudos2 a plain comparison of the first letters would
    // go wrong if the separator were left out.
    const Case cases[] = {
        {path("d/estudos/base.mdb"), 0},
        {path("srv/bases/base.mdb"), 1},
        {path("d/estudos2/base.mdb"), 1}, // a sibling whose name starts alike is not inside
    };
    const QString differs =
        "O diretório de cadastro do projeto é diferente do diretório onde esta a base de dados. "
        "Deseja alterar o diretório de cadastro?";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baseFile.toStdString());
        const QString file = openBase(c.baseFile);
        addStudy(file, 5, "A", path("d/estudos/a/"));
        corvane::RegistrySettings::write(kEstudo, "IDENTIFICADOR", 5);
        // The counts are taken from here on, so the boxes of the case before must be gone.
        boxes.clear();
        TfrmPrincipal w;
        showAndSettle(w);
        EXPECT_EQ(boxes.count(differs), c.questions);
        EXPECT_TRUE(w.isVisible());
        // The same run opens the base again: no second question.
        EXPECT_TRUE(w.AbreBase(file));
        // The total is compared, not the increase, so the expected number stays as it was after
        // the show.
        EXPECT_EQ(boxes.count(differs), c.questions);
        w.close();
    }
}

TEST_F(MainWindow, OneStudyWithNoValidIdIsActivatedSilentlyWhenABaseOpens)
{
    // The module starts on another base, so the checks below can tell a real switch from a base
    // that was open already.
    openBase(path("um/atual.mdb"));
    const QString other = path("outra/base.mdb");
    QDir().mkpath(path("outra"));
    shelltest::copyTemplate(other);
    // The base being opened has this single study, and this test stores no id, so 31 can be
    // activated without a question.
    addStudy(other, 31, "Única", path("outra/unica/"));
    TfrmPrincipal w;
    EXPECT_TRUE(w.AbreBase(other));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();
    EXPECT_EQ(module_->EstudoID(), 31);
    // The silent choice is also written to the settings, so the next start finds a valid id.
    EXPECT_EQ(storedStudy(), 31);
    EXPECT_EQ(corvane::RegistrySettings::readString(kBase, "Nome"), other);
}

TEST_F(MainWindow, AFailedSwitchKeepsThePreviousBaseOpenAndTheSettings)
{
    const QString current = openBase(path("p/atual.mdb"));
    addStudy(current, 41, "Atual", path("p/atual/"));
    corvane::RegistrySettings::write(kEstudo, "IDENTIFICADOR", 41);
    // Both settings are written before the switch is tried, so the checks at the end can show that
    // neither was touched.
    corvane::RegistrySettings::write(kBase, "Nome", current);
    TfrmPrincipal w;
    showAndSettle(w);
    ASSERT_EQ(module_->EstudoID(), 41);

    // A base with no study, and the user cancels the choice of one.
    const QString empty = path("q/vazia.mdb");
    QDir().mkpath(path("q"));
    shelltest::copyTemplate(empty);
    // This answer closes the message that the project must be configured; the queued action then
    // cancels the activation dialog that follows.
    answer({1});
    onModal([](QWidget*) { frmPrincipal()->btnCancelaProjeto->click(); });
    // Written as a try block and not as EXPECT_THROW because the message is checked too.
    // ADD_FAILURE records the failure without throwing, so the handler does not hide it.
    try {
        w.AbreBase(empty);
        ADD_FAILURE() << "opened";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Projeto não configurado.");
    }
    // A file that is no base at all.
    shelltest::writeFile(path("q/lixo.mdb"), "not a database");
    // This failure comes earlier than the one before: the file cannot even be read as a database,
    // while the empty base opened and lacked a study.
    EXPECT_THROW(w.AbreBase(path("q/lixo.mdb")), std::exception);

    EXPECT_TRUE(module_->bdKqzADO.Connected());
    // Canonical paths are compared, so a different spelling of the same file does not count as a
    // difference.
    EXPECT_EQ(QFileInfo(module_->bdKqzADO.fileName()).canonicalFilePath(), QFileInfo(current).canonicalFilePath());
    EXPECT_EQ(module_->DatabaseFileName(), current);
    EXPECT_EQ(module_->EstudoID(), 41);
    EXPECT_EQ(corvane::RegistrySettings::readString(kBase, "Nome"), current);
    EXPECT_EQ(storedStudy(), 41);
    // A real query shows that the connection answers from the old base, which the connected flag
    // and the stored name alone would not prove.
    EXPECT_EQ(ConsultaValor("SELECT ESTNOME FROM ESTUDO WHERE ESTID=41"), "Atual");
    w.close();
}

// Adds nothing to its base; it gives the phase tests a suite name of their own.
class PhaseUnits : public MainWindow {};

TEST_F(PhaseUnits, MaximaAgainstTheBaseUnitAskAndConvertWholeStations)
{
    const QString radiano = "57.295779513082320876798154814114";
    struct Case {
        int tipoFase;
        QString fases; // station 1 phases; station 2 has one phase of 2.0
        int questions;
        bool converted;
    };
    // The largest phase of the table decides whether to ask. With degrees configured, 3.2 is too
    // small and suggests radians; with radians configured, 90 is too large. In the rows with 7.0
    // and 200.0 under degrees no question comes, although station 2 has a largest phase of just
    // 2.0.
    const Case cases[] = {
        {1, "3.2, 1.0", 1, true},  // degrees configured, radians stored
        {1, "7.0, 1.0", 0, false}, // exactly 7 is left alone
        {0, "90.0, 3.0", 1, true}, // radians configured, degrees stored
        {0, "6.5, 1.0", 0, false}, {1, "200.0, 3.0", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fases.toStdString());
        // Each case uses the same file name, so the pass ends by closing and removing the file;
        // the next one then starts from a fresh template without old phases.
        const QString file = openBase(path("fase.mdb"));
        const QStringList f = c.fases.split(", ");
        exec(file, QStringLiteral("INSERT INTO CONSTANTEDEMARE (EDMID, CTMPERIODO, CTMFASE) VALUES (1, 12.42, %1), "
                                  "(1, 12.0, %2), (2, 12.42, 2.0);")
                       .arg(f[0], f[1]));
        int asked = 0;
        // The callback takes the place of the question box: it counts the calls and says yes, so a
        // question asked always leads to a conversion here.
        corvane::VerificaUnidadesDeFase(c.tipoFase, [&](const QString&) {
            ++asked;
            return true;
        });
        EXPECT_EQ(asked, c.questions);
        // Reads the second phase of station 1, which alone would not tell its unit.
        const double a =
            queryOne(file, "SELECT CTMFASE FROM CONSTANTEDEMARE WHERE EDMID=1 AND CTMPERIODO=12").toDouble();
        const double factor = radiano.toDouble();
        // Worked through: in the first case 1.0 becomes 57.2957795, in the third 3.0 becomes
        // 0.0523599, and in the cases without a question the value stays as inserted.
        const double expected = !c.converted      ? f[1].toDouble()
                                : c.tipoFase == 1 ? f[1].toDouble() * factor
                                                  : f[1].toDouble() / factor;
        // The small phase of the converted station goes with its station.
        EXPECT_NEAR(a, expected, 1e-9);
        // The data module has to let go of the file before it is removed.
        closeDataModule();
        QFile::remove(file);
    }
}

class PhaseUnitsBrazil : public MainWindow {
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        // FormatSettings gives access to settings shared by the whole program, so a copy is kept
        // and put back before the base class cleans up. Later tests would otherwise read numbers
        // with a decimal comma.
        saved_ = FormatSettings();
        FormatSettings() = formatSettingsOf(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    void TearDown() override
    {
        FormatSettings() = saved_;
        MainWindow::TearDown();
    }
    TFormatSettings saved_;
};

TEST_F(PhaseUnitsBrazil, MaximaReadAsNumbersUnderACommaLocale)
{
    const QString file = openBase(path("fase.mdb"));
    // The larger phase is stored as text with a decimal point, the other as a number. Read by the
    // Brazilian settings, "6.5" would not be the number 6.5, and the maximum would be wrong.
    exec(file, "INSERT INTO CONSTANTESDAPREVISAO (PRMID, NCMNUMERO, CDAFASE) VALUES (1, 1, '6.5'), (1, 2, 0.5);");
    QStringList asked;
    corvane::VerificaUnidadesDeFase(1, [&](const QString& q) {
        asked << q;
        // Declines the conversion, so the stored phase must still be 6.5 at the end.
        return false;
    });
    // Ends the test unless one question came, since its text is read next. The maximum of 6.5 with
    // degrees configured is what raises it.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith("Verifique as constantes harmônicas na tabela da Previsão de Maré"));
    EXPECT_TRUE(asked[0].endsWith("Deseja converte-los para graus?"));
    EXPECT_EQ(queryOne(file, "SELECT CDAFASE FROM CONSTANTESDAPREVISAO WHERE NCMNUMERO=1").toDouble(), 6.5);
}

TEST_F(MainWindow, MovingTheStudyFolderToTheDatabaseFolderOnYes)
{
    const QString file = openBase(path("srv/bases/base.mdb"));
    addStudy(file, 5, "A", path("d/estudos/a/"));
    corvane::RegistrySettings::write(kEstudo, "IDENTIFICADOR", 5);
    answer({6 /* Yes: change the registered folder */});
    // This folder is not made by the test, so its sub-folders existing at the end means that the
    // program created the whole path.
    folderAnswers << path("srv/bases/a");
    TfrmPrincipal w;
    showAndSettle(w);
    // The picker is offered the folder of the base, not the one the study had.
    EXPECT_EQ(folderStarts, QStringList({path("srv/bases")}));
    const QString moved = path("srv/bases/a/");
    EXPECT_EQ(queryOne(file, "SELECT ESTDIRETORIOBASE FROM ESTUDO WHERE ESTID=5"), moved);
    for (const char* sub : {"Mapas", "Documentos", "Resultados", "Planilhas", "Malhas", "Rascunho"})
        EXPECT_TRUE(QFileInfo(moved + sub).isDir()) << sub;
    EXPECT_EQ(DiretorioBase(), moved);
    EXPECT_EQ(corvane::dmResources().dlgAbreArquivo.InitialDir(), moved + "Planilhas");
    w.close();
}

TEST_F(MainWindow, ActivationDialogOnAStudyWhoseFolderIsMissing)
{
    const QString file = openBase(path("b/base.mdb"));
    addStudy(file, 1, "Atual", path("b/atual/"));
    // Inserted without addStudy so that the folder b/sumiu does not exist.
    exec(file, QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTNOME, ESTDIRETORIOBASE) VALUES (2, 'Perdido', '%1');")
                   .arg(path("b/sumiu/")));
    corvane::RegistrySettings::write(kEstudo, "IDENTIFICADOR", 1);
    TfrmPrincipal w;
    showAndSettle(w);
    ASSERT_EQ(module_->EstudoID(), 1);
    const QString missing =
        "O diretório base do projeto selecionado não existe. Deseja selecionar outro diretório "
        "para este projeto?";
    struct Case {
        int answer;
        QString picked;
        int active;
        QString panel;
    };
    // The No case has to come first: after the Yes the study has a folder again, and the question
    // would not be asked a second time. The texts are compared with their leading blanks, which
    // the activation from the dialog writes and the start-up does not.
    const Case cases[] = {
        {7, "", 1, "Projeto: Atual"}, // No: the study stays inactive
        {6, path("b/novo"), 2, "  Projeto: Perdido"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        boxes.clear();
        // Both cases run on the same window, so answers left from the first are dropped before the
        // second queues its own.
        clearAnswers();
        answer({c.answer});
        folderAnswers = c.picked.isEmpty() ? QStringList() : QStringList{c.picked};
        onModal([](QWidget*) {
            TfrmPrincipal* m = frmPrincipal();
            m->cmbEstudo->setCurrentIndex(m->cmbEstudo->findText("Perdido"));
            m->btnAceitaProjeto->click();
        });
        w.mnuAtivacaoProjetoClick();
        EXPECT_EQ(boxes, QStringList({missing}));
        EXPECT_EQ(module_->EstudoID(), c.active);
        // The stored id follows the active study: a refused activation must not leave id 2 for the
        // next start.
        EXPECT_EQ(storedStudy(), c.active);
        EXPECT_EQ(w.stbPanel[1]->text(), c.panel);
    }
    EXPECT_EQ(DiretorioRascunho(), path("b/novo/Rascunho"));
    w.close();
}

// The activation list drops down four rows and scrolls through the rest.
TEST_F(MainWindow, TheActivationListDropsDownFourRows)
{
    const QString file = openBase(path("b/base.mdb"));
    // Seven studies are more than the four rows expected, so a list that simply grew with its
    // contents would fail.
    for (int i = 1; i <= 7; ++i)
        addStudy(file, i, QStringLiteral("Estudo %1").arg(i), path(QStringLiteral("b/e%1/").arg(i)));
    corvane::RegistrySettings::write(kEstudo, "IDENTIFICADOR", 1);
    TfrmPrincipal w;
    showAndSettle(w);
    // Stays at -1 if the dialog never opens, which sets that apart from a list that shows no whole
    // row.
    int inteiras = -1;
    onModal([&inteiras](QWidget*) {
        TfrmPrincipal* m = frmPrincipal();
        m->cmbEstudo->showPopup();
        // Lets the popup be laid out; before that the rows have no final rectangles to measure.
        QCoreApplication::processEvents();
        const QAbstractItemView* v = m->cmbEstudo->view();
        inteiras = 0;
        // Counts the rows that lie wholly inside the visible area, so a fifth row that is cut off
        // at the edge does not count.
        for (int r = 0; r < m->cmbEstudo->count(); ++r)
            if (v->viewport()->rect().contains(v->visualRect(m->cmbEstudo->model()->index(r, 0))))
                ++inteiras;
        m->cmbEstudo->hidePopup();
        m->btnCancelaProjeto->click();
    });
    w.mnuAtivacaoProjetoClick();
    EXPECT_EQ(inteiras, 4);
    w.close();
}

TEST_F(MainWindow, CompactionReopensTheSameBase)
{
    const QString file = openBase(path("c/base.mdb"));
    addStudy(file, 1, "Atual", path("c/atual/"));
    corvane::RegistrySettings::write(kEstudo, "IDENTIFICADOR", 1);
    TfrmPrincipal w;
    showAndSettle(w);
    // Goes through the menu item, as the user does, so its connection to the handler is tested as
    // well.
    w.menu().item("mnuCompactarBaseDados")->trigger();
    EXPECT_TRUE(module_->bdKqzADO.Connected());
    // The module must be back on the original name and not on the temporary copy used for
    // compacting.
    EXPECT_EQ(QFileInfo(module_->bdKqzADO.fileName()).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
    EXPECT_EQ(ConsultaValor("SELECT ESTNOME FROM ESTUDO WHERE ESTID=1"), "Atual");
    EXPECT_FALSE(QFile::exists(path("c/TEMPbase.mdb")));
    // A failed compaction is written to the log and the base is open either way, so the log is
    // needed to tell the two apart.
    EXPECT_FALSE(AppControl->GetLog().join('\n').contains("Não conseguiu compactar"));
    w.close();
}

namespace {
// Counts the times a window was shown.
class ShowCounter : public QObject {
public:
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            ++shows;
        // Returning false passes the event on; the filter watches the window and changes nothing.
        return false;
    }
};
} // namespace

TEST_F(MainWindow, TheProgramWithEmptySettingsEndsWithoutItsWindowWhenNoBaseIsChosen)
{
    answer({6 /* Yes to choosing a base */});
    // Declared before the program runs, so it outlives the window that it is installed on.
    ShowCounter counter;
    bool dialogSeen = false;
    onModal([&](QWidget* m) {
        dialogSeen = m->objectName() == "dlgDefineBase_Dlg";
        // The dialog is the first moment at which the main window exists and can be watched. It
        // has not been shown yet, so no show is missed.
        frmPrincipal()->installEventFilter(&counter);
        frmPrincipal()->btnCancelaBase->click();
    });
    corvane::FormClasses classes = {{"TfrmPrincipal", [] { return new TfrmPrincipal(); }}};
    // The other long-lived windows of the start as plain widgets.
    for (const QString& name : corvane::startupWindowClasses())
        if (name != "TfrmPrincipal")
            classes.push_back({name, [] { return new QWidget(); }});
    // No base was opened: the program ends with a failure code.
    const int rc = ProgramaCorvane(dynamic_cast<corvane::ProgramApplication&>(*qApp), {"corvane"}, classes);
    EXPECT_EQ(rc, 1);
    EXPECT_TRUE(dialogSeen);
    // The cancelled start must not even flash the window on the screen, which a check of its
    // visibility at the end could not tell.
    EXPECT_EQ(counter.shows, 0);
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.front(), TdmKqz::kOpenQuestion);
    // The window made by the factory is gone and its global pointer is cleared when the program
    // returns.
    EXPECT_EQ(frmPrincipal(), nullptr);
}

// With a study open and the main window alone on the screen, Escape leaves
// it shown and the program running; its close box and "Finaliza sistema"
// end the program and release the base's mark. Never a program without a
// window.
TEST_F(MainWindow, EscapeKeepsTheMainWindowWhileItsCloseAndFinalizaSistemaEndTheProgram)
{
    enum class Como { Escape, CaixaFechar, FinalizaSistema };
    const struct {
        Como como;
        const char* nome;
        bool termina;
    } casos[] = {
        {Como::Escape, "Escape", false},
        {Como::CaixaFechar, "close box", true},
        {Como::FinalizaSistema, "Finaliza sistema", true},
    };
    const QString base = path("p/Projeto.mdb");
    QDir().mkpath(path("p"));
    shelltest::copyTemplate(base);
    addStudy(base, 1, "Estudo", path("p/estudo/"));
    corvane::FormClasses classes = {{"TfrmPrincipal", [] { return new TfrmPrincipal(); }}};
    for (const QString& name : corvane::startupWindowClasses())
        if (name != "TfrmPrincipal")
            classes.push_back({name, [] { return new QWidget(); }});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Written again for each run, so that none depends on what the run before left in the
        // settings.
        corvane::RegistrySettings::write(kEstudo, "IDENTIFICADOR", 1);
        boxes.clear();
        bool agiu = false, mostradaDepois = false, marcadaDepois = false, terminou = false;
        // ProgramaCorvane does not return until the program ends, so the test acts from a timer
        // inside its event loop.
        QTimer acao;
        acao.setInterval(20);
        QObject::connect(&acao, &QTimer::timeout, [&] {
            TfrmPrincipal* w = frmPrincipal();
            // Waits until the window is visible and the study's folder is known, so the action
            // meets a start that is complete. The timer goes on firing every 20 ms, and agiu keeps
            // the action from being repeated.
            if (agiu || !w || !w->isVisible() || DiretorioBase().isEmpty())
                return;
            agiu = true;
            switch (c.como) {
            case Como::Escape:
                // The key is sent to the widget that has the focus, as a real press would be, and
                // reaches the window from there if the widget does not use it. Without a focus it
                // goes to the window itself.
                QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
                break;
            case Como::CaixaFechar:
                w->close();
                break;
            case Como::FinalizaSistema:
                // The button sits on this page, so the page has to be the current one for the
                // click to reach it.
                w->bokZiz->setCurrentWidget(w->tabPrincipal);
                QTest::mouseClick(w->btnFinalizarSistema, Qt::LeftButton);
                break;
            }
            // Still in the loop a moment later: what the user then sees.
            QTimer::singleShot(300, &acao, [&] {
                TfrmPrincipal* depois = frmPrincipal();
                mostradaDepois = depois && depois->isVisible();
                marcadaDepois = QFileInfo::exists(base + kSufixoMarcaBase);
                // After Escape the window is still open, so it is closed here to end the run; for
                // the other two ways the program has normally ended before this fires and the
                // flags stay false.
                if (depois)
                    depois->close();
            });
        });
        acao.start();
        // A guard for the case that the program runs on without a window: after 20 seconds it
        // quits the loop and notes in terminou that it had to.
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, [&] {
            terminou = true;
            QCoreApplication::quit();
        });
        limite.start(20000);
        const int rc =
            ProgramaCorvane(dynamic_cast<corvane::ProgramApplication&>(*qApp), {"corvane", "/B", base}, classes);
        // The timer refers to variables of this pass, so it is stopped as soon as the program has
        // returned.
        acao.stop();
        EXPECT_FALSE(terminou) << "the program was still running with no way to end it";
        EXPECT_TRUE(agiu) << "the main window never showed its study " << boxes.join(" | ").toStdString();
        EXPECT_EQ(rc, 0);
        if (c.termina) {
            EXPECT_FALSE(mostradaDepois) << "the program went on after its main window closed";
        } else {
            EXPECT_TRUE(mostradaDepois) << "the main window went and the program runs on with no window";
        }
        // Running: the base marked as in use; ended: the mark gone.
        EXPECT_EQ(marcadaDepois, !c.termina);
        // Checked after each of the three runs, including the one where Escape came first: the
        // mark must not outlast the program.
        EXPECT_FALSE(QFileInfo::exists(base + kSufixoMarcaBase)) << "the ended program left the base marked";
        EXPECT_EQ(frmPrincipal(), nullptr);
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();
        // Ending the program leaves the request set, and the next run would see it at its start.
        corvane::clearProgramEndRequest();
    }
}

namespace {

// Tests the helper that the other tests rely on to work their modal dialogs, not the program
// itself.
class ModalDriver : public WindowTest {};

// A dialog a window keeps and opens twice in a row, with no event between
// its close and its next show: the second showing takes the next action
// (it once stayed up as a window already acted on, blocking the test).
TEST_F(ModalDriver, ADialogKeptAndShownAgainAtOnceTakesTheNextAction)
{
    QDialog d;
    d.setObjectName(QStringLiteral("dlgGuardado"));
    QStringList vistos;
    // Two actions are queued, one for each showing. The name is captured by value because the loop
    // variable is gone by the time they run.
    for (const char* nome : {"primeira", "segunda"})
        onModal([&vistos, nome](QWidget* w) {
            vistos << QString::fromLatin1(nome);
            static_cast<QDialog*>(w)->accept();
        });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    // Times the second showing alone; the first may take whatever the start of the driver needs.
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    // A driver that missed the second showing would leave the dialog up until its patience ran
    // out. The result alone could hide that, so the time is checked.
    EXPECT_LT(relogio.elapsed(), modalPatienceMs) << "the second showing waited to be closed as stuck";
    EXPECT_EQ(vistos, (QStringList{"primeira", "segunda"}));
    // Nothing may stay queued, or the next dialog shown would take an action meant for this one.
    EXPECT_EQ(pendingModalActions(), 0);
}

} // namespace
