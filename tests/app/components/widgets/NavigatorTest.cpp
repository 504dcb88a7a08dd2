// The record navigator and its search box on a real SQLite table.
#include "DBControls.h"
#include "DataTestSupport.h"
#include "DatabaseError.h"
#include "FormZv.h"
#include "Navzv.h"
#include "TADOQueryZv.h"
#include "TADOTableZV.h"
#include "WidgetTestSupport.h"
#include "globalzv.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <stdexcept>

// Drives a navigator against a three-row SQLite table and checks what a button press does to the
// open record, the stored rows, the message boxes and the button events. The fixture chains a
// table ordered by ID to a data source and the source to the navigator. Tests then act through
// BtnClick, a real click or a key. They read the outcome from table for the current record and its
// state, from names() for what was stored, and from clicks and boxes for what was reported. Later
// tests build navigators without the fixture and check the rewriting of ORDER BY.
class NavigatorTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE ESTUDO (ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL)");
        // The names are out of alphabetical order on purpose of the checks: by ID they read Gama,
        // Alfa, Beta, by NOME Alfa, Beta, Gama, so a result shows which order produced it.
        exec("INSERT INTO ESTUDO VALUES (1, 'Gama'), (2, 'Alfa'), (3, 'Beta')");
        table = std::make_unique<TADOTableZV>(conn.get(), "ESTUDO");
        table->setIndexFieldNames("ID");
        table->Open();
        source.setDataSet(table.get());
        nav = new TDBNavigatorZv(&form);
        nav->setDataSource(&source);
        nav->OnButtonClick = [this](TDBNavigatorZv*, TAllButtons b) { clicks.push_back(b); };
    }
    // Reads the database table itself, so an edit still pending in the dataset does not show here.
    // The inner SELECT fixes the order in which GROUP_CONCAT receives the names.
    QString names() { return value("SELECT GROUP_CONCAT(NOME, ',') FROM (SELECT NOME FROM ESTUDO ORDER BY ID)"); }

    // Members are destroyed in reverse order: form, the navigator's parent, goes before source,
    // and source before table. Keep this order so that the objects using the dataset go first.
    std::unique_ptr<TADOTableZV> table;
    TDataSource source;
    TFormZv form;
    TDBNavigatorZv* nav;
    std::vector<TAllButtons> clicks;
    MessageBoxRecorder boxes;
};

TEST_F(NavigatorTest, HelpButtonSaysOnceThatNoHelpIsInstalled)
{
    const QString saved = HelpFile();
    setHelpFile(QDir::tempPath() + "/nenhuma-ajuda-instalada/corvane.chm");
    int ownTopic = 0;
    // Counts calls to the form's own help handler; it must stay at zero, because the expected
    // answer to the click is the single message box.
    form.VCallHelp = [&](TFormZv*) { ++ownTopic; };
    QToolButton* help = nullptr;
    // The button is found by its Tag of 6, and the abHelpEdit recorded after the click confirms
    // that it was the right one.
    for (auto* b : nav->EditPage()->findChildren<TSpeedButtonZv*>())
        if (b->property("Tag").toInt() == 6)
            help = b;
    ASSERT_NE(help, nullptr);
    help->click();
    EXPECT_EQ(boxes.texts, QStringList{textoAjudaIndisponivel()});
    EXPECT_EQ(ownTopic, 0);
    EXPECT_EQ(clicks, std::vector<TAllButtons>{abHelpEdit});
    setHelpFile(saved);
}

TEST_F(NavigatorTest, DefaultButtonsSitAtAPitchOf38)
{
    // Positions are mapped to the page, so the figures hold even if a button sits inside a nested
    // container. They run 7, 7 + 38 = 45, 83, 121 and 159.
    auto left = [&](QWidget* w) { return w->mapTo(nav->EditPage(), QPoint(0, 0)).x(); };
    EXPECT_EQ(left(nav->NavButton(nbPrior)), 7);
    EXPECT_EQ(left(nav->NavButton(nbNext)), 45);
    EXPECT_EQ(left(nav->NavButton(nbInsert)), 83);
    EXPECT_EQ(left(nav->NavButton(nbDelete)), 121);
    EXPECT_EQ(left(nav->UndoButton()), 159);
    // isHidden() is used because the form is never shown here: isVisible() would be false for the
    // other buttons too.
    EXPECT_TRUE(nav->NavButton(nbFirst)->isHidden());
    EXPECT_EQ(nav->MinWidth(), 152 + 3 * 38);
}

