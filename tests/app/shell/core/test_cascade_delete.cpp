// Deleting a row with every row that refers to it, over a small schema whose
// keys show each case: a key without cascade, a grandchild, a key that sets
// null, a kept table, a cycle of keys and a table tied by a column alone.
#include "CascadeDelete.h"
#include "DeclaredSchema.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"

#include <gtest/gtest.h>

namespace {

using corvane::CascadeRules;
using corvane::schema::DeclaredSchema;

// This is the declared side of the schema. SetUp creates the same seven tables in SQL, so a key
// changed here must be changed there too. SEMCHAVE states its tie to MODELO under
// unkeyedReferences and has no REFERENCES clause in the SQL, so the database alone would let its
// rows outlive the MODELO row they name.
const char* const kTables = R"({"tables": [
 {"name": "MODELO", "origin": "step", "columns": [{"name": "ID", "type": "INTEGER"}, {"name": "OUTRO", "type": "INTEGER"}],
  "primaryKey": {"name": null, "columns": ["ID"]},
  "foreignKeys": [{"name": null, "columns": ["OUTRO"], "references": "FILHA", "refColumns": ["FID"]}]},
 {"name": "FILHA", "origin": "step", "columns": [{"name": "FID", "type": "INTEGER"}, {"name": "ID", "type": "INTEGER"}],
  "primaryKey": {"name": null, "columns": ["FID"]},
  "foreignKeys": [{"name": null, "columns": ["ID"], "references": "MODELO", "refColumns": ["ID"]}]},
 {"name": "NETA", "origin": "step", "columns": [{"name": "NID", "type": "INTEGER"}, {"name": "FID", "type": "INTEGER"}],
  "primaryKey": {"name": null, "columns": ["NID"]},
  "foreignKeys": [{"name": null, "columns": ["FID"], "references": "FILHA", "refColumns": ["FID"], "onDelete": "CASCADE"}]},
 {"name": "NULA", "origin": "step", "columns": [{"name": "UID", "type": "INTEGER"}, {"name": "ID", "type": "INTEGER"}],
  "primaryKey": {"name": null, "columns": ["UID"]},
  "foreignKeys": [{"name": null, "columns": ["ID"], "references": "MODELO", "refColumns": ["ID"], "onDelete": "SET NULL"}]},
 {"name": "OUTROMODELO", "origin": "step", "columns": [{"name": "OID", "type": "INTEGER"}, {"name": "ID", "type": "INTEGER"}],
  "primaryKey": {"name": null, "columns": ["OID"]},
  "foreignKeys": [{"name": null, "columns": ["ID"], "references": "MODELO", "refColumns": ["ID"]}]},
 {"name": "SEMCHAVE", "origin": "step", "columns": [{"name": "SID", "type": "INTEGER"}, {"name": "ID", "type": "INTEGER"}],
  "unkeyedReferences": [{"columns": ["ID"], "references": "MODELO"}],
  "primaryKey": {"name": null, "columns": ["SID"]}},
 {"name": "DASEMCHAVE", "origin": "step", "columns": [{"name": "DID", "type": "INTEGER"}, {"name": "SID", "type": "INTEGER"}],
  "primaryKey": {"name": null, "columns": ["DID"]},
  "foreignKeys": [{"name": null, "columns": ["SID"], "references": "SEMCHAVE", "refColumns": ["SID"]}]}
]})";

// The schema is parsed on the first call and then shared by the tests. The static local keeps it
// alive until the program ends, so callers may hold the reference.
const DeclaredSchema& esquema()
{
    static const DeclaredSchema s = [] {
        corvane::schema::SchemaSources src;
        src.tables["t.json"] = kTables;
        return DeclaredSchema::fromSources(src);
    }();
    return s;
}

// The first list is `undeclared`, tables tied by a column without a key, whose rows are deleted.
// The second is `kept`, tables that are only checked and whose rows block the removal.
const CascadeRules kRegras{{QStringLiteral("SEMCHAVE")}, {QStringLiteral("OUTROMODELO")}};

