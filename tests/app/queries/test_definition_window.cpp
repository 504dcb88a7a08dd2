// The query definition window: opening, the store of a row with its checks,
// the output boxes, the author and state display, the parameter dialog and
// the test run; on copies of the template base, offscreen.
#include "DBGrdPrn.h"
#include "DataSetModel.h"
#include "MessageDlg.h"
#include "QueriesTestSupport.h"
#include "TMenuConsulta.h"
#include "TMetaConsulta.h"
#include "TfrmCT_MontaCons.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <deque>

using querytest::QueryTest;

namespace {

// One pass of processEvents may run handlers that post further events, so several passes are made;
// five is a fixed bound and not a wait for a condition.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Gives each test the query base of QueryTest emptied of queries and users, one table to query and
// user 1 as the current user. Message boxes and the opening of a result are replaced by recorders,
// so a test runs without a person answering: it fills answers beforehand and reads boxes and
// opened afterwards.
class DefinitionTest : public QueryTest {
protected:
    void SetUp() override
    {
        QueryTest::SetUp();
        // Rows that refer to others go first: parameters and fields before their queries, group
        // memberships before users and groups.
        db->ExecuteNative(
            QStringLiteral("DELETE FROM CT_PARAMS; DELETE FROM CT_CAMPOS; DELETE FROM CT_CONSULTAS; "
                           "DELETE FROM BIB_GRPUSR; DELETE FROM BIB_USER; DELETE FROM BIB_GRUPO"));
        // The tests rely on both the order and the types of these columns: a short text, two
        // numbers, a memo and a date. Item 1 of the builder's field list has to be Q, the lookup
        // list has to count 5, and the chart checks tell NOME, Q and OBS apart.
        db->ExecuteNative(
            QStringLiteral("CREATE TABLE VAZAO (NOME VARCHAR(12), Q REAL, NIVEL REAL, OBS MEMO, "
                           "DIA DATETIME)"));
        // Both values of Q, 12.5 and 8, lie under 1000, the test value of an integer parameter, so
        // a test run with Q > :LIMITE opens with no row.
        db->ExecuteNative(
            QStringLiteral("INSERT INTO VAZAO VALUES ('Foz', 12.5, 1.2, 'longa', '2020-01-01'), "
                           "('Meio', 8, 0.8, 'texto', '2020-01-02')"));
        db->ExecuteNative(QStringLiteral("INSERT INTO BIB_USER (USRID, USRNOME) VALUES (1, 'Ana'), (2, 'Rui')"));
        MetaConsulta().UsrID = 1;
        // Each box is recorded and answered from the front of the queue; with the queue empty the
        // answer is mrOk. A test that needs Yes or No must therefore queue its answers in the
        // order in which the questions come.
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            boxes << r.text;
            if (answers.empty())
                return static_cast<int>(mrOk);
            const int a = answers.front();
            answers.pop_front();
            return a;
        });
        // The window asks for a result to be opened through this callback; here the request
        // becomes a text, such as "10/1" for query 10 and kind 1.
        TfrmCT_MontaCons::abreConsulta() = [this](int id, int kind) {
            opened << QStringLiteral("%1/%2").arg(id).arg(kind);
        };
    }
    void TearDown() override
    {
        // The window goes first, while the base and the callback it may use still exist. The
        // callback captures this fixture, so it has to be emptied before the fixture is destroyed.
        w.reset();
        TfrmCT_MontaCons::abreConsulta() = {};
        MetaConsulta().UsrID = 0;
        QueryTest::TearDown();
    }
    // A query of user 1 and application "" (what the window lists).
    void query(int id, const QString& nome, int tipo, const QString& sql, const QVariant& correta = QStringLiteral("T"))
    {
        // The owner 1 and the empty application match what MetaConsulta holds after SetUp, which
        // is what puts the row in the window's list. A null QVariant for SQLCORRETA makes a query
        // not yet tested; the default 'T' makes a correct one.
        exec(QStringLiteral("INSERT INTO CT_CONSULTAS (CONSULTAID, NOMECONSULTA, TITULO, DESCRICAO, TIPOCONSULTA, SQL, "
                            "SQLCORRETA, USRID, APPNAME, ORIENTACAOPAPEL) VALUES (:P1, :P2, 'T', 'D', :P3, :P4, :P5, "
                            "1, '', 'R')"),
             {id, nome, tipo, sql, correta});
    }
    // The new window is built before the assignment destroys the one held, so a test that opens
    // twice calls w.reset() first to keep two windows from working on the same rows.
    void open()
    {
        w = std::make_unique<TfrmCT_MontaCons>();
        w->UsrID = MetaConsulta().UsrID;
        w->CheckFlag = true;
        w->show();
        settle();
    }
    // Reads the base and not the window's dataset, so it shows what was really stored. The column
    // name is spliced in because SQL cannot bind a name, and IFNULL keeps a null apart from an
    // empty text.
    QString column(int id, const char* col)
    {
        return one(QStringLiteral("SELECT IFNULL(%1, 'null') FROM CT_CONSULTAS WHERE CONSULTAID = :P1")
                       .arg(QLatin1String(col)),
                   {id});
    }
    // Stores the row; the message of a refusal, or "".
    QString store()
    {
        // gravaConsulta refuses by an exception, so an empty result means that the row was stored.
        try {
            w->gravaConsulta();
            return {};
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    }
    // Writes the statement to the memo and to the field of the row, so both agree when the store
    // reads them. Setting the field also puts the dataset in edit if it was browsing.
    void setSql(const QString& sql)
    {
        w->memSQL()->setFocus();
        w->memSQL()->setPlainText(sql);
        w->tblConsutab().FieldByName(QStringLiteral("SQL")).setValue(sql);
    }
    // Gives one text for each parameter row in sequence order, such as "1 B 4" for sequence 1,
    // name B, type 4. IFNULL is needed because in SQLite a null in a concatenation makes the whole
    // text null; an untyped parameter reads "2 C -".
    QStringList params(int id)
    {
        QStringList out;
        TADOQueryZv q(db.get(), QStringLiteral("SELECT SEQPARAM || ' ' || NOMEPARAM || ' ' || IFNULL(TIPOPARAM, '-') "
                                               "FROM CT_PARAMS WHERE CONSULTAID = :P ORDER BY SEQPARAM"));
        q.SetParam(QStringLiteral("P"), id);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            out << q.Fields(0).AsString();
        return out;
    }
    // Finds the button by its object name, at any depth of the dialog; the name must match
    // exactly, as findChild returns null otherwise.
    QPushButton* dialogButton(QWidget* dialog, const char* name)
    {
        return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // Null until open() is called; reset by hand where a test needs the window closed before it
    // changes the base.
    std::unique_ptr<TfrmCT_MontaCons> w;
    std::deque<int> answers;
    QStringList opened;
};

TEST_F(DefinitionTest, OpeningNeedsTheCatalogueConnection)
{
    MetaConsulta().setConnection(nullptr);
    // Both ways in are tried, the constructor and the static call that shows the window, and both
    // must give the same message. ADD_FAILURE does not leave the test, so the second is tried even
    // when the first fails.
    for (const auto& make : std::vector<std::function<void()>>{[] { TfrmCT_MontaCons window; },
                                                               [] { TfrmCT_MontaCons::MostraDefinicao(nullptr); }}) {
        try {
            make();
            ADD_FAILURE() << "opened";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "QUELLAN: DatabaseName ou Connection não definida");
        }
    }
}