TEST_F(NavigatorTest, InsertPostEditCancelAndPages)
{
    EXPECT_FALSE(nav->UndoButton()->isEnabled());
    nav->BtnClick(abInsert);
    ASSERT_EQ(table->State(), dsInsert);
    EXPECT_EQ(nav->ActivePage(), paInsert);
    EXPECT_TRUE(nav->UndoButton()->isEnabled());
    table->FieldByName("ID").setAsInteger(4);
    table->FieldByName("NOME").setAsString("Delta");
    nav->BtnClick(abPostInsert);
    EXPECT_EQ(table->State(), dsBrowse);
    EXPECT_EQ(nav->ActivePage(), paEdit);
    EXPECT_EQ(names(), "Gama,Alfa,Beta,Delta");

    // The post left the cursor on the new row, so this edit works on Delta and not on Gama.
    nav->BtnClick(abEdit);
    table->FieldByName("NOME").setAsString("Épsilon");
    nav->BtnClick(abCancelEdit);
    EXPECT_EQ(table->FieldByName("NOME").AsString(), "Delta");
    nav->BtnClick(abEdit);
    table->FieldByName("NOME").setAsString("Épsilon");
    nav->BtnClick(abPostEdit);
    EXPECT_EQ(names(), "Gama,Alfa,Beta,Épsilon");
    // The cancelled edit raises its event just as the posted ones do.
    EXPECT_EQ(clicks, (std::vector<TAllButtons>{abInsert, abPostInsert, abEdit, abCancelEdit, abEdit, abPostEdit}));
}

// In a layout that gives it more room than its pages take, the navigator
// stays where the layout puts it as a record is inserted and posted: both
// pages keep their right edges on its own, so the next click lands on what
// the user saw. Its hints are the program's texts.
TEST_F(NavigatorTest, InALayoutTheNavigatorAndItsPagesStayPutThroughAnInsert)
{
    QWidget janela;
    auto* lay = new QHBoxLayout(&janela);
    auto* emLayout = new TDBNavigatorZv(&janela);
    emLayout->setDataSource(&source);
    // The stretch of 1 gives the navigator the spare width of the window, which the push button
    // beside it does not claim.
    lay->addWidget(emLayout, 1);
    lay->addWidget(new QPushButton(QStringLiteral("Verificar"), &janela));
    janela.resize(900, 120);
    janela.show();
    // Geometry is settled only once the pending show and layout events have run; reading it
    // earlier would record a position that later changes.
    QApplication::processEvents();
    const QRect lugar = emLayout->geometry();
    // Maps the point just past a page's right side to window coordinates, so pages can be compared
    // with the navigator's own edge in borda.
    const auto direita = [&](QWidget* pagina) { return pagina->mapTo(&janela, QPoint(pagina->width(), 0)).x(); };
    const int borda = emLayout->mapTo(&janela, QPoint(emLayout->width(), 0)).x();
    EXPECT_EQ(direita(emLayout->EditPage()), borda);
    // The second pass starts from a page that has already been switched to insert and back, so a
    // shift left over from the first round would show. The IDs 10 and 11 keep the primary key
    // unique.
    for (int passo = 0; passo < 2; ++passo) {
        SCOPED_TRACE(passo);
        emLayout->BtnClick(abInsert);
        ASSERT_EQ(emLayout->ActivePage(), paInsert);
        // Applies a pending relayout now, so a changed size hint would move the navigator before
        // the comparison.
        lay->activate();
        QApplication::processEvents();
        EXPECT_EQ(emLayout->geometry(), lugar);
        EXPECT_EQ(direita(emLayout->InsertPage()), borda);
        table->FieldByName("ID").setAsInteger(10 + passo);
        table->FieldByName("NOME").setAsString("Novo");
        emLayout->BtnClick(abPostInsert);
        lay->activate();
        QApplication::processEvents();
        EXPECT_EQ(emLayout->geometry(), lugar);
        EXPECT_EQ(direita(emLayout->EditPage()), borda);
    }
    QStringList dicas;
    for (TNavigateBtn b : {nbPrior, nbNext, nbInsert, nbDelete})
        dicas << emLayout->NavButton(b)->toolTip();
    EXPECT_EQ(dicas, (QStringList{"Registro anterior", "Próximo registro", "Insere registro", "Remove registro"}));
}

