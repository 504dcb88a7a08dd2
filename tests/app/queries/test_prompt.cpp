// The parameter prompt: typed entries, lookup lists that wait for earlier
// picks, lookup trees, the printable lines and the refusals.
#include "DBLookupCombo.h"
#include "QueriesTestSupport.h"
#include "ReadOnlyQuery.h"
#include "TMetaConsulta.h"
#include "TfrmCTParametro.h"
#include "TfrmLookupTreeArray.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using querytest::QueryTest;

namespace {

class PromptTest : public QueryTest {
protected:
    void SetUp() override
    {
        QueryTest::SetUp();
        db->ExecuteNative(QStringLiteral("CREATE TABLE ESTADO (EID INTEGER PRIMARY KEY, ENOME TEXT, ESIGLA TEXT)"));
        db->ExecuteNative(QStringLiteral("CREATE TABLE CIDADE (CID INTEGER PRIMARY KEY, EID INTEGER, CNOME TEXT)"));
        db->ExecuteNative(QStringLiteral("CREATE TABLE TAX (ID INTEGER PRIMARY KEY, NOME TEXT, PAI INTEGER)"));
        // Amapá has the higher id but the lower name and initials, so the first row of a sorted
        // list is id 2 and not id 1. The tests below tell the two orders apart by this.
        db->ExecuteNative(QStringLiteral("INSERT INTO ESTADO VALUES (1, 'Bahia', 'BA'), (2, 'Amapá', 'AP')"));
        db->ExecuteNative(
            QStringLiteral("INSERT INTO CIDADE VALUES (10, 1, 'Salvador'), (11, 1, 'Ilhéus'), (20, 2, 'Macapá')"));
        db->ExecuteNative(QStringLiteral("INSERT INTO TAX VALUES (1, 'Peixes', NULL), (2, 'Atum', 1)"));
    }

    // Runs the prompt over `sql` for query 50, the action acting on it.
    bool prompt(const QString& sql, std::function<void(TfrmCTParametro&)> action, TParamPrint* print = nullptr,
                bool mostraDefinidos = true)
    {
        // The query is inserted anew on each call, so a test that prompts more than once empties
        // CT_CONSULTAS in between.
        addQuery(50, QStringLiteral("Q"), QStringLiteral("Q"), 1, sql);
        // The statement is kept in the fixture because the prompt binds its values to it, and
        // answer() opens it after the dialog is gone.
        q = std::make_unique<TConsultaLeitura>(&MetaConsulta().ReadConnection());
        q->setSQLText(sql);
        // Without an action no handler is registered. This is for the calls that must throw before
        // a dialog opens.
        if (action)
            onModal([action](QWidget* w) { action(*qobject_cast<TfrmCTParametro*>(w)); });
        TParamPrint local;
        // The result is true when the values were accepted and bound, also when no dialog was
        // needed, and false when the prompt was cancelled.
        const bool ok = TfrmCTParametro::MontaConsulta(nullptr, q->Parameters().Count(), 50, print ? *print : local, *q,
                                                       MetaConsulta(), false, mostraDefinidos);
        return ok;
    }
    // The first value of the query's answer.
    QString answer()
    {
        // The marker for no rows keeps an empty result apart from a first value that is an empty
        // string.
        q->Open();
        return q->IsEmpty() ? QStringLiteral("(vazia)") : q->Fields(0).AsString();
    }
    static void ok(TfrmCTParametro& d) { d.findChild<QPushButton*>(QStringLiteral("btnOkParams"))->click(); }