// Each step fills in just what the last refusal asked for, so the next message proves the order of
// the checks: kind, name, description, title, text, and then the operations in the text.
TEST_F(DefinitionTest, StoreChecksRefuseInOrderWithTheFocusOnTheControl)
{
    open();
    // QApplication::focusWidget() reports a widget of the active window, so without this the focus
    // checks could not hold.
    w->activateWindow();
    ASSERT_EQ(w->tblConsutab().State(), dsInsert); // no row yet: a new one
    TField& nome = w->tblConsutab().FieldByName(QStringLiteral("NOMECONSULTA"));
    EXPECT_EQ(store(), QStringLiteral("Forneça um tipO para a consulta"));
    EXPECT_EQ(QApplication::focusWidget(), w->chkTabela());
    w->chkTabela()->setChecked(true);
    EXPECT_EQ(store(), QStringLiteral("Forneça um nome para a consulta"));
    EXPECT_EQ(QApplication::focusWidget(), w->edtNome());
    // With the C++ escapes read, the name typed is \\Pasta\Vazões with two leading backslashes;
    // the stored one, checked below, has a single one.
    nome.setValue(QStringLiteral("\\\\Pasta\\Vazões"));
    EXPECT_EQ(store(), QStringLiteral("Forneça uma descrição para a consulta"));
    EXPECT_EQ(QApplication::focusWidget(), w->edtDescricao());
    w->tblConsutab().FieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("d"));
    EXPECT_EQ(store(), QStringLiteral("Forneça um título para a consulta"));
    EXPECT_EQ(QApplication::focusWidget(), w->edtTitulo());
    w->tblConsutab().FieldByName(QStringLiteral("TITULO")).setValue(QStringLiteral("t"));
    EXPECT_EQ(store(), QStringLiteral("Forneça um texto para a consulta"));
    EXPECT_EQ(QApplication::focusWidget(), w->memSQL());
    // The refusals cover a forbidden word on a second line, commands that do not begin with SELECT
    // and a second statement after a semicolon. The alias ALTERADO is refused too, although the
    // statement only reads: a name that contains ALTER is enough.
    for (const char* sql : {"SELECT 1\nDELETE FROM VAZAO", "SELECT NOME AS ALTERADO FROM VAZAO",
                            "ATTACH DATABASE 'x.db' AS x", "PRAGMA user_version = 3", "SELECT 1; SELECT 2"}) {
        setSql(QString::fromUtf8(sql));
        EXPECT_EQ(store(), QStringLiteral("Não é permitido o uso desta operação")) << sql;
        // A refusal leaves the new row in insert state with its values, so the user can correct it
        // and store again.
        EXPECT_EQ(w->tblConsutab().State(), dsInsert);
    }
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM CT_CONSULTAS")), QStringLiteral("0"));
    setSql(QStringLiteral("SELECT NOME, Q FROM VAZAO"));
    EXPECT_EQ(store(), QString());
    // The test gave no id, so the one the row received is read back to find it in the base.
    const int id = w->tblConsutab().FieldByName(QStringLiteral("CONSULTAID")).AsInteger();
    EXPECT_EQ(column(id, "NOMECONSULTA"), QStringLiteral("\\Pasta\\Vazões"));
    // A stored statement that has not been run has a null here, neither 'T' nor 'F', and the state
    // label says so.
    EXPECT_EQ(column(id, "SQLCORRETA"), QStringLiteral("null"));
    EXPECT_EQ(column(id, "USRID"), QStringLiteral("1"));
    EXPECT_EQ(column(id, "ORIENTACAOPAPEL"), QStringLiteral("R"));
    EXPECT_EQ(w->lblEstado()->text(), QStringLiteral("Consulta ainda não Testada"));
    EXPECT_EQ(w->lblAutor()->text(), QStringLiteral("Ana"));
}

