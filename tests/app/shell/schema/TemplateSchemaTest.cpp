// The template base against the declared schema it is built from.
#include "DeclaredSchema.h"
#include "SchemaError.h"
#include "SchemaTestSupport.h"
#include "SqliteDatabase.h"
#include "SqliteDdl.h"
#include "TemplateBuilder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace corvane::schema;
using corvane::schema::test::ScratchDir;

namespace {

QString upper(const QString& s)
{
    return s.toUpper();
}

QStringList uppers(const QStringList& l)
{
    QStringList out;
    for (const QString& s : l)
        out << s.toUpper();
    return out;
}

// Gives a column list a form in which neither case nor order counts: {"b", "A"} and {"a", "B"}
// both become {"A", "B"}. Repeated names survive, so a list that names a column twice still
// differs from one that names it once.
QStringList sortedUppers(QStringList l)
{
    l = uppers(l);
    l.sort();
    return l;
}

class TemplateTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the template is built a single time and its
    // path is shared. The tests open it read-only, or copy it first when they need to write,
    // because a change to this file would carry over into the tests that run later.
    static void SetUpTestSuite()
    {
        scratch_ = new ScratchDir;
        file_ = scratch_->path(QStringLiteral("DB000.MD_"));
        corvane::schema::test::buildEmbeddedTemplate(file_);
    }
    static void TearDownTestSuite()
    {
        delete scratch_;
        scratch_ = nullptr;
    }
    static const DeclaredSchema& schema() { return DeclaredSchema::embedded(); }

    // Held by pointer so that the directory is made in SetUpTestSuite and not during static
    // initialization.
    static inline ScratchDir* scratch_ = nullptr;
    static inline QString file_;
};

TEST_F(TemplateTest, DeclaredSchemaHasNoErrorsOrGaps)
{
    const auto problems = schema().check();
    EXPECT_TRUE(problems.errors.isEmpty()) << problems.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(problems.gaps.isEmpty()) << problems.gaps.join(QLatin1Char('\n')).toStdString();
}

TEST_F(TemplateTest, EveryTableHasItsColumnsInOrder)
{
    SqliteDatabase db(file_, SqliteDatabase::Mode::ReadOnly);
    // Comparing whole sets catches a table the build left out as well as one it added. SQLite's
    // own bookkeeping tables would count too: an AUTOINCREMENT column makes sqlite_sequence appear
    // in this query, and the test would then fail as for an undeclared table.
    std::set<QString> inFile;
    db.forEachRow(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"),
                  [&](const QVariantList& r) { inFile.insert(upper(r[0].toString())); });
    std::set<QString> declared;
    for (const Table& t : schema().tables())
        declared.insert(upper(t.name));
    EXPECT_EQ(inFile, declared);

    for (const Table& t : schema().tables()) {
        SCOPED_TRACE(t.name.toStdString());
        // Each row is (cid, name, type, notnull, dflt_value, pk) in table order, so row i belongs
        // to declared column i.
        std::vector<QVariantList> info;
        db.forEachRow(QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(t.name)),
                      [&](const QVariantList& r) { info.push_back(r); });
        // Must stop the test on a mismatch, because the loop below uses positions of info to index
        // t.columns.
        ASSERT_EQ(info.size(), t.columns.size());
        // The pk field is 0 outside the key and otherwise the column's 1-based place in the key,
        // not in the table. For columns A, B with the key (B, A), the rows carry pk 2 and 1 and
        // the slots fill as {"B", "A"}. A table without a declared key gets no slots, so a pk
        // above 0 there fails the size check.
        std::vector<QString> pkOrder(t.primaryKey ? t.primaryKey->columns.size() : 0);
        for (size_t i = 0; i < info.size(); ++i) {
            const Column& c = t.columns[i];
            SCOPED_TRACE(c.name.toStdString());
            EXPECT_EQ(info[i][1].toString(), c.name); // identifiers kept exactly
            EXPECT_EQ(info[i][2].toString(), sqliteAffinityType(c.type));
            EXPECT_EQ(info[i][3].toInt() != 0, c.notNull);
            // Only the presence of a default is compared, not its text.
            EXPECT_EQ(info[i][4].isNull(), !c.defaultValue.has_value());
            const int pk = info[i][5].toInt();
            if (pk > 0) {
                ASSERT_LE(size_t(pk), pkOrder.size());
                pkOrder[pk - 1] = upper(c.name);
            }
        }
        if (t.primaryKey) {
            EXPECT_EQ(QStringList(pkOrder.begin(), pkOrder.end()), uppers(t.primaryKey->columns));
        }
    }
}

