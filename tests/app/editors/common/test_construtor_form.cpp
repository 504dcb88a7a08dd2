// The editors' form helpers: statements with every value bound by name or by
// position, data-aware fields bound and labelled, buttons with optional
// texts and actions, and the wait cursor restored on every way out.
#include "ConstrutorForm.h"

#include "DBControls.h"
#include "DataSource.h"
#include "PlainButtons.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

// Gives each test its own new database with three points, so a test may change or delete rows
// without affecting another.
class BoundStatements : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp, and the test framework then skips the test's body, so
        // no test runs with conn still null.
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("base.db"));
        conn = std::make_unique<TADOConnectionZV>("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + path + ";");
        conn->CreateNew(path);
        // Two traits of this table matter to the tests: the primary key refuses a second row with
        // the same PTOID, which supplies the failing statements, and the other two columns accept
        // NULL, so an INSERT may give PTOID alone.
        conn->ExecuteNative(QStringLiteral("CREATE TABLE PONTO (PTOID INTEGER PRIMARY KEY, PTONOME TEXT, PTOX REAL)"));
        // PTOX is PTOID plus a half, so a bound on one column can be told from the same bound on
        // the other.
        conn->ExecuteNative(QStringLiteral("INSERT INTO PONTO VALUES (1, 'a', 1.5), (2, 'b', 2.5), (3, 'c', 3.5)"));
    }

    QTemporaryDir dir;
    // Declared after dir and therefore destroyed before it: the connection goes away while the
    // folder of its database file still exists.
    std::unique_ptr<TADOConnectionZV> conn;
};

} // namespace

TEST_F(BoundStatements, ValuesReachTheirParametersByName)
{
    struct Caso {
        const char* sql;
        TParametrosSql parametros;
        QVariant esperado; // invalid: no row
    };
    // The MIN and MAX case works out to 2.0 < PTOX < 3.0, which holds for 2.5 alone and gives
    // PTOID 2. Bound in the order listed, it would ask for PTOX above 3.0 and below 2.0 and find
    // no row. In the :K case, rows 2 and 3 pass both conditions, so the count is 2.
    const Caso casos[] = {
        {"SELECT COUNT(*) FROM PONTO", {}, 3},
        {"SELECT PTONOME FROM PONTO WHERE PTOID=:ID", {{"ID", 2}}, QStringLiteral("b")},
        // one name used twice is bound in both places
        {"SELECT COUNT(*) FROM PONTO WHERE PTOID>=:K AND PTOX>:K", {{"K", 2}}, 2},
        // parameters named in another order than the text's
        {"SELECT PTOID FROM PONTO WHERE PTOX>:MIN AND PTOX<:MAX", {{"MAX", 3.0}, {"MIN", 2.0}}, 2},
        {"SELECT PTONOME FROM PONTO WHERE PTOID=:ID", {{"ID", 99}}, QVariant()},
        // a text is a value, never SQL
        {"SELECT COUNT(*) FROM PONTO WHERE PTONOME=:N", {{"N", "a' OR '1'='1"}}, 0},
    };
    for (const Caso& c : casos) {
        const QVariant v = ValorSql(*conn, QString::fromLatin1(c.sql), c.parametros);
        // Validity is compared first because it tells a query without a row from one that returned
        // a value. COUNT(*) gives a row even when nothing matches, so its expected value is 0, not
        // an invalid one.
        ASSERT_EQ(v.isValid(), c.esperado.isValid()) << c.sql;
        if (c.esperado.isValid()) {
            // Compared as text, so the integer width the database returns need not match the int
            // written in the table of cases.
            EXPECT_EQ(v.toString(), c.esperado.toString()) << c.sql;
        }
    }
}

TEST_F(BoundStatements, CommandsReportTheRowsTheyChange)
{
    // PTOID below 3 matches rows 1 and 2, hence 2. Both now hold 0.0, which the sum further down
    // relies on.
    EXPECT_EQ(ExecutaSql(*conn, QStringLiteral("UPDATE PONTO SET PTOX=:X WHERE PTOID<:ID"), {{"X", 0.0}, {"ID", 3}}),
              2);
    EXPECT_EQ(ExecutaSql(*conn, QStringLiteral("INSERT INTO PONTO (PTOID, PTONOME) VALUES (:ID, :N)"),
                         {{"ID", 4}, {"N", QStringLiteral("d'Ávila")}}),
              1);
    // Reads the name back to show that the bound apostrophe and accent were stored unchanged; it
    // also uses the call without a parameter list.
    EXPECT_EQ(ValorSql(*conn, QStringLiteral("SELECT PTONOME FROM PONTO WHERE PTOID=4")).toString(),
              QStringLiteral("d'Ávila"));
    // 0.0 + 0.0 + 3.5: the new row 4 has a NULL PTOX, which SUM skips. The value is exact in
    // binary, so plain equality is enough.
    EXPECT_EQ(ValorSql(*conn, QStringLiteral("SELECT SUM(PTOX) FROM PONTO")).toDouble(), 3.5);
    // A command that matches no row is a success reporting 0, not an error.
    EXPECT_EQ(ExecutaSql(*conn, QStringLiteral("DELETE FROM PONTO WHERE PTOID=:ID"), {{"ID", 99}}), 0);
}