TEST_F(DefinitionTest, OutputBoxesWriteKindsAndOrientationsAndUntestTheQuery)
{
    // The kind is a set of bits: 1 for the table, 2048 for the report, and 1 << n for chart box n,
    // so box 6 adds 64. The row starts at 2049, becomes 2113 with the chart and ends at 64 when
    // the table and report boxes are cleared.
    query(10, QStringLiteral("Q"), 1 | 2048, QStringLiteral("SELECT NOME, Q FROM VAZAO"));
    exec(QStringLiteral("UPDATE CT_CONSULTAS SET TIPORELATORIO = 'P'"));
    open();
    EXPECT_EQ(w->lblEstado()->text(), QStringLiteral("Consulta Correta"));
    EXPECT_TRUE(w->chkTabela()->isChecked());
    EXPECT_TRUE(w->chkRelatorio()->isChecked());
    // ORIENTACAOPAPEL 'R' and TIPORELATORIO 'P' show as the first choice of the table and the
    // second of the report.
    EXPECT_TRUE(w->orientacao(0, 0)->isChecked());
    EXPECT_TRUE(w->orientacao(1, 1)->isChecked());
    w->chkGrafico(6)->setChecked(true);
    EXPECT_EQ(w->tblConsutab().FieldByName(QStringLiteral("TIPOCONSULTA")).AsInteger(), 1 | 2048 | 64);
    w->chkTabela()->setChecked(false);
    w->chkRelatorio()->setChecked(false);
    EXPECT_EQ(store(), QString());
    EXPECT_EQ(column(10, "TIPOCONSULTA"), QStringLiteral("64"));
    // Once its output box is cleared, neither orientation keeps its letter: both columns are
    // stored as 'D'.
    EXPECT_EQ(column(10, "ORIENTACAOPAPEL"), QStringLiteral("D"));
    EXPECT_EQ(column(10, "TIPORELATORIO"), QStringLiteral("D"));
    // The statement is the same, but a change of the kinds also takes back the 'T', since the
    // checks of a test run depend on the kind.
    EXPECT_EQ(column(10, "SQLCORRETA"), QStringLiteral("null"));
    EXPECT_EQ(w->lblEstado()->text(), QStringLiteral("Consulta ainda não Testada"));

    // A change of a title alone keeps the test state.
    exec(QStringLiteral("UPDATE CT_CONSULTAS SET SQLCORRETA = 'F'"));
    // The update above went straight to the base, so the window's dataset has to read its rows
    // again before the label can show the new state.
    w->tblConsutab().Requery();
    EXPECT_EQ(w->lblEstado()->text(), QStringLiteral("Consulta Errada"));
    w->tblConsutab().FieldByName(QStringLiteral("TITULO")).setValue(QStringLiteral("Outro"));
    EXPECT_EQ(store(), QString());
    EXPECT_EQ(column(10, "SQLCORRETA"), QStringLiteral("F"));
}

TEST_F(DefinitionTest, ANonAdministratorSeesOnlyItsOwnRows)
{
    query(10, QStringLiteral("A mine"), 1, QStringLiteral("SELECT 1"));
    query(11, QStringLiteral("B other user"), 1, QStringLiteral("SELECT 1"));
    query(12, QStringLiteral("C other app"), 1, QStringLiteral("SELECT 1"));
    query(13, QStringLiteral("D unknown author"), 1, QStringLiteral("SELECT 1"));
    exec(QStringLiteral("UPDATE CT_CONSULTAS SET USRID = 2 WHERE CONSULTAID = 11"));
    exec(QStringLiteral("UPDATE CT_CONSULTAS SET APPNAME = 'Outro' WHERE CONSULTAID = 12"));
    exec(QStringLiteral("UPDATE CT_CONSULTAS SET USRID = 77 WHERE CONSULTAID = 13"));
    // query() stores an empty application, so rows 10, 11 and 13 are moved to the current one.
    // Rows 11 and 13 then differ from the user's own row by their owner alone, and row 12 by its
    // application alone.
    exec(QStringLiteral("UPDATE CT_CONSULTAS SET APPNAME = 'Corvane' WHERE CONSULTAID IN (10, 11, 13)"));
    MetaConsulta().ApplicationName = QStringLiteral("Corvane");
    open();
    EXPECT_FALSE(w->Admin);
    EXPECT_EQ(w->tblConsutab().RecordCount(), 1);
    EXPECT_EQ(w->tblConsutab().FieldByName(QStringLiteral("CONSULTAID")).AsInteger(), 10);
    w.reset();

    // Membership of a group with GRPADMIN 'T' makes user 1 an administrator. The window is closed
    // before and opened again after, so that the new opening works out Admin from these rows.
    db->ExecuteNative(
        QStringLiteral("INSERT INTO BIB_GRUPO (GRPID, GRPNOME, GRPADMIN) VALUES (5, 'Adm', 'T'); "
                       "INSERT INTO BIB_GRPUSR (GRPID, USRID) VALUES (5, 1)"));
    open();
    EXPECT_TRUE(w->Admin);
    // An administrator sees the four rows, including the one of another application and the one
    // whose owner does not exist.
    EXPECT_EQ(w->tblConsutab().RecordCount(), 4);
    ASSERT_TRUE(w->tblConsutab().Locate(QStringLiteral("CONSULTAID"), {13}));
    settle();
    // Owner 77 has no row in BIB_USER, so the label stays empty and shows neither an error nor the
    // name of the row before.
    EXPECT_EQ(w->lblAutor()->text(), QString());
    // MetaConsulta is shared by the tests and TearDown puts back just the user, so the application
    // name is cleared here.
    MetaConsulta().ApplicationName.clear();
}