TEST_F(TemplateTest, ForeignKeysCarryTheirColumnsActionsAndNames)
{
    SqliteDatabase db(file_, SqliteDatabase::Mode::ReadOnly);
    for (const Table& t : schema().tables()) {
        SCOPED_TRACE(t.name.toStdString());
        // id -> (parent, from, to, on update, on delete)
        std::map<int, std::tuple<QString, QStringList, QStringList, QString, QString>> found;
        // A key over several columns comes back as one row per column, all with the same id.
        // Appending to both lists as the rows arrive keeps each child column at the same position
        // as its parent column.
        db.forEachRow(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(quoteIdentifier(t.name)),
                      [&](const QVariantList& r) {
                          // The first row of an id creates an empty entry, and the names bind to
                          // its members, so the lines below write into the map itself. Parent and
                          // actions repeat on each row of a key, which makes assigning them again
                          // harmless.
                          auto& [parent, from, to, upd, del] = found[r[0].toInt()];
                          parent = upper(r[2].toString());
                          from << upper(r[3].toString());
                          to << upper(r[4].toString());
                          upd = r[5].toString();
                          del = r[6].toString();
                      });
        std::multiset<QString> inFile, declared;
        for (const auto& [id, fk] : found) {
            const auto& [parent, from, to, upd, del] = fk;
            inFile.insert(parent + u'|' + from.join(u',') + u'|' + to.join(u',') + u'|' + upd + u'|' + del);
        }
        for (const ForeignKey& fk : t.foreignKeys)
            declared.insert(upper(fk.references) + u'|' + uppers(fk.columns).join(u',') + u'|' +
                            uppers(fk.refColumns).join(u',') + u'|' + fk.onUpdate + u'|' + fk.onDelete);
        EXPECT_EQ(inFile, declared);

        const QString sql = db.value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name=%1")
                                         .arg(QLatin1Char('\'') + t.name + QLatin1Char('\'')))
                                ->toString();
        for (const ForeignKey& fk : t.foreignKeys) {
            if (!fk.name.isEmpty()) {
                EXPECT_TRUE(sql.contains(QStringLiteral("CONSTRAINT ") + quoteIdentifier(fk.name)))
                    << fk.name.toStdString();
            }
        }
    }
}

TEST_F(TemplateTest, IndexesAndUniqueConstraintsAreThere)
{
    SqliteDatabase db(file_, SqliteDatabase::Mode::ReadOnly);
    // Index names are unique across a whole SQLite database, so a name used by two tables cannot
    // be created for both. For these names the test asks only for a unique index over the same
    // columns, whatever it is called.
    const QStringList shared = sharedIndexNames(schema());
    for (const Table& t : schema().tables()) {
        SCOPED_TRACE(t.name.toStdString());
        struct Found {
            QString name;
            bool unique;
            QString origin;
            QStringList columns;
        };
        std::vector<Found> found;
        // The fields read are name, unique flag and origin. The columns of each index need a query
        // of their own, made once this one has finished.
        db.forEachRow(QStringLiteral("PRAGMA index_list(%1)").arg(quoteIdentifier(t.name)), [&](const QVariantList& r) {
            found.push_back({r[1].toString(), r[2].toInt() != 0, r[3].toString(), {}});
        });
        for (Found& f : found)
            db.forEachRow(QStringLiteral("PRAGMA index_info(%1)").arg(quoteIdentifier(f.name)),
                          [&](const QVariantList& r) { f.columns << r[2].toString(); });
        // Automatic indexes have names generated by SQLite, so a constraint can only be found by
        // its columns. Their order is ignored because uniqueness over (A, B) and over (B, A)
        // refuses the same rows.
        auto hasUniqueOn = [&](const QStringList& cols) {
            return std::any_of(found.begin(), found.end(), [&](const Found& f) {
                return f.unique && sortedUppers(f.columns) == sortedUppers(cols);
            });
        };
        for (const Index& i : t.indexes) {
            SCOPED_TRACE(i.name.toStdString());
            if (shared.contains(i.name, Qt::CaseInsensitive)) {
                EXPECT_TRUE(hasUniqueOn(i.columns));
                continue;
            }
            auto it = std::find_if(found.begin(), found.end(), [&](const Found& f) { return f.name == i.name; });
            // Guards the uses of the iterator below; a missing index ends the test here.
            ASSERT_NE(it, found.end());
            EXPECT_EQ(it->unique, i.unique);
            // Origin "c" marks an index made by CREATE INDEX, while "u" and "pk" mark those SQLite
            // makes for a UNIQUE constraint or a primary key.
            EXPECT_EQ(it->origin, QStringLiteral("c"));
            EXPECT_EQ(uppers(it->columns), uppers(i.columns));
        }
        // A constraint over the same columns as the primary key is already met by that key. The
        // second condition is needed because an INTEGER PRIMARY KEY is the rowid itself and has no
        // entry in index_list, so hasUniqueOn would not see it.
        for (const KeyConstraint& u : t.unique)
            EXPECT_TRUE(hasUniqueOn(u.columns) ||
                        (t.primaryKey && sortedUppers(t.primaryKey->columns) == sortedUppers(u.columns)));
    }
}