// The table name is put into the text because SQL cannot bind an identifier as a parameter. A
// query that gives no row returns -1, which no real count can equal, so it cannot pass for an
// empty table.
int conta(TADOConnectionZV& c, const char* tabela)
{
    corvane::SqliteStatement st(c.handle(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela)));
    return st.step() ? st.value(0).toInt() : -1;
}

class CascadeDelete : public ::testing::Test {
protected:
    // Each test gets a new fixture object and so its own in-memory base; rows deleted in one test
    // are still there in the next.
    void SetUp() override
    {
        c.OpenInMemory();
        // MODELO 1 has two FILHA rows (10 and 11), each with one NETA row, and one row each in
        // NULA, SEMCHAVE and DASEMCHAVE; MODELO 2 has one of each. Parents are inserted before
        // children so that enforced keys hold, and OUTRO is NULL because no FILHA row exists yet.
        // OUTROMODELO starts empty, otherwise the kept table would block the plain deletion.
        c.ExecuteNative(QStringLiteral(
            "CREATE TABLE MODELO (ID INTEGER PRIMARY KEY, OUTRO INTEGER REFERENCES FILHA(FID));"
            "CREATE TABLE FILHA (FID INTEGER PRIMARY KEY, ID INTEGER REFERENCES MODELO(ID));"
            "CREATE TABLE NETA (NID INTEGER PRIMARY KEY, FID INTEGER REFERENCES FILHA(FID) ON DELETE CASCADE);"
            "CREATE TABLE NULA (UID INTEGER PRIMARY KEY, ID INTEGER REFERENCES MODELO(ID) ON DELETE SET NULL);"
            "CREATE TABLE OUTROMODELO (OID INTEGER PRIMARY KEY, ID INTEGER REFERENCES MODELO(ID));"
            "CREATE TABLE SEMCHAVE (SID INTEGER PRIMARY KEY, ID INTEGER);"
            "CREATE TABLE DASEMCHAVE (DID INTEGER PRIMARY KEY, SID INTEGER REFERENCES SEMCHAVE(SID));"
            "INSERT INTO MODELO VALUES (1, NULL), (2, NULL);"
            "INSERT INTO FILHA VALUES (10, 1), (11, 1), (20, 2);"
            "INSERT INTO NETA VALUES (100, 10), (101, 11), (200, 20);"
            "INSERT INTO NULA VALUES (1, 1), (2, 2);"
            "INSERT INTO SEMCHAVE VALUES (1, 1), (2, 2);"
            "INSERT INTO DASEMCHAVE VALUES (1, 1), (2, 2);"));
    }
    TADOConnectionZV c;
};

// The order is part of the contract: DASEMCHAVE refers to SEMCHAVE and NETA to FILHA, so each must
// be emptied before the table it names. NETA has its own step although its key cascades in the
// database, and MODELO comes last.
TEST_F(CascadeDelete, PlanDeletesChildrenBeforeParentsAndLeavesSetNullToTheDatabase)
{
    QStringList ordem;
    // A "?" marks a step that only looks for rows and deletes nothing, so one list shows both the
    // order and the kind of each step.
    for (const corvane::CascadeStep& s : corvane::cascadePlan(esquema(), "MODELO", "ID", kRegras))
        ordem << s.table + (s.check ? QStringLiteral("?") : QString());
    // The cycle MODELO -> FILHA -> MODELO is followed once; NULA is not deleted.
    EXPECT_EQ(ordem, QStringList({"DASEMCHAVE", "SEMCHAVE", "NETA", "FILHA", "OUTROMODELO?", "MODELO"}));
}