TEST_F(DefinitionTest, TheMenuIsBuiltAgainAfterTheWindowCloses)
{
    query(10, QStringLiteral("Vazões"), 1, QStringLiteral("SELECT 1"));
    query(11, QStringLiteral("Níveis"), 1, QStringLiteral("SELECT 1"), QVariant());
    QMenu menu;
    // The handler has to be set before the call, because MostraDefinicao does not return until its
    // window is closed.
    onModal([](QWidget* d) { d->close(); });
    TfrmCT_MontaCons::MostraDefinicao(&menu);
    QStringList entries;
    for (QAction* a : menu.actions())
        entries << a->text();
    // Only the query marked 'T' becomes an entry; Níveis, whose state is null, is left out.
    EXPECT_EQ(entries, QStringList{QStringLiteral("Vazões")});
}

// A title being typed when the window closes, by its close box and then
// by Escape, is stored with the query, which keeps its test state; the next
// opening shows it.
TEST_F(DefinitionTest, ClosingStoresWhatIsBeingTyped)
{
    query(10, QStringLiteral("Vazões"), 1, QStringLiteral("SELECT NOME FROM VAZAO"));
    open();
    for (const char* titulo : {"Pela caixa", "Com Esc"}) {
        SCOPED_TRACE(titulo);
        QLineEdit* edit = w->edtTitulo();
        edit->setFocus();
        edit->selectAll();
        // The focus stays in the edit, so the typed title has not been committed by leaving the
        // control; closing itself has to bring it into the row.
        QTest::keyClicks(edit, QString::fromUtf8(titulo));
        if (QByteArray(titulo) == "Com Esc")
            QTest::keyClick(edit, Qt::Key_Escape);
        else
            w->close();
        settle();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(column(10, "TITULO"), QString::fromUtf8(titulo));
        // A title does not affect the result of the statement, so the row stays marked correct,
        // and no question is asked on the way out.
        EXPECT_EQ(column(10, "SQLCORRETA"), QStringLiteral("T"));
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
        // The window lives for one opening.
        w.reset();
        open();
        EXPECT_EQ(w->edtTitulo()->text(), QString::fromUtf8(titulo));
    }
}

