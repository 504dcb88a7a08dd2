// Record duplication on scratch bases: new ids above the destination's,
// the new key, overrides that skip null columns, the old and new ids, and
// children following their own parent, within one base and into another.
#include "RecordDuplication.h"
#include "ShellTestSupport.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "ToolsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using shelltest::Recorder;

const char* kTables =
    "CREATE TABLE MODELO (ID INTEGER PRIMARY KEY, NAME TEXT, NOTE TEXT, MODELID INTEGER);"
    "CREATE TABLE FILHO (CID INTEGER PRIMARY KEY, ID INTEGER, VAL REAL);"
    "CREATE TABLE UMA (C INTEGER);"
    "INSERT INTO MODELO VALUES (10, 'a', NULL, 1);"
    "INSERT INTO MODELO VALUES (20, 'b', 'n', 1);"
    "INSERT INTO MODELO VALUES (30, 'c', NULL, 2);"
    "INSERT INTO FILHO VALUES (1, 10, 1.5);"
    "INSERT INTO FILHO VALUES (2, 10, 2.5);"
    "INSERT INTO FILHO VALUES (3, 20, 3.5);"
    "INSERT INTO FILHO VALUES (4, 20, 4.5);";

class Duplication : public ::testing::Test {
protected:
    void SetUp() override
    {
        file_ = dir_.path("estudo.mdb");
        dm_ = toolstest::openScratchBase(file_, kTables, rec_);
    }
    static QStringList rows(TADOConnectionZV& db, const QString& sql) { return toolstest::rowsOf(db, sql); }
    void checkCopies(TADOConnectionZV& dest, int maxBefore)
    {
        // Two copies under key 9, ids above the destination's maximum, the
        // override applied to "b" only (NOTE of "a" is null).
        EXPECT_EQ(rows(dest, "SELECT NAME, NOTE, MODELID FROM MODELO WHERE MODELID = 9 ORDER BY NAME"),
                  (QStringList{"a NULL 9", "b x 9"}));
        ASSERT_EQ(olds_, (QStringList{"10", "20"}));
        ASSERT_EQ(news_.size(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_GT(news_[i].toLongLong(), maxBefore);
            // Each copy holds the children of its own source row.
            const QString src =
                rows(ProjectConnection(), "SELECT VAL FROM FILHO WHERE ID = " + olds_[i] + " ORDER BY VAL").join(',');
            EXPECT_EQ(rows(dest, "SELECT VAL FROM FILHO WHERE ID = " + news_[i] + " ORDER BY VAL").join(','), src);
        }
    }

    shelltest::ScratchDir dir_;
    QString file_;
    Recorder rec_;
    std::unique_ptr<TdmKqz> dm_;
    QStringList olds_{"stale"}, news_{"stale"};
};

TEST_F(Duplication, InsertTexts)
{
    EXPECT_EQ(MontaInsert("UMA"), "INSERT INTO [UMA] ( C) VALUES (:C)");
    EXPECT_EQ(MontaInsert("MODELO"),
              "INSERT INTO [MODELO] ( ID, NAME, NOTE, MODELID) VALUES (:ID,:NAME,:NOTE,:MODELID)");
}

TEST_F(Duplication, WithinTheProjectBase)
{
    DuplicaRegistro(ProjectConnection(), "MODELO", "ID", {"FILHO"}, "CID", "MODELID", "ID", 1, 9, olds_, news_,
                    {{"NOTE", "x"}}, {}, "ORDER BY ID");
    checkCopies(ProjectConnection(), 30);
    // The sources are unchanged.
    EXPECT_EQ(rows(ProjectConnection(), "SELECT ID, NAME, NOTE, MODELID FROM MODELO WHERE ID <= 30 ORDER BY ID"),
              (QStringList{"10 a NULL 1", "20 b n 1", "30 c NULL 2"}));
    EXPECT_EQ(rows(ProjectConnection(), "SELECT COUNT(*) FROM FILHO"), QStringList{"8"});
}

TEST_F(Duplication, IntoASecondBase)
{
    const QString other = dir_.path("outro.mdb");
    shelltest::copyTemplate(other);
    shelltest::execRaw(other,
                       "CREATE TABLE MODELO (ID INTEGER PRIMARY KEY, NAME TEXT, NOTE TEXT, MODELID INTEGER);"
                       "CREATE TABLE FILHO (CID INTEGER PRIMARY KEY, ID INTEGER, VAL REAL);"
                       "INSERT INTO MODELO VALUES (5000, 'z', NULL, 3);");
    TADOConnectionZV dest("Data Source=" + other);
    dest.Open();
    DuplicaRegistro(dest, "MODELO", "ID", {"FILHO"}, "CID", "MODELID", "ID", 1, 9, olds_, news_, {{"NOTE", "x"}},
                    {{"VAL", 7.0}}, "ORDER BY ID");
    // The child overrides come first; VAL is never null here, so every child is 7.
    EXPECT_EQ(rows(dest, "SELECT COUNT(*) FROM FILHO WHERE VAL = 7"), QStringList{"4"});
    EXPECT_EQ(rows(dest, "SELECT NAME, NOTE, MODELID FROM MODELO WHERE MODELID = 9 ORDER BY NAME"),
              (QStringList{"a NULL 9", "b x 9"}));
    for (const QString& id : news_)
        EXPECT_GT(id.toLongLong(), 5000);
    EXPECT_EQ(rows(ProjectConnection(), "SELECT COUNT(*) FROM MODELO"), QStringList{"3"});
}

TEST_F(Duplication, AnOverrideNamingNoColumnIsAnError)
{
    EXPECT_ANY_THROW(DuplicaRegistro(ProjectConnection(), "MODELO", "ID", {}, "", "MODELID", "", 1, 9, olds_, news_,
                                     {{"NOPE", 1}}, {}));
    // Without CampoRegistro the lists are left alone.
    EXPECT_EQ(olds_, QStringList{"stale"});
}

} // namespace