TEST_F(NavigatorTest, EditedTextOfAControlIsPosted)
{
    auto* edit = new TDBEditZv(&form);
    edit->setDataSource(&source);
    edit->setDataField("NOME");
    form.show();
    // Focus matters because BtnClick is called directly: no mouse click takes the focus away from
    // the edit, whose text is still pending when the post starts.
    edit->setFocus();
    QApplication::processEvents();
    edit->selectAll();
    QTest::keyClicks(edit, "Ômega");
    nav->BtnClick(abPostEdit); // the pending text goes in before the post
    EXPECT_EQ(names(), "Ômega,Alfa,Beta");
}

TEST_F(NavigatorTest, DeleteAsksAndRaisesItsEventEitherWay)
{
    // The answers are used in order: the first delete is cancelled and leaves three rows, the
    // second is accepted and removes Gama.
    boxes.answers = {mrCancel, mrOk};
    nav->BtnClick(abDelete);
    EXPECT_EQ(names(), "Gama,Alfa,Beta");
    nav->BtnClick(abDelete);
    EXPECT_EQ(names(), "Alfa,Beta");
    EXPECT_EQ(boxes.texts, (QStringList{"Delete record?", "Delete record?"}));
    EXPECT_EQ(clicks, (std::vector<TAllButtons>{abDelete, abDelete}));
}

TEST_F(NavigatorTest, ARefusedDeleteIsSaidAndTheRecordStays)
{
    // A row of another table still names study 1.
    exec("CREATE TABLE MALHA (ID INTEGER PRIMARY KEY, ESTUDO INTEGER REFERENCES ESTUDO (ID))");
    // This row makes the database refuse to delete study 1. SQLite enforces REFERENCES only while
    // foreign keys are switched on for the connection, so the case depends on that setting.
    exec("INSERT INTO MALHA VALUES (1, 1)");
    struct Caso {
        const char* nome;
        std::function<void(QWidget*, TNavigateBtn)> antes;
        // Whether the delete is confirmed first. It sets the number of boxes expected: the
        // question and the error make 2, the error alone 1.
        bool pergunta;
        QString texto; // empty: any text
    };
    const std::vector<Caso> casos = {
        {"refused before the delete",
         [](QWidget*, TNavigateBtn b) {
             // The hook stays installed for the abNext press at the end of the case, so it must
             // throw for the delete button alone.
             if (b == nbDelete)
                 throw std::runtime_error("O modelo não pode ser removido.");
         },
         false, QStringLiteral("O modelo não pode ser removido.")},
        {"refused by the database", nullptr, true, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        boxes.texts.clear();
        boxes.requests.clear();
        clicks.clear();
        nav->BeforeAction = c.antes;
        nav->setConfirmDelete(c.pergunta);
        // The previous case ended on Alfa; the refused delete has to be tried on Gama, the row
        // MALHA refers to.
        table->First();
        EXPECT_NO_THROW(nav->BtnClick(abDelete));
        EXPECT_EQ(names(), "Gama,Alfa,Beta");
        EXPECT_EQ(table->FieldByName("NOME").AsString(), "Gama");
        ASSERT_EQ(boxes.requests.size(), c.pergunta ? 2u : 1u) << boxes.texts.join(" | ").toStdString();
        // The error must come last, after the question when there is one.
        EXPECT_EQ(boxes.requests.back().type, mtError);
        if (!c.texto.isEmpty()) {
            EXPECT_EQ(boxes.texts.back(), c.texto);
        }
        EXPECT_TRUE(clicks.empty()) << "a refused delete raised the delete's event";
        // The navigator goes on: the next button works.
        nav->BtnClick(abNext);
        EXPECT_EQ(table->FieldByName("NOME").AsString(), "Alfa");
    }
}

TEST_F(NavigatorTest, HotKeysNeedTheirExactModifiers)
{
    // The keys go to a plain line edit with the focus, so the navigator has to pick them up
    // although it is not the widget receiving them.
    auto* edit = new QLineEdit(&form);
    nav->setEnableHotKeys(true);
    form.show();
    edit->setFocus();
    QApplication::processEvents();
    QTest::keyClick(edit, Qt::Key_PageDown);
    EXPECT_EQ(table->RecNo(), 2);
    QTest::keyClick(edit, Qt::Key_PageUp);
    EXPECT_EQ(table->RecNo(), 1);
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(table->State(), dsInsert);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); // not a hot key
    EXPECT_EQ(table->State(), dsInsert);
    // Ctrl+Z drops the insert begun by Ctrl+Insert and returns to Gama, which is the row the next
    // key deletes.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(table->State(), dsBrowse);
    QTest::keyClick(edit, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(names(), "Alfa,Beta");
    nav->setEnableHotKeys(false);
    QTest::keyClick(edit, Qt::Key_PageDown);
    // With Gama gone, record 1 is Alfa; Page Down would have moved to record 2 if the hot keys
    // were still on.
    EXPECT_EQ(table->RecNo(), 1);
}

TEST_F(NavigatorTest, InsertSingleClosesTheWindow)
{
    nav->setMode(nmInsertSingle);
    // The form must be visible first, or the later check that posting closed it would hold without
    // any closing.
    form.show();
    nav->BtnClick(abInsert);
    table->FieldByName("ID").setAsInteger(9);
    table->FieldByName("NOME").setAsString("Zeta");
    nav->BtnClick(abPostInsert);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(names(), "Gama,Alfa,Beta,Zeta");
}

TEST_F(NavigatorTest, SearchBoxFindsARowByName)
{
    nav->setLookupIndex("NOME");
    table->Close();
    table->Open();
    TLookupComboBoxZv* box = nav->SearchBox();
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0), "Alfa"); // ordered by the search field
    EXPECT_EQ(box->itemText(2), "Gama");
    for (int round = 0; round < 2; ++round) { // the same choice works twice
        // Moves back to Gama, so reaching Beta in the second round proves that the choice moved
        // the cursor again.
        table->First();
        box->setCurrentIndex(1);
        EXPECT_EQ(table->FieldByName("NOME").AsString(), "Beta");
        // The box drops its selection after a choice. A combo box signals a change of index, so
        // picking entry 1 again would go unnoticed if it were still current.
        EXPECT_EQ(box->currentIndex(), -1);
    }
    // the copy follows the edited table
    exec("INSERT INTO ESTUDO VALUES (5, 'Capa')");
    // The row was added by plain SQL behind the dataset's back; the requery brings it in and the
    // box must grow from 3 to 4 entries.
    table->Requery();
    EXPECT_EQ(box->count(), 4);
}