    std::unique_ptr<TConsultaLeitura> q;
};

TEST_F(PromptTest, TypedEntriesBindByTheirType)
{
    struct Case {
        int tipo;
        const char* typed;
        const char* expected;
    };
    // In type 3 "yes", "Y" and "True" give -1, while other words, the Portuguese "sim" among them,
    // give 0. The integer of type 2 may have a blank in front, and the date of type 5 is read day
    // first: 02/03/2024 is the 2nd of March.
    const Case cases[] = {
        {3, "yes", "-1"}, {3, "Y", "-1"},   {3, "True", "-1"},     {3, "sim", "0"},
        {3, "não", "0"},  {2, " 42", "42"}, {1, "texto", "texto"}, {5, "02/03/2024", "2024-03-02 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        exec(QStringLiteral("DELETE FROM CT_PARAMS"));
        exec(QStringLiteral("DELETE FROM CT_CONSULTAS"));
        addParam(50, 1, QStringLiteral("V"), QStringLiteral("Valor"), c.tipo);
        const bool done = prompt(QStringLiteral("SELECT :V AS V"), [&c](TfrmCTParametro& d) {
            d.textInput(0)->setText(QString::fromUtf8(c.typed));
            ok(d);
        });
        ASSERT_TRUE(done);
        EXPECT_EQ(answer(), QString::fromUtf8(c.expected));
    }
}

TEST_F(PromptTest, DatesAreCheckedAndAnEmptyOneFailsAtOk)
{
    addParam(50, 1, QStringLiteral("D"), QStringLiteral("Dia"), 5);
    bool refusedZero = true;
    QString afterZero;
    const bool done = prompt(QStringLiteral("SELECT :D AS D"), [&](TfrmCTParametro& d) {
        // This date is day zero in the date count of Delphi and OLE, and the prompt does not
        // accept it. checkDate shows a message, returns false and clears the entry, so the OK that
        // follows finds no date.
        d.textInput(0)->setText(QStringLiteral("30/12/1899"));
        refusedZero = !d.checkDate(0);
        afterZero = d.textInput(0)->text();
        ok(d); // empty: refused, the dialog stays
        EXPECT_TRUE(d.isVisible());
        d.btnCancelParamsClick();
    });
    EXPECT_FALSE(done);
    EXPECT_TRUE(refusedZero);
    // The entry can keep its slashes when it is cleared, so they are removed before it is compared
    // with an empty text.
    EXPECT_EQ(QString(afterZero).remove('/').trimmed(), QString());
    EXPECT_EQ(boxes, (QStringList{"Data inválida.", "'' não é uma data válida (dd/mm/aaaa) para o parâmetro Dia."}));
    // The day has to exist in its month: February 2024 has a 29th, as a leap year, but no 31st.
    EXPECT_FALSE(readPromptDate(QStringLiteral("31/02/2024")).isValid());
    EXPECT_EQ(readPromptDate(QStringLiteral("29/02/2024")), QDate(2024, 2, 29));
}

// A typed value that cannot be read for its type is refused naming the value
// and the parameter; the dialog stays (the date entries: above).
TEST_F(PromptTest, UnreadableValuesAreRefusedNamingTheValueAndTheParameter)
{
    const struct {
        int tipo;
        const char* typed;
        const char* says;
    } casos[] = {
        {2, "4x", "'4x' não é um número inteiro válido para o parâmetro Valor."},
        {4, "dez", "'dez' não é um número válido para o parâmetro Valor."},
        {6, "25:61", "'25:61' não é uma hora válida (hh:mm ou hh:mm:ss) para o parâmetro Valor."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.typed);
        exec(QStringLiteral("DELETE FROM CT_PARAMS"));
        exec(QStringLiteral("DELETE FROM CT_CONSULTAS"));
        addParam(50, 1, QStringLiteral("V"), QStringLiteral("Valor"), c.tipo);
        // The messages add up over the cases, so they are cleared for each one; the check below
        // expects exactly one.
        boxes.clear();
        bool ficou = false;
        const bool done = prompt(QStringLiteral("SELECT :V AS V"), [&](TfrmCTParametro& d) {
            d.textInput(0)->setText(QString::fromUtf8(c.typed));
            ok(d);
            // This is noted before the cancel, which closes the dialog and makes the prompt return
            // false.
            ficou = d.isVisible();
            d.btnCancelParamsClick();
        });
        EXPECT_FALSE(done);
        EXPECT_TRUE(ficou);
        EXPECT_EQ(boxes, QStringList{QString::fromUtf8(c.says)});
    }
}

TEST_F(PromptTest, ALaterLookupWaitsForTheEarlierPick)
{
    addParam(50, 1, QStringLiteral("EST"), QStringLiteral("Estado"), 2, true, QStringLiteral("ESTADO"),
             QStringLiteral("EID"), QStringLiteral("ENOME"));
    // The rows of this list come from the SQL text in the last argument instead of a table. That
    // text refers to the first parameter by its caption, Estado, and not by its name, EST.
    addParam(50, 2, QStringLiteral("CID"), QStringLiteral("Cidade"), 2, true, QStringLiteral(" [Consulta SQL] "),
             QStringLiteral("CID"), QStringLiteral("CNOME"), {},
             QStringLiteral("SELECT CID, CNOME FROM CIDADE WHERE EID = :Estado ORDER BY CNOME"));
    TParamPrint print;
    QStringList before, after;
    const bool done = prompt(
        QStringLiteral("SELECT CNOME FROM CIDADE WHERE CID = :CID AND EID = :EST"),
        [&](TfrmCTParametro& d) {
            for (int i = 0; i < d.row(1).combo->count(); ++i)
                before << d.row(1).combo->itemText(i);
            // "Bahia" is the second row of the list (sorted by name).
            ASSERT_EQ(d.row(0).combo->itemText(1), QStringLiteral("Bahia"));
            // Changing the index in code does not emit activated, the signal of a pick by the
            // user, so it is emitted by hand. The second list is filled in answer to it.
            d.row(0).combo->setCurrentIndex(1);
            emit d.row(0).combo->activated(1);
            for (int i = 0; i < d.row(1).combo->count(); ++i)
                after << d.row(1).combo->itemText(i);
            ok(d);
        },
        &print);
    ASSERT_TRUE(done);
    EXPECT_EQ(before, QStringList());
    // Only the cities of Bahia (1) are listed, in the order of the lookup's SQL; Macapá belongs to
    // the other state.
    EXPECT_EQ(after, (QStringList{"Ilhéus", "Salvador"}));
    // The second list was left unpicked: its first row.
    EXPECT_EQ(answer(), QStringLiteral("Ilhéus"));
    // The printable line holds a blank, the caption and the text shown in the list, not the id
    // that is bound.
    EXPECT_EQ(print[0], QStringLiteral(" Estado: Bahia"));
    EXPECT_EQ(print[1], QStringLiteral(" Cidade: Ilhéus"));
}

TEST_F(PromptTest, ListsOfTwoColumnsAndTreesAtTheirRoot)
{
    // The shown fields are separated by a semicolon. The list is sorted by the first of them, so
    // AP, with id 2, stands before BA.
    addParam(50, 1, QStringLiteral("EST"), QStringLiteral("Estado"), 2, true, QStringLiteral("ESTADO"),
             QStringLiteral("EID"), QStringLiteral("ESIGLA;ENOME"));
    addParam(50, 2, QStringLiteral("TAXON"), QStringLiteral("Táxon"), 2, true, QStringLiteral("TAX"),
             QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("PAI"));
    TParamPrint print;
    int dropDown = 0;
    const bool done = prompt(
        QStringLiteral("SELECT :EST || '/' || :TAXON"),
        [&](TfrmCTParametro& d) {
            dropDown = d.row(0).combo->view()->minimumWidth();
            EXPECT_TRUE(d.row(1).tree->IsInRoot());
            ok(d);
        },
        &print);
    ASSERT_TRUE(done);
    EXPECT_EQ(dropDown, 400);
    // Nothing was picked: the list gives its first row, id 2, and a tree left at its root gives 0.
    // The printable line joins both shown columns with a semicolon.
    EXPECT_EQ(answer(), QStringLiteral("2/0"));
    EXPECT_EQ(print[0], QStringLiteral(" Estado: AP; Amapá"));
}

// The line of the dialog a row's label stands on.
int lineOf(TfrmCTParametro& d, int row)
{
    auto* grid = qobject_cast<QGridLayout*>(d.findChild<QGroupBox*>()->layout());
    // The line starts at -1 and stays so if the label is not in the grid, because getItemPosition
    // then leaves its arguments alone.
    int line = -1, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(d.row(row).label), &line, &column, &rowSpan, &columnSpan);
    return line;
}

TEST_F(PromptTest, RowsWithPresetValuesFollowTheShownRows)
{
    addParam(50, 1, QStringLiteral("A"), QStringLiteral("Primeiro"), 1);
    addParam(50, 2, QStringLiteral("B"), QStringLiteral("Segundo"), 1);
    addParam(50, 3, QStringLiteral("C"), QStringLiteral("Terceiro"), 1);
    MetaConsulta().AdicionaParametro(QStringLiteral("A"), QStringLiteral("x"), true);
    MetaConsulta().AdicionaParametro(QStringLiteral("C"), QStringLiteral("z"), true);
    // The presets live in the shared MetaConsulta() and would reach the prompts of later tests.
    // Clearing them in a destructor also covers an ASSERT that leaves the test early. B is
    // included because the last part presets it too.
    struct Reset {
        ~Reset()
        {
            for (const char* name : {"A", "B", "C"})
                MetaConsulta().AdicionaParametro(QString::fromLatin1(name), QString(), true);
        }
    } reset;
    const QString sql = QStringLiteral("SELECT :A || '/' || :B || '/' || :C");

    // Presets out of sight: the one row to fill stands on the first line, the
    // hidden rows after it, and each value still reaches its own parameter.
    std::vector<int> lines;
    std::vector<bool> hidden;
    bool done = prompt(
        sql,
        [&](TfrmCTParametro& d) {
            for (int i = 0; i < 3; ++i) {
                lines.push_back(lineOf(d, i));
                hidden.push_back(d.row(i).label->isHidden() && d.textInput(i)->isHidden());
            }
            EXPECT_EQ(d.row(1).label->text(), QStringLiteral("Segundo:"));
            // Rows are still addressed by their stored order: B is row 1 although it stands on the
            // first line of the dialog.
            d.textInput(1)->setText(QStringLiteral("y"));
            ok(d);
        },
        nullptr, false);
    ASSERT_TRUE(done);
    EXPECT_EQ(lines, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(hidden, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(answer(), QStringLiteral("x/y/z"));

    // Presets shown: every row on its own line, in the stored order.
    exec(QStringLiteral("DELETE FROM CT_CONSULTAS"));
    lines.clear();
    done = prompt(sql, [&](TfrmCTParametro& d) {
        for (int i = 0; i < 3; ++i)
            lines.push_back(lineOf(d, i));
        d.textInput(1)->setText(QStringLiteral("w"));
        ok(d);
    });
    ASSERT_TRUE(done);
    EXPECT_EQ(lines, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(answer(), QStringLiteral("x/w/z"));

    // Every row preset and out of sight: no dialog, the values bound.
    exec(QStringLiteral("DELETE FROM CT_CONSULTAS"));
    MetaConsulta().AdicionaParametro(QStringLiteral("B"), QStringLiteral("v"), true);
    bool shown = false;
    done = prompt(
        sql,
        [&](TfrmCTParametro& d) {
            // This handler is there to notice a dialog that should not open; shown stays false
            // when the presets answer everything.
            shown = true;
            d.btnCancelParamsClick();
        },
        nullptr, false);
    EXPECT_TRUE(done);
    EXPECT_FALSE(shown);
    EXPECT_EQ(answer(), QStringLiteral("x/v/z"));
}

TEST_F(PromptTest, RefusalsKeepTheDialogOrStopIt)
{
    addParam(50, 1, QStringLiteral("V"), QStringLiteral("Valor"), 2);
    // No row: the dialog stays for other values.
    bool stayed = false;
    bool done = prompt(QStringLiteral("SELECT CNOME FROM CIDADE WHERE CID = :V"), [&](TfrmCTParametro& d) {
        d.textInput(0)->setText(QStringLiteral("999"));
        ok(d);
        stayed = d.isVisible();
        // The refused value leaves the dialog usable, so the same prompt then takes 10, which has
        // a row. The single message below comes from the 999.
        d.textInput(0)->setText(QStringLiteral("10"));
        ok(d);
    });
    EXPECT_TRUE(done);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Consulta vazia")});
    EXPECT_EQ(answer(), QStringLiteral("Salvador"));

    // A stored parameter the statement does not have.
    boxes.clear();
    exec(QStringLiteral("DELETE FROM CT_CONSULTAS"));
    // CT_PARAMS still holds V from the first part, while this statement has only :W. The message
    // names the stored parameter.
    done = prompt(QStringLiteral("SELECT :W AS W"), [&](TfrmCTParametro& d) {
        d.textInput(0)->setText(QStringLiteral("1"));
        ok(d);
        d.btnCancelParamsClick();
    });
    EXPECT_FALSE(done);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Parâmetro V não encontrado")});

    // More rows than the prompt has, or a lookup of six columns.
    exec(QStringLiteral("DELETE FROM CT_CONSULTAS"));
    // With V from above these ten make eleven rows, one more than the prompt can hold, and the
    // call throws without showing a dialog.
    for (int i = 2; i <= 11; ++i)
        addParam(50, i, QStringLiteral("V%1").arg(i), QStringLiteral("V"), 1);
    EXPECT_THROW(prompt(QStringLiteral("SELECT :V"), nullptr), std::exception);
    exec(QStringLiteral("DELETE FROM CT_CONSULTAS"));
    exec(QStringLiteral("DELETE FROM CT_PARAMS"));
    // The limit is on the number of shown fields: the same column six times is refused, although
    // the column exists.
    addParam(50, 1, QStringLiteral("EST"), QStringLiteral("Estado"), 2, true, QStringLiteral("ESTADO"),
             QStringLiteral("EID"), QStringLiteral("ENOME;ENOME;ENOME;ENOME;ENOME;ENOME"));
    try {
        prompt(QStringLiteral("SELECT :EST"), nullptr);
        ADD_FAILURE() << "accepted";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "São permitidos no máximo 5 campos mostrados.");
    }
    // A lookup over a column the table lacks.
    exec(QStringLiteral("DELETE FROM CT_CONSULTAS"));
    // The text is split at its semicolon, so the first field name is "ENOME FROM CT_LOG". It is
    // compared as a whole with the columns of ESTADO and refused under that name; that it begins
    // with a real column does not help.
    exec(QStringLiteral("UPDATE CT_PARAMS SET DISPLAYFIELD = 'ENOME FROM CT_LOG; --'"));
    try {
        prompt(QStringLiteral("SELECT :EST"), nullptr);
        ADD_FAILURE() << "accepted";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Campo ENOME FROM CT_LOG não encontrado na tabela ESTADO.");
    }
}

} // namespace
