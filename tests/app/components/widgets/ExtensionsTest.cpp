// Access levels of controls and windows, help popups and the edit menu.
#include "DBControls.h"
#include "Extensions.h"
#include "FormZv.h"
#include "PapelControle.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "WidgetTestSupport.h"
#include "globalzv.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// One row of the rules table: the kind name makeControl understands, the level set on the panel,
// and the state the control must then have. readOnly is compared only for a control that has a
// property of that name; for the others its value plays no part.
struct LevelCase {
    const char* control;
    TAccessLevel level;
    bool enabled;
    bool readOnly;
};

// Builds the control as a child of parent, which then deletes it. An unknown kind gives null and
// the caller uses the result directly, so each kind named in the table needs a branch here.
QWidget* makeControl(const QString& kind, QWidget* parent)
{
    if (kind == "edit")
        return new TEditZv(parent);
    if (kind == "check")
        return new TCheckBoxZv(parent);
    if (kind == "combo")
        return new TComboBoxZv(parent);
    if (kind == "readButton") {
        auto* b = new TBitBtnZv(parent);
        // The action type is what tells the two button kinds apart: marked atRead the button stays
        // enabled at alReadOnly, while one left at its default type is disabled there.
        b->setActionType(atRead);
        return b;
    }
    if (kind == "changeButton")
        return new TBitBtnZv(parent);
    if (kind == "memo")
        return new TMemoZv(parent);
    return nullptr;
}

} // namespace

// The rules of the access levels, applied through a panel to its children.
TEST(AccessLevels, RulesTableThroughPanel)
{
    const LevelCase cases[] = {
        {"edit", alFull, true, false},
        {"edit", alReadOnly, true, true},
        {"edit", alDenied, false, true},
        {"memo", alReadOnly, true, true},
        {"check", alFull, true, false},
        {"check", alReadOnly, false, false},
        {"check", alDenied, false, false},
        {"combo", alReadOnly, false, false},
        {"readButton", alReadOnly, true, false},
        {"readButton", alDenied, false, false},
        {"changeButton", alReadOnly, false, false},
        {"changeButton", alDenied, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " level " + std::to_string(c.level));
        // A fresh panel for each row, so that no level carries over from the row before.
        TPanelZv panel;
        QWidget* w = makeControl(c.control, &panel);
        // The level is set on the panel only, after the child exists; what the control shows below
        // has come down from its parent.
        panel.S()->setInterfaceLevel(c.level);
        EXPECT_EQ(w->isEnabled(), c.enabled);
        // Qt gives an invalid QVariant for a property the object does not have, which is how
        // controls without a read-only state are skipped.
        const QVariant ro = w->property("readOnly");
        if (ro.isValid()) {
            EXPECT_EQ(ro.toBool(), c.readOnly);
        }
        // The widget state alone cannot tell some levels apart: a check box is disabled at
        // alReadOnly and at alDenied alike. The extension must still hold the exact level.
        EXPECT_EQ(TExtensions::GetExtensions(w)->AccessLevel(), c.level);
    }
}