TEST_F(TemplateTest, KeysAndIntegrityCheckClean)
{
    SqliteDatabase db(file_, SqliteDatabase::Mode::ReadOnly);
    int violations = 0;
    // A parent key that is neither primary nor unique makes this pragma fail.
    db.forEachRow(QStringLiteral("PRAGMA foreign_key_check"), [&](const QVariantList&) { ++violations; });
    EXPECT_EQ(violations, 0);
    EXPECT_EQ(db.value(QStringLiteral("PRAGMA integrity_check"))->toString(), QStringLiteral("ok"));
    EXPECT_EQ(db.value(QStringLiteral("PRAGMA page_size"))->toInt(), 4096);
}

TEST_F(TemplateTest, BuildIsDeterministic)
{
    // The second build goes to another path in the same process, so content that depends on the
    // file name or the time of the build can show up as differing bytes.
    const QString again = scratch_->path(QStringLiteral("again.MD_"));
    corvane::schema::test::buildEmbeddedTemplate(again);
    const QByteArray a = corvane::schema::test::fileBytes(file_);
    // Two empty results would compare equal, so that case is ruled out first.
    ASSERT_FALSE(a.isEmpty());
    EXPECT_TRUE(a == corvane::schema::test::fileBytes(again));
#ifdef CORVANE_TEMPLATE_FILE
    // The build tool, another process, wrote the same bytes beside the program.
    EXPECT_TRUE(a == corvane::schema::test::fileBytes(QStringLiteral(CORVANE_TEMPLATE_FILE)));
#endif
}

TEST_F(TemplateTest, ReferenceRowsAreLoaded)
{
    SqliteDatabase db(file_, SqliteDatabase::Mode::ReadOnly);
    for (const RowSet& rows : schema().rows()) {
        SCOPED_TRACE(rows.sourceFile.toStdString());
        // A lower bound, because each set is looked at alone: two sets that name the same table
        // would together give it more rows than either holds.
        EXPECT_GE(db.value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoteIdentifier(rows.table)))->toLongLong(),
                  qlonglong(rows.records.size()));
    }
}