TEST_F(DefinitionTest, BuilderListsTablesAndColumnsAndCopiesTheText)
{
    query(10, QStringLiteral("Q"), 1, QStringLiteral("SELECT "));
    open();
    w->btnConstrutorClick();
    EXPECT_EQ(w->bokConsultas()->currentIndex(), 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Definição de Consultas - Construtor"));
    // SQLite keeps this table for its own counters; it must not be offered to the user.
    EXPECT_TRUE(w->lstTables()->findItems(QStringLiteral("sqlite_sequence"), Qt::MatchExactly).isEmpty());
    const auto vazao = w->lstTables()->findItems(QStringLiteral("VAZAO"), Qt::MatchExactly);
    ASSERT_EQ(vazao.size(), 1);
    w->lstTables()->setCurrentItem(vazao[0]);
    w->lstTablesClick();
    QStringList fields;
    for (int i = 0; i < w->lstFields()->count(); ++i)
        fields << w->lstFields()->item(i)->text();
    EXPECT_EQ(fields, (QStringList{"NOME", "Q", "NIVEL", "OBS", "DIA"}));
    // The column is inserted at the cursor, so the cursor goes behind "SELECT " first; otherwise Q
    // would land in front of it.
    w->memConstrutor()->moveCursor(QTextCursor::End);
    // The signal is emitted directly for item 1, which is Q, so the test does not depend on where
    // the item is drawn.
    emit w->lstFields()->itemDoubleClicked(w->lstFields()->item(1));
    // Leaving the builder copies its text to the memo of the first page and goes back to that
    // page.
    w->btnSaiParametrosClick();
    EXPECT_EQ(w->memSQL()->toPlainText(), QStringLiteral("SELECT Q"));
    EXPECT_EQ(w->bokConsultas()->currentIndex(), 0);
}

TEST_F(DefinitionTest, GrantsButtonStoresTheRowFirst)
{
    // Set before the window opens, as the button for the grants is shown only with this security
    // in use.
    MetaConsulta().UsesBibSecurity = true;
    query(10, QStringLiteral("Q"), 1, QStringLiteral("SELECT 1"));
    open();
    EXPECT_FALSE(w->btnPermissao()->isHidden());
    // A new row: the question, and No does nothing.
    w->tblConsutab().Append();
    answers = {mrNo};
    w->BtnPermissaoClick();
    EXPECT_EQ(
        boxes,
        QStringList{QStringLiteral("É necessário gravar os dados antes de definir os usuários. Confirma a gravação?")});
    EXPECT_EQ(w->tblConsutab().State(), dsInsert);
    // Drops the appended row, so that the edit below falls on query 10 and not on the new one.
    w->tblConsutab().Cancel();
    // An edited row is stored without a question before the grants show.
    boxes.clear();
    w->tblConsutab().FieldByName(QStringLiteral("TITULO")).setValue(QStringLiteral("Vazões"));
    QString title;
    onModal([&title](QWidget* d) {
        title = d->windowTitle();
        d->close();
    });
    // The dialog blocks this call; the handler set above notes its title and closes it. The stored
    // title in the base shows that the edit was posted without a question.
    w->BtnPermissaoClick();
    EXPECT_EQ(boxes, QStringList());
    EXPECT_EQ(column(10, "TITULO"), QStringLiteral("Vazões"));
    EXPECT_EQ(title, QStringLiteral("Acesso da consulta Vazões"));
    // The setting is shared with the tests that follow, so it is put back.
    MetaConsulta().UsesBibSecurity = false;
}

// ---- parameters

TEST_F(DefinitionTest, StoringSynchronisesTheParameterRows)
{
    query(10, QStringLiteral("Q"), 1, QStringLiteral("SELECT NOME FROM VAZAO WHERE Q > :A AND NIVEL < :B"));
    addParam(10, 1, QStringLiteral("A"), QStringLiteral("Vazão"), 4);
    addParam(10, 2, QStringLiteral("B"), QStringLiteral("Nível"), 4);
    open();
    // Names are matched without regard to case, so :b keeps the row of B with its type 4 and its
    // label Nível, and moves from sequence 2 to 1. A is no longer in the text and its row goes; C
    // is new and gets sequence 2, no type and its own name as label.
    setSql(QStringLiteral("SELECT NOME FROM VAZAO WHERE NIVEL < :b AND Q > :C"));
    EXPECT_EQ(store(), QString());
    EXPECT_EQ(params(10), (QStringList{"1 B 4", "2 C -"}));
    EXPECT_EQ(one(QStringLiteral("SELECT NOMEPARAMDISPLAY FROM CT_PARAMS WHERE NOMEPARAM = 'C'")), QStringLiteral("C"));
    EXPECT_EQ(one(QStringLiteral("SELECT NOMEPARAMDISPLAY FROM CT_PARAMS WHERE NOMEPARAM = 'B'")),
              QStringLiteral("Nível"));
    EXPECT_EQ(w->ParamList, (QStringList{"B", "C"}));
}

TEST_F(DefinitionTest, ParameterButtonWithoutParametersSaysSo)
{
    query(10, QStringLiteral("Q"), 1, QStringLiteral("SELECT NOME FROM VAZAO"));
    open();
    w->btnParamClick();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Não foram definidos parametros para a consulta.")});
}

TEST_F(DefinitionTest, ReorderingInTheDialogAndCancelRestoringIt)
{
    query(10, QStringLiteral("Q"), 1, QStringLiteral("SELECT :A, :B, :C"));
    addParam(10, 1, QStringLiteral("A"), QStringLiteral("A"), 1);
    addParam(10, 2, QStringLiteral("B"), QStringLiteral("B"), 2);
    addParam(10, 3, QStringLiteral("C"), QStringLiteral("C"), 3);
    open();
    QStringList inside;
    // Runs while btnParamClick is held in the modal dialog, the time during which the parameter
    // rows can be moved.
    onModal([&](QWidget* d) {
        TADOQueryZv& p = w->sqlParams();
        p.First();
        // At either end there is no neighbour to change places with, and the order must stay as it
        // was.
        w->btnUpClick(); // the first: nothing
        p.Last();
        w->btnDownClick(); // the last: nothing
        inside << params(10).join(QStringLiteral(","));
        p.Last();
        w->btnUpClick();
        // Moving C up from the last place gives A, C, B. The base already shows this while the
        // dialog is open, so Cancel has to restore the rows and not merely drop an edit.
        inside << params(10).join(QStringLiteral(","));
        dialogButton(d, "btnCancelaParam")->click();
    });
    w->btnParamClick();
    EXPECT_EQ(inside, (QStringList{"1 A 1,2 B 2,3 C 3", "1 A 1,2 C 3,3 B 2"}));
    EXPECT_EQ(params(10), (QStringList{"1 A 1", "2 B 2", "3 C 3"}));
    EXPECT_EQ(w->lastDialogResult(), mrCancel);

    // The same kind of move left by the other button is kept: A goes down and B takes sequence 1.
    // Each type travels with its name, so B still has 2 and A still has 1.
    onModal([&](QWidget* d) {
        w->sqlParams().First();
        w->btnDownClick();
        dialogButton(d, "btnSaiParam")->click();
    });
    w->btnParamClick();
    EXPECT_EQ(params(10), (QStringList{"1 B 2", "2 A 1", "3 C 3"}));
}

TEST_F(DefinitionTest, TypeStepsByDoubleClickAndLookupChoices)
{
    query(10, QStringLiteral("Q"), 1, QStringLiteral("SELECT :A"));
    addParam(10, 1, QStringLiteral("A"), QStringLiteral("A"), 4);
    open();
    QStringList types;
    bool freeText = false, statementShown = false, listsShown = false;
    QString lookupAfterTable = QStringLiteral("?");
    onModal([&](QWidget* d) {
        TADOQueryZv& p = w->sqlParams();
        // Each double click goes to the next type and from 7 back to 1, so seven steps from type 4
        // give 5, 6, 7, 1, 2, 3 and end at 4 again, shown as Float.
        for (int i = 0; i < 7; ++i) {
            w->grdparamsDblClick();
            types << p.FieldByName(QStringLiteral("TIPOPARAM")).AsString();
        }
        EXPECT_EQ(w->cmbTipo()->currentText(), QStringLiteral("Float"));
        // The index in the list counts from 0 and the types from 1, so index 1 stores type 2.
        w->cmbTipoChange(1);
        EXPECT_EQ(p.FieldByName(QStringLiteral("TIPOPARAM")).AsInteger(), 2);
        // The blanks are part of the entry's text. This choice takes the lookup from a statement:
        // the columns are then typed freely and the statement box shows.
        w->cmbTabelas()->setCurrentIndex(w->cmbTabelas()->findText(QStringLiteral(" [Consulta SQL] ")));
        w->cmbTabelasChange();
        // isVisibleTo(d) asks whether the control would show within the dialog, whatever the state
        // of the dialog itself.
        freeText = w->campoLookup(0, false)->isVisibleTo(d) && !w->campoLookup(0, true)->isVisibleTo(d);
        statementShown = w->memSQLLookup()->isVisibleTo(d);
        // Filled so that the change to a table has something to clear; the last check expects
        // SQLLOOKUP to be null.
        p.FieldByName(QStringLiteral("SQLLOOKUP")).setValue(QStringLiteral("SELECT NOME FROM VAZAO"));
        w->cmbTabelas()->setCurrentIndex(w->cmbTabelas()->findText(QStringLiteral("VAZAO")));
        w->cmbTabelasChange();
        listsShown = w->campoLookup(1, true)->isVisibleTo(d) && !w->memSQLLookup()->isVisibleTo(d);
        // With a table chosen, the columns come from lists holding the five columns of VAZAO.
        EXPECT_EQ(qobject_cast<QComboBox*>(w->campoLookup(0, true))->count(), 5);
        dialogButton(d, "btnSaiParam")->click();
    });
    w->btnParamClick();
    EXPECT_EQ(types, (QStringList{"5", "6", "7", "1", "2", "3", "4"}));
    EXPECT_TRUE(freeText);
    EXPECT_TRUE(statementShown);
    EXPECT_TRUE(listsShown);
    EXPECT_EQ(one(QStringLiteral("SELECT TIPOPARAM || '/' || NOMETABELA || '/' || IFNULL(SQLLOOKUP, 'null') FROM "
                                 "CT_PARAMS")),
              QStringLiteral("2/VAZAO/null"));
}

// ---- test run

struct RunCase {
    const char* name;
    // Bits as in TIPOCONSULTA, where 1 << n is chart n, 1 the table and 2048 the report.
    int tipo;
    const char* sql;
    const char* box; // the error shown, "" for none
    // The id and the kind handed to abreConsulta, "" when nothing may open.
    const char* opened;
    // The SQLCORRETA the run has to leave in the base.
    const char* correta;
};

TEST_F(DefinitionTest, TestRunChecksTheColumnsMarksTheRowAndOpensTheKind)
{
    // The kind opened is the number of the lowest chart bit: 2 | 64 opens 1, and 2048 | 64 | 4
    // opens 2; without a chart it is 0. With the report bit three text columns pass, while a chart
    // alone needs numbers. The expression is there because SQLite declares no type for it, so its
    // text has to be found in another way. OBS is accepted by the table and refused by a chart.
    const RunCase cases[] = {
        {"table only", 1, "SELECT NOME, OBS FROM VAZAO", "", "10/0", "T"},
        {"line and pie", 2 | 64, "SELECT NOME, Q FROM VAZAO", "", "10/1", "T"},
        {"report with charts: no checks", 2048 | 64 | 4, "SELECT NOME, NOME, NOME FROM VAZAO", "", "10/2", "T"},
        {"report only", 2048, "SELECT NOME FROM VAZAO", "", "10/0", "T"},
        {"texts at two and three", 2, "SELECT NOME, NOME, NOME, Q FROM VAZAO", "A terceira coluna deve ser numérica",
         "", "F"},
        {"arrows with four numbers", 1 << 10, "SELECT Q, NIVEL, Q, NIVEL FROM VAZAO", "", "10/10", "T"},
        {"arrows with three", 1 << 10, "SELECT Q, NIVEL, Q FROM VAZAO",
         "São necessárias pelo menos 4 séries para o gráfico de Flechas", "", "F"},
        {"an expression's text", 2, "SELECT Q, 'x' || NOME FROM VAZAO", "A segunda coluna deve ser numérica", "", "F"},
        {"a memo column", 2, "SELECT NOME, OBS FROM VAZAO", "Tipo de coluna inválida", "", "F"},
        {"a database error", 1, "SELECT NADA FROM VAZAO",
         "Foi encontrado um erro no texto da definição da sua consulta: ", "", "F"},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The window of the case before still works on row 10, so it goes before that row is
        // deleted and written anew.
        w.reset();
        exec(QStringLiteral("DELETE FROM CT_CONSULTAS"));
        // The state starts as null, so a 'T' or 'F' found afterwards can only come from this run.
        query(10, QStringLiteral("Q"), c.tipo, QString::fromUtf8(c.sql), QVariant());
        boxes.clear();
        opened.clear();
        open();
        w->btnVisualiza()->click();
        if (*c.box == 0)
            EXPECT_EQ(boxes, QStringList());
        else {
            ASSERT_EQ(boxes.size(), 1);
            // Only the beginning is compared, because the message of a database error goes on with
            // the text the database gave.
            EXPECT_TRUE(boxes[0].startsWith(QString::fromUtf8(c.box))) << boxes[0].toStdString();
        }
        EXPECT_EQ(opened, *c.opened ? QStringList{QString::fromUtf8(c.opened)} : QStringList());
        EXPECT_EQ(column(10, "SQLCORRETA"), QString::fromUtf8(c.correta));
    }
}

TEST_F(DefinitionTest, TestValuesReachTheStatement)
{
    query(10, QStringLiteral("Q"), 1, QStringLiteral("SELECT :S, :I, :B, :F, :D, :T, :DT"), QVariant());
    const char* const names[] = {"S", "I", "B", "F", "D", "T", "DT"};
    // The seven parameters take the types 1 to 7 in order, so each type meets its own test value
    // once.
    for (int i = 0; i < 7; ++i)
        addParam(10, i + 1, QString::fromLatin1(names[i]), QString::fromLatin1(names[i]), i + 1);
    open();
    w->btnVisualizaClick();
    EXPECT_EQ(opened, QStringList{QStringLiteral("10/0")});
    TConsultaDefinida& q = w->sqlMutante();
    ASSERT_TRUE(q.Active());
    QStringList values;
    for (int c = 0; c < q.FieldCount(); ++c)
        values << q.Fields(c).AsString();
    // The values follow the types: a single blank for the text, 1000 for the integer, -1 for the
    // logical, 0 for the float. The time alone falls on 1899-12-30, day zero of a TDateTime, and
    // the last type joins the date and the time.
    EXPECT_EQ(values, (QStringList{" ", "1000", "-1", "0", "1999-10-10 00:00:00", "1899-12-30 01:01:01",
                                   "1999-10-10 01:01:01"}));
}

TEST_F(DefinitionTest, AnUntypedParameterIsAskedForAndTheRowSavedFirst)
{
    query(10, QStringLiteral("Q"), 1, QStringLiteral("SELECT NOME FROM VAZAO WHERE Q > :LIMITE"), QVariant());
    open();
    // An edit, and No to the save question: nothing happens.
    w->tblConsutab().FieldByName(QStringLiteral("TITULO")).setValue(QStringLiteral("Novo título"));
    answers = {mrNo};
    w->btnVisualizaClick();
    // After No the edit is still pending in the window with the new title, while the base keeps
    // the old one.
    EXPECT_EQ(w->tblConsutab().State(), dsEdit);
    EXPECT_EQ(w->tblConsutab().FieldByName(QStringLiteral("TITULO")).AsString(), QStringLiteral("Novo título"));
    EXPECT_EQ(column(10, "TITULO"), QStringLiteral("T"));
    EXPECT_TRUE(opened.isEmpty());

    // Yes, then the parameter has no type: "F", the question, the dialog.
    boxes.clear();
    // The first Yes answers the question to save, the second the question to define the parameters
    // now.
    answers = {mrYes, mrYes};
    QString during;
    onModal([&](QWidget* d) {
        // Read from inside the dialog: the row is already saved and marked 'F' before the
        // parameter has its type, and becomes 'T' only when the run succeeds.
        during = column(10, "SQLCORRETA");
        // Index 1 is type 2, the integer, so the run that follows compares Q with 1000.
        w->cmbTipoChange(1);
        dialogButton(d, "btnSaiParam")->click();
    });
    w->btnVisualizaClick();
    EXPECT_EQ(column(10, "TITULO"), QStringLiteral("Novo título"));
    EXPECT_EQ(boxes, (QStringList{"É necessário gravar os dados antes de mostrar a consulta. Confirma a gravação?",
                                  "Existem parametros indefinidos. Deseja defini-los agora?"}));
    EXPECT_EQ(during, QStringLiteral("F"));
    EXPECT_EQ(params(10), QStringList{QStringLiteral("1 LIMITE 2")});
    EXPECT_EQ(opened, QStringList{QStringLiteral("10/0")});
    EXPECT_EQ(column(10, "SQLCORRETA"), QStringLiteral("T"));
    EXPECT_EQ(w->sqlMutante().RecordCount(), 0); // Q > 1000
}

} // namespace

