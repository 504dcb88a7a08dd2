// The rules behind the query definition window: parameter types, the store
// checks, the synchronisation of the parameter rows, the column checks of a
// test run and the store of a query's grants.
#include "DatabaseError.h"
#include "QueriesTestSupport.h"
#include "QueryDefinitionRules.h"
#include "TADOQueryZv.h"

using querytest::QueryTest;

namespace {

// Type 0 means that the code says nothing, and the stored row decides. Codes 0, 23 and 24 give
// this, while several codes can share a type: 2, 3, 4, 12, 13 and 14 all give 2.
TEST(ParameterTypes, DataTypeCodesMapToTypesOrLeaveTheRowToDecide)
{
    const std::pair<int, int> cases[] = {{0, 0},  {23, 0}, {24, 0}, {1, 1},  {2, 2},  {3, 2},  {4, 2},
                                         {12, 2}, {13, 2}, {14, 2}, {5, 3},  {6, 4},  {7, 4},  {8, 4},
                                         {9, 5},  {10, 6}, {11, 7}, {15, 1}, {22, 1}, {25, 1}, {38, 1}};
    for (const auto& [code, tipo] : cases)
        EXPECT_EQ(TipoDoParametro(code), tipo) << "code " << code;
    // What SQLite reports of a statement's parameter: nothing.
    EXPECT_EQ(TipoDoParametro(fieldTypeCode(ftUnknown)), 0);
    EXPECT_EQ(nomeTipoParametro(7), QStringLiteral("DateTime"));
    EXPECT_EQ(nomeTipoParametro(1), QStringLiteral("String"));
    // Null, 0 and 8 all lie outside the named types and must give a text instead of failing.
    for (const QVariant& v : {QVariant(), QVariant(0), QVariant(8)})
        EXPECT_EQ(nomeTipoParametro(v), QStringLiteral("Indefinido"));
    // Several spellings of yes are accepted, in either case as "T" and "t" show. Null, "N", "F"
    // and 0 mean no.
    for (const char* yes : {"Y", "T", "t", "S", "-1", "1", "True"})
        EXPECT_TRUE(buscaHabilitada(QString::fromLatin1(yes))) << yes;
    for (const QVariant& no : {QVariant(), QVariant(QStringLiteral("N")), QVariant(QStringLiteral("F")), QVariant(0)})
        EXPECT_FALSE(buscaHabilitada(no));
}

// The input of one store check and the refusal it must give.
struct StoreCase {
    const char* name;
    int tipo;
    const char *nome, *descricao, *titulo, *sql;
    // The field to focus on refusal. Empty means that the definition may be stored.
    std::optional<CampoConsulta> foco;
    const char* mensagem;
};

// Each refusal case fills in one field more than the one before, so it shows both the message and
// the order of the checks. The forbidden words are found anywhere in the text and in either case:
// SALTERADO is refused because it contains ALTER, and a lower-case delete on a second line is
// refused too.
TEST(StoreChecks, RefusalsComeInOrderWithTheirFocus)
{
    const StoreCase cases[] = {
        {"no kind before anything", 0, "", "", "", "", CampoConsulta::Tabela, "Forneça um tipO para a consulta"},
        {"name", 1, "", "", "", "", CampoConsulta::Nome, "Forneça um nome para a consulta"},
        {"a lone backslash is no name", 1, "\\", "d", "t", "SELECT 1", CampoConsulta::Nome,
         "Forneça um nome para a consulta"},
        {"description", 1, "n", "", "", "", CampoConsulta::Descricao, "Forneça uma descrição para a consulta"},
        {"title", 1, "n", "d", "", "", CampoConsulta::Titulo, "Forneça um título para a consulta"},
        {"text", 1, "n", "d", "t", "", CampoConsulta::Texto, "Forneça um texto para a consulta"},
        {"delete on the second line", 1, "n", "d", "t", "SELECT 1;\ndelete FROM CT_LOG", CampoConsulta::Texto,
         "Não é permitido o uso desta operação"},
        {"a column holding ALTER", 1, "n", "d", "t", "SELECT SALTERADO FROM X", CampoConsulta::Texto,
         "Não é permitido o uso desta operação"},
        {"a column holding CREATE", 1, "n", "d", "t", "SELECT DATACREATED FROM X", CampoConsulta::Texto,
         "Não é permitido o uso desta operação"},
        {"a plain select", 2049, "n", "d", "t", "SELECT A, B FROM T", std::nullopt, ""},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = verificaGravacao(c.tipo, QString::fromUtf8(c.nome), QString::fromUtf8(c.descricao),
                                        QString::fromUtf8(c.titulo), QString::fromUtf8(c.sql));
        // ASSERT guards the reading of *c.foco below, which needs a value whenever r has one.
        ASSERT_EQ(r.has_value(), c.foco.has_value());
        if (r) {
            EXPECT_EQ(r->foco, *c.foco);
            EXPECT_EQ(r->mensagem, QString::fromUtf8(c.mensagem));
        }
    }
    EXPECT_EQ(nomeSemBarraInicial(QStringLiteral("\\A\\B")), QStringLiteral("A\\B"));
    // Only one leading backslash is removed, so a name that starts with two keeps one. This is
    // also why a lone backslash counts as no name.
    EXPECT_EQ(nomeSemBarraInicial(QStringLiteral("\\\\A")), QStringLiteral("\\A"));
    EXPECT_EQ(nomeSemBarraInicial(QStringLiteral("A")), QStringLiteral("A"));
}

// Keeps one query with id 7 and an open dataset over its parameter rows, the dataset that the
// synchronisation edits.
class DefinitionRulesTest : public QueryTest {
protected:
    void SetUp() override
    {
        QueryTest::SetUp();
        exec(QStringLiteral("DELETE FROM CT_PARAMS"));
        exec(QStringLiteral("DELETE FROM CT_CONSULTAS"));
        addQuery(7, QStringLiteral("Q"), QStringLiteral("T"), 1, QStringLiteral("SELECT 1"));
        params = std::make_unique<TADOQueryZv>(
            db.get(), QStringLiteral("SELECT * FROM CT_PARAMS WHERE CONSULTAID = :CONSULTAID ORDER BY CONSULTAID, "
                                     "SEQPARAM"));
        // The parameter needs its value before Open(), since the statement filters on it.
        params->SetParam(QStringLiteral("CONSULTAID"), 7);
        params->Open();
    }
    void TearDown() override
    {
        // The dataset uses the fixture's connection, so it is released before the base class takes
        // that down.
        params.reset();
        QueryTest::TearDown();
    }
    // The rows as "SEQ NAME LABEL TYPE".
    QStringList rows()
    {
        // Reads through a second query, so the result is what the table holds and not what the
        // open dataset has in memory. A null type appears as "-".
        QStringList out;
        TADOQueryZv q(db.get(), QStringLiteral("SELECT SEQPARAM, NOMEPARAM, NOMEPARAMDISPLAY, TIPOPARAM FROM "
                                               "CT_PARAMS WHERE CONSULTAID = 7 ORDER BY SEQPARAM"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                            q.Fields(3).IsNull() ? QStringLiteral("-") : q.Fields(3).AsString());
        return out;
    }
    std::unique_ptr<TADOQueryZv> params;
    // Receives the parameter names, in order, from the synchronisation.
    QStringList paramList;
};

TEST_F(DefinitionRulesTest, StatementsThatSqliteCallsWritingAreRefused)
{
    // The flag says whether the text is accepted. Two SELECTs are refused although both only read,
    // because just one statement is allowed. A comment after the semicolon is no second statement.
    const std::pair<const char*, bool> cases[] = {
        {"SELECT * FROM CT_CONSULTAS WHERE CONSULTAID = :ID", true},
        {"ATTACH DATABASE '/tmp/x.db' AS x", false},
        {"PRAGMA user_version = 3", false},
        {"REPLACE INTO CT_LOG (CONSULTAID) VALUES (1)", false},
        {"VACUUM", false},
        {"SELECT 1; SELECT 2", false},
        {"SELECT 1;  -- only a comment after", true},
        {"SELECT * FROM NO_SUCH_TABLE", true}, // left to the test run
    };
    // Read before the loop because one of the texts would set this value to 3 if asking about it
    // ran it.
    const QString version = one(QStringLiteral("PRAGMA user_version"));
    for (const auto& [sql, ok] : cases)
        EXPECT_EQ(textoSomenteLeitura(*db, QString::fromUtf8(sql)), ok) << sql;
    // Asking runs nothing.
    EXPECT_EQ(one(QStringLiteral("PRAGMA user_version")), version);
}

TEST_F(DefinitionRulesTest, SynchronisationKeepsRowsOfNamesStillUsedAndNumbersThem)
{
    addParam(7, 1, QStringLiteral("A"), QStringLiteral("Rótulo A"), 2);
    addParam(7, 2, QStringLiteral("B"), QStringLiteral("Rótulo B"), 5);
    // The dataset was opened in SetUp, before these rows were added, so it must read them again.
    params->Requery();
    SincronizaParametros(*params, 7, {QStringLiteral("b"), QStringLiteral("C"), QStringLiteral("C")}, paramList);
    // "b" finds row B whatever the case, and the row keeps its spelling, label and type 5 while
    // its number goes from 2 to 1. A is no longer used and goes. C is listed twice but gets one
    // row, with its name as label and no type yet.
    EXPECT_EQ(rows(), (QStringList{"1 B Rótulo B 5", "2 C C -"}));
    EXPECT_EQ(paramList, (QStringList{"B", "C"}));
    // Nothing changes a second time.
    SincronizaParametros(*params, 7, {QStringLiteral("B"), QStringLiteral("C")}, paramList);
    EXPECT_EQ(rows(), (QStringList{"1 B Rótulo B 5", "2 C C -"}));
}

// The blank name comes last, after names that call for changes: B would move from 5 to 1, N would
// be added and A removed. All of this must be undone when the refusal comes.
TEST_F(DefinitionRulesTest, ABlankNameLeavesNoHalfSynchronisedRows)
{
    addParam(7, 1, QStringLiteral("A"), QStringLiteral("A"), 2);
    addParam(7, 5, QStringLiteral("B"), QStringLiteral("B"), 1);
    params->Requery();
    const QStringList before = rows();
    try {
        SincronizaParametros(*params, 7, {QStringLiteral("B"), QStringLiteral("N"), QStringLiteral(" ")}, paramList);
        FAIL() << "a blank name was taken";
    } catch (const corvane::ComponentError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("O nome do parametro não pode ser nulo"));
    }
    // Both views are checked: the table must equal its earlier state, and the open dataset must
    // still have its two rows.
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(params->RecordCount(), 2);
}

TEST(TestRunChecks, ColumnsSuitTheChosenCharts)
{
    using T = TipoColuna;
    // Short names keep the column lists below readable: number, text, long and date.
    const T N = T::Numero, S = T::Texto, L = T::Longo, D = T::Data;
    struct Case {
        const char* name;
        int tipo;
        std::vector<TipoColuna> cols;
        const char* msg;
    };
    // An empty message means that the columns suit the kinds. In the case with three text columns,
    // the second and third are both wrong and the message names the third, so a later finding
    // replaces an earlier one. The date cases for 1 << 7 show that a date is refused in the second
    // of three columns but accepted in the last.
    const Case cases[] = {
        {"table only: no checks", 1, {S, S, L}, ""},
        {"report and chart: no checks", 2048 | 2, {S, S}, ""},
        {"the last text column stays", 2, {S, S, S}, "A terceira coluna deve ser numérica"},
        {"a long column", 2, {N, L, N}, "Tipo de coluna inválida"},
        {"past the fifteenth", 2, std::vector<T>(15, N), ""},
        {"arrows with four numbers", 1 << 10, {N, N, N, N}, ""},
        {"arrows with three", 1 << 10, {N, N, N}, "São necessárias pelo menos 4 séries para o gráfico de Flechas"},
        {"arrows with a text first",
         1 << 10,
         {S, N, N, N},
         "Para se fazer o gráfico de Flechas, a primeira coluna deve ser numérica"},
        {"bubbles with two", 1 << 9, {N, N}, "São necessárias pelo menos 3 séries para o gráfico de Bolhas"},
        {"gantt with two", 1 << 8, {S, N}, "São necessárias pelo menos 3 séries para o gráfico de Gantt"},
        {"log with a date inside",
         1 << 7,
         {N, D, N},
         "Para se fazer o gráfico de linha com escala logarítmica, a segunda coluna não pode ser data"},
        {"log with a date last", 1 << 7, {N, N, D}, ""},
        {"a line of one column", 2, {N}, "Para se fazer o gráfico são necessárias pelo menos 2 séries (colunas)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(verificaColunas(c.tipo, c.cols), QString::fromUtf8(c.msg));
    }
    std::vector<T> many(16, N);
    // Index 15 is the sixteenth column. Its message uses the figure "16ª", while the fifteenth
    // still has an ordinal in words.
    many[15] = S;
    EXPECT_EQ(verificaColunas(2, many), QStringLiteral("A 16ª coluna deve ser numérica"));
    EXPECT_EQ(palavraOrdinal(15), QStringLiteral("décima quinta"));
}

TEST(TestRunChecks, ColumnKindsAndOutputKinds)
{
    // The declared type decides when there is one. An expression has none, so the last two cases
    // fall back on the value.
    const std::tuple<const char*, QVariant, TipoColuna> kinds[] = {
        {"TEXT", {}, TipoColuna::Texto},
        {"VARCHAR(50)", {}, TipoColuna::Texto},
        {"CHAR(1)", {}, TipoColuna::Texto},
        {"MEMO", {}, TipoColuna::Longo},
        {"BLOB", {}, TipoColuna::Longo},
        {"DATETIME", {}, TipoColuna::Data},
        {"DATE", {}, TipoColuna::Data},
        {"INTEGER", {}, TipoColuna::Numero},
        {"", QVariant(QStringLiteral("x")), TipoColuna::Texto},
        {"", QVariant(2.5), TipoColuna::Numero},
    };
    for (const auto& [decl, value, kind] : kinds)
        EXPECT_EQ(classificaColuna(QString::fromLatin1(decl), value), kind) << decl;
    // A mask holding bit 1 tests as kind 0, and so does 2048 alone. Among charts the choice is
    // neither simply the lowest nor the highest bit: 2 | 64 gives 1, but 1024 | 128 gives 10.
    const std::pair<int, int> outputs[] = {
        {1, 0}, {1 | 2 | 64, 0}, {2 | 64, 1}, {64 | 2048, 6}, {(1 << 10) | (1 << 7), 10}, {2048, 0}};
    for (const auto& [tipo, kind] : outputs)
        EXPECT_EQ(tipoSaidaTeste(tipo), kind) << tipo;
}

// Starts with known grants: users 1 and 2 and group 5 on query 7, and user 1 on query 8, which
// must survive every change made to query 7.
class GrantsStoreTest : public QueryTest {
protected:
    void SetUp() override
    {
        QueryTest::SetUp();
        // Grants and memberships are emptied before the users and groups they refer to.
        for (const char* t : {"BIB_GRPCT", "BIB_USRCT", "BIB_GRPUSR", "BIB_USER", "BIB_GRUPO"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        for (int u : {1, 2, 3})
            exec(QStringLiteral("INSERT INTO BIB_USER (USRID, USRNOME) VALUES (:P1, :P2)"),
                 {u, QStringLiteral("U%1").arg(u)});
        exec(
            QStringLiteral("INSERT INTO BIB_USRCT (USRID, CONSULTAID, PERMISSAO) VALUES (1, 7, 1), (2, 7, 1), "
                           "(1, 8, 1)"));
        exec(QStringLiteral("INSERT INTO BIB_GRPCT (GRPID, CONSULTAID, PERMISSAO) VALUES (5, 7, 2)"));
    }
    QString grants(const char* table)
    {
        // Character 4 tells the tables apart: 'G' in BIB_GRPCT, 'U' in BIB_USRCT. The inner ORDER
        // BY fixes the order of the joined text, and each grant reads query:id:permission, so
        // "7:3:1" is query 7, user 3, permission 1.
        return one(QStringLiteral("SELECT GROUP_CONCAT(CONSULTAID || ':' || ID || ':' || PERMISSAO, ' ') FROM "
                                  "(SELECT CONSULTAID, %1 AS ID, PERMISSAO FROM %2 ORDER BY CONSULTAID, ID)")
                       .arg(QLatin1String(table[4] == 'G' ? "GRPID" : "USRID"), QLatin1String(table)));
    }
};

TEST_F(GrantsStoreTest, OnlyTheTouchedSideIsRewrittenAndAFailureKeepsTheOldGrants)
{
    // An absent list leaves that side alone, so the group grant keeps its permission 2. The list
    // {3} replaces users 1 and 2.
    gravaPermissoes(*db, 7, std::nullopt, std::vector<int>{3});
    EXPECT_EQ(grants("BIB_USRCT"), QStringLiteral("7:3:1 8:1:1"));
    EXPECT_EQ(grants("BIB_GRPCT"), QStringLiteral("7:5:2"));
    // An empty list is not an absent one: it removes all group grants of the query.
    gravaPermissoes(*db, 7, std::vector<int>{}, std::nullopt);
    EXPECT_EQ(grants("BIB_GRPCT"), QStringLiteral(""));

    // Makes the store fail part way through, since the trigger aborts only on user 2, the second
    // in the list.
    exec(
        QStringLiteral("CREATE TRIGGER fail_grant BEFORE INSERT ON BIB_USRCT WHEN NEW.USRID = 2 BEGIN "
                       "SELECT RAISE(ABORT, 'injected'); END"));
    // Puts a group grant back, so that the failing call has something to lose on both sides.
    exec(QStringLiteral("INSERT INTO BIB_GRPCT (GRPID, CONSULTAID, PERMISSAO) VALUES (6, 7, 1)"));
    EXPECT_THROW(gravaPermissoes(*db, 7, std::vector<int>{9}, std::vector<int>{1, 2}), std::exception);
    EXPECT_EQ(grants("BIB_USRCT"), QStringLiteral("7:3:1 8:1:1"));
    EXPECT_EQ(grants("BIB_GRPCT"), QStringLiteral("7:6:1"));
    // A transaction left open after the failure would take in whatever runs next on this
    // connection.
    EXPECT_FALSE(db->InTransaction());
}

} // namespace