// Study -> mesh -> nodes -> hydrodynamic model -> station, with keys enforced.
TEST_F(TemplateTest, ModelChainInsertsAndDeletingTheModelCascades)
{
    // This test writes, and BuildIsDeterministic compares the shared file byte for byte, so the
    // rows go into a copy.
    const QString copy = scratch_->path(QStringLiteral("chain.MD_"));
    corvane::schema::test::writeBytes(copy, corvane::schema::test::fileBytes(file_));
    SqliteDatabase db(copy, SqliteDatabase::Mode::ReadWrite);
    db.execute(QStringLiteral("PRAGMA foreign_keys=ON"));
    // Parents are inserted before their children, since an immediate key is checked when each
    // statement ends. ESTID is 1 for the study but 1000 in ESTACAO, where it numbers the station:
    // the same column name carries two different keys.
    db.execute(QStringLiteral(
        "INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (1, 'Baía');"
        "INSERT INTO MALHA (MALID, ESTID, MALNOME) VALUES (10, 1, 'Malha 1');"
        "INSERT INTO NO (MALID, NONUMERO) VALUES (10, 1);"
        "INSERT INTO NO (MALID, NONUMERO) VALUES (10, 2);"
        "INSERT INTO ELEMENTO (MALID, ELENUMERO) VALUES (10, 1);"
        "INSERT INTO MODELOHIDRODINAMICO (MDHID, MALID, ESTID) VALUES (100, 10, 1);"
        "INSERT INTO ESTACAO (ESTID, MALID, NONUMERO, MDHID, ESTNOME, MALID_ELEMENTO, ESTELEMENTO) "
        "  VALUES (1000, 10, 1, 100, 'E1', 10, 1);"
        "INSERT INTO ESTRUTURASMH (MDHID, ETRID, MALID, NONUMERO) VALUES (100, 5, 10, 2);"
        "INSERT INTO CONDICAOINTERNAMH (MDHID, CIHNONUMERO, CIHTIPOVALOR, CIHNOA, CIHNOB) VALUES (100, 1, 0, 1, 2);"
        "INSERT INTO CONDINTERNAMHVARTEMPO (MDHID, CIHNONUMERO, CIHTIPOVALOR, CIHPASSOTEMPO) VALUES (100, 1, 0, 0);"));

    // A station on a node that does not exist is refused.
    EXPECT_THROW(
        db.execute(QStringLiteral("INSERT INTO ESTACAO (ESTID, MALID, NONUMERO, MDHID) VALUES (1001, 10, 99, 100)")),
        SchemaError);
    // A mesh of a study that does not exist is refused.
    EXPECT_THROW(db.execute(QStringLiteral("INSERT INTO MALHA (MALID, ESTID) VALUES (11, 7)")), SchemaError);

    // Each of the four tables below received one row for model 100, so a count of 0 shows that the
    // delete reached them. With keys enforced, a reference without a cascading action would make
    // this statement throw instead.
    db.execute(QStringLiteral("DELETE FROM MODELOHIDRODINAMICO WHERE MDHID=100"));
    for (const char* table : {"ESTACAO", "ESTRUTURASMH", "CONDICAOINTERNAMH", "CONDINTERNAMHVARTEMPO"})
        EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))->toInt(), 0) << table;
    // The mesh and its nodes stay.
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM NO"))->toInt(), 2);
    // Text keys compare without case.
    db.execute(QStringLiteral(
        "INSERT INTO CODIGOSINTERNOS (CITIPO, CICODIGO, CILINGUAGEM, CIDESCRICAO) VALUES ('TESTE', 'a', 'P', 'x')"));
    // The first three values differ from the row above only in case, and the description differs
    // outright, so the refusal rests on how the text columns are compared.
    EXPECT_THROW(db.execute(QStringLiteral("INSERT INTO CODIGOSINTERNOS (CITIPO, CICODIGO, CILINGUAGEM, CIDESCRICAO) "
                                           "VALUES ('teste', 'A', 'p', 'y')")),
                 SchemaError);
}

// Malformed declarations are caught before anything is built.
TEST(DeclaredSchemaCheck, FindsInconsistentDeclarations)
{
    struct Case {
        const char* what;
        const char* json;
        const char* expected; // part of an error text
    };
    // The raw strings need the J delimiter because a type such as "WIBBLE(3)" contains a
    // parenthesis followed by a quote, which would end a plain raw string early.
    const Case cases[] = {
        {"parent key not unique",
         R"J({"tables":[{"name":"P","origin":"step","columns":[{"name":"A","type":"INTEGER"},{"name":"B","type":"INTEGER"}],
             "primaryKey":{"columns":["A"]}},
            {"name":"C","origin":"step","columns":[{"name":"B","type":"INTEGER"}],
             "foreignKeys":[{"name":"FK_C","columns":["B"],"references":"P","refColumns":["B"]}]}]})J",
         "não é chave primária nem única"},
        {"key on a missing column",
         R"J({"tables":[{"name":"P","origin":"step","columns":[{"name":"A","type":"INTEGER"}],"primaryKey":{"columns":["Z"]}}]})J",
         "coluna Z"},
        {"shared non-unique index name",
         R"J({"tables":[{"name":"P","origin":"step","columns":[{"name":"A","type":"INTEGER"}],"indexes":[{"name":"IX","columns":["A"]}]},
            {"name":"Q","origin":"step","columns":[{"name":"A","type":"INTEGER"}],"indexes":[{"name":"IX","columns":["A"]}]}]})J",
         "não é único"},
        {"unknown type", R"J({"tables":[{"name":"P","origin":"step","columns":[{"name":"A","type":"WIBBLE(3)"}]}]})J",
         "desconhecido"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SchemaSources src;
        src.tables[QStringLiteral("a.json")] = QByteArray(c.json);
        // These declarations load without an exception, and check() reports them as texts. The
        // conflicts in the merge test below are refused earlier, by fromSources itself.
        const auto problems = DeclaredSchema::fromSources(src).check();
        // Looks for the expected part anywhere in the joined errors, so further errors beside it
        // do not fail the case.
        EXPECT_TRUE(problems.errors.join(u'\n').contains(QString::fromUtf8(c.expected)))
            << problems.errors.join(u'\n').toStdString();
    }
}