namespace {

TEST_F(DefinitionTest, ANewQueryPassesItsFirstTestRunAndReachesTheMenu)
{
    MetaConsulta().ApplicationName = QStringLiteral("Corvane");
    open();
    ASSERT_EQ(w->tblConsutab().State(), dsInsert);
    w->chkTabela()->setChecked(true);
    // Typed as a user types, each edit in its turn.
    w->activateWindow();
    const std::pair<QLineEdit*, QString> typed[] = {{w->edtNome(), QStringLiteral("Pasta\\Vazoes")},
                                                    {w->edtTitulo(), QStringLiteral("Vazoes")},
                                                    {w->edtDescricao(), QStringLiteral("As vazoes")}};
    // Moving the focus to the next edit ends the one before, as it does for a user; no field is
    // set directly.
    for (const auto& [edit, text] : typed) {
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }
    w->memSQL()->setFocus();
    w->memSQL()->setPlainText(QStringLiteral("SELECT NOME, Q FROM VAZAO"));
    // A single answer is queued, for the question to save; a second question would get mrOk and
    // also show up in boxes.
    answers = {mrYes};
    // A mouse click goes through the event path and takes the focus from the memo, which click()
    // on the button would not do.
    QTest::mouseClick(w->btnVisualiza(), Qt::LeftButton);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("É necessário gravar os dados antes de mostrar a consulta. Confirma a "
                                                "gravação?")});
    const int id = w->tblConsutab().FieldByName(QStringLiteral("CONSULTAID")).AsInteger();
    EXPECT_EQ(opened, QStringList{QStringLiteral("%1/0").arg(id)});
    EXPECT_EQ(column(id, "SQLCORRETA"), QStringLiteral("T"));
    EXPECT_EQ(w->lblEstado()->text(), QStringLiteral("Consulta Correta"));
    w.reset();
    QMenu menu;
    MetaConsulta().UsesBibSecurity = false;
    MetaConsulta().MontaMenu(menu);
    // The name Pasta\Vazoes puts the query in a submenu, so the menu has one top entry, Pasta.
    // That the query appears at all needs the 'T' from the run above.
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions()[0]->text(), QStringLiteral("Pasta"));
    MetaConsulta().ApplicationName.clear();
}

} // namespace

