// The row copies on a scratch base: the statement texts, a copy of nothing,
// overrides naming a missing column, and new keys of copies made at once.
#include "CopyFixture.h"
#include "RecordDuplication.h"
#include "RowCopy.h"
#include "ShellTestSupport.h"
#include "TADOConnectionZV.h"
#include "TdmKqz.h"

#include <gtest/gtest.h>

namespace {

// Opens a module on a scratch base with one small table T. The members are destroyed in reverse
// order, so the module goes before the recorder it was opened with and before the directory that
// holds its file.
class RowCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::isolateSettings();
        file_ = dir_.path("estudo.mdb");
        shelltest::copyTemplate(file_);
        // Both rows share K1 = 5 and differ in K2, so a filter on K1 alone takes two rows and one
        // on K1 and K2 takes a single row.
        copytest::execFile(file_,
                           "CREATE TABLE T (A INTEGER PRIMARY KEY, B TEXT, K1 INTEGER, K2 INTEGER);"
                           "INSERT INTO T VALUES (1, 'um', 5, 6);"
                           "INSERT INTO T VALUES (2, 'dois', 5, 7);");
        dm_ = shelltest::openModule(file_, rec_);
        ASSERT_TRUE(dm_->bdKqzADO.Connected());
    }
    qint64 count(const QString& sql) { return copytest::scalar(file_, sql); }

    shelltest::ScratchDir dir_;
    QString file_;
    shelltest::Recorder rec_;
    std::unique_ptr<TdmKqz> dm_;
};

TEST_F(RowCopy, StatementTexts)
{
    EXPECT_EQ(MontaInsert("T"), "INSERT INTO [T] ( A, B, K1, K2) VALUES (:A,:B,:K1,:K2)");
    // The override is given as "b" and still replaces column B, so names are matched without
    // regard to case. Filter parameters carry a P in front, which keeps a filter on K1 apart from
    // an override of K1 in the same statement.
    EXPECT_EQ(corvane::copy::MontaInsertSelect("T", {{"K1", 1}, {"K2", 2}}, {{"b", "x"}}),
              "INSERT INTO [T] ( A, B, K1, K2) SELECT A,:B,K1,K2  FROM [T] WHERE  K1 = :PK1 AND K2 = :PK2");
}

TEST_F(RowCopy, SetCopiesWriteMatchingRowsWithOverrides)
{
    // Inside the base: keys overridden, the filter bound (a name used twice).
    CopiaRegistrosNaBase(dm_->bdKqzADO, "T", {{"K1", 5}, {"K2", 7}}, {{"A", 20}, {"K1", 9}});
    // Only row 2 has K1 = 5 and K2 = 7. Its copy gets key 20 and K1 = 9 from the overrides and
    // keeps 'dois' and 7 from the source.
    EXPECT_EQ(count("SELECT COUNT(*) FROM T WHERE A = 20 AND B = 'dois' AND K1 = 9 AND K2 = 7"), 1);
    // From the project base into another one, row by row.
    const QString other = dir_.path("outra.mdb");
    shelltest::copyTemplate(other);
    copytest::execFile(other, "CREATE TABLE T (A INTEGER PRIMARY KEY, B TEXT, K1 INTEGER, K2 INTEGER);");
    dm_->DefineProvedor(dm_->bdPara, other);
    // An empty QVariant writes NULL. The keys are not overridden: 1 and 2 are free in the new
    // table, so both rows can keep them.
    CopiaRegistrosEntreBases(dm_->bdPara, "T", {{"K1", 5}}, {{"B", QVariant()}});
    EXPECT_EQ(copytest::scalar(other, "SELECT COUNT(*) FROM T WHERE B IS NULL AND K1 = 5"), 2);
}

TEST_F(RowCopy, NothingMatchingWritesNothing)
{
    const qint64 before = count("T");
    CopiaRegistrosNaBase(dm_->bdKqzADO, "T", {{"K1", 99}}, {{"A", 30}});
    CopiaRegistrosEntreBases(dm_->bdKqzADO, "T", {{"K1", 99}}, {{"A", 30}});
    EXPECT_EQ(count("T"), before);
    try {
        // The set copies above accept an empty match without a word, while the copy of a single
        // row by its key must throw.
        CopiaRegistro(dm_->bdKqzADO, "T", "A", 99, {{"B", "x"}}, true);
        FAIL() << "a missing source row was copied";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "Registro 99 da tabela T não encontrado.");
    }
    EXPECT_EQ(count("T"), before);
}

TEST_F(RowCopy, OverrideOfMissingColumnFails)
{
    const qint64 before = count("T");
    EXPECT_ANY_THROW(CopiaRegistro(dm_->bdKqzADO, "T", "A", 1, {{"NADA", 1}}, true));
    EXPECT_ANY_THROW(CopiaRegistrosNaBase(dm_->bdKqzADO, "T", {{"K1", 5}}, {{"NADA", 1}}));
    // Source and target are the same base here, so a row written before the failure would change
    // the count checked below.
    EXPECT_ANY_THROW(CopiaRegistrosEntreBases(dm_->bdKqzADO, "T", {{"K1", 5}}, {{"NADA", 1}}));
    EXPECT_EQ(count("T"), before);
}

TEST_F(RowCopy, CopiesAtOnceGetDistinctKeys)
{
    // The last argument asks for a new key; the second copy must take the first one into account
    // and not arrive at the same number.
    const int a = CopiaRegistro(dm_->bdKqzADO, "T", "A", 1, {}, true);
    const int b = CopiaRegistro(dm_->bdKqzADO, "T", "A", 1, {}, true);
    EXPECT_NE(a, b);
    EXPECT_NE(a, 1);
    EXPECT_EQ(count(QString("SELECT COUNT(*) FROM T WHERE B = 'um' AND A IN (%1, %2)").arg(a).arg(b)), 2);
    // Without a new key the source key is kept (and returned).
    EXPECT_ANY_THROW(CopiaRegistro(dm_->bdKqzADO, "T", "A", 1, {}, false)); // key clash
}

} // namespace