TEST(DeclaredSchemaMerge, InventoryColumnsJoinTemplateTablesAfterTheKey)
{
    SchemaSources src;
    src.tables[QStringLiteral("a.json")] = QByteArray(R"J({"tables":[
        {"name":"T","origin":"template","columns":[{"name":"ID","type":"INTEGER","notNull":true},
                                                   {"name":"ADDED","type":"DOUBLE","since":"3.1","filled":"0"}],
         "primaryKey":{"columns":["ID"]}},
        {"name":"S","origin":"step","columns":[{"name":"X","type":"INTEGER"}]}]})J");
    // Lines hold table, column and type, separated by tabs. NAME comes twice with the same type
    // and is taken once, ID has another type than in the entry, and U has no entry at all.
    src.templateColumns = "# comment\nT\tNAME\tVARCHAR(50)\nT\tID\tLONG\nT\tNAME\tVARCHAR(50)\nU\tONLY\tINTEGER\n";
    const DeclaredSchema s = DeclaredSchema::fromSources(src);
    // The lower-case name is deliberate: the lookup has to find T without regard to case.
    const Table* t = s.table(QStringLiteral("t"));
    ASSERT_TRUE(t);
    QStringList order;
    for (const Column& c : t->columns)
        order << c.name;
    // The entry lists ADDED straight after ID, yet the inventory's NAME has to land between them,
    // behind the key column and ahead of the column that carries a version.
    EXPECT_EQ(order, (QStringList{"ID", "NAME", "ADDED"}));
    EXPECT_EQ(t->column(QStringLiteral("ID"))->type, QStringLiteral("INTEGER")); // the entry wins
    EXPECT_EQ(t->column(QStringLiteral("ADDED"))->since, QStringLiteral("3.1"));
    ASSERT_TRUE(s.table(QStringLiteral("U")));
    EXPECT_EQ(s.table(QStringLiteral("U"))->origin, TableOrigin::Template);

    src.templateColumns = "S\tY\tINTEGER\n";
    EXPECT_THROW(DeclaredSchema::fromSources(src), SchemaError); // a step table lists every column
    src.templateColumns = "T\tNAME\tVARCHAR(50)\nT\tNAME\tINTEGER\n";
    EXPECT_THROW(DeclaredSchema::fromSources(src), SchemaError); // one column, two types
    // The conflicting NAME lines would throw by themselves, so they are removed to leave the row
    // file as the cause.
    src.templateColumns.clear();
    src.rows[QStringLiteral("T.x.csv")] = "ID,NOPE\n1,2\n";
    EXPECT_THROW(DeclaredSchema::fromSources(src), SchemaError); // a row of an unknown column
}

