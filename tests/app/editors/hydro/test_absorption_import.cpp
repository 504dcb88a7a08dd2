// The import of whole absorption groups: hand-listed and automatic nodes,
// permanent and variable values, the failures of the whole file and of one
// group.
#include "AddressSpaceCap.h"
#include "EntradasFixture.h"
#include "GruposAbsorcao.h"

#include <QRegularExpression>

using hydrotest::EntradasProject;

namespace {

// Feeds text lines to ImportaGruposAbsorcao for model 12 and compares what reaches the database
// with expected rows. SetUp builds a 15-node mesh that the import reads through the malha
// callback, and importa() passes it on with gravada, which answers questions and records messages,
// log notes and progress. Afterwards grupos(), nos() and serie() read the three tables back as
// pipe-joined text. The failure tests seed or import old groups first, so that a refused file can
// be shown to leave them as they were.
class AbsorptionImport : public EntradasProject {
protected:
    void SetUp() override
    {
        EntradasProject::SetUp();
        // Nodes count from 1, five to a row and 10 apart: node 1 is at (0, 0), node 6 at (0, 10),
        // and node 13 at (20, 20), since 12 % 5 = 2 and 12 / 5 = 2.
        for (int n = 1; n <= 15; ++n) {
            x.push_back(((n - 1) % 5) * 10.0);
            y.push_back(((n - 1) / 5) * 10.0);
        }
        malha.totalNos = 15;
        // Hands out pointers into the fixture's own vectors, so x and y must not be resized while
        // an import uses them. The counter shows how often the import asked for coordinates.
        malha.coordenadas = [this](const std::vector<double>*& px, const std::vector<double>*& py) {
            ++cargas;
            px = &x;
            py = &y;
        };
    }
    bool importa(const QStringList& l) { return ImportaGruposAbsorcao(l, 12, malha, gravada.ui()); }
    // The level comes before the two velocities here, the reverse of their order in the file. A
    // null column reads as "-".
    QStringList grupos()
    {
        return linhas(
            QStringLiteral("SELECT GABTITULO, GABTIPOABSORCAO, GABVALORABSORVIDO, GABELEVACAO, "
                           "GABVELOCIDADEX, GABVELOCIDADEY FROM GRUPOABSORCAO WHERE MDHID=12 ORDER BY 1"));
    }
    QStringList nos()
    {
        return linhas(
            QStringLiteral("SELECT G.GABTITULO, N.NGANO, N.NGACOEFICIENTE FROM NOSGRUPOABSORCAO N, "
                           "GRUPOABSORCAO G WHERE N.GABID=G.GABID AND G.MDHID=12 ORDER BY 1, 2"));
    }
    // Columns are title, step, U, V and level. Steps are numbered from 1 in the table, whatever
    // the first field of the file's line holds.
    QStringList serie()
    {
        return linhas(
            QStringLiteral("SELECT G.GABTITULO, V.VAVPASSOTEMPO, V.VAVVELOCIDADEX, V.VAVVELOCIDADEY, "
                           "V.VAVELEVACAO FROM VELABSORCAOVARIAVEL V, GRUPOABSORCAO G WHERE "
                           "V.GABID=G.GABID AND G.MDHID=12 ORDER BY 1, 2"));
    }
    std::vector<double> x, y;
    TMalhaAbsorcao malha;
    int cargas = 0;
};

TEST_F(AbsorptionImport, HandListedPermanentAndVariableGroups)
{
    // The header gives two groups, 0 for hand-listed, the types 0 1 (permanent, variable) and the
    // absorbed kinds 2 2 (velocities). Then come a count with its nodes and a line of coefficients
    // per group, and last the value lines. After its first field, a value line holds U and V for
    // group 1, then U and V for group 2. The comment line and the blank line are skipped.
    ASSERT_TRUE(importa({QStringLiteral("# dois grupos"), QStringLiteral("2 0 0 1 2 2"), QStringLiteral("2 1 2"),
                         QStringLiteral("0.5 0.25"), QStringLiteral(""), QStringLiteral("1 7"), QStringLiteral("1"),
                         QStringLiteral("0 0.1 0.2 0.3 0.4"), QStringLiteral("1 0.5 0.6 0.7 0.8")}));
    // The permanent group takes 0.1 and 0.2 from the first value line and ignores the 0.5 and 0.6
    // of the second. The variable group keeps zeros here, because its values go to the series.
    EXPECT_EQ(grupos(), (QStringList{"1|0|2|0|0.1|0.2", "2|1|2|0|0|0"}));
    EXPECT_EQ(nos(), (QStringList{"1|1|0.5", "1|2|0.25", "2|7|1"}));
    EXPECT_EQ(serie(), (QStringList{"2|1|0.3|0.4|0", "2|2|0.7|0.8|0"}));
    EXPECT_TRUE(gravada.mensagens.isEmpty());
    EXPECT_EQ(cargas, 0); // no mesh needed by hand
}

TEST_F(AbsorptionImport, LevelAndVelocityReadFromTheirOwnFields)
{
    // Groups absorbing both: U, V, level in fields 3j − 1, 3j, 3j + 1 for the
    // permanent values as for the series.
    ASSERT_TRUE(importa({QStringLiteral("2 0 0 1 3 3"), QStringLiteral("1 1"), QStringLiteral("0.5"),
                         QStringLiteral("1 2"), QStringLiteral("0.5"), QStringLiteral("0 1 2 3 4 5 6")}));
    // Group 1 reads U = 1, V = 2, level = 3, shown as 3|1|2 because the query puts the level
    // first. Group 2 takes the next three fields, 4 5 6, as its single step.
    EXPECT_EQ(grupos(), (QStringList{"1|0|3|3|1|2", "2|1|3|0|0|0"}));
    EXPECT_EQ(serie(), QStringList{"2|1|4|5|6"});
}

TEST_F(AbsorptionImport, AutomaticGroupsWithGeographicCentre)
{
    malha.centroParaMetrico = [](double& cx, double& cy) {
        cx -= 1000; // a stand-in conversion: the file's centre is 1000 m off
        cy -= 1000;
    };
    // After the shift of 1000 the centres are (0, 0), (20, 20) and (4000, 4000). Kind 1 takes one
    // value field per group, so two value lines for three groups make the six series rows expected
    // below.
    ASSERT_TRUE(importa({QStringLiteral("3 1 1 1 1 1 1 1"), QStringLiteral("100 50 1000 1000 0 1 2 1"),
                         QStringLiteral("10 4 1020 1020 0 1 2 2"), QStringLiteral("5 5 5000 5000 0 1 2 1"),
                         QStringLiteral("0 0.1 0.2 0.3"), QStringLiteral("1 0.4 0.5 0.6")}));
    EXPECT_EQ(cargas, 3);
    const QStringList n = nos();
    // Group 1: every node within 50 × 25 of the origin; group 2 around node 13
    // (already group 1's): stored without nodes; group 3 holds no node.
    EXPECT_TRUE(n.contains(QStringLiteral("1|1|1")));
    EXPECT_TRUE(n.filter(QRegularExpression(QStringLiteral("^2\\|"))).isEmpty());
    // Losing its node to an earlier group earns group 2 a log note, while finding no node at all
    // earns group 3 a message. Neither fails the import, and all three groups are stored.
    EXPECT_EQ(gravada.mensagens, QStringList{QStringLiteral("Não foi inserido nenhum nó no grupo 3.")});
    EXPECT_TRUE(gravada.log.contains(QStringLiteral("O nó 13 não foi incluído pois já faz parte do grupo 1.")));
    EXPECT_EQ(grupos().size(), 3);
    EXPECT_EQ(serie().size(), 6);
}

// nome becomes part of the GoogleTest test name, so it must be unique and hold no spaces or
// punctuation.
struct CasoFalha {
    const char* nome;
    QStringList arquivo;
    QString mensagem;
};

class AbsorptionImportFailure : public AbsorptionImport, public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(AbsorptionImportFailure, RollsBackTheFileAndTheAnsweredRemoval)
{
    // The old group is there to be removed: the answer is Yes, so its deletion has to be undone
    // along with the rows of the failed file.
    exec(
        QStringLiteral("INSERT INTO GRUPOABSORCAO (GABID, MDHID, GABTITULO, GABTIPOABSORCAO, GABVALORABSORVIDO) "
                       "VALUES (1, 12, 'velho', '1', 3)"));
    gravada.resposta = true;
    EXPECT_FALSE(importa(GetParam().arquivo));
    EXPECT_EQ(gravada.mensagens, QStringList{GetParam().mensagem});
    EXPECT_EQ(grupos(), QStringList{"velho|1|3|-|-|-"});
}

const QString kFormato = QStringLiteral("Arquivo com formato incorreto.");

INSTANTIATE_TEST_SUITE_P(
    Casos, AbsorptionImportFailure,
    ::testing::Values(
        CasoFalha{"NodeOutsideTheMesh",
                  {"2 0 1 1 1 1", "1 3", "0.5", "2 4 16", "0.5 0.5", "0 1 2"},
                  QStringLiteral("Erro na linha 4, o nó 16 não existe na malha.")},
        CasoFalha{"NodeZero",
                  {"1 0 1 1", "1 0", "0.5", "0 1"},
                  QStringLiteral("Erro na linha 2, o nó 0 não existe na malha.")},
        CasoFalha{"PermanentWithoutValuesLine", {"1 0 0 1", "1 3", "0.5"}, kFormato},
        CasoFalha{"MixedVariables", {"2 0 1 1 1 2", "1 3", "0.5", "1 4", "0.5", "0 1 2 3"}, kFormato},
        CasoFalha{"UnreadableNode", {"1 0 1 1", "2 3 x", "0.5 0.5", "0 1"}, kFormato},
        CasoFalha{"UnreadableCoefficient", {"1 0 1 1", "2 3 4", "0.5", "0 1"}, kFormato},
        CasoFalha{"UnreadableSeriesValue", {"1 0 1 1", "1 3", "0.5", "0 1", "1 x"}, kFormato},
        CasoFalha{
            "CoefficientAboveOne",
            {"1 0 1 1", "1 3", "1.5", "0 1"},
            QStringLiteral("O Coeficiente de Absorção deve ser preenchido com um valor compreendido entre 0 e 1.")}),
    [](const auto& info) { return std::string(info.param.nome); });

// A header claiming more groups than the file has lines for: refused at the
// header, before any group is sized, stored or counted on the wait window.
TEST_F(AbsorptionImport, GroupCountBeyondTheFileIsRefusedAtTheHeader)
{
    const struct {
        const char* caso;
        QStringList arquivo;
    } casos[] = {
        {"three hand-listed groups, lines for one", {"3 0 1 1 1 1 1 1", "1 3", "0.5", "0 1 2 3"}},
        {"two automatic groups, a line for one", {"2 1 1 1 1 1", "100 50 0 0 0 1 2 1"}},
        {"one group, no line", {"1 0 1 1"}},
    };
    for (const auto& c : casos) {
        // The recorder accumulates, so it starts afresh for each case; otherwise the second case
        // would see two messages.
        gravada = {};
        EXPECT_FALSE(importa(c.arquivo)) << c.caso;
        EXPECT_EQ(gravada.mensagens, QStringList{QStringLiteral("Arquivo com formato incorreto.")}) << c.caso;
        EXPECT_EQ(gravada.passos, 0) << c.caso;
        EXPECT_TRUE(grupos().isEmpty()) << c.caso;
    }
}

// The same headers with counts of hundreds of millions, in a few bytes:
// under a capped address space an allocation sized from the count would
// fail with std::bad_alloc instead of the file's message.
TEST_F(AbsorptionImport, HugeGroupCountsInATinyFileAllocateNothing)
{
#ifdef CORVANE_ADDRESS_SANITIZER
    GTEST_SKIP() << "the sanitizer's shadow memory leaves no room for an address-space cap";
#else
    // Even four bytes for each of 100000000 groups would be 400 MB, more than the cap of 256 << 20
    // = 268435456 bytes. The third count is the largest 32-bit int, where adding one would
    // overflow.
    const QStringList casos[] = {
        {"100000000 0 1 1", "1 1", "0.5", "0 1"},
        {"2000000000 0"},
        {"2147483647 1 0 1", "1 1 0 0 0 1 1 1", "0 1"},
        {"100000000 1 0 1", "1 1 0 0 0 1 1 1", "0 1"},
    };
    AddressSpaceCap cap(std::size_t(256) << 20);
    // Without a working cap a large allocation could succeed unnoticed, and a pass would prove
    // nothing.
    if (!cap.active())
        GTEST_SKIP() << "the address space cannot be capped here";
    for (const QStringList& arquivo : casos) {
        gravada = {};
        EXPECT_FALSE(importa(arquivo)) << arquivo.join(" / ").toStdString();
        EXPECT_EQ(gravada.mensagens, QStringList{QStringLiteral("Arquivo com formato incorreto.")})
            << arquivo.join(" / ").toStdString();
    }
#endif
}

TEST_F(AbsorptionImport, RepeatedNodeShowsItsBoxOnceAndTheNextGroupsImport)
{
    exec(
        QStringLiteral("INSERT INTO GRUPOABSORCAO (GABID, MDHID, GABTITULO, GABTIPOABSORCAO, GABVALORABSORVIDO) "
                       "VALUES (1, 12, 'Sul', '1', 1)"));
    exec(QStringLiteral("INSERT INTO NOSGRUPOABSORCAO (GABID, NGANO, NGACOEFICIENTE, MDHID) VALUES (1, 9, 0.5, 12)"));
    // Answered No: the old group stays, the new ones are titled 2 and 3.
    ASSERT_TRUE(importa({QStringLiteral("2 0 1 1 1 1"), QStringLiteral("4 3 4 3 5"), QStringLiteral("0.1 0.2 0.3 0.4"),
                         QStringLiteral("2 9 10"), QStringLiteral("0.5 0.6"), QStringLiteral("0 1 2")}));
    EXPECT_EQ(gravada.mensagens, QStringList{QStringLiteral("O nó 3 aparece mais de 1 vez na lista de nós.")});
    // Node 9 of "Sul" is skipped with the log note; node 10 still goes in.
    EXPECT_EQ(gravada.log, QStringList{QStringLiteral("O nó 9 não foi incluído pois já faz parte do grupo Sul.")});
    // Reading of group 2 stops at the second 3: nodes 3 and 4 keep their first coefficients and
    // node 5 is not stored. In group 3 coefficients stay paired by position, so node 10 gets 0.6
    // although node 9 was skipped.
    EXPECT_EQ(nos(), (QStringList{"2|3|0.1", "2|4|0.2", "3|10|0.6", "Sul|9|0.5"}));
}

// A negative group count, or a header without a count, is refused before the
// question: the groups of an earlier import stay, whatever the answer.
TEST_F(AbsorptionImport, NegativeOrMissingGroupCountsAreRefusedBeforeTheOldGroupsGo)
{
    ASSERT_TRUE(
        importa({QStringLiteral("1 0 0 1"), QStringLiteral("1 1"), QStringLiteral("0.5"), QStringLiteral("0 1")}));
    const QStringList antes = grupos();
    ASSERT_EQ(antes.size(), 1);
    const QStringList casos[] = {
        {"-2 0 1 1", "1 1", "0.5", "0 1"},      {"-1100000000 0 1 1", "1 1", "0.5", "0 1"},
        {"-1 1 0 1", "1 1 0 0 0 1 1 1", "0 1"}, {"# nada"},
        {"x 0 1 1", "1 1", "0.5", "0 1"},
    };
    for (const QStringList& arquivo : casos) {
        gravada = {};
        // Yes is set on purpose: if the question came before the header check, the old group would
        // be deleted and the comparison below would fail.
        gravada.resposta = true;
        EXPECT_FALSE(importa(arquivo)) << arquivo.join(" / ").toStdString();
        EXPECT_EQ(gravada.mensagens, QStringList{QStringLiteral("Arquivo com formato incorreto.")})
            << arquivo.join(" / ").toStdString();
        EXPECT_TRUE(gravada.perguntas.isEmpty()) << arquivo.join(" / ").toStdString();
        EXPECT_EQ(grupos(), antes) << arquivo.join(" / ").toStdString();
    }
}

TEST_F(AbsorptionImport, ZeroGroupHeaderCommitsAnAnsweredRemoval)
{
    exec(QStringLiteral("INSERT INTO GRUPOABSORCAO (GABID, MDHID, GABTITULO) VALUES (1, 12, 'velho')"));
    gravada.resposta = true;
    // Zero groups is a valid header, unlike a missing or negative count, so the import succeeds
    // and the removal stands.
    ASSERT_TRUE(importa({QStringLiteral("# nada"), QStringLiteral("0 0")}));
    EXPECT_EQ(gravada.perguntas, QStringList{QStringLiteral("Deseja remover os grupos já existentes?")});
    EXPECT_TRUE(grupos().isEmpty());
}

} // namespace