namespace {

// The base as the program makes it: its shipped queries have no owner.
class ShippedQueriesTest : public QueryTest {};

// Built on QueryTest itself, since the SetUp of DefinitionTest would delete the very rows this
// test looks at.
TEST_F(ShippedQueriesTest, WithoutAUserTheShippedQueriesAreListed)
{
    MetaConsulta().UsrID = 0;
    MetaConsulta().ApplicationName = QStringLiteral("Corvane");
    const QString shipped = one(QStringLiteral("SELECT COUNT(*) FROM CT_CONSULTAS WHERE USRID IS NULL"));
    EXPECT_EQ(shipped, QStringLiteral("9"));
    // Row 900 belongs to user 5 and must stay hidden; row 901 belongs to user 0, the current one,
    // and must be listed.
    exec(
        QStringLiteral("INSERT INTO CT_CONSULTAS (CONSULTAID, NOMECONSULTA, TITULO, DESCRICAO, TIPOCONSULTA, SQL, "
                       "USRID, APPNAME) VALUES (900, 'Alheia', 'A', 'A', 1, 'SELECT 1', 5, 'Corvane')"));
    exec(
        QStringLiteral("INSERT INTO CT_CONSULTAS (CONSULTAID, NOMECONSULTA, TITULO, DESCRICAO, TIPOCONSULTA, SQL, "
                       "USRID, APPNAME) VALUES (901, 'Minha', 'M', 'M', 1, 'SELECT 1', 0, 'Corvane')"));
    auto w = std::make_unique<TfrmCT_MontaCons>();
    w->CheckFlag = true;
    w->show();
    settle();
    EXPECT_FALSE(w->Admin);
    // The nine queries without an owner and row 901.
    EXPECT_EQ(w->tblConsutab().RecordCount(), 10);
    EXPECT_FALSE(w->tblConsutab().Locate(QStringLiteral("CONSULTAID"), {900}));
    ASSERT_TRUE(w->tblConsutab().Locate(QStringLiteral("CONSULTAID"), {1}));
    // The memo follows the current row, so the events of the move are run before its text is read.
    settle();
    EXPECT_EQ(w->memSQL()->toPlainText().left(14), QStringLiteral("SELECT MALNOME"));
    // A shipped query stored again is the current user's.
    w->tblConsutab().FieldByName(QStringLiteral("TITULO")).setValue(QStringLiteral("Malhas do estudo"));
    w->gravaConsulta();
    // Storing fills the empty owner with the current user, here 0, which in this column is a value
    // and not a null.
    EXPECT_EQ(one(QStringLiteral("SELECT USRID FROM CT_CONSULTAS WHERE CONSULTAID = 1")), QStringLiteral("0"));
    w.reset();
    MetaConsulta().ApplicationName.clear();
}

} // namespace