TEST_F(CascadeDelete, RemovesTheRowWithEveryRowBelowItAndOnlyThose)
{
    // Seven rows go in this call: one DASEMCHAVE, one SEMCHAVE, two NETA, two FILHA and one
    // MODELO. The result is still 1, so it must not be read as the total of rows removed.
    EXPECT_EQ(corvane::deleteWithChildren(c, esquema(), "MODELO", "ID", 1, kRegras), 1);
    EXPECT_EQ(conta(c, "MODELO"), 1);
    // Of the FILHA rows 10, 11 and 20 only 20 is left, as it belongs to MODELO 2.
    EXPECT_EQ(conta(c, "FILHA"), 1);
    EXPECT_EQ(conta(c, "NETA"), 1);
    EXPECT_EQ(conta(c, "SEMCHAVE"), 1);
    EXPECT_EQ(conta(c, "DASEMCHAVE"), 1);
    EXPECT_EQ(conta(c, "NULA"), 2); // its key set to null by the database
    // Row 1 of NULA loses its reference and row 2 still names MODELO 2, hence exactly one NULL.
    // SQLite applies ON DELETE SET NULL only while foreign keys are enforced on the connection, so
    // this also shows that they are.
    corvane::SqliteStatement st(c.handle(), "SELECT COUNT(*) FROM NULA WHERE ID IS NULL");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.value(0).toInt(), 1);
}

TEST_F(CascadeDelete, AKeptTableThatStillRefersRefusesAndNothingChanges)
{
    // This single row names MODELO 1 from a kept table, which is enough to refuse the whole
    // removal.
    c.ExecuteNative("INSERT INTO OUTROMODELO VALUES (1, 1)");
    try {
        corvane::deleteWithChildren(c, esquema(), "MODELO", "ID", 1, kRegras);
        // FAIL returns from the test and throws nothing under the default settings, so the catch
        // below sees only the exception of the call.
        FAIL() << "removed a row another model names";
    } catch (const corvane::CascadeDeleteError& e) {
        EXPECT_TRUE(e.message().contains("OUTROMODELO")) << e.what();
    }
    // In the plan the OUTROMODELO check comes after the steps of four other tables. Full counts
    // here show that no deletion of those steps stayed behind.
    EXPECT_EQ(conta(c, "MODELO"), 2);
    EXPECT_EQ(conta(c, "FILHA"), 3);
    EXPECT_EQ(conta(c, "NETA"), 3);
    EXPECT_EQ(conta(c, "SEMCHAVE"), 2);
}

TEST_F(CascadeDelete, ADatabaseErrorSaysWhatWasBeingRemovedAndRollsBack)
{
    // A table the schema names but the base lacks fails at its step.
    CascadeRules regras = kRegras;
    // The name is added to a copy, since kRegras is shared by the other tests. No table of this
    // name exists in the base, so the SQL of its step fails.
    regras.undeclared << QStringLiteral("TABELAQUEFALTA");
    try {
        corvane::deleteWithChildren(c, esquema(), "MODELO", "ID", 1, regras);
        FAIL();
    } catch (const corvane::CascadeDeleteError& e) {
        // Only the start of the message is fixed, which must name the table of the failing step;
        // the text after it is left open.
        EXPECT_TRUE(e.message().startsWith("Erro ao remover as linhas de TABELAQUEFALTA")) << e.what();
    }
    // Both SEMCHAVE rows must be there whether their step ran before the failing one or not.
    EXPECT_EQ(conta(c, "SEMCHAVE"), 2);
}

TEST_F(CascadeDelete, AKeptTableTiedByTheColumnAloneRefusesToo)
{
    // FILHA, NULA and OUTROMODELO also refer to MODELO, but through declared keys, so they do not
    // belong in this list.
    EXPECT_EQ(corvane::unkeyedReferrers(esquema(), "MODELO"), QStringList{"SEMCHAVE"});
    // SEMCHAVE stands in both lists here, and being kept wins: its rows are checked instead of
    // deleted.
    const CascadeRules regras{{QStringLiteral("SEMCHAVE")}, {QStringLiteral("SEMCHAVE")}};
    try {
        corvane::deleteWithChildren(c, esquema(), "MODELO", "ID", 1, regras);
        FAIL() << "removed a row a kept table names by its column";
    } catch (const corvane::CascadeDeleteError& e) {
        // The count in the message is that of the rows tied to the record being removed. SEMCHAVE
        // holds two rows, but only the one with ID 1 names MODELO 1, hence "1 linha(s)".
        EXPECT_EQ(e.message(), QString::fromUtf8("Não foi possível remover o registro de MODELO: 1 linha(s) de "
                                                 "SEMCHAVE ainda se referem a ele."));
    }
    EXPECT_EQ(conta(c, "MODELO"), 2);
    EXPECT_EQ(conta(c, "SEMCHAVE"), 2);
    EXPECT_EQ(conta(c, "FILHA"), 3);
}