// The upgrade reads from the declared schema which step made what.
TEST(DeclaredSchemaSteps, CarrySinceCreatedByFilledAndDropped)
{
    const DeclaredSchema& s = DeclaredSchema::embedded();
    struct Case {
        const char* table;
        const char* column;
        const char* since;
        const char* filled;
    };
    // The filled values are SQL text, not plain values: the letter S carries its own quotes. An
    // empty since means that no version is recorded for the column, as for MALNOME.
    const Case cases[] = {
        {"MALHA", "MALNIVELAGUAMEDIO", "13.6", "0"},
        {"MALHA", "MALNOME", "", ""},
        {"MODELOHIDRODINAMICO", "MDHPESOPONDVEL", "9.5", "0.33333"},
        {"DUTOMH", "DUTPORTABASCULANTE", "11.5", "'S'"},
        {"RDFID" /* not a table */, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const Table* t = s.table(QString::fromLatin1(c.table));
        // A null column marks a name that must not be a table, so there is nothing further to look
        // up.
        if (!c.column) {
            EXPECT_EQ(t, nullptr);
            continue;
        }
        ASSERT_TRUE(t);
        const Column* col = t->column(QString::fromLatin1(c.column));
        ASSERT_TRUE(col);
        EXPECT_EQ(col->since, QString::fromLatin1(c.since));
        EXPECT_EQ(col->filled, QString::fromLatin1(c.filled));
    }
    const Table* estacao = s.table(QStringLiteral("ESTACAO"));
    ASSERT_TRUE(estacao);
    EXPECT_EQ(estacao->origin, TableOrigin::Step);
    EXPECT_EQ(estacao->createdBy, QStringLiteral("25.4"));
    const Table* malha = s.table(QStringLiteral("MALHA"));
    ASSERT_TRUE(malha);
    EXPECT_EQ(malha->origin, TableOrigin::Template);
    ASSERT_EQ(malha->dropped.size(), 2u);
    EXPECT_EQ(malha->dropped[1].name, QStringLiteral("MALTIPOGEOREFERENCIA"));
    EXPECT_EQ(malha->dropped[1].step, QStringLiteral("29.7"));
    const Table* mov = s.table(QStringLiteral("MOVIMENTOESTRUTSUPERFICIE"));
    ASSERT_TRUE(mov);
    ASSERT_EQ(mov->foreignKeys.size(), 1u);
    EXPECT_EQ(mov->foreignKeys[0].name, QString::fromUtf8("FK_MundançaPosicaoEstrutura")); // spelling kept
    EXPECT_EQ(mov->foreignKeys[0].since, QStringLiteral("35.2"));
}

// An index name two tables share becomes a unique constraint in each.
TEST(DeclaredSchemaBuild, SharedUniqueIndexNameBecomesConstraints)
{
    // The two IX indexes cover different columns, (A, B) in P and only A in Q. The foreign key
    // names its parent columns as (B, A), which still fits P's unique (A, B), because SQLite
    // accepts the columns of a parent key in any order.
    SchemaSources src;
    src.tables[QStringLiteral("a.json")] = QByteArray(R"J({"tables":[
        {"name":"P","origin":"step","columns":[{"name":"A","type":"INTEGER"},{"name":"B","type":"VARCHAR(5)"}],
         "indexes":[{"name":"IX","columns":["A","B"],"unique":true}]},
        {"name":"Q","origin":"step","columns":[{"name":"A","type":"INTEGER"},{"name":"B","type":"VARCHAR(5)"}],
         "indexes":[{"name":"IX","columns":["A"],"unique":true}],
         "foreignKeys":[{"name":"FK_Q","columns":["B","A"],"references":"P","refColumns":["B","A"],"onDelete":"CASCADE"}]}]})J");
    src.rows[QStringLiteral("P.csv")] = "A,B\n1,x\n";
    src.rows[QStringLiteral("Q.csv")] = "A,B\n1,X\n"; // the parent key matches without case
    const DeclaredSchema s = DeclaredSchema::fromSources(src);
    EXPECT_TRUE(s.check().errors.isEmpty()) << s.check().errors.join(u'\n').toStdString();
    ScratchDir dir;
    const QString file = dir.path(QStringLiteral("t.db"));
    ASSERT_NO_THROW(buildTemplate(s, file));
    SqliteDatabase db(file, SqliteDatabase::Mode::ReadWrite);
    // P holds (1, 'x') and Q holds (1, 'X'). The first insert repeats P's pair except for case;
    // the second repeats only A, which is enough in Q. As (1, 'y') also has no parent in P, the
    // message is checked to make sure uniqueness was the reason.
    for (const char* sql : {"INSERT INTO P VALUES (1, 'X')", "INSERT INTO Q VALUES (1, 'y')"}) {
        try {
            db.execute(QString::fromLatin1(sql));
            ADD_FAILURE() << sql;
        } catch (const SchemaError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("UNIQUE"))) << e.what();
        }
    }

    // A row that breaks a key stops the build and leaves no file.
    src.rows[QStringLiteral("Q.csv")] = "A,B\n2,z\n";
    // P holds only (1, 'x'), so Q's new row (2, 'z') has no parent. The path is a new one because
    // t.db already exists and could not show whether the failed build left a file.
    const QString bad = dir.path(QStringLiteral("bad.db"));
    EXPECT_THROW(buildTemplate(DeclaredSchema::fromSources(src), bad), SchemaError);
    EXPECT_FALSE(QFile::exists(bad));
}

} // namespace
