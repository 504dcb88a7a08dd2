// Numbers written for SQL text and files, durations, padding, folder names,
// binary search, and the statements on the project connection.
#include "SharedRoutines.h"
#include "ShellTestSupport.h"

#include <gtest/gtest.h>

namespace {

using shelltest::BrazilianLocale;

// The fixture puts the user on a decimal comma, so a point in these results shows that the
// routines take their separator from the program format and not from the user's locale.
TEST_F(BrazilianLocale, ProgramFormatWritesADecimalPointWhateverTheUserUses)
{
    EXPECT_EQ(FormataReal("0.000", 1234.5), "1234.500");
    // The zeros in the pattern are digits that get written even when they are zero: -0.25 keeps
    // its leading 0 and is filled to three decimals.
    EXPECT_EQ(FormataReal("#0.000", -0.25), "-0.250");
    EXPECT_EQ(FormataPonto("%.2f", {0.5}), "0.50");
    EXPECT_EQ(FormataPonto("%d;%s", {7, QString("x")}), "7;x");
    EXPECT_EQ(RealParaTexto(2.5), "2.5");
    EXPECT_DOUBLE_EQ(TextoParaReal("3.5"), 3.5);
    // A comma is an error here, raised as an exception rather than read as 3 with the rest
    // dropped; text typed under the user's locale has to go through TextoParaRealLocal.
    EXPECT_THROW(TextoParaReal("3,5"), std::exception);
    EXPECT_DOUBLE_EQ(TextoParaRealLocal("3,5"), 3.5);
}

// Hours and minutes are split off first and the seconds rounded last, with no carry back into the
// minutes. 3725.4 leaves 125.4 after one hour and 5.4 after two minutes, written as 5; 59.6 has no
// minute to split off and rounds to 60.
TEST(FormataDuracao, HoursMinutesAndRoundedSeconds)
{
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {3725.4, " 1h  2m  5s"}, {59.6, " 0h  0m 60s"},
        {3600, " 0h 60m  0s"}, // strict comparisons: a whole hour stays in minutes
        {60, " 0h  0m 60s"},     {0, " 0h  0m  0s"},
        {90061, "25h  1m  1s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormataDuracao(c.seconds), c.text) << c.seconds;
}

// The text is trimmed before its width is measured: "  7 " becomes "7" and gets two blanks. The
// width is a minimum, so longer text comes back whole.
TEST(AlinhaDireita, PadsTrimmedTextKeepsLongerText)
{
    EXPECT_EQ(AlinhaDireita("  7 ", 3), "  7");
    EXPECT_EQ(AlinhaDireita("12345", 3), "12345");
    EXPECT_EQ(AlinhaDireita("", 2), "  ");
}

// The one rule of a model's results folder name, as the windows, the
// folder routines and the wave model apply it to the name they store.
TEST(SubDiretorioValido, RefusesSeparatorsDotNamesReservedCharactersAndDeviceNames)
{
    // Device names match in either case and with an extension, as com1 and nul.txt show, but only
    // as the whole base name: COM10 passes. A leading dot is accepted, a trailing dot or blank is
    // not.
    const struct {
        const char* name;
        bool valid;
    } cases[] = {
        {"run 1", true},     {"Resultado_2020", true}, {"MQA12", true},      {"resultado.v2", true},
        {".oculta", true},   {"COM10", true},          {"", false},          {".", false},
        {"..", false},       {"...", false},           {"  ", false},        {" .. ", false},
        {"a\\b", false},     {"a/b", false},           {"/tmp", false},      {"MQA12/..", false},
        {"../Mapas", false}, {"a<b", false},           {"a>b", false},       {"a|b", false},
        {"a?b", false},      {"a*b", false},           {"a:b", false},       {"a\"b", false},
        {"CON", false},      {"nul.txt", false},       {"com1", false},      {"LPT9", false},
        {"run.", false},     {"run ", false},          {"tab\there", false}, {"a\x01b", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubDiretorioValido(QString::fromUtf8(c.name)), c.valid) << c.name;
    // Each character here is allowed, so the length alone refuses the name.
    EXPECT_FALSE(SubDiretorioValido(QString(256, 'x')));
    EXPECT_TRUE(NomeCaminhoValido("/home/user/estudos/baía/run 1"));
    // One reserved folder name in the middle refuses the whole path.
    EXPECT_FALSE(NomeCaminhoValido("/home/user/AUX/run"));
}

// The list must be in ascending order. When the value is missing, the index is where inserting it
// keeps that order: 4 goes to 2, before the 7, and 10 goes to 4, one past the last element, so the
// index may be read from only when the result is true.
TEST(BuscaBinaria, FoundOrInsertionPoint)
{
    const TIntArray list{1, 3, 7, 9};
    const struct {
        int value;
        bool found;
        int index;
    } cases[] = {{7, true, 2}, {4, false, 2}, {1, true, 0}, {9, true, 3}, {0, false, 0}, {10, false, 4}};
    for (const auto& c : cases) {
        // Starting from -1, which is no valid answer, shows that the index is written on a miss
        // too.
        int index = -1;
        EXPECT_EQ(BuscaBinaria(c.value, list, index), c.found) << c.value;
        EXPECT_EQ(index, c.index) << c.value;
    }
    int index = -1;
    EXPECT_FALSE(BuscaBinaria(4, {}, index));
    EXPECT_EQ(index, 0);
}

// Members are destroyed in reverse order, so the module goes before the recorder it was opened
// with and before the scratch folder holding its database.
class ProjectBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::isolateSettings();
        file_ = dir_.path("base.mdb");
        shelltest::copyTemplate(file_);
        module_ = shelltest::openModule(file_, rec_);
        ASSERT_TRUE(module_->bdKqzADO.Connected()) << rec_.log.join("\n").toStdString();
    }
    shelltest::ScratchDir dir_;
    QString file_;
    shelltest::Recorder rec_;
    std::unique_ptr<TdmKqz> module_;
};

TEST_F(ProjectBase, StatementsAndValuesOnTheProjectConnection)
{
    // A query without rows gives the marker "(vazia)", while a row whose column was given no value
    // yields an empty string, so callers can tell the two apart.
    EXPECT_EQ(ConsultaValor("SELECT ESTNOME FROM ESTUDO WHERE ESTID=-1"), "(vazia)");
    ExecutaSQL("INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (5, 'Baía')");
    EXPECT_EQ(ConsultaValor("SELECT ESTNOME FROM ESTUDO WHERE ESTID=5"), "Baía");
    EXPECT_EQ(ConsultaValor("SELECT ESTDESCRICAO FROM ESTUDO WHERE ESTID=5"), "");
    EXPECT_THROW(ExecutaSQL("INSERT INTO ESTUDO (ESTID) VALUES (5)"), std::exception);
}

TEST_F(ProjectBase, MeshesCompareByCountsAndLastBoundaryNodes)
{
    // Mesh 1: three nodes, one element, one contour of three boundary nodes.
    // Mesh 2: the same counts, its contour ending on another node.
    ExecutaSQL("INSERT INTO ESTUDO (ESTID, ESTNOME) VALUES (1, 'E')");
    for (int malid : {1, 2, 3}) {
        ExecutaSQL(QString("INSERT INTO MALHA (MALID, ESTID) VALUES (%1, 1)").arg(malid));
        // Mesh 3 is one node short and also gets no boundary rows below.
        const int nodes = malid == 3 ? 2 : 3;
        for (int n = 1; n <= nodes; ++n)
            ExecutaSQL(QString("INSERT INTO [NO] (MALID, NONUMERO) VALUES (%1, %2)").arg(malid).arg(n));
        ExecutaSQL(QString("INSERT INTO ELEMENTO (MALID, ELENUMERO) VALUES (%1, 1)").arg(malid));
        ExecutaSQL(QString("INSERT INTO CONTORNO (CONID, MALID) VALUES (%1, %1)").arg(malid));
    }
    // Both orders hold the same three nodes, so only the positions differ: at position 3 mesh 1
    // has node 3 and mesh 2 has node 2.
    const int order1[] = {1, 2, 3};
    const int order2[] = {1, 3, 2};
    for (int pos = 1; pos <= 3; ++pos) {
        ExecutaSQL(QString("INSERT INTO FRONTEIRA (MALID, NONUMERO, CONID, FROPOSICAO, FROTIPOFRONTEIRA) "
                           "VALUES (1, %1, 1, %2, 'T')")
                       .arg(order1[pos - 1])
                       .arg(pos));
        ExecutaSQL(QString("INSERT INTO FRONTEIRA (MALID, NONUMERO, CONID, FROPOSICAO, FROTIPOFRONTEIRA) "
                           "VALUES (2, %1, 2, %2, 'T')")
                       .arg(order2[pos - 1])
                       .arg(pos));
    }
    EXPECT_TRUE(MalhasIguais(1, 1));
    EXPECT_FALSE(MalhasIguais(1, 2)); // last boundary node differs
    EXPECT_FALSE(MalhasIguais(1, 3)); // node counts differ
}

} // namespace