TEST_F(BoundStatements, AMisspeltParameterOrAFailingStatementRaises)
{
    EXPECT_ANY_THROW(ValorSql(*conn, QStringLiteral("SELECT PTONOME FROM PONTO WHERE PTOID=:ID"), {{"IDX", 1}}));
    // PTOID is a column of the statement but not one of its markers; the name must match the
    // marker, here ID.
    EXPECT_ANY_THROW(ExecutaSql(*conn, QStringLiteral("UPDATE PONTO SET PTOX=0 WHERE PTOID=:ID"), {{"PTOID", 1}}));
    EXPECT_ANY_THROW(ValorSql(*conn, QStringLiteral("SELECT NADA FROM PONTO")));
    // the primary key refuses a second row 1; the table stays as it was
    EXPECT_ANY_THROW(ExecutaSql(*conn, QStringLiteral("INSERT INTO PONTO (PTOID) VALUES (:ID)"), {{"ID", 1}}));
    EXPECT_EQ(ValorSql(*conn, QStringLiteral("SELECT COUNT(*) FROM PONTO")).toInt(), 3);
}

TEST_F(BoundStatements, PositionalMarkersTakeTheValuesInOrder)
{
    corvane::SqliteStatement st(conn->handle(),
                                QStringLiteral("SELECT COUNT(*) FROM PONTO WHERE PTOID>?1 AND PTOX<?2"));
    // The first value goes to ?1 and the second to ?2. Exchanged, the query would ask for PTOID >
    // 3 and PTOX < 1 and count 0.
    VinculaValores(st, {1, 3.0});
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.value(0).toInt(), 1); // only PTOID 2
    // SQLite refuses new bindings on a statement that has been stepped and not reset, so this must
    // come before the second set of values.
    st.reset();
    VinculaValores(st, {0, 10.0});
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.value(0).toInt(), 3);
}

TEST_F(BoundStatements, ATransactionKeepsAllOrNothing)
{
    // Counts through the same connection, which also sees uncommitted changes. An unchanged count
    // after a failure therefore means the change was undone, not merely hidden.
    const auto conta = [this] { return ValorSql(*conn, QStringLiteral("SELECT COUNT(*) FROM PONTO")).toInt(); };
    // Committed: both rows stay, and the value comes back.
    EXPECT_EQ(NumaTransacao(*conn,
                            [this] {
                                ExecutaSql(*conn, QStringLiteral("INSERT INTO PONTO (PTOID) VALUES (4)"));
                                // The lambda's result is what NumaTransacao returns: the 1 row of
                                // this second INSERT, not the 2 rows of the whole transaction.
                                return ExecutaSql(*conn, QStringLiteral("INSERT INTO PONTO (PTOID) VALUES (5)"));
                            }),
              1);
    EXPECT_EQ(conta(), 5);
    // A failure after a change rolls the change back and is raised.
    EXPECT_THROW(NumaTransacao(*conn,
                               [this] {
                                   // Empties the table before the throw; without the rollback the
                                   // next count would be 0 instead of 5.
                                   ExecutaSql(*conn, QStringLiteral("DELETE FROM PONTO"));
                                   throw std::runtime_error("falhou");
                               }),
                 std::runtime_error);
    EXPECT_EQ(conta(), 5);
    // A failing statement inside does the same; the connection takes a new
    // transaction afterwards.
    EXPECT_ANY_THROW(NumaTransacao(*conn, [this] {
        ExecutaSql(*conn, QStringLiteral("DELETE FROM PONTO WHERE PTOID=1"));
        // Row 2 exists, so the key refuses this INSERT after the DELETE has succeeded. Without the
        // rollback 4 rows would remain.
        ExecutaSql(*conn, QStringLiteral("INSERT INTO PONTO (PTOID) VALUES (2)"));
    }));
    EXPECT_EQ(conta(), 5);
    // The lambda returns nothing, so this also covers a body without a value. Rows 4 and 5 go,
    // leaving the first three.
    NumaTransacao(*conn, [this] { ExecutaSql(*conn, QStringLiteral("DELETE FROM PONTO WHERE PTOID>3")); });
    EXPECT_EQ(conta(), 3);
}

// A control made on a parent of its own type is a new child; the parent
// keeps its name (a group inside a group, a page inside a page).
TEST(FormBuilders, AControlOnAParentOfItsOwnTypeIsANewChild)
{
    QWidget janela;
    auto* externo = nomeado<QWidget>(&janela, "tabExterno");
    auto* interno = nomeado<QWidget>(externo, "tabInterno");
    EXPECT_NE(interno, externo);
    EXPECT_EQ(interno->parentWidget(), externo);
    EXPECT_EQ(externo->objectName(), QStringLiteral("tabExterno"));
    EXPECT_EQ(interno->objectName(), QStringLiteral("tabInterno"));
    // nomeia names a control that already exists and hands it back, while nomeado creates the
    // control itself.
    auto* rotulo = nomeia(new QLabel(&janela), "lblNome");
    EXPECT_EQ(rotulo->objectName(), QStringLiteral("lblNome"));
}

