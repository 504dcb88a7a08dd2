// The language choice: which items are offered, what is stored, and the
// English texts at the next start.
#include "MainWindowTestSupport.h"

#include "LanguageChoice.h"
#include "MainMenu.h"
#include "MessageDlg.h"
#include "Navzv.h"
#include "TfrmPrincipal.h"

#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTranslator>

using namespace maintest;

namespace {

// The program file is empty and sits in a folder of the test's own, so each test decides whether a
// module lies beside it, and a choice stored under its path belongs to that test's path. The
// folder name has a blank in it, which the stored key must carry through.
class Language : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        program_ = path("prog dir/corvane");
        shelltest::writeFile(program_, "");
        const QString base = path("base.mdb");
        shelltest::copyTemplate(base);
        openDataModule(base);
    }
    void TearDown() override
    {
        // findChildren returns a list of its own, so deleting inside the loop does not disturb the
        // walk. A translator left installed would give English captions to later tests that expect
        // Portuguese ones.
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        WindowTest::TearDown();
    }
    // QFile::copy does not overwrite, so a second call in one test fails unless the module was
    // removed first, as the loop over the cases below does.
    void addModule() { ASSERT_TRUE(QFile::copy(CORVANE_ENGLISH_MODULE, path("prog dir/corvane.ENU"))); }
    QString program_;
};

} // namespace

TEST_F(Language, ItemsOfferedByTheTextsLoadedAndTheModulePresent)
{
    TfrmPrincipal w;
    QAction* us = w.menu().item("mnuMudaParaUS");
    QAction* br = w.menu().item("mnuMudaParaBR");
    corvane::enableLanguageItems(w.menu(), program_);
    // Without the module English cannot be offered, and Portuguese is the language already shown,
    // so both items are off.
    EXPECT_FALSE(us->isEnabled());
    EXPECT_FALSE(br->isEnabled());
    addModule();
    corvane::enableLanguageItems(w.menu(), program_);
    EXPECT_TRUE(us->isEnabled());
    EXPECT_FALSE(br->isEnabled());
}

TEST_F(Language, ChoiceStoredUnderTheProgramsFullPathOnlyAfterYes)
{
    const QString question =
        "Do you want to change Corvane's language to English? For the change to take place, it "
        "is necessary to close Corvane and open it again.";
    // No answer is queued for this call, so the box gets the default one and the stored choice
    // stays empty.
    corvane::mudaIdioma(corvane::Idioma::Ingles, program_); // No
    EXPECT_EQ(boxes, QStringList({question}));
    EXPECT_EQ(corvane::storedLanguage(program_), "");
    // The second round says Yes with ENU already stored: the question may be repeated and the
    // value stays the same.
    for (int i = 0; i < 2; ++i) {
        answer({6});
        corvane::mudaIdioma(corvane::Idioma::Ingles, program_);
        EXPECT_EQ(corvane::storedLanguage(program_), "ENU");
    }
    answer({6});
    corvane::mudaIdioma(corvane::Idioma::Portugues, program_);
    EXPECT_TRUE(boxes.last().startsWith("Deseja mudar a lingua do Corvane para Português?"));
    EXPECT_EQ(corvane::storedLanguage(program_), "PTB");
    // One value whose name is the whole path, not a tree of groups.
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Corvane");
    // QSettings reads a slash in a key as a group separator, so the path has to be stored encoded.
    // Decoding the one key must give program_ back.
    s.beginGroup("Locales");
    EXPECT_TRUE(s.childGroups().isEmpty());
    ASSERT_EQ(s.childKeys().size(), 1);
    EXPECT_EQ(QUrl::fromPercentEncoding(s.childKeys()[0].toLatin1()), program_);
    // Another program file has a choice of its own.
    EXPECT_EQ(corvane::storedLanguage(path("outro/corvane")), "");
}

TEST_F(Language, EnglishChosenWithTheModuleGivesEnglishTextsAtTheNextStart)
{
    addModule();
    struct Case {
        QString stored;
        bool module;
        bool loaded;
    };
    // The case that loads the texts comes last, because its translator stays installed for the
    // checks after the loop.
    const Case cases[] = {{"ENU", false, false}, {"PTB", true, false}, {"ENU", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        QFile::remove(path("prog dir/corvane.ENU"));
        if (c.module)
            addModule();
        corvane::storeLanguage(program_, c.stored);
        EXPECT_EQ(corvane::loadChosenLanguage(*qApp, program_), c.loaded);
    }
    EXPECT_EQ(corvane::languageTag(), "I");
    TfrmPrincipal w;
    EXPECT_EQ(w.menu().menu("mnuFerramentas")->title(), "&Tools");
    EXPECT_EQ(w.menu().item("mnuCadastroMalha")->text(), "&Meshes && Modelling Domains...");
    EXPECT_EQ(w.dlgDefineBase->Caption(), "Database Definition");
    corvane::enableLanguageItems(w.menu(), program_);
    EXPECT_FALSE(w.menu().item("mnuMudaParaUS")->isEnabled());
    EXPECT_TRUE(w.menu().item("mnuMudaParaBR")->isEnabled());
}

// The component library's own words follow the texts loaded: the titles of
// the message boxes and the navigator's search label.
TEST_F(Language, MessageBoxTitlesAndTheSearchLabelFollowTheTextsLoaded)
{
    // The navigator is made anew on each call, so its label shows the texts loaded at that moment.
    const auto textos = [] {
        TDBNavigatorZv navegador;
        QStringList t;
        for (TMsgDlgType tipo : {mtWarning, mtError, mtInformation, mtConfirmation})
            t << corvane::messageCaption(tipo);
        for (const QLabel* l : navegador.findChildren<QLabel*>())
            t << l->text();
        return t;
    };
    EXPECT_EQ(textos(), QStringList({"Aviso", "Erro", "Informação", "Confirmação", "Busca:"}));
    addModule();
    corvane::storeLanguage(program_, "ENU");
    ASSERT_TRUE(corvane::loadChosenLanguage(*qApp, program_));
    EXPECT_EQ(textos(), QStringList({"Warning", "Error", "Information", "Confirmation", "Search:"}));
}