TEST_F(NavigatorTest, QueryCopyLosesOnlyTheOrderByClause)
{
    TADOQueryZv query(conn.get(), "SELECT ID, NOME FROM ESTUDO WHERE ID >= 2 ORDER BY ID");
    query.Open();
    TDataSource qs(nullptr, &query);
    // Declared after qs and query, so it is destroyed before them, and before its parent form,
    // which then no longer holds it as a child.
    TDBNavigatorZv qnav(&form);
    qnav.setLookupIndex("NOME");
    qnav.setDataSource(&qs);
    auto* copy = dynamic_cast<TADOQueryZv*>(qnav.LookupCopy());
    ASSERT_NE(copy, nullptr);
    // The WHERE clause survives, leaving rows 2 and 3, and the new clause sits on a line of its
    // own. Both orders put Alfa first here, so this text is what proves the change of order.
    EXPECT_EQ(copy->SQLText(), "SELECT ID, NOME FROM ESTUDO WHERE ID >= 2\nORDER BY NOME");
    ASSERT_EQ(qnav.SearchBox()->count(), 2);
    EXPECT_EQ(qnav.SearchBox()->itemText(0), "Alfa");
}

// A failing post leaves the record being entered and says why; the button's
// event is not raised and the next post goes through.
TEST_F(NavigatorTest, AFailingPostKeepsTheRecordAndShowsTheError)
{
    // The insert pass stores row 9 as Zeta and leaves the cursor there. The edit pass then works
    // on that same row, which is why the final list has a single Zeta.
    for (TAllButtons post : {abPostInsert, abPostEdit}) {
        SCOPED_TRACE(post);
        const QString before = names();
        boxes.texts.clear();
        clicks.clear();
        nav->BtnClick(post == abPostInsert ? abInsert : abEdit);
        table->FieldByName("NOME").Clear(); // NOT NULL
        nav->BtnClick(post);
        ASSERT_EQ(boxes.texts.size(), 1u);
        EXPECT_EQ(boxes.texts[0], "Campo 'NOME' deve ter um valor");
        EXPECT_EQ(table->State(), post == abPostInsert ? dsInsert : dsEdit);
        if (post == abPostInsert) {
            EXPECT_EQ(nav->ActivePage(), paInsert);
        }
        EXPECT_EQ(clicks.size(), 1u); // only the insert or edit button
        EXPECT_EQ(names(), before);
        table->FieldByName("NOME").setAsString("Zeta");
        // An inserted row still needs its key; the edited one already has it.
        if (post == abPostInsert)
            table->FieldByName("ID").setAsInteger(9);
        nav->BtnClick(post);
        EXPECT_EQ(table->State(), dsBrowse);
    }
    EXPECT_EQ(names(), "Gama,Alfa,Beta,Zeta");
}