TEST(FormBuilders, AFieldIsNamedLabelledBoundAndLimited)
{
    QWidget pai;
    auto* f = new QFormLayout(&pai);
    TDataSource fonte(&pai);
    TDBEditZv* ligado = campo(f, &fonte, "txtX", "PTOX", "Coordenada X", 10);
    // A null source and a null field leave the control unbound, yet it is still named and placed
    // in the form with its label.
    TDBEditZv* solto = campo(f, nullptr, "txtY", nullptr, "Coordenada Y");
    auto* data = campo<TDBDateEditZv>(f, &fonte, "txtData", "PTODATA", "Data");

    EXPECT_EQ(ligado->objectName(), QStringLiteral("txtX"));
    EXPECT_EQ(ligado->parentWidget(), &pai);
    EXPECT_EQ(ligado->DataSource(), &fonte);
    EXPECT_EQ(ligado->DataField(), QStringLiteral("PTOX"));
    EXPECT_EQ(ligado->maxLength(), 10);
    EXPECT_EQ(solto->DataSource(), nullptr);
    EXPECT_TRUE(solto->DataField().isEmpty());
    EXPECT_GT(solto->maxLength(), 10); // the control's own default
    EXPECT_EQ(data->DataField(), QStringLiteral("PTODATA"));

    // Fatal, because the loop below dereferences the items of rows 0 to 2 and a missing row would
    // give a null item.
    ASSERT_EQ(f->rowCount(), 3);
    const struct {
        int linha;
        const char* rotulo;
        QWidget* controle;
    } linhas[] = {{0, "Coordenada X", ligado}, {1, "Coordenada Y", solto}, {2, "Data", data}};
    for (const auto& l : linhas) {
        auto* r = qobject_cast<QLabel*>(f->itemAt(l.linha, QFormLayout::LabelRole)->widget());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->text(), QString::fromUtf8(l.rotulo));
        EXPECT_EQ(f->itemAt(l.linha, QFormLayout::FieldRole)->widget(), l.controle);
    }
}

TEST(FormBuilders, ButtonsTakeOnlyTheTextsGivenAndRunTheirAction)
{
    QWidget pai;
    auto* lay = new QVBoxLayout(&pai);
    TBitBtnZv* simples = botao(&pai, "btnA", nullptr, "Dica");
    int cliques = 0;
    TBitBtnZv* comAcao = botao(
        &pai, "btnB", "+", nullptr, [&cliques] { ++cliques; }, lay);

    EXPECT_EQ(simples->objectName(), QStringLiteral("btnA"));
    EXPECT_TRUE(simples->text().isEmpty());
    EXPECT_EQ(simples->toolTip(), QStringLiteral("Dica"));
    EXPECT_EQ(lay->indexOf(simples), -1); // no layout given
    EXPECT_EQ(comAcao->text(), QStringLiteral("+"));
    EXPECT_TRUE(comAcao->toolTip().isEmpty());
    EXPECT_EQ(lay->indexOf(comAcao), 0);
    comAcao->click();
    comAcao->click();
    EXPECT_EQ(cliques, 2);
    // Given no action (the caller connects its own), a click runs only the caller's.
    TBitBtnZv* semAcao = botao(&pai, "btnC", "OK", nullptr, nullptr, lay);
    QObject::connect(semAcao, &QPushButton::clicked, &pai, [&cliques] { ++cliques; });
    EXPECT_NO_THROW(semAcao->click());
    // Two clicks on btnB and one on btnC share the counter, so 3 means the caller's slot ran once.
    EXPECT_EQ(cliques, 3);

    QWidget grade;
    QHBoxLayout* l = comBotoes(&grade, {simples, comAcao});
    ASSERT_EQ(l->count(), 2);
    // The given widget comes first and takes the stretch; the buttons follow in a nested column,
    // in the order of the list.
    EXPECT_EQ(l->itemAt(0)->widget(), &grade);
    EXPECT_EQ(l->stretch(0), 1);
    auto* coluna = qobject_cast<QVBoxLayout*>(l->itemAt(1)->layout());
    ASSERT_NE(coluna, nullptr);
    EXPECT_EQ(coluna->itemAt(0)->widget(), simples);
    EXPECT_EQ(coluna->itemAt(1)->widget(), comAcao);
    // Deleting a layout does not delete the widgets in it, so grade stays a valid local and the
    // buttons stay with their parent pai.
    delete l;
}

TEST(FormBuilders, TheWaitCursorIsRestoredOnEveryWayOut)
{
    // The override cursor belongs to the whole application, so one left over from earlier would
    // make the null checks below meaningless.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        TCursorEspera espera;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    try {
        TCursorEspera espera;
        // The exception is caught within the test so that the stack unwinds and espera is
        // destroyed before the cursor is checked again.
        throw std::runtime_error("falha");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