TEST(AccessLevels, ActualLevelIsTheLowerAndRaisingRestores)
{
    TEditZv edit;
    int changes = 0;
    // Counts the notifications: one for the fall to read only, none for setting the same level
    // again, one more for the return to full.
    edit.S()->OnChange = [&](TExtensions*) { ++changes; };
    edit.S()->setInterfaceLevel(alReadOnly);
    EXPECT_EQ(edit.S()->ActualLevel(), alReadOnly);
    EXPECT_TRUE(edit.isReadOnly());
    EXPECT_EQ(edit.palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
    // Only the Tab bit is tested: a read-only field drops out of the tab order and comes back into
    // it at full level.
    EXPECT_FALSE(edit.focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(changes, 1);
    edit.S()->setInterfaceLevel(alReadOnly); // same value: nothing
    EXPECT_EQ(changes, 1);
    edit.S()->setInterfaceLevel(alFull);
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_TRUE(edit.focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(changes, 2);
}

TEST(AccessLevels, DeniedHidesTheTextAndFullShowsItAgain)
{
    TEditZv edit;
    edit.setText("segredo");
    edit.S()->setAccessLevel(alDenied);
    // The text is masked through the echo mode, which changes how a line edit displays its text
    // and not the text itself.
    EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
    edit.S()->setAccessLevel(alFull);
    EXPECT_EQ(edit.echoMode(), QLineEdit::Normal);
}

TEST(AccessLevels, ChildrenWithOwnLevelAreLeftAlone)
{
    TPanelZv panel;
    auto* box = new TGroupBoxZv(&panel); // passes the level on
    auto* follows = new TEditZv(box);
    auto* own = new TEditZv(box);
    // With the parent level off, this field keeps alFull while its sibling in the same box turns
    // read only.
    own->S()->setParentLevel(false);
    auto* plain = new QWidget(box); // no extension: passed through
    // Its direct parent has no level to hand on, so the panel's level must go down through that
    // plain widget to reach this field.
    auto* deep = new TEditZv(plain);
    panel.S()->setAccessLevel(alReadOnly);
    EXPECT_TRUE(follows->isReadOnly());
    EXPECT_TRUE(deep->isReadOnly());
    EXPECT_FALSE(own->isReadOnly());
    EXPECT_EQ(own->S()->AccessLevel(), alFull);
}

// A field looks as it takes typing, whoever makes it read only: its page's
// code or its level, and again when its level is raised while something
// else keeps it read only.
TEST(AccessLevels, AFieldLooksReadOnlyWhenItIsReadOnly)
{
    const QColor soLeitura = QApplication::palette().color(QPalette::Button);
    // The Active group is named so that the answer does not depend on which colour group the
    // palette currently uses.
    const auto base = [](QWidget& w) { return w.palette().color(QPalette::Active, QPalette::Base); };
    // Factories, so that each case gets a new widget. The classes share only QWidget, which has no
    // read-only setter, so the loop works through the "readOnly" property by name.
    const std::function<QWidget*()> campos[] = {[] { return new TEditZv; }, [] { return new TMemoZv; },
                                                [] { return new TSpinEditzv; }, [] { return new TDBEditZv; },
                                                [] { return new TDBDateEditZv; }};
    for (const auto& cria : campos) {
        std::unique_ptr<QWidget> w(cria());
        SCOPED_TRACE(w->metaObject()->className());
        w->setProperty("readOnly", true);
        EXPECT_EQ(base(*w), soLeitura) << "made read only by its page";
        w->setProperty("readOnly", false);
        EXPECT_EQ(base(*w), QColor(Qt::white));
        TExtensions::GetExtensions(w.get())->setAccessLevel(alReadOnly);
        EXPECT_EQ(base(*w), soLeitura) << "read only by its level";
        // Something holds it read only while its level is raised.
        TExtensions::GetExtensions(w.get())->OnChange = [&w](TExtensions*) { w->setProperty("readOnly", true); };
        // Raising the level would free the field, but the handler sets it read only again during
        // the change. The colour has to follow the property's final value, not the new level.
        TExtensions::GetExtensions(w.get())->setAccessLevel(alFull);
        // If the field were writable here, the colour check below would be testing a different
        // case, so the test stops.
        ASSERT_TRUE(w->property("readOnly").toBool());
        EXPECT_EQ(base(*w), soLeitura) << "kept read only past its level";
    }
}

// A field its own code made read only (a total the window computes) stays
// read only and looks so through every level its group goes through, also
// back at full; one the code makes writable again follows the levels.
TEST(AccessLevels, AFieldItsCodeMadeReadOnlyStaysSoAtEveryLevel)
{
    const QColor soLeitura = QApplication::palette().color(QPalette::Button);
    const std::function<QWidget*(QWidget*)> campos[] = {[](QWidget* p) { return new TEditZv(p); },
                                                        [](QWidget* p) { return new TMemoZv(p); },
                                                        [](QWidget* p) { return new TSpinEditzv(p); }};
    for (const auto& cria : campos) {
        TGroupBoxZv grupo;
        QWidget* w = cria(&grupo);
        SCOPED_TRACE(w->metaObject()->className());
        // Set before any level is applied, so the read-only state belongs to the field and not to
        // its group's level.
        w->setProperty("readOnly", true);
        // Full comes twice, once after read only and once after denied, so the return from each
        // restricted level is checked.
        for (const TAccessLevel nivel : {alReadOnly, alFull, alDenied, alFull}) {
            grupo.S()->setInterfaceLevel(nivel);
            EXPECT_TRUE(w->property("readOnly").toBool()) << "at level " << nivel;
            EXPECT_EQ(w->palette().color(QPalette::Active, QPalette::Base), soLeitura) << "at level " << nivel;
        }
        // Written while the group is at full, this gives the field back to the levels: read only
        // at the next alReadOnly, writable again at alFull.
        w->setProperty("readOnly", false);
        grupo.S()->setInterfaceLevel(alReadOnly);
        EXPECT_TRUE(w->property("readOnly").toBool());
        grupo.S()->setInterfaceLevel(alFull);
        EXPECT_FALSE(w->property("readOnly").toBool()) << "made writable by its code, it follows the level";
        // Disabled, writable or not, it looks as a disabled field does.
        grupo.setEnabled(false);
        // The read-only colour must not reach the Disabled colour group, which has to match the
        // application's palette.
        EXPECT_EQ(w->palette().color(QPalette::Disabled, QPalette::Base),
                  QApplication::palette().color(QPalette::Disabled, QPalette::Base));
    }
}

// A control marked as reading, and what lies inside it, keeps the level its
// own code gives it whatever the level of what holds it; a level set on
// the control itself still applies.
TEST(AccessLevels, AReadingControlKeepsItsOwnLevel)
{
    TPanelZv panel;
    auto* grupo = new TGroupBoxZv(&panel);
    MarcaLeitura(grupo);
    auto* unidade = new TRadioButtonZv(grupo);
    auto* remove = new TBitBtnZv(grupo);
    auto* busca = new TEditZv(&panel);
    MarcaLeitura(busca);
    auto* entrada = new TRadioButtonZv(&panel);
    panel.S()->setInterfaceLevel(alReadOnly);
    // The unmarked button shows that the panel's level really was passed on; without it, the two
    // checks below could succeed with nothing applied.
    EXPECT_FALSE(entrada->isEnabled());
    EXPECT_TRUE(unidade->isEnabled());
    EXPECT_FALSE(busca->isReadOnly());
    // The page gives the button the level the clauses ask for.
    remove->S()->setInterfaceLevel(alDenied);
    EXPECT_FALSE(remove->isEnabled());
    remove->S()->setInterfaceLevel(alFull);
    EXPECT_TRUE(remove->isEnabled());
    // The mark stops levels coming from the panel, not one set on the marked group itself, which
    // still goes down to its children.
    grupo->S()->setAccessLevel(alDenied);
    EXPECT_FALSE(unidade->isEnabled());
}

TEST(AccessLevels, LevelFunctionsAndSecurityLink)
{
    EXPECT_EQ(IIfLevel(true, alFull, alDenied), alFull);
    EXPECT_EQ(IIfLevel(false, alFull, alDenied), alDenied);
    EXPECT_EQ(BoolToAccessLevel(false), alReadOnly);
    TEditZv edit;
    TSecurityZv sec;
    edit.S()->setSecurityControl(&sec);
    // A security control and the parent's level exclude each other: linking one turns ParentLevel
    // off, and turning ParentLevel on drops the link.
    EXPECT_FALSE(edit.S()->ParentLevel());
    edit.S()->setParentLevel(true);
    EXPECT_EQ(edit.S()->SecurityControl(), nullptr);

    TFormZv form;
    auto* a = new TEditZv(&form);
    auto* b = new TEditZv(&form);
    a->S()->setSecurityControl(&sec);
    b->S()->setSecurityControl(&sec);
    // Both fields share one security control. It ends up listing the two of them, without the
    // field unlinked above, and has been refreshed once, not once per field.
    form.RegisterSecurityControls();
    EXPECT_EQ(sec.ListaObj().size(), 2u);
    EXPECT_EQ(sec.refreshCount(), 1);
}

// The sources are added from weakest to strongest, and each new one wins over those before it: the
// control's own text, then the linked label, then a caption set directly.
TEST(AccessLevels, CaptionFallsBackToLabelThenOwner)
{
    TCheckBoxZv box;
    box.setText("Ativo");
    EXPECT_EQ(box.S()->Caption(), "Ativo");
    QLabel label("Nome do campo");
    box.S()->setCaptionLabel(&label);
    EXPECT_EQ(box.S()->Caption(), "Nome do campo");
    box.S()->setCaption("Próprio");
    EXPECT_EQ(box.S()->Caption(), "Próprio");
}

TEST(AccessLevels, ReadOnlyComboKeepsItsValue)
{
    TLookupComboBoxZv combo; // stays enabled at read-only level
    combo.addItems({"a", "b", "c"});
    combo.setCurrentIndex(1);
    combo.S()->setInterfaceLevel(alReadOnly);
    // A disabled combo would ignore the keys anyway, and an unchanged index would then prove
    // nothing.
    ASSERT_TRUE(combo.isEnabled());
    // Three ways the keyboard might change the value: stepping to the next item, deleting, and
    // typing the first letter of "c".
    QTest::keyClick(&combo, Qt::Key_Down);
    QTest::keyClick(&combo, Qt::Key_Delete);
    QTest::keyClick(&combo, Qt::Key_C);
    EXPECT_EQ(combo.currentIndex(), 1);
    combo.S()->setInterfaceLevel(alFull);
    // The same key now moves from item 1 to item 2, so it was the level that held the value
    // before.
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentIndex(), 2);
}

// ---- base window

TEST(BaseWindow, DeniedWindowRefusesToOpen)
{
    TFormZv form;
    // The interface level is full, so the refusal can come only from the access level.
    form.S()->setInterfaceLevel(alFull);
    form.S()->setAccessLevel(alDenied);
    try {
        form.ShowModal();
        FAIL() << "a denied window opened";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Usuário atual não tem privilégios para acesso a esta tela");
    }
    EXPECT_FALSE(form.isVisible());
}

TEST(BaseWindow, ReadOnlyWindowOpensWhateverItsInterfaceLevel)
{
    TFormZv form;
    form.S()->setAccessLevel(alReadOnly);
    // Even a denied interface level does not stop the window: with the test above, this shows that
    // opening depends on the access level.
    form.S()->setInterfaceLevel(alDenied);
    // Fires inside the modal event loop; without it ShowModal would wait for a user and the test
    // would hang.
    QTimer::singleShot(0, &form, [&] { form.done(mrOk); });
    EXPECT_EQ(form.ShowModal(), mrOk);
}

TEST(BaseWindow, MessageBoxShowsNormalCursorUnderHourglass)
{
    MessageBoxRecorder boxes;
    TFormZv form;
    // Starts as the wait cursor, so the arrow check below also fails if the box is never shown.
    Qt::CursorShape during = Qt::WaitCursor;
    boxes.onBox = [&](const corvane::MessageRequest&) {
        during = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
    };
    form.HourGlass(true);
    EXPECT_EQ(TFormZv::MessageDlg("Continua?", mtConfirmation, mbYes | mbNo), mrYes);
    EXPECT_EQ(during, Qt::ArrowCursor);
    // The hourglass must be back once the box closes. The assertion also protects the next line,
    // which uses the pointer.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    form.HourGlass(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(BaseWindow, HiddenSequencesNeedExactlyCtrlAlt)
{
    MessageBoxRecorder boxes;
    TFormZv form;
    form.setObjectName("frmTeste");
    const auto ca = Qt::ControlModifier | Qt::AltModifier;
    QTest::keyClick(&form, Qt::Key_V, ca);
    QTest::keyClick(&form, Qt::Key_I, ca);
    EXPECT_EQ(form.Estado(2), 2);
    // R is the next key of the sequence, but the extra Shift sends the state from 2 back to 0, so
    // the whole sequence is typed again below.
    QTest::keyClick(&form, Qt::Key_R, ca | Qt::ShiftModifier); // resets
    EXPECT_EQ(form.Estado(2), 0);
    for (auto k : {Qt::Key_V, Qt::Key_I, Qt::Key_R, Qt::Key_K})
        QTest::keyClick(&form, k, ca);
    EXPECT_EQ(boxes.texts, QStringList{"frmTeste"});
    for (auto k : {Qt::Key_P, Qt::Key_L, Qt::Key_U, Qt::Key_M, Qt::Key_B, Qt::Key_O})
        QTest::keyClick(&form, k, ca);
    EXPECT_EQ(boxes.texts.last(), "BDE desabilitado");
}

TEST(BaseWindow, TableOperationsAreDisabled)
{
    TFormZv form;
    // One loop can call all three because they share a signature. An operation that returns
    // normally reaches FAIL, which ends the test at once.
    for (auto op : {&TFormZv::PostAllFormTables, &TFormZv::CancelAllFormTables, &TFormZv::RereadFormTables}) {
        try {
            (form.*op)();
            FAIL();
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "BDE desabilitado");
        }
    }
}

TEST(BaseWindow, F1ShowsTheHelpTextOfTheFocusedControl)
{
    PopupRecorder popups;
    HelpPopups = true;
    TFormZv form;
    auto* panel = new TPanelZv(&form);
    panel->S()->setHelpText({"Ajuda do painel "});
    auto* inner = new QLineEdit(panel); // no extension: its parent answers
    form.show();
    inner->setFocus();
    // Lets the window's activation and the focus change take effect before F1 looks for the
    // focused control.
    QApplication::processEvents();
    QTest::keyClick(&form, Qt::Key_F1);
    // A global flag, put back before the ASSERT: a failed ASSERT leaves the function at once and
    // would leave help popups on for later tests.
    HelpPopups = false;
    ASSERT_EQ(popups.texts.size(), 1);
    EXPECT_EQ(popups.texts[0], "Ajuda do painel");
}

TEST(BaseWindow, HelpWithoutAnInstalledFileIsSaidOnceARequest)
{
    MessageBoxRecorder boxes;
    // The help file is a program-wide setting, so it is kept here and restored on the last line of
    // the test.
    const QString saved = HelpFile();
    setHelpFile(QDir::tempPath() + "/nenhuma-ajuda-instalada/corvane.chm");
    // Built from the path HelpFile gives back, so the expected message names the file exactly as
    // the program knows it.
    const QString said = "Ajuda não disponível: o arquivo de ajuda " + HelpFile() + " não está instalado.";
    EXPECT_FALSE(HelpAvailable());
    EXPECT_EQ(textoAjudaIndisponivel(), said);

    // F1 of a window with its own help topic and a context: one box.
    TFormZv form;
    form.setHelpContext(3);
    int ownTopic = 0;
    // Must not run: with no help file, the request ends at the message before the window's own
    // topic is asked for.
    form.VCallHelp = [&](TFormZv*) { ++ownTopic; };
    form.show();
    QApplication::processEvents();
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_EQ(boxes.texts, QStringList{said});
    EXPECT_EQ(ownTopic, 0);

    // The contents, the index, a context and a named topic: one box each.
    boxes.texts.clear();
    HtmlHelpContents();
    HtmlHelpIndex();
    HtmlHelpContext(2);
    HtmlHelpTopic("P_TFRMMOSTRACONSULTA_1");
    // Each request reports for itself: four calls give four equal messages, and an earlier one
    // does not silence the next.
    EXPECT_EQ(boxes.texts, QStringList(4, said));
    setHelpFile(saved);
}

// ---- help popups

namespace {
// Sends the context menu event straight to the widget, so the menu is ready when sendEvent
// returns. The menu is read from the widget's extension and hidden again, so that it does not stay
// open over the next steps; the result is null when there is none.
QMenu* rightClick(QWidget* w)
{
    QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(1, 1), w->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(w, &ev);
    QMenu* m = TExtensions::GetExtensions(w)->PopupMenu();
    if (m)
        m->hide();
    return m;
}
// Separators become "-", so a single list comparison checks the order and the grouping of the
// items.
QStringList captions(QMenu* m)
{
    QStringList out;
    for (QAction* a : m->actions())
        out.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}
} // namespace

TEST(HelpPopups, EditMenuAndWhatsThisItem)
{
    HelpPopups = true;
    TEditZv edit;
    edit.S()->setHelpText({"Profundidade do nó "});
    QMenu* m = rightClick(&edit);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(captions(m), (QStringList{"&Desfazer", "-", "C&ortar", "&Copiar", "Co&lar", "D&eletar", "-",
                                        "&Selecionar Tudo", "-", "O que é isto?"}));
    edit.setText("abc");
    // The index counts separators too: undo is 0, a separator 1, the four clipboard and delete
    // items 2 to 5, a separator 6, select all 7.
    m->actions()[7]->trigger();
    EXPECT_EQ(edit.selectedText(), "abc");

    // A text of only blanks and a point counts as no help: the menu drops from 10 entries to 8,
    // losing the what's-this item and the separator before it.
    edit.S()->setHelpText({" . "});
    EXPECT_EQ(captions(rightClick(&edit)).size(), 8);
    edit.S()->setHelpText({"Texto"});
    edit.S()->setHelpMouseStatus(hmsInactive);
    EXPECT_EQ(captions(rightClick(&edit)).size(), 8);
    HelpPopups = false;
    // Text and mouse status both allow the item again, so only the global flag keeps it out.
    edit.S()->setHelpMouseStatus(hmsRightMouseButton);
    EXPECT_EQ(captions(rightClick(&edit)).size(), 8);
}

// Copying an extension copies the help the control shows as what's-this,
// an empty help text included.
TEST(HelpPopups, AssignCarriesTheWhatsThisText)
{
    TEditZv source, target, blank;
    // The lines are joined with nothing between them; the space in the result is the one that ends
    // the first line.
    source.S()->setHelpText({"Profundidade ", "do ponto"});
    target.S()->setHelpText({"Texto antigo"});
    target.S()->Assign(*source.S());
    EXPECT_EQ(target.whatsThis(), source.whatsThis());
    EXPECT_EQ(target.whatsThis(), "Profundidade do ponto");
    // The source has no help text, and the copy must clear the target's text instead of leaving
    // the old one.
    target.S()->Assign(*blank.S());
    EXPECT_EQ(target.whatsThis(), "");
}

TEST(HelpPopups, WrapColumnFollowsTheLength)
{
    HelpPopups = true;
    // Lines are measured without their outer blanks, so padding in the layout does not count as
    // width.
    auto longest = [](const QString& s) {
        int m = 0;
        for (const QString& l : s.split('\n'))
            m = std::max(m, int(l.trimmed().size()));
        return m;
    };
    // Gives exactly n characters: for 59, eight copies of the 8-character word make 64, which are
    // then cut to 59.
    auto words = [](int n) {
        QString s;
        while (s.size() < n)
            s += "palavra ";
        return s.left(n);
    };
    const QString t59 = corvane::textPopupLayout({words(59)});
    const QString t60 = corvane::textPopupLayout({words(60)});
    const QString t700 = corvane::textPopupLayout({words(700)});
    HelpPopups = false;
    // The width changes between 59 and 60 characters: up to 32 columns below, up to 60 from there.
    // A text of 700 goes past 60 but stays within 100.
    EXPECT_LE(longest(t59), 32);
    EXPECT_GT(longest(t60), 32);
    EXPECT_LE(longest(t60), 60);
    EXPECT_GT(longest(t700), 60);
    EXPECT_LE(longest(t700), 100);
}

TEST(HelpPopups, SkipsHtmlAndFiltersWorkingModes)
{
    HelpPopups = true;
    // HTML gives an empty layout even with popups on, while the plain text below gives one because
    // popups are off.
    EXPECT_TRUE(corvane::textPopupLayout({"<html><body>x</body></html>"}).isEmpty());
    HelpPopups = false;
    EXPECT_TRUE(corvane::textPopupLayout({"texto"}).isEmpty());
    const QStringList text{"$$$ Modelo", "para o modelo", "$$$Malha ", "para a malha"};
    // The mode name matches whatever its case and despite the blank after it in the heading; the
    // "$$$" line itself is left out of the result.
    EXPECT_EQ(corvane::helpTextSection(text, "malha"), QStringList{"para a malha"});
    EXPECT_TRUE(corvane::helpTextSection(text, "outro").isEmpty());
}

TEST(HelpPopups, CountTabFields)
{
    // A line without tabs gives 0, not 1. Otherwise the result is the tabs plus one, empty fields
    // included, so two tabs alone make 3.
    EXPECT_EQ(CountTabFields("sem tab"), 0);
    EXPECT_EQ(CountTabFields("a\tb"), 2);
    EXPECT_EQ(CountTabFields("\t\t"), 3);
}