TEST_F(NavigatorTest, AnExitStoppedSilentlyByTheRecordsChecksSaysNothingAndStays)
{
    form.show();
    // EAbort stops the post without a message, unlike the refusals above that end in an error box.
    table->BeforePost = [](corvane::SqlDataset&) { throw corvane::EAbort(); };
    table->Edit();
    table->FieldByName("NOME").setAsString("Delta");
    boxes.texts.clear();
    nav->ExitButton()->click();
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(" | ").toStdString();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(table->State(), dsEdit);
    // The hook is removed and the edit cancelled before the form is hidden, so no pending record
    // is left to be checked again.
    table->BeforePost = nullptr;
    table->Cancel();
    form.hide();
}

// A subclass's CreateControls is the one that builds the children.
class MarkedNavigator : public TDBNavigatorKqz {
public:
    // While a base constructor runs, virtual calls do not reach the subclass. DeferCreation
    // therefore puts off the building, and CompleteCreation starts it from this body, where the
    // override below is in effect.
    MarkedNavigator() : TDBNavigatorKqz(nullptr, DeferCreation{}) { CompleteCreation(); }
    QLabel* mark = nullptr;
    // Member initialisers run after the base constructor and before the body, so the values set
    // during CompleteCreation are kept.
    int builds = 0;

protected:
    void CreateControls() override
    {
        // The base version must run first: it builds the page that becomes the label's parent.
        TDBNavigatorKqz::CreateControls();
        mark = new QLabel("marca", EditPage());
        ++builds;
    }
};

TEST(NavigatorCreation, TheMostDerivedControlsAreBuiltOnce)
{
    // The plain class is constructed without DeferCreation and must have its buttons as soon as
    // the constructor returns.
    TDBNavigatorKqz kqz;
    EXPECT_EQ(kqz.findChild<TSpeedButtonZv*>(QString(), Qt::FindChildrenRecursively) != nullptr, true);
    bool exitHint = false;
    for (auto* b : kqz.findChildren<TSpeedButtonZv*>())
        exitHint = exitHint || b->toolTip() == "Sai";
    EXPECT_TRUE(exitHint);

    MarkedNavigator marked;
    EXPECT_EQ(marked.builds, 1);
    ASSERT_NE(marked.mark, nullptr);
    EXPECT_EQ(marked.mark->parent(), marked.EditPage());
    // The defaults are applied after the children exist.
    EXPECT_EQ(marked.MinWidth(), 152 + 3 * 38);
}

TEST(ReplaceOrderBy, KeepsTheRestOfTheLineAndInnerOrders)
{
    // The clause is cut out of the middle of a line: the WHERE part before it stays, and the new
    // order follows as a separate line.
    EXPECT_EQ(corvane::replaceOrderBy({"SELECT * FROM A", "WHERE X = 1 ORDER BY Y DESC"}, "NOME"),
              (QStringList{"SELECT * FROM A", "WHERE X = 1", "ORDER BY NOME"}));
    // Neither the ORDER BY inside the parentheses nor the one inside the quoted text belongs to
    // the outer statement, so both stay.
    EXPECT_EQ(corvane::replaceOrderBy({"SELECT * FROM (SELECT TOP 1 * FROM A ORDER BY B) WHERE C = 'order by'"}, ""),
              (QStringList{"SELECT * FROM (SELECT TOP 1 * FROM A ORDER BY B) WHERE C = 'order by'"}));
    // A clause may spread over several lines; the column on the line after ORDER BY goes with it.
    EXPECT_EQ(corvane::replaceOrderBy({"SELECT * FROM A", "ORDER BY", "  Y"}, "Z"),
              (QStringList{"SELECT * FROM A", "ORDER BY Z"}));
}