TEST(CascadeDeclaredSchema, AnUnkeyedReferenceNamesColumnsBothTablesHave)
{
    corvane::schema::SchemaSources src;
    // The pattern ends right after "MODELO", so it matches the unkeyed reference alone; in the
    // foreign keys a refColumns member follows that name. The new column SID exists in SEMCHAVE
    // but not in MODELO, which must give one error.
    src.tables["t.json"] = QByteArray(kTables).replace(R"("columns": ["ID"], "references": "MODELO"}])",
                                                       R"("columns": ["SID"], "references": "MODELO"}])");
    const auto problems = DeclaredSchema::fromSources(src).check();
    // This has to stop the test when it fails, because front() on an empty list is undefined.
    ASSERT_EQ(problems.errors.size(), 1) << problems.errors.join('\n').toStdString();
    EXPECT_TRUE(problems.errors.front().contains("SID")) << problems.errors.front().toStdString();
    EXPECT_TRUE(DeclaredSchema::embedded().check().errors.isEmpty());
}

TEST(CascadeDeclaredSchema, TheRowsThatHoldAModelsKeyWithoutAKeyComeFromTheSchema)
{
    // The hydrodynamic model's boundary rows go with it; the transport and
    // particle models built on it refuse its removal.
    const CascadeRules r = corvane::modelCascadeRules("MODELOHIDRODINAMICO");
    for (const char* t : {"CONDICOESFRONTEIRA", "ELEVACAOFRONTEIRAABERTA", "VALORFRONTEIRATERRA",
                          "PROFUNDIDADERESULTADO3D", "MODELOTRANSPORTE2DH", "MODELOLAGRANGEANO"})
        EXPECT_TRUE(r.undeclared.contains(t)) << t;
    // Gathers the tables the plan only checks, those whose rows would refuse the removal.
    QStringList verificadas;
    for (const corvane::CascadeStep& s :
         corvane::cascadePlan(DeclaredSchema::embedded(), "MODELOHIDRODINAMICO", "MDHID", r))
        if (s.check)
            verificadas << s.table;
    for (const char* t : {"MODELOTRANSPORTE2DH", "MODELOLAGRANGEANO", "MODELOSEDIMENTO"})
        EXPECT_TRUE(verificadas.contains(t)) << t;
    // CONDICOESFRONTEIRA is undeclared like MODELOTRANSPORTE2DH, but it is not kept, so it must
    // not appear among the checked tables.
    EXPECT_FALSE(verificadas.contains("CONDICOESFRONTEIRA"));
}

TEST(CascadeDeclaredSchema, EveryModelTableKeepsTheOthers)
{
    // The second argument names further tables to keep. The model's own table must stay out of the
    // kept list, or its own row would stand in the way of its removal.
    const CascadeRules r = corvane::modelCascadeRules("KELVRA1D", {"ACOPLAMENTO1D"});
    EXPECT_TRUE(r.kept.contains("MODTRANSP1D"));
    EXPECT_TRUE(r.kept.contains("ACOPLAMENTO1D"));
    EXPECT_FALSE(r.kept.contains("KELVRA1D"));
    // Every model table is one the schema declares.
    for (const QString& t : corvane::modelTables())
        EXPECT_NE(DeclaredSchema::embedded().table(t), nullptr) << t.toStdString();
}

} // namespace
